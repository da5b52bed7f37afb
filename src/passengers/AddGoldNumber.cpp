/*
 * Shows an income as a plus sign and an amount on a 3D text. Setting and reading both go through
 * FindText, which looks the text up once and keeps it, so they also work before Awake has run.
 */
#include "passengers/AddGoldNumber.h"

#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"

void AddGoldNumber::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_CountText", m_CountTextPath);
}

void AddGoldNumber::Awake() {
    FindText();
}

engine::TextMesh3D& AddGoldNumber::FindText() {
    if (m_CountText != nullptr) {
        return *m_CountText;
    }
    engine::GameObject* text =
        m_CountTextPath.empty() ? Owner() : engine::ObjectAt(*Owner(), m_CountTextPath, "AddGoldNumber");
    m_CountText = text != nullptr ? text->GetComponent<engine::TextMesh3D>() : nullptr;
    // Adds a text to the owner when none is found, so the method can return a reference and
    // callers need no null check. The warning appears once, as the pointer is then kept.
    if (m_CountText == nullptr) {
        m_CountText = Owner()->AddComponent<engine::TextMesh3D>();
        engine::LogWarning(engine::Concat("AddGoldNumber on ", Owner()->Name(),
                                          ": no 3D text found, so a plain one shows the income"));
    }
    return *m_CountText;
}

void AddGoldNumber::SetCount(const engine::Decimal& count) {
    FindText().SetText("+" + count.ToString());
}

const std::string& AddGoldNumber::Text() {
    return FindText().Text();
}
