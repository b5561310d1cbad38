#include "platform/ui/rect_transform.h"
#include "scenes/hud_widgets.h"
#include "scenes/options_pages.h"

namespace hud {

void BuildDisplayPage(ui::RectTransform& page) {
    Label(page.transform(), "Heading", "Interface size and colours", 40.0f,
          {kTop, {0.0f, -20.0f}, {1200.0f, 60.0f}});
}

}  // namespace hud
