#pragma once
// Small scene pieces shared by the physics tests: named objects with
// colliders, bodies and a listener that writes down every trigger report.

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/physics/body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"

namespace physicstest {

using engine::SceneObject;
using engine::Vector2;

/// Every report heard by every listener, as "<object> <enter|stay|exit> <other object>".
inline std::vector<std::string> g_reports;

/// Writes down the reports its object hears. Reading the other side's name
/// also proves the collider handed over is still alive.
class Listener : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider& other) {
        g_reports.push_back(object().name + " " + what + " " + other.object().name);
    }
};

/// Moves its object by `velocity` world units per second in Update, as game code moves a hero.
class Mover : public engine::Component {
public:
    explicit Mover(Vector2 v) : velocity(v) {}
    Vector2 velocity;
    void Tick() override { transform().Translate(engine::Vector3(velocity * engine::Time::step())); }
};

inline SceneObject& Place(const std::string& name, Vector2 at) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().localPosition = {at.x, at.y, 0};
    return object;
}

/// A static box (no body), solid or a trigger, that listens.
inline SceneObject& StaticBox(const std::string& name, Vector2 at, Vector2 size, bool trigger) {
    SceneObject& object = Place(name, at);
    object.AddComponent<engine::BoxCollider>(size).isTrigger = trigger;
    object.AddComponent<Listener>();
    return object;
}

/// A body with one box collider, solid or a trigger, that listens.
inline SceneObject& BodyBox(const std::string& name, Vector2 at, Vector2 size, bool trigger) {
    SceneObject& object = Place(name, at);
    object.AddComponent<engine::Body>();
    object.AddComponent<engine::BoxCollider>(size).isTrigger = trigger;
    object.AddComponent<Listener>();
    return object;
}

inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    out.swap(g_reports);
    return out;
}

using Reports = std::vector<std::string>;

}  // namespace physicstest
