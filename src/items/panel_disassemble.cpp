#include "items/panel_disassemble.h"

// The disassembly question; built by the crafting engineer.

void PanelDisassemble::OnCreate() {
    instance = this;
}
void PanelDisassemble::OnFirstFrame() {}
void PanelDisassemble::Tick() {}
void PanelDisassemble::OpenPanel(const art::Sprite*) {}
void PanelDisassemble::_OpenPanel(const art::Sprite* icon) {
    if (PanelDisassemble* panel = instance.Get()) panel->OpenPanel(icon);
}
void PanelDisassemble::ClosePanel() {}
bool PanelDisassemble::IsOpen() const {
    return false;
}
