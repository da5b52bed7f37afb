/*
 * Closes a bottom sheet in two stages: sound and banner at the press, the panel's removal when the
 * slide calls back.
 */
#include "progression/SheetClose.h"

#include "audio/AudioManager.h"
#include "platform/Platform.h"
#include "ui/PanelSlide.h"
#include "ui/UIBasePanel.h"
#include "ui/UIManager.h"

void CloseSheet(corvel::ui::manager::UIBasePanel& panel, engine::GameObject* body, bool& isClosing) {
    if (isClosing) {
        return;
    }
    isClosing = true;
    AudioManager::PlaySound("close_ui");
    Platform::ShowBanner(false);
    // The attr is copied into the callback, which therefore does not use the panel reference
    // later.
    panelslide::SlideOut(body, panel, [attr = panel.PanelAttr()] {
        if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
            manager->ClosePanel(attr.get());
        }
    });
}
