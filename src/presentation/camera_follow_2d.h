#pragma once
/// `CameraFollow2D`: the battle camera. It follows the hero with a lead in
/// the direction the hero last walked (ahead of a hero walking right, behind
/// one walking left), easing towards that point at `damping` per second. The
/// map button switches to the map view: the camera zooms out to a size of 21
/// and the player drags it around (the joystick is hidden meanwhile); the
/// button again snaps it back onto the hero at the starting zoom.
///
/// Why the lead switches on the rounded x only: a hero that shuffles by less
/// than half a tile, or walks straight up or down, keeps the camera where it
/// leads, so the view never swings back and forth over a small step.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace render {
class Camera;
}

class CameraFollow2D : public engine::Component {
public:
    static constexpr float kMapSize = 21.0f;      ///< orthographic size of the map view, world units
    static constexpr float kDragLimit = 1000.0f;  ///< the map view's target stays within ±this, world units

    static inline engine::Ref<CameraFollow2D> _internal;  ///< the active camera follower
    static inline bool isLargeSize = false;               ///< the map view is on

    float damping = 3.0f;    ///< follow rate, per second
    engine::Vector2 offset;  ///< lead from the hero, world units; x made non-negative at start
    bool faceLeft = false;   ///< the hero last moved left
    engine::Ref<engine::SceneObject> player;  ///< the hero; looked up by the tag "Player" when unset
    int lastX = 0;                            ///< the hero's x rounded, from the previous frame
    float startSize = 0.0f;                   ///< the camera's orthographic size at start, world units
    engine::Ref<render::Camera> cam;          ///< the camera on this object
    engine::Vector2 startPos;                 ///< world point under the pointer when a drag began
    float targetPosY = 0.0f;                  ///< where the map view moves to, world units
    float targetPosX = 0.0f;                  ///< where the map view moves to, world units
    float speed = 5.0f;                       ///< map-view pan rate, per second
    float lockPosY = 0.0f;                    ///< kept for the scene data; not used

    /// The map view's target is where the camera stands.
    void OnCreate() override;
    /// Map view off, the camera, the hero and the starting zoom taken; the camera on the hero.
    void OnFirstFrame() override;
    /// After the hero moved this frame: the map view's drag, or the follow.
    void LateTick() override;

    /// Puts the camera on the hero at once, with the lead on the side `left` says.
    void FindPlayer(bool left);
    /// The map button: the map view on or off, the camera back on the hero, the map sound.
    void SetSize();

    static void ResetClassState() {
        _internal = nullptr;
        isLargeSize = false;
    }

private:
    void MapView(float dt);
    bool LookUpPlayer();
    engine::Vector2 Lead(engine::Vector2 hero) const;
    /// The world point under the pointer.
    engine::Vector2 PointerWorld() const;

    bool m_dragging = false;  // a drag of the map began off the buttons and is still held
};
