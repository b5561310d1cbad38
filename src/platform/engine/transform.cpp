/*
 * Derives world position, rotation and scale from local values on each query by walking the parent
 * links; nothing is cached, so a change to a parent shows at once in its descendants. A point goes
 * from local to world by scaling, turning and then shifting. InverseTransformPoint undoes those
 * steps in reverse, and SetPosition relies on it. Parent pointers and child lists must agree, so
 * SetParent changes both together and then updates the object's scene and active state.
 */
#include "platform/engine/transform.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace engine {

namespace {
/// Deeper chains than this (none in the game) are walked by a plain recursion.
constexpr int kMaxWalkedDepth = 32;
}  // namespace

// Collects the chain from this transform up to the root, then applies it from the root down, since
// each step needs the parent's finished values. Under a root at (10, 0), turned 90 degrees and
// scaled by 2, a child at local (3, 0) is scaled to (6, 0), turned to (0, 6) and lands at (10, 6).
Transform::WorldValues Transform::worldValues() const {
    std::array<const Transform*, kMaxWalkedDepth> chain;
    int depth = 0;
    for (const Transform* t = this; t; t = t->m_parent) {
        // The array is full and an ancestor remains. In a chain of 33 transforms, the parent's own
        // call covers the 32 that fit and this branch adds the last step.
        if (depth == kMaxWalkedDepth) {
            const WorldValues above = m_parent->worldValues();
            const Vector3 scaled = Vector3::Scale(localPosition, above.scale);
            const Vector2 turned = Vector2::Rotate(scaled.xy(), above.rotation);
            return {{above.position.x + turned.x, above.position.y + turned.y, above.position.z + scaled.z},
                    above.rotation + localRotation,
                    Vector3::Scale(above.scale, localScale)};
        }
        chain[depth++] = t;
    }
    const Transform* root = chain[depth - 1];
    WorldValues values{root->localPosition, root->localRotation, root->localScale};
    for (int i = depth - 2; i >= 0; --i) {
        const Transform* t = chain[i];
        // Each step is the parent's TransformPoint of the local position, its
        // rotation plus the local one and its scale times the local one.
        const Vector3 scaled = Vector3::Scale(t->localPosition, values.scale);
        const Vector2 turned = Vector2::Rotate(scaled.xy(), values.rotation);
        values.position = {values.position.x + turned.x, values.position.y + turned.y,
                           values.position.z + scaled.z};
        values.rotation = values.rotation + t->localRotation;
        values.scale = Vector3::Scale(values.scale, t->localScale);
    }
    return values;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return TransformPoint(worldValues(), local);
}

Vector3 Transform::TransformPoint(const WorldValues& own, Vector3 local) {
    Vector3 scaled = Vector3::Scale(local, own.scale);
    Vector2 turned = Vector2::Rotate(scaled.xy(), own.rotation);
    Vector3 origin = own.position;
    return {origin.x + turned.x, origin.y + turned.y, origin.z + scaled.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldValues own = worldValues();
    Vector3 origin = own.position;
    Vector2 turned = Vector2::Rotate({world.x - origin.x, world.y - origin.y}, -own.rotation);
    Vector3 scale = own.scale;
    // An axis scaled to zero has no inverse, so it gives 0 instead of infinity or NaN. Under such
    // a parent, SetPosition cannot move the object along that axis.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(turned.x, scale.x), safeDiv(turned.y, scale.y), safeDiv(world.z - origin.z, scale.z)};
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return m_parent ? m_parent->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = m_parent ? worldDegrees - m_parent->rotation() : worldDegrees;
}

Vector3 Transform::worldScale() const {
    return m_parent ? Vector3::Scale(m_parent->worldScale(), localScale) : localScale;
}

Vector2 Transform::up() const {
    return Vector2::Rotate(Vector2::up(), rotation());
}
Vector2 Transform::right() const {
    return Vector2::Rotate(Vector2::right(), rotation());
}

void Transform::SetUp(Vector2 v) {
    if (v.sqrMagnitude() < 1e-12f) return;
    // Rotation 0 points up, which atan2 measures as 90 degrees, hence the offset: (0, 1) gives 0
    // and (1, 0) gives -90.
    SetRotation(std::atan2(v.y, v.x) * math::Rad2Deg - 90.0f);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    for (Transform* t = newParent; t; t = t->m_parent) {
        if (t == this) {
            Log::Error("SetParent: '{}' cannot become a child of its own child", m_object->name);
            return;
        }
    }
    // Both values are read through the old parent, so they must be taken before m_parent changes.
    // World scale is not kept: a child of scale 1 that leaves a parent of scale 2 for no parent
    // goes from 2 to 1.
    Vector3 worldPos = position();
    float worldRot = rotation();
    if (m_parent) {
        // A child is only once in its parent's list. Searched from the back: a
        // parent emptied last child first (a level torn down) pays nothing for
        // the others, where a full scan made it quadratic.
        auto& siblings = m_parent->m_children;
        auto it = std::find(siblings.rbegin(), siblings.rend(), m_object);
        if (it != siblings.rend()) siblings.erase(std::next(it).base());
    }
    m_parent = newParent;
    if (newParent) newParent->m_children.push_back(m_object);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    World& world = World::Get();
    // An object left without a parent goes to the active scene, even if it was in another one
    // before.
    world.SetScene(*m_object, newParent ? newParent->m_object->scene() : world.activeScene());
    world.RefreshActive(*m_object);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &m_children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first live child with a matching name at each level and never goes back: with two
// children named A, of which only the second has a B, the path A/B gives nullptr. So does an empty
// path.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (SceneObject* child : current->m_children) {
            if (!child->IsDestroyed() && child->name == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), m_object) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    // Removed first, so the index counts the remaining siblings: in [A, B, C], moving A to 2
    // leaves [B, C] and yields [B, C, A].
    std::erase(siblings, m_object);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, m_object);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

}  // namespace engine
