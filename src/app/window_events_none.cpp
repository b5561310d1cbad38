// A build without window support (DELVE_WINDOW=OFF): the renderer is always
// the null one or none, so there is never a window to find or pump.

#include "app/window_events.h"

bool WindowBuilt() {
    return false;
}

render::SdlRenderer* FindWindow(render::Renderer&) {
    return nullptr;
}

bool PumpWindowEvents(render::SdlRenderer&, bool* anyEvent) {
    if (anyEvent) *anyEvent = false;
    return true;
}

int DisplayRefreshRate(render::SdlRenderer&) {
    return 0;
}
