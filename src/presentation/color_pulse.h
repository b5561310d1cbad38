#pragma once
/// Two colour pulses that draw the eye: `ColorText` turns a label yellow and
/// back every 4 seconds (yellow for the middle two), `ImageColorLerp` pulses
/// an image between white and red every 2 seconds. Both follow the time since
/// the game started, so pulses on one screen beat together.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class ColorText : public engine::Component {
public:
    static constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};  ///< the pulse's far end
    static constexpr float kPingPongLength = 2.0f;  ///< seconds up (then down) of the pulse's wave

    engine::Ref<ui::Text> txt;                           ///< the label; its own when unset
    engine::Color lerpedColor = engine::Color::white();  ///< the colour of this frame

    void OnCreate() override;
    void Tick() override;
};

class ImageColorLerp : public engine::Component {
public:
    static constexpr float kPingPongLength = 1.0f;  ///< seconds up (then down) of the pulse's wave

    engine::Ref<ui::Image> img;                          ///< the image; its own when unset
    engine::Color lerpedColor = engine::Color::white();  ///< the colour of this frame

    void OnCreate() override;
    void Tick() override;
};
