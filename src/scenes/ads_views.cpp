#include "scenes/ads_views.h"

// The offers' look; built by the ads engineer.

namespace hud {

void BuildAdOffers(bool) {}

}  // namespace hud
