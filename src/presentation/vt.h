#pragma once
/// `VT`: the compact number format of every large amount the player sees.
/// Below a thousand an amount is a whole number ("999", "-1500"); from a
/// thousand on it is divided by 1000 as often as it takes to fall below a
/// thousand and shown with up to two decimals and the suffix of that many
/// steps: "1.5K", "2M", "3.25B", "7T", then the two-letter codes "Aa" to "Az"
/// for the long tail of late-game numbers.

#include <string>

class VT {
public:
    static constexpr double kStep = 1000.0;  ///< one suffix step
    static constexpr int kSuffixCount = 30;  ///< steps with a suffix: K, M, B, T, Aa..Az

    /// The compact text of an amount (gold, damage, prices). Amounts past the
    /// last suffix keep "Az" and show as a whole number of Az.
    static std::string StringTransformation(double var);
    /// The suffix of `steps` divisions by 1000: 1 "K", 2 "M", 3 "B", 4 "T",
    /// 5 "Aa" ... 30 "Az"; empty outside 1..30.
    static std::string Suffix(int steps);
};
