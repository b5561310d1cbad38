#include "combat/attack_buttons.h"

#include "combat/character4d.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void AttackButtons::OnCreate() {
    instance = this;
}
void AttackButtons::OnFirstFrame() {}
void AttackButtons::Tick() {}
void AttackButtons::LateTick() {}
void AttackButtons::LerpBG(int id) {
    (void)id;
}
void AttackButtons::SetColorSkillButton() {}
void AttackButtons::GetIcon() {}
