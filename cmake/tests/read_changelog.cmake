# cmake -DDPKG_PARSECHANGELOG=PATH -P read_changelog.cmake: the version and the date
# (seconds since 1970, UTC) of each small changelog's newest entry, as the build reads
# them: with dpkg-parsechangelog at PATH, or with none (an empty PATH), as a plain
# configure without dpkg-dev does.
include(${CMAKE_CURRENT_LIST_DIR}/../Changelog.cmake)

# changelog | version | timestamp
set(cases
    "two-entries|2.3.4|1709626530"
    "west-of-greenwich|10.0|1704083400")

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 changelog)
    list(GET fields 1 expected_version)
    list(GET fields 2 expected_timestamp)
    jumblore_read_changelog(${CMAKE_CURRENT_LIST_DIR}/changelogs/${changelog}
                            "${DPKG_PARSECHANGELOG}" version timestamp)
    if(version STREQUAL expected_version AND timestamp STREQUAL expected_timestamp)
        message(STATUS "${changelog}: ${version}, ${timestamp}")
    else()
        message(SEND_ERROR "${changelog}: read ${version}, ${timestamp}; "
                           "expected ${expected_version}, ${expected_timestamp}")
    endif()
endforeach()
