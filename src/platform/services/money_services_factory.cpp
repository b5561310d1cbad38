/*
 * Maps a kind to a concrete service behind its interface. Only Scripted is tested for, so any
 * other value yields the local implementation. The settings reach the local services alone; the
 * scripted ones are default-constructed and take none.
 */
#include "platform/services/money_services_factory.h"

#include "platform/services/scripted_ad_service.h"
#include "platform/services/scripted_purchase_service.h"

namespace services {

std::unique_ptr<PurchaseService> CreatePurchaseService(MoneyServicesKind kind,
                                                       const LocalPurchaseSettings& settings) {
    if (kind == MoneyServicesKind::Scripted) return std::make_unique<ScriptedPurchaseService>();
    return std::make_unique<LocalPurchaseService>(settings);
}

std::unique_ptr<AdService> CreateAdService(MoneyServicesKind kind, const LocalAdSettings& settings) {
    if (kind == MoneyServicesKind::Scripted) return std::make_unique<ScriptedAdService>();
    return std::make_unique<LocalAdService>(settings);
}

}  // namespace services
