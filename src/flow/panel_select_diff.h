#pragma once
/// `PanelSelectDiff`: the hub's level panel. It shows the levels in pages of
/// five, lets the player pick any unlocked one, shows how strong the enemies
/// are there and what the level's boss resists, and starts the battle.
///
/// Each opening starts at the page of the highest unlocked level with that
/// level chosen. Levels below it carry the finished mark, levels above it
/// the lock and cannot be chosen; the arrows never lead to a page that
/// starts with a locked level. The boss of the chosen level (`idBoss`,
/// `valueBoss`) is what the next battle's boss copies when it rolls its
/// stats, and stays until another level is chosen: an arena run keeps it.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class BossTypeData;
namespace art {
struct Sprite;
}
namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class PanelSelectDiff : public engine::Component {
public:
    static constexpr int kPageSize = 5;               ///< level buttons on a page
    static constexpr float kSelectedAlpha = 1.0f;     ///< the chosen level's background
    static constexpr float kUnselectedAlpha = 0.25f;  ///< the other backgrounds
    static inline const std::string kCaption = "Lvl. ";
    static inline const std::string kComingSoon = "Coming soon!";

    static inline engine::Ref<PanelSelectDiff> instance;  ///< the hub's level panel; set when created
    static inline int idBoss = 0;     ///< the chosen level's boss resists: 0 magic, 1 physical, 2 poison
    static inline int valueBoss = 0;  ///< by this many percent

    const BossTypeData* BossData = nullptr;  ///< the boss table; none gives bosses no resistance
    engine::Ref<engine::SceneObject> Panel;  ///< the panel, shown while open
    engine::Ref<ui::Button> buttonFight;     ///< starts the battle
    std::array<engine::Ref<ui::Button>, kPageSize> buttonLevel;  ///< the page's level buttons
    std::array<engine::Ref<ui::Text>, kPageSize> textLvl;        ///< their captions
    engine::Ref<ui::Text> textInfo;                              ///< the enemies' strength
    std::array<engine::Ref<ui::Button>, 2> buttonArrow;          ///< 0 previous page, 1 next page
    std::array<engine::Ref<ui::Image>, kPageSize> selectBG;      ///< level button backgrounds
    std::array<engine::Ref<ui::Image>, kPageSize> closeImage;    ///< lock or finished mark on each
    int selectLvl = 0;                                           ///< the chosen button of the page, 0 to 4
    int selectCurLvl = 1;                                        ///< the chosen level
    int pageLvl = 1;                                   ///< a level of the page shown, moved by 5 per arrow
    int pageNum = 0;                                   ///< the page shown, from 0: levels 5p + 1 to 5p + 5
    std::array<const art::Sprite*, 2> spriteFinish{};  ///< 0 the lock mark, 1 the finished mark
    engine::Ref<engine::SceneObject> Notif;            ///< the hint that a rune could be put on
    engine::Ref<ui::Image> selectedRune;               ///< the icon of the rune put on
    engine::Ref<ui::Image> bossIcon;  ///< the boss ability button's picture of the resisted kind (optional)

    /// Publishes the panel and hides it and the rune hint.
    void OnCreate() override;
    /// The hub has started: no rune is put on yet.
    void OnFirstFrame() override;
    /// While open: the rune hint and icon, the arrows and the level buttons.
    void Tick() override;

    /// Opens at the page of the highest unlocked level, with that level chosen.
    void OpenPanel();
    /// Hides the panel.
    void ClosePanel();
    /// Chooses button `m` (0 to 4) of the page; a locked level is refused.
    void SelectLvl(int m);
    /// The next (or previous) page, with its first level chosen; refused at either end.
    void NextorPrev(bool next);
    /// Starts a battle at the chosen level.
    void Fight();
    /// The classic mode's button: not playable yet.
    void OpenPanelClassic();

    /// Whether the panel is open.
    bool IsOpen() const;

    static void ResetClassState() {
        instance = nullptr;
        idBoss = 0;
        valueBoss = 0;
    }

private:
    /// `idBoss` and `valueBoss` from the table for the chosen level.
    void GetPowerBoss();
    /// The chosen level has changed: its boss and its strength text.
    void ShowLevel();
    /// "Lvl. n" on each button of the page.
    void WriteCaptions();
    /// The every-frame state: rune hint and icon, arrows, level buttons.
    void Refresh();
    bool CanGoNext() const;
    bool CanGoPrev() const { return pageNum != 0; }
};
