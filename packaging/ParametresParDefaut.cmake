# Puts the default settings file beside the program unless one is there:
# a user's sites must never be overwritten by a build or an install.
#   cmake -DSOURCE=... -DDESTINATION=... -P ParametresParDefaut.cmake
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
