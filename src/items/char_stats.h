#pragma once
/// `CharStats`: the hub's character stats panel: the hero's level, health
/// and basic damage, the equipment's stat sums, armor and dodge chance, and
/// copies of the four slot icons. It reads the live values each time it
/// opens and does not follow them while open.
///
/// Armor and dodge follow the hero's class: a warrior turns 80 % of its
/// defense into armor and dodges a tenth of its agility up to 100, then one
/// percent per 40 more, at most 27 %; an archer (or mage) turns 90 % into
/// armor and dodges a seventh up to 100, then one percent per 30, at most 33 %.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class ActiveSpellManager;
class Character4D;
class InventoryShop;
enum class ClassChar;
namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class CharStats : public engine::Component {
public:
    static constexpr float kAgilityKnee = 100.0f;  ///< agility past which dodge grows slower
    static constexpr float kWarriorCap = 27.0f;    ///< a warrior's highest dodge, percent
    static constexpr float kRangedCap = 33.0f;     ///< an archer's or mage's highest dodge, percent

    static inline engine::Ref<CharStats>
        instance;  ///< the hub's panel, for the hub's button; set when created

    engine::Ref<Character4D> Character;            ///< the hero (found by the tag "Player" when unset)
    engine::Ref<ActiveSpellManager> SpellManager;  ///< the skill manager (the scene's when unset)
    engine::Ref<engine::SceneObject> Panel;        ///< the panel, shown while open
    engine::Ref<ui::Image> helmetIcon, armorIcon, shieldIcon, weaponIcon;  ///< copies of the slot icons
    engine::Ref<ui::Text> textTitle, textHealth, textDamage, textStrength, textDefense, textAgility,
        textIntelligence, textArmor, textDodge;
    float armor = 0.0f;                ///< the hero's armor as last shown
    float dodge = 0.0f;                ///< the hero's dodge chance as last computed (percent, uncapped)
    engine::Ref<InventoryShop> _shop;  ///< the equipment panel whose slot icons are copied

    /// Publishes the panel and hides it.
    void OnCreate() override;
    /// The scene has started: the equipment panel and the hero.
    void OnFirstFrame() override;

    /// Fills every label from the live values and shows the panel; nothing
    /// happens while there is no hero.
    void OpenPanel();
    /// Hides the panel.
    void ClosePanel();
    /// Whether the panel is open.
    bool IsOpen() const;

    /// The dodge line for a dodge chance (percent) of a hero class: the
    /// number to one decimal, or the class's cap marked MAX once reached.
    static std::string DodgeText(float dodgeChance, ClassChar heroClass);
    /// A number in the "0.#" style: at most one decimal, none when it is 0.
    static std::string OneDecimal(double value);

    static void ResetClassState() { instance = nullptr; }

private:
    Character4D* FindHero();
};
