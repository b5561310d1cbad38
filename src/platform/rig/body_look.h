#pragma once
/// What a character's bare body looks like: its kind, skin, hair and face.

#include <optional>
#include <string_view>

namespace rig {

/// The kinds of bodies the game has: the hero and the dungeon's creatures.
enum class BodyKind {
    Human,      ///< the hero
    Goblin,     ///< most enemies: big ears, bare feet
    Hobgoblin,  ///< the heavy goblins: tanks, rare enemies and bosses; tusks, a heavy brow
    Skeleton,   ///< the undead the necromancers raise
};
inline constexpr int kBodyKinds = 4;

/// The expressions a face can show.
enum class Expression { Default = 0, Angry = 1, Dead = 2 };
inline constexpr int kExpressions = 3;

/// "Default", "Angry", "Dead".
std::string_view ExpressionName(Expression e);
std::optional<Expression> ExpressionFromName(std::string_view name);

/// Skin tones (colour sets) per kind.
inline constexpr int kHumanSkins = 4;  ///< 0 fair, 1 tan, 2 brown, 3 dark
inline constexpr int kGoblinSkins =
    8;  ///< 0 green, 1 olive, 2 teal, 3 moss, 4 ash, 5 pale ghost, 6 violet, 7 gold
inline constexpr int kHobgoblinSkins = 3;  ///< 0 rust, 1 blood, 2 swamp
inline constexpr int kSkeletonSkins = 2;   ///< 0 bone with red eyes, 1 old bone with blue eyes
/// Hair styles of humans (other kinds have none).
inline constexpr int kHairStyles = 3;  ///< 0 short, 1 long, 2 none
inline constexpr int kHairColors = 4;  ///< 0 brown, 1 black, 2 blond, 3 red

struct BodyLook {
    BodyKind kind = BodyKind::Human;
    int skin = 0;       ///< skin tone of the kind; out-of-range values wrap
    int hairStyle = 0;  ///< humans only
    int hairColor = 0;  ///< humans only

    friend bool operator==(const BodyLook&, const BodyLook&) = default;
};

/// Number of skin tones of a kind.
int SkinCount(BodyKind kind);
/// "Human", "Goblin", "Hobgoblin", "Skeleton".
std::string_view BodyKindName(BodyKind kind);

}  // namespace rig
