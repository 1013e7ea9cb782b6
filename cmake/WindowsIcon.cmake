# The Windows icon, made at build time from the project's SVG: one .ico holding the
# sizes Windows picks from (16 to 256 pixels). Sets JUMBLORE_ICO.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

set(svg ${PROJECT_SOURCE_DIR}/desktop/io.github.jumblore.Jumblore.svg)
set(JUMBLORE_ICO ${PROJECT_BINARY_DIR}/jumblore.ico)
set(pngs)
set(commands)
foreach(size 16 24 32 48 64 256)
    set(png ${PROJECT_BINARY_DIR}/icon-${size}.png)
    list(APPEND pngs ${png})
    list(APPEND commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
endforeach()
add_custom_command(OUTPUT ${JUMBLORE_ICO}
                   ${commands}
                   COMMAND ${ICOTOOL} -c -o ${JUMBLORE_ICO} ${pngs}
                   DEPENDS ${svg}
                   VERBATIM)
add_custom_target(windows_icon DEPENDS ${JUMBLORE_ICO})
