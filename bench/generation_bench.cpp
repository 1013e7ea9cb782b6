// Time and heap allocations of one run at 1000 characters: on the first 2991
// characters of an English sample, and on 2991 identical letters, where every
// position matches every pattern and each character costs a walk over the whole text.

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>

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

BENCHMARK_MAIN();
