/*
 * Answers questions about facility parts by scanning one table of rows. A per-level lookup goes in
 * steps: find the row by module, id and index, take one of its lists, then find the entry for the
 * level. A step that finds nothing passes null on, and the numeric getters turn that into 0. Two
 * methods fill member scratch lists instead, so their results last only until the same method is
 * called again. Mind the GetData overloads: one number gives a module's rows, two give a row by
 * its place in the module, three give a row by its keys.
 */
#include "data/UpgradeConfigData.h"

#include <algorithm>
#include <limits>

namespace {

// The first entry of a level list whose Level equals `level`; null when none does.
template <typename Entry>
const Entry* FindLevel(const std::vector<Entry>& entries, std::int32_t level) {
    // Compares the entry's own Level, not its position, so a list may skip levels: with entries
    // for 1, 2 and 4, asking for 4 gives the third entry and asking for 3 gives null.
    auto found =
        std::find_if(entries.begin(), entries.end(), [level](const Entry& e) { return e.Level == level; });
    // Points into the caller's list, so the result must not outlive it.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const std::vector<const UpgradeConfigData::UpgradeData*>& UpgradeConfigData::GetData(std::int32_t module) {
    // The list is shared by all modules: a caller still holding the reference from an earlier call
    // sees the new module's rows. An unknown module leaves it empty.
    m_ModuleList.clear();
    for (const UpgradeData& row : m_Table.GetDataList()) {
        if (row.Module == module) {
            // Stores the address of the table's own row, which is why the loop takes rows by
            // reference; the address of a loop copy would dangle.
            m_ModuleList.push_back(&row);
        }
    }
    return m_ModuleList;
}

// Counts directly rather than through GetData(module), so it can be const and leaves a scratch
// list that a caller is still using untouched.
std::int32_t UpgradeConfigData::GetDataCount(std::int32_t module) const {
    const auto& rows = m_Table.GetDataList();
    return static_cast<std::int32_t>(std::count_if(
        rows.begin(), rows.end(), [module](const UpgradeData& row) { return row.Module == module; }));
}

const UpgradeConfigData::UpgradeData* UpgradeConfigData::GetData(std::int32_t module,
                                                                 std::int32_t index) const {
    std::int32_t position = 0;
    // The order of the && matters: position moves on only for rows of this module. With rows of
    // modules 1, 2, 1 and a request for module 1, index 1, the first row compares 0 with 1, the
    // second is skipped, and the third compares 1 with 1 and matches. A negative index never
    // matches.
    return m_Table.FindFirst(
        [&](const UpgradeData& row) { return row.Module == module && position++ == index; });
}

const UpgradeConfigData::UpgradeData* UpgradeConfigData::GetData(std::int32_t module, std::int32_t id,
                                                                 std::int32_t index) const {
    // Here index is compared with the row's Index field, unlike the two-number overload, where it
    // is a place among the module's rows.
    return m_Table.FindFirst(
        [&](const UpgradeData& row) { return row.Module == module && row.Id == id && row.Index == index; });
}

const UpgradeConfigData::UpgradeData* UpgradeConfigData::GetData(const AirportPartData& part) const {
    return GetData(ToInt(part.Module), part.Id, part.Index);
}

const UpgradeConfigData::UpgradeData* UpgradeConfigData::FirstOfModule(std::int32_t module) const {
    return m_Table.FindFirst([module](const UpgradeData& row) { return row.Module == module; });
}

// Only the module's first row counts; a TitleKey on a later row is ignored. The fallback is for a
// missing row, so a first row with an empty TitleKey gives an empty string.
std::string UpgradeConfigData::GetTitle(std::int32_t module) const {
    const UpgradeData* row = FirstOfModule(module);
    return row ? row->TitleKey : std::string(NotFoundKey);
}

// Index is not compared: parts that share module and id also share the name key of the first such
// row.
std::string UpgradeConfigData::GetNameKey(std::int32_t module, std::int32_t id) const {
    const UpgradeData* row =
        m_Table.FindFirst([&](const UpgradeData& r) { return r.Module == module && r.Id == id; });
    return row ? row->NameKey : std::string(NotFoundKey);
}

std::int32_t UpgradeConfigData::GetModuleTotleMaxLevel(std::int32_t module) const {
    // Summed wide: a damaged table's levels may not fit an int together.
    std::int64_t total = 0;
    for (const UpgradeData& row : m_Table.GetDataList()) {
        if (row.Module == module) {
            total += row.MaxLevel;
        }
    }
    // Clamped before narrowing: a total of 3,000,000,000 gives 2,147,483,647 instead of a wrapped
    // negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::int32_t>& UpgradeConfigData::GetLevelUpAttr(std::int32_t module) {
    // Starting afresh also undoes any sorting that a caller did on the previous result.
    m_AttrIdList.clear();
    for (const UpgradeData& row : m_Table.GetDataList()) {
        if (row.Module != module) {
            continue;
        }
        for (std::int32_t id : row.LevelUpAttrList) {
            // A search of the result so far, rather than a sort, keeps the first-seen order: rows
            // with 3, 1 and 1, 5 give 3, 1, 5.
            if (std::find(m_AttrIdList.begin(), m_AttrIdList.end(), id) == m_AttrIdList.end()) {
                m_AttrIdList.push_back(id);
            }
        }
    }
    return m_AttrIdList;
}

// Null means that there is no such part; a part without entries gives an empty list.
const std::vector<UpgradeConfigData::LevelUpValue>*
UpgradeConfigData::GetLevelUpValue(std::int32_t module, std::int32_t id, std::int32_t index) const {
    const UpgradeData* row = GetData(module, id, index);
    return row ? &row->LevelUpValueList : nullptr;
}

const UpgradeConfigData::LevelUpValue* UpgradeConfigData::GetLevelUpValue(std::int32_t module,
                                                                          std::int32_t id, std::int32_t index,
                                                                          std::int32_t level) const {
    const auto* values = GetLevelUpValue(module, id, index);
    return values ? FindLevel(*values, level) : nullptr;
}

// Null when either the part or its entry for the level is missing.
const std::vector<LevelUpAttr>* UpgradeConfigData::GetLevleUpAttr(std::int32_t module, std::int32_t id,
                                                                  std::int32_t index,
                                                                  std::int32_t level) const {
    const LevelUpValue* value = GetLevelUpValue(module, id, index, level);
    return value ? &value->LevelUpAttrList : nullptr;
}

float UpgradeConfigData::GetLevleUpValueNowCount(std::int32_t module, std::int32_t id, std::int32_t index,
                                                 std::int32_t level, std::int32_t propid) const {
    float sum = 0.0f;
    if (const auto* attrs = GetLevleUpAttr(module, id, index, level)) {
        for (const LevelUpAttr& attr : *attrs) {
            if (attr.Id == propid) {
                // Repeated entries for one attribute add up: 1.5 and 2 give 3.5. A sum of 0
                // therefore does not tell a missing part or level from an attribute that is not
                // listed.
                sum += attr.NowCount;
            }
        }
    }
    return sum;
}

float UpgradeConfigData::GetLevleUpValueNowCount(const AirportPartData& part, std::int32_t level,
                                                 std::int32_t propid) const {
    return GetLevleUpValueNowCount(ToInt(part.Module), part.Id, part.Index, level, propid);
}

// The same walk and the same 0 for anything missing as in GetLevleUpValueNowCount, but summing
// AddCount.
float UpgradeConfigData::GetLevleUpValueAddCount(std::int32_t module, std::int32_t id, std::int32_t index,
                                                 std::int32_t level, std::int32_t propid) const {
    float sum = 0.0f;
    if (const auto* attrs = GetLevleUpAttr(module, id, index, level)) {
        for (const LevelUpAttr& attr : *attrs) {
            if (attr.Id == propid) {
                sum += attr.AddCount;
            }
        }
    }
    return sum;
}

const std::vector<UpgradeConfigData::LevelUpConsume>*
UpgradeConfigData::GetLevelUpConsume(std::int32_t module, std::int32_t id, std::int32_t index) const {
    const UpgradeData* row = GetData(module, id, index);
    return row ? &row->LevelUpConsumeList : nullptr;
}

const UpgradeConfigData::LevelUpConsume* UpgradeConfigData::GetLevelUpConsume(std::int32_t module,
                                                                              std::int32_t id,
                                                                              std::int32_t index,
                                                                              std::int32_t level) const {
    const auto* consumes = GetLevelUpConsume(module, id, index);
    return consumes ? FindLevel(*consumes, level) : nullptr;
}

const IdCount* UpgradeConfigData::GetLevelUpConsume(std::int32_t module, std::int32_t id, std::int32_t index,
                                                    std::int32_t level, std::int32_t prop) const {
    const LevelUpConsume* consume = GetLevelUpConsume(module, id, index, level);
    if (!consume) {
        return nullptr;
    }
    // Only the first entry for the prop is returned, while the attribute sums add repeats
    // together. Null can mean a missing part, a missing level or a cost without this prop, so a
    // caller that must tell them apart needs the other overloads.
    auto found = std::find_if(consume->IdCountList.begin(), consume->IdCountList.end(),
                              [prop](const IdCount& cost) { return cost.Id == prop; });
    return found == consume->IdCountList.end() ? nullptr : &*found;
}

const std::vector<UpgradeConfigData::LevelUpDemand>*
UpgradeConfigData::GetLevelUpDemand(std::int32_t module, std::int32_t id, std::int32_t index) const {
    const UpgradeData* row = GetData(module, id, index);
    return row ? &row->LevelUpDemand : nullptr;
}

// Gives one demand for the level, the first in the list; the overload without a level shows them
// all.
const UpgradeConfigData::LevelUpDemand* UpgradeConfigData::GetLevelUpDemand(std::int32_t module,
                                                                            std::int32_t id,
                                                                            std::int32_t index,
                                                                            std::int32_t level) const {
    const auto* demands = GetLevelUpDemand(module, id, index);
    return demands ? FindLevel(*demands, level) : nullptr;
}

std::int32_t UpgradeConfigData::GetBuildTime(std::int32_t module, std::int32_t level) const {
    // The main part's row speaks for the whole module. Its times are plain numbers without a Level
    // field, so level goes to TableListAt to choose one, not to FindLevel.
    const UpgradeData* main = GetData(module, 0, 0);
    return main ? TableListAt(main->BuildTime, level,
                              [&] { return engine::Concat("BuildTime of module ", module); })
                : 0;
}

std::int32_t UpgradeConfigData::GetQuickBuildConsume(std::int32_t module, std::int32_t level) const {
    const UpgradeData* main = GetData(module, 0, 0);
    // The label is passed as a lambda, so its text is built only if TableListAt calls it.
    return main ? TableListAt(main->QuickBuildConsume, level,
                              [&] { return engine::Concat("QuickBuildConsume of module ", module); })
                : 0;
}

std::int32_t UpgradeConfigData::GetAirportExp(std::int32_t module, std::int32_t id, std::int32_t index,
                                              std::int32_t level) const {
    // Read from the part's own row, not from the main part as the build time is, so parts of one
    // module can give different points.
    const UpgradeData* row = GetData(module, id, index);
    return row ? TableListAt(row->AirportExp, level,
                             [&] {
                                 return engine::Concat("AirportExp of part (", module, ", ", id, ", ", index,
                                                       ")");
                             })
               : 0;
}
