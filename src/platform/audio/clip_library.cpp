/*
 * Builds the clips of all families once and hands out shared pointers to them by name or family.
 * The constructor renders the effects on several threads and waits for them; songs become deferred
 * clips that render on first use or when RenderMusicInBackground() is called. After construction
 * the clip lists are only read, and the background threads are joined when the library is
 * destroyed.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "platform/audio/clip_names.h"
#include "platform/audio/combat_sounds.h"
#include "platform/audio/creature_sounds.h"
#include "platform/audio/item_sounds.h"
#include "platform/audio/jingles.h"
#include "platform/audio/music_tracks.h"
#include "platform/audio/sound_kit.h"
#include "platform/audio/spell_sounds.h"
#include "platform/audio/ui_sounds.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

constexpr std::uint32_t kMusicSeed = 0x6d75u;
constexpr unsigned kMaxBuildThreads = 8;  // start-up shares the machine with the art being drawn

// Gives 0 for a family that isn't in the table.
int FamilyCount(std::string_view family) {
    for (const clips::FamilyInfo& f : clips::kFamilies)
        if (f.name == family) return f.count;
    return 0;
}

// A family of one uses its bare name; otherwise the index is added from 0, so a family of 3 ends
// in _0, _1 and _2.
std::string MemberName(std::string_view family, int index, int count) {
    return count == 1 ? std::string(family) : std::string(family) + "_" + std::to_string(index);
}

// The recipe behind each effect family; the music is handled apart.
MixBuffer MakeEffect(std::string_view family, int i) {
    using namespace clips;
    // The index goes only to recipes that take variants. A family added to the table without a
    // line here reaches the error at the end, and its clip is made from a stand-by buffer so that
    // start-up goes on.
    if (family == kOpenChest) return MakeOpenChest();
    if (family == kAppoint) return MakeAppoint();
    if (family == kMove) return MakeMove();
    if (family == kUpgrade) return MakeUpgrade();
    if (family == kBowMiss) return MakeBowMiss(i);
    if (family == kBadUpgrade) return MakeBadUpgrade(i);
    if (family == kBoss) return MakeBoss(i);
    if (family == kSpells) return MakeSpellSound(i);
    if (family == kOpenMap) return MakeOpenMap(i);
    if (family == kLowHealth) return MakeLowHealth();
    if (family == kBowShot) return MakeBowShot(i);
    if (family == kSwordShot) return MakeSwordShot(i);
    if (family == kMonstrSwoosh) return MakeMonstrSwoosh(i);
    if (family == kMonstrHit) return MakeMonstrHit(i);
    if (family == kCoinDrop) return MakeCoinDrop(i);
    if (family == kGoblinSpawn) return MakeGoblinSpawn(i);
    if (family == kBreakItem) return MakeBreakItem(i);
    if (family == kWinBattle) return MakeWinBattle();
    if (family == kLoseBattle) return MakeLoseBattle();
    if (family == kOpenInv) return MakeOpenInv();
    if (family == kSelectMenu) return MakeSelectMenu();
    if (family == kDissSound) return MakeDissSound();
    engine::Log::Error("audio: no recipe for the family {}", family);
    return MixBuffer(kEffectRate, 0.1f);
}

ClipPtr DeferredSong(Song song, std::uint32_t seed) {
    // Frame count and name are taken out first, because the song is moved into the renderer, and
    // the order in which call arguments are evaluated isn't fixed.
    const std::size_t frames = song.FrameCount(kMusicRate);
    std::string name = song.name;
    return std::make_shared<const Clip>(std::move(name), kMusicRate, frames, [song = std::move(song), seed] {
        return RenderSong(song, kMusicRate, seed);
    });
}

}  // namespace

const ClipLibrary& ClipLibrary::Get() {
    static const ClipLibrary library;  // C++ guarantees one thread builds it while the others wait
    return library;
}

ClipLibrary::ClipLibrary() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Song> general = GeneralSongs();
    std::vector<Song> battle = BattleSongs();
    // Every effect is a pure function of its family and index, so they render
    // side by side on a few threads and come out the same as one by one.
    struct Job {
        std::string_view family;
        int index;
        ClipPtr clip;
    };
    // A job that already has a clip is a deferred song; one with a null clip is an effect still to
    // be rendered.
    std::vector<Job> jobs;
    for (const clips::FamilyInfo& f : clips::kFamilies) {
        if (f.music) {
            std::vector<Song>& songs = f.name == clips::kMusic ? general : battle;
            // The names are built from the table's count, so it has to match the number of songs
            // written.
            DELVE_ASSERT(static_cast<int>(songs.size()) == f.count);
            for (std::size_t i = 0; i < songs.size(); ++i) {
                // Must come before DeferredSong(), which takes the clip's name from the song. The
                // seed offset starts again at 0 in each music family.
                songs[i].name = MemberName(f.name, static_cast<int>(i), f.count);
                jobs.push_back(
                    {f.name, static_cast<int>(i),
                     DeferredSong(std::move(songs[i]), kMusicSeed + static_cast<std::uint32_t>(i))});
            }
            continue;
        }
        for (int i = 0; i < f.count; ++i) jobs.push_back({f.name, i, nullptr});
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one thread, so no two threads write the same job.
        // The list must not grow from here on, as the threads hold references into it.
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            Job& job = jobs[j];
            if (!job.clip)
                job.clip = MakeEffect(job.family, job.index)
                               .ToClip(MemberName(job.family, job.index, FamilyCount(job.family)));
        }
    };
    // hardware_concurrency() may return 0 when it doesn't know; the clamp makes that 1. This
    // thread works too, so 4 threads means 3 helpers.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBuildThreads);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& h : helpers) h.join();
    // Runs on one thread after the joins and in job order, so a family's clips are in index order
    // whichever finished first.
    for (Job& job : jobs) Add(job.family, std::move(job.clip));
    m_buildSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Debug("audio: {} clips ready in {:.0f} ms on {} threads (music deferred)", m_all.size(),
                       m_buildSeconds * 1000.0f, threads);
}

ClipLibrary::~ClipLibrary() {
    // Destroying a thread that is still joinable would end the program. The workers have no stop
    // signal, so this waits until the remaining songs are rendered.
    for (std::thread& worker : m_background)
        if (worker.joinable()) worker.join();
}

// Enters the clip in all three collections, which share the one object; a family's list is created
// with its first clip.
void ClipLibrary::Add(std::string_view family, ClipPtr clip) {
    m_byName.emplace(clip->name, clip);
    m_all.push_back(clip);
    auto it = m_families.find(family);
    if (it == m_families.end()) it = m_families.emplace(std::string(family), std::vector<ClipPtr>{}).first;
    it->second.push_back(std::move(clip));
}

// An unknown name logs a warning and gives null, so callers must check. Family() instead returns
// an empty list without a word.
ClipPtr ClipLibrary::Find(std::string_view name) const {
    const auto it = m_byName.find(name);
    if (it != m_byName.end()) return it->second;
    engine::Log::Warning("audio: there is no clip called {}", name);
    return nullptr;
}

const std::vector<ClipPtr>& ClipLibrary::Family(std::string_view family) const {
    // Outlives the call, so a reference to it can be returned.
    static const std::vector<ClipPtr> kNone;
    const auto it = m_families.find(family);
    return it != m_families.end() ? it->second : kNone;
}

ClipPtr ClipLibrary::Single(std::string_view family) const {
    const std::vector<ClipPtr>& clips = Family(family);
    return clips.empty() ? nullptr : clips.front();
}

void ClipLibrary::RenderMusicInBackground() const {
    // Later calls do nothing, so the threads are started once at most.
    std::call_once(m_backgroundOnce, [this] {
        // The list and the counter are shared pointers because the threads go on using them after
        // this function has returned.
        auto pending = std::make_shared<std::vector<ClipPtr>>();
        for (const ClipPtr& clip : m_all)
            if (!clip->IsRendered()) pending->push_back(clip);
        // Each song takes over a second to render: one after the other, the hub's
        // first song could wait for two others and hold the loading screen past
        // its two seconds. Side by side, every song is ready before it ends.
        auto next = std::make_shared<std::atomic<std::size_t>>(0);
        // No more threads than songs: 16 hardware threads and 5 pending songs start 5.
        const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u,
                                                      std::min<unsigned>(kMaxBuildThreads, pending->size()));
        for (unsigned t = 0; t < threads && !pending->empty(); ++t) {
            m_background.emplace_back([pending, next] {
                // The result is dropped; the call is made for its rendering. A player that asks
                // for the same song meanwhile waits for this render and doesn't start a second
                // one.
                for (std::size_t i = (*next)++; i < pending->size(); i = (*next)++) (*pending)[i]->Samples();
            });
        }
    });
}

}  // namespace audio
