#pragma once
/// `PromptText`: keeps a text showing what drives an action on the device
/// used last ("Q" on the keyboard, "LB" on the pad), as the hints on the
/// battle's buttons do. It follows a rebinding and a change of device within
/// a frame, and writes the text only when the prompt changed.
///
/// Sits on an object with a `Text`; `prefix` and `suffix` frame the prompt
/// ("Potion (" … ")" for a tooltip).

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/input/actions.h"

namespace ui {

class PromptText : public engine::Component {
public:
    input::Action action = input::Action::Count;
    std::string prefix;
    std::string suffix;

    void OnActivate() override { Refresh(true); }
    void Tick() override { Refresh(false); }

private:
    void Refresh(bool always);

    input::Device m_device = input::Device::Keyboard;
    std::uint64_t m_bindings = 0;
};

}  // namespace ui
