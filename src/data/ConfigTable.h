#pragma once

#include "data/IOHelper.h"
#include "engine/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A balance table: the rows of one JSON resource, read once at start-up and never changed.
// A resource that is missing or malformed leaves the table empty, so look-ups find nothing.
template <typename Row>
class ConfigTable {
public:
    void Read(std::string_view path) {
        m_DataList.clear();
        if (auto rows = IOHelper::ReadConfigData<std::vector<Row>>(path)) {
            m_DataList = std::move(*rows);
        }
    }

    const std::vector<Row>& GetDataList() const { return m_DataList; }

    // The first row in table order that satisfies `matches`; null when none does.
    template <typename Predicate>
    const Row* FindFirst(Predicate matches) const {
        for (const Row& row : m_DataList) {
            if (matches(row)) {
                return &row;
            }
        }
        return nullptr;
    }

protected:
    std::vector<Row> m_DataList;
};

// Level lists of the tables are indexed directly by a level or star. The tables are authored with an
// entry for every reachable index; an index outside the list is a table error, logged (`describe`
// names the list) and read as 0 so that the game carries on.
template <typename Number, typename Describe>
Number TableListAt(const std::vector<Number>& list, std::ptrdiff_t index, Describe describe) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::LogError(engine::Concat("table error: ", describe(), " has no entry ", index, " (",
                                        list.size(), " entries); using 0"));
        return Number{};
    }
    return list[static_cast<std::size_t>(index)];
}
