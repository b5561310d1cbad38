/*
 * Plays a games account out of a folder: saved games as version files, achievements and scores as
 * two JSON records. A request is checked on the main thread, its disk work runs as a job on
 * m_queue, and its answer is posted back to the main thread. An open stores what it found in
 * worker->opens under its openId; read, keep-aside and commit look it up there, and commit removes
 * it. Commits then pass to m_writer, whose own thread puts them on disk after the answer. Jobs
 * capture copies and shared pointers, never the client itself.
 */
#include "platform/services/local_games_services.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/services/account_files.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::MainThread;

constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kLeaderboardsFile = "leaderboards.json";
constexpr double kUnlockedProgress = 100.0;  ///< progress that unlocks an achievement
constexpr std::uintmax_t kMaxRecordBytes = 16u
                                           << 20;  ///< far beyond any list of achievements or scores (16 MiB)

// Authenticate hands this to RemoveStaleTemporaries as its filter; it names the two records this
// client writes.
bool IsAccountRecord(std::string_view file) {
    return file == kAchievementsFile || file == kLeaderboardsFile;
}

/// A small JSON record of the account, or an empty object when it is missing
/// or damaged (damage is logged; the next write replaces it).
nlohmann::json ReadRecord(const fs::path& path) {
    std::string text;
    std::string error;
    const AccountFileRead read = ReadAccountFile(path, kMaxRecordBytes, text, error);
    if (read == AccountFileRead::Missing) return nlohmann::json::object();
    // With exceptions switched off, a failed parse gives a discarded value, and a failed read
    // gives null here. Neither is an object, so the single test below catches both, as well as
    // valid JSON of another shape such as an array.
    nlohmann::json record =
        read == AccountFileRead::Read ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!record.is_object()) {
        Log::Warning("games services: {} is damaged ({}); starting it afresh", path.string(),
                     read == AccountFileRead::Read ? "not a JSON object" : error);
        return nlohmann::json::object();
    }
    return record;
}

bool WriteRecord(const fs::path& path, const nlohmann::json& record, AccountWriteNote& note) {
    std::string error;
    // The replace handler turns invalid UTF-8 in an id into the replacement character. With the
    // default handler dump() would throw inside the queue's job.
    const bool ok = WriteFileAtomically(
        path, record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error);
    // Successes are noted too, with an empty message, just as CommitWriter does with the same
    // note.
    note.Note(ok, ok ? std::string() : fmt::format("cannot write {}: {}", path.string(), error));
    return ok;
}

std::vector<Achievement> AchievementsOf(const nlohmann::json& record) {
    std::vector<Achievement> list;
    auto it = record.find("achievements");
    if (it == record.end() || !it->is_array()) return list;
    for (const auto& entry : *it) {
        // An entry without a string id is passed over. UpdateAchievement writes back only what
        // this list holds, so such an entry also leaves the file at the next change.
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string()) continue;
        Achievement a;
        a.id = entry["id"].get<std::string>();
        a.completed = entry.value("completed", false);
        a.currentSteps = entry.value("currentSteps", 0);
        list.push_back(std::move(a));
    }
    return list;
}

nlohmann::json RecordOf(const std::vector<Achievement>& list) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& a : list) {
        entries.push_back({{"id", a.id}, {"completed", a.completed}, {"currentSteps", a.currentSteps}});
    }
    // nlohmann reads a braced list of pairs that each start with a string as an object, so this is
    // an object with one key. It is built from nothing, so other keys of the old record are not
    // carried over.
    return {{"achievements", entries}};
}

/// Changes one achievement (made when new) and writes the record back.
bool UpdateAchievement(const fs::path& accountDir, const std::string& id,
                       const std::function<void(Achievement&)>& change, AccountWriteNote& note) {
    // The whole record is read, changed and rewritten with no lock, so this must run only in jobs
    // of m_queue, one at a time. Two overlapping calls would lose one of the changes.
    const fs::path path = accountDir / kAchievementsFile;
    auto list = AchievementsOf(ReadRecord(path));
    auto it = std::find_if(list.begin(), list.end(), [&](const Achievement& a) { return a.id == id; });
    if (it == list.end()) {
        list.push_back(Achievement{id, false, 0});
        // push_back may move the list's storage, so the iterator is taken again.
        it = list.end() - 1;
    }
    // A new entry is written even when the change leaves it alone: progress 50 on an unknown id
    // stores it as not completed with 0 steps.
    change(*it);
    return WriteRecord(path, RecordOf(list), note);
}

// The one way out for results. Callbacks run inside a function posted here, early refusals
// included, so none runs during the call that asked for it.
template <class Fn>
void Answer(Fn fn) {
    MainThread::Post(std::move(fn));
}

}  // namespace

fs::path DefaultCloudDir(const fs::path& dataDir) {
    return dataDir / "cloud";
}

// The writer is built from m_worker's note and a copy of m_folder. Members are initialized in the
// order of their declaration, so both must stay declared ahead of m_writer.
LocalGamesServices::LocalGamesServices(LocalGamesServicesSettings settings)
    : m_settings(std::move(settings)),
      m_folder(m_settings.cloudDir),
      m_writer(std::make_shared<CommitWriter>(m_folder, m_worker->note)),
      m_queue(std::make_unique<BackgroundQueue>()) {}

LocalGamesServices::~LocalGamesServices() {
    // The queue goes first because its jobs hold copies of m_writer and may still add commits to
    // it.
    m_queue.reset();
    m_writer.reset();  // the last holder: it writes what it still holds
}

void LocalGamesServices::WaitIdle() {
    // The order matters: a queued job can still hand a commit to the writer. Waiting for the
    // writer first could return while that commit is yet to arrive.
    m_queue->WaitIdle();
    m_writer->WaitWritten();
}

void LocalGamesServices::Debug(const std::string& line) const {
    if (m_config.debugLogging) Log::Debug("games services: {}", line);
}

// Takes effect at once, without the queue. A second call replaces the configuration and leaves the
// sign-in state as it was.
void LocalGamesServices::Activate(const GamesServicesConfig& config) {
    m_config = config;
    m_activated = true;
    Debug(fmt::format("activated (saved games {})", config.enableSavedGames ? "on" : "off"));
}

void LocalGamesServices::Authenticate(bool silent, SignInCallback callback) {
    Debug(fmt::format("sign-in asked ({})", silent ? "silent" : "interactive"));
    // The sign-in state is shared rather than reached through the client, so an answer still
    // queued when the client is destroyed has something valid to write to.
    auto main = m_main;
    auto answer = [main, callback = std::move(callback)](bool signedIn) {
        // The state changes in the same posted call that runs the callback. Until then
        // IsAuthenticated() gives the old value, and the callback always sees the new one. A
        // refusal stores false as well.
        Answer([main, callback, signedIn] {
            main->signedIn = signedIn;
            if (callback) callback(signedIn);
        });
    };
    if (!m_activated) {
        Log::Warning("games services: sign-in asked before the client was activated");
        answer(false);
        return;
    }
    if (m_settings.offline) {
        Log::Info("games services: no network, nobody can sign in");
        answer(false);
        return;
    }
    if (m_settings.refuseSignIn) {
        Log::Info("games services: the player refused to sign in");
        answer(false);
        return;
    }
    // This has to stop here: with an empty folder, the record paths would be bare file names,
    // relative to the working directory.
    if (m_settings.cloudDir.empty()) {
        Log::Warning("games services: no account folder is set, nobody can sign in");
        answer(false);
        return;
    }
    // The folder was made ready by the sign-in that succeeded, so no job is queued; the answer
    // still comes later, like the others.
    if (main->signedIn) {
        answer(true);
        return;
    }
    SavedGameFolder folder = m_folder;
    const fs::path accountDir = m_settings.cloudDir;
    m_queue->Run([folder, accountDir, answer] {
        std::string error;
        bool ok = folder.EnsureAccountFolder(error);
        if (ok) {
            // Requests that write records are refused until a sign-in has been answered, so none
            // of this client's record writes can be queued ahead of the first cleanup.
            RemoveStaleTemporaries(accountDir, IsAccountRecord);
        } else {
            Log::Error("games services: {}", error);
        }
        answer(ok);
    });
}

// Checks the setup before the sign-in: a client that is not activated, or has saved games off,
// gives InternalError and a warning even when nobody is signed in. Being signed out is an ordinary
// state and is not logged here.
SavedGameRequestStatus LocalGamesServices::SavedGamesReady(const char* request) const {
    if (!m_activated || !m_config.enableSavedGames) {
        Log::Warning("games services: {} asked while saved games are not enabled", request);
        return SavedGameRequestStatus::InternalError;
    }
    if (!m_main->signedIn) return SavedGameRequestStatus::AuthenticationError;
    return SavedGameRequestStatus::Success;
}

// The gate for achievements and scores, which do not depend on enableSavedGames. Its message goes
// through Debug, so a refusal shows in the log only with debugLogging on.
bool LocalGamesServices::Signed(const char* request) const {
    if (m_activated && m_main->signedIn) return true;
    Debug(fmt::format("{} asked while nobody is signed in", request));
    return false;
}

void LocalGamesServices::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                             ConflictResolutionStrategy strategy,
                                                             OpenCallback callback) {
    (void)source;  // the folder is both the cache and the network
    // The outer lambda may refer to the callback because it runs before this method returns. The
    // posted one outlives the call and so takes a copy.
    auto fail = [&callback](SavedGameRequestStatus status) {
        Answer([callback, status] {
            if (callback) callback(status, SavedGameMetadata{});
        });
    };
    if (auto status = SavedGamesReady("open"); status != SavedGameRequestStatus::Success) return fail(status);
    if (!IsValidSavedGameName(filename)) {
        Log::Warning("games services: refused to open a saved game with a bad name");
        return fail(SavedGameRequestStatus::BadInputError);
    }
    Debug(fmt::format("open '{}'", filename));
    // Taken on the main thread, so the counter needs no lock. An open that fails in its job leaves
    // a gap in the numbers, which does no harm.
    const std::uint64_t openId = m_nextOpenId++;
    auto writer = m_writer;
    auto worker = m_worker;
    m_queue->Run([writer, worker, filename, strategy, openId, callback] {
        std::vector<SavedGameVersion> versions;
        std::string error;
        // The list comes from the writer, not from the folder, so a commit that was answered but
        // is not on disk yet is already seen by this open.
        if (!writer->ListVersions(filename, versions, error)) {
            Log::Error("games services: {}", error);
            Answer([callback] {
                if (callback) callback(SavedGameRequestStatus::InternalError, SavedGameMetadata{});
            });
            return;
        }
        OpenState open;
        open.name = filename;
        open.metadata.filename = filename;
        open.metadata.isOpen = true;
        open.metadata.openId = openId;
        // With no versions the open still succeeds, with no bytes and no played time. `seen` and
        // `chosen` stay empty, so its commit supersedes nothing and a keep-aside answers false.
        if (!versions.empty()) {
            const std::size_t winner = SavedGameFolder::PickWinner(versions, strategy);
            if (versions.size() > 1) {
                Log::Info("games services: '{}' had {} versions; kept the one with {} s played", filename,
                          versions.size(), versions[winner].playedTimeSeconds);
            }
            // Every version is remembered, not just the winner, because the commit supersedes them
            // all: opened with three versions, it writes one and the three go. A version that
            // turns up after this open is not in the list, so this commit leaves it for a later
            // open to resolve.
            for (const auto& v : versions) open.seen.push_back(v.path);
            open.chosen = versions[winner].path;
            open.metadata.description = versions[winner].description;
            open.metadata.totalTimePlayedSeconds = versions[winner].playedTimeSeconds;
            open.metadata.lastModifiedUnixSeconds = versions[winner].modifiedUnixSeconds;
            open.bytes = std::move(versions[winner].bytes);
        }
        // Copied before `open` is moved into the map, since the answer needs it afterwards.
        SavedGameMetadata metadata = open.metadata;
        // Used only inside queue jobs, which is why the map has no lock. Two opens of the same
        // name get separate entries, each with its own list of seen versions.
        worker->opens[openId] = std::move(open);
        Answer([callback, metadata] {
            if (callback) callback(SavedGameRequestStatus::Success, metadata);
        });
    });
}

void LocalGamesServices::ReadBinaryData(const SavedGameMetadata& metadata, ReadCallback callback) {
    auto fail = [&callback](SavedGameRequestStatus status) {
        Answer([callback, status] {
            if (callback) callback(status, Bytes{});
        });
    };
    if (auto status = SavedGamesReady("read"); status != SavedGameRequestStatus::Success) return fail(status);
    if (!metadata.isOpen) return fail(SavedGameRequestStatus::BadInputError);
    auto worker = m_worker;
    const std::uint64_t openId = metadata.openId;
    m_queue->Run([worker, openId, callback] {
        // The caller's isOpen is only a copy and stays true after a commit has closed the open.
        // This lookup is what decides.
        auto it = worker->opens.find(openId);
        if (it == worker->opens.end()) {
            Answer([callback] {
                if (callback) callback(SavedGameRequestStatus::BadInputError, Bytes{});
            });
            return;
        }
        // The content was read at open time, so a commit landing in between
        // cannot pull the file away from under this read.
        Bytes bytes = std::move(it->second.bytes);
        // A moved-from vector has no promised content, so it is emptied explicitly. The bytes are
        // handed out once: a second read of the same open succeeds with none.
        it->second.bytes.clear();
        Answer([callback, bytes = std::move(bytes)] {
            if (callback) callback(SavedGameRequestStatus::Success, bytes);
        });
    });
}

void LocalGamesServices::CommitUpdate(const SavedGameMetadata& metadata,
                                      const SavedGameMetadataUpdate& update, Bytes bytes,
                                      CommitCallback callback) {
    auto fail = [&callback](SavedGameRequestStatus status) {
        Answer([callback, status] {
            if (callback) callback(status, SavedGameMetadata{});
        });
    };
    if (auto status = SavedGamesReady("commit"); status != SavedGameRequestStatus::Success)
        return fail(status);
    if (!metadata.isOpen) return fail(SavedGameRequestStatus::BadInputError);
    Debug(fmt::format("commit '{}' ({} bytes)", metadata.filename, bytes.size()));
    const std::int64_t now =
        device::Device::Current().UnixSeconds();  // the device belongs to the main thread
    auto writer = m_writer;
    auto worker = m_worker;
    m_queue->Run([writer, worker, openId = metadata.openId, update, bytes = std::move(bytes), now, callback] {
        auto it = worker->opens.find(openId);
        if (it == worker->opens.end()) {
            Answer([callback] {
                if (callback) callback(SavedGameRequestStatus::BadInputError, SavedGameMetadata{});
            });
            return;
        }
        OpenState open = std::move(it->second);
        // The id is spent before the outcome is known, so after a failed commit the game has to
        // open the saved game again. A second commit with the same metadata answers BadInputError.
        worker->opens.erase(it);
        // Starts from what the open stored, not from the caller's metadata, so edits to that copy
        // change neither the name written nor the fields that `update` leaves out.
        SavedGameMetadata result = open.metadata;
        if (update.hasPlayedTime) result.totalTimePlayedSeconds = update.playedTimeSeconds;
        if (update.hasDescription) result.description = update.description;
        result.lastModifiedUnixSeconds = now;
        // The answer describes a closed saved game; passing it to another read or commit is
        // refused with BadInputError.
        result.isOpen = false;
        result.openId = 0;
        std::string error;
        // Held, it is answered now and written behind; one that cannot be
        // written at all fails now and removes nothing: the versions it
        // opened stay as they were.
        auto written = writer->Commit(open.name, result.totalTimePlayedSeconds, result.description, now,
                                      bytes, open.seen, error);
        if (!written) {
            worker->note->Note(false, error + "; the saved game keeps what it had");
            Answer([callback] {
                if (callback) callback(SavedGameRequestStatus::InternalError, SavedGameMetadata{});
            });
            return;
        }
        // Success means numbered and held in memory. If the disk write fails later, only the note
        // hears of it, not this callback.
        Answer([callback, result] {
            if (callback) callback(SavedGameRequestStatus::Success, result);
        });
    });
}

void LocalGamesServices::KeepOpenedVersionAside(const SavedGameMetadata& metadata, ResultCallback callback) {
    auto fail = [&callback] {
        Answer([callback] {
            if (callback) callback(false);
        });
    };
    if (SavedGamesReady("keep aside") != SavedGameRequestStatus::Success || !metadata.isOpen) return fail();
    SavedGameFolder folder = m_folder;
    auto writer = m_writer;
    auto worker = m_worker;
    m_queue->Run([folder, writer, worker, openId = metadata.openId, callback] {
        // A rare request: the version it names is renamed on disk, so what is
        // held goes there first.
        writer->WaitWritten();
        auto it = worker->opens.find(openId);
        bool kept = false;
        // `chosen` is empty for a saved game that had no versions and for an open whose version
        // was already dealt with; both answer false.
        if (it != worker->opens.end() && !it->second.chosen.empty()) {
            OpenState& open = it->second;
            // Out of the commit's reach first: should the rename fail, the
            // version stays where it is, still never removed by this commit.
            std::erase(open.seen, open.chosen);
            std::string error;
            std::error_code ec;
            // symlink_status looks at the entry itself, so a link whose target is missing does not
            // count as gone.
            const bool gone = !fs::exists(fs::symlink_status(open.chosen, ec));
            const fs::path aside = gone ? fs::path() : folder.KeepAside(open.chosen, error);
            kept = !aside.empty();
            if (gone) {
                // Another save of the same frame opened it too and set it aside first.
                kept = fs::exists(fs::symlink_status(SavedGameFolder::AsidePath(open.chosen), ec));
            } else if (kept) {
                Log::Warning("games services: a version of '{}' cannot be read by the game; it is kept as {}",
                             open.name, aside.string());
            } else {
                Log::Warning(
                    "games services: a version of '{}' cannot be read by the game, nor kept aside ({})",
                    open.name, error);
            }
            // Cleared whatever the outcome, so asking again on this open answers false. The entry
            // stays in the map, and its commit supersedes only the other versions it saw.
            open.chosen.clear();
        }
        Answer([callback, kept] {
            if (callback) callback(kept);
        });
    });
}

void LocalGamesServices::LoadAchievements(AchievementsCallback callback) {
    if (!Signed("achievements")) {
        // A signed-out player gets an empty list, the same answer as an account with no
        // achievements.
        Answer([callback] {
            if (callback) callback({});
        });
        return;
    }
    const fs::path dir = m_settings.cloudDir;
    m_queue->Run([dir, callback] {
        auto list = AchievementsOf(ReadRecord(dir / kAchievementsFile));
        Answer([callback, list = std::move(list)] {
            if (callback) callback(list);
        });
    });
}

void LocalGamesServices::ReportProgress(const std::string& id, double progress, ResultCallback callback) {
    if (!Signed("achievement progress") || id.empty()) {
        Answer([callback] {
            if (callback) callback(false);
        });
        return;
    }
    const fs::path dir = m_settings.cloudDir;
    auto worker = m_worker;
    m_queue->Run([dir, worker, id, progress, callback] {
        bool ok = UpdateAchievement(
            dir, id,
            [progress](Achievement& a) {
                // Progress below 100 is not stored, and it never takes back an unlock: 100
                // followed by 40 stays completed.
                if (progress >= kUnlockedProgress) a.completed = true;
            },
            *worker->note);
        Answer([callback, ok] {
            if (callback) callback(ok);
        });
    });
}

void LocalGamesServices::IncrementAchievement(const std::string& id, int steps, ResultCallback callback) {
    // Negative steps are refused, so a count never goes down. Zero is let through and still writes
    // the record.
    if (!Signed("achievement increment") || id.empty() || steps < 0) {
        Answer([callback] {
            if (callback) callback(false);
        });
        return;
    }
    const fs::path dir = m_settings.cloudDir;
    auto worker = m_worker;
    m_queue->Run([dir, worker, id, steps, callback] {
        bool ok = UpdateAchievement(
            dir, id,
            [steps](Achievement& a) {
                // The sum is made in 64 bits and then capped: 2147483640 plus 10 is 2147483650,
                // stored as 2147483647, where an int addition would overflow. Steps alone do not
                // set `completed`; ReportProgress does that.
                a.currentSteps = static_cast<int>(std::min<std::int64_t>(
                    static_cast<std::int64_t>(a.currentSteps) + steps, std::numeric_limits<int>::max()));
            },
            *worker->note);
        Answer([callback, ok] {
            if (callback) callback(ok);
        });
    });
}

void LocalGamesServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                     ResultCallback callback) {
    if (!Signed("score") || leaderboardId.empty()) {
        Answer([callback] {
            if (callback) callback(false);
        });
        return;
    }
    const fs::path path = m_settings.cloudDir / kLeaderboardsFile;
    auto worker = m_worker;
    m_queue->Run([path, worker, leaderboardId, score, callback] {
        nlohmann::json record = ReadRecord(path);
        // ReadRecord always returns an object, so this lookup cannot throw. It adds a null when
        // the key is missing, and the next line turns that, or a value of another type, into an
        // empty object.
        auto& scores = record["scores"];
        if (!scores.is_object()) scores = nlohmann::json::object();
        auto it = scores.find(leaderboardId);
        // A score that does not beat the stored one counts as success without touching the disk:
        // with 500 stored, 400 and 500 answer true and write nothing, while 700 is written. A
        // first score is stored even when negative.
        bool ok = true;
        // A leaderboard keeps the player's best; a lower score changes nothing.
        if (it == scores.end() || !it->is_number_integer() || it->get<std::int64_t>() < score) {
            scores[leaderboardId] = score;
            // The parsed record itself is written back, so other leaderboards and unknown keys
            // survive, unlike in the achievements record.
            ok = WriteRecord(path, record, *worker->note);
        }
        Answer([callback, ok] {
            if (callback) callback(ok);
        });
    });
}

void LocalGamesServices::ShowAchievementsUI() {
    if (!Signed("achievements screen")) return;
    const fs::path dir = m_settings.cloudDir;
    // The screen is a listing in the log. It runs on the queue, like the jobs that change the
    // record.
    m_queue->Run([dir] {
        auto list = AchievementsOf(ReadRecord(dir / kAchievementsFile));
        Log::Info("Achievements ({}):", list.size());
        for (const auto& a : list) {
            Log::Info("  {} {}", a.id, a.completed ? "unlocked" : fmt::format("{} steps", a.currentSteps));
        }
    });
}

void LocalGamesServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!Signed("leaderboard screen")) return;
    const fs::path path = m_settings.cloudDir / kLeaderboardsFile;
    m_queue->Run([path, leaderboardId] {
        nlohmann::json record = ReadRecord(path);
        // value() returns a copy with a default, so a missing key is not added. If the key holds
        // something other than an object, find() gives end(), which is reported as no score.
        auto scores = record.value("scores", nlohmann::json::object());
        auto it = scores.find(leaderboardId);
        if (it == scores.end() || !it->is_number_integer()) {
            Log::Info("Leaderboard {}: no score yet", leaderboardId);
        } else {
            Log::Info("Leaderboard {}: best score {}", leaderboardId, it->get<std::int64_t>());
        }
    });
}

void LocalGamesServices::ShowSelectSavedGameUI(const SelectSavedGameRequest& request,
                                               SelectCallback callback) {
    if (SavedGamesReady("saved-game picker") != SavedGameRequestStatus::Success) {
        Answer([callback] {
            if (callback) callback(SelectUIStatus::AuthenticationError, SavedGameMetadata{});
        });
        return;
    }
    // A headless account has no picker to show: list what it would offer and
    // answer as a player who closed it.
    const fs::path root = m_settings.cloudDir / "saved-games";
    m_queue->Run([root, request, callback] {
        Log::Info("{}:", request.title);
        std::error_code ec;
        int shown = 0;
        // The error_code overloads turn a missing or unreadable folder into an empty listing
        // instead of an exception. The limit is tested before each entry, so a maximum of 0 or
        // less lists nothing.
        for (fs::directory_iterator it(root, ec), end;
             !ec && it != end && shown < request.maxDisplayedSavedGames; it.increment(ec)) {
            // Plain files are passed over before the count, so they do not use up places in the
            // list.
            if (!it->is_directory(ec)) continue;
            Log::Info("  {}", it->path().filename().string());
            ++shown;
        }
        Answer([callback] {
            if (callback) callback(SelectUIStatus::UserClosedUI, SavedGameMetadata{});
        });
    });
}

}  // namespace services
