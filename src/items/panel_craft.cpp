#include "items/panel_craft.h"

// The crafting panel; built by the crafting engineer.

PanelCraft::Offer PanelCraft::OfferFor(int, int) {
    return {};
}
std::string PanelCraft::TypeWord(int) {
    return {};
}
std::string PanelCraft::RarityWord(int) {
    return {};
}
std::string PanelCraft::RarityLine(int) {
    return {};
}
void PanelCraft::OnCreate() {
    instance = this;
}
void PanelCraft::OnFirstFrame() {}
void PanelCraft::Tick() {}
void PanelCraft::OpenPanel() {}
void PanelCraft::ClosePanel() {}
bool PanelCraft::IsOpen() const {
    return false;
}
void PanelCraft::ChooseArmor(int) {}
void PanelCraft::ChooseRarity(int) {}
void PanelCraft::Craft() {}
