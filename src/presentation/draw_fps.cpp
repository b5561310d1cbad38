#include "presentation/draw_fps.h"

#include <string>

#include "platform/engine/time.h"

void DrawFPS::Start() {
    if (!fpsEnabled) return;
    style.color = engine::Color::white();
    style.size = kFontSize;
    style.bold = true;
}

void DrawFPS::Update() {
    if (!fpsEnabled) return;
    ++accumulator;
    // Real time: the counter tells frames per second of the clock on the wall,
    // whatever the game's time scale.
    timer += engine::Time::unscaledDeltaTime();
    if (timer >= 1.0f) {
        counter = accumulator;
        accumulator = 0;
        timer = 0.0f;
    }
    ui::Label::Draw({kLeft, static_cast<float>(fpsPositionY), kWidth, kHeight},
                    "FPS: " + std::to_string(counter), style);
}
