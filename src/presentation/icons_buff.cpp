/*
 * Counts the shared buff timers down each frame and derives the icons, labels and row from them,
 * so starting a buff takes no more than writing its seconds.
 */
#include "presentation/icons_buff.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
void Show(engine::SceneObject& object, bool shown) {
    if (object.isActive() != shown) object.SetActive(shown);
}
}  // namespace

void IconsBuff::Tick() {
    const float dt = engine::Time::step();
    bool any = false;
    for (std::size_t i = 0; i < timer.size(); ++i) {
        timer[i] = std::max(0.0f, timer[i] - dt);
        const bool running = timer[i] > 0.0f;
        any = any || running;
        if (i < icon.size() && icon[i]) Show(icon[i]->object(), running);
        if (i < textTimer.size() && textTimer[i]) {
            // Rounded up, so 0.2 seconds left still reads 1 and a running buff does not show 0.
            textTimer[i]->text =
                running ? std::to_string(static_cast<int>(std::ceil(timer[i]))) : std::string();
        }
    }
    // Hiding this component's own object would stop the countdown with it.
    if (Buff && Buff.Get() != &object()) Show(*Buff, any);
}
