#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What a graphic shows through the masks above it (a scrolled list hides what is outside it).
inline std::optional<engine::ui::Rect> VisiblePart(const engine::ui::Graphic& graphic) {
    engine::ui::Rect box = graphic.Rect().ScreenRect();
    for (engine::GameObject* up = graphic.Owner()->Parent(); up != nullptr; up = up->Parent()) {
        if (up->GetComponent<engine::ui::RectMask>() == nullptr) {
            continue;
        }
        const engine::ui::Rect clip = engine::ui::RectOf(*up).ScreenRect();
        const glm::vec2 low = glm::max(box.Min, clip.Min);
        const glm::vec2 high = glm::min(box.Min + box.Size, clip.Min + clip.Size);
        if (high.x <= low.x || high.y <= low.y) {
            return std::nullopt;
        }
        box = {low, high - low};
    }
    return box;
}

// Everything shown below `root` lies on the portrait screen (a bottom sheet may run on below its
// bottom edge, nothing may leave it sideways or at the top), and every label holds its text.
// `shot` names the picture in the messages.
inline void ExpectOnScreenAndLegible(const engine::GameObject& root, const std::string& shot) {
    const glm::vec2 screen = engine::ui::Screen::Size();
    std::vector<engine::ui::Graphic*> graphics;
    root.GetComponentsInChildren(graphics);
    ASSERT_FALSE(graphics.empty()) << shot;
    for (engine::ui::Graphic* graphic : graphics) {
        const std::string name = shot + ": " + graphic->Owner()->Name();
        const std::optional<engine::ui::Rect> visible = VisiblePart(*graphic);
        if (!visible) {
            continue;
        }
        EXPECT_GE(visible->Min.x, -1.0f) << name;
        EXPECT_LE(visible->Max().x, screen.x + 1.0f) << name;
        EXPECT_LE(visible->Max().y, screen.y + 1.0f) << name;
        auto* text = dynamic_cast<engine::ui::Text*>(graphic);
        if (text == nullptr || text->GetText().empty()) {
            continue;
        }
        const glm::vec2 room = text->Rect().Size();
        const glm::vec2 used = text->TextSize();
        if (text->Wrap()) {
            EXPECT_LE(used.y, room.y + 2.0f) << name << " \"" << text->GetText() << "\"";
        } else {
            EXPECT_LE(used.x, room.x + 2.0f) << name << " \"" << text->GetText() << "\"";
        }
    }
}

} // namespace testsupport
