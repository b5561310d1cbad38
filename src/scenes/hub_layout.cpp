#include "scenes/hub_layout.h"

void BuildHubLayout() {}
