// Gathering a frame.
//
// Why it is built this way: a battle level holds some 3,000 tile sprites and
// 80 characters of about eight part sprites each, every frame. The renderers
// sit in one flat list (a renderer knows its own place in it, so enabling and
// disabling are constant time and nothing is searched). Each frame the list is
// walked once: the world pose of each object is composed in one pass up its
// parent chain (the engine's own position(), rotation() and worldScale() each
// climb the chain again), sprites outside the view are dropped before sorting,
// and only the few hundred that remain are sorted. The frame's list keeps its
// storage from frame to frame, so a steady frame allocates nothing.

#include "platform/render/render_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/art/sprite.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_lookup.h"
#include "platform/render/sprite_view.h"

namespace render {
namespace {

/// Screen size reported when no renderer is installed: the UI's reference canvas.
constexpr int kDefaultScreenWidth = 1920;
constexpr int kDefaultScreenHeight = 1080;
/// Deeper trees than this (none in the game) fall back to the engine's own walk.
constexpr int kMaxComposedDepth = 32;

struct Submitter {
    int order = 0;
    std::uint64_t id = 0;
    RenderSystem::ScreenSubmitter submit;
};

struct State {
    Renderer* renderer = nullptr;
    std::vector<SpriteView*> sprites;  // every enabled renderer, in no particular order
    std::uint64_t nextEnableSequence = 1;
    std::vector<Submitter> submitters;  // sorted by (order, id)
    std::uint64_t nextSubmitterId = 1;
    DrawList frame;
    std::vector<Submitter> walking;  // the submitters of the frame being drawn
};

State& S() {
    static State state;
    return state;
}

const ApproximateFontMetrics& Approximate() {
    static const ApproximateFontMetrics metrics;
    return metrics;
}

struct Pose {
    engine::Vector3 position;
    float rotation = 0.0f;  // degrees
    engine::Vector3 scale;
};

/// The pose of `t` under a parent whose world pose is `parent`.
[[gnu::always_inline]] inline Pose Compose(const Pose& parent, const engine::Transform& t) {
    engine::Vector3 scaled = engine::Vector3::Scale(t.localPosition, parent.scale);
    engine::Vector2 turned = engine::Vector2::Rotate(scaled.xy(), parent.rotation);
    return {{parent.position.x + turned.x, parent.position.y + turned.y, parent.position.z + scaled.z},
            parent.rotation + t.localRotation,
            engine::Vector3::Scale(parent.scale, t.localScale)};
}

/// The world position, rotation and scale of a transform, composed from the
/// root down with the same arithmetic as Transform's own accessors.
Pose WorldPose(const engine::Transform& transform) {
    std::array<const engine::Transform*, kMaxComposedDepth> chain;
    int depth = 0;
    for (const engine::Transform* t = &transform; t; t = t->parent()) {
        if (depth == kMaxComposedDepth) {
            return {transform.position(), transform.rotation(), transform.worldScale()};
        }
        chain[depth++] = t;
    }
    const engine::Transform* root = chain[depth - 1];
    Pose pose{root->localPosition, root->localRotation, root->localScale};
    for (int i = depth - 2; i >= 0; --i) pose = Compose(pose, *chain[i]);
    return pose;
}

/// The world poses of the parents met during one walk of the renderers, so
/// that each parent is composed once from its own parent's remembered pose
/// (the tiles of a level sit under their rooms, a character's parts under its
/// views). Valid for one walk only: nothing moves while a frame is gathered.
class PoseCache {
public:
    /// The same pose as WorldPose(transform).
    Pose Of(const engine::Transform& transform) {
        const engine::Transform* parent = transform.parent();
        if (!parent) return {transform.localPosition, transform.localRotation, transform.localScale};
        int length = 0;
        const Pose* above = ParentPose(*parent, length);
        // A chain too deep to compose takes the engine's own walk, as WorldPose does.
        if (!above || length + 1 > kMaxComposedDepth) return WorldPose(transform);
        return Compose(*above, transform);
    }

private:
    static constexpr std::size_t kSlots = 256;  // more than the parents near one another in the list
    struct Entry {
        const engine::Transform* key = nullptr;
        int length = 0;  // transforms from this one up to its root
        Pose pose;
    };

    /// The remembered pose of `t` (composed now when not yet), and the length of its chain;
    /// nullptr when the chain is deeper than composing covers.
    const Pose* ParentPose(const engine::Transform& t, int& length) {
        Entry& entry = m_entries[Slot(&t)];
        if (entry.key == &t) {
            length = entry.length;
            return &entry.pose;
        }
        Pose pose;
        const engine::Transform* parent = t.parent();
        if (!parent) {
            pose = {t.localPosition, t.localRotation, t.localScale};
            length = 1;
        } else {
            const Pose* above = ParentPose(*parent, length);
            if (!above || length >= kMaxComposedDepth) return nullptr;
            pose = Compose(*above, t);
            ++length;
        }
        // The slot may have been taken by an ancestor on the way up: take it back.
        Entry& slot = m_entries[Slot(&t)];
        slot = {&t, length, pose};
        return &slot.pose;
    }

    static std::size_t Slot(const engine::Transform* t) {
        auto bits = reinterpret_cast<std::uintptr_t>(t);
        return static_cast<std::size_t>((bits >> 4) ^ (bits >> 12)) % kSlots;
    }

    std::array<Entry, kSlots> m_entries{};
};

/// The view's extent in world units around its centre.
struct ViewBounds {
    float left, right, bottom, top;
};

ViewBounds BoundsOf(const View& view) {
    float halfHeight = view.orthographicSize;
    float halfWidth = view.orthographicSize * view.screenWidth / static_cast<float>(view.screenHeight);
    return {view.center.x - halfWidth, view.center.x + halfWidth, view.center.y - halfHeight,
            view.center.y + halfHeight};
}

/// Whether any part of the sprite can show in the view. Written so that a
/// position that is not a number counts as outside.
bool Overlaps(const WorldSprite& item, const art::Sprite& sprite, const ViewBounds& view) {
    // A sprite without a sensible scale (bad data) is measured as a world sprite.
    float perUnit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : art::kWorldPixelsPerUnit;
    float width = sprite.pixels.width / perUnit * std::fabs(item.scale.x);
    float height = sprite.pixels.height / perUnit * std::fabs(item.scale.y);
    bool mirrorX = item.flipX != (item.scale.x < 0.0f);
    bool mirrorY = item.flipY != (item.scale.y < 0.0f);
    float pivotX = mirrorX ? 1.0f - sprite.pivotX : sprite.pivotX;
    float pivotY = mirrorY ? 1.0f - sprite.pivotY : sprite.pivotY;
    float left, right, bottom, top;
    // Nearly every sprite is unturned: no remainder to take then.
    if (item.rotation == 0.0f || std::fmod(item.rotation, 360.0f) == 0.0f) {
        left = item.position.x - pivotX * width;
        right = left + width;
        // Most sprites of a level lie beside the view: no need to measure their height.
        if (!(right >= view.left && left <= view.right)) return false;
        bottom = item.position.y - pivotY * height;
        top = bottom + height;
    } else {
        // Turned about the pivot: the farthest corner bounds every angle.
        float reachX = std::max(pivotX, 1.0f - pivotX) * width;
        float reachY = std::max(pivotY, 1.0f - pivotY) * height;
        float reach = std::sqrt(reachX * reachX + reachY * reachY);
        left = item.position.x - reach;
        right = item.position.x + reach;
        bottom = item.position.y - reach;
        top = item.position.y + reach;
    }
    return right >= view.left && left <= view.right && top >= view.bottom && bottom <= view.top;
}

bool FarToNear(const WorldSprite& a, const WorldSprite& b) {
    if (a.position.z != b.position.z) return a.position.z > b.position.z;
    if (a.drawOrder != b.drawOrder) return a.drawOrder < b.drawOrder;
    return a.sequence < b.sequence;
}

}  // namespace

void RenderSystem::SetRenderer(Renderer* renderer) {
    S().renderer = renderer;
}

Renderer* RenderSystem::renderer() {
    return S().renderer;
}

void RenderSystem::Install() {
    engine::Engine::SetRenderHook(&RenderSystem::RenderFrame);
}

void RenderSystem::RenderFrame() {
    State& state = S();
    if (!state.renderer) return;
    DrawList& frame = state.frame;
    frame.Clear();
    const int width = std::max(state.renderer->screenWidth(), 1);
    const int height = std::max(state.renderer->screenHeight(), 1);
    if (const Camera* camera = Camera::main()) {
        frame.view = camera->MakeView(width, height);
    } else {
        frame.view = View{};
        frame.view.screenWidth = width;
        frame.view.screenHeight = height;
    }
    GatherWorld(frame);

    // A submitter may add or remove submitters (a canvas switched on by a
    // button); the change shows from the next frame, never mid-walk.
    state.walking = state.submitters;
    for (const Submitter& submitter : state.walking) {
        if (submitter.submit) submitter.submit(frame);
    }
    state.walking.clear();

    // The renderer may have been swapped or removed by a submitter.
    if (state.renderer) state.renderer->Present(frame);
}

void RenderSystem::GatherWorld(DrawList& frame) {
    State& state = S();
    const ViewBounds bounds = BoundsOf(frame.view);
    PoseCache poses;
    for (SpriteView* renderer : state.sprites) {
        const art::Sprite* sprite = renderer->sprite;
        if (!sprite || !renderer->isRunning()) continue;
        Pose pose = poses.Of(renderer->transform());
        WorldSprite item;
        item.sprite = sprite;
        item.position = pose.position;
        item.scale = {pose.scale.x, pose.scale.y};
        item.rotation = pose.rotation;
        item.color = renderer->color;
        item.flipX = renderer->flipX;
        item.flipY = renderer->flipY;
        item.drawOrder = renderer->drawOrder;
        item.sequence = renderer->m_enableSequence;
        if (!Overlaps(item, *sprite, bounds)) continue;
        frame.world.push_back(item);
    }
    std::sort(frame.world.begin(), frame.world.end(), FarToNear);
}

const DrawList& RenderSystem::lastFrame() {
    return S().frame;
}

std::uint64_t RenderSystem::AddSubmitter(int order, ScreenSubmitter submitter) {
    State& state = S();
    std::uint64_t id = state.nextSubmitterId++;
    Submitter entry{order, id, std::move(submitter)};
    auto at = std::upper_bound(state.submitters.begin(), state.submitters.end(), entry,
                               [](const Submitter& a, const Submitter& b) {
                                   return a.order != b.order ? a.order < b.order : a.id < b.id;
                               });
    state.submitters.insert(at, std::move(entry));
    return id;
}

void RenderSystem::RemoveSubmitter(std::uint64_t id) {
    std::erase_if(S().submitters, [id](const Submitter& s) { return s.id == id; });
}

const FontMetrics& RenderSystem::fonts() {
    Renderer* renderer = S().renderer;
    return renderer ? renderer->fonts() : Approximate();
}

int RenderSystem::screenWidth() {
    Renderer* renderer = S().renderer;
    return renderer ? renderer->screenWidth() : kDefaultScreenWidth;
}

int RenderSystem::screenHeight() {
    Renderer* renderer = S().renderer;
    return renderer ? renderer->screenHeight() : kDefaultScreenHeight;
}

void RenderSystem::ResetClassState() {
    State& state = S();
    for (SpriteView* sprite : state.sprites) sprite->m_registryIndex = SpriteView::kNotRegistered;
    state.sprites.clear();
    state.renderer = nullptr;
    state.nextEnableSequence = 1;
    state.submitters.clear();
    state.nextSubmitterId = 1;
    state.frame = DrawList{};
    Camera::ResetClassState();
    SpriteLookup::ResetClassState();
}

void RenderSystem::Register(SpriteView& sprite) {
    State& state = S();
    sprite.m_enableSequence = state.nextEnableSequence++;
    if (sprite.m_registryIndex != SpriteView::kNotRegistered) return;
    sprite.m_registryIndex = state.sprites.size();
    state.sprites.push_back(&sprite);
}

void RenderSystem::Unregister(SpriteView& sprite) {
    State& state = S();
    std::size_t index = sprite.m_registryIndex;
    if (index == SpriteView::kNotRegistered) return;
    if (index < state.sprites.size() && state.sprites[index] == &sprite) {
        SpriteView* last = state.sprites.back();
        state.sprites[index] = last;
        last->m_registryIndex = index;
        state.sprites.pop_back();
    }
    sprite.m_registryIndex = SpriteView::kNotRegistered;
}

}  // namespace render
