/*
 * Turns body kinds and expressions into names and skin counts through plain switches, each with a
 * fallback after it for a value cast from outside the enum.
 */
#include "platform/rig/body_look.h"

namespace rig {

std::string_view ExpressionName(Expression e) {
    switch (e) {
        case Expression::Default:
            return "Default";
        case Expression::Angry:
            return "Angry";
        case Expression::Dead:
            return "Dead";
    }
    return "Default";
}

// Searches by asking ExpressionName for each value, so both directions share one set of names.
// This needs the enum to run from 0 without gaps up to kExpressions - 1; matching is exact,
// including case.
std::optional<Expression> ExpressionFromName(std::string_view name) {
    for (int i = 0; i < kExpressions; ++i) {
        const auto e = static_cast<Expression>(i);
        if (ExpressionName(e) == name) return e;
    }
    return std::nullopt;
}

int SkinCount(BodyKind kind) {
    switch (kind) {
        case BodyKind::Human:
            return kHumanSkins;
        case BodyKind::Goblin:
            return kGoblinSkins;
        case BodyKind::Hobgoblin:
            return kHobgoblinSkins;
        case BodyKind::Skeleton:
            return kSkeletonSkins;
    }
    return 1;
}

std::string_view BodyKindName(BodyKind kind) {
    switch (kind) {
        case BodyKind::Human:
            return "Human";
        case BodyKind::Goblin:
            return "Goblin";
        case BodyKind::Hobgoblin:
            return "Hobgoblin";
        case BodyKind::Skeleton:
            return "Skeleton";
    }
    return "Human";
}

}  // namespace rig
