#include "items/inventory.h"

void Inventory::OnCreate() {
    _internal = this;
}
void Inventory::LateTick() {}
void Inventory::AddItem(std::string_view, int, int) {}
void Inventory::UseItem(std::string_view, int) {}
int Inventory::CountItem(std::string_view) {
    return 0;
}
InventorySaveInfo* Inventory::FindStack(std::string_view) {
    return nullptr;
}
void Inventory::SaveInternal() {}
void Inventory::Focus(InventoryIcon*) {}
void Inventory::AdjustMoney(int) {}
void Inventory::Show(bool) {}
void Inventory::Hide(bool) {}
void Inventory::Sort() {}
void Inventory::ResetInv() {}
void Inventory::Load() {}
void Inventory::ShowMoney() {}

void Inventory::ResetClassState() {
    pIcon.clear();
    _internal = nullptr;
    _Active = false;
    Money = 0;
    MoneyLimit = 9999999;
    s_listLoaded = false;
}
