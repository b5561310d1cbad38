/*
 * Sets the sprite once at creation; without an image or pictures nothing changes.
 */
#include "presentation/bg_change.h"

#include "platform/engine/random.h"
#include "platform/ui/image.h"

void BGChange::OnCreate() {
    if (!BG || BGs.empty()) return;
    BG->sprite = BGs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(BGs.size())))];
}
