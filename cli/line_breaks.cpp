/*
 * Ends a run's text with the asked line break and, for LF, first drops the CR of each CR LF pair;
 * a lone CR stays.
 */
#include "line_breaks.h"

namespace jumblore::cli {

std::string WithLineBreaks(const std::string& output, bool crlf) {
    if (crlf)
        return output + "\r\n";
    std::string text;
    text.reserve(output.size() + 1);
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n')
            continue;
        text += output[i];
    }
    return text + '\n';
}

} // namespace jumblore::cli
