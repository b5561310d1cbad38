#pragma once
/// `UIScript`: the alert banner every screen shows ("Level clear!", "Coming
/// soon!", a panel refusing an action), and in the hub the gold and gem
/// counters and the notification dots of the skills, the bag and the quests.
///
/// The banner pops in over 18 frames whatever the frame rate (it grows by a
/// fixed step per frame) and fades out over `lifeTime` seconds of game time.
/// A new alert while one is fading takes over its place in the fade: the text
/// changes, the fade runs on.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

class UIScript : public engine::Component {
public:
    static constexpr float kAllertGrowthPerFrame = 0.057142857f;  ///< banner scale added per frame
    static constexpr float kAllertHiddenScale = 0.01f;            ///< banner scale while hidden
    static constexpr int kArenaOpensAtLevel = 6;                  ///< `lvlMax` at which the arena opens
    static constexpr engine::Color kLockedTint{0.76f, 0.76f, 0.76f, 1.0f};  ///< the arena button while locked

    static inline engine::Ref<UIScript> instance;  ///< the scene's HUD script

    engine::Color clear = engine::Color::white();          ///< the banner label's own colour, taken at start
    engine::Ref<engine::SceneObject> NotifImage;           ///< skills notification dot
    engine::Ref<engine::SceneObject> NotifImageInventory;  ///< bag notification dot
    engine::Ref<engine::SceneObject> NotifImageQuest;      ///< quests notification dot
    std::vector<engine::Ref<ui::Image>> btnArena;          ///< the arena button's parts, greyed while locked
    engine::Ref<ui::Text> textAllert;  ///< the alert banner's label; its object is the banner
    engine::Ref<ui::Image>
        allertBack;                  ///< the banner's backdrop on the same object, fading with it (optional)
    float lifeTime = 1.6f;           ///< seconds an alert takes to fade
    float curTime = 0.0f;            ///< seconds the current alert has shown
    engine::Ref<ui::Text> goldText;  ///< gold, compact
    engine::Ref<ui::Text> gemText;   ///< gems, whole

    static inline bool isNotifSkill = false;      ///< a new skill can be chosen
    static inline bool isNotifInventory = false;  ///< new items are in the bag
    static inline bool isNotifQuest = false;      ///< a quest reward can be claimed

    void OnCreate() override;
    /// Greys the arena button while it is locked, takes the banner's colour, hides the banner.
    void OnFirstFrame() override;
    /// The hub's counters and dots, and the banner's pop-in and fade.
    void Tick() override;

    /// Shows the alert banner with `text`.
    void TextAllert(std::string_view text);
    /// The same on the scene's `instance`; nothing without one.
    static void ShowAllert(std::string_view text);

    static void ResetClassState();

private:
    engine::SceneObject* Banner() const;
    void AnimateBanner();
};
