#pragma once
/// The one place that picks the local or the scripted purchase and ad services.

#include <memory>

#include "platform/services/ad_service.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_purchase_service.h"
#include "platform/services/purchase_service.h"

namespace services {

enum class MoneyServicesKind {
    Local,     ///< our own store and stand-in videos (the program)
    Scripted,  ///< answers set by a test
};

/// A new purchase service of `kind`; the local one honours `settings`.
std::unique_ptr<PurchaseService> CreatePurchaseService(MoneyServicesKind kind,
                                                       const LocalPurchaseSettings& settings = {});
/// A new ad service of `kind`; the local one honours `settings`.
std::unique_ptr<AdService> CreateAdService(MoneyServicesKind kind, const LocalAdSettings& settings = {});

}  // namespace services
