#pragma once
/// Finding widgets by the name of their object, for the test harness, the bot
/// and tools: "press Fight", "read the gold label".
///
/// A name may be a plain object name or a '/' path from a root ("Hub/Shop/Buy").
/// Only active objects are found, so a hidden panel's buttons stay out of reach
/// as they would for a player.

#include <string_view>

namespace ui {

class Button;
class Slider;
class Text;

/// The first active button whose object has this name (or path); nullptr when none.
Button* FindButton(std::string_view name);
/// The first active text whose object has this name (or path); nullptr when none.
Text* FindText(std::string_view name);
/// The first active slider whose object has this name (or path); nullptr when none.
Slider* FindSlider(std::string_view name);
/// Clicks the named button; false when there is none or it is not interactable.
bool ClickButton(std::string_view name);

}  // namespace ui
