/*
 * Copies the template until the count is reached or a copy fails, then hands over whatever was
 * made, so a failure midway still leaves a smaller pool.
 */
#include "combat/hits_pool.h"

#include <algorithm>
#include <vector>

#include "combat/hits.h"
#include "combat/hits_component.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"

void HitsPool::OnCreate() {
    std::vector<HitsComponent*> made;
    // A negative count becomes 0 before the unsigned cast, which would otherwise ask for an
    // enormous reservation.
    made.reserve(static_cast<std::size_t>(std::max(objectCount, 0)));
    for (int i = 0; i < objectCount; ++i) {
        engine::SceneObject* copy = engine::CreateFrom(sample, {}, &transform());
        if (!copy) break;  // CreateFrom said why
        copy->transform().localScale = {1.0f, 1.0f, 1.0f};
        auto* widget = copy->GetComponent<HitsComponent>();
        if (!widget) {
            engine::Log::Error("floating texts: the template \"{}\" has no HitsComponent", sample);
            engine::Destroy(copy);
            break;
        }
        copy->SetActive(false);
        made.push_back(widget);
    }
    Hits::SetHitsComponent(made);
}
