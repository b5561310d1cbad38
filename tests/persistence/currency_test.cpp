// The wallet: floors at 0, a save at every change, runes saved only on request,
// and a new Currency component reloading what the store holds.
#include <cstdint>
#include <string>

#include "persistence/currency.h"
#include "persistence_fixture.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/store.h"

namespace {

class CurrencyTest : public delvetest::PersistenceTest {
protected:
    // The order matters: the count is taken last, after the base set-up and the opening of the
    // save gate, so that saves() starts from zero in each test.
    void SetUp() override {
        PersistenceTest::SetUp();
        OpenSaveGate();
        m_before = prefs::Store::File().SaveRequestCount();
    }
    /// Saves that handed a new record to the preference store since the test began.
    std::uint64_t saves() const { return prefs::Store::File().SaveRequestCount() - m_before; }

private:
    std::uint64_t m_before = 0;
};

TEST_F(CurrencyTest, SpendingFloorsAtZeroAndEveryChangeSaves) {
    Currency::PlusGems(250);
    // Spending 300 of 250 is not refused; the balance stops at 0 instead of going to -50.
    Currency::MinusGems(300);
    EXPECT_EQ(Currency::gems, 0);
    EXPECT_EQ(GameGPS::GetString("gems"), "0");

    Currency::PlusGold(10.0f);
    Currency::MinusGold(10.5f);
    EXPECT_EQ(Currency::gold, 0.0f);
    Currency::PlusGold(0.25f);
    EXPECT_EQ(GameGPS::GetString("gold"), "0.25");

    struct Case {
        void (*plus)(int);
        void (*minus)(int);
        int* balance;
        const char* key;
    };
    // The three whole-number balances share the same rules: 7 - 3 leaves 4, and 4 - 9 stops at 0.
    for (const Case& c :
         {Case{Currency::PlusRuneUpgrade, Currency::MinusRuneUpgrade, &Currency::runeUpgrade, "runeUpgrade"},
          Case{Currency::PlusEssence, Currency::MinusEssence, &Currency::legEssence, "legEssence"},
          Case{Currency::PlusSpare, Currency::MinusSpare, &Currency::spareParts, "spareParts"}}) {
        c.plus(7);
        c.minus(3);
        EXPECT_EQ(*c.balance, 4) << c.key;
        c.minus(9);
        EXPECT_EQ(*c.balance, 0) << c.key;
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(GameGPS::GetInt(c.key, -1), 0) << c.key;
    }
    // Five gem and gold changes, then three for each of the three balances.
    EXPECT_EQ(saves(), 5u + 9u) << "one save per change, two spends in a row save twice";
    EXPECT_EQ(StoredRecord().items.size(), GameGPS::data.items.size());

    // The sum would be 2147485000, which is 1353 more than an int holds.
    Currency::PlusGems(2147483000);
    Currency::PlusGems(2000);
    EXPECT_EQ(Currency::gems, 2147483647) << "a huge grant saturates instead of wrapping negative";
}

TEST_F(CurrencyTest, RuneStocksSaveOnlyWhenAskedAndANewComponentReloads) {
    Currency::PlusRune(1, 5, true);
    EXPECT_EQ(GameGPS::GetInt("Rune1"), 5);
    EXPECT_EQ(saves(), 1u);
    // Without the save flag only the balance in memory moves: 5 - 2 is 3, while the store keeps 5.
    Currency::MinusRune(1, 2, false);
    Currency::PlusRune(2, 4, false);
    EXPECT_EQ(Currency::Rune[1], 3);
    EXPECT_EQ(GameGPS::GetInt("Rune1"), 5) << "not stored";
    EXPECT_FALSE(GameGPS::HasKey("Rune2"));
    EXPECT_EQ(saves(), 1u);
    // This save covers rune 0 only: the unsaved stock of rune 1 is not written along with it, as
    // the reload below shows.
    Currency::MinusRune(0, 1, true);
    EXPECT_EQ(Currency::Rune[0], 0);

    // Written straight to the store, so the balances change only once a new component reads them.
    GameGPS::SetFloat("gold", 12.5f);
    GameGPS::SetInt("gems", 30);
    engine::SceneObject::Create("Wallet").AddComponent<Currency>();
    EXPECT_EQ(Currency::gold, 12.5f);
    EXPECT_EQ(Currency::gems, 30);
    EXPECT_EQ(Currency::Rune[1], 5) << "the unsaved change goes back to the stored stock";
    EXPECT_EQ(Currency::Rune[2], 4) << "absent: the current stock is the default";
}

}  // namespace
