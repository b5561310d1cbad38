/*
 * Forwards one call to the static resets of six UI classes; class-wide state added to another
 * class needs its own call here.
 */
#include "platform/ui/ui_reset.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace ui {

void ResetClassState() {
    Canvas::ResetClassState();
    PointerRouter::ResetClassState();
    Label::ResetClassState();
    Image::ResetClassState();
    Text::ResetClassState();
    RichTextPalette::ResetClassState();
}

}  // namespace ui
