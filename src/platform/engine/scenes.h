#pragma once
/// Scenes: builders registered by name. Loading a scene replaces every object
/// of the current scene at the end of the frame; objects handed to
/// `KeepAcrossScenes` live in the keep-alive scene and survive.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    std::string name;     ///< the registered name; "KeepAcrossScenes" for the keep-alive scene
    int buildIndex = -1;  ///< order of registration, -1 for the keep-alive scene
    bool isLoaded = false;
};

/// A background scene load. The target is ready after a frame; it replaces the
/// current scene at the end of the first frame in which activation is allowed.
class SceneLoad {
public:
    bool activationAllowed = true;  ///< hold the switch while false
    /// 0 when asked, 0.9 once loaded and waiting for activation, 1 when done.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    const std::string& sceneName() const { return m_sceneName; }

private:
    friend class Scenes;
    std::string m_sceneName;
    float m_progress = 0.0f;
    bool m_done = false;
    std::int64_t m_requestedFrame = 0;
};

class Scenes {
public:
    /// Builds the scene's objects; runs inside a build batch, so components wake
    /// only after the whole scene exists.
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    /// Switches to the scene at the end of this frame. An unknown name logs an
    /// error and changes nothing.
    static void LoadScene(std::string_view name);
    /// Loads in the background; see SceneLoad. nullptr for an unknown name.
    static std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
    static const Scene& CurrentScene();
    /// Moves the object's whole tree (from its root) to the keep-alive scene.
    static void KeepAcrossScenes(SceneObject& object);

    /// Called after each scene has been built and woken.
    static void AddSceneLoadedListener(std::function<void(const Scene&)> listener);

    /// Performs a pending switch; the engine calls this at the end of each frame.
    static void ProcessPendingLoad();
    static void ResetClassState();
};

}  // namespace engine
