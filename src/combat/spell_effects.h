#pragma once
/// `SpellEffects`: the scene's spawner of hit effects, and the three small
/// lifetime helpers of effect templates.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class SpellEffects : public engine::Component {
public:
    static constexpr int kAngerEffect = 13;  ///< the directed-anger hit

    static inline engine::Ref<SpellEffects> instance;  ///< the scene's spawner; set when created

    /// Hit-effect templates; at least 14, entry 13 the directed-anger hit.
    std::vector<std::string> Spell;

    void OnCreate() override { instance = this; }

    /// A hit effect at `pos`: the anger hit on an enemy (`isPlayer` false)
    /// while directed anger lasts, else a random one of all but the last.
    void GetSpellEffect(bool isPlayer, engine::Vector3 pos);

    static void ResetClassState() { instance = nullptr; }
};

/// Destroys its object `selfdestruct_in` seconds after it starts (never when 0).
class SelfDestruct : public engine::Component {
public:
    float selfdestruct_in = 4.0f;  ///< seconds
    void OnFirstFrame() override;
};

/// `Death()` destroys its object: the end event of an effect's animation.
class SpellDestroy : public engine::Component {
public:
    void Death();
};

/// A marker of effect templates; no behaviour.
class StartDestroy : public engine::Component {};
