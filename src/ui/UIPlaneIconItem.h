#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
}

// A plane card: its grade's bar, its icon and its grade badge (the shop's reveal shows one).
class UIPlaneIconItem : public engine::Component {
public:
    void Awake() override;
    void Init(std::int32_t id, std::int32_t grade);
    // Child paths "barImg", "iconImg", "gradeImg".
    void Configure(const engine::Json& fields);

private:
    std::string m_BarPath, m_IconPath, m_GradePath;
    engine::ui::Image* m_BarImg = nullptr;
    engine::ui::Image* m_IconImg = nullptr;
    engine::ui::Image* m_GradeImg = nullptr;
};
