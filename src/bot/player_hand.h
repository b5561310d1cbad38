#pragma once
/// `bot::PlayerHand`: what the bot touches, and only that: the buttons a
/// player sees (found by the name of their object, pressed through their own
/// bound actions), the basic attack held down and let go, and the joystick
/// pushed one of its eight ways. A hidden or disabled button cannot be
/// pressed, so the bot never does what a player could not.
///
/// Why it remembers the objects it has looked for: finding by name walks
/// every object of the scene, a few thousand in a level, and the bot glances
/// at a dozen panels before every frame. A hand belongs to one scene; the
/// names it has not found yet are looked for again now and then.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}

namespace bot {

class PlayerHand {
public:
    static constexpr int kLookAgainSteps = 30;  ///< steps before a name not found is looked for again

    /// A new step (frame) begins: the look-again rule counts these.
    void NextStep() { ++m_steps; }
    /// Taps the shown, interactable button of that name; false when there is none.
    bool Tap(std::string_view name);
    /// Whether an object of that name is shown (active in the tree).
    bool Shown(std::string_view name);
    /// Whether the button of that name is shown and takes a tap.
    bool CanTap(std::string_view name);
    /// Whether the scene has an object of that name, shown or hidden.
    bool Exists(std::string_view name);
    /// The words of the label of that name (a text on it or under it); empty when there is none.
    std::string TextOf(std::string_view name);
    /// The picture an object shows: the art key of the first item picture on
    /// it or under it, else its own picture's key; empty when it shows none.
    std::string PictureOf(std::string_view name);
    static std::string PictureOf(const engine::SceneObject& object);
    /// The picture a player sees on an object: the art key of its own image when
    /// the object is shown and the image is on, else of the first such image under
    /// it; empty when it shows none.
    std::string ShownPictureOf(std::string_view name);
    /// The shown objects right under the object of that name, in their order (a list's rows).
    std::vector<engine::Ref<engine::SceneObject>> ShownChildren(std::string_view name);
    /// Taps a button object found some other way (a list row); false when it takes no tap.
    static bool TapObject(engine::SceneObject* object);

    /// Pushes the joystick the way of `direction` (snapped to its nearest of the
    /// eight sectors); a zero direction lets it go.
    void Push(engine::Vector2 direction);
    /// Lets go of the joystick: no sector flag stays set.
    void ReleaseStick();

    /// Holds the basic attack down, or lets it go; only changes are passed on.
    void HoldAttack(bool held);
    bool attackHeld() const { return m_attackHeld; }

    /// Lets go of everything, as when a scene ends under the hand.
    void LetGo();
    /// Forgets what it held without telling anyone (the scene that had it is gone).
    void Forget();

private:
    struct Known {
        std::string name;
        engine::Ref<engine::SceneObject> object;
        long long lookedAt = 0;  // the step it was last looked for
    };
    /// The object of that name, shown or hidden; nullptr when the scene has none.
    engine::SceneObject* Object(std::string_view name);

    std::vector<Known> m_known;
    long long m_steps = 0;  // steps so far, the clock of the look-again rule
    bool m_attackHeld = false;
    int m_sector = -1;  // the sector pushed last, -1 when the stick is free
};

}  // namespace bot
