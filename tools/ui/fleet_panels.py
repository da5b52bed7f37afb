#!/usr/bin/env python3
"""Writes the fleet screens' panel resources (routes, timetable, assign, plane list, plane
details, perk change) into resources/UIPrefabs/, in the look of the upgrade panel: a card that
rises from the bottom of the portrait 1080 x 1920 screen with a blue header band and a close button.

  python3 tools/ui/fleet_panels.py

Static labels are objects named after their "UI_..." text key (they localise themselves); every
other text is filled by the panel's component.
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "UIPrefabs")
PLANE_ATLAS, UI_ATLAS, COMMON_ATLAS = "SpriteAtlas/PlaneAtlas", "SpriteAtlas/UIAtlas", "SpriteAtlas/CommonAtlas"
BLUE, BLUE_DARK, CARD, INK, MUTED = "#3A9BE8", "#2C7FC4", "#F4F7FB", "#34405A", "#7A869C"


def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
            "offsetMin": [0, 0], "offsetMax": [0, 0]}


def image(color="#FFFFFF", radius=0, atlas=None, sprite=None, raycast=False, sliced=False, aspect=False):
    comp = {"type": "UIImage", "color": color, "raycastTarget": raycast}
    if radius:
        comp["cornerRadius"] = radius
    if atlas:
        comp["atlas"], comp["sprite"] = atlas, sprite
    if sliced:
        comp["imageType"] = "Sliced"
    if aspect:
        comp["preserveAspect"] = True
    return comp


def text(value="", size=40, color=INK, align="MiddleCenter", bold=True, fit_min=None, wrap=False):
    comp = {"type": "UIText", "text": value, "fontSize": size, "color": color, "alignment": align,
            "wrap": wrap, "raycastTarget": False}
    if bold:
        comp["fontStyle"] = "Bold"
    if fit_min:
        comp.update({"bestFit": True, "bestFitMinSize": fit_min, "bestFitMaxSize": size})
    return comp


def node(name, *components, children=()):
    out = {"name": name, "components": list(components)}
    if children:
        out["children"] = list(children)
    return out


def label(key, english, r, size=40, color=INK, align="MiddleCenter", fit_min=None):
    """A static text that shows the language text of its own name."""
    return node(key, r, text(english, size, color, align, fit_min=fit_min or max(18, size // 2)),
                {"type": "LanguageText"})


def value(name, r, size=40, color=INK, align="MiddleCenter", fit_min=None, wrap=False):
    return node(name, r, text("", size, color, align, fit_min=fit_min or max(18, size // 2), wrap=wrap))


def button(name, r, back, face, children=(), radius=None):
    w, h = r["sizeDelta"]
    rad = radius if radius is not None else h / 2
    face_node = node("Face", rect((w, h - 10), (0, 5)), image(face, rad - 5))
    return node(name, r, image(back, rad, raycast=True), {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=[face_node, *children])


def green_button(name, r, key, english, size=48, grey_when_off=False):
    w, h = r["sizeDelta"]
    out = button(name, r, "#2E9E4B", "#46C867", [label(key, english, rect((w - 30, h - 20), (0, 5)), size, "#FFFFFF")])
    if grey_when_off:
        # A flat button: the grey look of a disabled button falls on its own image only.
        out["components"][1]["color"] = "#46C867"
        out["children"] = out["children"][1:]
        next(c for c in out["components"] if c["type"] == "UIButton")["isGray"] = True
    return out


def close_button(pos=(-70, 0)):
    return node("CloseBtn", rect((112, 112), pos, (1, 0.5)), image(atlas=UI_ATLAS, sprite="btn_close", raycast=True,
                                                                     aspect=True),
                {"type": "UIButton", "transitionMode": "ScaleTint"})


def header(title_key, english):
    return node("Header", rect((0, 140), (0, 0), (0, 1), (1, 1), (0.5, 1)), children=[
        node("Band", stretch(), image(BLUE, 64)),
        node("BandBase", rect((0, 64), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(BLUE)),
        node("Stripe", rect((0, 8), (0, 0), (0, 0), (1, 0), (0.5, 1)), image(BLUE_DARK)),
        label(title_key, english, rect((700, 110)), 60, "#FFFFFF", fit_min=34),
        close_button(),
    ])


def sheet(name, component, height, title_key, english, children):
    """A full-screen panel with a dimmed backdrop and a card of the given height at the bottom."""
    parent = node("Parent", rect((0, height), (0, 0), (0, 0), (1, 0), (0.5, 0)), children=[
        node("Shadow", rect((0, height + 60), (0, -44), (0, 0), (1, 0), (0.5, 0)), image("#06203A33", 64)),
        node("Card", rect((0, height + 60), (0, -60), (0, 0), (1, 0), (0.5, 0)), image(CARD, 64, raycast=True)),
        header(title_key, english),
        *children,
    ])
    return node(name, stretch(), image("#0B1B2E80", raycast=True), component, children=[parent])


PLANE_VIEW_CAMERA = "GameScene/UI3DModule/ViewCamera"


def plane_view():
    """The picture of the camera filming the 3D plane (the scene's UI3DModule), kept 2:1."""
    return node("PlaneView", stretch(), image(aspect=True), {"type": "CameraView", "camera": PLANE_VIEW_CAMERA})


def dialog(name, component, size, title_key, english, children, window=None):
    """A centred card that pops in (the stacked dialogs). A window (x, y, w, h) is a pane of sky
    over which a 3D model shows."""
    w, h = size
    pane = [node("Window", rect(window[2:], window[:2]), image("#BFE3F7", 40), children=[plane_view()])] if window else []
    body = node("Parent", rect(size), children=[
        node("Shadow", rect(size, (0, -18)), image("#06203A59", 60)),
        node("Card", rect(size), image(CARD, 60, raycast=True)),
        *pane,
        node("Header", rect((w, 140), (0, h / 2 - 70)), children=[
            node("Band", stretch(), image(BLUE, 60)),
            node("BandBase", rect((w, 60), (0, -40)), image(BLUE)),
            label(title_key, english, rect((w - 300, 110)), 58, "#FFFFFF", fit_min=32),
            close_button(),
        ]),
        *children,
    ])
    return node(name, stretch(), image("#0B1B2EA6", raycast=True), component, children=[body])


def list_view(name, r, template, vertical=True, columns=1, space=(0, 0), snap=False, extra=None):
    comp = {"type": "UIListView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": not vertical,
            "vertical": vertical, "movementType": "Elastic", "itemTemplate": template,
            "rankAxis": "Vertical" if vertical else "Horizontal", "constraintCount": columns, "space": list(space),
            "adjustItem": snap}
    comp.update(extra or {})
    return node(name, r, comp, children=[
        node("Viewport", stretch(), image("#FFFFFF01", raycast=True), {"type": "RectMask"},
             children=[node("Content", rect((0, 0), (0, 0), (0, 1), (0, 1), (0, 1)))]),
    ])


def write(folder, prefab):
    path = os.path.join(OUT, folder, prefab["name"] + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        json.dump(prefab, file, indent=1, ensure_ascii=False)
        file.write("\n")


# --- Routes -------------------------------------------------------------------------------------

def plane_time_item():
    """A small plane icon in its grade frame, with the grade badge."""
    return node("UIPlaneTimeItem", rect((150, 75), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                {"type": "UIPlaneTimeItem", "iconImg": "Icon", "gradeImg0": "Grade0", "gradeImg1": "Grade1"},
                children=[
                    node("Grade0", stretch(), image(sliced=True)),
                    node("Icon", rect((130, 65)), image(aspect=True)),
                    node("Grade1", rect((34, 34), (-4, -4), (1, 1)), image(aspect=True)),
                ])


def lines_item():
    w, h = 1000, 300
    locked_face = node("Lock", stretch(), children=[
        node("GoldIcon", rect((56, 56), (-340, 40), (1, 0.5)), image(atlas=COMMON_ATLAS, sprite="10000", aspect=True)),
        value("LockGold", rect((280, 64), (-160, 40), (1, 0.5)), 44, INK, "MiddleLeft"),
        node("GradeIcon", rect((48, 48), (-430, -50), (1, 0.5)), image(atlas=COMMON_ATLAS, sprite="10013",
                                                                        aspect=True)),
        value("LockLevel", rect((130, 56), (-330, -50), (1, 0.5)), 40, INK, "MiddleLeft"),
        node("LockBtn", rect((210, 96), (-125, -50), (1, 0.5)), image("#D97A0C", 48, raycast=True),
             {"type": "UIButton", "transitionMode": "ScaleTint"}, children=[
                 node("Face", rect((210, 86), (0, 5)), image("#FFA62B", 43)),
                 label("UI_Unlock", "Unlock", rect((190, 80), (0, 5)), 40, "#FFFFFF"),
             ]),
    ])
    open_face = node("Unlock", stretch(), children=[
        label("UI_RouteProfit", "Daily profit", rect((330, 50), (-185, 60), (1, 0.5)), 34, MUTED, "MiddleRight"),
        node("GoldIcon", rect((56, 56), (-300, 0), (1, 0.5)), image(atlas=COMMON_ATLAS, sprite="10000", aspect=True)),
        value("Profit", rect((250, 70), (-145, 0), (1, 0.5)), 50, INK, "MiddleRight"),
    ])
    return node("UIPlaneLinesItem", rect((w, h)),
                {"type": "UIPlaneLinesItem", "unlock": "Unlock", "lock": "Lock", "bgBar0": "BgBar0",
                 "bgBar1": "BgBar1", "masteryImg": "Mastery/Icon", "nameText": "Name", "ticketText": "Ticket/Value",
                 "lockLevelText": "Lock/LockLevel", "lockBtn": "Lock/LockBtn", "lockBtnImg": "Lock/LockBtn/Face",
                 "profitText": "Unlock/Profit", "planeParent": "Planes", "lockGoldText": "Lock/LockGold",
                 "disOpen": "DisOpen", "planeItem": "UIPrefabs/UIPlaneLines/UIPlaneTimeItem"},
                children=[
                    node("BgBar0", stretch(), image(sliced=True)),
                    node("BgBar1", rect((-16, 128), (0, 8), (0, 0), (1, 0), (0.5, 0)), image("#FFFFFF80")),
                    node("Mastery", rect((96, 96), (70, -70), (0, 1)), image("#FFFFFF40", 48), children=[
                        node("Icon", rect((64, 64)), image(aspect=True))]),
                    value("Name", rect((420, 70), (345, -55), (0, 1)), 50, INK, "MiddleLeft"),
                    node("Ticket", rect((420, 50), (345, -110), (0, 1)), children=[
                        label("UI_Ticket", "Ticket", rect((200, 50), (-110, 0)), 34, MUTED, "MiddleLeft"),
                        value("Value", rect((200, 50), (100, 0)), 38, INK, "MiddleLeft"),
                    ]),
                    node("Planes", rect((560, 80), (40, 60), (0, 0), (0, 0), (0, 0.5))),
                    open_face,
                    locked_face,
                    node("DisOpen", stretch(), image("#1B2535B3", 40, raycast=True), children=[
                        node("Icon", rect((90, 90)), image(atlas=UI_ATLAS, sprite="icon_lock", aspect=True))]),
                ])


def lines_panel():
    rows = list_view("LinesList", rect((1000, 1272), (0, -140), (0.5, 1), (0.5, 1), (0.5, 1)),
                     "UIPrefabs/UIPlaneLines/UIPlaneLinesItem", space=(0, 24), extra={"virtualList": False})
    apply = green_button("ApplyBtn", rect((520, 130), (0, 40), (0.5, 0), (0.5, 0), (0.5, 0)), "UI_Timetable",
                         "Timetable")
    return sheet("UIPlaneLinesPanel", {"type": "UIPlaneLinesPanel", "parent": "Parent",
                                       "linesListView": "Parent/LinesList", "closeBtn": "Parent/Header/CloseBtn",
                                       "applyBtn": "Parent/ApplyBtn"},
                 1640, "UI_Routes", "Routes", [rows, apply])


# --- Timetable ----------------------------------------------------------------------------------

CELL_W, CELL_H, TIME_W, CELL_GAP = 205, 140, 150, 6


def time_table_cell(line):
    x = TIME_W + CELL_GAP + (line - 1) * (CELL_W + CELL_GAP) + CELL_W / 2
    return node(f"Line{line}", rect((CELL_W, CELL_H), (x, 0), (0, 0.5)),
                {"type": "UITimeTablePlaneItem", "lineValue": line, "barImg": "Bar", "stateImg": "Bar/State",
                 "addSprite": "Bar/State/Add", "content": "Bar/Content", "iconImg": "Bar/Content/Icon",
                 "gradeImg": "Bar/Content/Grade", "stateText": "Bar/StateText", "fadeImg": "Bar/Fade",
                 "clearBtn": "Bar/ClearBtn"},
                children=[node("Bar", stretch(), image("#3B5A86", 22, raycast=True),
                               {"type": "UIButton", "transitionMode": "ScaleTint"}, children=[
                    node("State", rect((CELL_W - 16, 88), (0, 18)), image("#FFFFFF26", 16), children=[
                        node("Add", rect((52, 52)), image(atlas=UI_ATLAS, sprite="icon_add", aspect=True))]),
                    node("Content", rect((CELL_W - 16, 88), (0, 18)), children=[
                        node("Grade", stretch(), image(sliced=True)),
                        node("Icon", rect((150, 76)), image(aspect=True))]),
                    value("StateText", rect((CELL_W - 12, 34), (0, -50)), 26, "#FFFFFF", fit_min=14),
                    node("Fade", stretch(), image("#FF3030", 22)),
                    node("ClearBtn", rect((52, 52), (-4, -4), (1, 1), (1, 1), (1, 1)),
                         image(atlas=UI_ATLAS, sprite="btn_close", raycast=True, aspect=True),
                         {"type": "UIButton", "transitionMode": "ScaleTint"}),
                ])])


def time_table_item():
    w = TIME_W + 4 * (CELL_W + CELL_GAP)
    return node("UITimeTableItem", rect((w, CELL_H)),
                {"type": "UITimeTableItem", "timeText": "Time/Text",
                 "planeList": [f"Line{line}" for line in range(1, 5)]},
                children=[
                    node("Time", rect((TIME_W, CELL_H), (TIME_W / 2, 0), (0, 0.5)), image("#E3ECF7", 22), children=[
                        value("Text", rect((TIME_W - 16, 60)), 40, INK, fit_min=22)]),
                    *[time_table_cell(line) for line in range(1, 5)],
                ])


def not_plane_item():
    return node("UINotPlaneItem", rect((170, 110)),
                {"type": "UINotPlaneItem", "iconImg": "Icon", "gradeImg": "Grade"},
                image("#FFFFFF30", 18, raycast=True), {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=[node("Grade", rect((160, 100)), image(sliced=True)),
                          node("Icon", rect((150, 84)), image(aspect=True))])


def time_table_panel():
    height = 1640
    headings = node("Headings", rect((1000, 70), (0, -150), (0.5, 1), (0.5, 1), (0.5, 1)), children=[
        node(f"Line{line}", rect((CELL_W, 70), (TIME_W + CELL_GAP + (line - 1) * (CELL_W + CELL_GAP) + CELL_W / 2, 0),
                                 (0, 0.5)), children=[value("Name", stretch(), 32, INK, fit_min=16)])
        for line in range(1, 5)])
    rows = list_view("TimeTableList", rect((1000, height - 250), (0, -230), (0.5, 1), (0.5, 1), (0.5, 1)),
                     "UIPrefabs/UIPlaneTimeTable/UITimeTableItem", space=(0, 10), extra={"virtualList": False})
    # The time marker lies over the rows and scrolls with them.
    rows["children"][0]["children"].append(
        node("TimeLineParent", rect((0, 0), (0, 0), (0, 1), (0, 1), (0, 1)), children=[
            node("TimeLine", rect((0, 6), (0, 0), (0, 1), (1, 1), (0.5, 0.5)), image("#FF3B3B"), children=[
                node("Dot", rect((24, 24), (0, 0), (0, 0.5)), image("#FF3B3B", 12))])]))
    strip = node("NotPlane", rect((0, 200), (0, 0), (0, 0), (1, 0), (0.5, 1)), image(BLUE_DARK), children=[
        label("UI_Unassigned", "Planes without a slot", rect((760, 50), (40, -32), (0, 1), (0, 1), (0, 0.5)), 34,
              "#FFFFFF", "MiddleLeft"),
        node("HideBtn", rect((90, 56), (-70, -34), (1, 1)), image("#FFFFFF40", 28, raycast=True),
             {"type": "UIButton", "transitionMode": "ScaleTint"},
             children=[node("Arrow", rect((80, 50)), text("\u25BC", 34, "#FFFFFF"))]),
        list_view("NotPlaneList", rect((-60, 124), (0, 6), (0, 0), (1, 0), (0.5, 0)),
                  "UIPrefabs/UIPlaneTimeTable/UINotPlaneItem", vertical=False, space=(16, 0)),
    ])
    return sheet("UIPlaneTimeTablePanel",
                 {"type": "UIPlaneTimeTablePanel", "parent": "Parent", "timeTableListView": "Parent/TimeTableList",
                  "notPlaneListView": "Parent/NotPlane/NotPlaneList",
                  "timeLineParent": "Parent/TimeTableList/Viewport/TimeLineParent",
                  "timeLine": "Parent/TimeTableList/Viewport/TimeLineParent/TimeLine",
                  "closeBtn": "Parent/Header/CloseBtn", "hideBtn": "Parent/NotPlane/HideBtn",
                  "lineNames": [f"Parent/Headings/Line{line}/Name" for line in range(1, 5)]},
                 height, "UI_Timetable", "Timetable", [headings, rows, strip])


# --- Figures shared by the assign, details and perk panels ---------------------------------------

FIGURE_KEYS = [("UI_Addition", "Addition"), ("UI_Occupancy", "Occupancy"), ("UI_TicketPrice", "Ticket price"),
               ("UI_PerkBonus", "Perk bonus")]


def figures_column(name, pos, row_step, width=200, size=44, color="#FFFFFF", mastery=True):
    """A column of the four figures (top down) and, below them, the mastery icon."""
    names = ["Addition", "Occupancy", "Ticket", "Perk"]
    children = [value(n, rect((width, row_step - 10), (0, -row_step * i)), size, color, fit_min=20)
                for i, n in enumerate(names)]
    comp = {"type": "UIPlaneFigures", "additionText": "Addition", "occupancyText": "Occupancy",
            "ticketPriceText": "Ticket", "perkBonusText": "Perk", "valueColor": color}
    if mastery:
        children.append(node("Mastery", rect((72, 72), (0, -row_step * 4)), image(aspect=True)))
        comp["masteryImg"] = "Mastery"
        comp["perkImages"] = ["Mastery"]
    return node(name, rect((width, 10), pos), comp, children=children)


def figure_labels(pos, row_step, width, mastery=True, color=INK):
    keys = FIGURE_KEYS + ([("UI_Specialty", "Specialty")] if mastery else [])
    return node("Labels", rect((width, 10), pos), children=[
        label(key, english, rect((width, row_step - 10), (0, -row_step * i)), 38, color, "MiddleLeft", fit_min=18)
        for i, (key, english) in enumerate(keys)])


def compare_box(top, right_key, right_english):
    """The plane's figures now (column A) beside those of a choice (column B)."""
    step = 84
    return node("Compare", rect((900, 580), (0, top - 480)), image("#E3ECF7", 30), children=[
        label("UI_AssignNow", "Now", rect((200, 60), (70, 250)), 38, MUTED, fit_min=18),
        label(right_key, right_english, rect((200, 60), (300, 250)), 38, MUTED, fit_min=18),
        figure_labels((-250, 150), step, 340),
        node("ColumnBackA", rect((210, 420), (70, -15)), image("#34405A", 24)),
        node("ColumnBackB", rect((210, 420), (300, -15)), image("#34405A", 24)),
        figures_column("ColumnA", (70, 150), step),
        figures_column("ColumnB", (300, 150), step),
    ])


# --- Assign -------------------------------------------------------------------------------------

WHEEL_ROW = 110


def assign_item():
    return node("UIAssignItem", rect((540, WHEEL_ROW)),
                {"type": "UIAssignItem", "masteryImg": "Mastery", "nameText": "Name", "ticketText": "Ticket/Value"},
                image("#FFFFFF01", raycast=True), {"type": "UIButton", "transitionMode": "None"},
                children=[
                    node("Mastery", rect((64, 64), (50, 0), (0, 0.5)), image(aspect=True)),
                    value("Name", rect((290, 70), (240, 0), (0, 0.5)), 40, "#FFFFFF", "MiddleLeft", fit_min=20),
                    node("Ticket", rect((150, 70), (-85, 0), (1, 0.5)), children=[
                        node("Icon", rect((40, 40), (-50, 0)), image(atlas=COMMON_ATLAS, sprite="10000", aspect=True)),
                        value("Value", rect((100, 60), (25, 0)), 34, "#FFD86B", "MiddleLeft", fit_min=18)]),
                ])


def assign_time_item():
    return node("UIAssignTimeItem", rect((300, WHEEL_ROW)),
                {"type": "UIAssignTimeItem", "timeText": "Time", "equipFlag": "Taken"},
                image("#FFFFFF01", raycast=True), {"type": "UIButton", "transitionMode": "None"},
                children=[
                    value("Time", rect((200, 80), (-20, 0)), 50, "#FFFFFF"),
                    node("Taken", rect((54, 54), (-40, 0), (1, 0.5)), image(atlas=UI_ATLAS, sprite="icon_planes",
                                                                          aspect=True)),
                ])


def wheel(name, pos, width, template):
    visible = WHEEL_ROW * 3
    band = node(name + "Band", rect((width, WHEEL_ROW), pos), image("#FFFFFF33", 20))
    frame = node(name + "Frame", rect((width + 20, visible + 20), pos), image("#2F4466", 30))
    wheel_list = list_view(name, rect((width, visible), pos), template, snap=True, extra={"virtualList": True})
    return [frame, band, wheel_list]


def assign_panel():
    size = (960, 1420)
    top = size[1] / 2
    compare = compare_box(top, "UI_AssignNew", "New slot")
    wheels_y = top - 1010
    body = [
        compare,
        label("UI_Routes", "Routes", rect((500, 60), (-170, wheels_y + 225)), 38, INK, fit_min=18),
        label("UI_Departure", "Departure", rect((300, 60), (290, wheels_y + 225)), 38, INK, fit_min=18),
        *wheel("AssignList", (-170, wheels_y), 540, "UIPrefabs/UIAssign/UIAssignItem"),
        *wheel("AssignTimeList", (290, wheels_y), 300, "UIPrefabs/UIAssign/UIAssignTimeItem"),
        green_button("OKBtn", rect((460, 130), (0, -top + 110)), "UI_Assign", "Assign", grey_when_off=True),
    ]
    return dialog("UIAssignPanel", {"type": "UIAssignPanel", "parent": "Parent", "figuresA": "Parent/Compare/ColumnA",
                                    "figuresB": "Parent/Compare/ColumnB", "assignListView": "Parent/AssignList",
                                    "assignTimeListView": "Parent/AssignTimeList", "okBtn": "Parent/OKBtn",
                                    "closeBtn": "Parent/Header/CloseBtn"},
                  size, "UI_Assign", "Assign", body)


# --- Plane list and details ---------------------------------------------------------------------

def stars(name, r, size=44, gap=4):
    n = 5
    step = size + gap
    return node(name, r, children=[
        node(f"Star{i}", rect((size, size), ((i - (n - 1) / 2) * step, 0)), image(atlas=UI_ATLAS, sprite="star_on",
                                                                                 aspect=True))
        for i in range(n)])


def plane_name(name, r, size):
    out = value(name, r, size, "#FFFFFF", fit_min=18)
    out["components"].append({"type": "UITextGradient"})
    return out


def plane_list_item():
    w, h = 310, 400
    content = node("Content", stretch(), children=[
        node("Back", stretch(), image("#34405A", 30)),
        node("Grade", rect((290, 200), (0, -110), (0.5, 1)), image(sliced=True)),
        node("Icon", rect((260, 150), (0, -110), (0.5, 1)), image(aspect=True)),
        node("Mastery", rect((60, 60), (40, -40), (0, 1)), image(aspect=True)),
        node("Upgrade", rect((56, 56), (-38, -40), (1, 1)), image(atlas=UI_ATLAS, sprite="icon_up", aspect=True)),
        plane_name("Name", rect((290, 56), (0, 130), (0.5, 0)), 38),
        stars("Stars", rect((240, 44), (0, 70), (0.5, 0))),
        node("Operate", rect((200, 40), (0, 24), (0.5, 0)), image("#46C867", 20), children=[
            label("UI_InService", "In service", rect((190, 36)), 26, "#FFFFFF", fit_min=14)]),
    ])
    empty = node("NotNull", stretch(), image("#DDE4EE", 30), children=[
        node("Icon", rect((120, 120)), image("#AAB6C8", atlas=UI_ATLAS, sprite="icon_planes", aspect=True))])
    return node("UIPlaneListItem", rect((w, h)),
                {"type": "UIPlaneListItem", "content": "Content", "notNull": "NotNull",
                 "nameText": "Content/Name", "iconImg": "Content/Icon", "masteryFlag": "Content/Mastery",
                 "upgradeFlag": "Content/Upgrade", "gradeImg": "Content/Grade", "operateFlag": "Content/Operate",
                 "starParent": "Content/Stars"},
                image("#FFFFFF01", 30, raycast=True), {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=[content, empty])


def plane_list_panel():
    grid = list_view("PlaneList", rect((1000, 1290), (0, -160), (0.5, 1), (0.5, 1), (0.5, 1)),
                     "UIPrefabs/UIPlaneList/UIPlaneListItem", columns=3, space=(35, 30),
                     extra={"virtualList": False})
    shop = green_button("ShopBtn", rect((460, 130), (0, 40), (0.5, 0), (0.5, 0), (0.5, 0)), "UI_Shop", "Shop")
    return sheet("UIPlaneListPanel", {"type": "UIPlaneListPanel", "parent": "Parent", "planeList": "Parent/PlaneList",
                                      "closeBtn": "Parent/Header/CloseBtn", "shopBtn": "Parent/ShopBtn"},
                 1640, "UI_Planes", "Fleet", [grid, shop])


def plane_icon_item():
    return node("UIPlaneIconItem", rect((300, 220)), {"type": "UIPlaneIconItem", "barImg": "Bar", "iconImg": "Icon",
                                                      "gradeImg": "Grade"},
                # Bar, icon and grade frame share one size (they take their sprites' native size).
                children=[node("Bar", rect((256, 128)), image()), node("Icon", rect((256, 128)), image()),
                          node("Grade", rect((256, 128)), image(sliced=True))])


def small_button(name, r, key, english, back="#2C7FC4", face=BLUE, size=36):
    w, h = r["sizeDelta"]
    return button(name, r, back, face, [label(key, english, rect((w - 24, h - 20), (0, 5)), size, "#FFFFFF",
                                              fit_min=16)])


def plane_attr_panel():
    size = (1000, 1560)
    top = size[1] / 2
    step = 70
    # The upper part is left open: the plane turns there, behind the panel.
    info = node("Info", rect((940, 180), (0, top - 520)), children=[
        node("NameBack", rect((660, 80), (0, 60)), image("#34405A", 40)),
        plane_name("Name", rect((620, 70), (0, 60)), 54),
        stars("Stars", rect((260, 48), (0, -5))),
        value("Describe", rect((900, 80), (0, -70)), 30, MUTED, wrap=True, fit_min=18),
    ])
    figures = node("Figures", rect((940, 380), (0, top - 830)), image("#E3ECF7", 30), children=[
        figure_labels((-230, 150), step, 400, mastery=False),
        node("ValueBack", rect((260, 290), (250, 45)), image("#34405A", 22)),
        figures_column("Values", (250, 150), step, width=240, size=40, color="#5CE64D", mastery=False),
        label("UI_Profit", "Profit per flight", rect((400, 56), (-230, -140)), 38, INK, "MiddleLeft", fit_min=18),
        node("ProfitIcon", rect((48, 48), (150, -140)), image(atlas=COMMON_ATLAS, sprite="10000", aspect=True)),
        node("ProfitBack", rect((260, 62), (300, -140)), image("#34405A", 22), children=[
            value("Profit", rect((240, 56)), 40, "#5CE64D", fit_min=18)]),
    ])
    mastery = node("MasteryBox", rect((450, 250), (-245, top - 1170)), image("#E3ECF7", 30), children=[
        label("UI_Specialty", "Specialty", rect((400, 50), (0, 90)), 34, MUTED, fit_min=16),
        node("PlaneMastery", rect((90, 90), (-120, 10)), image(aspect=True)),
        value("MasteryName", rect((230, 60), (70, 10)), 36, INK, fit_min=16),
        small_button("PerkBtn", rect((360, 76), (0, -80)), "UI_ChangePerk", "Change specialty", size=30),
    ])
    service = node("Service", rect((450, 250), (245, top - 1170)), image("#E3ECF7", 30), children=[
        node("InService", stretch(), children=[
            label("UI_InService", "In service", rect((400, 50), (0, 90)), 34, MUTED, fit_min=16),
            node("LineMastery", rect((64, 64), (-160, 20)), image(aspect=True)),
            value("LineName", rect((300, 56), (40, 20)), 36, INK, "MiddleLeft", fit_min=16),
            value("LineTime", rect((300, 50), (40, -30)), 34, INK, "MiddleLeft", fit_min=16),
        ]),
        node("NotInService", stretch(), children=[
            label("UI_NotInService", "Not flying yet", rect((400, 60), (0, 20)), 36, MUTED, fit_min=16)]),
        small_button("AssignBtn", rect((360, 76), (0, -80)), "UI_Assign", "Assign", size=30),
    ])
    upgrade = node("Upgrade", rect((940, 150), (0, -top + 110)), image("#E3ECF7", 30), children=[
        node("Grade", rect((150, 110), (-370, 0)), image(sliced=True)),
        node("Icon", rect((136, 76), (-370, 0)), image(aspect=True)),
        label("UI_Copies", "Copies", rect((200, 44), (-170, 25)), 30, MUTED, fit_min=14),
        node("CountBack", rect((200, 56), (-170, -28)), image("#34405A", 22), children=[
            value("Count", rect((190, 50)), 36, "#FFFFFF", fit_min=16)]),
        green_button("UpgradeBtn", rect((380, 110), (230, 0)), "UI_StarUp", "Add a star", size=38,
                     grey_when_off=True),
    ])
    return dialog("UIPlaneAttrPanel",
                  {"type": "UIPlaneAttrPanel", "parent": "Parent", "nameText": "Parent/Info/Name",
                   "describeText": "Parent/Info/Describe", "figures": "Parent/Figures/Values",
                   "profitText": "Parent/Figures/ProfitBack/Profit", "inService": "Parent/Service/InService",
                   "notInService": "Parent/Service/NotInService", "lineMastery": "Parent/Service/InService/LineMastery",
                   "lineName": "Parent/Service/InService/LineName", "lineTime": "Parent/Service/InService/LineTime",
                   "planeMastery": "Parent/MasteryBox/PlaneMastery",
                   "planeMasteryName": "Parent/MasteryBox/MasteryName", "starParent": "Parent/Info/Stars",
                   "upgrade": "Parent/Upgrade", "upgradeBtn": "Parent/Upgrade/UpgradeBtn",
                   "planeIcon": "Parent/Upgrade/Icon", "planeGrade": "Parent/Upgrade/Grade",
                   "plameCount": "Parent/Upgrade/CountBack/Count", "closeBtn": "Parent/Header/CloseBtn",
                   "assignBtn": "Parent/Service/AssignBtn", "perkBtn": "Parent/MasteryBox/PerkBtn"},
                  size, "UI_Planes", "Fleet", [info, figures, mastery, service, upgrade], window=(0, top - 250, 940, 300))


# --- Perk change -------------------------------------------------------------------------------

def perk_item(mastery, x):
    return node(f"Mastery{mastery}", rect((190, 190), (x, 0)),
                {"type": "UIModifyPerkItem", "selectValue": mastery, "selectFlag": "Select",
                 "notSelectFlag": "NotSelect"},
                image("#34405A", 30, raycast=True), {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=[
                    node("NotSelect", rect((180, 180)), image("#FFFFFF10", 26)),
                    node("Select", rect((190, 190)), image(atlas=UI_ATLAS, sprite="select_frame", sliced=True)),
                    node("Icon", rect((96, 96), (0, 30)), image(atlas=PLANE_ATLAS, sprite=f"{mastery}_2",
                                                                aspect=True)),
                    label(f"Mastery_{mastery}", "", rect((176, 50), (0, -55)), 28, "#FFFFFF", fit_min=12),
                ])


def modify_perk_panel():
    size = (960, 1300)
    top = size[1] / 2
    compare = compare_box(top, "UI_After", "After")
    items = node("Masteries", rect((900, 200), (0, top - 930)),
                 children=[perk_item(m, (m - 2.5) * 215) for m in range(1, 5)])
    ok = button("OkBtn", rect((460, 130), (0, -top + 110)), "#2E9E4B", "#46C867", [
        label("UI_ChangePerk", "Change specialty", rect((300, 100), (-50, 5)), 38, "#FFFFFF", fit_min=18),
        node("Gem", rect((48, 48), (130, 5)), image(atlas=COMMON_ATLAS, sprite="10001", aspect=True)),
        node("Price", rect((60, 60), (185, 5)), text("10", 40, "#FFFFFF")),
    ])
    return dialog("UIModifyPerkPanel",
                  {"type": "UIModifyPerkPanel", "parent": "Parent", "figuresA": "Parent/Compare/ColumnA",
                   "figuresB": "Parent/Compare/ColumnB", "okBtn": "Parent/OkBtn", "closeBtn": "Parent/Header/CloseBtn",
                   "masteryList": [f"Parent/Masteries/Mastery{m}" for m in range(1, 5)]},
                  size, "UI_ChangePerk", "Change specialty", [compare, items, ok])


def main():
    write("UIPlaneLines", plane_time_item())
    write("UIPlaneLines", lines_item())
    write("UIPlaneLines", lines_panel())
    write("UIPlaneTimeTable", time_table_item())
    write("UIPlaneTimeTable", not_plane_item())
    write("UIPlaneTimeTable", time_table_panel())
    write("UIAssign", assign_item())
    write("UIAssign", assign_time_item())
    write("UIAssign", assign_panel())
    write("UIPlaneList", plane_list_item())
    write("UIPlaneList", plane_list_panel())
    write("UIPlaneList", plane_icon_item())
    write("UIPlaneAttr", plane_attr_panel())
    write("UIModifyPerk", modify_perk_panel())


if __name__ == "__main__":
    main()
