/*
 * Sells from a fixed price list and carries a paid purchase to the listener through one list,
 * `m_owed`, mirrored in a JSON file. A request runs from InitiatePurchase, directly or by way of
 * Answer, to Pay, which appends and saves the entry before PostDelivery queues the listener call;
 * Forget takes it out again. Listener calls are posted to the main thread, and each posted job
 * compares the listener it was queued for with the present one, so a detach in between silences
 * it. Initialize comes first: until it has set the registered products, requests fail as
 * unavailable.
 */
#include "platform/services/local_purchase_service.h"

#include <algorithm>
#include <random>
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
using nlohmann::json;

/// The owed file never holds more than a handful of purchases; anything
/// larger is not ours.
constexpr std::uintmax_t kMaxOwedFileBytes = 1 << 20;
// Goes into each saved record. LoadOwed judges a file by its shape and does not compare this
// number, so raising it alone turns no old file away.
constexpr int kOwedFileVersion = 1;

// The transaction id alone is the identity: two purchases of the same product stay two entries.
bool SameTransaction(const Purchase& a, const std::string& transactionId) {
    return a.transactionId == transactionId;
}

}  // namespace

const std::vector<StoreListing>& LocalPurchaseService::Listing() {
    // Titles say what the pack is, not how much it holds: the amounts are the
    // shop's to tune.
    static const std::vector<StoreListing> listing = {
        {"350gold", "Pouch of Gold", "$0.99"},  {"1000gold", "Sack of Gold", "$2.49"},
        {"3500gold", "Chest of Gold", "$6.99"}, {"180gems", "Handful of Gems", "$1.99"},
        {"420gems", "Bag of Gems", "$4.49"},    {"1150gems", "Hoard of Gems", "$9.99"},
    };
    return listing;
}

LocalPurchaseService::LocalPurchaseService(LocalPurchaseSettings settings)
    : m_settings(std::move(settings)) {}

void LocalPurchaseService::Initialize(PurchaseListener& listener,
                                      const std::vector<ProductDefinition>& products) {
    // Loaded before the job below is posted, because that job walks `m_owed` to deliver what
    // earlier runs left.
    LoadOwed();
    m_listener = &listener;
    m_registered = products;
    Product any;
    const bool sellsSomething = std::any_of(
        products.begin(), products.end(), [&](const ProductDefinition& p) { return FindProduct(p.id, any); });
    engine::MainThread::Post([this, who = &listener, sellsSomething] {
        if (m_listener != who) return;
        if (!sellsSomething) {
            who->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // The listener gets its controller before any delivery is queued. A purchase it starts
        // inside this call may already be in `m_owed` and so be queued twice; PostDelivery drops
        // the second once the first came back `Complete`.
        who->OnInitialized(*this, *this);
        for (const Purchase& purchase : m_owed) {
            // Ids read from disk are not in the held set, so a purchase held in one run is
            // delivered in the next, yet stays held if Initialize is called again in the same run.
            if (!m_heldThisRun.contains(purchase.transactionId)) PostDelivery(purchase, false);
        }
    });
}

void LocalPurchaseService::Detach(PurchaseListener& listener) {
    // A late detach from an earlier listener must not cut off the one that replaced it.
    if (m_listener != &listener) return;
    m_listener = nullptr;
    // Nobody is left to answer the dialog: it goes, and nothing is paid.
    m_asking = false;
}

// Follows the order of registration and leaves out ids the store does not list, so the result can
// be shorter than what was registered.
std::vector<Product> LocalPurchaseService::Products() const {
    std::vector<Product> products;
    for (const ProductDefinition& definition : m_registered) {
        Product product;
        if (FindProduct(definition.id, product)) products.push_back(product);
    }
    return products;
}

// Searches the listing only; whether the id was registered is the caller's check. `product` is
// written only when the answer is true.
bool LocalPurchaseService::FindProduct(const std::string& id, Product& product) const {
    for (const StoreListing& entry : Listing()) {
        if (id == entry.id) {
            product = {entry.id, entry.title, entry.priceText, ProductType::Consumable};
            return true;
        }
    }
    return false;
}

void LocalPurchaseService::InitiatePurchase(const std::string& productId) {
    Product product;
    const bool registered = std::any_of(m_registered.begin(), m_registered.end(),
                                        [&](const ProductDefinition& p) { return p.id == productId; });
    if (!registered || !FindProduct(productId, product)) {
        // FindProduct may have filled nothing in, so the id stands in for the title and the price
        // stays empty.
        PostFailure({productId, productId, "", ProductType::Consumable},
                    PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // One purchase at a time, from the question until its delivery job has run. A purchase held
    // under `Pending` does not set `m_delivering` and so blocks nothing.
    if (m_asking || m_delivering) {
        PostFailure(product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (m_settings.ask) {
        m_question = {product};
        m_asking = true;
        return;
    }
    Pay(product);
}

void LocalPurchaseService::Answer(bool buy) {
    // A second click, or an answer after Detach closed the question, ends here and cannot pay
    // twice.
    if (!m_asking) return;
    m_asking = false;
    if (!buy) {
        PostFailure(m_question.product, PurchaseFailureReason::UserCancelled);
        return;
    }
    Pay(m_question.product);
}

void LocalPurchaseService::Pay(const Product& product) {
    if (m_settings.outcome == PurchaseOutcome::Fail) {
        PostFailure(product, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    const Purchase purchase{product.id, NewTransactionId()};
    // Appended before saving because SaveOwed writes the whole list; on failure the last entry is
    // still this one, so popping it restores the list.
    m_owed.push_back(purchase);
    if (!SaveOwed()) {
        // Not on disk, so not paid: a purchase the game might never be told
        // about again must not be charged.
        m_owed.pop_back();
        PostFailure(product, PurchaseFailureReason::Unknown);
        return;
    }
    if (m_settings.outcome == PurchaseOutcome::Pending) {
        engine::Log::Info("purchases: {} paid ({}), held until the next start", purchase.productId,
                          purchase.transactionId);
        m_heldThisRun.insert(purchase.transactionId);
        return;
    }
    m_delivering = true;
    PostDelivery(purchase, true);
}

void LocalPurchaseService::PostDelivery(const Purchase& purchase, bool isNew) {
    engine::MainThread::Post([this, purchase, isNew, who = m_listener] {
        // Cleared ahead of the early return and of ProcessPurchase: a detached listener cannot
        // leave the store busy, and a listener may start its next purchase from inside the call.
        if (isNew) m_delivering = false;
        // Delivered twice from two starts in a row, or confirmed meanwhile: once is enough.
        const bool stillOwed = std::any_of(m_owed.begin(), m_owed.end(), [&](const Purchase& p) {
            return SameTransaction(p, purchase.transactionId);
        });
        if (!who || m_listener != who || !stillOwed) return;  // stays owed for the next start
        // Any other result keeps the purchase owed until ConfirmPendingPurchase names it or a
        // later start delivers it again.
        if (who->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
            Forget(purchase.transactionId);
    });
}

void LocalPurchaseService::PostFailure(const Product& product, PurchaseFailureReason reason) {
    engine::MainThread::Post([this, product, reason, who = m_listener] {
        if (who && m_listener == who) who->OnPurchaseFailed(product, reason);
    });
}

void LocalPurchaseService::ConfirmPendingPurchase(const Purchase& purchase) {
    Forget(purchase.transactionId);
}

void LocalPurchaseService::Forget(const std::string& transactionId) {
    const auto before = m_owed.size();
    std::erase_if(m_owed, [&](const Purchase& p) { return SameTransaction(p, transactionId); });
    // An unknown or already confirmed id changes nothing, so the file is not rewritten.
    if (m_owed.size() == before) return;
    m_heldThisRun.erase(transactionId);
    // A removal that fails leaves the purchase owed on disk: the next start
    // delivers it again, and the game, which has it recorded, does not grant it twice.
    SaveOwed();
}

std::string LocalPurchaseService::NewTransactionId() {
    // Unique across runs and data folders without a counter on disk: the
    // second it was paid, this run's count and a random part.
    static std::mt19937_64 random{std::random_device{}()};
    // The first purchase of a run at second 1700000000 with random value 255 becomes
    // "local-1700000000-1-00000000000000ff". The count also rises for a purchase whose save then
    // fails.
    return fmt::format("local-{}-{}-{:016x}", device::Device::Current().UnixSeconds(), ++m_paidThisRun,
                       random());
}

void LocalPurchaseService::LoadOwed() {
    // Reading again in the same run could bring back a purchase already forgotten in memory whose
    // removal did not reach the disk.
    if (m_loaded) return;
    m_loaded = true;
    const fs::path path = OwedFile();
    std::string bytes, error;
    const AccountFileRead read = ReadAccountFile(path, kMaxOwedFileBytes, bytes, error);
    if (read == AccountFileRead::Missing) return;
    json record;
    if (read == AccountFileRead::Read) {
        // Parsing without exceptions: malformed text yields a discarded value, which fails the
        // `is_object` test and takes the same path as a wrong shape.
        record = json::parse(bytes, nullptr, false);
        if (!record.is_object() || !record.contains("owed") || !record["owed"].is_array())
            error = "not a list of owed purchases";
    }
    if (!error.empty()) {
        // Kept aside under a dated name, never overwritten: a maintainer can
        // still read what was owed.
        std::error_code ignored;
        const std::string stem = path.filename().string() + ".unreadable-" +
                                 std::to_string(device::Device::Current().UnixSeconds());
        fs::path aside = path.parent_path() / stem;
        // The first free name wins: the plain stem, then the stem with "-2", "-3" and so on, for
        // files set aside within the same second.
        for (int n = 2; fs::exists(aside, ignored); ++n)
            aside = path.parent_path() / (stem + "-" + std::to_string(n));
        fs::rename(path, aside, ignored);
        engine::Log::Warning("purchases: {} cannot be read ({}); kept as {} and starting with nothing owed",
                             path.string(), error, aside.filename().string());
        return;
    }
    int skipped = 0;
    for (const json& entry : record["owed"]) {
        // The type tests must precede `get`, which throws on a value that is not a string. An
        // empty transaction id is refused because entries are told apart by it.
        const bool whole = entry.is_object() && entry.contains("productId") &&
                           entry["productId"].is_string() && entry.contains("transactionId") &&
                           entry["transactionId"].is_string() &&
                           !entry["transactionId"].get<std::string>().empty();
        if (!whole) {
            ++skipped;
            continue;
        }
        const Purchase purchase{entry["productId"].get<std::string>(),
                                entry["transactionId"].get<std::string>()};
        // The first of several entries with one id is kept: ids A, B, A load as A, B. Repeats do
        // not count as damaged.
        const bool seen = std::any_of(m_owed.begin(), m_owed.end(), [&](const Purchase& p) {
            return SameTransaction(p, purchase.transactionId);
        });
        if (!seen) m_owed.push_back(purchase);
    }
    if (skipped > 0)
        engine::Log::Warning("purchases: {} holds {} damaged entries; they are left out", path.string(),
                             skipped);
}

bool LocalPurchaseService::SaveOwed() {
    json owed = json::array();
    // The file is rebuilt from `m_owed` alone, so entries skipped at loading are gone after the
    // next successful save, and an empty list is written as an empty array.
    for (const Purchase& purchase : m_owed)
        owed.push_back({{"productId", purchase.productId}, {"transactionId", purchase.transactionId}});
    const json record = {{"version", kOwedFileVersion}, {"owed", owed}};
    std::string error;
    std::error_code ignored;
    // The error can be ignored here: if the folder is still absent, the write below fails and
    // reports it.
    fs::create_directories(m_settings.dataDir, ignored);
    if (WriteFileAtomically(OwedFile(), record.dump(2) + "\n", error)) return true;
    engine::Log::Error("purchases: cannot write {}: {}", OwedFile().string(), error);
    return false;
}

}  // namespace services
