#pragma once
/// `PanelModifiers`: the hub's rune panel, where the player puts one rune
/// from the stock on the next run (it raises that run's loot).
///
/// Putting a rune on moves one from the stock to the run at once (in memory;
/// the battle start stores the stocks), taking it away moves it back, and
/// choosing another gives the first one back. The run spends it: the way
/// back to the hub clears the run's flags and the stock stays lowered. The
/// level panel resets `idAppoint` when the hub starts, reads it to hint at
/// the runes and shows the one put on.

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {
class SceneObject;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

class PanelModifiers : public engine::Component {
public:
    static constexpr int kNone = 999;  ///< no rune is put on
    static constexpr int kRunes = 3;   ///< 0 "Rare Rune", 1 "Epic Rune", 2 "Legendary Rune"
    static inline const std::string kUse = "Use";
    static inline const std::string kTakeAway = "Take away";
    static inline const std::array<std::string, kRunes> kRuneNames{"Rare Rune", "Epic Rune",
                                                                   "Legendary Rune"};

    static inline engine::Ref<PanelModifiers> instance;  ///< the hub's rune panel; set when created
    static inline int idAppoint = kNone;  ///< the rune kind (0, 1, 2) put on the next run, or `kNone`

    engine::Ref<engine::SceneObject> Panel;                   ///< the panel, shown while open
    std::array<engine::Ref<ui::Text>, kRunes> textModifier;   ///< each rune's name
    std::array<engine::Ref<ui::Text>, kRunes> countModifier;  ///< each rune's stock
    std::array<engine::Ref<ui::Text>, kRunes> textButton;     ///< each button's caption
    std::array<engine::Ref<ui::Button>, kRunes> btnModifier;  ///< each rune's button → `SelectRune(i)`

    /// Publishes the panel and hides it.
    void OnCreate() override;

    /// Shows every stock and what each button does now; a rune out of stock
    /// can only be taken away, when it is the one put on.
    void OpenPanel();
    /// A rune's button: takes rune `m` off when it is the one put on, else
    /// puts it on (giving back the one put on before). Closes the panel.
    void SelectRune(int m);
    /// The close button: hides the panel.
    void ClosePanel();
    /// Whether the panel is open.
    bool IsOpen() const;

    static void ResetClassState() {
        instance = nullptr;
        idAppoint = kNone;
    }
};
