/*
 * Moves a camera in two modes chosen by isLargeSize: easing after the tagged player with a lead
 * towards the side it faces, or panning a map view by dragging. LateTick does the moving, and
 * SetSize switches modes and puts the camera back at the player. Facing is worked out from changes
 * in the player's rounded x, kept in lastX and faceLeft.
 */
#include "presentation/camera_follow_2d.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_router.h"
#include "presentation/sound_manager.h"

namespace {}

void CameraFollow2D::OnCreate() {
    const engine::Vector3 at = transform().position();
    targetPosX = at.x;
    targetPosY = at.y;
}

void CameraFollow2D::OnFirstFrame() {
    isLargeSize = false;
    cam = GetComponent<render::Camera>();
    player = engine::SceneObject::FindWithTag("Player");
    if (cam) startSize = cam->orthographicSize;
    _internal = this;
    // The side comes from faceLeft alone, so the offset must be positive; a negative one would put
    // the lead behind the player.
    offset.x = std::fabs(offset.x);
    FindPlayer(faceLeft);
}

bool CameraFollow2D::LookUpPlayer() {
    // Searches again as long as no player is held, so one that appears later is still picked up.
    if (!player) player = engine::SceneObject::FindWithTag("Player");
    return static_cast<bool>(player);
}

engine::Vector2 CameraFollow2D::Lead(engine::Vector2 hero) const {
    return {faceLeft ? hero.x - offset.x : hero.x + offset.x, hero.y + offset.y};
}

engine::Vector2 CameraFollow2D::PointerWorld() const {
    const engine::Vector2 screen = input::Input::pointerPosition();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

// Jumps without easing and keeps the camera's z. It also updates lastX, so the next tick does not
// take an old position for a turn.
void CameraFollow2D::FindPlayer(bool left) {
    if (!LookUpPlayer()) return;
    const engine::Vector3 hero = player->transform().position();
    lastX = engine::math::RoundToInt(hero.x);
    const float z = transform().position().z;
    const float x = left ? hero.x - offset.x : hero.x + offset.x;
    transform().SetPosition({x, hero.y + offset.y, z});
}

void CameraFollow2D::MapView(float dt) {
    using input::Input;
    // A press on a button (the map button itself, the potion) is not a drag of the map.
    if (Input::GetPointerDown() && !ui::PointerRouter::IsPointerOverUI()) {
        startPos = PointerWorld();
        m_dragging = true;
    }
    if (!Input::GetPointer()) m_dragging = false;
    const engine::Vector3 at = transform().position();
    if (m_dragging) {
        // startPos stays fixed while the view moves under the pointer, so the difference shrinks
        // as the camera catches up. Grabbed at x 3 with the pointer now at 5 and the camera at 0,
        // the target is -2; there the pointer is over 3 again.
        const engine::Vector2 moved = PointerWorld() - startPos;
        targetPosX = engine::math::Clamp(at.x - moved.x, -kDragLimit, kDragLimit);
        targetPosY = engine::math::Clamp(at.y - moved.y, -kDragLimit, kDragLimit);
    }
    // The clamp makes a long frame land on the target instead of overshooting it.
    const float t = engine::math::Clamp01(speed * dt);
    transform().SetPosition({engine::math::LerpUnclamped(at.x, targetPosX, t),
                             engine::math::LerpUnclamped(at.y, targetPosY, t), at.z});
}

void CameraFollow2D::LateTick() {
    const float dt = engine::Time::step();
    if (isLargeSize) MapView(dt);
    if (!LookUpPlayer()) return;

    const engine::Vector3 hero = player->transform().position();
    const int rounded = engine::math::RoundToInt(hero.x);
    // Whole units filter out small movements: from 4.2 to 4.4 both round to 4 and the facing
    // stays, while 3.4 rounds to 3 and turns it left. This runs in map mode too, so the facing is
    // current when following resumes.
    if (rounded != lastX) faceLeft = lastX > rounded;
    lastX = rounded;
    if (isLargeSize) return;

    const engine::Vector2 target = Lead(hero.xy());
    const engine::Vector3 at = transform().position();
    const float t = engine::math::Clamp01(damping * dt);
    transform().SetPosition({engine::math::LerpUnclamped(at.x, target.x, t),
                             engine::math::LerpUnclamped(at.y, target.y, t), at.z});
}

void CameraFollow2D::SetSize() {
    if (!cam) cam = GetComponent<render::Camera>();
    if (isLargeSize) {
        if (cam) cam->orthographicSize = startSize;
        isLargeSize = false;
    } else {
        if (cam) cam->orthographicSize = kMapSize;
        isLargeSize = true;
    }
    m_dragging = false;
    FindPlayer(faceLeft);
    // Read after FindPlayer has moved the camera; otherwise the map would slide off towards the
    // target of an earlier drag.
    const engine::Vector3 at = transform().position();
    targetPosX = at.x;
    targetPosY = at.y;
    SoundManager::_PlaySoundDLC(ExtraSound::OpenMap, 0);
}
