# Installs the program into a fresh prefix and checks that everything the
# desktop needs is there and passes the desktop's own validators: the
# programs, the desktop entry, the AppStream metainfo, the icons in every
# size and as SVG, the saved game's file type as the desktop's MIME tools
# see it, and the manual pages as man renders them.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -DAPP_ID=<id> -DBINDIR=<dir>
#   -DVERSION=<version> -DMIME_TYPE=<type> -DGAME_ICON=<icon name>
#   -DSAVE_SAMPLE=<save-sample-game> -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(share ${PREFIX}/share)
set(desktop ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(mime ${share}/mime/packages/${APP_ID}.xml)
set(svg ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(game_svg ${share}/icons/hicolor/scalable/mimetypes/${GAME_ICON}.svg)
set(pages ${share}/man/man6/wexel.6.gz ${share}/man/man1/wexel-search.1.gz
          ${share}/man/man1/wexel-solve.1.gz)
foreach(file ${PREFIX}/${BINDIR}/wexel ${PREFIX}/${BINDIR}/wexel-search ${PREFIX}/${BINDIR}/wexel-solve ${desktop} ${metainfo}
        ${mime} ${svg} ${game_svg} ${pages})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The programs run from the prefix and know their version.
foreach(program wexel wexel-search wexel-solve)
  run(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      ${PREFIX}/${BINDIR}/${program} --version)
  if(NOT out STREQUAL "${program} ${VERSION}\n")
    message(FATAL_ERROR "${program} --version says '${out}'")
  endif()
endforeach()

# Each icon, the program's and the saved game's, is a PNG of its size:
# width and height stand in the IHDR chunk right after the signature.
foreach(size 16 22 24 32 48 64 128 256)
  foreach(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
              ${share}/icons/hicolor/${size}x${size}/mimetypes/${GAME_ICON}.png)
    if(NOT EXISTS ${png})
      message(FATAL_ERROR "not installed: ${png}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${png} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
  endforeach()
endforeach()

file(STRINGS ${desktop} icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names the icon ${icon_line}")
endif()

run(desktop-file-validate ${desktop})
run(appstreamcli validate --no-net ${metainfo})
# The metainfo, its desktop entry and icon found together, as a software
# centre finds them.
run(appstreamcli validate-tree --no-net ${PREFIX})
run(xmllint --noout ${svg} ${game_svg} ${mime})

# The file type as a desktop without a session of its own sees it, from the
# prefix's MIME database only (and the system's below it): a saved game by
# its name, and by its first line once the name has lost its extension; a
# transcript and any other text stay plain text.
set(scratch ${PREFIX}/mime-check)
file(MAKE_DIRECTORY ${scratch}/data-home)
set(mime_env ${CMAKE_COMMAND} -E env --unset=XDG_CURRENT_DESKTOP --unset=DESKTOP_SESSION
    --unset=KDE_FULL_SESSION --unset=GNOME_DESKTOP_SESSION_ID
    XDG_DATA_HOME=${scratch}/data-home XDG_DATA_DIRS=${share}:/usr/share)
run(${mime_env} update-mime-database ${share}/mime)
if(NOT err STREQUAL "")
  message(FATAL_ERROR "update-mime-database warns:\n${err}")
endif()
run(${SAVE_SAMPLE} ${scratch}/saved.wexel f5d6c3)
file(COPY_FILE ${scratch}/saved.wexel ${scratch}/saved-without-extension)
file(WRITE ${scratch}/moves.txt "f5d6c3\n")
file(WRITE ${scratch}/notes "Wexel game notes\n")
foreach(case "saved.wexel=${MIME_TYPE}" "saved-without-extension=${MIME_TYPE}"
             "moves.txt=text/plain" "notes=text/plain")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 expected)
  run(${mime_env} xdg-mime query filetype ${scratch}/${name})
  string(STRIP "${out}" type)
  if(NOT type STREQUAL expected)
    message(FATAL_ERROR "xdg-mime calls ${name} '${type}', not ${expected}")
  endif()
endforeach()

# The manual pages render without a warning, as lintian renders them.
foreach(page ${pages})
  run(${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
      man --warnings -E UTF-8 -l -Tutf8 -Z ${page})
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "man -l ${page} warns:\n${err}")
  endif()
  if(NOT out MATCHES "NAME")
    message(FATAL_ERROR "man -l ${page} renders no page:\n${out}")
  endif()
endforeach()
message(STATUS "Installed and valid.")
