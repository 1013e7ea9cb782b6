# How a window suite is built and run, for the whole window's suites in tests/ and for
# each feature's in its own tests/ folder.

# Where Windows and the other systems differ, each has files of its own.
if(WIN32)
    set(platform_name windows)
else()
    set(platform_name posix)
endif()

# An early exit (the error dialog's Abort taken by mistake) ends the process with
# status 0 too, so only the line printed after every test has run counts.
# Every suite also runs at the screen scale factors of high-dpi desktops, where
# every text must still fit and the window still open at the same screen pixels.
# On Linux the tests need no display (offscreen); for Windows they run under wine with
# Qt's own Windows platform, on the X server that the Windows build starts.
#
# Qt 6.4's test watchdog can miss the start of a test function that follows one that
# has just ended, and then times everything since against the one function timeout.
# A suite takes seconds natively but a minute and more under wine, so there the
# timeout is set above a whole suite's time; CTest's own timeout still ends a hang.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(platform "QT_QPA_PLATFORM=windows;QT_PLUGIN_PATH=${JUMBLORE_QT_PLUGINS}")
    set(function_timeout 600000)
    set(suite_timeout 900)
else()
    # A screen large enough for the form at every font and scale of the suite; the
    # screens of ordinary sizes have a table of their own in placement/tests.
    set(platform "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/large-screen.json")
    set(function_timeout 60000)
    set(suite_timeout 120)
endif()
set(test_environment
    "${JUMBLORE_TEST_ENVIRONMENT};QTEST_DISABLE_STACK_DUMP=1;QTEST_FUNCTION_TIMEOUT=${function_timeout}")

# Under wine a run takes minutes, so there every suite runs at the one scale factor.
set(scales 1 1.5 2)
if(CMAKE_CROSSCOMPILING)
    set(scales 1)
endif()

# All test programs in one folder: under wine Qt's translations are found beside them.
set(window_tests_output ${PROJECT_BINARY_DIR}/window/tests)

# jumblore_window_program(NAME SOURCE...): a test program, or a program a test starts,
# on the window's shared test fixture.
function(jumblore_window_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON
        RUNTIME_OUTPUT_DIRECTORY ${window_tests_output})
    target_link_libraries(${name} PRIVATE jumblore_window_tests_common jumblore_defaults)
    target_compile_definitions(${name} PRIVATE
        JUMBLORE_SAMPLES_DIR="${PROJECT_SOURCE_DIR}/samples"
        JUMBLORE_EXPECTED_VERSION="${PROJECT_VERSION}")
endfunction()

# jumblore_window_test(NAME PROGRAM ENVIRONMENT [ARGUMENT...]): one run of a suite's
# program, or of some of its test functions, with the platform and ENVIRONMENT.
function(jumblore_window_test name program environment)
    add_test(NAME ${name} COMMAND ${program} ${ARGN})
    # Strings, not lists: WINEPATH's folders are parted by escaped semicolons.
    set(variables "${platform}")
    if(NOT environment STREQUAL "")
        string(APPEND variables ";${environment}")
    endif()
    string(APPEND variables ";${test_environment}")
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${variables}"
        PASS_REGULAR_EXPRESSION "All window tests passed"
        TIMEOUT ${suite_timeout})
    if(CMAKE_CROSSCOMPILING)
        # One X server for all: windows of two suites would take the focus from each other.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x_display)
    else()
        set_tests_properties(${name} PROPERTIES LABELS offscreen)
    endif()
endfunction()

# jumblore_window_display_test(NAME SERVER GEOMETRY PROGRAM ENVIRONMENT [ARGUMENT...]):
# one run of a suite's program on a display server of its own (test_support/
# on_display.sh: x11, openbox or weston) with a screen of GEOMETRY, labelled with the
# server. No run shares a server, so they all run in parallel. Without Qt Test's crash
# handler, which after a test function's time-out can go on writing the same lines for
# ever. The launcher's own failures (a window manager that ended during the run, a
# program whose status is a failure) fail the test though the line was printed.
function(jumblore_window_display_test name server geometry program environment)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/test_support/on_display.sh ${server} ${geometry} --
                     $<TARGET_FILE:${program}> -nocrashhandler ${ARGN})
    set(variables "${test_environment}")
    if(NOT environment STREQUAL "")
        string(APPEND variables ";${environment}")
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${variables}"
        PASS_REGULAR_EXPRESSION "All window tests passed"
        FAIL_REGULAR_EXPRESSION "on_display[.]sh: "
        SKIP_RETURN_CODE 77
        LABELS ${server}
        TIMEOUT 150)
endfunction()

# jumblore_window_suite(SUITE SOURCE...): the suite's program, window_SUITE_tests, and
# its runs at every scale factor, window_SUITE and window_SUITE_at_scale_S (label
# offscreen), then on Linux window_SUITE_on_x11 and window_SUITE_on_openbox.
function(jumblore_window_suite suite)
    jumblore_window_program(window_${suite}_tests ${PROJECT_SOURCE_DIR}/window/tests/test_main.cpp
                            ${ARGN})
    foreach(scale IN LISTS scales)
        set(name window_${suite})
        if(NOT scale STREQUAL 1)
            string(APPEND name _at_scale_${scale})
        endif()
        jumblore_window_test(${name} window_${suite}_tests QT_SCALE_FACTOR=${scale})
    endforeach()
    # And on real X servers, with no window manager and under openbox, on a large
    # screen: focus, dialogs, shortcuts and placement as desktops have them.
    if(NOT WIN32)
        foreach(server x11 openbox)
            jumblore_window_display_test(window_${suite}_on_${server} ${server} 2560x1600x24
                window_${suite}_tests "")
        endforeach()
    endif()
endfunction()
