#include "platform/physics/trigger_pairs.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace engine {

TriggerPairs::Key TriggerPairs::KeyOf(const Collider& a, const Collider& b) {
    std::uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
    return x < y ? Key{x, y} : Key{y, x};
}

TriggerPairs::Side TriggerPairs::MakeSide(Collider& collider) {
    Side side{&collider, {}, false};
    Body* body = collider.m_proxy.body;
    if (body && &body->object() != &collider.object()) side.bodyObject.Reset(&body->object());
    return side;
}

TriggerPairs::Pair* TriggerPairs::Find(const Report& report, std::uint64_t removalsAtUpdate) {
    // While no pair has been taken out, every pair is still where the update put it.
    if (m_removals == removalsAtUpdate) return &m_pairs[report.slot];
    return Find(report.key);
}

TriggerPairs::Pair* TriggerPairs::Find(const Key& key) {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key,
                               [](const Pair& p, const Key& k) { return p.key < k; });
    return it != m_pairs.end() && it->key == key ? &*it : nullptr;
}

void TriggerPairs::Update(const std::vector<Touch>& touching) {
    std::vector<Pair>& next = m_next;
    next.clear();
    m_reports.clear();
    std::size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < touching.size()) {
        bool haveOld = i < m_pairs.size(), haveNew = j < touching.size();
        Key newKey = haveNew ? Key{touching[j].a->GetInstanceID(), touching[j].b->GetInstanceID()} : Key{};
        if (haveOld && (!haveNew || m_pairs[i].key < newKey)) {
            Pair& gone = m_pairs[i++];
            --gone.a.collider->m_proxy.pairCount;
            --gone.b.collider->m_proxy.pairCount;
            m_reports.push_back({Kind::Exit, gone.key, gone.a.collider, gone.b.collider,
                                 gone.a.bodyObject.Get(), gone.b.bodyObject.Get(), gone.a.heard, gone.b.heard,
                                 0});
        } else if (!haveOld || newKey < m_pairs[i].key) {
            const Touch& touch = touching[j++];
            ++touch.a->m_proxy.pairCount;
            ++touch.b->m_proxy.pairCount;
            auto slot = static_cast<std::uint32_t>(next.size());
            next.push_back({newKey, MakeSide(*touch.a), MakeSide(*touch.b)});
            m_reports.push_back(
                {Kind::Enter, newKey, touch.a, touch.b, nullptr, nullptr, false, false, slot});
        } else {
            auto slot = static_cast<std::uint32_t>(next.size());
            m_reports.push_back(
                {Kind::Stay, newKey, touching[j].a, touching[j].b, nullptr, nullptr, false, false, slot});
            next.push_back(std::move(m_pairs[i]));
            ++i;
            ++j;
        }
    }
    m_pairs.swap(next);
    next.clear();  // drops the handles of the pairs that ended
}

void TriggerPairs::Deliver() {
    std::vector<Report>& reports = m_delivering;
    reports.swap(m_reports);
    const std::uint64_t removalsAtUpdate = m_removals;
    for (const Report& report : reports) {
        if (report.kind == Kind::Exit) {
            // The pair is gone already, so a side leaving meanwhile cannot report it twice.
            if (report.heardA) Send(Kind::Exit, *report.a, report.bodyA, *report.b);
            if (report.heardB) Send(Kind::Exit, *report.b, report.bodyB, *report.a);
            continue;
        }
        // Each side is looked up afresh: the other side's handler may have ended the pair.
        for (int side = 0; side < 2; ++side) {
            Pair* pair = Find(report, removalsAtUpdate);
            if (!pair) break;
            Side& self = side == 0 ? pair->a : pair->b;
            Collider* other = side == 0 ? pair->b.collider : pair->a.collider;
            // A side that somehow missed its enter hears it now rather than a bare stay.
            Kind kind = self.heard ? report.kind : Kind::Enter;
            self.heard = true;
            Send(kind, *self.collider, self.bodyObject.Get(), *other);
        }
    }
    reports.clear();
}

void TriggerPairs::EndPairsOf(Collider& collider, bool leaverHears) {
    if (collider.m_proxy.pairCount == 0) return;
    std::vector<Pair> ended;
    ++m_removals;
    std::erase_if(m_pairs, [&](Pair& pair) {
        if (pair.a.collider != &collider && pair.b.collider != &collider) return false;
        ended.push_back(std::move(pair));
        return true;
    });
    collider.m_proxy.pairCount = 0;
    for (Pair& pair : ended) {
        Collider* other = pair.a.collider == &collider ? pair.b.collider : pair.a.collider;
        --other->m_proxy.pairCount;
    }
    // Handlers below may end more pairs (ours are out of the list already) or add colliders.
    for (Pair& pair : ended) {
        for (Side* self : {&pair.a, &pair.b}) {
            Side& opposite = self == &pair.a ? pair.b : pair.a;
            bool leaving = self->collider == &collider;
            if (!self->heard || (leaving && !leaverHears)) continue;
            Send(Kind::Exit, *self->collider, self->bodyObject.Get(), *opposite.collider);
        }
    }
}

void TriggerPairs::Clear() {
    for (Pair& pair : m_pairs) {
        pair.a.collider->m_proxy.pairCount = 0;
        pair.b.collider->m_proxy.pairCount = 0;
    }
    m_pairs.clear();
    m_reports.clear();
    m_next.clear();
    ++m_removals;  // reports being delivered now find no pair and stop (exits still go out)
}

void TriggerPairs::Send(Kind kind, Collider& self, SceneObject* bodyObject, Collider& other) {
    SceneObject& own = self.object();
    SendTo(own, kind, other);
    if (bodyObject && bodyObject != &own) SendTo(*bodyObject, kind, other);
}

void TriggerPairs::SendTo(SceneObject& object, Kind kind, Collider& other) {
    // Index loop over the count at the start: a handler may add components,
    // which do not hear a report that began before they existed. Components
    // are only removed at the end of a frame, so indices stay put meanwhile.
    const auto& components = object.components();
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        // A deactivated or destroyed object hears nothing more, even mid-way.
        if (!object.isActiveInTree() || object.IsBeingDestroyed()) return;
        Component* component = components[i].get();
        if (component->IsDestroyed() || !component->created()) continue;
        switch (kind) {
            case Kind::Enter:
                component->OnTriggerEnter(other);
                break;
            case Kind::Stay:
                component->OnTriggerStay(other);
                break;
            case Kind::Exit:
                component->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
