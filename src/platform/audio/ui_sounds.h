#pragma once
/// Sounds of the menus and panels: the menu click, equipping an item,
/// opening the bag and unfolding the map.

#include "platform/audio/mix_buffer.h"

namespace audio {

/// A crisp, short UI click ("selectMenu").
MixBuffer MakeSelectMenu();
/// Equipping an item: a leather thud and the double click of a metal clasp ("appoint").
MixBuffer MakeAppoint();
/// Opening the bag: a cloth and leather rustle with a soft flap ("openInv").
MixBuffer MakeOpenInv();
/// Unfolding the map: paper crinkles in two or three gestures and a final snap ("OpenMap"); variants 0..1.
MixBuffer MakeOpenMap(int variant);
/// The hero near death: two heartbeats, low and muffled, the second a little weaker ("LowHealth").
MixBuffer MakeLowHealth();

}  // namespace audio
