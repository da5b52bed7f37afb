#pragma once

#include "engine/Component.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// One of the frame's walks over components (the Update walk or the LateUpdate walk): its members
// in creation order, and only those that may have something to do, so a crowd of idle or hidden
// components costs the frame nothing.
//
// A member that has nothing more to do keeps its place until the walk is over and is swept out
// then; one that joins takes its place in the order and is called in the walk under way if the
// walk has not passed that place yet. Components made after a walk began wait for the next one.
class ComponentWalk {
public:
    // `membership` is the flag of every component that says it is a member of this walk.
    explicit ComponentWalk(bool Component::*membership) : m_Membership(membership) {}

    // Puts the component in its place; nothing when it is a member already.
    void Join(Component* component) {
        if (component->*m_Membership) {
            return;
        }
        component->*m_Membership = true;
        const auto at = std::lower_bound(
            m_Members.begin(), m_Members.end(), component,
            [](const Component* a, const Component* b) { return a->m_CreationIndex < b->m_CreationIndex; });
        const auto index = static_cast<std::size_t>(at - m_Members.begin());
        m_Members.insert(at, component);
        if (m_At != NoWalk && index <= m_At) {
            // At or before the walk's place: it has had its turn this frame.
            ++m_At;
        }
    }

    // Some member may have nothing more to do: the next sweep looks at every member.
    void NoteLeaver() { m_HasLeavers = true; }

    // Calls `visit` for every member made before `creationLimit`, in order, then sweeps out the
    // members for which `leaves` holds.
    template <typename Visit, typename Leaves>
    void Run(std::uint64_t creationLimit, Visit visit, Leaves leaves) {
        for (m_At = 0; m_At < m_Members.size(); ++m_At) {
            Component* component = m_Members[m_At];
            if (component->m_CreationIndex >= creationLimit) {
                break;
            }
            visit(component);
        }
        m_At = NoWalk;
        Sweep(leaves);
    }

    // Drops the members for which `leaves` holds, if any member was noted as leaving.
    template <typename Leaves>
    void Sweep(Leaves leaves) {
        if (!m_HasLeavers) {
            return;
        }
        m_HasLeavers = false;
        std::erase_if(m_Members, [this, &leaves](Component* component) {
            const bool leaving = leaves(*component);
            if (leaving) {
                component->*m_Membership = false;
            }
            return leaving;
        });
    }

    std::size_t Size() const { return m_Members.size(); }

private:
    static constexpr std::size_t NoWalk = static_cast<std::size_t>(-1);

    bool Component::*m_Membership;
    std::vector<Component*> m_Members;
    // While the walk runs, the place it is at; NoWalk otherwise.
    std::size_t m_At = NoWalk;
    bool m_HasLeavers = false;
};

} // namespace engine
