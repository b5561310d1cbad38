/*
 * Each touch by the hero fires the animator's trigger, if an animator was found; Death later
 * deactivates the object rather than destroying it.
 */
#include "dungeon/anim_env.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_animator.h"

void AnimEnv::OnCreate() {
    anim = GetComponent<render::SpriteAnimator>();
}

void AnimEnv::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag("Player")) return;
    if (render::SpriteAnimator* a = anim.Get()) a->Trigger(kPlayTrigger);
}

void AnimEnv::Death() {
    object().SetActive(false);
}
