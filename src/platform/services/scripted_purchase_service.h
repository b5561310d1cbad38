#pragma once
/// A purchase service that answers as a test tells it and remembers what it
/// was asked. Answers come on a later frame through the main-thread queue, as
/// the local service's do, so a test steps a frame to see them.

#include <string>
#include <vector>

#include "platform/services/purchase_service.h"

namespace services {

class ScriptedPurchaseService final : public PurchaseService,
                                      public PurchaseController,
                                      public PurchaseExtensions {
public:
    // ---- what it answers ----
    bool initializeSucceeds = true;
    InitializationFailureReason initializeFailure = InitializationFailureReason::PurchasingUnavailable;
    /// Purchases owed from "an earlier run": delivered after every successful initialisation.
    std::vector<Purchase> owed;

    // ---- what it was asked ----
    std::vector<ProductDefinition> registered;  ///< the products of the last Initialize
    int initializations = 0;
    std::vector<std::string> started;               ///< InitiatePurchase calls, in order
    std::vector<Purchase> consumed;                 ///< purchases answered Complete or confirmed, in order
    std::vector<PurchaseProcessingResult> answers;  ///< every ProcessPurchase answer, in order

    /// The player paid for `productId`: delivers it (a new transaction id) on the next frame.
    void Pay(const std::string& productId);
    /// Delivers `purchase` as it stands (an owed one again, or a forged one).
    void Deliver(const Purchase& purchase);
    /// The purchase of `productId` fails with `reason` on the next frame.
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    // ---- PurchaseService ----
    void Initialize(PurchaseListener& listener, const std::vector<ProductDefinition>& products) override;
    void Detach(PurchaseListener& listener) override;

    // ---- PurchaseController ----
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Purchase& purchase) override;

private:
    /// Delivers on the next frame to the listener still attached then.
    void Post(Purchase purchase);
    PurchaseListener* m_listener = nullptr;
    int m_nextTransaction = 1;
};

}  // namespace services
