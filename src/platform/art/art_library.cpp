/*
 * Draws every sprite family on its own thread, gathers the results into one list sorted by key,
 * and answers lookups by binary search. Build does the drawing, joining and sorting; Get keeps one
 * result for the process. Find depends on the sort order and on keys being unique, which Build
 * checks before returning.
 */
#include "platform/art/art_library.h"

#include <algorithm>
#include <future>

#include "platform/art/background_art.h"
#include "platform/art/deco_art.h"
#include "platform/art/effect_art.h"
#include "platform/art/hud_art.h"
#include "platform/art/icon_art.h"
#include "platform/art/item_art.h"
#include "platform/art/menu_icon_art.h"
#include "platform/art/prop_art.h"
#include "platform/art/skill_art.h"
#include "platform/art/tile_art.h"
#include "platform/art/ui_art.h"
#include "platform/engine/log.h"

namespace art {
namespace {

using Family = void (*)(std::vector<Sprite>&);

// Each family draws on its own; they run side by side and are joined in this
// fixed order, so the result does not depend on thread timing. The big
// backgrounds are a job each.
constexpr Family kFamilies[] = {
    &DrawTileArt,
    &DrawPropArt,
    &DrawDecoArt,
    &DrawItemArt,
    &DrawIconArt,
    &DrawMenuIconArt,
    &DrawSkillArt,
    &DrawEffectArt,
    &DrawHudArt,
    &DrawUiArt,
    [](std::vector<Sprite>& out) { DrawBackgroundArt(out, 0); },
    [](std::vector<Sprite>& out) { DrawBackgroundArt(out, 1); },
    [](std::vector<Sprite>& out) { DrawBackgroundArt(out, 2); },
};

}  // namespace

// The static local is built once; threads that arrive during the drawing wait for it to finish.
const ArtLibrary& ArtLibrary::Get() {
    static const ArtLibrary library = Build();
    return library;
}

ArtLibrary ArtLibrary::Build() {
    std::vector<std::future<std::vector<Sprite>>> jobs;
    for (Family family : kFamilies) {
        // Each job fills a vector of its own, so the families need no lock around their output.
        jobs.push_back(std::async(std::launch::async, [family] {
            std::vector<Sprite> out;
            family(out);
            return out;
        }));
    }
    ArtLibrary lib;
    for (auto& job : jobs) {
        // Waits for this job and rethrows anything it threw, so a failed family ends the build.
        std::vector<Sprite> part = job.get();
        for (Sprite& s : part) lib.m_sprites.push_back(std::move(s));
    }
    std::sort(lib.m_sprites.begin(), lib.m_sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.key < b.key; });
    // Sorting has put equal keys side by side, so comparing neighbours finds any duplicate.
    auto dup = std::adjacent_find(lib.m_sprites.begin(), lib.m_sprites.end(),
                                  [](const Sprite& a, const Sprite& b) { return a.key == b.key; });
    if (dup != lib.m_sprites.end()) engine::Log::Error("art: sprite key drawn twice: {}", dup->key);
    DELVE_ASSERT(dup == lib.m_sprites.end());
    return lib;
}

const Sprite* ArtLibrary::Find(std::string_view key) const {
    // lower_bound stops at the first key not less than the one sought, which may be a different
    // key or the end, hence both tests below. The pointer returned is into this library and must
    // not outlive it.
    auto it = std::lower_bound(m_sprites.begin(), m_sprites.end(), key,
                               [](const Sprite& s, std::string_view k) { return s.key < k; });
    return it != m_sprites.end() && it->key == key ? &*it : nullptr;
}

// The views own no text, so the library must outlive them.
std::vector<std::string_view> ArtLibrary::Keys() const {
    std::vector<std::string_view> keys;
    keys.reserve(m_sprites.size());
    for (const Sprite& s : m_sprites) keys.emplace_back(s.key);
    return keys;
}

}  // namespace art
