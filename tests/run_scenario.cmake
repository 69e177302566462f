# Runs one scenario in a fresh save folder and checks the exit status of `runner sim`. A scenario
# meant to fail (EXPECTED 1) must also fail exactly as FAILURES says: that file holds the
# `failures` array the run must print (each check that did not hold: step, key, expected, actual),
# so a scenario cannot pass by failing for another reason.
string(MD5 tag "${SCENARIO}")
set(save "${WORKDIR}/${tag}")
file(REMOVE_RECURSE "${save}")
file(MAKE_DIRECTORY "${save}")
# The engine's scenarios load levels by index from the engine's test assets.
if(ASSETS)
  set(ENV{DRIFT_ASSETS} "${ASSETS}")
endif()
# The system language comes from the locale unless a scenario names one; the same for every
# machine.
set(ENV{LC_ALL} "en_US.UTF-8")
execute_process(COMMAND "${RUNNER}" sim "${SCENARIO}" --save-dir "${save}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED)
  message(FATAL_ERROR "runner sim exited ${status}, expected ${EXPECTED}\n${out}\n${err}")
endif()
if(NOT EXPECTED EQUAL 1)
  return()
endif()

if(NOT EXISTS "${FAILURES}")
  message(FATAL_ERROR "a scenario meant to fail names the checks that fail in ${FAILURES}\n"
                      "(the `failures` array of its output); it is missing")
endif()
file(READ "${FAILURES}" wanted)
string(JSON wantedCount ERROR_VARIABLE bad LENGTH "${wanted}")
if(bad)
  message(FATAL_ERROR "${FAILURES}: not a JSON array of failures: ${bad}")
endif()
string(JSON got ERROR_VARIABLE bad GET "${out}" failures)
if(bad)
  message(FATAL_ERROR "the output of runner sim has no `failures`: ${bad}\n${out}\n${err}")
endif()
# Compared as JSON values: the order of the failures counts, and an int (5) is not a float (5.0).
string(JSON same EQUAL "${wanted}" "${got}")
if(NOT same)
  message(FATAL_ERROR "the scenario failed, but not as ${FAILURES} says\n"
                      "expected failures: ${wanted}\nactual failures: ${got}\n${err}")
endif()
