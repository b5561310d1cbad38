#pragma once
/// The in-app purchase service: the app store's side of buying gold and gem
/// packs for money, behind one interface the shop talks to.
///
/// The game registers its products and a listener; the service answers the
/// initialisation, delivers every paid purchase to `ProcessPurchase` and
/// reports failures, always on the main thread on a later frame (through
/// engine::MainThread), never during the call that asked. A purchase the
/// listener answers `Pending` stays owed: the service delivers it again at
/// the next initialisation (the next start of the game) until the listener
/// answers `Complete` or confirms it with `ConfirmPendingPurchase`. So a
/// purchase is never consumed before the game has stored its grant.
///
/// Two implementations: LocalPurchaseService asks the player in the window
/// (or follows a setting in a headless run) and keeps the owed purchases in
/// a file of the data folder; ScriptedPurchaseService answers as a test tells
/// it. The program installs one as `PurchaseService::Current()`.

#include <memory>
#include <string>
#include <vector>

namespace services {

enum class ProductType {
    Consumable,  ///< bought again and again; each purchase is granted once
};

/// A product the game sells.
struct ProductDefinition {
    std::string id;  ///< e.g. "350gold"
    ProductType type = ProductType::Consumable;
};

/// A product as the store lists it.
struct Product {
    std::string id;
    std::string title;      ///< shown in the confirmation
    std::string priceText;  ///< the store's price, e.g. "$1.99"
    ProductType type = ProductType::Consumable;
};

/// One paid purchase.
struct Purchase {
    std::string productId;
    std::string transactionId;  ///< unique per purchase; the same on every delivery of it
};

/// The listener's answer to a delivered purchase.
enum class PurchaseProcessingResult {
    Complete,  ///< granted and stored: the service consumes the purchase
    Pending,   ///< not granted for good yet: deliver it again until confirmed
};

enum class InitializationFailureReason {
    PurchasingUnavailable,  ///< purchases are switched off on this device
    NoProductsAvailable,    ///< none of the registered products is sold
    AppNotKnown,            ///< the store does not know this game
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,  ///< a purchase of the product is still under way
    ProductUnavailable,       ///< not a product the store sells
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The store's controller, handed to the listener once the service is ready.
class PurchaseController {
public:
    virtual ~PurchaseController() = default;
    /// The registered products the store sells.
    virtual std::vector<Product> Products() const = 0;
    /// Starts buying `productId`; the answer is `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Consumes a purchase answered `Pending` before, once its grant is stored.
    virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

/// Extras of the store (receipts, restoring on other stores); none are used.
class PurchaseExtensions {
public:
    virtual ~PurchaseExtensions() = default;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized(PurchaseController& controller, PurchaseExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A paid purchase: new, or owed from an earlier run.
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// What the store shows a player asked to pay (the local service's dialog).
struct PurchaseQuestion {
    Product product;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    /// Registers `products` and starts the service with `listener`, answered
    /// by `OnInitialized` (then every owed purchase is delivered again) or
    /// `OnInitializeFailed`. The listener must call `Detach` before it goes.
    virtual void Initialize(PurchaseListener& listener, const std::vector<ProductDefinition>& products) = 0;
    /// Forgets `listener`: nothing more is delivered to it. Owed purchases stay owed.
    virtual void Detach(PurchaseListener& listener) = 0;

    /// The question waiting for the player's answer in the window, or nullptr.
    virtual const PurchaseQuestion* Question() const { return nullptr; }
    /// The player's answer to `Question()`: pay, or cancel.
    virtual void Answer(bool buy) { (void)buy; }

    /// Waits for the service's disk work (tests, and headless runs before every frame).
    virtual void WaitIdle() {}

    /// The installed service; a service that sells nothing until one is installed.
    static PurchaseService& Current();
    static void Install(std::unique_ptr<PurchaseService> service);
    static void ResetClassState();

private:
    static inline std::unique_ptr<PurchaseService> m_current;
};

}  // namespace services
