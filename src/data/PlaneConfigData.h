#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The plane table ("Config/Config_Plane").
class PlaneConfigData {
public:
    struct PlaneData {
        std::int32_t PlaneId = 0;
        // Language keys; an absent key leaves the text empty.
        std::string PlaneName;
        std::string PlaneDescribe;
        // GameDefine::PlaneGrade and GameDefine::PlaneMastery numbers.
        std::int32_t PlaneGrade = 0;
        std::int32_t PlaneMastery = 0;
        // Copies of the plane needed for each star upgrade.
        std::vector<std::int32_t> LevelUpConsume;
        // Profit bonus in percent.
        std::int32_t PlaneAddition = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(PlaneData, PlaneId),       JSON_FIELD(PlaneData, PlaneName),
                              JSON_FIELD(PlaneData, PlaneDescribe), JSON_FIELD(PlaneData, PlaneGrade),
                              JSON_FIELD(PlaneData, PlaneMastery),  JSON_FIELD(PlaneData, LevelUpConsume),
                              JSON_FIELD(PlaneData, PlaneAddition)};
        }
    };

    void Read(std::string_view path) { m_Table.Read(path); }
    const std::vector<PlaneData>& GetDataList() const { return m_Table.GetDataList(); }

    const PlaneData* GetData(std::int32_t id) const;
    std::int32_t GetPlaneGrade(std::int32_t id) const;
    std::int32_t GetPlaneMastery(std::int32_t id) const;
    // The name key; a single space when the plane is unknown or has no name.
    std::string GetPlaneName(std::int32_t id) const;
    // Copies needed to reach `star` (star 0 and star 1 both read the first entry); 0 for an unknown plane.
    std::int32_t GetPlaneLevelUpConsume(std::int32_t id, std::int32_t star) const;

private:
    ConfigTable<PlaneData> m_Table;
};
