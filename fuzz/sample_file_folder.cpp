// Elsewhere (the replay under wine): the sample is a file in a throwaway folder, removed
// with it when the program exits.

#include "sample_file.h"
#include "temp_folder.h"

#include <cstdio>
#include <cstdlib>

namespace sample_file {

const std::string& Path() {
    static const TempFolder folder;
    static const std::string path = folder.Write("sample", "");
    return path;
}

void Write(std::string_view bytes) {
    std::FILE* file = std::fopen(Path().c_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file)
        std::fclose(file);
    if (!written) {
        std::fprintf(stderr, "cannot write the sample\n");
        std::abort();
    }
}

} // namespace sample_file
