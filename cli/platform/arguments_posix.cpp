#include "arguments.h"

namespace jumblore::cli {

// The system hands the bytes over as they were typed; UTF-8 is the locale's business.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

} // namespace jumblore::cli
