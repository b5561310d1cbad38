/*
 * Turns a request for floating text into a widget from the shared pool: AddHit filters the
 * request, takes the first inactive widget, fills it and switches it on. Being active is the only
 * mark of a busy widget, so no separate free list is kept, and a widget returns to use simply by
 * going inactive.
 */
#include "combat/hits.h"

#include "combat/hits_component.h"
#include "persistence/game_options.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/sprite_collector.h"

namespace {

/// The icon of a typed request; `keep` when the type names no picture.
const art::Sprite* IconFor(std::string_view type, const art::Sprite* keep) {
    const SpriteCollector* sprites = SpriteCollector::instance.Get();
    if (!sprites) return keep;
    // An empty sprite entry also falls back to keep, so a missing picture never blanks the icon.
    auto pick = [keep](const art::Sprite* sprite) { return sprite ? sprite : keep; };
    if (type == "coin") return pick(SpriteCollector::At(sprites->spritesForHits, SpriteCollector::kHitCoin));
    if (type == "healthPotion") {
        return pick(SpriteCollector::At(sprites->spritesForHits, SpriteCollector::kHitHealthPotion));
    }
    if (type == "spareParts")
        return pick(SpriteCollector::At(sprites->spritesForHits, SpriteCollector::kHitSpareParts));
    constexpr std::string_view kSlots[] = {"Helmet", "Armor", "Shield", "Weapon"};
    // The position of the name is the index into spritesEquip, so "Shield" picks entry 2;
    // reordering kSlots would change the pictures.
    for (int slot = 0; slot < 4; ++slot) {
        if (type == kSlots[slot]) return pick(SpriteCollector::At(sprites->spritesEquip, slot));
    }
    constexpr std::string_view kRunes[] = {"Rune0", "Rune1", "Rune2"};
    for (int rune = 0; rune < 3; ++rune) {
        if (type == kRunes[rune]) return pick(SpriteCollector::At(sprites->spriteRune, rune));
    }
    if (type == "RuneUpgrade") return pick(sprites->spriteRuneUpgrade);
    return keep;
}

}  // namespace

bool Hits::IsBehind(engine::Vector3 position) {
    const render::Camera* camera = render::Camera::main();
    // Without a camera nothing counts as behind, and the request goes on.
    if (!camera) return false;
    // The camera looks along +z, the way depth grows.
    const engine::Vector3 toPoint = position - camera->transform().position();
    // The dot product leaves just the depth difference: a camera at z -10 and a point at z -12
    // give -2, which is behind.
    return engine::Vector3::Dot(engine::Vector3::forward(), toPoint) < 0.0f;
}

void Hits::AddHit(engine::Vector3 position, std::string_view damage, engine::Color color, float lifeTime,
                  std::string_view _type) {
    if (_type.empty() && !GameOptions::Current().floatingNumbers) return;
    HitsComponent* widget = nullptr;
    for (const auto& candidate : sample) {
        if (candidate && !candidate->object().isActive()) {
            widget = candidate.Get();
            break;
        }
    }
    if (!widget || IsBehind(position)) return;

    // The text must be in place before SetOptions, which measures its width to position the icon.
    if (widget->_Text) {
        widget->_Text->text = std::string(damage);
        widget->_Text->color = color;
    }
    // The zero alpha is only a placeholder, as Fade supplies its own alpha from the first ageing
    // frame on.
    widget->SetOptions({color.r, color.g, color.b, 0.0f}, lifeTime, position, _type);
    if (auto* icon = widget->coinObj.Get()) {
        if (auto* image = icon->GetComponent<ui::Image>()) image->sprite = IconFor(_type, image->sprite);
        icon->SetActive(!_type.empty());
    }
    // Switched on last, once fully set up; from here the search above passes over this widget.
    widget->object().SetActive(true);
}

void Hits::SetHitsComponent(std::span<HitsComponent* const> arr) {
    sample.assign(arr.begin(), arr.end());
}

int Hits::ActiveCount() {
    int count = 0;
    for (const auto& widget : sample) {
        if (widget && widget->object().isActive()) ++count;
    }
    return count;
}
