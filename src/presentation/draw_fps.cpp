#include "presentation/draw_fps.h"

#include <string>

#include "platform/engine/time.h"

namespace {
constexpr float kSecond = 1.0f;
constexpr float kTolerance = 1e-4f;  // seconds
}  // namespace

void DrawFPS::OnFirstFrame() {
    if (!fpsEnabled) return;
    style.color = engine::Color::white();
    style.size = kFontSize;
    style.bold = true;
}

void DrawFPS::Tick() {
    if (!fpsEnabled) return;
    ++accumulator;
    // Real time: the counter tells frames per second of the clock on the wall,
    // whatever the game's time scale.
    timer += engine::Time::realStep();
    // Sixty frames of 1/60 s add up to a hair under one second in floats; the
    // tolerance keeps a steady 60 reading 60, not 61.
    if (timer >= kSecond - kTolerance) {
        counter = accumulator;
        accumulator = 0;
        timer = 0.0f;
    }
    ui::Label::Draw({kLeft, static_cast<float>(fpsPositionY), kWidth, kHeight},
                    "FPS: " + std::to_string(counter), style);
}
