/*
 * Small helpers shared by the fleet screens: reading prefab paths, wiring buttons, showing stars
 * and numbers, and moving panels in and out. The helpers taking a button, parent or frame pointer
 * accept null, so a screen may lack that part. Each exit motion hands over a callback that runs
 * when the motion ends, which is where a panel can close itself.
 */
#include "fleet/FleetUi.h"

#include "data/ZstringHelper.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBasePanel.h"
#include "ui/UIManager.h"

#include <cstdio>

namespace fleetui {

namespace {

float HalfHeight(engine::GameObject& panel) {
    return engine::ui::RectOf(panel).Size().y * 0.5f;
}

} // namespace

std::vector<std::string> ReadPaths(const engine::Json& fields, std::string_view key) {
    std::vector<std::string> paths;
    if (auto found = fields.find(key); found != fields.end() && found->is_array()) {
        for (const auto& path : *found) {
            // Entries that are not strings are dropped and later ones move up: ["A", 5, "B"] gives
            // A and B.
            if (path.is_string()) {
                paths.push_back(path.get<std::string>());
            }
        }
    }
    return paths;
}

void Listen(engine::ui::Button* button, std::function<void()> onClick, const engine::LifeToken& life) {
    if (button != nullptr) {
        button->OnClick().AddListener(std::move(onClick), life);
    }
}

void ShowStars(engine::GameObject* parent, std::int32_t stars) {
    if (parent == nullptr) {
        return;
    }
    std::int32_t place = 0;
    for (engine::GameObject* child : parent->Children()) {
        if (auto* star = child->GetComponent<engine::ui::Image>()) {
            // The place advances only for children with an Image, so other children do not use up
            // a star. With stars at 2, places 0 and 1 keep their colour and the rest turn grey.
            star->SetGray(place++ >= stars);
        }
    }
}

std::string HourText(std::int32_t hour) {
    char text[16];
    // The longest 32-bit value, with its sign and ":00", takes 14 characters and a terminator, so
    // 16 bytes are enough.
    std::snprintf(text, sizeof text, "%02d:00", hour);
    return text;
}

std::string Thousands(std::int64_t value) {
    return ZstringHelper::FormatMoney(value);
}

void SlideIn(engine::GameObject* frame, engine::GameObject& panel) {
    if (frame == nullptr) {
        return;
    }
    // Where the anchors put the frame: the canvas has not laid it out yet in the frame it opens.
    engine::ui::RectOf(*frame).SyncLocalPosition();
    const glm::vec3 rest = frame->LocalPosition();
    // The resting place is saved before this shift, so the motion ends where the layout put the
    // frame. In a panel 1000 high it starts 500 lower.
    frame->SetLocalPosition(rest - glm::vec3(0.0f, HalfHeight(panel), 0.0f));
    engine::Tween::LocalMove(frame, rest, SlideSeconds).SetEase(engine::Ease::OutExpo).SetUpdate(true);
}

void SlideOut(engine::GameObject* frame, engine::GameObject& panel, std::function<void()> done) {
    if (frame == nullptr) {
        // With nothing to move, the callback runs at once; otherwise the panel would never close.
        done();
        return;
    }
    // Stops an entrance still under way, so two motions do not pull at the frame. The exit then
    // starts from wherever the frame stands.
    engine::Tween::KillAll(frame);
    engine::Tween::LocalMove(frame, frame->LocalPosition() - glm::vec3(0.0f, HalfHeight(panel), 0.0f),
                             SlideSeconds)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

void PopIn(engine::GameObject* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->SetLocalScale(glm::vec3(0.0f));
    // The target is a scale of 1, not the scale the frame had before the call.
    engine::Tween::Scale(frame, 1.0f, PopSeconds).SetEase(engine::Ease::OutBounce).SetUpdate(true);
}

void PopOut(engine::GameObject* frame, std::function<void()> done) {
    if (frame == nullptr) {
        done();
        return;
    }
    engine::Tween::KillAll(frame);
    engine::Tween::Scale(frame, 0.0f, PopSeconds)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

void ClosePlain(corvel::ui::manager::UIBasePanel& panel) {
    // The panel is gone after this call: take the record first.
    const corvel::ui::manager::UIAttrPtr attr = panel.PanelAttr();
    // Without a manager or a panel record nothing is closed.
    if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && attr) {
        manager->ClosePanel(attr.get());
    }
}

void CloseStacked() {
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->ClosePanelStack();
    }
}

} // namespace fleetui
