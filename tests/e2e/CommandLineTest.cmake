# Runs the program with command lines it does not take: each must give the
# usage on standard error and exit status 2 before any window exists (the
# run has no display, so a window would end the program otherwise), and
# --help gives the usage on standard output with status 0, --version the
# name and version, and both fail with status 1 when that cannot be written.
# Called by ctest with -DWEXEL=<the program> -DVERSION=<the project version>.

set(failures 0)
function(expect status stream)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          QT_QPA_PLATFORM=xcb ${WEXEL} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(stream STREQUAL "stderr")
    set(usage "${err}")
    set(other "${out}")
  else()
    set(usage "${out}")
    set(other "${err}")
  endif()
  if(NOT rc STREQUAL "${status}" OR NOT usage MATCHES "^usage: wexel \\[FILE\\]\n"
     OR NOT other STREQUAL "")
    message(SEND_ERROR "wexel ${ARGN}: status ${rc}, stdout \"${out}\", stderr \"${err}\"")
  endif()
endfunction()

expect(2 stderr one two)
expect(2 stderr --level=3)
expect(2 stderr -x game.wexel)
expect(2 stderr game.wexel -- other.wexel)
expect(0 stdout --help)
expect(0 stdout -h)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        QT_QPA_PLATFORM=xcb ${WEXEL} --version
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "wexel ${VERSION}\n" OR NOT err STREQUAL "")
  message(SEND_ERROR "wexel --version: status ${rc}, stdout \"${out}\", stderr \"${err}\"")
endif()

# Output that cannot be written is no success.
foreach(option --version --help)
  execute_process(COMMAND ${WEXEL} ${option} OUTPUT_FILE /dev/full ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "wexel: cannot write to standard output\n")
    message(SEND_ERROR "wexel ${option} > /dev/full: status ${rc}, stderr \"${err}\"")
  endif()
endforeach()
