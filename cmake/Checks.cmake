# What the tests and the benchmarks need besides Qt and a compiler (GoogleTest, Google
# Benchmark, mandoc, the validators of the desktop files) is left out with a message
# when it is missing, so that a plain configure builds the programs. CI and the test
# build of scripts/setup.sh ask for every check, and a missing tool is then an error.
option(JUMBLORE_REQUIRE_CHECKS
       "Fail to configure when a tool of the tests or the benchmarks is missing" OFF)

# jumblore_left_out(TOOL WHAT): TOOL is missing, so WHAT is left out of the build.
function(jumblore_left_out tool what)
    if(JUMBLORE_REQUIRE_CHECKS)
        message(FATAL_ERROR "${tool} is missing: ${what} cannot be built or run, and "
                            "JUMBLORE_REQUIRE_CHECKS is on")
    endif()
    message(STATUS "${tool} is missing: leaving out ${what}")
endfunction()
