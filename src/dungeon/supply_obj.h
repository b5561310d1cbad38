#pragma once
/// `SupplyObj`: the battle's health-potion button. A potion gives back a
/// third of the hero's maximum health; then the button rests `CDHP` seconds.
/// It is usable only while the bag holds a "HealthPotion".

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Character4D;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SupplyObj : public engine::Component {
public:
    static constexpr float kDefaultCooldown = 10.0f;  ///< seconds between potions
    static constexpr float kHealShare = 0.33f;        ///< of the maximum health

    engine::Ref<ui::Button> healthPotionObj;  ///< the button
    engine::Ref<ui::Image> HPImage;           ///< its picture
    engine::Ref<ui::Text> HpCountText;        ///< potions left ("" at 0)
    engine::Ref<ui::Text> timerText;          ///< seconds of rest left ("" at 0)
    engine::Ref<Character4D> Character;       ///< the hero
    float timerHP = 0.0f;                     ///< seconds of rest left
    float CDHP = kDefaultCooldown;            ///< rest after a potion

    void OnFirstFrame() override;  ///< finds the hero
    void Tick() override;
    /// The button's action: drink one potion.
    void SupplyHP();
};
