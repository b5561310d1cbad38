#pragma once
/// `LoadManager`: the loading screen. Every change of scene comes here first:
/// the caller names the target in `NameScene` and loads "Loading"; this
/// component loads the target in the background and lets it replace the
/// loading screen once at least `minimumShowSeconds` of real time have
/// passed, so the screen never flashes by (and a paused game still leaves it).

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class LoadManager : public engine::Component {
public:
    static inline std::string NameScene;  ///< the scene the loading screen loads next

    float minimumShowSeconds = 2.0f;  ///< real seconds the loading screen stays at least

    void OnFirstFrame() override;

    /// `NameScene` = target, then load "Loading" (replacing the current scene at the end of the frame).
    static void LoadThroughLoading(std::string_view target);

    static void ResetClassState() { NameScene.clear(); }

private:
    engine::Routine LoadTarget();
};
