# Runs case CASE (from 0) of a failing-case table and checks how hotslice stops on it.
# -DHOTSLICE=program -DSCENARIO=table.fail.scn -DCASE=index -DWORK=scratch directory
file(READ "${SCENARIO}" text)
# Every header then begins with "\n=== "; each round drops what comes before the next one.
set(text "\n${text}")
foreach(round RANGE ${CASE})
  string(FIND "${text}" "\n=== " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCENARIO} has no case ${CASE}")
  endif()
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${text}" ${at} -1 text)
endforeach()

string(FIND "${text}" "\n" eol)
string(SUBSTRING "${text}" 0 ${eol} header)
math(EXPR eol "${eol} + 1")
string(SUBSTRING "${text}" ${eol} -1 body)
string(FIND "${body}" "\n=== " next)
if(NOT next EQUAL -1)
  math(EXPR next "${next} + 1")
  string(SUBSTRING "${body}" 0 ${next} body)
endif()

if(NOT header MATCHES "^=== exit ([12]), line ([0-9]+): (.+)$")
  message(FATAL_ERROR "bad case header: ${header}\n(wanted: === exit CODE, line N: MESSAGE)")
endif()
set(want_exit ${CMAKE_MATCH_1})
set(want_line ${CMAKE_MATCH_2})
set(want_message "${CMAKE_MATCH_3}")

file(MAKE_DIRECTORY "${WORK}")
set(case_file "${WORK}/case${CASE}.scn")
file(WRITE "${case_file}" "${body}")
execute_process(COMMAND "${HOTSLICE}" --headless --scenario "${case_file}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(want "${case_file}:${want_line}: ${want_message}")
string(FIND "${err}" "${want}" found)
if(NOT rc STREQUAL want_exit OR found EQUAL -1)
  message(FATAL_ERROR "case ${CASE} (${header})\nwanted exit ${want_exit} and on stderr:\n  ${want}\n"
                      "got exit ${rc}; stderr:\n${err}\nstdout:\n${out}")
endif()
