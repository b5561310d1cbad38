// One frame of the engine with 5,000 components that update every frame,
// spread over 1,000 objects, a few hundred of them parented.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Tick() override { angle += 90.0f * engine::Time::step(); }
};

struct Idle : engine::Component {};  // no per-frame work: never visited

void BM_FrameOf5000Components(benchmark::State& state) {
    engine::Engine::Init();
    engine::SceneObject* parent = nullptr;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& object =
            engine::SceneObject::Create("Object", (i % 4 == 0 || !parent) ? nullptr : &parent->transform());
        if (i % 4 == 0) parent = &object;
        for (int c = 0; c < 5; ++c) object.AddComponent<Spinner>();
        object.AddComponent<Idle>();
    }
    engine::Engine::Frame();  // Start
    for (auto _ : state) engine::Engine::Frame();
    state.counters["components"] = 5000;
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameOf5000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
