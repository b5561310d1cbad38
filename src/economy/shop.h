#pragma once
/// `Shop`: the hub's shop. For now only the amounts of the last chest it
/// opened, which the new-item panel shows under the chest's items; the shop
/// itself comes with the economy.

class Shop {
public:
    static inline int goldChest = 0;  ///< gold of the last chest opened
    static inline int hpChest = 0;    ///< health potions of the last chest opened
    static inline int runeChest = 0;  ///< rune-upgrade stones of the last chest opened

    static void ResetClassState() {
        goldChest = 0;
        hpChest = 0;
        runeChest = 0;
    }
};
