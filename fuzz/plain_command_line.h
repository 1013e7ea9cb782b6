#pragma once

#include <string>
#include <vector>

// What the command line must make of its arguments, worked out the plain way from the
// rules of GNU option parsing (long options by unambiguous prefix, with "=" or the
// next argument as their value; short ones clustered, their value attached or next;
// operands anywhere, "--" ending the options; the first --help or --version acting
// where it stands) and the program's own options and messages, written out here.
namespace plain {

struct Parsed {
    enum class Action { Generate, ShowHelp, ShowVersion, RefuseUsage };

    Action action = Action::Generate;
    int pattern = 4;
    int chars = 300;
    int seed = 1000;
    bool verse = false;
    int runs = 1;
    bool crlf = false;
    bool summary = false;
    std::string file;
    std::string problem;
};

Parsed ParseArguments(const std::vector<std::string>& arguments);

} // namespace plain
