/*
 * Holds the player's options as one copy in memory and moves them to and from the save store field
 * by field. Values are brought into range on both ways in, from the store and from a caller, so
 * readers of the copy need no checks of their own. Filling or replacing the copy also pushes it to
 * the display code. The change counter moves on Reload and on an Apply that alters something, but
 * not on the lazy first read.
 */
#include "persistence/game_options.h"

#include <algorithm>
#include <optional>

#include "persistence/game_gps.h"
#include "persistence/save_keys.h"
#include "presentation/display_options.h"

namespace {

std::optional<GameOptions> s_current;
unsigned s_generation = 0;

/// Values a hand-edited or older record may hold outside what the pages offer.
GameOptions InRange(GameOptions o) {
    o.uiScale = std::clamp(o.uiScale, GameOptions::kMinUiScale, GameOptions::kMaxUiScale);
    o.textScale = std::clamp(o.textScale, GameOptions::kMinTextScale, GameOptions::kMaxTextScale);
    o.lowHealthThreshold =
        std::clamp(o.lowHealthThreshold, GameOptions::kMinLowHealth, GameOptions::kMaxLowHealth);
    o.minimap = std::clamp(o.minimap, GameOptions::kMinimapHidden, GameOptions::kMinimapLarge);
    // The cap is a choice, not a range, so an odd value falls back instead of going to its nearest
    // neighbour: 45 and 144 both become 60, while 0 stays as the display's own rate.
    if (o.frameCap != 30 && o.frameCap != 60 && o.frameCap != GameOptions::kDisplayRate) o.frameCap = 60;
    return o;
}

GameOptions Read() {
    GameOptions o;
    o.uiScale = GameGPS::Get(keys::uiScale);
    o.textScale = GameGPS::Get(keys::textScale);
    o.colorBlindPalette = GameGPS::Get(keys::colorBlindPalette);
    o.floatingNumbers = GameGPS::Get(keys::floatingNumbers);
    o.screenFlashes = GameGPS::Get(keys::screenFlashes);
    o.frameCap = GameGPS::Get(keys::frameCap);
    o.heroHealth = GameGPS::Get(keys::hudHeroHealth);
    o.enemyHealth = GameGPS::Get(keys::hudEnemyHealth);
    o.lowHealthWarning = GameGPS::Get(keys::hudLowHealth);
    o.lowHealthThreshold = GameGPS::Get(keys::lowHealthThreshold);
    o.minimap = GameGPS::Get(keys::hudMinimap);
    o.tooltips = GameGPS::Get(keys::hudTooltips);
    o.messageLine = GameGPS::Get(keys::hudMessageLine);
    o.keyBindings = GameGPS::Get(keys::keyBindings);
    o.padBindings = GameGPS::Get(keys::padBindings);
    return InRange(o);
}

// Must cover the same fields and keys as Read; a field written here but not read there would
// return to its default at the next Reload.
void Write(const GameOptions& o) {
    GameGPS::Set(keys::uiScale, o.uiScale);
    GameGPS::Set(keys::textScale, o.textScale);
    GameGPS::Set(keys::colorBlindPalette, o.colorBlindPalette);
    GameGPS::Set(keys::floatingNumbers, o.floatingNumbers);
    GameGPS::Set(keys::screenFlashes, o.screenFlashes);
    GameGPS::Set(keys::frameCap, o.frameCap);
    GameGPS::Set(keys::hudHeroHealth, o.heroHealth);
    GameGPS::Set(keys::hudEnemyHealth, o.enemyHealth);
    GameGPS::Set(keys::hudLowHealth, o.lowHealthWarning);
    GameGPS::Set(keys::lowHealthThreshold, o.lowHealthThreshold);
    GameGPS::Set(keys::hudMinimap, o.minimap);
    GameGPS::Set(keys::hudTooltips, o.tooltips);
    GameGPS::Set(keys::hudMessageLine, o.messageLine);
    GameGPS::Set(keys::keyBindings, o.keyBindings);
    GameGPS::Set(keys::padBindings, o.padBindings);
}

}  // namespace

const GameOptions& GameOptions::Current() {
    if (!s_current) {
        s_current = Read();
        display::ApplyDisplayOptions(*s_current);
    }
    // The reference points into s_current, so it shows the values of a later Apply or Reload and
    // must not be held across ResetClassState.
    return *s_current;
}

void GameOptions::Apply(const GameOptions& options) {
    const GameOptions next = InRange(options);
    // Compared after clamping: asking for a uiScale of 3.0 while 2.0 is in force costs no save.
    if (s_current && *s_current == next) return;
    s_current = next;
    ++s_generation;
    display::ApplyDisplayOptions(next);
    Write(next);
    GameGPS::Save();
}

void GameOptions::Reload() {
    s_current = Read();
    ++s_generation;
    display::ApplyDisplayOptions(*s_current);
}

unsigned GameOptions::Generation() {
    return s_generation;
}

void GameOptions::ResetClassState() {
    s_current.reset();
    s_generation = 0;
}
