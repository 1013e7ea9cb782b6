# jumblore_real_display_suite(NAME SERVERS SERVER... SOURCES SOURCE...): a suite that
# needs a real display server, never Qt's offscreen one: the program NAME_tests, run
# once on each SERVER (x11, openbox, weston) of its own by on_display.sh, as
# NAME_on_SERVER with the label SERVER, in a session of its own (own_session.sh). The
# program's name is no window_*_tests, so that the runs of every suite on X leave it to
# these entries. Only where there are display servers to start: not for Windows.
include_guard(GLOBAL)

function(jumblore_real_display_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SERVERS;SOURCES")
    jumblore_window_program(${name}_tests ${PROJECT_SOURCE_DIR}/window/tests/test_main.cpp
                            ${arg_SOURCES})
    foreach(server IN LISTS arg_SERVERS)
        set(test ${name}_on_${server})
        add_test(NAME ${test}
                 COMMAND ${PROJECT_SOURCE_DIR}/test_support/on_display.sh ${server} --
                         ${PROJECT_SOURCE_DIR}/test_support/own_session.sh
                         $<TARGET_FILE:${name}_tests> -nocrashhandler)
        set_tests_properties(${test} PROPERTIES
            ENVIRONMENT "${JUMBLORE_TEST_ENVIRONMENT};QTEST_DISABLE_STACK_DUMP=1;QTEST_FUNCTION_TIMEOUT=60000"
            PASS_REGULAR_EXPRESSION "All window tests passed"
            SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS ${server})
    endforeach()
endfunction()
