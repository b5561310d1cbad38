/*
 * Reads labelled lines and art keys into numbers, enums and flags, keeping no state between calls.
 * The three text readers work on the string PlainText returns; After finds the line that begins
 * with a label, and WholeNumber judges the figures in it. Input that does not fit yields a default
 * result, nothing or false.
 */
#include "bot/panel_reading.h"

#include <charconv>
#include <string>

namespace bot {
namespace {

constexpr std::string_view kTypeLabel = "Armor Type:";
constexpr std::string_view kRarityLabel = "Armor Rarity:";
constexpr std::string_view kLevelLabel = "Level:";
constexpr std::string_view kChanceLabel = "Upgrade Chance:";
constexpr std::string_view kShort = "Not enough resources";
constexpr std::string_view kUnavailable = "Upgrade not available";
constexpr std::string_view kSkillPicture = "skill/";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/// A whole non-negative number, nothing around it.
std::optional<int> WholeNumber(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12a", which from_chars alone would read as 12. Empty text and a
    // number too large for int come back as errors, and "-3" parses but fails the last test.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// The text after `label` on the line that starts with it; nothing when no line does.
std::optional<std::string_view> After(std::string_view text, std::string_view label) {
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view line = Trim(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // The first matching line wins. The result is a view into `text`, so the caller must keep
        // that string alive.
        if (line.starts_with(label)) return Trim(line.substr(label.size()));
    }
    return std::nullopt;
}

}  // namespace

CraftOffer ReadCraftOffer(std::string_view text) {
    CraftOffer offer;
    const std::string plain = PlainText(text);
    const auto type = After(plain, kTypeLabel);
    const auto rarity = After(plain, kRarityLabel);
    const auto levels = After(plain, kLevelLabel);
    if (!type || !rarity || !levels) return offer;
    // "12-14" splits into 12 and 14; a lone "12" has no dash and is no offer.
    const auto dash = levels->find('-');
    if (dash == std::string_view::npos) return offer;
    const auto low = WholeNumber(levels->substr(0, dash));
    const auto high = WholeNumber(levels->substr(dash + 1));
    // Kind and rarity are filled in before the checks below, so a refused offer can still carry
    // them; `read` tells a usable one.
    offer.kind = KindOfName(*type);
    offer.rarity = RarityOf(*rarity);
    if (!low || !high || *low > *high || offer.kind == GearKind::Unknown || offer.rarity < 0) return offer;
    offer.minLevel = *low;
    offer.maxLevel = *high;
    offer.read = true;
    return offer;
}

UpgradeOutlook ReadUpgradeInfo(std::string_view text) {
    UpgradeOutlook outlook;
    const std::string plain = PlainText(text);
    // This is tested first, so it wins over a shortage or a chance in the same text.
    if (plain.find(kUnavailable) != std::string::npos) {
        outlook.kind = UpgradeOutlook::Kind::Unavailable;
    } else if (plain.find(kShort) != std::string::npos) {
        outlook.kind = UpgradeOutlook::Kind::Short;
    } else if (const auto chance = After(plain, kChanceLabel)) {
        std::string_view percent = *chance;
        if (percent.ends_with('%')) percent.remove_suffix(1);
        // "97%" gives 97, while "101%" leaves the kind Unknown and the chance 0.
        if (const auto value = WholeNumber(percent); value && *value <= 100) {
            outlook.kind = UpgradeOutlook::Kind::Chance;
            outlook.chance = *value;
        }
    }
    return outlook;
}

std::optional<int> SkillOfPicture(std::string_view artKey) {
    if (!artKey.starts_with(kSkillPicture)) return std::nullopt;
    return WholeNumber(artKey.substr(kSkillPicture.size()));
}

bool ReadsUnlocked(std::string_view levelLine) {
    const std::string plain = PlainText(levelLine);
    return Trim(plain).starts_with(kLevelLabel);
}

}  // namespace bot
