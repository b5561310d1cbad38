/*
 * Builds the battle's health bars and low-health warning, then keeps them in step with the
 * fighters. `BuildHealthHud` runs once and leaves references to the parts in a `HealthHud`
 * component on the HUD's root. From then on `Tick` looks up the hero, reads the options and hands
 * both to three Show methods, which switch their box on or off before refreshing it. Fills are set
 * on each frame their bar is shown, while texts are rewritten when the remembered values differ.
 * The warning's frame sits on a canvas of its own and is reached through `pulse`.
 */
#include "scenes/hud_health.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "combat/character4d.h"
#include "flow/character_controls.h"
#include "persistence/game_options.h"
#include "platform/art/art_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/sound_manager.h"
#include "scenes/hud_widgets.h"

namespace {

using engine::Vector2;

constexpr int kWarningLayer = 44;  // over the HUD and its panels, under the pause (45)

constexpr Vector2 kHeroAt{30.0f, -30.0f};  // from the upper-left corner, canvas units
constexpr Vector2 kHeroSize{460.0f, 64.0f};
constexpr float kHeroTextSize = 34.0f;
constexpr float kTargetTop = -168.0f;  // under the level's caption and progress bar
constexpr Vector2 kTargetSize{520.0f, 84.0f};
constexpr float kTargetNameSize = 30.0f;
constexpr float kTargetBarHeight = 42.0f;
constexpr float kBarInset = 8.0f;  // the fill sits this far inside the bar's back

constexpr engine::Color kHeroRed{0.86f, 0.16f, 0.14f, 1.0f};
constexpr engine::Color kEnemyRed{0.72f, 0.22f, 0.62f, 1.0f};  // apart from the hero's at a glance
constexpr engine::Color kPulseRed{0.85f, 0.0f, 0.0f, 1.0f};

// The warning's frame: strips stacked from the edge inwards, each fainter,
// so the red fades towards the middle of the screen.
constexpr int kStrips = 4;
// Four strips of this width lie side by side, so the red reaches 88 units in from the edge.
constexpr float kStripWidth = 22.0f;  // canvas units
constexpr std::array<float, kStrips> kStripAlpha{0.55f, 0.35f, 0.2f, 0.08f};

// What each kind of enemy is called over its bar.
constexpr std::array<const char*, 10> kKindNames{"Warrior",     "Battle Mage", "Archer",   "Brute",
                                                 "Healer",      "Champion",    "Assassin", "Necromancer",
                                                 "Shadow Mage", "Phantom"};

/// A bar: its back with the fill inside and the numbers over both.
struct Bar {
    ui::Image* back = nullptr;
    ui::Image* fill = nullptr;
    ui::Text* text = nullptr;
};

// Fill and numbers hang under the back, so the whole bar moves and hides with its box. `pin.size`
// also sets the room for the numbers, so it must be the bar's real size.
Bar MakeBar(engine::Transform& parent, const std::string& name, const hud::Pin& pin, engine::Color fillColor,
            float textSize) {
    namespace k = art::keys;
    Bar bar;
    bar.back = &hud::Picture(parent, name + "Back", k::kSliderBack, pin, true);
    bar.back->catchesPointer = false;
    bar.fill = &hud::Picture(bar.back->transform(), name + "Fill", k::kSliderFill, {}, false);
    ui::RectTransform& fillBox = bar.fill->rectTransform();
    fillBox.anchorMin = {0.0f, 0.0f};
    fillBox.anchorMax = {1.0f, 1.0f};
    // The anchors stretch over the back, so this is a difference from its size and not a size: the
    // hero's 460 by 64 bar gets a fill of 452 by 56.
    fillBox.sizeDelta = {-kBarInset, -kBarInset};
    bar.fill->type = ui::Image::Type::Filled;
    bar.fill->fillMethod = ui::Image::FillMethod::Horizontal;
    bar.fill->color = fillColor;
    bar.fill->catchesPointer = false;
    bar.text = &hud::Label(bar.back->transform(), name + "Text", "", textSize,
                           {hud::kCenter, {}, {pin.size.x - 2.0f * kBarInset, pin.size.y - kBarInset}});
    bar.text->bold = true;
    bar.text->wrapping = false;
    return bar;
}

// Rounded as the bars over the fighters round them, so the two agree.
std::string Numbers(float current, float most) {
    // Health driven below zero by a heavy blow reads 0; 37.5 of 120 reads "38 / 120".
    const auto shown = [](float v) { return std::to_string(std::lround(std::max(0.0f, v))); };
    return shown(current) + " / " + shown(most);
}

// The fraction of health left, held to 0..1. A maximum of 0 gives 0 instead of a division by zero;
// as 0 lies below any positive threshold, `ShowWarning` also asks `HealthGiven()` and `IsAlive()`
// before it trusts the share.
float Share(const Character4D& c) {
    return c.StartHealth > 0.0f ? engine::math::Clamp01(c.curHealth / c.StartHealth) : 0.0f;
}

// Lays the warning's strips ring by ring from the edge inwards, four to a ring. `ShowWarning`
// works out a strip's ring from its place among the frame's children, so nothing else may be put
// under the frame ahead of the strips, and a ring must stay at four.
void BuildWarning(HealthHud& hudState) {
    ui::Canvas& canvas = hud::MakeCanvas("LowHealthCanvas", kWarningLayer, false);
    ui::RectTransform& frame = hud::Fill(canvas.transform(), "LowHealthPulse");
    for (int s = 0; s < kStrips; ++s) {
        const float in = static_cast<float>(s) * kStripWidth;
        const engine::Color c{kPulseRed.r, kPulseRed.g, kPulseRed.b,
                              kStripAlpha[static_cast<std::size_t>(s)]};
        const std::string n = std::to_string(s);
        // Left and right run the full height; top and bottom between them.
        struct Edge {
            const char* name;
            Vector2 anchorMin, anchorMax, pivot, offset, size;
        };
        // The sizes keep strips from overlapping, since two see-through reds would make darker
        // corners. In ring 1 `in` is 22: the left strip covers 22 to 44 from the left and ends 22
        // short of the top and bottom, while the top strip is 88 narrower than the screen and so
        // starts at 44, where the left one stops.
        const Edge edges[] = {
            {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {in, 0}, {kStripWidth, -2.0f * in}},
            {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {-in, 0}, {kStripWidth, -2.0f * in}},
            {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -in}, {-2.0f * (in + kStripWidth), kStripWidth}},
            {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, in}, {-2.0f * (in + kStripWidth), kStripWidth}},
        };
        for (const Edge& e : edges) {
            engine::SceneObject& strip =
                engine::SceneObject::Create(std::string("Pulse") + e.name + n, &frame.transform());
            ui::RectTransform& rt = ui::RectTransform::Of(strip);
            rt.anchorMin = e.anchorMin;
            rt.anchorMax = e.anchorMax;
            rt.pivot = e.pivot;
            rt.anchoredPosition = e.offset;
            rt.sizeDelta = e.size;
            auto& image = strip.AddComponent<ui::Image>();
            image.color = c;
            image.catchesPointer = false;
        }
    }
    // Hidden until `ShowWarning` finds the hero's health low.
    frame.object().SetActive(false);
    hudState.pulse = &frame.object();
}

}  // namespace

namespace hud {

// Searches twice: the hero's own `Enemies` come first and win at any distance, in list order;
// `AllChars` is searched by distance when none of those is alive and targetable.
Character4D* TargetOf(const Character4D& hero) {
    for (const engine::Ref<Character4D>& e : hero.Enemies)
        if (Character4D* enemy = e.Get(); enemy && enemy->IsTargetable() && enemy->IsAlive()) return enemy;
    CharacterControls* controls = CharacterControls::instance.Get();
    if (!controls) return nullptr;
    const Vector2 at = hero.transform().position().xy();
    Character4D* nearest = nullptr;
    // Distances are compared squared, which saves the root: the reach of 6 becomes 36, and an
    // enemy 3 across and 4 up counts as 25. With `<=` below, one at exactly 6 is still in reach,
    // and of two equally near the later in the list wins.
    float best = kTargetReach * kTargetReach;
    for (const engine::Ref<Character4D>& e : controls->AllChars) {
        Character4D* enemy = e.Get();
        if (!enemy || !enemy->IsSetUp() || !enemy->IsTargetable() || !enemy->IsAlive()) continue;
        const Vector2 d = enemy->transform().position().xy() - at;
        const float far = d.x * d.x + d.y * d.y;
        if (far <= best) {
            best = far;
            nearest = enemy;
        }
    }
    return nearest;
}

// The boss flag goes before the kind. `kKindNames` is indexed by the value of `curSubClass`, so
// its order must follow that enum; a value of 10 or more, or a negative one turned huge by the
// cast, gives "Enemy".
std::string EnemyName(const Character4D& enemy) {
    if (enemy.isBoss) return "Boss";
    const auto kind = static_cast<std::size_t>(enemy.curSubClass);
    return kind < kKindNames.size() ? kKindNames[kind] : "Enemy";
}

void BuildHealthHud(engine::Transform& root) {
    auto& state = root.object().AddComponent<HealthHud>();

    ui::RectTransform& heroBox = Box(root, "HeroHealth", {kTopLeft, kHeroAt, kHeroSize});
    Bar hero = MakeBar(heroBox.transform(), "HeroHealth", {kCenter, {}, kHeroSize}, kHeroRed, kHeroTextSize);
    state.heroBox = &heroBox.object();
    state.heroFill = hero.fill;
    state.heroText = hero.text;

    ui::RectTransform& targetBox = Box(root, "TargetHealth", {kTop, {0.0f, kTargetTop}, kTargetSize});
    // The name takes what the bar leaves of the box: 84 less 42 gives it the upper 42 units.
    state.targetName = &Label(targetBox.transform(), "TargetName", "", kTargetNameSize,
                              {kTop, {}, {kTargetSize.x, kTargetSize.y - kTargetBarHeight}},
                              ui::TextAlign::MiddleCenter, kTextGold);
    state.targetName->bold = true;
    state.targetName->wrapping = false;
    Bar target = MakeBar(targetBox.transform(), "TargetHealth",
                         {kBottom, {}, {kTargetSize.x, kTargetBarHeight}}, kEnemyRed, kTargetNameSize);
    state.targetBox = &targetBox.object();
    state.targetFill = target.fill;
    state.targetText = target.text;
    // Starts hidden, so no empty bar shows before `ShowTarget` has found an enemy.
    targetBox.object().SetActive(false);

    BuildWarning(state);
}

}  // namespace hud

// Keeps the hero found earlier while its object is active, else asks `CharacterControls` again.
// The result is nullptr when there are no controls, so callers must check it; the lookup is then
// tried again next frame.
Character4D* HealthHud::Hero() {
    if (Character4D* hero = m_hero.Get(); hero && hero->object().isActive()) return hero;
    m_hero = nullptr;
    if (CharacterControls* controls = CharacterControls::instance.Get()) m_hero = controls->Character;
    return m_hero.Get();
}

// The options are read anew each frame, so a changed switch or threshold shows at once. All three
// methods run even without a hero, because they are also what hides the boxes.
void HealthHud::Tick() {
    const GameOptions& options = GameOptions::Current();
    const Character4D* hero = Hero();
    ShowHero(hero, options.heroHealth);
    ShowTarget(hero, options.enemyHealth);
    ShowWarning(hero, options.lowHealthWarning, options.lowHealthThreshold);
}

void HealthHud::ShowHero(const Character4D* hero, bool on) {
    engine::SceneObject* box = heroBox.Get();
    if (!box) return;
    on = on && hero;
    if (box->isActive() != on) box->SetActive(on);
    if (!on) return;
    if (auto* fill = heroFill.Get()) fill->fillAmount = Share(*hero);
    // The remembered values start at -1, so the first real numbers get written. After that the
    // string is built again just when one of the two changes.
    if (hero->curHealth != m_shownCur || hero->StartHealth != m_shownMax) {
        m_shownCur = hero->curHealth;
        m_shownMax = hero->StartHealth;
        if (auto* text = heroText.Get()) text->text = Numbers(hero->curHealth, hero->StartHealth);
    }
}

void HealthHud::ShowTarget(const Character4D* hero, bool on) {
    engine::SceneObject* box = targetBox.Get();
    if (!box) return;
    // With the switch off or no hero, the search is skipped and the box goes away as if no enemy
    // were near.
    const Character4D* target = on && hero ? hud::TargetOf(*hero) : nullptr;
    if (box->isActive() != (target != nullptr)) box->SetActive(target != nullptr);
    if (!target) {
        // Forgotten so that the next target, even the same enemy coming back, has its name and
        // numbers written afresh.
        m_shownTarget = nullptr;
        return;
    }
    if (auto* fill = targetFill.Get()) fill->fillAmount = Share(*target);
    // The enemy itself is compared as well as its health: an archer and a healer both at 50 would
    // otherwise share one name.
    if (m_shownTarget.Get() != target || target->curHealth != m_shownTargetCur) {
        // `TargetOf` returns a non-const pointer; the cast takes off the const added by the local
        // variable, as the reference holds a non-const type.
        m_shownTarget = const_cast<Character4D*>(target);
        m_shownTargetCur = target->curHealth;
        if (auto* name = targetName.Get()) name->text = hud::EnemyName(*target);
        if (auto* text = targetText.Get()) text->text = Numbers(target->curHealth, target->StartHealth);
    }
}

void HealthHud::ShowWarning(const Character4D* hero, bool on, float threshold) {
    // The test is strict: with a threshold of 0.3 a hero at 30 of 100 gets no warning, one at 29
    // does. A dead hero has a share of 0 but is left out by `IsAlive()`.
    const bool low = on && hero && hero->HealthGiven() && hero->IsAlive() && Share(*hero) < threshold;
    if (low && !m_warning) {
        // Once as the health falls below the line, not every frame it stays there.
        SoundManager::_PlaySoundDLC(ExtraSound::LowHealth, 0);
        ++m_sounded;
        // Restarts the pulse at its faintest, so the red swells in instead of appearing at some
        // chance strength.
        m_pulseTime = 0.0f;
    }
    // Stored before the frame is looked up, so the sound and `warning()` work even if the frame is
    // gone.
    m_warning = low;
    engine::SceneObject* frame = pulse.Get();
    if (!frame) return;
    if (frame->isActive() != low) frame->SetActive(low);
    if (!low) return;
    m_pulseTime += engine::Time::step();
    // A slow heartbeat: the strips swell and fade with the pulse.
    const float beat = 0.5f - 0.5f * std::cos(m_pulseTime * 2.0f * engine::math::PI / kPulsePeriod);
    // `beat` runs from 0 to 1 and back over one period: the strength is 0.25 at the start, 0.85
    // after 0.6 seconds and 0.25 again at 1.2.
    const float strength = kPulseLow + (kPulseHigh - kPulseLow) * beat;
    for (engine::SceneObject* strip : frame->transform().children()) {
        if (auto* image = strip->GetComponent<ui::Image>()) {
            // Children 0 to 3 are ring 0, 4 to 7 ring 1 and so on, in the order `BuildWarning`
            // made them. The `min` below keeps a further child within the table.
            const auto ring = static_cast<std::size_t>(strip->transform().GetSiblingIndex() / 4);
            const float base = kStripAlpha[std::min(ring, kStripAlpha.size() - 1)];
            // Dividing by the strongest pulse lets a ring peak at its own alpha: the outer one
            // swings between about 0.16 and 0.55. It starts from the table and not from the
            // current colour, so nothing adds up over the frames.
            image->color.a = base * strength / kPulseHigh;
        }
    }
}
