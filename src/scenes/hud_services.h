#pragma once
/// The pieces every screen shares, made by the scene builders: the sound
/// manager that lives for the whole run, the scene's picture collection, the
/// alert banner and the frame counter.

#include "platform/engine/math.h"

namespace engine {
class Transform;
}
class SoundManager;
class SpriteCollector;
class UIScript;

namespace hud {

/// Canvas order of the screens' layers (higher draws on top and gets the tap first).
inline constexpr int kBackgroundLayer = 0;
inline constexpr int kHitLayer = 5;
inline constexpr int kHudLayer = 10;
inline constexpr int kPanelLayer = 20;
/// Canvas units the hub's and the battle's HUD hold on: their controls sit at
/// the screen's edges, so a large interface scale grows them further than the
/// panels (which keep ui::Canvas's default smallest size). The battle's menu
/// and its level progress share the top edge, so it needs the wider canvas.
inline constexpr engine::Vector2 kHubHudSmallestCanvas{1280.0f, 720.0f};
inline constexpr engine::Vector2 kBattleHudSmallestCanvas{1600.0f, 720.0f};
inline constexpr int kTutorialLayer = 40;
inline constexpr int kAlertLayer = 50;

/// The run's sound manager: made on a keep-alive object the first time with
/// the program's sound device, developer switches and the clip library, so
/// music plays on through scene changes. Call it from the first scene before
/// the save store is used (the store asks it whether to start empty).
SoundManager& EnsureSoundManager();
/// The scene's shared pictures from the art library.
SpriteCollector& AddSpriteCollector();
/// The alert banner on its own top canvas, with the scene's `UIScript`, and
/// the frame counter when the program was asked for one.
UIScript& BuildAlertLayer();

}  // namespace hud
