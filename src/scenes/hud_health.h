#pragma once
/// The battle's health read-outs: the hero's bar in the upper-left corner
/// ("HeroHealth", its numbers in "HeroHealthText"), the targeted enemy's
/// under the level's caption ("TargetHealth": "TargetName" and
/// "TargetHealthText"), and the low-health warning: a red pulse at the
/// screen's edge ("LowHealthPulse") and a sound as the hero's health falls
/// below the threshold. Each follows its switch in `GameOptions`.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace ui {
class Image;
class Text;
}  // namespace ui
class Character4D;

namespace hud {

/// The enemy the hero fights: the first it strikes at (its facing trigger),
/// else the nearest living enemy within `kTargetReach` world units; nullptr when none.
Character4D* TargetOf(const Character4D& hero);
/// What the target bar calls an enemy: "Boss" for the level's boss, else its kind ("Archer", "Healer").
std::string EnemyName(const Character4D& enemy);

inline constexpr float kTargetReach = 6.0f;  ///< world units

/// Builds the two bars on `root` (the battle HUD's canvas) and the warning on its own canvas.
void BuildHealthHud(engine::Transform& root);

}  // namespace hud

/// Keeps the bars and the warning up to date every frame.
class HealthHud : public engine::Component {
public:
    static constexpr float kPulsePeriod = 1.2f;  ///< seconds of one pulse of the warning
    static constexpr float kPulseLow = 0.25f;    ///< the pulse's faintest alpha
    static constexpr float kPulseHigh = 0.85f;   ///< and its strongest

    engine::Ref<engine::SceneObject> heroBox;
    engine::Ref<ui::Image> heroFill;
    engine::Ref<ui::Text> heroText;
    engine::Ref<engine::SceneObject> targetBox;
    engine::Ref<ui::Image> targetFill;
    engine::Ref<ui::Text> targetName;
    engine::Ref<ui::Text> targetText;
    engine::Ref<engine::SceneObject> pulse;  ///< the warning's frame of edge strips

    void Tick() override;

    /// Whether the warning is on: the hero alive and below the threshold.
    bool warning() const { return m_warning; }
    /// Warning sounds played since the battle began.
    int warningsSounded() const { return m_sounded; }

private:
    Character4D* Hero();
    void ShowHero(const Character4D* hero, bool on);
    void ShowTarget(const Character4D* hero, bool on);
    void ShowWarning(const Character4D* hero, bool on, float threshold);

    engine::Ref<Character4D> m_hero;
    bool m_warning = false;
    int m_sounded = 0;
    float m_pulseTime = 0.0f;  // real seconds since the warning came on
    float m_shownCur = -1.0f, m_shownMax = -1.0f;
    engine::Ref<Character4D> m_shownTarget;
    float m_shownTargetCur = -1.0f;
};
