#pragma once
/// `EquipIcon`: what one of the equipment panel's four slot icons holds.

#include <string>

#include "platform/engine/component.h"

class EquipIcon : public engine::Component {
public:
    std::string nameIcon;  ///< long name of the worn item; empty when the slot is empty
    int lvl = 0;           ///< its level; 0 when empty
    std::string subtype;   ///< weapon subtype (set by the starting kit; cleared when the slot empties)
    bool isEquip = false;  ///< the slot holds an item
};
