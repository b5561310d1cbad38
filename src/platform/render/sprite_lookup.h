#pragma once
/// Finding sprites by key for the render components, and the placeholder drawn
/// where a sprite is missing.
///
/// A mistyped key must not vanish silently: it draws a magenta and black
/// checker the size of one tile, and the log names the key once (not every
/// frame), so the mistake is easy to see and easy to find.

#include <set>
#include <string>
#include <string_view>

namespace art {
struct Sprite;
}

namespace render {

class SpriteLookup {
public:
    /// The art library's sprite with this key; for an unknown key, one log line
    /// (per key) and the placeholder.
    static const art::Sprite* Find(std::string_view key);
    /// Like Find, but nullptr for an unknown key (still logged once).
    static const art::Sprite* FindOrNull(std::string_view key);
    /// The 32 x 32 magenta and black checker: one world unit, pivot in the middle.
    static const art::Sprite& Placeholder();

    static void ResetClassState() { m_reported.clear(); }

private:
    static inline std::set<std::string, std::less<>> m_reported;  // keys already logged as missing
};

}  // namespace render
