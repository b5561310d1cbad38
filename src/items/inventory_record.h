#pragma once
/// The bag's save record: the "Inventory" entry of the save store holds the
/// JSON text of one `InventoryDataState`. Keys are the field names in
/// declared order, the footprint an integer, the position an object
/// {"x", "y"}; floats are written so they read back as the same
/// single-precision values. A record from any earlier build reads the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/store_data.h"

/// A position in the record (always 0, 0 for the list bag).
struct SurrogateVector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const SurrogateVector2&, const SurrogateVector2&) = default;
};

/// One stack of the record.
struct InventorySaveData {
    std::string Item;                             ///< the stack's long name
    InventoryEnum Size = InventoryEnum::size1x1;  ///< always 0
    int Counter = 0;                              ///< items in the stack
    SurrogateVector2 Position;                    ///< always 0, 0
    int Lvl = 0;                                  ///< level
    float Agility = 0.0f;                         ///< stats of one item of the stack
    float Def = 0.0f;
    float Intellect = 0.0f;
    float Damage = 0.0f;
    bool isNew = false;  ///< not looked at since it came or grew
    friend bool operator==(const InventorySaveData&, const InventorySaveData&) = default;
};

/// The whole record.
struct InventoryDataState {
    std::vector<InventorySaveData> items;  ///< one per stack, in list order
    std::vector<std::string> Field;        ///< never filled; written as []
    std::string Money;                     ///< the money counter in decimal
    friend bool operator==(const InventoryDataState&, const InventoryDataState&) = default;
};

/// The record as JSON text.
std::string InventoryToJson(const InventoryDataState& state);
/// Reads a record; nullopt with `error` set when the text is not one. Missing
/// keys keep their defaults, unknown keys are ignored (older and newer builds).
std::optional<InventoryDataState> InventoryFromJson(std::string_view json, std::string* error = nullptr);
