/*
 * Types into two input fields through injected pointer, text and key events and checks which field
 * receives what. The constructor places both boxes on the canvas, a tap on one of the two points
 * gives that box the keyboard, and Type and Key then inject input and step frames so that it is
 * processed. A field's own text and the text shown by its Text component are compared separately,
 * because the caret appears only in the latter.
 */
#include "engine/ui/InputField.h"

#include "UiTestScene.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldScene : public engine::ui::testing::UiTestScene {
public:
    InputFieldScene() {
        First = AddBox("First", {0, 200});
        Second = AddBox("Second", {0, -200});
        Step();
    }
    InputField* AddBox(const char* name, glm::vec2 offset) {
        GameObject* box = AddPanel(name, CanvasObject, {400, 100}, offset);
        // The field shows its content through this Text on the same object, which is where Shown
        // reads it back.
        box->AddComponent<Text>();
        return box->AddComponent<InputField>();
    }
    void Type(std::string_view text) {
        Input::InjectText(text);
        Step();
    }
    // Press and release are each given a frame of their own, so the key is held for one whole
    // frame.
    void Key(SDL_Keycode key) {
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        Step();
    }
    static std::string Shown(InputField* box) { return box->Owner()->GetComponent<Text>()->GetText(); }

    InputField* First = nullptr;
    InputField* Second = nullptr;
    // The screen centre (540, 960) moved by each box's offset of 200 up or down.
    const glm::vec2 FirstPoint{540, 1160};
    const glm::vec2 SecondPoint{540, 760};
};

TEST_F(InputFieldScene, OnlyTheTappedBoxTakesWhatIsTyped) {
    Type("lost");
    EXPECT_EQ(First->GetText(), "") << "nothing has the keyboard yet";
    Tap(FirstPoint);
    ASSERT_TRUE(First->IsFocused());
    Type("12");
    Type("ü");
    EXPECT_EQ(First->GetText(), "12ü");
    EXPECT_EQ(Shown(First), "12ü|") << "a caret while typing";
    // The "ü" takes two bytes in UTF-8, so removing one byte would leave a broken sequence behind
    // "12".
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(First->GetText(), "12") << "a whole character goes, not a byte of it";

    Tap(SecondPoint);
    EXPECT_FALSE(First->IsFocused());
    EXPECT_EQ(Shown(First), "12");
    Type("7");
    Key(SDLK_RETURN);
    EXPECT_FALSE(Second->IsFocused());
    // Return has ended the input, so this goes to neither box.
    Type("8");
    EXPECT_EQ(First->GetText(), "12");
    EXPECT_EQ(Second->GetText(), "7");
}

TEST_F(InputFieldScene, TheCharacterLimitCountsCharacters) {
    First->Configure(engine::ParseJson(R"({"characterLimit": 3})").value());
    Tap(FirstPoint);
    // Four characters of three bytes each arrive at once. The first three are kept, where a limit
    // in bytes would stop after one.
    Type("日本語で");
    EXPECT_EQ(First->GetText(), "日本語");
}

} // namespace
