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

# jumblore_windows_program(TARGET DESCRIPTION): gives a Windows executable the icon, a
# manifest (Windows 10 and 11, Qt's DPI awareness) and a version resource, and links it
# without a time stamp, so that one source gives the same bytes whenever it is built.
function(jumblore_windows_program target description)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_program.manifest.in ${manifest} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} windows_icon)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${JUMBLORE_ICO};${manifest}")
    target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp)
endfunction()
