/*
 * Turns a panel's table of button names into click listeners, looking each path up from the object
 * that owns the panel.
 */
#include "progression/PanelButtons.h"

#include "engine/Component.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"

#include <string>

void BindButtons(engine::Component& panel, const engine::Json& buttons,
                 std::initializer_list<NamedHandler> handlers, std::string_view context) {
    for (const auto& [name, handler] : handlers) {
        // A fresh string each round, so a name that is not read cannot inherit the previous
        // button's path.
        std::string path;
        engine::ui::fields::Read(buttons, name, path);
        if (auto* button = engine::ComponentAt<engine::ui::Button>(*panel.Owner(), path, context)) {
            button->OnClick().AddListener(handler, panel.Life());
        }
    }
}
