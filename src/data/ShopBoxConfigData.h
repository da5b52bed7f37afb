#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of chests.
class ShopBoxConfigData {
public:
    struct ShopBoxData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<ShopBoxData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<ShopBoxData> m_Table;
};
