#pragma once
/// The save store's record: the entries and the play-time counter.

#include <string>
#include <vector>

/// One entry of the store.
struct SaveData {
    std::string Key;    ///< the key
    std::string Value;  ///< the value as text; masked while it is in the live store
};

/// The whole store, as it is written.
struct DataState {
    float realtimeSinceStartup = 0.0f;  ///< play-time counter, seconds; grows at every save
    std::vector<SaveData> items;        ///< entries in order of first insertion, each key once
};
