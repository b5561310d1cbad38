#include "scenes/service_overlays.h"

// The services' overlays; built by the services engineer.

namespace hud {

void BuildServiceOverlays() {}

}  // namespace hud
