#pragma once
/// `PanelModifiers`: the hub's rune panel, where the player puts one rune from
/// the stock on the next run.
///
/// For now this holds only which rune is put on, which the level panel reads
/// to hint at the runes and to show the one chosen; the panel itself comes
/// with the runes.

#include "platform/engine/component.h"

class PanelModifiers : public engine::Component {
public:
    static constexpr int kNone = 999;  ///< no rune is put on

    static inline int idAppoint = kNone;  ///< the rune kind (0, 1, 2) put on the next run, or `kNone`

    static void ResetClassState() { idAppoint = kNone; }
};
