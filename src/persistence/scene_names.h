#pragma once
/// The names of the game's four scenes. Every change of scene passes through
/// the loading screen; components tell the hub from a battle by these names.

#include <string_view>

struct SceneNames {
    static constexpr std::string_view Init = "Init";        ///< start-up: store, sign-in, offline time
    static constexpr std::string_view Loading = "Loading";  ///< the loading screen
    static constexpr std::string_view Hub = "Hub";          ///< equipment, shop, quests, level choice
    static constexpr std::string_view SampleScene = "SampleScene";  ///< a battle: the generated dungeon
};
