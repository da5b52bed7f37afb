#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace engine::ui {

class Text;

// A one-line text box. A tap gives it the keyboard (and takes it from any other box); typed text
// is added at the end, Backspace takes the last character, Return ends the typing. The text shows
// in a Text child, with a caret while typing. Fields: those of a selectable, "textComponent"
// (path of the Text child), "text" (the starting text) and "characterLimit" (0: none).
class InputField : public Button {
public:
    const std::string& GetText() const { return m_Value; }
    void SetText(std::string value);
    bool IsFocused() const { return s_Focused == this; }
    void SetFocused(bool focused);

    void Configure(const Json& fields);
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();

    std::string m_TextPath;
    Text* m_Text = nullptr;
    std::string m_Value;
    int m_CharacterLimit = 0;

    static inline InputField* s_Focused = nullptr;
};

} // namespace engine::ui
