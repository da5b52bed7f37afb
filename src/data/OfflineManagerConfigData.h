#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The offline manager table ("Config/Config_OfflineManager"): names and descriptions of the
// managers the shop sells.
class OfflineManagerConfigData {
public:
    struct OfflineManagerData {
        std::int32_t ManagerId = 0;
        std::string ManagerName;
        std::string ManagerDescribe;
        // Declared by the table; the hours a manager adds come from its shop item.
        std::int32_t WorkTime = 0;
        static constexpr auto JsonFields() {
            return std::tuple{
                JSON_FIELD(OfflineManagerData, ManagerId), JSON_FIELD(OfflineManagerData, ManagerName),
                JSON_FIELD(OfflineManagerData, ManagerDescribe), JSON_FIELD(OfflineManagerData, WorkTime)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<OfflineManagerData>& GetDataList() const { return m_Table.GetDataList(); }

    const OfflineManagerData* GetData(std::int32_t id) const {
        return m_Table.FindFirst([id](const OfflineManagerData& row) { return row.ManagerId == id; });
    }

private:
    ConfigTable<OfflineManagerData> m_Table;
};
