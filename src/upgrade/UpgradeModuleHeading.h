#pragma once

#include "data/GameDefine.h"
#include "engine/Json.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace upgrade {

// The top of the build and construction pages: the module's icon and what building it brings.
class ModuleHeading {
public:
    // Child paths "moduleIcon" and "describeText".
    void Configure(const engine::Json& fields);
    // Finds the configured children below the page; `context` names the page in the log.
    void Find(engine::GameObject& page, std::string_view context);
    void Show(GameDefine::AirportModule module);

private:
    std::string m_ModuleIconPath, m_DescribeTextPath;
    engine::ui::Image* m_ModuleIcon = nullptr;
    engine::ui::Text* m_DescribeText = nullptr;
};

} // namespace upgrade
