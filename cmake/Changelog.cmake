# jumblore_read_changelog(CHANGELOG DPKG_PARSECHANGELOG VERSION TIMESTAMP): sets VERSION
# and TIMESTAMP (seconds since 1970) to the version and the date of CHANGELOG's newest
# entry. dpkg-parsechangelog reads them where it is given (its path, else empty);
# otherwise they are read here, from the entry's first line and its " -- " line, as
# Debian policy lays them out. Usable from a script (cmake -P) as well.
find_program(DATE date REQUIRED)

function(jumblore_read_changelog changelog dpkg_parsechangelog version_variable
         timestamp_variable)
    if(dpkg_parsechangelog)
        foreach(field Version Timestamp)
            execute_process(COMMAND ${dpkg_parsechangelog} -l ${changelog} -S ${field}
                            OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    else()
        file(READ ${changelog} text)
        # "package (version) distribution; urgency=..." and, closing the entry,
        # " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
        if(NOT text MATCHES "^[a-z0-9][-+.a-z0-9]* \\(([^() \t]+)\\)")
            message(FATAL_ERROR "${changelog} does not start with an entry's first line")
        endif()
        set(Version ${CMAKE_MATCH_1})
        if(NOT text MATCHES "\n -- [^\n]*>  ([^\n]+)")
            message(FATAL_ERROR "${changelog}: its newest entry has no \" -- \" line")
        endif()
        string(STRIP "${CMAKE_MATCH_1}" date)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${DATE} -u -d "${date}" +%s
                        OUTPUT_VARIABLE Timestamp OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${version_variable} ${Version} PARENT_SCOPE)
    set(${timestamp_variable} ${Timestamp} PARENT_SCOPE)
endfunction()
