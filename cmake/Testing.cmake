# GoogleTest, and jumblore_add_gtest(TARGET) to register a test program with CTest.
#
# A native build lists every case with gtest_discover_tests. A cross build for Windows
# builds GoogleTest from Debian's sources (libgtest-dev holds only the host's
# libraries) and runs each test program whole, under wine, as CTest's emulator.
if(CMAKE_CROSSCOMPILING)
    set(JUMBLORE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
        "GoogleTest's sources, for builds that cannot use the system's libraries")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${JUMBLORE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Not our code: CI's warnings-as-errors is for our own targets.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest QUIET)
endif()
if(NOT TARGET GTest::gtest_main)
    jumblore_left_out("GoogleTest (libgtest-dev)" "the tests")
    # Every folder below reads this, not the cache's value, which stays as it was.
    set(BUILD_TESTING OFF)
    return()
endif()
include(GoogleTest)

# What a test needs in its environment: a fixed locale, and under wine the folders of
# the DLLs it loads, no wine chatter on standard error, and no menu builder, which
# would copy menu entries and file associations into the host's desktop.
# The locale is the C one whatever the shell's: LANGUAGE would otherwise name the
# window's language over LC_ALL. No test talks to the shell's session bus, or starts
# one of its own by autolaunch: a test that needs a bus runs one (dbus-run-session).
set(JUMBLORE_TEST_ENVIRONMENT "LC_ALL=C.UTF-8;LANG=C.UTF-8;LANGUAGE=;DBUS_SESSION_BUS_ADDRESS=disabled:")
if(CMAKE_CROSSCOMPILING AND WIN32)
    # Every test of this build runs under wine: a label for all of them.
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY LABELS wine)
    include(cmake/WindowsRuntime.cmake)
    list(APPEND JUMBLORE_TEST_ENVIRONMENT "WINEDEBUG=-all" "WINEDLLOVERRIDES=winemenubuilder.exe=d"
         "WINEPATH=${JUMBLORE_WINDOWS_DLL_PATH}")
endif()

# Each case is a unit test of its own with a timeout of seconds, so that a hang (a
# blocking open, a read that never ends) fails fast; under wine a program runs whole.
# jumblore_add_gtest(TARGET [FILTER]): FILTER, a --gtest_filter, leaves out the cases
# whose tool is missing.
function(jumblore_add_gtest target)
    set(filter ${ARGN})
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES ENVIRONMENT "${JUMBLORE_TEST_ENVIRONMENT}"
                                                  TIMEOUT 600)
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
            TEST_FILTER "${filter}"
            PROPERTIES ENVIRONMENT "${JUMBLORE_TEST_ENVIRONMENT}" TIMEOUT 20)
    endif()
endfunction()
