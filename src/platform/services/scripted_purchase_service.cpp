/*
 * Plays the store for one listener at a time. Each queued answer remembers the listener it was
 * meant for and is dropped if that one has been detached or replaced by the time it runs. A
 * delivered purchase goes through `ProcessPurchase`: Complete consumes it, any other answer keeps
 * it in `owed` until `ConfirmPendingPurchase`, and a later successful initialisation delivers it
 * again.
 */
#include "platform/services/scripted_purchase_service.h"

#include <algorithm>

#include "platform/engine/main_thread.h"

namespace services {

void ScriptedPurchaseService::Initialize(PurchaseListener& listener,
                                         const std::vector<ProductDefinition>& products) {
    m_listener = &listener;
    registered = products;
    ++initializations;
    // The success settings are read when this runs, so a test may still change them after calling
    // Initialize.
    engine::MainThread::Post([this, who = &listener] {
        if (m_listener != who) return;
        if (!initializeSucceeds) {
            who->OnInitializeFailed(initializeFailure);
            return;
        }
        who->OnInitialized(*this, *this);
        // Each purchase is queued as a copy, so the confirmations that erase from `owed` come
        // after this loop.
        for (const Purchase& purchase : owed) Post(purchase);
    });
}

void ScriptedPurchaseService::Detach(PurchaseListener& listener) {
    if (m_listener == &listener) m_listener = nullptr;
}

std::vector<Product> ScriptedPurchaseService::Products() const {
    std::vector<Product> products;
    // The id fills the first two fields, and all products share one price.
    for (const ProductDefinition& definition : registered)
        products.push_back({definition.id, definition.id, "$0.99", definition.type});
    return products;
}

void ScriptedPurchaseService::InitiatePurchase(const std::string& productId) {
    // Nothing is delivered from here; the test decides the outcome with `Pay` or `Fail`.
    started.push_back(productId);
}

void ScriptedPurchaseService::ConfirmPendingPurchase(const Purchase& purchase) {
    consumed.push_back(purchase);
    std::erase_if(owed, [&](const Purchase& p) { return p.transactionId == purchase.transactionId; });
}

void ScriptedPurchaseService::Pay(const std::string& productId) {
    // The first payment gets "scripted-1", the next "scripted-2".
    Post({productId, "scripted-" + std::to_string(m_nextTransaction++)});
}

void ScriptedPurchaseService::Deliver(const Purchase& purchase) {
    Post(purchase);
}

void ScriptedPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
    engine::MainThread::Post([this, productId, reason, who = m_listener] {
        if (!who || m_listener != who) return;
        who->OnPurchaseFailed({productId, productId, "$0.99", ProductType::Consumable}, reason);
    });
}

void ScriptedPurchaseService::Post(Purchase purchase) {
    engine::MainThread::Post([this, purchase, who = m_listener] {
        if (!who || m_listener != who) return;
        const PurchaseProcessingResult answer = who->ProcessPurchase(purchase);
        answers.push_back(answer);
        // Completing also removes an owed entry with the same transaction id. A purchase left
        // pending is added once, however often it is delivered.
        if (answer == PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(purchase);
        } else if (std::none_of(owed.begin(), owed.end(), [&](const Purchase& p) {
                       return p.transactionId == purchase.transactionId;
                   })) {
            owed.push_back(purchase);
        }
    });
}

}  // namespace services
