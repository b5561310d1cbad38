#pragma once
/// `TriggerPairs`: which trigger pairs touch, and the enter, stay and exit
/// reports that follow from it.
///
/// Why it is careful: report handlers are game code, and game code disables,
/// deactivates and destroys colliders (its own or the other side's) and makes
/// new ones from inside them. So:
/// - reports of a step are buffered and delivered after the overlap pass, in
///   the order of the pair's instance ids (lower collider first), never while
///   a list is being walked;
/// - before each delivery the pair is looked up again; a pair that ended in
///   the meantime gets no more reports;
/// - a side hears an exit only if it heard the enter, so every exit follows an
///   enter and every enter is followed by exactly one exit;
/// - a collider that leaves the world (disabled, deactivated, destroyed) ends
///   its pairs at once, from its OnDeactivate, while both colliders' memory is
///   still alive. The other side hears the exit; the leaving side hears it
///   only when it was merely disabled (its object is still there and active).

#include <compare>
#include <cstdint>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

class Collider;
class SceneObject;

class TriggerPairs {
public:
    /// A touching pair found by the overlap pass; `a` has the lower instance id.
    struct Touch {
        Collider* a;
        Collider* b;
    };

    /// Takes this step's touching pairs (sorted by ids, no repeats), buffers the reports.
    void Update(const std::vector<Touch>& touching);
    /// Delivers the buffered reports.
    void Deliver();
    /// Ends every pair of a collider that leaves the world, reporting the exits now.
    /// `leaverHears`: the leaving side's own object also hears them.
    void EndPairsOf(Collider& collider, bool leaverHears);
    /// Forgets every pair without reports.
    void Clear();

    std::size_t pairCount() const { return m_pairs.size(); }

private:
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Key {
        std::uint64_t a, b;
        auto operator<=>(const Key&) const = default;
    };
    struct Side {
        Collider* collider;
        Ref<SceneObject> bodyObject;  // the body's object when the body sits on a parent
        bool heard = false;           // this side has heard the enter
    };
    struct Pair {
        Key key;
        Side a, b;
    };
    // A buffered report. Enters and stays read their sides from the pair when
    // delivered; an exit carries what the pair was when it ended.
    struct Report {
        Kind kind;
        Key key;
        Collider* a;
        Collider* b;
        SceneObject* bodyA;  // exits only
        SceneObject* bodyB;
        bool heardA;
        bool heardB;
        std::uint32_t slot;  // enters and stays: where the pair stood in m_pairs after the update
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    static Side MakeSide(Collider& collider);
    Pair* Find(const Key& key);
    /// The report's pair, or nullptr when it has ended since the report was made.
    Pair* Find(const Report& report, std::uint64_t removalsAtUpdate);
    static void Send(Kind kind, Collider& self, SceneObject* bodyObject, Collider& other);
    static void SendTo(SceneObject& object, Kind kind, Collider& other);

    std::vector<Pair> m_pairs;     // sorted by key
    std::uint64_t m_removals = 0;  // pairs taken out of m_pairs since the world began
    std::vector<Report> m_reports;
    // Storage reused from step to step.
    std::vector<Pair> m_next;
    std::vector<Report> m_delivering;
};

}  // namespace engine
