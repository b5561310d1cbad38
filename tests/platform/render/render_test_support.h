#pragma once
// Small helpers shared by the render tests: solid test sprites, and a scene
// fixture with a null renderer installed as the engine's render hook.

#include <gtest/gtest.h>

#include <memory>

#include "platform/art/sprite.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_view.h"
#include "testing/harness.h"

namespace rendertest {

/// A solid world sprite, `pixels` square (32: one world unit), pivot as given.
inline art::Sprite SolidSprite(const char* key, art::Rgba color, int pixels = 32, float pivotX = 0.5f,
                               float pivotY = 0.5f) {
    return art::WorldSprite(key, art::Pixmap(pixels, pixels, color), pivotX, pivotY);
}

/// A headless engine with a 1280 x 720 null renderer drawing every frame, and
/// a camera at the origin seeing 5 units above and below.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        render::RenderSystem::ResetClassState();
        render::RenderSystem::SetRenderer(&renderer);
        render::RenderSystem::Install();
        camera = &engine::SceneObject::Create("Main Camera").AddComponent<render::Camera>();
    }
    ~RenderFixture() override { render::RenderSystem::ResetClassState(); }

    /// An object at a world position with a renderer showing `sprite`.
    render::SpriteView& Place(const art::Sprite* sprite, engine::Vector3 position,
                              engine::Transform* parent = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create("Sprite", parent);
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<render::SpriteView>();
        renderer.sprite = sprite;
        return renderer;
    }

    const render::DrawList& Frame() {
        harness.StepFrames(1);
        return render::RenderSystem::lastFrame();
    }

    delvetest::Harness harness;
    render::NullRenderer renderer{1280, 720};
    render::Camera* camera = nullptr;
};

}  // namespace rendertest
