/*
 * Turns the words of a save key into a kind plus a list of numbers, and reads what that pair names
 * from the live records as a Decimal. Parse does the checking: it accepts a kind only with the
 * count of numbers that Read and Part later index without looking. The list lookups are plain
 * scans over a const save, and the first matching entry wins.
 */
#include "app/SaveKeys.h"

#include "app/PlayScript.h"
#include "core/GlobalData.h"

#include <array>
#include <string_view>

namespace {

using GameDefine::GameProp;

struct Named {
    std::string_view Word;
    GameProp Prop;
};

// The row count is part of the type, so a new word needs it raised too. A count above the rows
// would add an entry with an empty word, which an empty key would then match.
constexpr std::array<Named, 7> PropWords{{
    {"gold", GameProp::GoldProp},
    {"gems", GameProp::GemstoneProp},
    {"grade", GameProp::AirportGrade},
    {"income", GameProp::RewardGoldProp},
    {"power", GameProp::PowerAddProp},
    {"power_used", GameProp::PowerSubProp},
    {"transported", GameProp::TransportPeople},
}};

// Used for the error text alone. Nothing ties it to PropWords or to the branches in Parse, so a
// new key must be added here by hand.
constexpr std::string_view KnownKeys =
    "gold, gems, grade, income, power, power_used, transported, parts_built, "
    "guide, guide_step, prop ID, level MODULE ID INDEX, state MODULE ID INDEX";

} // namespace

Decimal PropAmount(const RecordSaveData& save, std::int32_t prop) {
    for (const PropData& entry : save.Data().GamePropList) {
        if (entry.Id == prop) {
            return entry.Count;
        }
    }
    return Decimal{};
}

// The result points into the save's own list, so use it at once: a later change to that list can
// leave it dangling.
const RecordSaveData::UpgradeData* FindPart(const RecordSaveData& save, std::int32_t module, std::int32_t id,
                                            std::int32_t index) {
    for (const auto& part : save.Data().UpgradeListData) {
        if (part.Module == module && part.Id == id && part.Index == index) {
            return &part;
        }
    }
    return nullptr;
}

int PartsBuilt(const RecordSaveData& save) {
    int built = 0;
    for (const auto& part : save.Data().UpgradeListData) {
        built += part.Level > 0 ? 1 : 0;
    }
    return built;
}

// The numbers are converted before the first word is looked at, so a bad number is reported even
// when the key itself is unknown. No words at all leave an empty head, which ends in the
// unknown-key message.
std::optional<SaveKey> SaveKey::Parse(const std::vector<std::string>& words, std::string& reason) {
    const std::string head = words.empty() ? std::string() : words[0];
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto number = playscript::WholeNumber(words[i]);
        if (!number) {
            reason = "\"" + words[i] + "\" in the save key is not a whole number";
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // Holds the rule Read depends on: "level 2 5 1" gives three numbers and passes needs(3), while
    // "level 2" stops here with a reason.
    auto needs = [&](std::size_t count, Kind kind) -> std::optional<SaveKey> {
        if (numbers.size() != count) {
            reason = "save key " + head + " takes " + std::to_string(count) + " number(s)";
            return std::nullopt;
        }
        return SaveKey(kind, numbers);
    };
    for (const Named& named : PropWords) {
        if (head == named.Word) {
            // needs(0) cannot succeed here, as there are numbers; it is called for its message, so
            // "gold 5" is told that gold takes 0 numbers.
            if (!numbers.empty()) {
                return needs(0, Kind::Prop);
            }
            // The word is stored as its prop number, so Read treats it just like a "prop ID" key.
            return SaveKey(Kind::Prop, {ToInt(named.Prop)});
        }
    }
    if (head == "prop") {
        return needs(1, Kind::Prop);
    }
    if (head == "level") {
        return needs(3, Kind::Level);
    }
    if (head == "state") {
        return needs(3, Kind::State);
    }
    if (head == "parts_built") {
        return needs(0, Kind::PartsBuilt);
    }
    if (head == "guide") {
        return needs(0, Kind::Guide);
    }
    if (head == "guide_step") {
        return needs(0, Kind::GuideStep);
    }
    reason = "unknown save key \"" + head + "\" (known: " + std::string(KnownKeys) + ")";
    return std::nullopt;
}

Decimal SaveKey::Read(const GlobalData& data) const {
    const RecordSaveData& save = data.RecordSave;
    switch (m_Kind) {
    case Kind::Prop:
        return PropAmount(save, m_Numbers[0]);
    case Kind::Level:
    case Kind::State: {
        const auto* part = FindPart(save, m_Numbers[0], m_Numbers[1], m_Numbers[2]);
        if (part == nullptr) {
            return Decimal{};
        }
        return m_Kind == Kind::Level ? Decimal(part->Level) : Decimal(ToInt(part->CreateState));
    }
    case Kind::PartsBuilt:
        return PartsBuilt(save);
    case Kind::Guide:
        return save.GetGuideState();
    case Kind::GuideStep:
        return data.LocalSave.GetGuideIndex();
    }
    // Each kind returns inside the switch; this line would answer only for a kind added without a
    // case.
    return Decimal{};
}

std::optional<AirportPartData> SaveKey::Part() const {
    if (m_Kind != Kind::Level && m_Kind != Kind::State) {
        return std::nullopt;
    }
    // The module number is cast without a range check, so a caller has to look the part up before
    // relying on it.
    return AirportPartData{static_cast<GameDefine::AirportModule>(m_Numbers[0]), m_Numbers[1], m_Numbers[2]};
}
