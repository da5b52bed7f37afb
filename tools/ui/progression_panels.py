#!/usr/bin/env python3
"""Writes the progression panels' resources (tasks, the debug door) into resources/UIPrefabs/, in the look of the
fleet sheets: a card that rises from the bottom of the portrait 1080 x 1920 screen with a blue header
band and a close button.

  python3 tools/ui/progression_panels.py
"""

from fleet_panels import (COMMON_ATLAS, INK, MUTED, UI_ATLAS, green_button, image, label, node, rect, sheet,
                          stretch, value, write)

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


def main():
    write("UITask", task_panel())
    write("UIDebug", test_panel())


if __name__ == "__main__":
    main()
