#include "shop/ShopText.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace shoptext {

std::string Dollars(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
}

void Show(engine::GameObject* label, std::string_view text) {
    auto* shown = label != nullptr ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (shown != nullptr) {
        shown->SetText(std::string(text));
    }
}

} // namespace shoptext
