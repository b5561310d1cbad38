#pragma once
/// `SettingsScript`: the settings panel. Its tabs show one page at a time:
/// sound first, then controls, display, HUD and saves. On the sound page two
/// sliders set the effects and music volumes (the looping effect follows the
/// effects slider), two icon buttons mute and unmute effects and music, and a
/// change of a slider stores the three volumes and saves.
///
/// The component sits on an object that stays active while the panel is
/// hidden, so the sliders keep driving the channels every frame.

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Slider;
}  // namespace ui

class SettingsScript : public engine::Component {
public:
    /// Music quieter than this is silence: the bottom of the slider turns music off.
    static constexpr float kMusicFloor = 0.09f;
    static constexpr int kMuteEffects = 0;  ///< `MuteSound` id of the effects toggle
    static constexpr int kMuteMusic = 1;    ///< `MuteSound` id of the music toggle

    engine::Ref<engine::SceneObject> Panel;               ///< the panel itself
    engine::Ref<ui::Slider> sliderSound;                  ///< effects volume, 0 to 1
    engine::Ref<ui::Slider> sliderMusic;                  ///< music volume, 0 to 1
    std::array<const art::Sprite*, 2> soundSprite{};      ///< effects icon: 0 muted, 1 audible
    std::array<const art::Sprite*, 2> musicSprite{};      ///< music icon: 0 muted, 1 audible
    engine::Ref<ui::Image> soundImage;                    ///< shows the effects icon
    engine::Ref<ui::Image> musicImage;                    ///< shows the music icon
    std::vector<engine::Ref<engine::SceneObject>> pages;  ///< one per tab, in tab order
    std::vector<engine::Ref<ui::Image>> tabs;             ///< the tab buttons' faces, in order
    const art::Sprite* tabSprite = nullptr;               ///< face of a tab not shown
    const art::Sprite* tabChosenSprite = nullptr;         ///< face of the tab shown

    static inline bool isOpen = false;  ///< the panel is open

    /// The sliders take the channels' volumes, the icons the mute choices; the panel hides.
    void OnFirstFrame() override;
    /// The channels follow the sliders.
    void Tick() override;

    /// Opens on the page shown last (the sound page at first).
    void OpenPanel();
    /// Shows page `index` (tab order) and hides the others.
    void ShowPage(int index);
    int PageShown() const { return m_page; }
    void ClosePanel();
    /// A slider moved: the three volumes are stored and the store saved.
    void OnChange();
    /// Id 0 toggles the effects' mute, id 1 the music's; stored and saved.
    void MuteSound(int id);

    static void ResetClassState() { isOpen = false; }

private:
    int m_page = 0;
    /// The channels take the sliders' values (music below the floor is silent).
    void ApplySliders();
    void RefreshIcons();
};
