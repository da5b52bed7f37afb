#!/usr/bin/env python3
"""Writes the progression panels' resources (tasks, fund, statistics, rate-us, settings, debug) into resources/UIPrefabs/, in the look of the
fleet sheets: a card that rises from the bottom of the portrait 1080 x 1920 screen with a blue header
band and a close button.

  python3 tools/ui/progression_panels.py
"""

from fleet_panels import (BLUE, COMMON_ATLAS, INK, MUTED, UI_ATLAS, button, dialog, green_button, image, label,
                          list_view, node, rect, sheet, stretch, text, value, write)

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


FUND_ATLAS = "SpriteAtlas/FundAtlas"
FUND_ROW_W, FUND_ROW_H = 960, 170
# The store product of the fund; its name and price for the desktop purchase dialog are in
# resources/Settings.json under "Platform.Products".
FUND_PRODUCT, FUND_PRICE = "skyhub.fund", "$4.99"


def fund_item():
    """One rung: the grade badge, the reward and the claim button, on the rung's bar."""
    level = node("Level", rect((130, 130), (90, 0), (0, 0.5)), image(atlas=FUND_ATLAS, sprite="fund_level", aspect=True),
                 children=[value("LevelText", rect((110, 70), (0, -4)), 46, "#FFFFFF", fit_min=24)])
    grade = label("UI_AirportGrade", "Airport grade", rect((200, 50), (260, 32), (0, 0.5)), 32, MUTED, "MiddleLeft")
    reward = node("Reward", rect((330, 100), (330, -20), (0, 0.5)), children=[
        node("Icon", rect((80, 80), (-125, 0)), image(atlas=COMMON_ATLAS, sprite="10001", aspect=True)),
        value("Count", rect((220, 80), (40, 0)), 50, INK, "MiddleLeft"),
    ])
    claim = green_button("ClaimBtn", rect((230, 110), (-140, 0), (1, 0.5)), "UI_Claim", "Claim", 42, grey_when_off=True)
    marker = node("NotCompleted", rect((70, 70), (-280, 0), (1, 0.5)),
                  image(atlas=FUND_ATLAS, sprite="fund_lock", aspect=True))
    return node("UIFundItem", rect((FUND_ROW_W, FUND_ROW_H)),
                {"type": "UIFundItem", "m_BarImg": "Bar", "m_LevelText": "Level/LevelText", "m_RewardIcon": "Reward/Icon",
                 "m_RewardCount": "Reward/Count", "m_ClaimBtn": "ClaimBtn", "m_NotCompleted": "NotCompleted",
                 "m_PropColorList": [INK, "#8D96A6"]},
                children=[node("Bar", stretch(), image(atlas=FUND_ATLAS, sprite="list_db", sliced=True)), level, grade,
                          reward, marker, claim])


def fund_panel():
    banner = node("Banner", rect((800, 300), (0, -320), (0.5, 1)), image(atlas=FUND_ATLAS, sprite="fund_banner",
                                                                        aspect=True))
    info = label("UI_FundInfo", "Buy once, claim a reward at every grade!", rect((960, 80), (0, -505), (0.5, 1)), 44,
                 INK, fit_min=26)
    rungs = list_view("ItemList", rect((FUND_ROW_W, 800), (0, -560), (0.5, 1), (0.5, 1), (0.5, 1)),
                      "UIPrefabs/UIFund/UIFundItem", space=(0, 16), extra={"virtualList": False})
    pay = green_button("PayBtn", rect((520, 140), (0, 50), (0.5, 0), (0.5, 0), (0.5, 0)), "UI_Buy", "Buy")
    pay["children"] = [pay["children"][0], node("PriceText", rect((490, 120), (0, 5)),
                                                 text(FUND_PRICE, 56, "#FFFFFF", fit_min=28))]
    no_touch = node("NoTouch", stretch(), image("#00000001", raycast=True))
    return sheet("UIFundPanel", {"type": "UIFundPanel", "m_Parent": "Parent", "m_NoTouch": "Parent/NoTouch",
                                 "m_CloseBtn": "Parent/Header/CloseBtn", "m_ItemListView": "Parent/ItemList",
                                 "m_PayBtn": "Parent/PayBtn", "m_PurchaseId": FUND_PRODUCT},
                 1580, "UI_Fund", "Growth fund", [banner, info, rungs, pay, no_touch])


STAT_TEXT = "#515A6B"


def income_row(name, key, english, y, strong=False):
    color = "#2E9E4B" if strong else STAT_TEXT
    return node(name, rect((880, 96), (0, y), (0.5, 1)), image("#FFFFFF" if not strong else "#E7F6EA", 30), children=[
        node("Icon", rect((64, 64), (60, 0), (0, 0.5)), image(atlas=COMMON_ATLAS, sprite="10000", aspect=True)),
        label(key, english, rect((440, 80), (330, 0), (0, 0.5)), 40, INK, "MiddleLeft"),
        value("Value", rect((330, 80), (-190, 0), (1, 0.5)), 46 if strong else 42, color, "MiddleRight"),
    ])


def capacity_row(name, key, english, y):
    fill = {"type": "UIImage", "color": "#FFFFFF", "raycastTarget": False, "atlas": UI_ATLAS, "sprite": "bar_fill_green",
            "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}
    return node(name, rect((880, 150), (0, y), (0.5, 1)), children=[
        label(key, english, rect((500, 60), (250, 40), (0, 0.5)), 38, INK, "MiddleLeft"),
        value("Value", rect((330, 60), (-165, 40), (1, 0.5)), 40, STAT_TEXT, "MiddleRight"),
        node("Track", rect((880, 44), (0, -28)), image(atlas=UI_ATLAS, sprite="bar_bg", sliced=True), children=[
            node("Fill", rect((872, 36)), fill)]),
    ])


def analytics_panel():
    incomes = [income_row("Subsidies", "UI_Subsidies", "Daily subsidies", -230),
               income_row("DealGold", "UI_DealIncome", "Daily sales", -340),
               income_row("PlaneTicket", "UI_TicketIncome", "Daily tickets", -450),
               income_row("DayProfit", "UI_DayProfit", "Daily profit", -570, strong=True)]
    bars = [capacity_row("People", "UI_Visitors", "Visitors", -710),
            capacity_row("Ticket", "UI_TicketDesk", "Ticket desks", -870),
            capacity_row("Check", "UI_SecurityCheck", "Security", -1030),
            capacity_row("PlanePeople", "UI_PlaneSeats", "Plane seats", -1190)]
    component = {"type": "UIGameAnalyticsPanel", "m_Parent": "Parent", "m_CloseBtn": "Parent/Header/CloseBtn",
                 "m_SubsidiesText": "Parent/Subsidies/Value", "m_DealGoldText": "Parent/DealGold/Value",
                 "m_PlaneTicket": "Parent/PlaneTicket/Value", "m_DayProfitText": "Parent/DayProfit/Value",
                 "m_LoadingSprite": ["bar_fill_red", "bar_fill_green"]}
    for bar in ("People", "Ticket", "Check", "PlanePeople"):
        component[f"m_{bar}CountText"] = f"Parent/{bar}/Value"
        component[f"m_{bar}CountFill"] = f"Parent/{bar}/Track/Fill"
    return sheet("UIGameAnalyticsPanel", component, 1400, "UI_Statistics", "Statistics", [*incomes, *bars])


def rate_us_panel():
    like_page = node("LikePage", stretch(), children=[
        node("Icon", rect((200, 200), (0, 110)), image(atlas=UI_ATLAS, sprite="star_on", aspect=True)),
        label("UI_RateUsLike", "Enjoying your airport?", rect((760, 110), (0, -50)), 52, INK, fit_min=28),
        green_button("LikeBtn", rect((320, 120), (-180, -200)), "UI_Yes", "Yes", 46),
        button("NotLikeBtn", rect((320, 120), (180, -200)), "#5F6B7E", "#8190A6",
               [label("UI_NotReally", "Not really", rect((290, 100), (0, 5)), 42, "#FFFFFF")]),
    ])
    stars = [node(f"Star{i}", rect((130, 130), (-300 + 150 * i, -10)),
                  image(atlas=UI_ATLAS, sprite="star_on", raycast=True, aspect=True),
                  {"type": "UIButton", "transitionMode": "ScaleTint"}) for i in range(5)]
    rate_page = node("RateUsPage", stretch(), children=[
        label("UI_RateUsAsk", "Please rate us, it helps a lot!", rect((760, 110), (0, 150)), 48, INK, fit_min=26),
        *stars,
        green_button("OkBtn", rect((320, 120), (-180, -200)), "UI_OK", "OK", 46),
        button("LaterBtn", rect((320, 120), (180, -200)), "#5F6B7E", "#8190A6",
               [label("UI_Later", "Later", rect((290, 100), (0, 5)), 42, "#FFFFFF")]),
    ])
    component = {"type": "UIRateUsPanel", "m_Parent": "Parent", "m_LikePage": "Parent/LikePage",
                 "m_RateUsPage": "Parent/RateUsPage", "m_StarCount": 5, "m_StarOn": "star_on", "m_StarOff": "star_off",
                 "m_StarList": [f"Parent/RateUsPage/Star{i}" for i in range(5)],
                 "buttons": {"Like": "Parent/LikePage/LikeBtn", "NotLike": "Parent/LikePage/NotLikeBtn",
                             "Later": "Parent/RateUsPage/LaterBtn", "Ok": "Parent/RateUsPage/OkBtn",
                             "Close": "Parent/Header/CloseBtn"}}
    return dialog("UIRateUsPanel", component, (900, 760), "UI_RateUs", "Rate us", [like_page, rate_page])


def input_box(name, r, start=""):
    """A one-line text box of the debug panel."""
    return node(name, r, image("#FFFFFF", 20, raycast=True), {"type": "InputField", "textComponent": "Text", "text": start,
                                                              "characterLimit": 16},
                children=[value("Text", rect((r["sizeDelta"][0] - 30, r["sizeDelta"][1] - 10)), 36, INK, "MiddleLeft")])


def small_button(name, r, key, english, back="#2C7FC4", face=BLUE):
    w, h = r["sizeDelta"]
    return button(name, r, back, face, [label(key, english, rect((w - 20, h - 20), (0, 5)), 34, "#FFFFFF")], radius=24)


def debug_toggle(name, key, english, x, y):
    return node(name, rect((360, 76), (x, y)), image("#E3E9F2", 24, raycast=True),
                {"type": "Toggle", "checkGraphic": "Check", "transition": "None"}, children=[
                    node("Box", rect((52, 52), (-142, 0)), image("#FFFFFF", 12)),
                    node("Check", rect((50, 50), (-142, 0)), image(atlas=UI_ATLAS, sprite="icon_check", aspect=True)),
                    label(key, english, rect((270, 66), (35, 0)), 32, INK, "MiddleLeft"),
                ])


def debug_panel():
    rows = []
    for i, (field, key, english, button_name) in enumerate([("Crash", "UI_Shop_Gold", "Gold", "AddGoldBtn"),
                                                            ("Gems", "UI_Shop_Gems", "Gems", "AddGemsBtn"),
                                                            ("AdsTicket", "UI_DebugAdsTicket", "Ad tickets",
                                                             "AddAdsTicketBtn")]):
        y = 360 - i * 100
        rows += [label(key, english, rect((280, 80), (-270, y)), 36, INK, "MiddleLeft"),
                 input_box(field, rect((250, 80), (10, y)), "1000"),
                 small_button(button_name, rect((210, 80), (265, y)), "UI_DebugAdd", "Add")]
    camera = [label("UI_DebugCamera", "Camera", rect((220, 70), (-300, 60)), 36, INK, "MiddleLeft"),
              node("XLabel", rect((40, 70), (-170, 60)), text("X", 34, MUTED)),
              input_box("CameraX", rect((160, 70), (-70, 60))),
              node("YLabel", rect((40, 70), (40, 60)), text("Y", 34, MUTED)),
              input_box("CameraY", rect((160, 70), (140, 60))),
              label("UI_DebugSize", "Size", rect((140, 70), (-250, -30)), 34, MUTED, "MiddleLeft"),
              input_box("CameraSize", rect((160, 70), (-70, -30))),
              small_button("CameraApplyBtn", rect((160, 70), (110, -30)), "UI_DebugApply", "Apply"),
              small_button("CameraResetBtn", rect((160, 70), (290, -30)), "UI_DebugReset", "Reset"),
              value("Point", rect((760, 50), (0, -100)), 28, MUTED),
              value("Size", rect((200, 50), (300, 60)), 28, MUTED)]
    hud = [label("UI_DebugHideHud", "Hide HUD parts", rect((760, 60), (0, -170)), 34, INK, "MiddleLeft"),
           debug_toggle("LeftUpToggle", "UI_DebugLeftUp", "Top left", -190, -240),
           debug_toggle("RightUpToggle", "UI_DebugRightUp", "Top right", 190, -240),
           debug_toggle("UpToggle", "UI_DebugUp", "Top bar", -190, -326),
           debug_toggle("DownToggle", "UI_DebugDown", "Bottom", 190, -326)]
    restarts = [small_button("ClearDataBtn", rect((240, 90), (-260, -450)), "UI_DebugClear", "Clear data", "#A3271F",
                             "#E0453A"),
                small_button("MaxUpgradeBtn", rect((240, 90), (0, -450)), "UI_DebugMaxUpgrade", "Max upgrade",
                             "#8A4B0F", "#D97A0C"),
                small_button("CloseGuideBtn", rect((240, 90), (260, -450)), "UI_DebugCloseGuide", "Close tutorial",
                             "#8A4B0F", "#D97A0C")]
    hud_root = "Canvas/NormalLayer/UIGamePanel/"
    component = {"type": "UIDebugPanel", "m_Crash": "Parent/Crash", "m_Gems": "Parent/Gems",
                 "m_AdsTicket": "Parent/AdsTicket", "m_CameraTargetX": "Parent/CameraX",
                 "m_CameraTargetY": "Parent/CameraY", "m_CameraSize": "Parent/CameraSize", "m_Point": "Parent/Point",
                 "m_Size": "Parent/Size", "m_LeftUpToggle": "Parent/LeftUpToggle",
                 "m_RightUpToggle": "Parent/RightUpToggle", "m_UpToggle": "Parent/UpToggle",
                 "m_DownToggle": "Parent/DownToggle", "camera": "GameScene/CameraRig/MainCamera",
                 "hudGroups": [hud_root + group for group in ("LeftUp", "MenuRightUp", "UpBar", "Layer")],
                 "buttons": {"AddGold": "Parent/AddGoldBtn", "AddGems": "Parent/AddGemsBtn",
                             "AddAdsTicket": "Parent/AddAdsTicketBtn", "CameraApply": "Parent/CameraApplyBtn",
                             "CameraReset": "Parent/CameraResetBtn", "ClearData": "Parent/ClearDataBtn",
                             "MaxUpgrade": "Parent/MaxUpgradeBtn", "CloseGuide": "Parent/CloseGuideBtn",
                             "Close": "Parent/Header/CloseBtn"}}
    return dialog("UIDebugPanel", component, (900, 1180), "UI_Debug", "Debug tools", [*rows, *camera, *hud, *restarts])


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
    write("UIFund", fund_item())
    write("UIFund", fund_panel())
    write("UIGameAnalytics", analytics_panel())
    write("UIDebug", test_panel())
    write("UIDebug", debug_panel())
    write("UIRateUs", rate_us_panel())
    write("UISetting", setting_panel())


if __name__ == "__main__":
    main()
