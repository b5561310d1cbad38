/*
 * Tick polls the notice counter and drives the label from a single age: negative is idle, up to
 * kShowSeconds is opaque, and then the alpha falls until the label hides. BuildMessageLine puts
 * the component on the canvas root and the text on a child, so hiding the text leaves the polling
 * running.
 */
#include "scenes/message_line.h"

#include "persistence/game_options.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/notices.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace {

constexpr engine::Vector2 kSize{700.0f, 48.0f};  // canvas units
constexpr float kTextSize = 32.0f;

}  // namespace

void MessageLine::OnCreate() {
    m_seen = Notices::Count();
}

void MessageLine::Tick() {
    ui::Text* text = label.Get();
    if (!text) return;
    // Comparing counts, not texts, lets a repeated notice restart the line, even in mid-fade. Of
    // several posted between two ticks, the latest shows.
    if (Notices::Count() != m_seen) {
        m_seen = Notices::Count();
        text->text = Notices::Latest();
        m_age = 0.0f;
    } else if (m_age >= 0.0f) {
        m_age += engine::Time::step();
    }
    // The age runs on while the option is off, so switching it on does not bring back an expired
    // notice.
    const bool on =
        GameOptions::Current().messageLine && m_age >= 0.0f && m_age < kShowSeconds + kFadeSeconds;
    if (!on && m_age >= kShowSeconds + kFadeSeconds) m_age = -1.0f;
    if (text->object().isActive() != on) text->object().SetActive(on);
    if (!on) return;
    // At an age of 3.2 seconds this gives 1 - 0.2 / 0.8 = 0.75.
    const float fade = m_age <= kShowSeconds ? 1.0f : 1.0f - (m_age - kShowSeconds) / kFadeSeconds;
    text->color.a = engine::math::Clamp01(fade);
}

namespace hud {

MessageLine& BuildMessageLine(const MessagePlace& place) {
    ui::Canvas& canvas = MakeCanvas("MessageCanvas", kMessageLayer, false);
    canvas.smallestSize = place.smallest;
    engine::Transform& root = canvas.transform();
    // Outlined, so it reads over pale floors and dark walls alike.
    ui::RectTransform& box = Box(root, "MessageLine", {place.anchor, {0.0f, place.y}, kSize});
    ui::Text& text = Caption(box.object(), kTextSize);
    text.color = kTextGold;
    text.wrapping = false;
    // The line's owner stays active while the text hides between notices.
    auto& line = root.object().AddComponent<MessageLine>();
    line.label = &text;
    text.object().SetActive(false);
    return line;
}

}  // namespace hud
