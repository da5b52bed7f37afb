#pragma once

#include "data/LanguageConfigData.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>

namespace engine::ui {
class Text;
}

// Shows the localised text whose key is its own object's name, and shows it again whenever the
// player changes the language ("UpdateLanguage").
class LanguageText : public engine::Component {
public:
    LanguageType Type() const { return m_Type; }
    void SetType(LanguageType type) { m_Type = type; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnUpdateLanguage(const std::any& arg);
    void Configure(const engine::Json& fields);

private:
    void ShowText();

    LanguageType m_Type = LanguageType::Default;
    engine::ui::Text* m_Text = nullptr;
    engine::LifeToken m_TextLife;
};
