#include "combat/skills_panel.h"

// The skill panel; built by the skills engineer.

void SkillsPanel::OnCreate() {
    instance = this;
}
void SkillsPanel::OnFirstFrame() {}
void SkillsPanel::Tick() {}
void SkillsPanel::OpenSkillPanel(bool) {}
void SkillsPanel::ClosePanel() {}
bool SkillsPanel::IsOpen() const {
    return false;
}
void SkillsPanel::AppointSkill() {}
void SkillsPanel::AppointSkillFinish(int) {}
void SkillsPanel::ChooseSkill(int, int) {}
void SkillsPanel::SetIconStat(int) {}
void SkillsPanel::GetStatIcon(const std::string&) {}
void SkillsPanel::GetStatIcon(const std::string&, const std::string&) {}

void SkillIdSet::OnCreate() {}
void SkillIdSet::Tick() {}
void SkillIdSet::SetIdSkill() {}
void SkillIdSet::AppointSkillFinish() {}
void SkillIdSet::Load() {}

void SkillButtonChooseHelper::AppointSkillFinish() {
    if (SkillsPanel* panel = SkillsPanel::instance.Get()) panel->AppointSkillFinish(id);
}
