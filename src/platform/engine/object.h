#pragma once
/// The base of everything that lives in a scene (game objects and components)
/// and `Ref<T>`, the handle the game keeps instead of a pointer.
///
/// Why handles: the game looks things up again "when unset", e.g. the hero
/// after it died and was destroyed. A `Ref` reads as empty from the moment its
/// target is destroyed (at the end of the frame that asked for it), so nothing
/// ever dangles. Raw pointers and references returned by the engine are for
/// immediate use within the current call only.

#include <cstdint>
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the process, never reused.
    std::uint64_t GetInstanceID() const { return m_instanceId; }
    /// True once the object has been removed from its scene.
    bool IsDestroyed() const { return m_destroyed; }

protected:
    friend class World;
    bool m_destroyed = false;
    std::uint64_t m_instanceId;
};

/// A handle to a game object or component that reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: a null handle reads naturally
    Ref(T* target) { Reset(target); }   // NOLINT: handles are made from live objects
    Ref(T& target) { Reset(&target); }  // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other) {  // NOLINT: a handle to a derived type widens
        Reset(other.Get());
    }

    /// The target, or nullptr when it was never set or has been destroyed.
    T* Get() const {
        if (!m_target || m_life.expired()) return nullptr;
        if (static_cast<const Object*>(m_target)->IsDestroyed()) return nullptr;
        return m_target;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        m_target = target;
        m_life = target ? std::weak_ptr<const Object>(static_cast<const Object*>(target)->weak_from_this())
                        : std::weak_ptr<const Object>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_target = nullptr;
    std::weak_ptr<const Object> m_life;
};

}  // namespace engine
