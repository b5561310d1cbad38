// The purchases owed: `<data>/purchases-owed.json`, which a crash, a damaged
// disk or a hand edit may have left in any shape.
//
// A file that does not read is kept aside and the store starts with nothing
// owed; one that reads owes each transaction once, never with an empty id.
// Confirming a purchase writes the rest, which the next start reads back
// exactly.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_temp_folder.h"
#include "platform/engine/main_thread.h"
#include "platform/services/local_purchase_service.h"

namespace {

const std::vector<services::ProductDefinition> kProducts = {{"350gold"}, {"1000gold"}, {"3500gold"},
                                                            {"180gems"}, {"420gems"},  {"1150gems"}};

/// The game's side, which never answers: the owed list stays as read.
class Listener final : public services::PurchaseListener {
public:
    void OnInitialized(services::PurchaseController&, services::PurchaseExtensions&) override {}
    void OnInitializeFailed(services::InitializationFailureReason) override {}
    services::PurchaseProcessingResult ProcessPurchase(const services::Purchase&) override {
        return services::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const services::Product&, services::PurchaseFailureReason) override {}
};

bool SameOwed(const std::vector<services::Purchase>& a, const std::vector<services::Purchase>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].productId != b[i].productId || a[i].transactionId != b[i].transactionId) return false;
    return true;
}

/// One start of the store on `dataDir`: what it owes once the owed file is read.
std::vector<services::Purchase> StartAndConfirmFirst(const std::filesystem::path& dataDir,
                                                     std::vector<services::Purchase>* afterConfirm) {
    services::LocalPurchaseSettings settings;
    settings.dataDir = dataDir;
    services::LocalPurchaseService service(settings);
    Listener listener;
    service.Initialize(listener, kProducts);
    const std::vector<services::Purchase> owed = service.Owed();
    if (afterConfirm && !owed.empty()) {
        service.ConfirmPendingPurchase(owed.front());
        *afterConfirm = service.Owed();
    }
    service.Detach(listener);
    engine::MainThread::ResetClassState();  // the deliveries it posted name this service
    return owed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RemoveTempFolderAtExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path& dataDir = fuzz::FreshTempFolder();
    const std::filesystem::path file = dataDir / services::LocalPurchaseService::kOwedFileName;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    std::vector<services::Purchase> rest;
    const std::vector<services::Purchase> owed = StartAndConfirmFirst(dataDir, &rest);

    std::set<std::string> ids;
    for (const services::Purchase& purchase : owed) {
        fuzz::Check(!purchase.transactionId.empty(), "a purchase is owed without a transaction id");
        fuzz::Check(ids.insert(purchase.transactionId).second, "a transaction is owed twice");
    }
    std::error_code ec;
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
        (void)entry;
        ++entries;
    }
    // Read or kept aside: either way exactly one file is left, the owed file or its aside copy.
    fuzz::Check(entries == 1, "the owed file was neither kept nor set aside");
    if (owed.empty()) return 0;

    fuzz::Check(rest.size() + 1 == owed.size(), "confirming one purchase did not remove exactly it");
    const std::vector<services::Purchase> next = StartAndConfirmFirst(dataDir, nullptr);
    fuzz::Check(SameOwed(next, rest), "the owed file written after a confirmation reads back otherwise");
    return 0;
}
