/*
 * Saves the picture before checking and closing the dialogs, so the file is there to look at even
 * when a check fails.
 */
#include "support/DialogShot.h"

#include "engine/GameObject.h"
#include "support/ScreenCheck.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

std::filesystem::path ShootDialogs(const ScreenshotWindow& window, const std::string& name,
                                   std::string_view layer) {
    const std::filesystem::path file = window.Save(name);
    engine::GameObject* dialogs = engine::GameObject::Find("Canvas/" + std::string(layer));
    EXPECT_NE(dialogs, nullptr) << name;
    if (dialogs == nullptr) {
        return file;
    }
    ExpectOnScreenAndLegible(*dialogs, name);
    // Walks a copy of the child list, so destroying a panel can't disturb the loop.
    for (engine::GameObject* panel : std::vector(dialogs->Children())) {
        engine::GameObject::Destroy(panel);
    }
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->PanelManager().CloseAllPanel();
    }
    return file;
}

} // namespace testsupport
