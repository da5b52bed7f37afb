#!/usr/bin/env python3
"""Writes the progression panels' resources (tasks, settings, the debug door) into resources/UIPrefabs/, in the look of the
fleet sheets: a card that rises from the bottom of the portrait 1080 x 1920 screen with a blue header
band and a close button.

  python3 tools/ui/progression_panels.py
"""

from fleet_panels import (BLUE, COMMON_ATLAS, INK, MUTED, UI_ATLAS, button, dialog, green_button, image, label, node,
                          rect, sheet, stretch, value, write)

ROW_W, ROW_H, ROW_SPACE = 1000, 230, 5


def task_item(index):
    """One task row, anchored at the top of the row holder, one slot below the previous one."""
    check = node("FinishFlag", rect((96, 96), (80, 0), (0, 0.5)), image("#E3E9F2", 48, raycast=True),
                 {"type": "Toggle", "checkGraphic": "Check", "interactable": False, "transition": "None"},
                 children=[node("Check", rect((70, 70)), image(atlas=UI_ATLAS, sprite="icon_check", aspect=True))])
    reward = node("Reward", rect((170, 200), (-300, 0), (1, 0.5)), children=[
        node("Icon", rect((90, 90), (0, 30)), image(atlas=COMMON_ATLAS, sprite="10001", aspect=True)),
        value("Count", rect((170, 56), (0, -55)), 40, INK),
    ])
    claim = green_button("ReceiveBtn", rect((190, 110), (-115, 0), (1, 0.5)), "UI_Claim", "Claim", 40)
    progress = value("Progress", rect((190, 70), (-115, 0), (1, 0.5)), 44, MUTED)
    describe = value("Describe", rect((480, 190), (150, 0), (0, 0.5), pivot=(0, 0.5)), 38, INK, "MiddleLeft",
                     fit_min=24, wrap=True)
    return node(f"TaskItem{index}", rect((ROW_W, ROW_H), (0, -index * (ROW_H + ROW_SPACE)), (0.5, 1), pivot=(0.5, 1)),
                {"type": "UITaskItem", "m_FinishFlag": "FinishFlag", "m_DescribeText": "Describe",
                 "m_RewardIcon": "Reward/Icon", "m_RewardCountText": "Reward/Count", "m_ReceiveBtn": "ReceiveBtn",
                 "m_TaskProgress": "Progress"},
                children=[node("Bg", stretch(), image("#FFFFFF", 36)), check, describe, reward, claim, progress])


def task_panel():
    rows_h = 3 * ROW_H + 2 * ROW_SPACE
    # The holder clips the row that waits in the fourth slot and the row sliding out to the right.
    rows = node("Items", rect((ROW_W, rows_h), (0, -180), (0.5, 1), pivot=(0.5, 1)), image("#FFFFFF01"),
                {"type": "RectMask"}, children=[task_item(i) for i in range(3)])
    no_touch = node("NoTouch", stretch(), image("#00000001", raycast=True))
    return sheet("UITaskPanel", {"type": "UITaskPanel", "m_Parent": "Parent", "m_ItemParent": "Parent/Items",
                                 "m_NoTouch": "Parent/NoTouch", "m_CloseBtn": "Parent/Header/CloseBtn"},
                 rows_h + 260, "UI_Tasks", "Tasks", [rows, no_touch])


def test_panel():
    """The debug door: a small button under the HUD's top-left group; the panel itself catches nothing."""
    door = node("Btn", rect((96, 96), (70, -330), (0, 1)), image("#1B2535B3", 48, raycast=True),
                {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=[node("Icon", rect((64, 64)), image(atlas=UI_ATLAS, sprite="icon_info", aspect=True))])
    return node("UITestPanel", stretch(), {"type": "UITestPanel", "m_Btn": "Btn"}, children=[door])


# The language page offers every language of the text tables, each named in its own words; the
# numbers are the platform's language numbers (43: the game's own number for Malay).
LANGUAGES = ((10, "English"), (40, "简体中文"), (41, "繁體中文"), (14, "Français"), (15, "Deutsch"), (21, "Italiano"),
             (28, "Português"), (34, "Español"), (22, "日本語"), (30, "Русский"), (43, "Bahasa Melayu"),
             (20, "Bahasa Indonesia"))


def switch_row(name, key, english, icon, y):
    track = node("Switch", rect((220, 80), (-150, 0), (1, 0.5)), image("#D5DEEA", 40, raycast=True),
                 {"type": "UIButton", "transitionMode": "ScaleTint"},
                 children=[node("Knob", rect((80, 80), (-77, 0)), image(atlas=UI_ATLAS, sprite="switch_on", aspect=True))])
    return node(name, rect((760, 120), (0, y)), children=[
        node("Icon", rect((80, 80), (60, 0), (0, 0.5)), image(atlas=UI_ATLAS, sprite=icon, aspect=True)),
        label(key, english, rect((380, 80), (300, 0), (0, 0.5)), 46, INK, "MiddleLeft"),
        track,
    ])


def link_button(name, key, english, y, back="#2C7FC4", face=BLUE):
    return button(name, rect((640, 110), (0, y)), back, face,
                  [label(key, english, rect((600, 90), (0, 5)), 42, "#FFFFFF")])


def setting_panel():
    main_page = node("Page0", stretch(), children=[
        switch_row("Music", "UI_Music", "Music", "icon_music", 290),
        switch_row("Sound", "UI_Sound", "Sound", "icon_sound", 150),
        link_button("LanguageBtn", "UI_Language", "Language", 10),
        link_button("PrivacyBtn", "UI_Privacy", "Privacy policy", -120),
        link_button("TermsBtn", "UI_Terms", "Terms of service", -250),
        link_button("DebugBtn", "UI_Debug", "Debug tools", -380, "#8A4B0F", "#D97A0C"),
    ])
    languages = []
    for i, (number, name) in enumerate(LANGUAGES):
        x, y = (-185 if i % 2 == 0 else 185), 300 - (i // 2) * 112
        languages.append(button(f"Lang{number}", rect((340, 96), (x, y)), "#C9D3E0", "#FFFFFF",
                                [value("Name", rect((310, 80), (0, 5)), 38, INK)], radius=30))
    for entry, (_, name) in zip(languages, LANGUAGES):
        entry["children"][-1]["components"][1]["text"] = name
    back = green_button("BackBtn", rect((360, 110), (0, -400)), "UI_Back", "Back", 42)
    language_page = node("Page1", stretch(), children=[*languages, back])
    component = {"type": "UISettingPanel", "m_Parent": "Parent", "m_MusicBtn": "Parent/Page0/Music/Switch/Knob",
                 "m_SoundBtn": "Parent/Page0/Sound/Switch/Knob", "m_Page0": "Parent/Page0", "m_Page1": "Parent/Page1",
                 "m_OnBtnImg": "switch_on", "m_OffBtnImg": "switch_off",
                 "buttons": {"Music": "Parent/Page0/Music/Switch", "Sound": "Parent/Page0/Sound/Switch",
                             "Language": "Parent/Page0/LanguageBtn", "Privacy": "Parent/Page0/PrivacyBtn",
                             "Terms": "Parent/Page0/TermsBtn", "Debug": "Parent/Page0/DebugBtn",
                             "Close": "Parent/Header/CloseBtn", "Back": "Parent/Page1/BackBtn"},
                 "languages": [{"button": f"Parent/Page1/Lang{n}", "language": n} for n, _ in LANGUAGES]}
    return dialog("UISettingPanel", component, (900, 1060), "UI_Settings", "Settings", [main_page, language_page])


def main():
    write("UITask", task_panel())
    write("UIDebug", test_panel())
    write("UISetting", setting_panel())


if __name__ == "__main__":
    main()
