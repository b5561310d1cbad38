/*
 * Describes one floating text as a named template, then builds the canvas whose pool is given that
 * name. Building the layer registers the template first, so the name is already known when the
 * pool receives it.
 */
#include "scenes/hit_layer.h"

#include "combat/hits_component.h"
#include "combat/hits_pool.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/hud_services.h"
#include "scenes/hud_widgets.h"

namespace hud {

namespace {
constexpr engine::Vector2 kWidgetSize{420.0f, 64.0f};
constexpr float kHitFontSize = 44.0f;
constexpr float kIconSize = 56.0f;
}  // namespace

void RegisterHitTemplate() {
    // A later call leaves the first registration in place, so each battle can build its layer
    // again.
    if (engine::Templates::Has(kHitTextTemplate)) return;
    engine::Templates::Register(kHitTextTemplate, [](engine::SceneObject& root) {
        ui::RectTransform& box = ui::RectTransform::Of(root);
        // Anchored at the canvas's lower-left corner: the anchored position is a canvas point.
        box.anchorMin = {0.0f, 0.0f};
        box.anchorMax = {0.0f, 0.0f};
        // The position marks the box's middle: at (500, 300) it spans x 290 to 710 and y 268 to
        // 332.
        box.pivot = kCenter;
        box.sizeDelta = kWidgetSize;
        ui::Text& text = Caption(root, kHitFontSize);
        // One line only: at size 44, a second would not fit the 64-unit height.
        text.wrapping = false;
        ui::Image& icon = Picture(root.transform(), "Icon", "", {kCenter, {}, {kIconSize, kIconSize}});
        icon.preserveAspect = true;
        // Starts switched off, so the text stands alone until the icon is activated.
        icon.object().SetActive(false);
        auto& widget = root.AddComponent<HitsComponent>();
        widget._Text = &text;
        widget.coinObj = &icon.object();
    });
}

void BuildHitLayer() {
    RegisterHitTemplate();
    ui::Canvas& canvas = MakeCanvas(kHitCanvasName, kHitLayer, false);
    ui::RectTransform& area = Fill(canvas.transform(), "HitsPool");
    area.object().AddComponent<HitsPool>().sample = kHitTextTemplate;
}

}  // namespace hud
