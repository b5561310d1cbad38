/*
 * Rewrites the Text beside it when the last device or the bindings version changes, or when
 * activation forces it.
 */
#include "platform/ui/prompt_text.h"

#include "platform/ui/text.h"

namespace ui {

void PromptText::Refresh(bool always) {
    const input::Device device = input::Actions::LastDevice();
    const std::uint64_t bindings = input::Actions::BindingsVersion();
    if (!always && device == m_device && bindings == m_bindings) return;
    // Remembered even if there is no Text to write.
    m_device = device;
    m_bindings = bindings;
    if (auto* text = GetComponent<Text>()) text->text = prefix + input::Actions::Prompt(action) + suffix;
}

}  // namespace ui
