#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

// The chest table ("Config/Config_ShopBox") and the random plane a chest gives.
class ShopBoxConfigData {
public:
    struct ShopBoxData {
        // GameDefine::ShopChest number.
        std::int32_t BoxId = 0;
        // The planes of the plain draw, each equally likely.
        std::vector<std::int32_t> PlaneList;
        // The planes of the chest draw, weighted by PlaneChanceList at the same position.
        std::vector<std::int32_t> ChestPlaneList;
        std::vector<std::int32_t> PlaneChanceList;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(ShopBoxData, BoxId), JSON_FIELD(ShopBoxData, PlaneList),
                              JSON_FIELD(ShopBoxData, ChestPlaneList),
                              JSON_FIELD(ShopBoxData, PlaneChanceList)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<ShopBoxData>& GetDataList() const { return m_Table.GetDataList(); }

    const ShopBoxData* GetData(std::int32_t id) const;
    // A plane of the chest's PlaneList, each equally likely; 0 for an unknown chest or an empty list.
    std::int32_t GetRandomPlane(std::int32_t id);
    // A plane of the chest's weighted ChestPlaneList (see the .cpp for the rule); 0 for an unknown chest.
    std::int32_t GetRandomPlaneChest(std::int32_t id);
    std::int32_t GetRandomPlane(std::int32_t id, bool chest);

private:
    std::int32_t DrawPlain(const ShopBoxData& box);

    ConfigTable<ShopBoxData> m_Table;
    std::vector<std::int32_t> m_PlaneIdList;
};
