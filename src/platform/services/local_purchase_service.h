#pragma once
/// The purchase service of a desktop build: a small store of our own that
/// sells the game's six packs, asks the player in the window (or follows a
/// setting in a headless run), and keeps every paid purchase owed in a file
/// of the data folder until the game has confirmed its grant.
///
/// Why the file comes first: a paid purchase is written owed (crash-safely)
/// before it is delivered, and removed only when the game answers `Complete`
/// or confirms it later. A game killed between the two finds it owed at the
/// next start and grants it then; the game's own record of transaction ids
/// keeps it from granting one twice.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/purchase_service.h"

namespace services {

/// What happens to a purchase the player pays for (or a headless run buys).
enum class PurchaseOutcome {
    Succeed,  ///< paid, written owed, delivered on the next frame
    Fail,     ///< the payment is declined: `OnPurchaseFailed(PaymentDeclined)`, nothing owed
    Pending,  ///< paid and written owed, but not delivered in this run (the next start delivers it)
};

struct LocalPurchaseSettings {
    /// The data folder; the owed purchases live in `kOwedFileName` there.
    std::filesystem::path dataDir;
    /// True in the window: every purchase waits for the player's "Buy" or
    /// "Cancel" (`Question`/`Answer`). False headless: `outcome` at once.
    bool ask = false;
    PurchaseOutcome outcome = PurchaseOutcome::Succeed;  ///< what paying does
};

/// The store's listing of one of the game's products.
struct StoreListing {
    const char* id;
    const char* title;
    const char* priceText;
};

class LocalPurchaseService final : public PurchaseService,
                                   public PurchaseController,
                                   public PurchaseExtensions {
public:
    /// The file of owed purchases in the data folder.
    static constexpr std::string_view kOwedFileName = "purchases-owed.json";
    /// Everything this store sells: the game's six packs.
    static const std::vector<StoreListing>& Listing();

    explicit LocalPurchaseService(LocalPurchaseSettings settings);

    /// The purchases owed now (paid, not yet confirmed), in the order they were paid.
    const std::vector<Purchase>& Owed() const { return m_owed; }
    std::filesystem::path OwedFile() const { return m_settings.dataDir / kOwedFileName; }

    // ---- PurchaseService ----
    void Initialize(PurchaseListener& listener, const std::vector<ProductDefinition>& products) override;
    void Detach(PurchaseListener& listener) override;
    const PurchaseQuestion* Question() const override { return m_asking ? &m_question : nullptr; }
    void Answer(bool buy) override;

    // ---- PurchaseController ----
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Purchase& purchase) override;

private:
    /// Reads the owed file once, the first time the service starts.
    void LoadOwed();
    /// Writes the owed list crash-safely; false (logged) when it could not.
    bool SaveOwed();
    /// The registered product `id` as the store sells it; false when it does not.
    bool FindProduct(const std::string& id, Product& product) const;
    /// Pays for `product`: owed on disk first, then delivered as the outcome says.
    void Pay(const Product& product);
    /// Delivers `purchase` on the next frame, if it is still owed then.
    void PostDelivery(const Purchase& purchase, bool isNew);
    void PostFailure(const Product& product, PurchaseFailureReason reason);
    void Forget(const std::string& transactionId);
    std::string NewTransactionId();

    LocalPurchaseSettings m_settings;
    PurchaseListener* m_listener = nullptr;
    std::vector<ProductDefinition> m_registered;
    std::vector<Purchase> m_owed;
    std::set<std::string> m_heldThisRun;  ///< paid under `Pending`: not delivered before the next start
    bool m_loaded = false;
    bool m_asking = false;      ///< a question waits for the player
    bool m_delivering = false;  ///< a new purchase is paid and on its way to the listener
    PurchaseQuestion m_question;
    int m_paidThisRun = 0;
};

}  // namespace services
