#pragma once
/// `SpriteCollector`: the scene's shared pictures, assigned by the scene and
/// read by the floating texts (loot icons), the attack buttons and skill
/// panels (skill pictures, the lock), the equipment and the shop.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}

class SpriteCollector : public engine::Component {
public:
    /// Indices of `spritesForHits`.
    enum HitSprite { kHitCoin = 0, kHitHealthPotion = 1, kHitSpareParts = 2 };

    static inline engine::Ref<SpriteCollector> instance;  ///< the scene's collection, set when created

    std::vector<const art::Sprite*> spritesForHits;      ///< loot-label icons: coin, potion, spare parts
    std::vector<const art::Sprite*> spritesEquip;        ///< slot icons: helmet, armor, shield, weapon
    std::vector<const art::Sprite*> defaultAttackImage;  ///< the basic attack: 0 melee, 1 bow
    std::vector<const art::Sprite*> skillSprite;         ///< skill pictures by skill id (0 the basic attack)
    std::vector<const art::Sprite*> spriteRune;          ///< runes 0 to 2
    const art::Sprite* closeSprite = nullptr;            ///< a locked slot
    /// An empty slot's icon. There is no see-through picture: nullptr, and the
    /// code showing it hides the image or gives it alpha 0.
    const art::Sprite* invisibleSprite = nullptr;
    const art::Sprite* spritePlus = nullptr;         ///< "choose something here"
    const art::Sprite* spriteRuneUpgrade = nullptr;  ///< the rune-upgrade stone

    void OnCreate() override { instance = this; }

    /// Entry `index` of a list, or nullptr when it has none.
    static const art::Sprite* At(const std::vector<const art::Sprite*>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                                   : nullptr;
    }

    static void ResetClassState() { instance = nullptr; }
};
