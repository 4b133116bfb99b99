# Writes the version source KI from git describe of the repository at FORRAS, only when the version changed.
# "-dirty" marks changes not committed; "ismeretlen" stands where there is no repository or no git.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND git describe --always --dirty WORKING_DIRECTORY "${FORRAS}" RESULT_VARIABLE KOD
                OUTPUT_VARIABLE VERZIO OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT KOD EQUAL 0 OR VERZIO STREQUAL "" OR NOT VERZIO MATCHES "^[-+._0-9A-Za-z]+$")
  set(VERZIO "ismeretlen")
endif()
file(CONFIGURE OUTPUT "${KI}" CONTENT "// The version, written by the build from the repository (cmake/verzio.cmake).
#include \"verzio.h\"

const char* const VERZIO = \"@VERZIO@\";
" @ONLY)
