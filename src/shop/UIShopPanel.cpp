/*
 * Runs the shop's tabs, its scrolling list and its entry and exit animation. Start lays the list
 * out, queues the opening tab for the next frame and slides the body and the top bar in. A click
 * on a tab and a call to SelectTab both end in OnTabChanged, which scrolls the list and brings the
 * other toggles into line. Tabs and sections are paired by their index in m_Tabs and
 * m_TablePosList. Closing sends the top bar out first, then the body, and then asks the UI manager
 * to close the panel.
 */
#include "shop/UIShopPanel.h"

#include "audio/AudioManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/PanelSlide.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Used both ways: the bar waits this long before it enters, and on closing the body waits this
// long after the bar starts to leave. As the bar moves for 0.5 s, the body sets off 0.05 s before
// the bar is done.
constexpr float TopBarDelay = 0.45f;
constexpr float TopBarSeconds = 0.5f;

// How far a top-bar half sits outside the screen on its own side: its width plus half the screen.
float TopBarOffset(engine::GameObject& half, float side) {
    // A half 300 wide on a screen 1080 wide gives 300 + 540 = 840, so the left half (side -1) is
    // moved by -840.
    const float halfScreen = static_cast<float>(engine::ui::Screen::Size().x) * 0.5f;
    return side * (engine::ui::RectOf(half).Size().x + halfScreen);
}

void SlideTopBarIn(engine::GameObject* half, float side) {
    if (half == nullptr) {
        return;
    }
    // The rest position is read from the local position on the next line, so that has to be synced
    // with the rect first.
    engine::ui::RectOf(*half).SyncLocalPosition();
    const glm::vec3 rest = half->LocalPosition();
    // The half is put outside at once, not when the tween begins, so it is out of sight during the
    // delay as well.
    half->SetLocalPosition(rest + glm::vec3(TopBarOffset(*half, side), 0.0f, 0.0f));
    engine::Tween::LocalMove(half, rest, TopBarSeconds)
        .SetDelay(TopBarDelay)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true);
}

void SlideTopBarOut(engine::GameObject* half, float side, const engine::Component& owner) {
    if (half == nullptr) {
        return;
    }
    // An entry tween may still be waiting or running if the shop is closed early; it would pull
    // the half back to its rest position. The exit then starts from wherever the half is now.
    engine::Tween::KillAll(half);
    engine::Tween::LocalMove(half, half->LocalPosition() + glm::vec3(TopBarOffset(*half, side), 0.0f, 0.0f),
                             TopBarSeconds)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .SetOwner(&owner);
}

} // namespace

void UIShopPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_TablePosList", m_Paths.TablePosList);
    f::Read(fields, "m_TableParent", m_Paths.TableParent);
    f::Read(fields, "m_ScrollRect", m_Paths.ScrollRect);
    f::Read(fields, "m_EndRectTransform", m_Paths.EndRectTransform);
    f::Read(fields, "m_UpBarLeft", m_Paths.UpBarLeft);
    f::Read(fields, "m_UpBarRight", m_Paths.UpBarRight);
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_CloseBtn", m_Paths.CloseBtn);
}

void UIShopPanel::Awake() {
    constexpr std::string_view who = "shop panel";
    for (const std::string& path : m_Paths.TablePosList) {
        if (engine::GameObject* section = engine::ObjectAt(*Owner(), path, who)) {
            m_TablePosList.push_back(section);
        }
    }
    if (engine::GameObject* tabs = engine::ObjectAt(*Owner(), m_Paths.TableParent, who)) {
        for (engine::GameObject* child : tabs->Children()) {
            if (auto* toggle = child->GetComponent<engine::ui::Toggle>()) {
                // Counts toggles, not children, so a child without a toggle does not use up a
                // number. The listener holds its own copy of the index.
                const std::size_t index = m_Tabs.size();
                m_Tabs.push_back(toggle);
                toggle->OnValueChanged().AddListener([this, index](bool on) { OnTabChanged(index, on); },
                                                     Life());
            }
        }
    }
    // A mismatch is reported and the panel carries on. With 5 tabs and 4 sections, tab 4 can be
    // selected but ScrollToSection returns without moving the list.
    if (m_Tabs.size() != m_TablePosList.size()) {
        engine::LogWarning("the shop has " + std::to_string(m_Tabs.size()) + " tabs for " +
                           std::to_string(m_TablePosList.size()) + " sections");
    }
    m_ScrollRect = engine::ComponentAt<engine::ui::ScrollRect>(*Owner(), m_Paths.ScrollRect, who);
    m_EndRectTransform = engine::ObjectAt(*Owner(), m_Paths.EndRectTransform, who);
    m_UpBarLeft = engine::ObjectAt(*Owner(), m_Paths.UpBarLeft, who);
    m_UpBarRight = engine::ObjectAt(*Owner(), m_Paths.UpBarRight, who);
    m_Parent = engine::ObjectAt(*Owner(), m_Paths.Parent, who);
    if (auto* close = engine::ComponentAt<engine::ui::Button>(*Owner(), m_Paths.CloseBtn, who)) {
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIShopPanel::Start() {
    engine::ui::RectTransform* content = m_ScrollRect != nullptr ? m_ScrollRect->Content() : nullptr;
    engine::ui::RectTransform* view = m_ScrollRect != nullptr ? m_ScrollRect->Viewport() : nullptr;
    if (content != nullptr && view != nullptr) {
        // The order matters: the view is laid out first because the spacer takes its height, and
        // the content last so that its size includes the spacer.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*view);
        // The spacer is a view high, so that the last section can be scrolled to the top too.
        if (auto* spacer = m_EndRectTransform != nullptr
                               ? m_EndRectTransform->GetComponent<engine::ui::LayoutElement>()
                               : nullptr) {
            spacer->PreferredSize.y = view->Size().y;
        }
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    std::size_t tab = 0;
    if (const auto* index = PanelAttr() != nullptr ? PanelAttr()->DataAs<std::int32_t>() : nullptr) {
        // A negative index becomes the tab count, which is out of range, so SelectOpeningTab
        // selects nothing. Without panel data the first tab, 0, is opened.
        tab = *index >= 0 ? static_cast<std::size_t>(*index) : m_Tabs.size();
    }
    StartSequence(SelectOpeningTab(tab));
    panelslide::SlideIn(m_Parent);
    SlideTopBarIn(m_UpBarLeft, -1.0f);
    SlideTopBarIn(m_UpBarRight, 1.0f);
}

engine::Sequence UIShopPanel::SelectOpeningTab(std::size_t index) {
    // The layout of the first frame is complete only once the frame ends.
    co_await engine::NextFrame();
    if (index < m_Tabs.size()) {
        SelectTab(index);
    }
}

void UIShopPanel::SelectTab(std::size_t index) {
    if (index >= m_Tabs.size()) {
        return;
    }
    // The others are switched off silently, so their handlers do not run while the choice is being
    // made.
    for (std::size_t other = 0; other < m_Tabs.size(); ++other) {
        if (other != index) {
            m_Tabs[other]->SetIsOnWithoutNotify(false);
        }
    }
    // A toggle that is already on has no change to report, so its handler is called directly;
    // otherwise SetIsOn is left to trigger it.
    if (m_Tabs[index]->IsOn()) {
        OnTabChanged(index, true);
    } else {
        m_Tabs[index]->SetIsOn(true);
    }
}

void UIShopPanel::OnTabChanged(std::size_t index, bool on) {
    if (!on) {
        return;
    }
    // The first selection belongs to the opening of the shop and stays silent; later ones play the
    // sound.
    if (m_IsInit) {
        AudioManager::PlaySound("close_ui");
    }
    m_IsInit = true;
    for (std::size_t tab = 0; tab < m_Tabs.size(); ++tab) {
        if (tab == index) {
            ScrollToSection(tab);
        } else {
            m_Tabs[tab]->SetIsOnWithoutNotify(false);
        }
        // The chosen tab cannot be clicked again, which keeps the player from switching it off and
        // leaving no tab on.
        m_Tabs[tab]->SetInteractable(tab != index);
    }
}

void UIShopPanel::ScrollToSection(std::size_t index) {
    if (index >= m_TablePosList.size() || m_ScrollRect == nullptr || m_ScrollRect->Content() == nullptr ||
        m_ScrollRect->Viewport() == nullptr) {
        return;
    }
    engine::ui::RectOf(*m_TablePosList[index]).SyncLocalPosition();
    const float y = m_TablePosList[index]->LocalPosition().y;
    // The distance the list can travel. With content 3000 high and a view of 1000 it is 2000; a
    // section at y = -500 is a quarter of the way down and gives position 1 - 0.25 = 0.75, where 1
    // is the top. Sections further down than 2000 are clamped to 0, the bottom.
    const float hidden = m_ScrollRect->Content()->Size().y - m_ScrollRect->Viewport()->Size().y;
    // When everything fits there is nothing to scroll, and the division below would have no valid
    // divisor.
    if (hidden <= 0.0f) {
        return;
    }
    // Movement left over from a drag would carry the list away from the position set next.
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetVerticalNormalizedPosition(1.0f - std::clamp(std::abs(y / hidden), 0.0f, 1.0f));
}

void UIShopPanel::OnClickedCloseBtn() {
    // The exit takes time, and a second click during it would start the animations and the close
    // again.
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    SlideTopBarOut(m_UpBarLeft, -1.0f, *this);
    SlideTopBarOut(m_UpBarRight, 1.0f, *this);
    StartSequence(CloseAfterTopBar());
}

engine::Sequence UIShopPanel::CloseAfterTopBar() {
    co_await engine::WaitRealtime(TopBarDelay);
    // Closing is handed over as a callback, so that the panel is still there while its body slides
    // out.
    panelslide::SlideOut(m_Parent, *this, [this] {
        if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
            manager->ClosePanel(PanelAttr().get());
        }
    });
}
