#include "platform/ui/ui_reset.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ui {

void ResetClassState() {
    Canvas::ResetClassState();
    EventSystem::ResetClassState();
    Label::ResetClassState();
    Image::ResetClassState();
}

}  // namespace ui
