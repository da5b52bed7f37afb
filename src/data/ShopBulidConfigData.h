#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <tuple>

// The table of shop buildings.
class ShopBulidConfigData {
public:
    struct ShopBulidData {
        static constexpr auto JsonFields() { return std::tuple{}; }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<ShopBulidData>& GetDataList() const { return m_Table.GetDataList(); }

private:
    ConfigTable<ShopBulidData> m_Table;
};
