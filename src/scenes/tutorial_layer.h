#pragma once
/// The tour's layer over a screen: the input blocker of its first second,
/// the text panel with its next button, and the highlight frames around the
/// real controls (each frame a child of the control it rings, so it follows
/// the control wherever the layout puts it).

#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class Tutorial;

namespace hud {

/// A hidden highlight ring around `target`, reaching `margin` canvas units past its edges.
engine::SceneObject& StageFrame(engine::Transform& target, float margin = 14.0f);
/// The tutorial of the screen with its panel on a top canvas; `frames` in stage order.
Tutorial& BuildTutorial(const std::vector<engine::SceneObject*>& frames);

}  // namespace hud
