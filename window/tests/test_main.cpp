// The main of every window test program: the toolkit started as the program starts it,
// then the program's one suite.

#include "window_test_support.h"

#include <cstdio>

int main(int argc, char** argv) {
    const int status =
        AsTheProgramStarts(argc, argv, [&] { return RunSuite(argc, argv) == 0 ? 0 : 1; });
    // An early exit (the error dialog's Abort taken by mistake) ends the process with
    // status 0 too, so only this line, printed after every test has run and the toolkit
    // has closed down, counts as a pass.
    if (status == 0)
        std::printf("All window tests passed\n");
    return status;
}
