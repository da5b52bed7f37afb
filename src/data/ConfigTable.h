#pragma once

#include "core/IOHelper.h"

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

protected:
    std::vector<Row> m_DataList;
};
