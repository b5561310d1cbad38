#include "combat/character4d.h"

std::string_view ClassCharName(ClassChar c) {
    switch (c) {
        case ClassChar::Warrior:
            return "Warrior";
        case ClassChar::Mage:
            return "Mage";
        case ClassChar::Archer:
            return "Archer";
    }
    return "Warrior";
}

std::string_view SubClassCharName(SubClassChar s) {
    switch (s) {
        case SubClassChar::Warrior:
            return "Warrior";
        case SubClassChar::Mage:
            return "Mage";
        case SubClassChar::Archer:
            return "Archer";
        case SubClassChar::Tank:
            return "Tank";
        case SubClassChar::Heal:
            return "Heal";
        case SubClassChar::Rare:
            return "Rare";
        case SubClassChar::Assasin:
            return "Assasin";
        case SubClassChar::Necromant:
            return "Necromant";
        case SubClassChar::MageSmart:
            return "MageSmart";
        case SubClassChar::Phantom:
            return "Phantom";
    }
    return "Warrior";
}

void Character4D::OnCreate() {
    rig::Character::OnCreate();
}
void Character4D::OnFirstFrame() {}
void Character4D::OnDestroy() {}
void Character4D::UseSpellGeneral() {}
void Character4D::UseSpell(int id) {
    (void)id;
}
void Character4D::UseSpellEnemy(int id) {
    (void)id;
}
void Character4D::TuTDeath() {}
bool Character4D::IsTargetable() const {
    return false;
}
