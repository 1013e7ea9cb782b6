// Reading a 1 GB file of zeros (a sparse file, as a disk image often is) through the
// generator's reader, against a plain read() loop over the same file in the same run.
// The reader merges the whole file into one blank, so it should take no longer than
// the system takes to hand the bytes over. Prints both throughputs and their ratio.
//
// Usage: sparse_read_bench [GIGABYTES]   (the file is made in $TMPDIR and removed)

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A run over a sparse file should read at least half as fast as a bare read() loop:
// merging the zeros into one blank must cost no more than reading them.
constexpr double TargetRatio = 0.50;

double PlainReadLoop(const std::string& path) {
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY);
    const auto buffer = std::make_unique<char[]>(jumblore::SourceStream::BlockSize);
    long long total = 0;
    for (ssize_t count; (count = ::read(fd, buffer.get(), jumblore::SourceStream::BlockSize)) > 0;)
        total += count;
    ::close(fd);
    const double seconds = Seconds(start);
    if (total <= 0)
        std::abort();
    return seconds;
}

double GeneratorRun(const std::string& path) {
    const auto start = Clock::now();
    jumblore::GeneratorState state;
    jumblore::OpenSource(state, path);
    const jumblore::RunResult result = jumblore::RunGeneration(state, {2, 20, 1000, false});
    const double seconds = Seconds(start);
    // All the zeros are one blank: a single blank and the wraparound.
    if (result.ReadSummary != "Characters read, plus wraparound = 3")
        std::abort();
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const long long gigabytes = argc > 1 ? std::atoll(argv[1]) : 1;
    const TempFolder folder; // removed with the file when the benchmark ends
    const std::string path = folder.Write("zeros", "");
    if (::truncate(path.c_str(), gigabytes << 30) != 0) {
        std::perror("cannot make the sparse file");
        return 1;
    }

    // Best of three each, alternating, so that both meet the same page cache.
    double plain = 1e9, generator = 1e9;
    for (int round = 0; round < 3; ++round) {
        plain = std::min(plain, PlainReadLoop(path));
        generator = std::min(generator, GeneratorRun(path));
    }

    const double bytes = static_cast<double>(gigabytes << 30);
    std::printf("sparse file of %lld GiB, blocks of %zu KiB, best of 3\n", gigabytes,
                jumblore::SourceStream::BlockSize / 1024);
    std::printf("  plain read() loop : %7.3f s  %8.0f MB/s\n", plain, bytes / plain / 1e6);
    std::printf("  generator run     : %7.3f s  %8.0f MB/s\n", generator, bytes / generator / 1e6);
    const double ratio = plain / generator;
    std::printf("  ratio             : %.2f of the plain loop's throughput (target %.2f)\n", ratio,
                TargetRatio);
    // Only a miss by more than twice fails: that is a collapse, not noise.
    if (ratio < TargetRatio / 2) {
        std::fprintf(stderr, "the generator reads at less than half its target throughput\n");
        return 1;
    }
    return 0;
}
