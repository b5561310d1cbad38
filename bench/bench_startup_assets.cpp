// What start-up costs before the first frame: drawing every sprite and
// synthesising every sound effect (music renders later, on a worker thread).
#include <benchmark/benchmark.h>

#include "platform/art/art_library.h"
#include "platform/audio/clip_library.h"

namespace {

void BM_ArtLibrary(benchmark::State& state) {
    for (auto _ : state) {
        auto library = art::ArtLibrary::Build();
        benchmark::DoNotOptimize(library.Count());
    }
}
BENCHMARK(BM_ArtLibrary)->Unit(benchmark::kMillisecond);

void BM_SoundEffects(benchmark::State& state) {
    for (auto _ : state) {
        audio::ClipLibrary library;
        benchmark::DoNotOptimize(library.All().size());
    }
}
BENCHMARK(BM_SoundEffects)->Unit(benchmark::kMillisecond);

void BM_ArtAndSoundTogether(benchmark::State& state) {
    for (auto _ : state) {
        auto art = art::ArtLibrary::Build();
        audio::ClipLibrary sound;
        benchmark::DoNotOptimize(art.Count() + sound.All().size());
    }
}
BENCHMARK(BM_ArtAndSoundTogether)->Unit(benchmark::kMillisecond);

}  // namespace
