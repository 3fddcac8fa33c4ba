# Runs wexel-search on good and bad input and checks what it answers.
# Called by ctest with -DTOOL=<the tool> -DWORK=<a scratch folder>, and
# -DSANITIZED=ON in a sanitizer build, where a memory limit cannot be set, and
# -DVERSION=<the project version> for --version.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures 0)

# The start position with the computer to move: squares 44 and 55 hold the
# computer's discs, 45 and 54 the human's.
string(REPEAT "." 27 head)
string(REPEAT "." 27 tail)
set(start "${head}CH......HC${tail}")
string(REPEAT "." 64 nothing)
# One empty square, 88, which the computer takes by flipping 87.
string(REPEAT "C" 62 most)
set(last_square "${most}H.")
set(amateur "0 29 39 43 45 46 46 46 46 70 70")
set(zeros "0 0 0 0 0 0 0 0 0 0 0")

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

# The answer without its last field, the time taken.
function(without_time line out)
  string(REGEX REPLACE " [0-9]+$" "" stripped "${line}")
  set(${out} "${stripped}" PARENT_SCOPE)
endfunction()

# --- good lines -----------------------------------------------------------

run_tool(good "${start} 0 I 0 0 ${amateur}
${nothing} 5 I 3 4 ${zeros}
${last_square} 60 E 7 7 ${zeros}
")
list(LENGTH tool_lines count)
if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 3)
  fail("good lines: exit ${tool_rc}, ${count} answers: ${tool_lines} ${tool_err}")
else()
  list(GET tool_lines 0 opening)
  list(GET tool_lines 1 no_move)
  list(GET tool_lines 2 last_move)
  # Each of the four opening moves flips one disc; the bar moves on by 5 for
  # each of them; the opening grid stays.
  if(NOT opening MATCHES "^(35|46|53|64) 1 [1-8] [1-8] [1-8] [1-8] 20 I [0-9]+ [0-9]+ [0-9]+$")
    fail("opening answer: ${opening}")
  endif()
  # No move: no hint from this search, the working pair as given, 5 per
  # empty square. The weights stay: on an empty board the schedule is read
  # at move -3 (the discs less 3), not past move 0 of the all-zero schedule.
  without_time("${no_move}" no_move)
  if(NOT no_move MATCHES "^0 0 0 0 3 4 320 I [0-9]+ 0$")
    fail("no-move answer: ${no_move}")
  endif()
  # The last square, and no reply for the human.
  if(NOT last_move MATCHES "^88 1 1 -1 1 -1 5 Z ")
    fail("last-square answer: ${last_move}")
  endif()
endif()

# --- comments, blank lines, tabs, carriage returns ---------------------------

run_tool(layout "# a comment\r\n\r\n   \t\r\n${start}\t0  I\t0 0 ${amateur}\r\n#${start} 0 I 0 0 ${amateur}\n\n${nothing} 5 I 3 4 ${zeros}\r\n")
list(LENGTH tool_lines count)
if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 2)
  fail("layout: exit ${tool_rc}, ${count} answers: ${tool_lines} ${tool_err}")
else()
  list(GET tool_lines 0 first)
  list(GET tool_lines 1 second)
  without_time("${first}" first)
  without_time("${opening}" expected_first)
  without_time("${second}" second)
  if(NOT first STREQUAL expected_first OR NOT second STREQUAL no_move)
    fail("layout changed the answers: '${first}' '${second}'")
  endif()
endif()

# --- bad lines: the lines before are answered, then exit 2 naming the line --

set(good_line "${start} 0 I 0 0 ${amateur}")
# Blanks up to the longest line there may be, and one byte more.
string(LENGTH "${good_line}" good_length)
math(EXPR pad "1024 - ${good_length}")
string(REPEAT " " ${pad} blanks)
set(longest_line "${good_line}${blanks}")
set(bad_lines
  "${longest_line} "
  "${head}CH......HC${tail}. 0 I 0 0 ${amateur}"
  "${head}CH......HC.......................... 0 I 0 0 ${amateur}"
  "${head}CX......HC${tail} 0 I 0 0 ${amateur}"
  "${head}ch......hc${tail} 0 I 0 0 ${amateur}"
  "${start} 0 I 0 0 0 29 39 43 45 46 46 46 46 70"
  "${start} 0 I 0 0 ${amateur} 70"
  "${start} 0 I 0"
  "${start} x I 0 0 ${amateur}"
  "${start} 1.5 I 0 0 ${amateur}"
  "${start} 12a I 0 0 ${amateur}"
  "${start} - I 0 0 ${amateur}"
  "${start} 128 I 0 0 ${amateur}"
  "${start} -65 I 0 0 ${amateur}"
  "${start} 99999999999999999999 I 0 0 ${amateur}"
  "${start} 0 Q 0 0 ${amateur}"
  "${start} 0 IE 0 0 ${amateur}"
  "${start} 0 I 100 0 ${amateur}"
  "${start} 0 I 0 -100 ${amateur}"
  "${start} 0 I 0 0 0 29 39 43 45 46 46 46 46 70 128"
  "${start} 0 I 0 0 -1 29 39 43 45 46 46 46 46 70 70"
  "${start} 0 I 0 0 0 29 39 4x 45 46 46 46 46 70 70"
)
set(index 0)
foreach(bad IN LISTS bad_lines)
  math(EXPR index "${index} + 1")
  # Two good lines, a comment, then the bad one on line 4, then a good one
  # that must not be answered.
  run_tool(bad${index} "${good_line}\n${good_line}\n# fine so far\n${bad}\n${good_line}\n")
  list(LENGTH tool_lines count)
  if(NOT tool_rc EQUAL 2 OR NOT count EQUAL 2 OR NOT tool_err MATCHES "line 4")
    fail("bad line ${index} '${bad}': exit ${tool_rc}, ${count} answers, error '${tool_err}'")
  endif()
endforeach()

# A bad first line answers nothing.
run_tool(bad_first "garbage\n${good_line}\n")
list(LENGTH tool_lines count)
if(NOT tool_rc EQUAL 2 OR NOT count EQUAL 0 OR NOT tool_err MATCHES "line 1")
  fail("bad first line: exit ${tool_rc}, ${count} answers, error '${tool_err}'")
endif()

# Values at the ends of their ranges are fine, and so is a line of the
# greatest length.
run_tool(limits "${nothing} -64 Z -99 99 127 127 127 127 127 127 127 127 127 127 127
${nothing} 127 Z 99 -99 0 0 0 0 0 0 0 0 0 0 0
${nothing} +7 E +1 -1 ${zeros}
${longest_line}\r
")
list(LENGTH tool_lines count)
if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 4)
  fail("limits: exit ${tool_rc}, ${count} answers: ${tool_lines} ${tool_err}")
endif()

# --- what a message quotes ----------------------------------------------------

# At most 80 bytes of a bad field, and bytes a terminal would obey escaped.
string(REPEAT "1" 900 digits)
string(REPEAT "1" 80 quoted_digits)
string(ASCII 27 escape)
set(quote_cases
  "${start} ${digits} I 0 0 ${amateur}|^wexel-search: line 1: MoveNumber '${quoted_digits}'\\.\\.\\. is not"
  "${head}CH......H${escape}${tail} 0 I 0 0 ${amateur}|the board holds '\\\\x1b'"
)
foreach(quote_case IN LISTS quote_cases)
  string(REPLACE "|" ";" quote_case "${quote_case}")
  list(GET quote_case 0 line)
  list(GET quote_case 1 expected)
  run_tool(quote "${line}\n")
  string(LENGTH "${tool_err}" length)
  if(NOT tool_rc EQUAL 2 OR NOT tool_err MATCHES "${expected}" OR length GREATER 200)
    fail("quoting: exit ${tool_rc}, error '${tool_err}'")
  endif()
endforeach()

# --- input that cannot be read, answers that cannot be written --------------

# script @ exit status @ error
set(io_cases
  "exec \"$0\" < \"${WORK}\"@3@^wexel-search: cannot read the input: "
  "exec \"$0\" <&-@3@^wexel-search: cannot read the input: "
  "printf '%s\\n' \"$1\" | exec \"$0\" > /dev/full@4@^wexel-search: cannot write the answers: "
  "printf '%s\\n' \"$1\" | exec \"$0\" >&-@4@^wexel-search: cannot write the answers: "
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

# Many answers to a full disk: the first lost one ends the run.
string(REPEAT "${good_line}\n" 2000 many_lines)
file(WRITE ${WORK}/many.in "${many_lines}")
run_shell("exec \"$0\" < \"$1\" > /dev/full" "${WORK}/many.in")
if(NOT tool_rc EQUAL 4 OR NOT tool_err MATCHES "cannot write the answers")
  fail("2000 lines to /dev/full: exit ${tool_rc}, error '${tool_err}'")
endif()

# A lost answer is reported when the input cannot be read either.
run_shell("exec \"$0\" < \"${WORK}\" >&-" "")
if(NOT tool_rc EQUAL 3)
  fail("unreadable input, closed output: exit ${tool_rc}, error '${tool_err}'")
endif()

# --- a line of 100 MB, in little memory ---------------------------------------

# Far less memory than the line takes; the sanitizers need more address
# space than any such limit leaves.
if(SANITIZED)
  set(limit ":")
else()
  set(limit "ulimit -v 100000")
endif()
set(huge "yes a | tr '\\n' ' ' | head -c 100000000")
run_shell("${huge} | (${limit}; exec \"$0\")" "")
string(LENGTH "${tool_err}" length)
if(NOT tool_rc EQUAL 2 OR NOT tool_err MATCHES "^wexel-search: line 1: longer than 1024 bytes: 'a a "
   OR length GREATER 200)
  string(SUBSTRING "${tool_err}" 0 300 shown)
  fail("a line of 100 MB: exit ${tool_rc}, ${length} bytes of error '${shown}'")
endif()
# A comment of the same length is passed over, and the lines around it are
# answered.
run_shell("{ echo \"$1\"; printf '#'; ${huge}; echo; echo \"$1\"; } | (${limit}; exec \"$0\")"
  "${good_line}")
string(REGEX MATCHALL "\n" breaks "${tool_out}")
list(LENGTH breaks count)
if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 2)
  fail("a comment of 100 MB: exit ${tool_rc}, ${count} answers, error '${tool_err}'")
endif()

# --- the command line ---------------------------------------------------------

foreach(arguments "--bogus" "-x" "extra" "--help=1" "--help;extra" "--version=1" "--version;extra")
  execute_process(COMMAND ${TOOL} ${arguments} INPUT_FILE ${WORK}/good.in
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^wexel-search: .*\nusage: wexel-search")
    fail("arguments '${arguments}': exit ${rc}, output '${out}', error '${err}'")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} --help INPUT_FILE ${WORK}/good.in
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: wexel-search" OR NOT err STREQUAL "")
  fail("--help: exit ${rc}, output '${out}', error '${err}'")
endif()
execute_process(COMMAND ${TOOL} --version INPUT_FILE ${WORK}/good.in
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "wexel-search ${VERSION}\n" OR NOT err STREQUAL "")
  fail("--version: exit ${rc}, output '${out}', error '${err}'")
endif()

# --- threads: the same answers on one thread and on four --------------------

set(threaded_input "${start} 0 I 0 0 ${amateur}\n${last_square} 60 E 7 7 ${zeros}\n")
foreach(threads 1 4)
  set(TOOL_ARGS --threads ${threads})
  run_tool(threads${threads} "${threaded_input}")
  set(answers "")
  foreach(line IN LISTS tool_lines)
    # Without the counters and the time, which depend on the threads.
    string(REGEX REPLACE " [0-9]+ [0-9]+ [0-9]+$" "" line "${line}")
    list(APPEND answers "${line}")
  endforeach()
  set(answers${threads} "${answers}")
  if(NOT tool_rc EQUAL 0)
    fail("--threads ${threads}: exit ${tool_rc} ${tool_err}")
  endif()
endforeach()
if(NOT answers1 STREQUAL answers4 OR answers1 STREQUAL "")
  fail("one thread answered '${answers1}', four '${answers4}'")
endif()
# A deep endgame search spread over eight threads, whose tables of each
# thread take their room from the thread's stack: the same answer under a
# small stack limit and under none (where threads get 2 MiB by default).
set(deep_line "H.HHHHHH.H.C.CH..CCCCCCH..CCCHH..CCCCHH.C.CCHCH.CCCCCCH.HHCCC.H. 44 I 0 0 ${zeros}")
set(deep_answer "")
foreach(stack default 256 1024 3072 unlimited)
  if(stack STREQUAL "default")
    set(limit ":")
  elseif(stack STREQUAL "unlimited")
    # Without the right to lift the limit, as high as it may go.
    set(limit "ulimit -s unlimited 2>/dev/null || ulimit -s \"$(ulimit -H -s)\"")
  else()
    set(limit "ulimit -s ${stack}")
  endif()
  run_shell("printf '%s\\n' \"$1\" | (${limit}; exec \"$0\" --threads 8)" "${deep_line}")
  # Without the counters and the time, which differ from run to run.
  string(STRIP "${tool_out}" answer)
  string(REGEX REPLACE " [0-9]+ [0-9]+ [0-9]+$" "" answer "${answer}")
  if(stack STREQUAL "default")
    set(deep_answer "${answer}")
  endif()
  if(NOT tool_rc EQUAL 0 OR NOT answer STREQUAL deep_answer OR answer STREQUAL "")
    fail("stack limit ${stack}: exit ${tool_rc}, answer '${answer}' (default '${deep_answer}'), error '${tool_err}'")
  endif()
endforeach()
# Address space for the program but not for eight thread stacks: the search
# makes do with the threads it gets, or none, to the same answer.
if(NOT SANITIZED)
  run_shell("printf '%s\\n' \"$1\" | (ulimit -v 40000; exec \"$0\" --threads 8)" "${deep_line}")
  string(STRIP "${tool_out}" answer)
  string(REGEX REPLACE " [0-9]+ [0-9]+ [0-9]+$" "" answer "${answer}")
  if(NOT tool_rc EQUAL 0 OR NOT answer STREQUAL deep_answer)
    fail("without room for the threads: exit ${tool_rc}, answer '${answer}', error '${tool_err}'")
  endif()
endif()

foreach(bad_option "--threads;0" "--threads;65" "--threads;x" "--threads" "--thread;2")
  set(TOOL_ARGS ${bad_option})
  run_tool(bad_option "${threaded_input}")
  if(NOT tool_rc EQUAL 2 OR NOT tool_err MATCHES "usage")
    fail("option '${bad_option}': exit ${tool_rc}, error '${tool_err}'")
  endif()
endforeach()
# A value out of range is told with the range.
foreach(bad_value 0 65 x)
  set(TOOL_ARGS "--threads;${bad_value}")
  run_tool(bad_value "${threaded_input}")
  if(NOT tool_err MATCHES "^wexel-search: --threads '${bad_value}' is not an integer from 1 to 64\n")
    fail("--threads ${bad_value}: error '${tool_err}'")
  endif()
endforeach()
set(TOOL_ARGS "")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of wexel-search failed")
endif()
message(STATUS "wexel-search answered every line as expected")
