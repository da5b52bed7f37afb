#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

// The consent text of the start scene's privacy dialogue, with its two links. A tap on the first link
// opens the terms of use; any other tap on the text (the second link, or beside the links) opens the
// privacy policy.
class UIPrivacyPanel : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // Which link of the text a screen point is on, in the text's order; -1 for none.
    int LinkIndexAt(glm::vec2 screenPoint) const;

    void OnPointerClick(engine::ui::PointerEventData& data) override;
    // "links": the child paths of the links, in the order they appear in the text.
    void Configure(const engine::Json& fields);

private:
    std::vector<std::string> m_LinkPaths;
};
