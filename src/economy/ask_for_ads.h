#pragma once
/// `AskForAds`: the confirmation before an offer's video: the reward range
/// ("X 30-35") and its icon, a watch button and a close cross.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace art {
struct Sprite;
}
namespace engine {
class SceneObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class AdsManager;

class AskForAds : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<ui::Text> textCount;
    engine::Ref<ui::Image> Avatar;
    engine::Ref<AdsManager> AM;  ///< found when the scene starts

    static inline engine::Ref<AskForAds> instance;

    void OnCreate() override;      ///< `instance`
    void OnFirstFrame() override;  ///< finds the ad manager, hides the panel

    void OpenPanel(const std::string& _text, const art::Sprite* _sprite);
    /// The watch button: hides the panel and shows the video.
    void Show();
    void ClosePanel();
    bool IsOpen() const;

    static void ResetClassState() { instance = nullptr; }
};
