/*
 * Keeps a text component filled with the localised string for its object's name. Enabling,
 * starting and each language event all go through ShowText, which does nothing until Start has
 * found the text component.
 */
#include "ui/LanguageText.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

void LanguageText::OnEnable() {
    EventManager::Add(GameDefine::UpdateLanguageEvent, this, &LanguageText::OnUpdateLanguage);
    // A label hidden while the language changed catches up when it shows again.
    ShowText();
}

void LanguageText::OnDisable() {
    EventManager::Remove(GameDefine::UpdateLanguageEvent, this, &LanguageText::OnUpdateLanguage);
}

void LanguageText::Start() {
    m_Text = Owner()->GetComponent<engine::ui::Text>();
    // The token lets ShowText notice that the text was destroyed while the raw pointer is still
    // set.
    m_TextLife = m_Text != nullptr ? m_Text->Life() : engine::LifeToken();
    ShowText();
}

void LanguageText::OnUpdateLanguage(const std::any& /*arg*/) {
    ShowText();
}

void LanguageText::ShowText() {
    if (m_Text != nullptr && m_TextLife.IsAlive()) {
        // The type is read at each showing, so a later SetType appears only at the next one.
        m_Text->SetText(GlobalData::GetLanguage(Owner()->Name(), m_Type));
    }
}

void LanguageText::Configure(const engine::Json& json) {
    engine::ui::fields::ReadEnum(
        json, "languageType", m_Type,
        {{"Default", LanguageType::Default}, {"Lower", LanguageType::Lower}, {"Upper", LanguageType::Upper}});
}
