# What the tests of the command-line tools share: counting failures and
# running the tool (${TOOL} with ${TOOL_ARGS}) on input in ${WORK}.

function(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

# Feeds `content` to the tool; leaves its exit code, its output lines (as a
# list) and its error text in the caller's tool_rc, tool_lines, tool_err.
function(run_tool name content)
  file(WRITE ${WORK}/${name}.in "${content}")
  execute_process(COMMAND ${TOOL} ${TOOL_ARGS}
    INPUT_FILE ${WORK}/${name}.in
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "\n$" "" out "${out}")
  if(out STREQUAL "")
    set(lines "")
  else()
    string(REPLACE "\n" ";" lines "${out}")
  endif()
  set(tool_rc ${rc} PARENT_SCOPE)
  set(tool_lines "${lines}" PARENT_SCOPE)
  set(tool_err "${err}" PARENT_SCOPE)
endfunction()

# Runs the tool through `sh -c script`, with the tool as $0 and `argument` as
# $1; leaves exit code, output and error text in tool_rc, tool_out, tool_err.
function(run_shell script argument)
  execute_process(COMMAND sh -c "${script}" "${TOOL}" "${argument}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(tool_rc ${rc} PARENT_SCOPE)
  set(tool_out "${out}" PARENT_SCOPE)
  set(tool_err "${err}" PARENT_SCOPE)
endfunction()


# The command line: each of `bad_arguments` (lists joined by '|') is refused
# with exit 2, a message and the usage; --help prints a usage that matches
# `usage_pattern` and exits 0. Needs ${WORK}/good.in.
function(check_command_line name usage_pattern bad_arguments)
  string(REPLACE "|" ";" bad_arguments "${bad_arguments}")
  foreach(arguments IN LISTS bad_arguments)
    string(REPLACE "," ";" arguments "${arguments}")
    execute_process(COMMAND ${TOOL} ${arguments} INPUT_FILE ${WORK}/good.in
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^${name}: .*\nusage: ${name}")
      fail("arguments '${arguments}': exit ${rc}, output '${out}', error '${err}'")
    endif()
  endforeach()
  execute_process(COMMAND ${TOOL} --help INPUT_FILE ${WORK}/good.in
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: ${name}${usage_pattern}" OR NOT err STREQUAL "")
    fail("--help: exit ${rc}, output '${out}', error '${err}'")
  endif()
  execute_process(COMMAND ${TOOL} --version INPUT_FILE ${WORK}/good.in
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${name} ${VERSION}\n" OR NOT err STREQUAL "")
    fail("--version: exit ${rc}, output '${out}', error '${err}'")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Input that cannot be read (a folder, closed) exits 3, answers that cannot
# be written (a full disk, closed) exit 4, each with its message.
function(check_input_and_output name good_line)
  # script @ exit status @ error
  set(io_cases
    "exec \"$0\" < \"${WORK}\"@3@^${name}: cannot read the input: "
    "exec \"$0\" <&-@3@^${name}: cannot read the input: "
    "printf '%s\\n' \"$1\" | exec \"$0\" > /dev/full@4@^${name}: cannot write the answers: "
    "printf '%s\\n' \"$1\" | exec \"$0\" >&-@4@^${name}: cannot write the answers: "
  )
  foreach(io_case IN LISTS io_cases)
    string(REPLACE "@" ";" io_case "${io_case}")
    list(GET io_case 0 script)
    list(GET io_case 1 expected_rc)
    list(GET io_case 2 expected_err)
    run_shell("${script}" "${good_line}")
    if(NOT tool_rc EQUAL expected_rc OR NOT tool_err MATCHES "${expected_err}")
      fail("'${script}': exit ${tool_rc}, error '${tool_err}'")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
