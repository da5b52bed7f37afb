#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The live members of one kind of component (renderers, colliders, cameras), kept by the
// component itself from OnEnable to OnDisable. Adding and removing cost O(1); the order is
// not the order of creation. T befriends LiveList<T> and has `std::size_t m_ListSlot = NotListed`.
template <typename T>
class LiveList {
public:
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);

    void Add(T* item) {
        if (item->m_ListSlot != NotListed) {
            return;
        }
        item->m_ListSlot = m_Items.size();
        m_Items.push_back(item);
    }
    void Remove(T* item) {
        const std::size_t slot = item->m_ListSlot;
        if (slot == NotListed) {
            return;
        }
        T* last = m_Items.back();
        m_Items[slot] = last;
        last->m_ListSlot = slot;
        m_Items.pop_back();
        item->m_ListSlot = NotListed;
    }
    const std::vector<T*>& Items() const { return m_Items; }

private:
    std::vector<T*> m_Items;
};

} // namespace engine
