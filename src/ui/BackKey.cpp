/*
 * Finds the panel drawn in front and dismisses it by pressing its own button. CloseTopPanel gets
 * the panel from TopPanel, which searches the tips, dialog and normal layers from front to back;
 * the guide and load layers are left out, so a panel there is not closed from here. The canvas and
 * its layers are looked up by name on each call, so no state is kept between presses.
 * CloseTopPanel does not consult LoadingCoverIsUp, so a caller that must wait for loading has to
 * ask it first.
 */
#include "ui/BackKey.h"

#include "data/DataFilePath.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "ui/LayerDepth.h"
#include "ui/UIBasePanel.h"
#include "ui/UILoadingPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelManager.h"

#include <array>
#include <string_view>

namespace corvel::ui::backkey {

namespace {

using manager::LayerDepth;
using manager::UIBasePanel;

// The buttons that dismiss a panel, in the order they are looked for.
constexpr std::array<std::string_view, 2> DismissButtonNames{"CloseBtn", "OkBtn"};

engine::GameObject* Layer(LayerDepth depth) {
    engine::GameObject* canvas = engine::GameObject::Find(ConstDefine::CanvasPath);
    return canvas != nullptr ? canvas->FindChild(manager::LayerNames[static_cast<std::size_t>(depth)])
                             : nullptr;
}

// The last active panel of a layer: later children draw above earlier ones.
UIBasePanel* TopPanelOf(LayerDepth depth) {
    engine::GameObject* layer = Layer(depth);
    if (layer == nullptr || !layer->ActiveInHierarchy()) {
        return nullptr;
    }
    const auto& children = layer->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->ActiveInHierarchy()) {
            // An active child without a panel component is passed over, and the search goes on
            // with the child drawn below it.
            if (auto* panel = (*it)->GetComponent<UIBasePanel>()) {
                return panel;
            }
        }
    }
    return nullptr;
}

engine::ui::Button* FindDismissButton(engine::GameObject& object, std::string_view name) {
    // An inactive object ends the search of its whole subtree, so a hidden button is not pressed.
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        // A name match without an interactable button does not end the search; the children are
        // still tried.
        if (auto* button = object.GetComponent<engine::ui::Button>();
            button != nullptr && button->IsInteractable()) {
            return button;
        }
    }
    for (engine::GameObject* child : object.Children()) {
        if (auto* found = FindDismissButton(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

UIBasePanel* TopPanel() {
    for (LayerDepth depth : {LayerDepth::Tips, LayerDepth::Dailog, LayerDepth::Normal}) {
        if (UIBasePanel* panel = TopPanelOf(depth)) {
            return panel;
        }
    }
    return nullptr;
}

bool LoadingCoverIsUp() {
    engine::GameObject* layer = Layer(LayerDepth::Load);
    return layer != nullptr && layer->GetComponentInChildren<UILoadingPanel>() != nullptr;
}

bool CloseTopPanel() {
    UIBasePanel* panel = TopPanel();
    if (panel == nullptr) {
        return false;
    }
    // The names form the outer loop, so a CloseBtn anywhere in the panel wins over an OkBtn that
    // comes earlier in the tree.
    for (std::string_view name : DismissButtonNames) {
        if (engine::ui::Button* button = FindDismissButton(*panel->Owner(), name)) {
            // The press of the first finger, as a tap on the button would give.
            engine::ui::PointerEventData press;
            press.PointerId = engine::Input::GetTouch(0).FingerId;
            press.PointerPress = button->Owner();
            button->OnPointerClick(press);
            return true;
        }
    }
    if (panel->PanelManager() != nullptr) {
        panel->ClosePanel();
    } else if (auto* ui = manager::UIManager::Instance(); ui != nullptr && panel->PanelAttr()) {
        ui->ClosePanel(panel->PanelAttr().get());
    }
    // True means a panel was on top, whichever way it was handled.
    return true;
}

} // namespace corvel::ui::backkey
