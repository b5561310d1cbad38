#pragma once
/// `DrawFPS`: the frame-rate counter in the top-left corner (`--fps`). It
/// counts the frames of each real second and shows the last full count.

#include "platform/engine/component.h"
#include "platform/ui/label.h"

class DrawFPS : public engine::Component {
public:
    static constexpr float kFontSize = 80.0f;  ///< pixels
    static constexpr float kLeft = 10.0f;      ///< pixels from the left edge
    static constexpr float kWidth = 150.0f;    ///< pixels
    static constexpr float kHeight = 70.0f;    ///< pixels

    ui::LabelStyle style;                      ///< how the counter is drawn
    int accumulator = 0;                       ///< frames counted in the current second
    int counter = 0;                           ///< frames in the last full second
    float timer = 0.0f;                        ///< real seconds of the current count
    bool fpsEnabled = true;                    ///< draw the counter
    int fpsPositionY = 10;                     ///< pixels from the top edge
    bool enableQualityLimitForMobile = false;  ///< kept for the scene data; not used

    /// White, 80 pixels, bold.
    void OnFirstFrame() override;
    /// Counts the frame and draws "FPS: " with the last count.
    void Tick() override;
};
