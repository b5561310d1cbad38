/*
 * Stands between the bot's decisions and the scene: it finds objects by name, reads what they
 * show, and works buttons, attack and joystick. The lookups by name go through Object, which
 * remembers what it found and limits repeated searches by the step count, so NextStep has to be
 * called as frames pass. Attack and stick differ from taps in that they last: they stay as set
 * until a later call changes them, and the hand keeps its own record of both.
 */
#include "bot/player_hand.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/active_spell_manager.h"
#include "platform/art/sprite.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/jst_pos.h"

namespace bot {
namespace {

constexpr const char* kAttackButton = "AttackButton0";
constexpr std::string_view kItemPicture = "item/";  // the art keys of item pictures begin so
constexpr float kStickDeadZone = 1e-4f;             // a shorter push is no push
constexpr int kSectors = 8;

/// The joystick's flags by sector, counter-clockwise from the right.
std::array<bool*, kSectors> Flags(JstPos& stick) {
    return {&stick.directionRight, &stick.directionUpRight,  &stick.directionUp,   &stick.directionUpLeft,
            &stick.directionLeft,  &stick.directionDownLeft, &stick.directionDown, &stick.directionDownRight};
}

}  // namespace

engine::SceneObject* PlayerHand::Object(std::string_view name) {
    auto it = std::find_if(m_known.begin(), m_known.end(), [name](const Known& k) { return k.name == name; });
    if (it == m_known.end()) {
        // The look time is set back by the full interval so that a new name is searched for at
        // once: at step 100 it becomes 70, and 100 - 70 is not below 30.
        m_known.push_back({std::string(name), {}, m_steps - kLookAgainSteps});
        it = m_known.end() - 1;
    }
    if (engine::SceneObject* object = it->object.Get()) {
        if (object->name == name) return object;
        // Renamed under the hand (a list row now showing another stack): look again at once.
        it->object = nullptr;
        it->lookedAt = m_steps - kLookAgainSteps;
    }
    // After a miss at step 100 the answer stays null without a search until step 130, even if the
    // object appears in between.
    if (m_steps - it->lookedAt < kLookAgainSteps) return nullptr;
    it->lookedAt = m_steps;
    // Hidden panels too: whether one is shown is read from the object each time.
    engine::SceneObject* found = nullptr;
    for (const auto& object : engine::SceneObject::AllObjects()) {
        if (object->name != name) continue;
        // Several objects may share a name. A shown one ends the search; otherwise the first
        // hidden one is kept as the fallback.
        if (object->isActiveInTree()) {
            found = object.get();
            break;
        }
        if (!found) found = object.get();
    }
    it->object = found;
    return found;
}

bool PlayerHand::Tap(std::string_view name) {
    return TapObject(Object(name));
}

bool PlayerHand::TapObject(engine::SceneObject* object) {
    if (!object || !object->isActiveInTree()) return false;
    ui::Button* button = object->GetComponent<ui::Button>();
    // Click decides whether a shown button takes the tap, and its answer is the result.
    return button && button->Click();
}

bool PlayerHand::Exists(std::string_view name) {
    return Object(name) != nullptr;
}

std::string PlayerHand::TextOf(std::string_view name) {
    const engine::SceneObject* object = Object(name);
    if (!object) return {};
    const ui::Text* text = object->GetComponent<ui::Text>();
    if (!text) text = object->GetComponentInChildren<ui::Text>(true);
    return text ? text->text : std::string();
}

std::string PlayerHand::PictureOf(std::string_view name) {
    const engine::SceneObject* object = Object(name);
    return object ? PictureOf(*object) : std::string();
}

std::string PlayerHand::PictureOf(const engine::SceneObject& object) {
    // An item picture anywhere in this list goes before the object's own image, so a slot with a
    // frame of its own still reads as the item in it.
    for (const ui::Image* image : object.GetComponentsInChildren<ui::Image>()) {
        const art::Sprite* sprite = image->activeSprite();
        if (sprite && sprite->key.starts_with(kItemPicture)) return sprite->key;
    }
    const ui::Image* own = object.GetComponent<ui::Image>();
    const art::Sprite* sprite = own ? own->activeSprite() : nullptr;
    return sprite ? sprite->key : std::string();
}

std::string PlayerHand::ShownPictureOf(std::string_view name) {
    const engine::SceneObject* object = Object(name);
    if (!object || !object->isActiveInTree()) return {};
    // An image counts as seen only when it is enabled and has a sprite. Unlike in PictureOf, the
    // object's own image comes first here and item keys get no preference.
    const auto seen = [](const ui::Image* image) -> const art::Sprite* {
        return image && image->enabled() ? image->activeSprite() : nullptr;
    };
    if (const art::Sprite* own = seen(object->GetComponent<ui::Image>())) return own->key;
    for (const ui::Image* image : object->GetComponentsInChildren<ui::Image>()) {
        if (const art::Sprite* sprite = seen(image)) return sprite->key;
    }
    return {};
}

std::vector<engine::Ref<engine::SceneObject>> PlayerHand::ShownChildren(std::string_view name) {
    std::vector<engine::Ref<engine::SceneObject>> shown;
    const engine::SceneObject* parent = Object(name);
    if (!parent || !parent->isActiveInTree()) return shown;
    for (engine::SceneObject* child : parent->transform().children()) {
        // Hidden children are skipped, so a position in the result is not a position among all the
        // children.
        if (child && child->isActiveInTree()) shown.emplace_back(child);
    }
    return shown;
}

bool PlayerHand::Shown(std::string_view name) {
    engine::SceneObject* object = Object(name);
    return object && object->isActiveInTree();
}

bool PlayerHand::CanTap(std::string_view name) {
    engine::SceneObject* object = Object(name);
    if (!object || !object->isActiveInTree()) return false;
    const ui::Button* button = object->GetComponent<ui::Button>();
    return button && button->IsInteractable();
}

void PlayerHand::Push(engine::Vector2 direction) {
    JstPos* stick = JstPos::instance.Get();
    // Without a joystick nothing is recorded either: m_sector keeps its last value.
    if (!stick) return;
    int sector = -1;
    // Squared lengths are compared, which saves a square root. A push that is too short leaves the
    // sector at -1, and the loop below then clears all the flags.
    if (direction.x * direction.x + direction.y * direction.y > kStickDeadZone * kStickDeadZone) {
        const float turns = std::atan2(direction.y, direction.x) / (2.0f * engine::math::PI);
        sector = static_cast<int>(std::lround(turns * kSectors));
        // atan2 gives half a turn either way, so sectors run from -4 to 4 before this wrap.
        // Straight down is -0.25 turns, which makes -2 and then 6, the place of directionDown in
        // Flags; -4 and 4 both become 4, left.
        sector = ((sector % kSectors) + kSectors) % kSectors;
    }
    // The knob sits in exactly one sector, as a thumb held firmly that way would put it.
    const auto flags = Flags(*stick);
    // All eight flags are written on each push, so the sector held before is cleared without being
    // remembered.
    for (int s = 0; s < kSectors; ++s) *flags[static_cast<std::size_t>(s)] = s == sector;
    m_sector = sector;
}

void PlayerHand::ReleaseStick() {
    Push({});
}

void PlayerHand::HoldAttack(bool held) {
    // Callers may repeat the same wish every frame; without this return each repeat would send
    // another press or release.
    if (held == m_attackHeld) return;
    engine::SceneObject* object = Object(kAttackButton);
    ui::Button* button = object && object->isActiveInTree() ? object->GetComponent<ui::Button>() : nullptr;
    // Returning before m_attackHeld is set means the next call with `held` true tries again. A
    // release is not stopped here, so a button disabled during a hold still gets its onRelease.
    if (held && button && !button->IsInteractable()) return;  // a finger on a disabled button does nothing
    m_attackHeld = held;
    if (button) {
        if (held)
            button->onPress.CallLater();
        else
            button->onRelease.CallLater();
        return;
    }
    // Without the on-screen panel the Space key stands for the button; it drives the same manager.
    if (ActiveSpellManager* manager = ActiveSpellManager::instance.Get()) {
        if (held)
            manager->PointerDown();
        else
            manager->PointerUp();
    }
}

void PlayerHand::LetGo() {
    HoldAttack(false);
    ReleaseStick();
}

void PlayerHand::Forget() {
    // Only the hand's own record changes: unlike LetGo, this sends no release and leaves the
    // joystick's flags as they are.
    m_attackHeld = false;
    m_sector = -1;
}

}  // namespace bot
