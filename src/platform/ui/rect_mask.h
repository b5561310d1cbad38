#pragma once
/// `RectMask`: the object's children are drawn, and catch the pointer, only
/// inside its rectangle. A scroll view puts one on its viewport so rows
/// scrolled out of view neither show nor take taps.

#include "platform/engine/component.h"

namespace ui {

class RectMask : public engine::Component {};

}  // namespace ui
