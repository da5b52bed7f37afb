/*
 * Holds the table of shop building names and descriptions and finds a building by its number. The
 * full list is handed out by const reference, so callers can read rows but not change them.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The shop building table ("Config/Config_ShopBuliding").
class ShopBulidConfigData {
public:
    struct ShopBulidData {
        std::int32_t BulidId = 0;
        std::string BulidName;
        std::string BulidDescribe;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(ShopBulidData, BulidId), JSON_FIELD(ShopBulidData, BulidName),
                              JSON_FIELD(ShopBulidData, BulidDescribe)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<ShopBulidData>& GetDataList() const { return m_Table.GetDataList(); }

    // Matches on BulidId, not on the row's position, so the ids need not follow the table's order
    // or be without gaps.
    const ShopBulidData* GetData(std::int32_t id) const {
        return m_Table.FindFirst([id](const ShopBulidData& row) { return row.BulidId == id; });
    }

private:
    ConfigTable<ShopBulidData> m_Table;
};
