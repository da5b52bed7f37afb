# Runs the game headless on one play script in a fresh data folder and checks its exit status and,
# when given, what it printed on stderr.
#   cmake -DSKYHUB=... -DSCRIPT=... -DEXPECTED_STATUS=0 [-DEXPECTED_ERROR=regex] [-DDURATION=2m] -P RunPlayScript.cmake
string(RANDOM LENGTH 12 suffix)
set(data "${CMAKE_CURRENT_BINARY_DIR}/play-script-${suffix}")
file(MAKE_DIRECTORY "${data}")
set(arguments --headless --skip-tutorial --data-dir "${data}" --play "${SCRIPT}" --report json)
if(DURATION)
  list(APPEND arguments --simulate "${DURATION}")
endif()
execute_process(COMMAND "${SKYHUB}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE log)
file(REMOVE_RECURSE "${data}")
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${EXPECTED_STATUS}\n${log}\n${report}")
endif()
if(DEFINED EXPECTED_ERROR AND NOT log MATCHES "${EXPECTED_ERROR}")
  message(FATAL_ERROR "${SCRIPT}: stderr does not match \"${EXPECTED_ERROR}\"\n${log}")
endif()
