/*
 * Fills image and text components with a plane's sprite and name; a null component is left alone.
 * ShowPlaneName reads the plane table and the language texts through GlobalData, and sets colours
 * only where the text's object also carries a UITextGradient.
 */
#include "ui/PlaneDisplay.h"

#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UITextGradient.h"

#include <array>

namespace planedisplay {

namespace {

constexpr engine::ui::Color NameTop{1.0f, 1.0f, 1.0f, 1.0f};
// The bottom colour of a plane's name by grade.
constexpr std::array<engine::ui::Color, 3> GradeColors{engine::ui::Color{0.7f, 0.95f, 0.14f, 1.0f},
                                                       engine::ui::Color{0.0f, 1.0f, 1.0f, 1.0f},
                                                       engine::ui::Color{1.0f, 0.5f, 0.0f, 1.0f}};

} // namespace

void SetPlaneSprite(engine::ui::Image* image, const std::string& name, bool nativeSize) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Plane, name));
    // Without a sprite there is no native size to take, so the image keeps its own.
    if (nativeSize && image->GetSprite() != nullptr) {
        image->SetNativeSize();
    }
}

void ShowPlaneName(engine::ui::Text* text, std::int32_t planeId) {
    if (text == nullptr) {
        return;
    }
    const GlobalData& data = GlobalData::Instance();
    const auto* plane = data.PlaneConfig.GetData(planeId);
    text->SetText(plane != nullptr ? GlobalData::GetLanguage(plane->PlaneName) : std::to_string(planeId));
    auto* gradient = text->Owner()->GetComponent<corvel::ui::UITextGradient>();
    // The grade indexes GradeColors, so only 0 to 2 pass; otherwise the name is already set and
    // the gradient stays as it was.
    if (plane == nullptr || gradient == nullptr || plane->PlaneGrade < 0 ||
        plane->PlaneGrade >= static_cast<std::int32_t>(GradeColors.size())) {
        return;
    }
    const engine::ui::Color bottom = GradeColors[static_cast<std::size_t>(plane->PlaneGrade)];
    gradient->SetRankAxis(corvel::ui::UITextGradient::RankAxis::Vertical);
    // Time 0 is the top edge. For grade 2, halfway down blends white with (1, 0.5, 0) to (1, 0.75,
    // 0.5); the empty alpha list keeps it opaque.
    gradient->SetGradientColor(corvel::ui::Gradient({{NameTop, 0.0f}, {bottom, 1.0f}}, {}));
}

} // namespace planedisplay
