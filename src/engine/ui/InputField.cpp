/*
 * Edits a UTF-8 string from taps, typed text and key presses, and mirrors it into a Text
 * component. A static pointer holds the one box that has the keyboard, so moving the focus is just
 * reassigning it and redrawing both boxes. Update edits the string only while its own box is
 * focused. Changes to the value or the focus end in Show, which adds the caret to the displayed
 * copy alone.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Characters (not bytes) in a UTF-8 text.
int CharacterCount(const std::string& text) {
    // Continuation bytes look like 10xxxxxx, so counting the other bytes counts characters: "é" is
    // C3 A9 and counts as 1.
    int count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Pops bytes until a lead byte has gone, so no half character stays behind: for "é" it removes A9,
// then C3, and stops.
void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

} // namespace

void InputField::Configure(const Json& fields) {
    ConfigureSelectable(fields);
    fields::Read(fields, "textComponent", m_TextPath);
    fields::Read(fields, "text", m_Value);
    fields::Read(fields, "characterLimit", m_CharacterLimit);
}

void InputField::Awake() {
    Button::Awake();
    // An empty path, or one that finds no child, falls back to the Text on this object.
    GameObject* child = m_TextPath.empty() ? nullptr : Owner()->FindChild(m_TextPath);
    m_Text = child != nullptr ? child->GetComponent<Text>() : Owner()->GetComponent<Text>();
    OnClick().AddListener([this] { SetFocused(true); }, Life());
    Show();
}

void InputField::SetText(std::string value) {
    m_Value = std::move(value);
    Show();
}

void InputField::SetFocused(bool focused) {
    InputField* before = s_Focused;
    if (focused) {
        // Losing focus clears the pointer only if this box holds it, so another box keeps its
        // focus.
        s_Focused = this;
    } else if (s_Focused == this) {
        s_Focused = nullptr;
    }
    // The former box is redrawn after the pointer has changed, because Show asks IsFocused whether
    // to draw the caret.
    if (before != nullptr && before != s_Focused) {
        before->Show();
    }
    Show();
}

void InputField::Update() {
    Button::Update();
    if (!IsFocused()) {
        return;
    }
    bool changed = false;
    for (const char c : Input::TypedText()) {
        // The limit is checked only where a character starts, so the remaining bytes of an
        // accepted one still get in. With a limit of 3, typing "abcd" into an empty box keeps
        // "abc".
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && m_CharacterLimit > 0 && CharacterCount(m_Value) >= m_CharacterLimit) {
            break;
        }
        m_Value += c;
        changed = true;
    }
    if (Input::GetKeyDown(SDLK_BACKSPACE) && !m_Value.empty()) {
        DropLastCharacter(m_Value);
        changed = true;
    }
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER)) {
        // This also redraws, so edits made in the same frame are shown.
        SetFocused(false);
    } else if (changed) {
        Show();
    }
}

void InputField::OnDisable() {
    SetFocused(false);
    Button::OnDisable();
}

// Clears the static pointer so that it can't outlive the box.
void InputField::OnDestroy() {
    if (s_Focused == this) {
        s_Focused = nullptr;
    }
}

void InputField::Show() {
    if (m_Text != nullptr) {
        m_Text->SetText(IsFocused() ? m_Value + "|" : m_Value);
    }
}

} // namespace engine::ui
