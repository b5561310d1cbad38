#pragma once
/// `BGChange`: a background picked at random from the scene's pictures each
/// time the screen is built, so the hub does not always look the same.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace ui {
class Image;
}

class BGChange : public engine::Component {
public:
    engine::Ref<ui::Image> BG;            ///< shows the picture
    std::vector<const art::Sprite*> BGs;  ///< the pictures to pick from

    void OnCreate() override;
};
