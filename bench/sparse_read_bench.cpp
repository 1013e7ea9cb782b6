// One generator run over a large file of zeros (a sparse file, as a disk image often
// is), against `cat` of the same file into /dev/null, alternated in one process so
// that both meet the same machine. The run merges the whole file into one blank, so
// it should take little longer than `cat`, which only hands the bytes on: most of the
// time of both is the system copying the file into the program's block. Prints the
// best time of each and their ratio, and the number of reads a run makes (as the
// system counts a process's read calls), and fails on a collapse or on reads smaller
// than 128 KiB.
//
// Usage: sparse_read_bench [--gigabytes=N] [--rounds=N] [--misalign=BYTES]
//   --gigabytes  size of the sparse file, made in $TMPDIR and removed (default 2)
//   --rounds     rounds of `cat` then the run; the best of each counts (default 7)
//   --misalign   puts the reader's block BYTES past a page boundary, as malloc put it
//                (16), to show what the alignment is worth (default 0: aligned)

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <getopt.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double TargetRatio = 1.6;
// Twice the target is a collapse, not noise. With the block aligned the ratio stayed
// within 1.07 to 1.22 over dozens of runs on a machine shared with other builds, also
// held to two cores with two busy loops on them, where both times double: the best
// times move together. The 16-byte lanes alone give up to 1.53 there. A block 1 byte
// off a page boundary gives 4.3 to 5.1 on that machine and 16 bytes off 1.67 to 2.01;
// 16 bytes off gave 5.5 on a processor that copies slowly there.
constexpr double CollapseRatio = 2 * TargetRatio;

// The reads of a run: the file's blocks and the two that meet its end (one as the
// blanks are dropped, one as the text ends), each at least this large.
constexpr long long SmallestBlock = 128 * 1024;
constexpr long long EndReads = 2;

struct Options {
    long long gigabytes = 2;
    int rounds = 7;
    std::size_t misalign = 0;
};

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr, "Usage: %s [--gigabytes=N] [--rounds=N] [--misalign=BYTES]\n", program);
    std::exit(2);
}

long long Positive(const char* program, const char* text, long long most) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > most)
        Usage(program);
    return value;
}

Options Parse(int argc, char** argv) {
    const option longOptions[] = {{"gigabytes", required_argument, nullptr, 'g'},
                                  {"rounds", required_argument, nullptr, 'r'},
                                  {"misalign", required_argument, nullptr, 'm'},
                                  {nullptr, 0, nullptr, 0}};
    Options options;
    for (int code; (code = getopt_long(argc, argv, "", longOptions, nullptr)) != -1;) {
        if (code == 'g')
            options.gigabytes = Positive(argv[0], optarg, 64);
        else if (code == 'r')
            options.rounds = static_cast<int>(Positive(argv[0], optarg, 1000));
        else if (code == 'm')
            options.misalign = static_cast<std::size_t>(Positive(argv[0], optarg, 4095));
        else
            Usage(argv[0]);
    }
    if (optind != argc || options.gigabytes == 0 || options.rounds == 0)
        Usage(argv[0]);
    return options;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Cat(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char cat[] = "cat";
    std::string name = path;
    char* arguments[] = {cat, name.data(), nullptr};

    const auto start = Clock::now();
    pid_t child = 0;
    const int failure = posix_spawnp(&child, "cat", &actions, nullptr, arguments, environ);
    int status = 0;
    const bool done = failure == 0 && ::waitpid(child, &status, 0) == child;
    const double seconds = Seconds(start);
    posix_spawn_file_actions_destroy(&actions);
    if (!done || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cat %s failed\n", path.c_str());
        std::exit(1);
    }
    return seconds;
}

double GeneratorRun(const std::string& path, std::size_t misalign) {
    const auto start = Clock::now();
    jumblore::GeneratorState state;
    state.SourceFile.MisalignBlock(misalign);
    jumblore::OpenSource(state, path);
    const jumblore::RunResult result = jumblore::RunGeneration(state, {2, 20, 1000, false});
    const double seconds = Seconds(start);
    // All the zeros are one blank: a single blank and the wraparound.
    if (result.ReadSummary != "Characters read, plus wraparound = 3") {
        std::fprintf(stderr, "the run read %s\n", result.ReadSummary.c_str());
        std::exit(1);
    }
    return seconds;
}

// The read calls this process has made so far, as the system counts them; none where
// it does not.
std::optional<long long> ReadCalls() {
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = 0;
    while (io >> field >> value)
        if (field == "syscr:")
            return value;
    return std::nullopt;
}

// The read calls of one run, less those of reading the count itself.
std::optional<long long> ReadsOfARun(const std::string& path, std::size_t misalign) {
    const auto before = ReadCalls();
    const auto counting = ReadCalls();
    const auto start = ReadCalls();
    GeneratorRun(path, misalign);
    const auto end = ReadCalls();
    if (!before || !counting || !start || !end)
        return std::nullopt;
    return (*end - *start) - (*counting - *before);
}

struct Times {
    double best = 1e9;
    double worst = 0;
    void Add(double seconds) {
        best = std::min(best, seconds);
        worst = std::max(worst, seconds);
    }
};

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const TempFolder folder; // removed with the file when the benchmark ends
    const std::string path = folder.Write("zeros", "");
    const long long bytes = options.gigabytes << 30;
    if (::truncate(path.c_str(), bytes) != 0) {
        std::perror("cannot make the sparse file");
        return 1;
    }

    // The first read of a hole fills the page cache with zeros, which every later
    // read is served from: that round is not timed.
    Cat(path);
    Times cat, run;
    for (int round = 0; round < options.rounds; ++round) {
        cat.Add(Cat(path));
        run.Add(GeneratorRun(path, options.misalign));
    }

    std::printf("sparse file of %lld GiB, read block of %zu KiB %zu bytes past a page boundary, "
                "best of %d rounds\n",
                options.gigabytes, jumblore::SourceStream::BlockSize / 1024, options.misalign,
                options.rounds);
    const auto show = [bytes](const char* what, const Times& times) {
        std::printf("  %-14s: %6.3f s  %6.0f MB/s  (slowest round %.3f s)\n", what, times.best,
                    static_cast<double>(bytes) / times.best / 1e6, times.worst);
    };
    show("cat", cat);
    show("generator run", run);
    const double ratio = run.best / cat.best;
    std::printf("  ratio         : %.2f times cat's time (target %.2f, a collapse past %.2f)\n",
                ratio, TargetRatio, CollapseRatio);
    const auto reads = ReadsOfARun(path, options.misalign);
    const long long mostReads = bytes / SmallestBlock + EndReads;
    if (reads)
        std::printf("  reads         : %lld for the %lld GiB (at most %lld, in blocks of at least "
                    "%lld KiB)\n",
                    *reads, options.gigabytes, mostReads, SmallestBlock / 1024);
    else
        std::printf("  reads         : not counted here (the system shows no /proc/self/io)\n");
    if (reads && *reads > mostReads) {
        std::fprintf(stderr, "the generator reads in blocks smaller than %lld KiB\n",
                     SmallestBlock / 1024);
        return 1;
    }
    if (ratio > CollapseRatio) {
        std::fprintf(stderr,
                     "the generator reads a sparse file more than %.1f times slower than "
                     "cat: a collapse\n",
                     CollapseRatio);
        return 1;
    }
    return 0;
}
