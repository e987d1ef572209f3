# Run by CPack once each package is built (CPACK_POST_BUILD_SCRIPTS): sets a
# Debian package's Installed-Size to what its files take, counted as
# dpkg-gencontrol counts it (a regular file's size rounded up to the KiB,
# one KiB for any other entry: a folder, a link), and builds the package
# again with it. CPack counts a link as the whole file it points to and a
# folder as 4 KiB.
foreach(paquet ${CPACK_PACKAGE_FILES})
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  set(dossier ${paquet}.contenu)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND dpkg-deb --raw-extract ${paquet} ${dossier} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE entrees LIST_DIRECTORIES true ${dossier}/*)
  set(taille 0)
  foreach(entree ${entrees})
    file(RELATIVE_PATH relatif ${dossier} ${entree})
    if(relatif MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    if(IS_SYMLINK ${entree} OR IS_DIRECTORY ${entree})
      math(EXPR taille "${taille} + 1")
    else()
      file(SIZE ${entree} octets)
      math(EXPR taille "${taille} + (${octets} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${dossier}/DEBIAN/control controle)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${taille}\n" controle "${controle}")
  file(WRITE ${dossier}/DEBIAN/control "${controle}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${dossier} ${paquet}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${dossier})
endforeach()
