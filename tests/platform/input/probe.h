#pragma once
// A component that writes down what the game reads from Input in each Update,
// so the tests look at input the way game code does.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace inputtest {

struct Sample {
    std::int64_t frame = 0;
    engine::Vector2 position;
    bool held = false, down = false, up = false;
    float scroll = 0.0f;
};

struct KeySample {
    bool held = false, down = false, up = false;
    bool operator==(const KeySample&) const = default;
};

struct Probe : engine::Component {
    std::vector<Sample> samples;

    void Tick() override {
        samples.push_back({engine::Time::frame(), input::Input::pointerPosition(), input::Input::GetPointer(),
                           input::Input::GetPointerDown(), input::Input::GetPointerUp(),
                           input::Input::scrollDelta()});
    }
    const Sample& last() const { return samples.back(); }
};

inline KeySample ReadKey(input::Key key) {
    return {input::Input::GetKey(key), input::Input::GetKeyDown(key), input::Input::GetKeyUp(key)};
}

}  // namespace inputtest
