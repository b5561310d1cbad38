/*
 * Runs one pooled text from request to expiry. SetOptions stores the request and clears the clock
 * and the rise; LateTick then projects the world point afresh each frame, adds the rise gathered
 * so far and fades the colours. Keeping the rise apart from the projected point lets the text
 * follow a moving camera without losing height.
 */
#include "combat/hits_component.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
constexpr float kIconGap = 8.0f;  // canvas units between the icon and the text
}

void HitsComponent::OnCreate() {
    cameraMain = render::Camera::main();
    rectTransform = GetComponent<ui::RectTransform>();
    // References that are already set win; the object's own components only fill the gaps.
    if (!_RectTransform) _RectTransform = rectTransform;
    if (!_Text) _Text = GetComponent<ui::Text>();
    if (auto* parent = transform().parent()) canvas = parent->object().GetComponent<ui::RectTransform>();
}

void HitsComponent::OnFirstFrame() {
    if (canvas) uiOffset = canvas->size() * 0.5f;
}

engine::Vector2 HitsComponent::ScreenPoint() const {
    const render::Camera* camera = cameraMain ? cameraMain.Get() : render::Camera::main();
    // Only x and y of the world point are projected; with no camera they serve as the screen point
    // unchanged.
    const engine::Vector2 screen = camera ? camera->WorldToScreenPoint(hitPosition.xy()) : hitPosition.xy();
    const ui::Canvas* root = rectTransform ? rectTransform->canvas() : nullptr;
    return root ? root->ScreenToCanvasPoint(screen) : screen;
}

void HitsComponent::Place() {
    if (_RectTransform) _RectTransform->anchoredPosition = ScreenPoint() + upPosition;
}

void HitsComponent::Fade(float alpha) {
    if (_Text) _Text->color = {clear.r, clear.g, clear.b, alpha};
    if (auto* icon = coinObj.Get()) {
        if (auto* image = icon->GetComponent<ui::Image>())
            image->color = {clearObj.r, clearObj.g, clearObj.b, alpha};
    }
}

void HitsComponent::SetOptions(engine::Color clearColor, float time, engine::Vector3 hitPos,
                               std::string_view _type) {
    clear = clearColor;
    clearObj = engine::Color::white();
    lifeTime = time;
    hitPosition = hitPos;
    type = std::string(_type);
    curTime = 0.0f;
    upPosition = {};
    m_shownFrame = engine::Time::frame();
    if (!cameraMain) cameraMain = render::Camera::main();
    // The icon sits just left of the text, however long the text is.
    if (auto* icon = coinObj.Get(); icon && _Text) {
        if (auto* box = icon->GetComponent<ui::RectTransform>()) {
            // A text 60 wide and an icon 32 wide give -(30 + 16 + 8) = -54, assuming nothing about
            // the text's length.
            box->anchoredPosition.x = -(_Text->preferredWidth() * 0.5f + box->sizeDelta.x * 0.5f + kIconGap);
        }
    }
    Place();
}

void HitsComponent::LateTick() {
    // The request's own frame shows the text where it stands; it ages from the next.
    if (engine::Time::frame() == m_shownFrame) {
        Place();
        return;
    }
    const float dt = engine::Time::step();
    const engine::Vector2 s = ScreenPoint();
    upPosition += engine::Vector2{0.0f, 1.0f} * speed * dt;
    // Uses the age before this step, so the first ageing frame is fully opaque; at 0.5 of 2
    // seconds alpha is 0.75. A lifetime of zero or less skips the division.
    Fade(lifeTime > 0.0f ? 1.0f - curTime / lifeTime : 1.0f);
    if (_RectTransform) _RectTransform->anchoredPosition = s + upPosition;
    curTime += dt;
    // Ending the text as soon as its age passes lifeTime also keeps the fade above from going
    // below zero.
    if (curTime > lifeTime) {
        if (_RectTransform) _RectTransform->anchoredPosition = {};
        curTime = 0.0f;
        upPosition = {};
        // Going inactive is what lets Hits::AddHit pick this widget again.
        object().SetActive(false);
    }
}
