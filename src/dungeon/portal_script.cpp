#include "dungeon/portal_script.h"

#include "flow/character_controls.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"

void PortalScript::OnCreate() {
    current = this;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, kDepth});
}

void PortalScript::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag("Player")) SetInPortal(true);
}

// Staying counts as entering again: a hero respawned inside the portal, or
// one whose enter report came before the battle's controller existed, still
// gets the exit button's "leave" face.
void PortalScript::OnTriggerStay(engine::Collider& other) {
    if (other.HasTag("Player")) SetInPortal(true);
}

void PortalScript::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag("Player")) SetInPortal(false);
}

void PortalScript::SetInPortal(bool inside) {
    isInPortal = inside;
    CharacterControls* controls = CharacterControls::instance.Get();  // empty outside a battle
    if (!controls) return;
    if (engine::SceneObject* leave = controls->buttonExitIcon[0].Get()) leave->SetActive(inside);
    if (engine::SceneObject* walk = controls->buttonExitIcon[1].Get()) walk->SetActive(!inside);
}
