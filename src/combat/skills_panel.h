#pragma once
/// The hub's skill panel: all twenty-one active skills in unlock order, the
/// chosen skill's description and the stats it grows with, and placing a
/// skill into one of the four slots of the attack panel or taking it out.
///
/// `SkillsPanel` is the panel, `SkillIdSet` one entry per unlock position
/// (with its "new" marker) and `SkillButtonChooseHelper` a slot the player
/// taps while the panel waits for one (the slots glow then). What is placed
/// goes to `ActiveSpellManager::skillId` and the save store.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class AttackButtons;
namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SkillsPanel : public engine::Component {
public:
    static constexpr int kNone = 999;    ///< nothing selected
    static constexpr int kEntries = 21;  ///< unlock positions 0 (the basic attack) to 20
    static constexpr int kSlots = 4;     ///< slots 1 to 4

    int chooseIdSkill = kNone;     ///< the selected skill id
    int chooseIdNumSkill = kNone;  ///< the selected entry (unlock position)
    engine::Ref<ui::Text> titleSkill;
    engine::Ref<ui::Text> descrSkill;
    static inline engine::Ref<SkillsPanel> instance;  ///< the scene's panel
    engine::Ref<engine::SceneObject> Panel;           ///< the panel root
    std::array<engine::Ref<engine::SceneObject>, kEntries>
        SkillObj;  ///< entries, each with a SkillIdSet and a button
    std::array<engine::Ref<ui::Text>, kEntries> nameSkill;
    std::array<engine::Ref<ui::Text>, kEntries> textLvl;
    std::array<engine::Ref<ui::Image>, kEntries> iconSkill;
    std::array<engine::Ref<ui::Image>, kEntries> selectBG;
    std::array<engine::Ref<engine::SceneObject>, kEntries> checkMark;
    engine::Ref<ui::Button> buttonAppoint;
    bool isAppointExecute = false;  ///< waiting for the player to pick a slot
    std::vector<int> activeSpell, disActiveSpell;
    std::array<engine::Ref<ui::Image>, 2> imageStat;
    std::array<engine::Ref<ui::Text>, 2> textStat;
    bool _PlaySoundOnClose = false;
    /// The panel's own attack strip (the basic attack and slots 1 to 4), which
    /// shows what is slotted and glows while a slot is to be picked.
    engine::Ref<AttackButtons> attackButtons;
    engine::Ref<ui::Text> captionAppoint;  ///< the place / remove button's caption

    void OnCreate() override;      ///< shows the root, hides the highlights, `instance`
    void OnFirstFrame() override;  ///< attack icons, a silent build, the root hidden
    void Tick() override;          ///< title, description, badges, the place button

    /// Rebuilds and shows the panel (the hub's Skills button, with sound).
    void OpenSkillPanel(bool _PlaySound);
    void ClosePanel();
    bool IsOpen() const;
    /// The place / remove button.
    void AppointSkill();
    /// Places the selected skill into slot `id` (1 to 4; any other, and a
    /// locked slot, is refused), replacing what was there.
    void AppointSkillFinish(int id);
    /// Leaves placing: the slots stop glowing.
    void StopPlacing();
    void ChooseSkill(int idNum, int id);
    void SetIconStat(int id);
    void GetStatIcon(const std::string& stat);
    void GetStatIcon(const std::string& stat, const std::string& stat2);

    static void ResetClassState() { instance = nullptr; }

    static constexpr std::string_view kPlace = "Place";    ///< the button's caption for a skill in no slot
    static constexpr std::string_view kRemove = "Remove";  ///< … for a slotted one

private:
    /// Shows entry `p` as skill `id`, unlocked or dimmed.
    void ShowEntry(int p, int id, bool unlocked);
    /// Writes the five slots to the store.
    static void StoreSlots();
};

class SkillIdSet : public engine::Component {
public:
    int id = -1;                             ///< the skill id the entry shows (set when the panel builds)
    int idNum = 0;                           ///< the entry's unlock position
    engine::Ref<engine::SceneObject> Notif;  ///< the "new" marker
    engine::Ref<ui::Button> btn;             ///< the entry's button, taken when created

    void OnCreate() override;
    void Tick() override;  ///< the "new" marker
    /// The entry's button: selects it, and its marker is gone for good. While
    /// the panel waits for a slot, a slotted skill's entry is the slot to
    /// replace (AppointSkillFinish); any other entry is selected instead and
    /// the placing ends.
    void SetIdSkill();
    /// While placing: puts the selected skill into the slot that holds this
    /// entry's skill (replacing it); nothing when this skill is in no slot.
    void AppointSkillFinish();
    /// The "new" marker as the entry is built: an unlocked skill never opened.
    void Load();
};

class SkillButtonChooseHelper : public engine::Component {
public:
    int id = 1;                                                   ///< the slot number, 1 to 4
    static inline engine::Ref<SkillButtonChooseHelper> instance;  ///< the last one created

    void OnCreate() override { instance = this; }
    /// The slot's tap while the panel waits for a slot.
    void AppointSkillFinish();

    static void ResetClassState() { instance = nullptr; }
};
