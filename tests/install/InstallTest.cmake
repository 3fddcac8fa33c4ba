# Installs the program into a fresh prefix and checks that everything the
# desktop needs is there and passes the desktop's own validators: the
# desktop entry, the AppStream metainfo, the icon in every size and as SVG.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -DAPP_ID=<id> -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${out}${err}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(share ${PREFIX}/share)
set(desktop ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(svg ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(file ${PREFIX}/bin/wexel ${desktop} ${metainfo} ${svg})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each icon is a PNG of its size: width and height stand in the IHDR chunk
# right after the signature.
foreach(size 16 24 32 48 64 128 256)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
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

file(STRINGS ${desktop} icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names the icon ${icon_line}")
endif()

run(desktop-file-validate ${desktop})
run(appstreamcli validate --no-net ${metainfo})
# The metainfo, its desktop entry and icon found together, as a software
# centre finds them.
run(appstreamcli validate-tree --no-net ${PREFIX})
run(xmllint --noout ${svg})
message(STATUS "Installed and valid.")
