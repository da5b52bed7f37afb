#pragma once

#include "data/LanguageColumns.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The tutorial's steps ("Config/Config_Dialogue") with their dialogue in the chosen language.
class GuideConfigData {
public:
    // The part a step highlights.
    struct AirportPart {
        std::int32_t Module = 0;
        std::int32_t Id = 0;
        std::int32_t Index = 0;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(AirportPart, Module), JSON_FIELD(AirportPart, Id),
                              JSON_FIELD(AirportPart, Index)};
        }
    };
    // A position written as {"x":..,"y":..,"z":..}; zero when absent.
    struct Position {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(Position, x), JSON_FIELD(Position, y), JSON_FIELD(Position, z)};
        }
    };
    struct GuideData : LanguageColumns {
        std::int32_t Index = 0;
        float DelayTime = 0.0f;
        std::int32_t CameraPos = 0;
        float TimeScale = 0.0f;
        AirportPart PartData;
        Position LightPos;
        std::string ObjectPath;
        static constexpr auto JsonFields() {
            return std::tuple_cat(std::tuple{JSON_FIELD(GuideData, Index), JSON_FIELD(GuideData, DelayTime),
                                             JSON_FIELD(GuideData, CameraPos),
                                             JSON_FIELD(GuideData, TimeScale),
                                             JSON_FIELD(GuideData, PartData), JSON_FIELD(GuideData, LightPos),
                                             JSON_FIELD(GuideData, ObjectPath)},
                                  LanguageColumns::JsonFields());
        }
    };
    // One step with the text of the chosen language.
    struct GuideAttr {
        std::int32_t Index = 0;
        float DelayTime = 0.0f;
        std::int32_t CameraPos = 0;
        float TimeScale = 0.0f;
        std::string Value;
        AirportPart PartData;
        glm::vec3 LightPos{0.0f};
        std::string ObjectPath;
    };

    // Keeps the steps of the table at `path` with the `language` column; a table that cannot be read
    // leaves no steps.
    void Read(std::string_view path, std::int32_t language);

    // The first step numbered `index`; null when there is none.
    const GuideAttr* GetGuideData(std::int32_t index) const;
    // The highest step number of the table; 0 when it has no steps.
    std::int32_t GetLastIndex() const;
    // The step's camera position; 0 when there is no such step.
    std::int32_t GetCameraPos(std::int32_t index) const;
    // The step's dialogue; a single space when there is no such step.
    std::string GetDialogue(std::int32_t index) const;
    // Every step in table order.
    const std::vector<GuideAttr>& GetData() const { return m_List; }

private:
    std::vector<GuideAttr> m_List;
};
