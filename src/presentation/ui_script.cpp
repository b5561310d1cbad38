/*
 * Drives the alert banner and, outside SampleScene, the notification dots and currency counters.
 * Other code sets the static flags or calls ShowAllert, and Tick turns that state into what is on
 * screen. An alert only sets the text and activates the banner's object; AnimateBanner then grows,
 * fades and finally hides it.
 */
#include "presentation/ui_script.h"

#include "flow/game_manager.h"
#include "persistence/currency.h"
#include "persistence/scene_names.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/vt.h"

namespace {

bool InScene(std::string_view name) {
    return engine::Scenes::CurrentScene().name == name;
}

void Show(const engine::Ref<engine::SceneObject>& dot, bool shown) {
    // SetActive is called only on a real change, since Tick comes through here every frame.
    if (auto* object = dot.Get(); object && object->isActive() != shown) object->SetActive(shown);
}

}  // namespace

void UIScript::OnCreate() {
    instance = this;
}

engine::SceneObject* UIScript::Banner() const {
    return textAllert ? &textAllert->object() : nullptr;
}

void UIScript::OnFirstFrame() {
    if (InScene(SceneNames::Hub)) {
        const bool open = GameManager::lvlMax >= kArenaOpensAtLevel;
        for (const auto& part : btnArena) {
            if (part) part->color = open ? engine::Color::white() : kLockedTint;
        }
    }
    // Must be read before the fade starts overwriting the label's colour; AnimateBanner takes red,
    // green and blue from it.
    if (textAllert) clear = textAllert->color;
    if (auto* banner = Banner()) banner->SetActive(false);
}

void UIScript::TextAllert(std::string_view text) {
    if (!textAllert) return;
    textAllert->text = std::string(text);
    Banner()->SetActive(true);
}

void UIScript::ShowAllert(std::string_view text) {
    if (auto* script = instance.Get()) script->TextAllert(text);
}

void UIScript::Tick() {
    if (!InScene(SceneNames::SampleScene)) {
        Show(NotifImage, isNotifSkill);
        Show(NotifImageInventory, isNotifInventory);
        Show(NotifImageQuest, isNotifQuest);
        if (goldText) goldText->text = VT::StringTransformation(Currency::gold);
        if (gemText) gemText->text = std::to_string(Currency::gems);
    }
    AnimateBanner();
}

void UIScript::AnimateBanner() {
    engine::SceneObject* banner = Banner();
    if (!banner) return;
    engine::Transform& t = banner->transform();
    if (!banner->isActive()) {
        // Shrinks the banner while it is hidden, so the next alert grows from the small scale
        // again.
        t.localScale = {kAllertHiddenScale, kAllertHiddenScale, 1.0f};
        return;
    }
    // From 0.01, 17 steps reach about 0.981 and the 18th about 1.039, where growth stops slightly
    // above full size.
    if (t.localScale.x < 1.0f) {
        t.localScale.x += kAllertGrowthPerFrame;
        t.localScale.y += kAllertGrowthPerFrame;
    }
    // At 0.4 of 1.6 seconds alpha is 0.75. A zero `lifeTime` gives alpha 0 and avoids the
    // division.
    const float alpha = lifeTime > 0.0f ? 1.0f - curTime / lifeTime : 0.0f;
    textAllert->color = {clear.r, clear.g, clear.b, alpha};
    if (allertBack) allertBack->color.a = alpha;
    curTime += engine::Time::step();
    if (curTime > lifeTime) {
        banner->SetActive(false);
        curTime = 0.0f;
    }
}

void UIScript::ResetClassState() {
    instance = nullptr;
    isNotifSkill = false;
    isNotifInventory = false;
    isNotifQuest = false;
}
