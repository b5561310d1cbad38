/*
 * Holds the painting order of the layers for each view and answers with the whole order or with
 * one layer's place in it. DrawIndex searches the table that DrawOrder picks, so the two agree.
 * Each order table has to list every layer exactly once, and a layer added to the enum needs an
 * entry in all three, in the name table and in kLayers.
 */
#include "platform/rig/layer.h"

namespace rig {
namespace {

using L = Layer;

constexpr std::array<L, kLayers> kFront = {
    L::Shadow, L::LegFar,  L::LeggingsFar, L::LegNear, L::LeggingsNear, L::Torso,     L::Vest,
    L::Head,   L::Face,    L::Hair,        L::Helmet,  L::ArmFar,       L::BracerFar, L::Shield,
    L::Trail,  L::ArmNear, L::BracerNear,  L::Weapon,  L::Nock,         L::Fist,      L::Glow};
// From behind, what the hands hold in front of the body is drawn first.
constexpr std::array<L, kLayers> kBack = {
    L::Shadow,     L::Trail,        L::Weapon, L::Nock, L::Glow,   L::LegFar,    L::LeggingsFar,
    L::LegNear,    L::LeggingsNear, L::Torso,  L::Vest, L::ArmFar, L::BracerFar, L::ArmNear,
    L::BracerNear, L::Fist,         L::Shield, L::Head, L::Face,   L::Hair,      L::Helmet};
// In profile the far arm is behind everything and its shield in front of the chest.
constexpr std::array<L, kLayers> kSide = {
    L::Shadow, L::ArmFar,  L::BracerFar,  L::LegFar, L::LeggingsFar, L::LegNear, L::LeggingsNear,
    L::Torso,  L::Vest,    L::Shield,     L::Head,   L::Face,        L::Hair,    L::Helmet,
    L::Trail,  L::ArmNear, L::BracerNear, L::Weapon, L::Nock,        L::Fist,    L::Glow};

// Indexed by the enum's value, so the words follow the enum's declaration order, where Trail is
// last, and not a drawing order.
constexpr std::array<std::string_view, kLayers> kNames = {
    "Shadow",  "LegFar",     "LeggingsFar", "LegNear", "LeggingsNear", "Torso",     "Vest",
    "Head",    "Face",       "Hair",        "Helmet",  "ArmFar",       "BracerFar", "Shield",
    "ArmNear", "BracerNear", "Weapon",      "Nock",    "Fist",         "Glow",      "Trail"};

}  // namespace

std::string_view LayerName(Layer layer) {
    return kNames[static_cast<std::size_t>(layer)];
}

const std::array<Layer, kLayers>& DrawOrder(View view) {
    switch (view) {
        case View::Front:
            return kFront;
        case View::Back:
            return kBack;
        case View::Side:
            return kSide;
    }
    return kFront;
}

// Weapon, for example, gives 17 in the front view and 2 in the back view. A layer absent from the
// table would give 0, the same as Shadow.
int DrawIndex(View view, Layer layer) {
    const auto& order = DrawOrder(view);
    for (int i = 0; i < kLayers; ++i)
        if (order[static_cast<std::size_t>(i)] == layer) return i;
    return 0;
}

}  // namespace rig
