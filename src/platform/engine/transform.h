#pragma once
/// Position, rotation about the view axis and scale of a game object, relative
/// to its parent, and the parent/children tree.
///
/// World values are computed from the chain of parents when asked (in one
/// walk up it); scenes are shallow (a handful of levels), so nothing is cached.

#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_object(&owner) {}

    Vector3 localPosition;       ///< world units, in the parent's space
    float localRotation = 0.0f;  ///< degrees, counter-clockwise, relative to the parent
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    SceneObject& object() const { return *m_object; }

    /// World position (z is depth).
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation in degrees.
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale as the product of the scales up the chain.
    Vector3 worldScale() const;

    /// The object's local y axis in world space; `SetUp` turns the object so it points along v.
    Vector2 up() const;
    void SetUp(Vector2 v);
    Vector2 right() const;

    /// Moves by a world offset.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    Vector3 TransformPoint(Vector3 local) const;
    /// World position, rotation and scale together, in one walk up the chain:
    /// the same values as position(), rotation() and worldScale().
    struct WorldValues {
        Vector3 position;
        float rotation = 0.0f;  ///< degrees
        Vector3 scale;
    };
    WorldValues worldValues() const;
    /// TransformPoint from this transform's worldValues(), asked once for several points.
    static Vector3 TransformPoint(const WorldValues& own, Vector3 local);
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return m_parent; }
    /// Re-parents; with worldPositionStays the object keeps its world position and rotation.
    /// A null parent makes it a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    /// The child with the name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<SceneObject*>& children() const { return m_children; }

private:
    friend class SceneObject;
    friend class World;

    SceneObject* m_object;
    Transform* m_parent = nullptr;
    std::vector<SceneObject*> m_children;  // owned by the world's object list
};

}  // namespace engine
