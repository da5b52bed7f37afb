/*
 * Formats the shop's numbers and writes them to labels and icons. The display helpers look up the
 * needed component on the object they are given and do nothing when the object or the component is
 * absent, so shop items can pass optional prefab objects unchecked.
 */
#include "shop/ShopText.h"

#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "data/ZstringHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UITipsPanel.h"

#include <cstdio>

namespace shoptext {

std::string Dollars(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
}

std::string Count(std::int64_t count) {
    return ZstringHelper::FormatMoney(count);
}

// Negative time counts as 0. For 3725 seconds: 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 =
// 5, giving "01:02:05".
std::string Clock(std::int32_t seconds) {
    seconds = seconds > 0 ? seconds : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void Show(engine::GameObject* label, std::string_view text) {
    auto* shown = label != nullptr ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (shown != nullptr) {
        shown->SetText(std::string(text));
    }
}

void ShowIcon(engine::GameObject* icon, std::string_view sprite) {
    auto* image = icon != nullptr ? icon->GetComponent<engine::ui::Image>() : nullptr;
    if (image != nullptr) {
        image->SetSprite(ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common, std::string(sprite)));
    }
}

// The message key is built from the prop number, so each prop used as a price needs its own
// "Tips_Not_" text.
void ShowShortage(std::int32_t prop) {
    UITipsPanel::ShowTips(prop, GlobalData::GetLanguage("Tips_Not_" + std::to_string(prop)));
}

} // namespace shoptext
