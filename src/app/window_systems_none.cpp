// A build without window support (DELVE_WINDOW=OFF): there is no SDL to start.

#include "app/window_systems.h"

WindowSystems::WindowSystems(bool, bool) {}

WindowSystems::~WindowSystems() = default;
