# The release the build describes, from the newest entry of debian/changelog, the one
# place the version is kept: the project's version, which the packages, --version and
# the man pages take, and the release date that the man pages, the AppStream metadata
# and --version show, and the time stamp of every file a build makes reproducibly
# (SOURCE_DATE_EPOCH, unless the caller sets one). Included before project(), which
# takes its version from here. Editing the changelog configures again.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
# Debian's own reader where dpkg-dev is installed; without it, the same entry read here.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

jumblore_read_changelog(${changelog} "${DPKG_PARSECHANGELOG}" JUMBLORE_VERSION
                        JUMBLORE_RELEASE_TIMESTAMP)
# project() takes only numbers: a Debian revision or an epoch has no place in it.
if(NOT JUMBLORE_VERSION MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "debian/changelog's newest entry is ${JUMBLORE_VERSION}: the "
                        "version of this native package is numbers between dots")
endif()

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
