#pragma once

#include "data/ConfigTable.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The facility table ("Config/Config_UpGrade"): one row per facility part, keyed by module, id and
// index, with its levels' attributes, costs, requirements, build times and grade points.
class UpgradeConfigData {
public:
    // The attributes of a part while it is at `Level`.
    struct LevelUpValue {
        std::int32_t Level = 0;
        std::vector<LevelUpAttr> LevelUpAttrList;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LevelUpValue, Level), JSON_FIELD(LevelUpValue, LevelUpAttrList)};
        }
    };
    // To take the part past `Level`, the main part of `Module` must have reached `TargetLevel`.
    struct LevelUpDemand {
        std::int32_t Level = 0;
        std::int32_t Module = 0;
        std::int32_t TargetLevel = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LevelUpDemand, Level), JSON_FIELD(LevelUpDemand, Module),
                              JSON_FIELD(LevelUpDemand, TargetLevel)};
        }
    };
    // What leaving `Level` costs; a PowerAddProp entry is the power the construction takes.
    struct LevelUpConsume {
        std::int32_t Level = 0;
        std::vector<IdCount> IdCountList;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(LevelUpConsume, Level), JSON_FIELD(LevelUpConsume, IdCountList)};
        }
    };
    struct UpgradeData {
        std::int32_t Module = 0;
        std::int32_t Id = 0;
        std::int32_t Index = 0;
        // Language key of the module's title (read from the module's first row).
        std::string TitleKey;
        std::int32_t MaxLevel = 0;
        // Seconds of construction by the level it starts at (main part only).
        std::vector<std::int32_t> BuildTime;
        // Gems to finish a construction at once, by level (main part only).
        std::vector<std::int32_t> QuickBuildConsume;
        // Attribute ids the upgrade panel shows for the part.
        std::vector<std::int32_t> LevelUpAttrList;
        std::vector<UpgradeConfigData::LevelUpValue> LevelUpValueList;
        std::vector<UpgradeConfigData::LevelUpDemand> LevelUpDemand;
        std::vector<UpgradeConfigData::LevelUpConsume> LevelUpConsumeList;
        std::string Icon;
        std::string NameKey;
        std::string DescribeKey;
        // Airport grade points earned by leaving a level, by that level.
        std::vector<std::int32_t> AirportExp;

        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(UpgradeData, Module),
                              JSON_FIELD(UpgradeData, Id),
                              JSON_FIELD(UpgradeData, Index),
                              JSON_FIELD(UpgradeData, TitleKey),
                              JSON_FIELD(UpgradeData, MaxLevel),
                              JSON_FIELD(UpgradeData, BuildTime),
                              JSON_FIELD(UpgradeData, QuickBuildConsume),
                              JSON_FIELD(UpgradeData, LevelUpAttrList),
                              JSON_FIELD(UpgradeData, LevelUpValueList),
                              JSON_FIELD(UpgradeData, LevelUpDemand),
                              JSON_FIELD(UpgradeData, LevelUpConsumeList),
                              JSON_FIELD(UpgradeData, Icon),
                              JSON_FIELD(UpgradeData, NameKey),
                              JSON_FIELD(UpgradeData, DescribeKey),
                              JSON_FIELD(UpgradeData, AirportExp)};
        }
    };

    // The text GetTitle and GetNameKey give for a module or part the table does not have.
    static constexpr std::string_view NotFoundKey = "未找到";

    void Read(std::string_view path) { m_Table.Read(path); }

    const std::vector<UpgradeData>& GetData() const { return m_Table.GetDataList(); }
    // The module's rows in table order, in a scratch list that the next call overwrites.
    const std::vector<const UpgradeData*>& GetData(std::int32_t module);
    std::int32_t GetDataCount(std::int32_t module) const;
    // The module's row at `index` among the module's rows; null when there are not that many.
    const UpgradeData* GetData(std::int32_t module, std::int32_t index) const;
    const UpgradeData* GetData(std::int32_t module, std::int32_t id, std::int32_t index) const;
    const UpgradeData* GetData(const AirportPartData& part) const;

    std::string GetTitle(std::int32_t module) const;
    std::string GetNameKey(std::int32_t module, std::int32_t id) const;
    std::int32_t GetModuleTotleMaxLevel(std::int32_t module) const;
    // The attribute ids of all the module's rows without repeats, in first-seen order, in a second
    // scratch list; callers may sort it in place.
    std::vector<std::int32_t>& GetLevelUpAttr(std::int32_t module);

    const std::vector<LevelUpValue>* GetLevelUpValue(std::int32_t module, std::int32_t id,
                                                     std::int32_t index) const;
    const LevelUpValue* GetLevelUpValue(std::int32_t module, std::int32_t id, std::int32_t index,
                                        std::int32_t level) const;
    const std::vector<LevelUpAttr>* GetLevleUpAttr(std::int32_t module, std::int32_t id, std::int32_t index,
                                                   std::int32_t level) const;
    float GetLevleUpValueNowCount(std::int32_t module, std::int32_t id, std::int32_t index,
                                  std::int32_t level, std::int32_t propid) const;
    float GetLevleUpValueNowCount(const AirportPartData& part, std::int32_t level, std::int32_t propid) const;
    float GetLevleUpValueAddCount(std::int32_t module, std::int32_t id, std::int32_t index,
                                  std::int32_t level, std::int32_t propid) const;

    const std::vector<LevelUpConsume>* GetLevelUpConsume(std::int32_t module, std::int32_t id,
                                                         std::int32_t index) const;
    const LevelUpConsume* GetLevelUpConsume(std::int32_t module, std::int32_t id, std::int32_t index,
                                            std::int32_t level) const;
    const IdCount* GetLevelUpConsume(std::int32_t module, std::int32_t id, std::int32_t index,
                                     std::int32_t level, std::int32_t prop) const;
    const std::vector<LevelUpDemand>* GetLevelUpDemand(std::int32_t module, std::int32_t id,
                                                       std::int32_t index) const;
    const LevelUpDemand* GetLevelUpDemand(std::int32_t module, std::int32_t id, std::int32_t index,
                                          std::int32_t level) const;

    // Seconds of construction and gems for an instant finish, from the module's main part (id 0,
    // index 0); 0 when the module has no main part.
    std::int32_t GetBuildTime(std::int32_t module, std::int32_t level) const;
    std::int32_t GetQuickBuildConsume(std::int32_t module, std::int32_t level) const;
    std::int32_t GetAirportExp(std::int32_t module, std::int32_t id, std::int32_t index,
                               std::int32_t level) const;

private:
    const UpgradeData* FirstOfModule(std::int32_t module) const;

    ConfigTable<UpgradeData> m_Table;
    std::vector<const UpgradeData*> m_ModuleList;
    std::vector<std::int32_t> m_AttrIdList;
};
