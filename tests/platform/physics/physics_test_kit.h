#pragma once
// Small scene pieces shared by the physics tests: named objects with
// colliders, bodies and a listener that writes down every trigger report.

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace physicstest {

using engine::GameObject;
using engine::Vector2;

/// Every report heard by every listener, as "<object> <enter|stay|exit> <other object>".
inline std::vector<std::string> g_reports;

/// Writes down the reports its object hears. Reading the other side's name
/// also proves the collider handed over is still alive.
class Listener : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider2D& other) {
        g_reports.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

/// Moves its object by `velocity` world units per second in Update, as game code moves a hero.
class Mover : public engine::Component {
public:
    explicit Mover(Vector2 v) : velocity(v) {}
    Vector2 velocity;
    void Update() override { transform().Translate(engine::Vector3(velocity * engine::Time::deltaTime())); }
};

inline GameObject& Place(const std::string& name, Vector2 at) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition = {at.x, at.y, 0};
    return object;
}

/// A static box (no body), solid or a trigger, that listens.
inline GameObject& StaticBox(const std::string& name, Vector2 at, Vector2 size, bool trigger) {
    GameObject& object = Place(name, at);
    object.AddComponent<engine::BoxCollider2D>(size).isTrigger = trigger;
    object.AddComponent<Listener>();
    return object;
}

/// A body with one box collider, solid or a trigger, that listens.
inline GameObject& BodyBox(const std::string& name, Vector2 at, Vector2 size, bool trigger) {
    GameObject& object = Place(name, at);
    object.AddComponent<engine::Rigidbody2D>();
    object.AddComponent<engine::BoxCollider2D>(size).isTrigger = trigger;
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
