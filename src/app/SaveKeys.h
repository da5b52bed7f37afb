#pragma once

#include "data/GameDefine.h"
#include "data/RecordSaveData.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GlobalData;

// Read-only looks at the progress save, for the headless report and play scripts: a part or a
// prop that was never recorded reads as 0 instead of being added to the save.
Decimal PropAmount(const RecordSaveData& save, std::int32_t prop);
inline Decimal PropAmount(const RecordSaveData& save, GameDefine::GameProp prop) {
    return PropAmount(save, ToInt(prop));
}
const RecordSaveData::UpgradeData* FindPart(const RecordSaveData& save, std::int32_t module, std::int32_t id,
                                            std::int32_t index);
// Parts at level 1 or more.
int PartsBuilt(const RecordSaveData& save);

// A value of the live records that `expect save KEY OP VALUE` compares, named by one or more words:
//   gold  gems  grade  income  power  power_used  transported  parts_built  guide  guide_step
//   prop ID            any prop by its number (10000 gold...)
//   level MODULE ID INDEX   a part's level (0 before it is built)
//   state MODULE ID INDEX   0 not built, 1 under construction, 2 built
class SaveKey {
public:
    // nullopt with the reason when the words name no key.
    static std::optional<SaveKey> Parse(const std::vector<std::string>& words, std::string& reason);

    Decimal Read(const GlobalData& data) const;
    // The facility part a level or state key reads, so a script can be checked against the table.
    std::optional<AirportPartData> Part() const;

private:
    enum class Kind { Prop, Level, State, PartsBuilt, Guide, GuideStep };
    SaveKey(Kind kind, std::vector<std::int32_t> numbers) : m_Kind(kind), m_Numbers(std::move(numbers)) {}

    Kind m_Kind;
    std::vector<std::int32_t> m_Numbers;
};
