#include "platform/services/purchase_service.h"

#include "platform/engine/main_thread.h"

namespace services {
namespace {

/// What the game talks to before a service is installed: purchases are
/// unavailable, so the money products simply cannot be bought.
class NoPurchases final : public PurchaseService {
public:
    void Initialize(PurchaseListener& listener, const std::vector<ProductDefinition>&) override {
        m_listener = &listener;
        engine::MainThread::Post([this, who = &listener] {
            if (m_listener == who)
                who->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        });
    }
    void Detach(PurchaseListener& listener) override {
        if (m_listener == &listener) m_listener = nullptr;
    }

private:
    PurchaseListener* m_listener = nullptr;
};

}  // namespace

PurchaseService& PurchaseService::Current() {
    if (!m_current) m_current = std::make_unique<NoPurchases>();
    return *m_current;
}

void PurchaseService::Install(std::unique_ptr<PurchaseService> service) {
    m_current = std::move(service);
}

void PurchaseService::ResetClassState() {
    m_current.reset();
}

}  // namespace services
