/*
 * Keeps a table of named scene builders and swaps the active scene in two steps: a load call only
 * notes its request in the shared state, and ProcessPendingLoad later carries it out through
 * SwitchTo. The code that asks for a load therefore runs on before the switch. A request by name
 * goes ahead of a background one, which stays pending for a later call. Registrations, requests
 * and listeners sit in one SceneState, so resetting it drops them together.
 */
#include "platform/engine/scenes.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

struct Registration {
    std::string name;
    Scenes::Builder builder;
};

struct SceneState {
    std::vector<Registration> registered;
    std::string pendingName;                  // a LoadScene waiting for the end of the frame
    std::shared_ptr<SceneLoad> pendingAsync;  // a background load
    std::vector<std::function<void(const Scene&)>> listeners;
};

SceneState& State() {
    static SceneState state;
    return state;
}

const Registration* FindRegistration(std::string_view name) {
    for (const auto& r : State().registered) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

void SwitchTo(const Registration& target) {
    World& world = World::Get();
    world.DestroyScene(world.activeScene());
    Scene& scene = world.activeScene();
    scene.name = target.name;
    // The distance from the start of the vector is the slot number, so target must be the element
    // inside registered, not a copy. The third scene registered gets 2.
    scene.buildIndex = static_cast<int>(&target - State().registered.data());
    scene.isLoaded = false;
    world.BeginBatch();
    target.builder();
    world.EndBatch();
    scene.isLoaded = true;
    Log::Debug("scene '{}' loaded", scene.name);
    auto listeners = State().listeners;  // a listener may add listeners
    for (auto& listener : listeners) listener(scene);
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    auto& registered = State().registered;
    auto it = std::find_if(registered.begin(), registered.end(), [&](auto& r) { return r.name == name; });
    if (it != registered.end()) {
        // A repeated name swaps the builder in its old slot, so the buildIndex of the registered
        // scenes does not shift.
        it->builder = std::move(builder);
        return;
    }
    registered.push_back({std::move(name), std::move(builder)});
}

bool Scenes::IsRegistered(std::string_view name) {
    return FindRegistration(name) != nullptr;
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& r : State().registered) names.push_back(r.name);
    return names;
}

void Scenes::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return;
    }
    State().pendingName = std::string(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadSceneInBackground(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("LoadSceneInBackground: no scene named '{}'", name);
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    op->m_sceneName = std::string(name);
    op->m_requestedFrame = Time::frame();
    State().pendingAsync = op;
    return op;
}

const Scene& Scenes::CurrentScene() {
    return World::Get().activeScene();
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
    World& world = World::Get();
    world.SetScene(object.transform().root().object(), world.keepAliveScene());
}

void Scenes::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    State().listeners.push_back(std::move(listener));
}

void Scenes::ProcessPendingLoad() {
    SceneState& state = State();
    const Registration* target = nullptr;
    std::shared_ptr<SceneLoad> finishing;
    if (!state.pendingName.empty()) {
        target = FindRegistration(state.pendingName);
        // Cleared before the switch, so a LoadScene made by the builder or a listener survives for
        // the next call.
        state.pendingName.clear();
    } else if (auto op = state.pendingAsync) {
        // The target counts as loaded one frame after it was asked for.
        if (Time::frame() > op->m_requestedFrame) {
            // For a load asked for in frame 10, the end of frame 10 leaves progress at 0; from
            // frame 11 it is 0.9 until activationAllowed lets the switch go ahead.
            op->m_progress = 0.9f;
            if (op->activationAllowed) {
                target = FindRegistration(op->m_sceneName);
                finishing = op;
                state.pendingAsync.reset();
            }
        }
    }
    if (!target) return;
    SwitchTo(*target);
    if (finishing) {
        // Marked done only after SwitchTo returns, so the builder and the listeners still see
        // isDone() as false.
        finishing->m_progress = 1.0f;
        finishing->m_done = true;
    }
}

void Scenes::ResetClassState() {
    State() = SceneState{};
}

}  // namespace engine
