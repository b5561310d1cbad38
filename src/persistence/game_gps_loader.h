#pragma once
/// `GameGPSLoader`: the component of the start-up scene where the game
/// begins. At creation it keeps itself alive and initialises the save store
/// (local load, then sign-in and the cloud saved game when the network is
/// there). The first report continues start-up: the offline time is worked
/// out and the hub opens through the loading screen.
///
/// Why only the first report continues: later reports (a cloud failure during
/// a save) reach `OnLoaded` too and fire `complete` again, and a second trip
/// to the hub from the middle of a battle would lose the run.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/services/games_services.h"

class TimeManager;

class GameGPSLoader : public engine::Component {
public:
    bool cloudSaves = true;  ///< scene setting: turn on cloud saved games (passed to `Initialize`)
    /// Scene event fired at every report; the scene binds `OnComplete` here.
    std::vector<std::function<void()>> complete;
    engine::Ref<TimeManager>
        _TimeManager;  ///< the time keeper whose offline computation starts before the hub

    void OnCreate() override;

    /// The completion callback given to `Initialize`: fires `complete`, then logs the message.
    void OnLoaded(const std::string& message);
    /// The achievements callback; nothing to do with them yet.
    void OnAchievements(const std::vector<services::Achievement>& list);
    /// The start-up continuation (bound to `complete`): starts "LoadInv" on the first report only.
    void OnComplete();

    /// Whether start-up has continued (the first report arrived).
    bool continued() const { return m_continued; }

private:
    /// One step: the offline computation, then the hub through the loading screen.
    engine::Routine LoadInv();

    bool m_continued = false;
};
