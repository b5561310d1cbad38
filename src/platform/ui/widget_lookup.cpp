/*
 * Looks up running widgets by object name or path. FindWidget goes through the components of one
 * type in the order the engine returns them and stops at the first match, so objects sharing a
 * name need a longer path to tell them apart.
 */
#include "platform/ui/widget_lookup.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ui {
namespace {

/// Whether the object's path from its root ends with `name` ("Panel/Buy" matches ".../Panel/Buy").
bool Matches(const engine::SceneObject& object, std::string_view name) {
    const engine::Transform* t = &object.transform();
    // Compares from the last name upwards: "Panel/Buy" checks Buy on the object, then Panel on its
    // parent, and ignores whatever lies above.
    while (!name.empty()) {
        std::size_t slash = name.rfind('/');
        std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (!t || t->object().name != last) return false;
        if (slash == std::string_view::npos) return true;
        name = name.substr(0, slash);
        t = t->parent();
    }
    // A leading slash ends here: "/Buy" leaves an empty name once Buy has matched, so it finds
    // nothing.
    return false;
}

template <class Widget>
Widget* FindWidget(std::string_view name) {
    if (name.empty()) return nullptr;
    for (Widget* widget : engine::SceneObject::FindComponents<Widget>()) {
        if (widget->isRunning() && Matches(widget->object(), name)) return widget;
    }
    return nullptr;
}

}  // namespace

Button* FindButton(std::string_view name) {
    return FindWidget<Button>(name);
}
Text* FindText(std::string_view name) {
    return FindWidget<Text>(name);
}
Slider* FindSlider(std::string_view name) {
    return FindWidget<Slider>(name);
}

bool ClickButton(std::string_view name) {
    Button* button = FindButton(name);
    return button && button->Click();
}

}  // namespace ui
