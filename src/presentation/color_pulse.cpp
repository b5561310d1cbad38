/*
 * Each frame both components turn the global clock into a wave through `Pulse` and write the
 * colour to their target, keeping no phase of their own.
 */
#include "presentation/color_pulse.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
// With `length` 2 the clamp holds the peak: 1 is reached at second 1 and left after second 3.
float Pulse(float length) {
    return engine::math::Clamp01(engine::math::PingPong(engine::Time::now(), length));
}
}  // namespace

void ColorText::OnCreate() {
    if (!txt) txt = GetComponent<ui::Text>();
}

void ColorText::Tick() {
    lerpedColor = engine::Color::Lerp(engine::Color::white(), kYellow, Pulse(kPingPongLength));
    if (txt) txt->color = lerpedColor;
}

void ImageColorLerp::OnCreate() {
    if (!img) img = GetComponent<ui::Image>();
}

void ImageColorLerp::Tick() {
    const float f = Pulse(kPingPongLength);
    lerpedColor = {1.0f, 1.0f - f, 1.0f - f, 1.0f};
    if (img) img->color = lerpedColor;
}
