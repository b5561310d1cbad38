#pragma once
/// `Action`: the list of bound actions a widget fires (a button's click, a
/// slider's change). Scenes bind them when they build their panels; game code
/// may bind more at run time.
///
/// Listeners run in the order they were bound. A listener may bind or unbind
/// others while the action fires: the call goes to the list as it stood when
/// the action fired, so nothing is skipped or called twice.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class Action {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    /// Binds a listener; the id unbinds it again. An empty function is ignored (id 0).
    ListenerId Bind(Listener listener) {
        if (!listener) return 0;
        ListenerId id = ++m_nextId;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    /// Unbinds the listener with this id; unknown ids are ignored.
    void Unbind(ListenerId id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void UnbindAll() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }

    /// Calls every bound listener with the arguments.
    void CallLater(Args... args) const {
        if (m_listeners.empty()) return;
        std::vector<Entry> snapshot = m_listeners;
        for (const Entry& entry : snapshot) entry.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 0;
};

}  // namespace ui
