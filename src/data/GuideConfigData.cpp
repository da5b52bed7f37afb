/*
 * Reads the tutorial rows, keeps one language's text of each, and answers lookups by step number
 * with a linear search, so the rows need not be sorted or numbered without gaps.
 */
#include "data/GuideConfigData.h"

#include "data/IOHelper.h"

#include <algorithm>

void GuideConfigData::Read(std::string_view path, std::int32_t language) {
    m_List.clear();
    auto rows = IOHelper::ReadConfigData<std::vector<GuideData>>(path);
    if (!rows) {
        return;
    }
    m_List.reserve(rows->size());
    for (const GuideData& row : *rows) {
        // When the chosen column yields nothing, the step keeps an empty dialogue, unlike the
        // single space that GetDialogue gives for an unknown step.
        m_List.push_back({row.Index, row.DelayTime, row.CameraPos, row.TimeScale,
                          row.Column(language).value_or(""), row.PartData,
                          glm::vec3(row.LightPos.x, row.LightPos.y, row.LightPos.z), row.ObjectPath});
    }
}

const GuideConfigData::GuideAttr* GuideConfigData::GetGuideData(std::int32_t index) const {
    auto found = std::find_if(m_List.begin(), m_List.end(),
                              [index](const GuideAttr& step) { return step.Index == index; });
    return found == m_List.end() ? nullptr : &*found;
}

// Takes the maximum, not the final row: steps 3, 10, 7 give 10.
std::int32_t GuideConfigData::GetLastIndex() const {
    std::int32_t last = 0;
    for (const GuideAttr& step : m_List) {
        last = std::max(last, step.Index);
    }
    return last;
}

std::int32_t GuideConfigData::GetCameraPos(std::int32_t index) const {
    const GuideAttr* step = GetGuideData(index);
    return step ? step->CameraPos : 0;
}

std::string GuideConfigData::GetDialogue(std::int32_t index) const {
    const GuideAttr* step = GetGuideData(index);
    return step ? step->Value : std::string(" ");
}
