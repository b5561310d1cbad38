/*
 * Turns finished writes of the save store into a short list of copies on disk. The store's writer
 * calls the hook set by Attach, which leaves the record in a one-place slot; the keeper's thread
 * takes it from there, decrypts and sums it up, then adds a copy, replaces the newest or passes
 * the save over. The mutex covers the slot and the flags, while the key and the list of copies
 * belong to that thread alone. The hook owns the keeper and the static pointer merely watches it,
 * so dropping the hook lets the thread end. Waiting for the history means draining the store first
 * and the keeper second.
 */
#include "persistence/save_history.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "items/inventory_record.h"
#include "persistence/aes.h"
#include "persistence/prefs_keys.h"
#include "persistence/save_keys.h"
#include "persistence/save_record.h"
#include "persistence/value_text.h"
#include "platform/crypto/aes128_cbc.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs_files.h"
#include "platform/prefs/store.h"

namespace fs = std::filesystem;

namespace {

// ParseFile refuses a file whose first line differs from this, so changing the text drops the
// copies already on disk from the list.
constexpr std::string_view kMagic = "Delve save history 1";
constexpr std::string_view kFilePrefix = "save-";
constexpr std::string_view kFileSuffix = ".rec";
constexpr std::string_view kRecordLine = "record";
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;  ///< larger files are not ours (64 MiB)

/// The plain value of `key` in a record, or none.
const std::string* ValueOf(const DataState& data, std::string_view key) {
    // The pointer returned leads into `data` and is valid only as long as that record is left
    // unchanged.
    for (const SaveData& item : data.items) {
        if (item.Key == key) return &item.Value;
    }
    return nullptr;
}

std::string FileName(std::uint64_t sequence) {
    // Six digits are a minimum width: 7 gives "save-000007.rec" and 1234567 gives
    // "save-1234567.rec". Longer names do no harm, because the order comes from the parsed number
    // and not from the text.
    return fmt::format("{}{:06}{}", kFilePrefix, sequence, kFileSuffix);
}

/// The sequence number in a history file's name; none for other files.
std::optional<std::uint64_t> SequenceOf(const std::string& name) {
    if (!name.starts_with(kFilePrefix) || !name.ends_with(kFileSuffix)) return std::nullopt;
    // The prefix and suffix cannot overlap, so a name that passed both tests has at least nine
    // characters and the subtraction cannot wrap.
    const std::string_view digits = std::string_view(name).substr(
        kFilePrefix.size(), name.size() - kFilePrefix.size() - kFileSuffix.size());
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole middle part must be a number: "save-.rec" has no digits, "save-12a.rec" stops
    // early at the "a", and a number beyond 64 bits reports an error.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string FileText(const SaveHistoryEntry& e) {
    // The record has to come last, since the reader takes everything after the "record" line as
    // the record.
    return fmt::format(
        "{}\nsequence {}\ngeneration {}\nsaved {}\nsince {}\nlevel {}\ngold {}\nitems {}\nbattles {}\n{}\n{}",
        kMagic, e.sequence, e.generation, e.savedAt, e.since, e.level, value_text::FormatFloat(float(e.gold)),
        e.items, e.battles, kRecordLine, e.record);
}

/// A history file's entry; none (with `why`) when it is not one.
std::optional<SaveHistoryEntry> ParseFile(const std::string& text, std::string& why) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kMagic) {
        why = "not a save history file";
        return std::nullopt;
    }
    SaveHistoryEntry e;
    bool sawRecord = false;
    while (std::getline(in, line)) {
        if (line == kRecordLine) {
            sawRecord = true;
            // Takes the remaining bytes unchanged, line breaks included, so the record comes back
            // exactly as it was stored.
            e.record.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            break;
        }
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;  // a newer build's line
        const std::string name = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        // A name not listed here is ignored and a missing one leaves its field at the default, so
        // header lines can be added without making older files unreadable.
        if (name == "sequence")
            e.sequence = static_cast<std::uint64_t>(std::strtoull(value.c_str(), nullptr, 10));
        else if (name == "generation")
            e.generation = std::strtoull(value.c_str(), nullptr, 10);
        else if (name == "saved")
            e.savedAt = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "since")
            e.since = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "level")
            e.level = value_text::ParseInt(value);
        else if (name == "gold")
            e.gold = value_text::ParseFloat(value);
        else if (name == "items")
            e.items = value_text::ParseInt(value);
        else if (name == "battles")
            e.battles = value_text::ParseInt(value);
    }
    // Catches a file cut off in its header or straight after the "record" line.
    if (!sawRecord || e.record.empty()) {
        why = "it holds no record";
        return std::nullopt;
    }
    return e;
}

/// The stored record's JSON with a key derived once: the keeper's own, so it
/// never shares the cipher's cached key with the main thread.
crypto::Result<DataState> DecodeWithKey(std::string_view stored, const crypto::Bytes& key,
                                        std::string_view iv) {
    auto cipher = crypto::Base64Decode(stored);
    if (!cipher) return crypto::Result<DataState>::Failure("the record is not Base64");
    // CBC decrypts whole blocks of 16 bytes, so a record of 40 bytes is refused here, before the
    // cipher sees it.
    if (cipher.Value().size() % crypto::kAesBlockBytes != 0)
        return crypto::Result<DataState>::Failure("the record is not a whole number of cipher blocks");
    auto plain = crypto::Aes128CbcDecrypt(key, crypto::AsBytes(iv), cipher.Value());
    if (!plain) return crypto::Result<DataState>::Failure(plain.Error());
    // Zero bytes at the end are padding to the parser; JSON text never ends in one, so stripping
    // them loses nothing of the record.
    std::string json = crypto::AsText(plain.Value());
    while (!json.empty() && json.back() == '\0') json.pop_back();
    return ParseRecordJson(json);
}

}  // namespace

// ---- an entry ---------------------------------------------------------------------------

std::string SaveHistoryEntry::Summary() const {
    // Gold is rounded down, so 99.9 shows as 99 and the text never promises more than the wallet
    // holds.
    return fmt::format("level {}, {} gold, {} item{}, {} battle{}", level,
                       static_cast<long long>(std::floor(gold)), items, items == 1 ? "" : "s", battles,
                       battles == 1 ? "" : "s");
}

std::string SaveHistoryEntry::TimeText() const {
    const auto time = static_cast<std::time_t>(savedAt);
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

bool SaveHistoryEntry::SameSummary(const SaveHistoryEntry& other) const {
    // Gold is compared exactly, also against entries read back from disk, so the text form written
    // by FileText decides whether a save after a restart counts as the same.
    return level == other.level && gold == other.gold && items == other.items && battles == other.battles;
}

SaveHistoryEntry SaveHistory::Summarise(const DataState& data) {
    SaveHistoryEntry e;
    auto read = [&](const auto& key) { return ValueOf(data, std::string_view(key.name)); };
    // A record without this key gets the key's own default and not zero; the other figures stay at
    // 0 when their keys are absent.
    e.level = keys::lvlMax.whenAbsent;
    if (const std::string* v = read(keys::lvlMax)) e.level = value_text::ParseInt(*v);
    if (const std::string* v = read(keys::gold)) e.gold = value_text::ParseFloat(*v);
    if (const std::string* v = read(keys::level_count)) e.battles = value_text::ParseInt(*v);
    if (const std::string* v = read(keys::Inventory)) {
        // A bag that does not parse counts as no items and does not fail the summary.
        if (auto bag = InventoryFromJson(*v)) {
            // Negative counters count as zero, so stacks of 3, -1 and 2 add up to 5.
            for (const InventorySaveData& stack : bag->items) e.items += std::max(stack.Counter, 0);
        }
    }
    return e;
}

// ---- the keeper ---------------------------------------------------------------------------

class SaveHistory::Keeper {
public:
    Keeper(fs::path folder, CipherSettings cipher)
        : m_folder(std::move(folder)), m_cipher(std::move(cipher)) {
        m_thread = std::thread([this] { Run(); });
    }
    ~Keeper() {
        {
            // The flag changes under the lock so that Run cannot test it, miss the wake-up and
            // then sleep through the join below.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    const fs::path& Folder() const { return m_folder; }
    // Called from the main thread while the writer's thread reads the value in Written, hence the
    // atomic. Relaxed order is enough because no other data is published through it.
    void NoteSave(std::int64_t unixSeconds) { m_lastSave.store(unixSeconds, std::memory_order_relaxed); }

    /// The writer thread's hand-over: the newest waiting generation wins.
    void Written(std::uint64_t generation, const prefs::PrefsEntries& written) {
        const std::string_view key(keys::profile.name);
        // A handful of entries: a plain search holds whatever order the writer keeps them in.
        auto at = std::find_if(written.begin(), written.end(),
                               [&](const auto& entry) { return entry.first == key; });
        // A generation without the record's key, or with no text under it, has nothing to keep.
        if (at == written.end() || at->first != key || !at->second) return;
        {
            std::lock_guard lock(m_mutex);
            // The slot holds one job. If generations 5, 6 and 7 arrive while 4 is being kept, 7
            // replaces the other two and only it is looked at, so a slow disk cannot build up a
            // queue.
            m_waiting = Job{generation, at->second, m_lastSave.load(std::memory_order_relaxed)};
        }
        m_wake.notify_one();
    }

    void Flush() {
        std::unique_lock lock(m_mutex);
        // Both tests are needed: while a job is being kept the slot is already empty, and only
        // m_busy shows that work is still going on.
        m_idle.wait(lock, [this] { return !m_busy && !m_waiting; });
    }

private:
    struct Job {
        std::uint64_t generation = 0;
        prefs::SharedText record;
        std::int64_t savedAt = 0;
    };

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_waiting.has_value() || m_stopping; });
            // An empty slot at this point means the keeper is stopping. Testing the slot and not
            // m_stopping lets a job that is still waiting be kept before the thread ends.
            if (!m_waiting) return;
            Job job = std::move(*m_waiting);
            m_waiting.reset();
            // Set under the same lock that emptied the slot, so Flush never sees both clear while
            // a job is in hand.
            m_busy = true;
            // Keeping a job decrypts and writes files; with the lock held, the store's writer
            // would be stuck in Written for that long.
            lock.unlock();
            Keep(job);
            lock.lock();
            m_busy = false;
            m_idle.notify_all();
        }
    }

    void Keep(const Job& job) {
        // The set-up waits for the first job so that its disk reads and the costly key derivation
        // run on this thread and not in the constructor on the caller's.
        if (!m_started) {
            m_started = true;
            RemoveStaleTemporaries();
            // List appends the history folder itself, so it gets the data folder above it.
            m_kept = SaveHistory::List(m_folder.parent_path());
            auto key =
                crypto::Pbkdf2HmacSha1(crypto::AsBytes(m_cipher.password), crypto::AsBytes(m_cipher.saltKey),
                                       AES::kIterations, AES::KeyLength / 8);
            if (key) m_key = std::move(key).Value();
        }
        // Decrypting is also the check: a record that does not parse gets no copy and pushes no
        // readable one out of the list.
        auto record = DecodeWithKey(*job.record, m_key, m_cipher.viKey);
        if (!record) {
            engine::Log::Warning("save history: generation {} is not kept: {}", job.generation,
                                 record.Error());
            return;
        }
        SaveHistoryEntry entry = SaveHistory::Summarise(record.Value());
        // The list is sorted newest first, so its front holds the highest number: after 42 comes
        // 43, even when 42 is about to be replaced. The new copy therefore never shares a file
        // name with the one it replaces.
        entry.sequence = m_kept.empty() ? 1 : m_kept.front().sequence + 1;
        entry.generation = job.generation;
        entry.savedAt = entry.since = job.savedAt;
        entry.record = *job.record;
        // The same stretch of play (no battle started, no level won, a few
        // minutes): the newest copy gives way to this later one, so a visit to
        // the shop takes one place in the list, not ten.
        bool replacesNewest = false;
        if (!m_kept.empty()) {
            const SaveHistoryEntry& newest = m_kept.front();
            // The older copy stays with its own time and bytes, even if the records differ in
            // something the summary leaves out.
            if (newest.SameSummary(entry)) return;
            // The stretch is measured from its first save. With that at 1000, a save at 1299
            // replaces the copy and keeps 1000 as its start, while one at 1300 begins a new entry.
            // A clock set back before the start also begins a new entry.
            replacesNewest = newest.level == entry.level && newest.battles == entry.battles &&
                             entry.savedAt >= newest.since && entry.savedAt - newest.since < kStretchSeconds;
            if (replacesNewest) entry.since = newest.since;
        }

        std::error_code error;
        fs::create_directories(m_folder, error);
        prefs::PrefsFiles files(m_folder, FileName(entry.sequence));
        const prefs::IoStatus written = files.WriteGeneration(FileText(entry));
        if (!written.ok) {
            // Not worth more than a line: the record itself is safe in the store.
            engine::Log::Warning("save history: could not keep generation {}: {}", job.generation,
                                 written.error);
            return;
        }
        entry.file = files.Store();
        entry.record.clear();  // on disk now; the list in memory only compares summaries
        if (replacesNewest) {
            // Only now that the later copy is on disk.
            fs::remove(m_kept.front().file, error);
            m_kept.erase(m_kept.begin());
        }
        // Going in at the front keeps the list newest first, which the number, the comparison and
        // the trimming below rely on.
        m_kept.insert(m_kept.begin(), std::move(entry));
        // A loop and not a single test, because the list read from disk at the start may already
        // hold more than the limit.
        while (m_kept.size() > kKept) {
            fs::remove(m_kept.back().file, error);
            m_kept.pop_back();
        }
    }

    /// The temporaries of copies a killed run never finished.
    void RemoveStaleTemporaries() const {
        std::error_code error;
        for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
            const std::string owner(prefs::PrefsFiles::TemporaryOwner(it->path().filename().string()));
            // Only a temporary whose owner has a history file's name is removed; other files in
            // the folder are left alone.
            if (!owner.empty() && SequenceOf(owner) && it->is_regular_file(error))
                fs::remove(it->path(), error);
        }
    }

    fs::path m_folder;
    CipherSettings m_cipher;
    std::atomic<std::int64_t> m_lastSave{0};
    // The keeper thread's own.
    bool m_started = false;
    crypto::Bytes m_key;
    std::vector<SaveHistoryEntry> m_kept;  // newest first

    std::mutex m_mutex;  // guards what follows
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // last: starts once everything above exists
};

// ---- the class ---------------------------------------------------------------------------

void SaveHistory::Attach(const CipherSettings& cipher) {
    prefs::StoreFile& store = prefs::Store::File();
    if (!store.IsFileBacked()) return;
    const fs::path folder = store.StorePath().parent_path() / kSaveHistoryFolder;
    std::shared_ptr<Keeper> keeper = m_keeper.lock();
    // Attaching again for the same folder reuses the running keeper. Two of them would each hold
    // their own list and could give out the same sequence number.
    if (!keeper || keeper->Folder() != folder) {
        // Lets the keeper of the previous folder finish the job it has before the new one takes
        // its place.
        if (keeper) keeper->Flush();
        keeper = std::make_shared<Keeper>(folder, cipher);
        m_keeper = keeper;
    }
    // The hook holds the keeper, so a write finishing while the game resets never finds it gone.
    store.SetAfterWrite([keeper](std::uint64_t generation, const prefs::PrefsEntries& written) {
        keeper->Written(generation, written);
    });
    m_attachedTo = store.StorePath();
}

void SaveHistory::NoteSave() {
    if (auto keeper = m_keeper.lock()) keeper->NoteSave(device::Device::Current().UnixSeconds());
}

void SaveHistory::Flush() {
    std::shared_ptr<Keeper> keeper = m_keeper.lock();
    if (!keeper) return;
    prefs::Store::Flush();  // the writer hands each generation over before it counts as done
    keeper->Flush();
}

std::vector<SaveHistoryEntry> SaveHistory::List(const fs::path& dataDir) {
    std::vector<SaveHistoryEntry> entries;
    const fs::path folder = dataDir / kSaveHistoryFolder;
    std::error_code error;
    // A missing folder sets the error and the loop never starts, so a game without history gets an
    // empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto sequence = SequenceOf(name);
        if (!sequence) continue;  // a temporary, or not ours
        const prefs::FileRead read = prefs::PrefsFiles::ReadWhole(it->path());
        // Begins as the read error; ParseFile puts its own reason there when the bytes were read
        // but are not an entry.
        std::string why = read.error;
        std::optional<SaveHistoryEntry> entry;
        if (read.outcome == prefs::FileRead::Outcome::Read && read.bytes.size() <= kMaxFileBytes)
            entry = ParseFile(read.bytes, why);
        if (!entry) {
            engine::Log::Warning("save history: {} is skipped: {}", it->path().string(), why);
            continue;
        }
        entry->sequence = *sequence;  // the name decides the order
        entry->file = it->path();
        entries.push_back(std::move(*entry));
    }
    // A directory is walked in no particular order, so the newest-first promise rests on this
    // sort.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.sequence > b.sequence; });
    return entries;
}

crypto::Result<DataState> SaveHistory::Open(const SaveHistoryEntry& entry, const CipherSettings& cipher) {
    // Needs an entry with its record text, as List returns them; the keeper clears that text in
    // its own list after writing.
    return DecodeRecord(entry.record, cipher);
}

void SaveHistory::ResetClassState() {
    if (std::shared_ptr<Keeper> keeper = m_keeper.lock()) {
        if (prefs::Store::IsOpen()) {
            // The order matters: the flush hands over writes still under way, and only then may
            // the hook be dropped. Dropped first, the last saves would never reach the keeper.
            prefs::Store::Flush();
            prefs::Store::File().SetAfterWrite({});
        }
        keeper->Flush();
    }  // the last hold on the keeper: its thread ends here
    m_keeper.reset();
    m_attachedTo.clear();
}
