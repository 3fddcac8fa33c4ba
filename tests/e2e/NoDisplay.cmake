# Starts the real program where no display can be opened: it says so in one
# line on standard error and ends with exit status 1, not by an abort, and
# leaves nothing in the folder it was started in.
# Run as: cmake -DWEXEL=<the program> -DWORK=<a scratch folder> -P NoDisplay.cmake
set(failures 0)

# the environment, in words for `cmake -E env` split by commas @ what the
# line says after "wexel: cannot open the display: "
set(cases
  "DISPLAY=:55,QT_QPA_PLATFORM=xcb@[^\n]*:55"
  "--unset=DISPLAY,--unset=WAYLAND_DISPLAY,QT_QPA_PLATFORM=xcb@DISPLAY is not set"
  "QT_QPA_PLATFORM=no-such-platform@[^\n]*no-such-platform[^\n]*"
)
foreach(case IN LISTS cases)
  string(REPLACE "@" ";" parts "${case}")
  string(REPLACE "," ";" parts "${parts}")
  list(GET parts -1 reason)
  list(REMOVE_AT parts -1)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/run)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK} XDG_CONFIG_HOME=${WORK}/config ${parts} ${WEXEL}
    WORKING_DIRECTORY ${WORK}/run
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
    TIMEOUT 30)
  file(GLOB left ${WORK}/run/*)
  if(NOT rc STREQUAL "1" OR NOT out STREQUAL ""
     OR NOT err MATCHES "^wexel: cannot open the display: ${reason}\n$" OR left)
    message(SEND_ERROR "${parts}: exit '${rc}', output '${out}', error '${err}', left '${left}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} start-up(s) without a display went wrong")
endif()
