// The local store: a paid purchase is owed on disk before the game hears of
// it, stays owed until the game confirms its grant (across restarts), and
// each setting, the player's answers and the refusals answer as a store would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/local_purchase_service.h"
#include "testing/harness.h"
#include "testing/log_capture.h"

namespace {

namespace fs = std::filesystem;
using services::LocalPurchaseService;
using services::LocalPurchaseSettings;
using services::Purchase;
using services::PurchaseFailureReason;
using services::PurchaseOutcome;
using services::PurchaseProcessingResult;

// Runs LocalPurchaseService against a recording shop listener and compares what was delivered,
// what failed and what the owed file holds. Most tests begin with Start, which initializes a
// service on the harness's data folder and steps a frame, after which the listener has its
// controller. Purchases go through that controller, and their results arrive on later frames.
// Another Start on the same folder plays the next start of the game, and the owed file is what
// carries purchases over to it.
const std::vector<services::ProductDefinition> kProducts = {{"350gold"}, {"1000gold"}, {"3500gold"},
                                                            {"180gems"}, {"420gems"},  {"1150gems"}};

// A file that is missing reads as an empty string, so a search for a transaction id in it simply
// finds nothing.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The shop's side: records what it hears and answers as told.
class Listener final : public services::PurchaseListener {
public:
    // Complete lets the service drop the purchase from what it owes; Pending keeps it owed until
    // it is confirmed.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Null until initialization succeeds. It points into the service, so it must not be used after
    // the service is gone.
    services::PurchaseController* controller = nullptr;
    std::optional<services::InitializationFailureReason> initFailure;
    std::vector<Purchase> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    /// The owed file as it stood when each purchase was delivered.
    std::vector<std::string> fileAtDelivery;
    // Has to be set before the service can deliver anything, or the snapshot would be read from an
    // empty path.
    fs::path owedFile;

    void OnInitialized(services::PurchaseController& c, services::PurchaseExtensions&) override {
        controller = &c;
    }
    void OnInitializeFailed(services::InitializationFailureReason reason) override { initFailure = reason; }
    PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override {
        delivered.push_back(purchase);
        // Read inside the callback, before the answer goes back, so the snapshot proves that the
        // purchase was on disk first and not merely by the end of the frame.
        fileAtDelivery.push_back(ReadText(owedFile));
        return answer;
    }
    void OnPurchaseFailed(const services::Product& product, PurchaseFailureReason reason) override {
        // Refusals are recorded too, in the order they arrive, so tests can tell them apart by
        // index.
        failures.emplace_back(product.id, reason);
    }
};

class LocalPurchaseServiceTest : public ::testing::Test {
protected:
    /// A service on the harness's data folder, started with `listener`: one start of the game.
    std::unique_ptr<LocalPurchaseService> Start(Listener& listener, bool ask = false,
                                                PurchaseOutcome outcome = PurchaseOutcome::Succeed) {
        LocalPurchaseSettings settings;
        settings.dataDir = harness.dataDir();
        settings.ask = ask;
        settings.outcome = outcome;
        auto service = std::make_unique<LocalPurchaseService>(settings);
        // Set ahead of Initialize, because a purchase left over from an earlier start may be
        // delivered without the test asking for one.
        listener.owedFile = service->OwedFile();
        service->Initialize(listener, kProducts);
        // Initialization is answered on a frame. Tests use the controller right after Start, so
        // that frame is stepped here.
        harness.StepFrames(1);
        return service;
    }

    /// Owed files kept aside as unreadable in the data folder.
    int KeptAside() const {
        // Counted by prefix, because the rest of the name is not fixed.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(harness.dataDir()))
            kept += entry.path().filename().string().starts_with("purchases-owed.json.unreadable-") ? 1 : 0;
        return kept;
    }

    delvetest::Harness harness;
};

TEST_F(LocalPurchaseServiceTest, ListsTheSixPacksWithPricesAndSellsNothingElse) {
    Listener shop;
    auto store = Start(shop);
    // An assertion, since the lines below would go through a null pointer if the store had not
    // started.
    ASSERT_NE(shop.controller, nullptr);
    const auto products = shop.controller->Products();
    ASSERT_EQ(products.size(), kProducts.size());
    for (const auto& product : products) {
        EXPECT_FALSE(product.title.empty()) << product.id;
        EXPECT_TRUE(product.priceText.starts_with("$")) << product.id;
    }
    // This id was never registered. The call itself is allowed; the refusal comes as a failure on
    // the next frame and nothing is delivered.
    shop.controller->InitiatePurchase("9999gems");
    harness.StepFrames(1);
    ASSERT_EQ(shop.failures.size(), 1u);
    EXPECT_EQ(shop.failures[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_TRUE(shop.delivered.empty());

    // A game that registers only what the store does not sell cannot start it.
    Listener stranger;
    LocalPurchaseService other({harness.dataDir()});
    // "unknown" is not on sale, so no product is left and initialization fails as a whole instead
    // of starting with an empty shop.
    other.Initialize(stranger, {{"unknown"}});
    harness.StepFrames(1);
    EXPECT_EQ(stranger.initFailure, services::InitializationFailureReason::NoProductsAvailable);
}

TEST_F(LocalPurchaseServiceTest, APaidPurchaseIsOwedOnDiskBeforeItIsDeliveredAndGoesWhenComplete) {
    Listener shop;
    auto store = Start(shop);
    shop.controller->InitiatePurchase("420gems");
    EXPECT_TRUE(shop.delivered.empty()) << "never during the call";
    harness.StepFrames(1);
    ASSERT_EQ(shop.delivered.size(), 1u);
    EXPECT_EQ(shop.delivered[0].productId, "420gems");
    // Must not be empty, because searching for an empty string succeeds in any file and the next
    // check would prove nothing.
    ASSERT_FALSE(shop.delivered[0].transactionId.empty());
    EXPECT_NE(shop.fileAtDelivery[0].find(shop.delivered[0].transactionId), std::string::npos);
    // The listener answers Complete by default, so the debt is settled by the return value alone,
    // without a confirmation.
    EXPECT_TRUE(store->Owed().empty());
    EXPECT_EQ(ReadText(store->OwedFile()).find(shop.delivered[0].transactionId), std::string::npos);

    // Two purchases never share a transaction id.
    shop.controller->InitiatePurchase("420gems");
    harness.StepFrames(1);
    ASSERT_EQ(shop.delivered.size(), 2u);
    EXPECT_NE(shop.delivered[0].transactionId, shop.delivered[1].transactionId);
}

TEST_F(LocalPurchaseServiceTest, APendingPurchaseIsDeliveredAgainAtEveryStartUntilConfirmed) {
    // Kept outside the blocks so that the next start can compare with it and confirm it after the
    // first listener is gone.
    Purchase paid;
    {
        Listener shop;
        shop.answer = PurchaseProcessingResult::Pending;  // the game could not store its grant
        auto store = Start(shop);
        shop.controller->InitiatePurchase("1000gold");
        harness.StepFrames(1);
        ASSERT_EQ(shop.delivered.size(), 1u);
        paid = shop.delivered[0];
    }
    {
        Listener shop;  // the next start: delivered again, the same transaction
        shop.answer = PurchaseProcessingResult::Pending;
        auto store = Start(shop);
        // One more frame, so that the delivery is seen even if it does not come with the one Start
        // has already stepped.
        harness.StepFrames(1);
        ASSERT_EQ(shop.delivered.size(), 1u);
        EXPECT_EQ(shop.delivered[0].transactionId, paid.transactionId);
        EXPECT_EQ(shop.delivered[0].productId, "1000gold");
        // Confirmed with the copy from the previous start, so the match cannot depend on an object
        // of this run. No frame follows, and yet the next start must find nothing owed.
        shop.controller->ConfirmPendingPurchase(paid);  // stored at last
    }
    Listener shop;
    auto store = Start(shop);
    harness.StepFrames(1);
    EXPECT_TRUE(shop.delivered.empty());
}

TEST_F(LocalPurchaseServiceTest, APurchaseKilledBeforeItsAnswerIsDeliveredAtTheNextStart) {
    {
        Listener shop;
        auto store = Start(shop);
        // The debt has to be written within this call: the shop detaches right after it, no frame
        // runs in between, and the next start still finds the purchase.
        shop.controller->InitiatePurchase("180gems");
        store->Detach(shop);  // the game goes before the delivery's frame
        harness.StepFrames(2);
        // A detached listener hears nothing, even when the frame of its delivery comes round.
        EXPECT_TRUE(shop.delivered.empty());
    }
    Listener shop;
    auto store = Start(shop);
    harness.StepFrames(1);
    ASSERT_EQ(shop.delivered.size(), 1u);
    EXPECT_EQ(shop.delivered[0].productId, "180gems");
    EXPECT_TRUE(store->Owed().empty());
}

TEST_F(LocalPurchaseServiceTest, AGarbledOwedFileIsKeptAsideWithOneLineAndTheStoreStillSells) {
    struct Case {
        const char* what;
        const char* content;
        std::size_t owedAfter;
        bool keptAside;
    };
    // Text that cannot be parsed, or has no list, is set aside whole and nothing is owed. In the
    // last row the list is good, so its entries are judged singly: "t1" stays, while the numeric
    // product id and the empty transaction id are dropped, leaving 1.
    const Case cases[] = {
        {"not JSON", "{\"owed\": [ {\"productId\": \"350g", 0, true},
        {"no list", "{\"owed\": 7}", 0, true},
        {"one damaged entry among whole ones",
         "{\"owed\": [{\"productId\": \"350gold\", \"transactionId\": \"t1\"}, {\"productId\": 3},"
         " {\"productId\": \"180gems\", \"transactionId\": \"\"}]}",
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path owed = harness.dataDir() / LocalPurchaseService::kOwedFileName;
        std::ofstream(owed, std::ios::binary) << c.content;
        delvetest::LogCapture log;
        Listener shop;
        // With Complete, the recovered purchase would be settled on delivery and Owed() would be
        // empty, so the count could not show what was read.
        shop.answer = PurchaseProcessingResult::Pending;
        auto store = Start(shop);
        harness.StepFrames(1);
        EXPECT_EQ(store->Owed().size(), c.owedAfter);
        EXPECT_EQ(shop.delivered.size(), c.owedAfter);
        // One warning for each file, even in the last row, where two entries are damaged.
        EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
        EXPECT_EQ(KeptAside(), c.keptAside ? 1 : 0) << "the garbled file is kept, beside the new one";
        shop.controller->InitiatePurchase("350gold");
        harness.StepFrames(1);
        // The counts go from 0 to 1, and from 1 to 2 in the last row, where "350gold" is already
        // owed under "t1": a new purchase of the same product adds an entry and does not replace
        // the old one.
        EXPECT_EQ(store->Owed().size(), c.owedAfter + 1) << "a new purchase is owed in a fresh file";
        store->Detach(shop);
        // The cases share one data folder. A purchase still owed or a file set aside here would be
        // counted again by the next case.
        fs::remove(owed);
        for (const auto& entry : fs::directory_iterator(harness.dataDir()))
            if (entry.path().filename().string().starts_with("purchases-owed.json.unreadable-"))
                fs::remove(entry.path());
    }
}

TEST_F(LocalPurchaseServiceTest, EachHeadlessSettingAnswersAtOnceWithoutAsking) {
    struct Case {
        PurchaseOutcome outcome;
        std::size_t delivered;
        std::optional<PurchaseFailureReason> failure;
        std::size_t owed;
    };
    const Case cases[] = {
        {PurchaseOutcome::Succeed, 1, std::nullopt, 0},
        {PurchaseOutcome::Fail, 0, PurchaseFailureReason::PaymentDeclined, 0},
        {PurchaseOutcome::Pending, 0, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Clears what an earlier case may have left. Removing a file that does not exist is no
        // error, as on the first pass.
        fs::remove(harness.dataDir() / LocalPurchaseService::kOwedFileName);
        Listener shop;
        auto store = Start(shop, false, c.outcome);
        shop.controller->InitiatePurchase("3500gold");
        EXPECT_EQ(store->Question(), nullptr);
        // Two frames, so that a delivery which should not happen in the Pending case would have
        // time to show.
        harness.StepFrames(2);
        EXPECT_EQ(shop.delivered.size(), c.delivered);
        EXPECT_EQ(store->Owed().size(), c.owed);
        if (c.failure) {
            ASSERT_EQ(shop.failures.size(), 1u);
            EXPECT_EQ(shop.failures[0].second, *c.failure);
        } else {
            EXPECT_TRUE(shop.failures.empty());
        }
        store->Detach(shop);
    }
}

TEST_F(LocalPurchaseServiceTest, PendingPaysButDeliversOnlyAtTheNextStart) {
    {
        Listener shop;
        auto store = Start(shop, false, PurchaseOutcome::Pending);
        shop.controller->InitiatePurchase("1150gems");
        harness.StepFrames(1);
        // If the first purchase still counted as under way, this one would fail with
        // ExistingPurchasePending and show up in the failures below.
        shop.controller->InitiatePurchase("350gold");  // not under way any more: a second one is paid too
        harness.StepFrames(1);
        EXPECT_TRUE(shop.failures.empty());
        // The hub again in the same run: still held back.
        Listener again;
        // Initializing the same service again is not a new start, so purchases held back in this
        // run stay held back for the new listener too.
        store->Initialize(again, kProducts);
        harness.StepFrames(2);
        EXPECT_TRUE(again.delivered.empty());
        EXPECT_EQ(store->Owed().size(), 2u);
    }
    Listener shop;
    auto store = Start(shop);
    harness.StepFrames(1);
    ASSERT_EQ(shop.delivered.size(), 2u);
    // Deliveries follow the order of payment, so the owed file has to keep that order.
    EXPECT_EQ(shop.delivered[0].productId, "1150gems");
    EXPECT_EQ(shop.delivered[1].productId, "350gold");
}

TEST_F(LocalPurchaseServiceTest, TheWindowAsksAndTheAnswerDecides) {
    struct Case {
        const char* what;
        PurchaseOutcome outcome;
        bool buy;
        std::size_t delivered;
        std::optional<PurchaseFailureReason> failure;
    };
    // Cancel wins over the configured outcome: in the last row payments would fail, yet the reason
    // is UserCancelled, because no payment is tried. The setting counts only after the player
    // agrees to buy.
    const Case cases[] = {
        {"buy", PurchaseOutcome::Succeed, true, 1, std::nullopt},
        {"cancel", PurchaseOutcome::Succeed, false, 0, PurchaseFailureReason::UserCancelled},
        {"buy, declined", PurchaseOutcome::Fail, true, 0, PurchaseFailureReason::PaymentDeclined},
        {"cancel while payments fail", PurchaseOutcome::Fail, false, 0, PurchaseFailureReason::UserCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener shop;
        auto store = Start(shop, true, c.outcome);
        shop.controller->InitiatePurchase("180gems");
        // Frames pass with no answer given, and the question must neither time out nor be answered
        // by itself.
        harness.StepFrames(3);
        ASSERT_NE(store->Question(), nullptr) << "the question waits for the player";
        EXPECT_EQ(store->Question()->product.id, "180gems");
        EXPECT_EQ(store->Question()->product.priceText, "$1.99");
        EXPECT_TRUE(shop.delivered.empty());
        // Another purchase while the question stands is refused, and the question stays.
        shop.controller->InitiatePurchase("420gems");
        harness.StepFrames(1);
        // This refusal takes index 0 in each row, so a failure of the asked purchase is looked for
        // at index 1 below.
        ASSERT_EQ(shop.failures.size(), 1u);
        EXPECT_EQ(shop.failures[0],
                  std::pair(std::string("420gems"), PurchaseFailureReason::ExistingPurchasePending));
        store->Answer(c.buy);
        EXPECT_EQ(store->Question(), nullptr);
        harness.StepFrames(1);
        EXPECT_EQ(shop.delivered.size(), c.delivered);
        if (c.failure) {
            ASSERT_EQ(shop.failures.size(), 2u);
            EXPECT_EQ(shop.failures[1], std::pair(std::string("180gems"), *c.failure));
        }
        // Holds for each row: the bought pack is settled on delivery, and the others were never
        // paid.
        EXPECT_TRUE(store->Owed().empty());
        store->Detach(shop);
    }
}

TEST_F(LocalPurchaseServiceTest, TheDialogGoesWithTheShopThatAskedAndNothingIsPaid) {
    Listener shop;
    auto store = Start(shop, true);
    shop.controller->InitiatePurchase("350gold");
    // The question stands as soon as the call returns, with no frame stepped.
    ASSERT_NE(store->Question(), nullptr);
    store->Detach(shop);
    EXPECT_EQ(store->Question(), nullptr);
    // With no question standing, a yes must not bring the purchase back or charge for it.
    store->Answer(true);  // a late tap on a dialog that is gone
    harness.StepFrames(1);
    EXPECT_TRUE(store->Owed().empty());
}

TEST_F(LocalPurchaseServiceTest, APurchaseThatCannotBeWrittenOwedIsNotPaid) {
    // A file stands where the data folder should be.
    const fs::path blocked = harness.dataDir() / "blocked";
    std::ofstream(blocked) << "x";
    LocalPurchaseSettings settings;
    // The data folder is a regular file here, so no file can be created beneath it and writing the
    // debt must fail.
    settings.dataDir = blocked;
    LocalPurchaseService store(settings);
    Listener shop;
    shop.owedFile = store.OwedFile();
    // Set up by hand, because Start would use the harness's own folder, which can be written.
    store.Initialize(shop, kProducts);
    harness.StepFrames(1);
    // The capture starts after initialization, so only what the purchase logs is counted.
    delvetest::LogCapture log;
    shop.controller->InitiatePurchase("350gold");
    harness.StepFrames(2);
    EXPECT_TRUE(shop.delivered.empty());
    ASSERT_EQ(shop.failures.size(), 1u);
    // The failed write turns into a failed purchase: the shop is told once, and nothing is
    // delivered that could not be owed first.
    EXPECT_EQ(shop.failures[0].second, PurchaseFailureReason::Unknown);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
