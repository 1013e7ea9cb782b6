// Time and heap allocations of one run at 1000 characters: on the first 2991
// characters of an English sample, and on 2991 identical letters, where every
// position matches every pattern and each character costs a walk over the whole text.

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const std::string EnglishSample = JUMBLORE_SAMPLES_DIR "/genesis-chapter-1.txt";

// In a throwaway folder, removed with it when the benchmark exits.
std::string WorstCaseSample() {
    static const TempFolder folder;
    static const std::string path = folder.Write("worst", std::string(jumblore::ReadLimit, 'e'));
    return path;
}

void RunOnSample(benchmark::State& bench, const std::string& path, bool verse) {
    jumblore::GeneratorState state;
    const jumblore::GenerationSettings settings{static_cast<std::int32_t>(bench.range(0)), 1000,
                                                1000, verse};
    long allocationsInRuns = 0;
    std::size_t outputBytes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        jumblore::OpenSource(state, path);
        const long before = allocations.load();
        bench.ResumeTiming();

        const jumblore::RunResult result = jumblore::RunGeneration(state, settings);

        bench.PauseTiming();
        allocationsInRuns += allocations.load() - before;
        outputBytes = result.OutputText.size();
        benchmark::DoNotOptimize(result);
        bench.ResumeTiming();
    }
    // The first run reserves the output text once; after that a run allocates only
    // the two strings it hands back, whatever the number of characters produced.
    bench.counters["allocs_per_run"] = benchmark::Counter(static_cast<double>(allocationsInRuns),
                                                          benchmark::Counter::kAvgIterations);
    bench.counters["output_bytes"] = static_cast<double>(outputBytes);
}

void EnglishProse(benchmark::State& bench) {
    RunOnSample(bench, EnglishSample, false);
}
void EnglishVerse(benchmark::State& bench) {
    RunOnSample(bench, EnglishSample, true);
}
void IdenticalLetters(benchmark::State& bench) {
    RunOnSample(bench, WorstCaseSample(), false);
}

} // namespace

BENCHMARK(EnglishProse)->ArgName("pattern")->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnglishVerse)->ArgName("pattern")->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdenticalLetters)->ArgName("pattern")->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

namespace {

// The time one run may take: a run is part of a click, so it must feel instant even
// on the worst sample. A machine is noisy, so only a miss by more than twice the
// target fails the benchmark: that is a collapse, not noise.
struct Target {
    const char* family;
    double milliseconds;
};
constexpr Target Targets[] = {
    {"EnglishProse/", 1.5},
    {"EnglishVerse/", 1.5},
    {"IdenticalLetters/", 25.0},
};
constexpr double Tolerance = 2.0;

// Shows every result as usual, then holds each against its target.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const double ms = run.GetAdjustedRealTime() *
                              benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const Target& target : Targets)
                if (name.starts_with(target.family) && ms > Tolerance * target.milliseconds) {
                    std::fprintf(stderr,
                                 "%s: %.3f ms, more than %.0f times the target of %.3f ms\n",
                                 name.c_str(), ms, Tolerance, target.milliseconds);
                    missed_ = true;
                }
        }
    }
    bool Missed() const { return missed_; }

private:
    bool missed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Missed() ? 1 : 0;
}
