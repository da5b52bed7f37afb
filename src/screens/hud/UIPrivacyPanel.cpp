/*
 * Turns a tap on the consent text into one of two web pages. Configure collects the links' child
 * paths, LinkIndexAt tests their rectangles against the tapped point, and OnPointerClick picks the
 * page from the resulting index.
 */
#include "screens/hud/UIPrivacyPanel.h"

#include "audio/AudioManager.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "platform/WebPage.h"

int UIPrivacyPanel::LinkIndexAt(glm::vec2 screenPoint) const {
    for (std::size_t index = 0; index < m_LinkPaths.size(); ++index) {
        engine::GameObject* link = Owner()->FindChild(m_LinkPaths[index]);
        // A missing or hidden link is passed over but keeps its index, so the links after it are
        // not renumbered.
        auto* rect = link != nullptr && link->ActiveInHierarchy()
                         ? link->GetComponent<engine::ui::RectTransform>()
                         : nullptr;
        if (rect != nullptr && rect->ScreenRect().Contains(screenPoint)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void UIPrivacyPanel::OnPointerClick(engine::ui::PointerEventData& data) {
    AudioManager::PlaySound("click_button");
    WebPage::OpenSetting(LinkIndexAt(data.Position) == 0 ? WebPage::TermsOfUseKey
                                                         : WebPage::PrivacyPolicyKey);
}

void UIPrivacyPanel::Configure(const engine::Json& json) {
    auto links = json.find("links");
    if (links == json.end()) {
        return;
    }
    if (!links->is_array()) {
        engine::ui::fields::ReportBadField("links", "a list of child paths");
        return;
    }
    for (const auto& link : *links) {
        if (link.is_string()) {
            m_LinkPaths.push_back(link.get<std::string>());
        } else {
            // A bad entry is reported and takes no slot: in [5, "a"] the path "a" gets index 0.
            engine::ui::fields::ReportBadField("links", "a list of child paths");
        }
    }
}
