#pragma once
/// Registers every scene of the game with the engine. The program calls it
/// once after the engine starts and then loads `kFirstScene`.

#include <filesystem>

namespace audio {
class AudioDevice;
}

/// What the scenes need from the program that runs them.
struct SceneContext {
    std::filesystem::path dataFolder;     ///< where saves live
    audio::AudioDevice* audio = nullptr;  ///< the sound back end; never null while scenes run
    bool showFps = false;                 ///< draw the frame-rate counter
    bool allSkillsEnabled = false;        ///< developer switch: every skill unlocked
    bool resetSaveGame = false;           ///< developer switch: start from an empty store
};

inline constexpr const char* kFirstScene = "Init";

void RegisterScenes(const SceneContext& context);

/// Registers every template the game's scenes create from: the dungeon's
/// tiles, door, props, enemy group and enemies, and the floating text.
/// RegisterScenes calls it; safe to call again.
void RegisterGameTemplates();

/// The context given to RegisterScenes, for scene builders and templates.
const SceneContext& CurrentSceneContext();
/// Back to no context, as in a fresh process: the sound device and folder it
/// named may be gone once the run that registered them has ended.
void ForgetSceneContext();
