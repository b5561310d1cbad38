#pragma once
/// The hub's screen: background, player level, currencies and the buttons of
/// every hub feature, laid out for a landscape phone screen.

void BuildHubLayout();
