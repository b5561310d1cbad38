#pragma once
/// `PanelCraft`: the crafting panel. For now only the level a craft grants
/// its item at, which the loot service reads; the panel comes with crafting.

class PanelCraft {
public:
    static inline int curLvl = 1;  ///< level of the item being crafted

    static void ResetClassState() { curLvl = 1; }
};
