# The release the build describes, from the newest entry of debian/changelog as
# dpkg-parsechangelog reads it: its version must be the project's, and its date is the
# release date that the man pages, the AppStream metadata and --version show, and the
# time stamp of every file a build makes reproducibly (SOURCE_DATE_EPOCH, unless the
# caller sets one). Editing the changelog configures again.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
find_program(DATE date REQUIRED)

function(jumblore_changelog_field field variable)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${changelog} -S ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

jumblore_changelog_field(Version version)
if(NOT version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is ${version}, but the "
                        "project is ${PROJECT_VERSION}: add an entry for the new version")
endif()
jumblore_changelog_field(Timestamp JUMBLORE_RELEASE_TIMESTAMP)

function(jumblore_format_date format variable)
    # The C locale, whatever the builder's: the man pages' dates are English.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                            ${DATE} -u -d @${JUMBLORE_RELEASE_TIMESTAMP} "+${format}"
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()
jumblore_format_date("%Y-%m-%d" JUMBLORE_RELEASE_DATE)
jumblore_format_date("%B %-d, %Y" JUMBLORE_RELEASE_DATE_MDOC)
jumblore_format_date("%Y" JUMBLORE_RELEASE_YEAR)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(JUMBLORE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(JUMBLORE_SOURCE_DATE_EPOCH ${JUMBLORE_RELEASE_TIMESTAMP})
endif()
