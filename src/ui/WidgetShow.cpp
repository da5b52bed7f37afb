/*
 * Null-tolerant setters for panel parts: each one tests its pointer first and does nothing when it
 * is null, so callers can pass on a failed lookup unchecked.
 */
#include "ui/WidgetShow.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace widgetshow {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetText(engine::ui::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

void SetText(engine::ui::Text* text, std::string value, engine::ui::Color color) {
    if (text != nullptr) {
        text->SetText(std::move(value));
        text->SetColor(color);
    }
}

} // namespace widgetshow
