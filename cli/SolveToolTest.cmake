# Runs wexel-solve on good and bad input and checks what it answers.
# Called by ctest with -DTOOL=<the tool> -DWORK=<a scratch folder>.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures 0)
include(${CMAKE_CURRENT_LIST_DIR}/ToolTest.cmake)

# A published test position: black wipes white out, starting on e8, on h4
# or on g8 (each wins every disc; the published answer names e8).
set(wipe_out "-----------------------O--OOOOO---OOOOOXOOOOXXXX--XXOOXX--XX-O-X X")
# Black has no move; white takes h8 (flipping g8) and loses 3 to 61.
string(REPEAT "X" 61 most)
set(pass_first "${most}OX- X")
# A full board, 40 black discs to 24.
string(REPEAT "X" 40 black)
string(REPEAT "O" 24 white)
set(full "${black}${white} O")
# One empty square, h8, which black takes by flipping g8.
string(REPEAT "X" 62 all_but_two)
set(last_square "${all_but_two}O- X")

# The answer without its last two fields, the nodes and the time.
function(without_counts line out)
  string(REGEX REPLACE " [0-9]+ [0-9]+( |$)" "\\1" stripped "${line}")
  set(${out} "${stripped}" PARENT_SCOPE)
endfunction()

# --- good lines, and what may stand around them --------------------------------

string(REPLACE "X" "*" starred "${last_square}")
string(REPLACE "-" "." dotted "${starred}")
run_tool(good "# a comment\n${wipe_out}\n\n${pass_first} ; A2:+38;\r\n  ${full}\t; the end\n${dotted};\n")
set(expected
  "^\\+64 (e8 e8|h4 h4|g8 g8),[a-hps1-8,]+ [0-9]+ [0-9]+$"
  "^\\+58 pass pass,h8 [0-9]+ [0-9]+$"
  "^-16 none - [0-9]+ [0-9]+$"
  "^\\+64 h8 h8 [0-9]+ [0-9]+$")
list(LENGTH tool_lines count)
if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 4)
  fail("good lines: exit ${tool_rc}, ${count} answers: ${tool_lines} ${tool_err}")
else()
  foreach(i RANGE 3)
    list(GET tool_lines ${i} answer)
    list(GET expected ${i} pattern)
    if(NOT answer MATCHES "${pattern}")
      fail("answer ${i}: '${answer}' is not '${pattern}'")
    endif()
  endforeach()
endif()

# --- every move's value, the same on one thread and on four ---------------------

# Two empty squares, g8 and h8: black's only move, g8, takes white's last
# disc.
string(REPEAT "X" 61 head)
set(two_moves "${head}O-- X")
foreach(threads 1 4)
  set(TOOL_ARGS --all-moves --threads ${threads})
  run_tool(all${threads} "${two_moves}\n${pass_first}\n${full}\n")
  set(TOOL_ARGS "")
  list(LENGTH tool_lines count)
  if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 3)
    fail("--all-moves --threads ${threads}: exit ${tool_rc}, ${tool_lines} ${tool_err}")
    continue()
  endif()
  list(GET tool_lines 0 first)
  if(NOT first MATCHES "^\\+64 g8 g8 [0-9]+ [0-9]+ g8:\\+64$")
    fail("--all-moves --threads ${threads}: '${first}'")
  endif()
  set(answers "")
  foreach(line IN LISTS tool_lines)
    without_counts("${line}" line)
    list(APPEND answers "${line}")
  endforeach()
  set(answers${threads} "${answers}")
endforeach()
if(NOT answers1 STREQUAL answers4)
  fail("one thread answered '${answers1}', four '${answers4}'")
endif()

# --- win, draw or loss only: the signs of the exact values ------------------

# Three positions with 14 empty squares whose moves win, draw and lose, and
# the small ones above.
string(REPEAT "X" 32 half_black)
string(REPEAT "O" 32 half_white)
set(wdl_positions
  "O-XXX--X-OXXX-X--XOOXX-OOX-OX-O-OOOOOOXXOXOOOOXXOX-OXXXXOXO-XO-X X"
  "O--O-O---OXOOO-X-OOOOOXX-OOOXXOX--XOOXOXOOOOOOXXXXXXXXXX---OOOOX X"
  "--XXXXXX--O-XXX-OXOOOOOXXXOOOOOX-XOOOXOX--OOXOOOXXXXXXO-OO-OX--- X"
  "${two_moves}" "${head}O-- O" "${half_black}${half_white} X" "${full}")
list(JOIN wdl_positions "\n" wdl_input)
# An answer as its value and its moves' values, and as their signs alone.
function(values_of line out)
  string(REGEX REPLACE "^([^ ]+) [^ ]+ [^ ]+ [0-9]+ [0-9]+" "\\1" kept "${line}")
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
function(signs_of line out)
  values_of("${line}" kept)
  string(REGEX REPLACE "(^|:)\\+[0-9]+" "\\1+1" kept "${kept}")
  string(REGEX REPLACE "(^|:)-[0-9]+" "\\1-1" kept "${kept}")
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
set(TOOL_ARGS --all-moves --threads 4)
run_tool(exact "${wdl_input}\n")
set(exact_lines "${tool_lines}")
foreach(threads 1 4)
  set(TOOL_ARGS --win-draw-loss --all-moves --threads ${threads})
  run_tool(wdl${threads} "${wdl_input}\n")
  set(TOOL_ARGS "")
  list(LENGTH tool_lines count)
  if(NOT tool_rc EQUAL 0 OR NOT count EQUAL 7)
    fail("--win-draw-loss --threads ${threads}: exit ${tool_rc}, ${tool_lines} ${tool_err}")
    continue()
  endif()
  foreach(i RANGE 6)
    list(GET tool_lines ${i} answer)
    list(GET exact_lines ${i} exact)
    signs_of("${exact}" expected)
    values_of("${answer}" got)
    if(NOT got STREQUAL expected)
      fail("--win-draw-loss --threads ${threads}, line ${i}: '${answer}' against exact '${exact}'")
    endif()
    # The best move is the line, and one of the moves of the best sign.
    if(answer MATCHES "^([^ ]+) ([a-h][1-8]) ([^ ]+) ")
      if(NOT CMAKE_MATCH_3 STREQUAL CMAKE_MATCH_2 OR NOT answer MATCHES " ${CMAKE_MATCH_2}:\\${CMAKE_MATCH_1}( |$)")
        fail("--win-draw-loss --threads ${threads}, line ${i}: the best move is not the line or not of the best sign: '${answer}'")
      endif()
    elseif(NOT answer MATCHES "^(-1 pass pass|0 none -|-1 none -) ")
      fail("--win-draw-loss --threads ${threads}, line ${i}: '${answer}'")
    endif()
  endforeach()
endforeach()
# Without every move's value a won position stops at its first winning move.
set(TOOL_ARGS --win-draw-loss)
run_tool(wdl_wipe_out "${wipe_out}\n")
set(TOOL_ARGS "")
if(NOT tool_rc EQUAL 0 OR NOT tool_lines MATCHES "^\\+1 ([a-h][1-8]) ([a-h][1-8]) [0-9]+ [0-9]+$" OR
   NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  fail("--win-draw-loss: '${tool_lines}' ${tool_err}")
endif()

# --- bad lines: the lines before are answered, then exit 2 naming the line --

set(good_line "${last_square}")
string(LENGTH "${good_line}" good_length)
math(EXPR pad "1024 - ${good_length}")
string(REPEAT " " ${pad} blanks)
set(longest_line "${good_line}${blanks}")
string(SUBSTRING "${last_square}" 0 64 squares)
set(bad_lines
  "${longest_line} "
  "${squares}"
  "${squares} "
  "${squares}X"
  "${squares} XO"
  "${squares} Z"
  "${squares} x"
  "X${squares} X"
  "short X"
)
string(REPLACE "O" "o" lower "${squares}")
list(APPEND bad_lines "${lower} X")
set(index 0)
foreach(bad IN LISTS bad_lines)
  math(EXPR index "${index} + 1")
  run_tool(bad${index} "${good_line}\n${good_line}\n# fine so far\n${bad}\n${good_line}\n")
  list(LENGTH tool_lines count)
  if(NOT tool_rc EQUAL 2 OR NOT count EQUAL 2 OR NOT tool_err MATCHES "^wexel-solve: line 4: ")
    fail("bad line ${index} '${bad}': exit ${tool_rc}, ${count} answers, error '${tool_err}'")
  endif()
endforeach()
# A line of the greatest length is fine.
run_tool(longest "${longest_line}\r\n")
if(NOT tool_rc EQUAL 0 OR NOT tool_lines MATCHES "^\\+64 h8 ")
  fail("longest line: exit ${tool_rc}, '${tool_lines}' ${tool_err}")
endif()
# A bad square is named (the character itself is not quoted: no byte a
# terminal would obey reaches the message).
string(ASCII 27 escape)
string(SUBSTRING "${squares}" 1 63 rest)
run_tool(escape "${escape}${rest} X\n")
if(NOT tool_rc EQUAL 2 OR NOT tool_err MATCHES "square a1 holds something other than" OR
   tool_err MATCHES "${escape}")
  fail("escaped byte: exit ${tool_rc}, error '${tool_err}'")
endif()

# --- input that cannot be read, answers that cannot be written --------------

check_input_and_output(wexel-solve "${good_line}")

# --- the command line ---------------------------------------------------------

check_command_line(wexel-solve ".*--all-moves.*--win-draw-loss" "--bogus|extra|--all-moves=1|--win-draw-loss=1|--threads,0|--threads,65|--threads|--version=1")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) of wexel-solve failed")
endif()
message(STATUS "wexel-solve answered every line as expected")
