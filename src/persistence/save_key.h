#pragma once
/// The types of the save store's keys: a key carries its stored name, the kind
/// its value is written and read as, and what a read gives when the store
/// lacks it. The table of every key is save_keys.h; `GameGPS::Get`, `Set`,
/// `Restore` and `HasKey` take these keys.
///
/// Why the kind is a template argument: a key can then be read and written
/// only as its own kind. A Bool key has no float reader, and setting it from an
/// int or a float does not compile, so a value can never be stored under one
/// kind and read back under another by mistake. The plain text forms of the
/// store (`GetInt("...")` and the rest) remain for the record's own tools and
/// tests; game code goes through the table.

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/log.h"

/// How a value is written and read.
enum class SaveKind { Bool, Int, Float, Text };

/// The C++ types of a kind: what a read returns and what the table's default is.
template <SaveKind K>
struct SaveValue;
template <>
struct SaveValue<SaveKind::Bool> {
    using Type = bool;
    using Default = bool;
};
template <>
struct SaveValue<SaveKind::Int> {
    using Type = int;
    using Default = int;
};
template <>
struct SaveValue<SaveKind::Float> {
    using Type = float;
    using Default = float;
};
template <>
struct SaveValue<SaveKind::Text> {
    using Type = std::string;
    using Default = std::string_view;  ///< the table's texts live for the whole run
};

/// One key of the save store.
template <SaveKind K>
struct Key {
    static constexpr SaveKind kind = K;
    using Value = typename SaveValue<K>::Type;
    using Default = typename SaveValue<K>::Default;

    std::string_view name;   ///< the key as stored in the record
    Default whenAbsent;      ///< what a read gives when the store lacks the key
    std::string_view holds;  ///< what it means
};

/// One member of an indexed family ("Rune" and 2 make "Rune2"), made on demand.
template <SaveKind K>
struct IndexedKey {
    static constexpr SaveKind kind = K;
    using Value = typename SaveValue<K>::Type;
    using Default = typename SaveValue<K>::Default;

    std::string name;    ///< the stem followed by the decimal index, no padding
    Default whenAbsent;  ///< that index's default, from the table
};

/// A family of keys written as a stem followed by a decimal index without
/// padding: `keys::Rune[0]` is "Rune0". Index n's default is either the
/// family's one default or entry n of a list of defaults.
template <SaveKind K>
class KeyFamily {
public:
    using Default = typename SaveValue<K>::Default;

    /// Indices are set by another table (store entries, skill ids): any index of 0 or more.
    static constexpr int kOpenEnded = -1;

    /// Indices 0 to count - 1 (or `kOpenEnded`), every one reading `whenAbsent` when absent.
    constexpr KeyFamily(std::string_view stem, int count, Default whenAbsent, std::string_view holds)
        : stem(stem), count(count), holds(holds), m_whenAbsent(whenAbsent) {}
    /// One index per entry of `whenAbsentByIndex`, each with its own default.
    constexpr KeyFamily(std::string_view stem, std::span<const Default> whenAbsentByIndex,
                        std::string_view holds)
        : stem(stem),
          count(static_cast<int>(whenAbsentByIndex.size())),
          holds(holds),
          m_whenAbsent(),
          m_byIndex(whenAbsentByIndex) {}

    std::string_view stem;   ///< the stored name's fixed part
    int count;               ///< how many indices the family has, or `kOpenEnded`
    std::string_view holds;  ///< what index n holds

    /// Index n's default (an index beyond a list of defaults reads the kind's zero).
    constexpr Default WhenAbsent(int n) const {
        if (n >= 0 && static_cast<std::size_t>(n) < m_byIndex.size())
            return m_byIndex[static_cast<std::size_t>(n)];
        return m_whenAbsent;
    }

    /// The key of index n. An index outside the family is a caller's mistake.
    IndexedKey<K> operator[](int n) const {
        DELVE_ASSERT(n >= 0 && (count == kOpenEnded || n < count));
        return {std::string(stem) + std::to_string(n), WhenAbsent(n)};
    }

private:
    Default m_whenAbsent;
    std::span<const Default> m_byIndex;  // empty: every index reads m_whenAbsent
};

/// A key of the save store: a single key or a member of a family.
template <class T>
concept StoreKey = std::same_as<T, Key<T::kind>> || std::same_as<T, IndexedKey<T::kind>>;

/// A value that may be written under a key of kind K: exactly the kind's type
/// (no int into a Float key, no float into a Bool key), or for Text anything
/// that reads as text.
template <class V, SaveKind K>
concept ValueOfKind = (K == SaveKind::Text && std::convertible_to<const V&, std::string_view>) ||
                      (K != SaveKind::Text &&
                       std::same_as<std::remove_cvref_t<V>, typename SaveValue<K>::Type>);

// Short names for the table's columns.
namespace keys {
using BoolKey = Key<SaveKind::Bool>;
using IntKey = Key<SaveKind::Int>;
using FloatKey = Key<SaveKind::Float>;
using TextKey = Key<SaveKind::Text>;
using BoolFamily = KeyFamily<SaveKind::Bool>;
using IntFamily = KeyFamily<SaveKind::Int>;
using FloatFamily = KeyFamily<SaveKind::Float>;
using TextFamily = KeyFamily<SaveKind::Text>;
}  // namespace keys
