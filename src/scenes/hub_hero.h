#pragma once
/// The hub's hero: the game's combatant standing idle in the hall, facing
/// the player, dressed by the equipment panel like the battle's hero. It
/// takes no part in any fight there (Character4D does nothing in the hub but
/// wear its outfit); it is drawn on a canvas of its own, large, between the
/// bag and the equipment panel, so whatever is put on shows at once.
///
/// The hall is a canvas picture, and canvases draw over the world, so the
/// figure lives far below the camera and a `RigPortrait` draws its sprites on
/// the hero's canvas instead: behind the hub's buttons while the bag is
/// closed, in front of the bag's backdrop while it is open.

#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/visual.h"

class Character4D;

/// Draws a character's sprites inside its rect, feet on the rect's bottom
/// edge, `figureHeight` world units tall filling the rect's height.
class RigPortrait : public ui::Visual {
public:
    engine::Ref<engine::SceneObject> figure;  ///< the character drawn (its object and children)
    float figureHeight = 1.6f;                ///< world units shown over the rect's height

    void Emit(const ui::DrawContext& context, std::vector<render::ScreenItem>& out) override;
    bool HitTest(engine::Vector2) const override { return false; }
};

/// Builds "HubHero" (tag "Player") and the canvas that shows it; returns its combatant.
Character4D& BuildHubHero();
