# jumblore_install_program(TARGET COMPONENT): installs an executable into bin/, or on
# Windows into the top folder beside its DLLs. A stripped install (cmake --install
# --strip, and every package) also drops the .comment and .note sections, which strip
# alone keeps and no one needs.
function(jumblore_install_program target component)
    if(WIN32)
        install(TARGETS ${target} RUNTIME DESTINATION . COMPONENT ${component})
        return()
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
    if(CMAKE_STRIP AND NOT WIN32)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                    --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()" COMPONENT ${component})
    endif()
endfunction()
