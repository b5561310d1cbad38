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
