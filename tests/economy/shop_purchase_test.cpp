// Gold and gem packs bought for money: each purchase grants the product it
// names, once, and is consumed only once its grant is on disk; a purchase
// delivered again (after a restart, or never confirmed) is not granted twice.
#include <gtest/gtest.h>

#include <string>

#include "persistence/currency.h"
#include "persistence/save_keys.h"
#include "platform/services/scripted_purchase_service.h"
#include "shop_fixture.h"

namespace {

using delvetest::Click;
using delvetest::Shown;
using delvetest::TextOf;
using services::Purchase;
using services::PurchaseFailureReason;
using services::PurchaseProcessingResult;

TEST_F(ShopTest, TheShopRegistersItsSixProductsAndShowsTheStoresPrices) {
    harness.purchases().initializeSucceeds = false;
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    ASSERT_TRUE(Click("ShopTab1"));
    harness.StepFrames(1);
    EXPECT_EQ(TextOf("ShopProductPrice0"), Shop::kNoPrice) << "no store, no price";
    EXPECT_FALSE(Interactable("ShopProduct0"));

    LeaveHub();
    harness.purchases().initializeSucceeds = true;
    LoadHub();
    ASSERT_EQ(harness.purchases().registered.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(harness.purchases().registered[i].id, Shop::kProducts[i]);
        EXPECT_EQ(harness.purchases().registered[i].type, services::ProductType::Consumable);
    }
    ASSERT_TRUE(Click("Shop"));
    for (int tab : {1, 2}) {
        ASSERT_TRUE(Click("ShopTab" + std::to_string(tab)));
        harness.StepFrames(1);
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string((tab - 1) * 3 + i);
            EXPECT_EQ(TextOf("ShopProductPrice" + n), "$0.99") << n;
            EXPECT_TRUE(Interactable("ShopProduct" + n)) << n;
        }
    }
    ASSERT_TRUE(Click("ShopProduct4"));
    ASSERT_EQ(harness.purchases().started.size(), 1u);
    EXPECT_EQ(harness.purchases().started[0], "420gems");
    EXPECT_EQ(Shop::curPurchase, "420gems");
}

TEST_F(ShopTest, EveryProductGrantsItsOwnAmount) {
    struct Case {
        const char* product;
        float gold;
        int gems;
    };
    const Case cases[] = {
        {"350gold", 3500, 0}, {"1000gold", 10000, 0}, {"3500gold", 35000, 0}, {"180gems", 0, 1800},
        {"420gems", 0, 4200}, {"1150gems", 0, 11500}, {"999gems", 0, 0},  // not a product of ours: nothing
    };
    LoadHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Currency::gold = 0;
        Currency::gems = 0;
        harness.purchases().Pay(c.product);
        harness.StepFrames(1);
        EXPECT_EQ(Currency::gold, c.gold);
        EXPECT_EQ(Currency::gems, c.gems);
        EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Complete);
        EXPECT_TRUE(harness.purchases().owed.empty());
        if (c.gold + static_cast<float>(c.gems) > 0) {
            EXPECT_EQ(TextOf("NewItemText"),
                      "X" + std::to_string(c.gems > 0 ? c.gems : static_cast<int>(c.gold)));
            ASSERT_TRUE(Click("NewItemCloseButton"));
        }
    }
    EXPECT_EQ(harness.purchases().consumed.size(), std::size(cases));
}

TEST_F(ShopTest, APurchaseIsGrantedByItsOwnProductNotByTheOneUnderWay) {
    LoadHub();
    ASSERT_TRUE(Click("Shop"));
    ASSERT_TRUE(Click("ShopTab1"));
    harness.StepFrames(1);
    ASSERT_TRUE(Click("ShopProduct0"));  // "350gold" under way
    harness.purchases().Pay("180gems");  // but the store delivers a gem pack
    harness.StepFrames(1);
    EXPECT_EQ(Currency::gems, 1800);
    EXPECT_EQ(Currency::gold, 0.0f);
    EXPECT_EQ(Shop::curPurchase, "350gold") << "the gold purchase is still under way";
    EXPECT_FALSE(Shown("ShopPanel"));

    harness.purchases().Pay("350gold");
    harness.StepFrames(1);
    EXPECT_EQ(Currency::gold, 3500.0f);
    EXPECT_EQ(Shop::curPurchase, "");
}

TEST_F(ShopTest, AFailedPurchaseSaysSoAndGrantsNothing) {
    LoadHub();
    for (PurchaseFailureReason reason :
         {PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::UserCancelled}) {
        ASSERT_TRUE(Click("Shop"));
        ASSERT_TRUE(Click("ShopTab2"));
        harness.StepFrames(1);
        ASSERT_TRUE(Click("ShopProduct3"));
        harness.purchases().Fail("180gems", reason);
        harness.StepFrames(1);
        EXPECT_EQ(TextOf("Allert"), "Purchase Error");
        EXPECT_EQ(Currency::gems, 0);
        EXPECT_EQ(Shop::curPurchase, "");
        ASSERT_TRUE(Click("ShopCloseButton"));
    }
}

TEST_F(ShopTest, AGrantIsStoredWithItsTransactionInOneSaveOnDisk) {
    LoadHub();
    harness.purchases().Pay("420gems");
    harness.StepFrames(1);
    ASSERT_EQ(harness.purchases().consumed.size(), 1u);
    const std::string id = harness.purchases().consumed[0].transactionId;
    EXPECT_TRUE(Shop::WasGranted(id));

    // What the next start reads.
    Restart();
    EXPECT_EQ(GameGPS::Get(keys::gems), 4200);
    EXPECT_TRUE(Shop::WasGranted(id));
}

TEST_F(ShopTest, APurchaseNotSavedIsOwedAndGrantedOnceAtTheNextStart) {
    // The store cannot write (the hub tour is running): the grant shows, but
    // the purchase stays owed.
    Tutorial::isOverTut = false;
    LoadHub();
    harness.purchases().Pay("1150gems");
    harness.StepFrames(1);
    EXPECT_EQ(Currency::gems, 11500);
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Pending);
    ASSERT_EQ(harness.purchases().owed.size(), 1u);

    // Killed before anything was saved: the next start delivers it again.
    Restart();
    EXPECT_EQ(GameGPS::Get(keys::gems), 0);
    LoadHub();
    EXPECT_EQ(Currency::gems, 11500);
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(harness.purchases().owed.empty());

    // And never again after that.
    Restart();
    LoadHub();
    EXPECT_EQ(Currency::gems, 11500);
}

TEST_F(ShopTest, APurchaseIsOwedWhileTheStoreCannotWrite) {
    LoadHub();
    prefs::Store::Close();  // the folder went away: saves reach no disk
    harness.purchases().Pay("3500gold");
    harness.StepFrames(1);
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Pending);
    ASSERT_EQ(harness.purchases().owed.size(), 1u);

    Restart();
    LoadHub();
    EXPECT_EQ(Currency::gold, 35000.0f) << "granted once, from the record on disk";
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(harness.purchases().owed.empty());
}

TEST_F(ShopTest, APurchaseOwedAgainInTheSameRunIsNotGrantedTwice) {
    Tutorial::isOverTut = false;
    LoadHub();
    harness.purchases().Pay("350gold");
    harness.StepFrames(1);
    ASSERT_EQ(harness.purchases().owed.size(), 1u);

    // The tour ends and the player comes back to the hub: the shop starts the
    // service again, which delivers the owed purchase, already granted in this run.
    Tutorial::isOverTut = true;
    LeaveHub();
    LoadHub();
    EXPECT_EQ(Currency::gold, 3500.0f);
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(harness.purchases().owed.empty());
    Restart();
    EXPECT_EQ(GameGPS::Get(keys::gold), 3500.0f) << "the grant reached the disk with its note";
}

TEST_F(ShopTest, AGrantedPurchaseThatWasNeverConfirmedIsNotGrantedAgain) {
    LoadHub();
    harness.purchases().Pay("180gems");
    harness.StepFrames(1);
    ASSERT_EQ(harness.purchases().consumed.size(), 1u);
    const Purchase purchase = harness.purchases().consumed[0];

    // The store never heard the answer (killed after the save): it owes the
    // purchase still and delivers it at the next start.
    Restart();
    harness.purchases().owed.push_back(purchase);
    LoadHub();
    EXPECT_EQ(Currency::gems, 1800);
    EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(harness.purchases().owed.empty());
    EXPECT_FALSE(Shown("NewItemPanel")) << "nothing new to announce";

    // The same purchase delivered again in a running game: still once.
    harness.purchases().Deliver(purchase);
    harness.StepFrames(1);
    EXPECT_EQ(Currency::gems, 1800);
}

TEST_F(ShopTest, APurchaseWithoutAUsableTransactionIdStaysOwed) {
    LoadHub();
    for (const char* id : {"", "a\nb"}) {
        harness.purchases().Deliver({"180gems", id});
        harness.StepFrames(1);
        EXPECT_EQ(harness.purchases().answers.back(), PurchaseProcessingResult::Pending);
    }
    EXPECT_EQ(Currency::gems, 0);
}

TEST_F(ShopTest, TheGrantedListKeepsTheNewestNotes) {
    LoadHub();
    const auto first = harness.purchases().consumed.size();
    for (std::size_t i = 0; i < Shop::kGrantedKept + 5; ++i) harness.purchases().Pay("350gold");
    harness.StepFrames(1);
    ASSERT_EQ(harness.purchases().consumed.size(), first + Shop::kGrantedKept + 5);
    const auto& consumed = harness.purchases().consumed;
    EXPECT_FALSE(Shop::WasGranted(consumed[first].transactionId));
    EXPECT_TRUE(Shop::WasGranted(consumed[first + 5].transactionId));
    EXPECT_TRUE(Shop::WasGranted(consumed.back().transactionId));
    EXPECT_EQ(keys::grantedPurchases.name, std::string_view("grantedPurchases"));
}

}  // namespace
