#include "data/ShopBoxConfigData.h"

#include "data/ToolHelper.h"
#include "engine/Random.h"

#include <algorithm>

const ShopBoxConfigData::ShopBoxData* ShopBoxConfigData::GetData(std::int32_t id) const {
    return m_Table.FindFirst([id](const ShopBoxData& row) { return row.BoxId == id; });
}

std::int32_t ShopBoxConfigData::GetRandomPlane(std::int32_t id) {
    const ShopBoxData* box = GetData(id);
    return box ? DrawPlain(*box) : 0;
}

// The plain draw: the chest's planes go once each into the scratch list, which is shuffled by
// swapping every position with a position drawn from the whole list; the first plane wins.
std::int32_t ShopBoxConfigData::DrawPlain(const ShopBoxData& box) {
    m_PlaneIdList.assign(box.PlaneList.begin(), box.PlaneList.end());
    if (m_PlaneIdList.empty()) {
        engine::LogWarning(engine::Concat("chest ", box.BoxId, " has no planes to draw"));
        return 0;
    }
    ToolHelper::GetRandomList(m_PlaneIdList);
    return m_PlaneIdList.front();
}

// The chest draw is a weighted draw: ChestPlaneList[i] is drawn with probability
// PlaneChanceList[i] / (sum of all chances). A plane without a chance entry (the chance list is
// shorter) counts with chance 1; a chance of 0 or less leaves the plane out. The pool holds the
// planes that can be drawn; when it is empty the chest falls back to its plain draw rather than
// giving no plane at all.
std::int32_t ShopBoxConfigData::GetRandomPlaneChest(std::int32_t id) {
    const ShopBoxData* box = GetData(id);
    if (!box) {
        return 0;
    }
    m_PlaneIdList.clear();
    std::vector<std::int64_t> cumulative;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < box->ChestPlaneList.size(); ++i) {
        std::int64_t chance = i < box->PlaneChanceList.size() ? box->PlaneChanceList[i] : 1;
        if (chance <= 0) {
            continue;
        }
        total += chance;
        m_PlaneIdList.push_back(box->ChestPlaneList[i]);
        cumulative.push_back(total);
    }
    if (m_PlaneIdList.empty()) {
        engine::LogWarning(
            engine::Concat("chest ", id, " has no weighted planes; drawing from its plain list"));
        return DrawPlain(*box);
    }
    std::int64_t roll =
        std::uniform_int_distribution<std::int64_t>(0, total - 1)(engine::Random::Generator());
    auto drawn = std::upper_bound(cumulative.begin(), cumulative.end(), roll) - cumulative.begin();
    return m_PlaneIdList[static_cast<std::size_t>(drawn)];
}

std::int32_t ShopBoxConfigData::GetRandomPlane(std::int32_t id, bool chest) {
    return chest ? GetRandomPlaneChest(id) : GetRandomPlane(id);
}
