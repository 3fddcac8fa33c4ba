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

