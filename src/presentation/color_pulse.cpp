#include "presentation/color_pulse.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
float Pulse(float length) {
    return engine::Mathf::Clamp01(engine::Mathf::PingPong(engine::Time::time(), length));
}
}  // namespace

void ColorText::Awake() {
    if (!txt) txt = GetComponent<ui::Text>();
}

void ColorText::Update() {
    lerpedColor = engine::Color::Lerp(engine::Color::white(), kYellow, Pulse(kPingPongLength));
    if (txt) txt->color = lerpedColor;
}

void ImageColorLerp::Awake() {
    if (!img) img = GetComponent<ui::Image>();
}

void ImageColorLerp::Update() {
    const float f = Pulse(kPingPongLength);
    lerpedColor = {1.0f, 1.0f - f, 1.0f - f, 1.0f};
    if (img) img->color = lerpedColor;
}
