// How jumblore-cli reads a large sample, as the system sees it: every read asks for a
// whole block, and no byte is read twice. The reads are told by the fault library
// (test_support/fault_injection.cpp), preloaded into the program.

#include "temp_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// What the reads of the sample came to.
struct Reads {
    long count = 0;
    long smallestAsked = 0;
    long long bytes = 0; // all the reads got, together
    long empty = 0;      // those that met the end

    bool operator==(const Reads&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reads& reads) {
    return out << reads.count << " reads (" << reads.empty << " at the end) of at least "
               << reads.smallestAsked << " bytes, " << reads.bytes << " bytes in all";
}

// The sample's parts, in their order: a run of zero bytes (a hole, which reads as
// blanks) or text.
struct Part {
    long long zeros;
    const char* text;
};

struct LargeSample {
    const char* name;
    std::vector<Part> parts;
    const char* runs;
    Reads reads;
};

// 128 KiB, the smallest block that a read of the sample may ask for.
constexpr long Block = 131072;

const LargeSample LargeSamples[] = {
    // A run merges every blank into one, so it reads the whole sample, a block at a time.
    {.name = "sixteen MiB of blanks, one run",
     .parts = {{.zeros = 16 << 20, .text = ""}},
     .runs = "1",
     .reads = {.count = 130, .smallestAsked = Block, .bytes = 16 << 20, .empty = 2}},
    // Each run reads on where the last one stopped, from what was read ahead.
    {.name = "text between blanks, three runs",
     .parts = {{.zeros = 3 << 20, .text = "the cat sat on the mat "},
               {.zeros = 3 << 20, .text = "a dog lay on the rug "},
               {.zeros = 3 << 20, .text = "and the end"}},
     .runs = "3",
     .reads = {.count = 76, .smallestAsked = Block, .bytes = (9 << 20) + 55, .empty = 3}},
};

// Makes the sample in `folder`, holes for its zeros, and returns its path.
std::string MakeSample(const TempFolder& folder, const std::vector<Part>& parts) {
    const std::string path = folder.Write("sample.txt", "");
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    long long end = 0;
    for (const Part& part : parts) {
        end += part.zeros;
        file.seekp(end);
        file << part.text;
        end += static_cast<long long>(std::char_traits<char>::length(part.text));
    }
    file.close();
    if (::truncate(path.c_str(), end) != 0)
        return {};
    return path;
}

// Runs jumblore-cli on `sample` with the fault library telling its reads into `log`;
// its exit status.
int RunWithReadsTold(const std::string& sample, const char* runs, const std::string& folder,
                     const std::string& log) {
    // The library by its file name, found in its folder: the loader parts LD_PRELOAD
    // at blanks, which a build folder's path may hold, LD_LIBRARY_PATH at colons only.
    const std::filesystem::path library(JUMBLORE_FAULT_LIBRARY);
    std::string libraryPath = "LD_LIBRARY_PATH=" + library.parent_path().string();
    if (const char* inherited = std::getenv("LD_LIBRARY_PATH"))
        libraryPath += std::string(":") + inherited;
    std::vector<std::string> variables = {
        "LD_PRELOAD=" + library.filename().string(), libraryPath, "JUMBLORE_FAULT_FOLDER=" + folder,
        "JUMBLORE_FAULT_LOG=" + log,
        // A sanitizer's runtime, where the program has one, need not come first.
        "ASAN_OPTIONS=verify_asan_link_order=0"};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("LD_PRELOAD=", 0) != 0 &&
            std::string(*variable).rfind("LD_LIBRARY_PATH=", 0) != 0 &&
            std::string(*variable).rfind("ASAN_OPTIONS=", 0) != 0)
            variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::string program = JUMBLORE_CLI, runsOption = std::string("--runs=") + runs;
    std::string path = sample;
    char* arguments[] = {program.data(), runsOption.data(), path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failure != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

Reads ReadsTold(const std::string& log) {
    Reads reads;
    std::ifstream in(log);
    std::string call;
    long asked = 0;
    long long got = 0;
    while (in >> call >> asked >> got) {
        if (call != "read")
            return {};
        ++reads.count;
        reads.smallestAsked = reads.count == 1 ? asked : std::min(reads.smallestAsked, asked);
        reads.bytes += got;
        reads.empty += got == 0;
    }
    return reads;
}

class LargeSampleReads : public testing::TestWithParam<LargeSample> {};

TEST_P(LargeSampleReads, AskForWholeBlocksAndReadEachByteOnce) {
    const LargeSample& sample = GetParam();
    const TempFolder folder, logs;
    const std::string path = MakeSample(folder, sample.parts);
    ASSERT_FALSE(path.empty());
    const std::string log = Utf8(logs.path() / "reads");
    ASSERT_EQ(
        RunWithReadsTold(path, sample.runs, Utf8(std::filesystem::canonical(folder.path())), log),
        0);
    EXPECT_EQ(ReadsTold(log), sample.reads);
}

INSTANTIATE_TEST_SUITE_P(JumbloreCli, LargeSampleReads, testing::ValuesIn(LargeSamples),
                         [](const testing::TestParamInfo<LargeSample>& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
