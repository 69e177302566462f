# Runs one scenario in a fresh save folder and checks the exit status of `runner sim`.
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
