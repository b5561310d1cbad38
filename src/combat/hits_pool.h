#pragma once
/// `HitsPool`: makes the scene's floating-text widgets once, under its own
/// object on the hit canvas, and hands them to `Hits`.

#include <string>

#include "platform/engine/component.h"

class HitsPool : public engine::Component {
public:
    static constexpr int kDefaultCount = 50;  ///< widgets in a pool

    std::string sample;               ///< template path of one widget (it carries a HitsComponent)
    int objectCount = kDefaultCount;  ///< widgets to make

    /// Makes `objectCount` idle widgets and makes them the pool of `Hits`.
    void OnCreate() override;
};
