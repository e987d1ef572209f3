# Runs orvalis-calcul on one input and compares its standard output, byte
# for byte, with the expected file, and its exit status. ATTENDU empty:
# the standard output must be empty (a usage error).
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
set(options)
if(ENTREE)
  set(options INPUT_FILE ${ENTREE})
endif()
execute_process(COMMAND ${PROGRAMME} ${arguments} ${options}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
if(NOT statut STREQUAL STATUT)
  message(FATAL_ERROR "exit status ${statut}, expected ${STATUT}\n${erreurs}")
endif()
if(ATTENDU)
  file(READ ${ATTENDU} attendu)
else()
  set(attendu "")
endif()
if(NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "output differs from ${ATTENDU}:\n${sortie}")
endif()
if(MESSAGE AND NOT erreurs MATCHES "${MESSAGE}")
  message(FATAL_ERROR "standard error does not match ${MESSAGE}:\n${erreurs}")
endif()
