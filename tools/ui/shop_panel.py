#!/usr/bin/env python3
"""Writes the shop panel into resources/UIPrefabs/UIShop/UIShopPanel.json: a full-screen card with a
top bar (title on the left half, close button on the right half), a row of tabs and one long
scrolling list of sections in tab order: chests, gems, gold, landmarks, offline managers, gift
packs (the callers open tab 1 for gems and tab 4 for offline managers).

  python3 tools/ui/shop_panel.py

Every price, amount, chest, key, building, manager and store product id of the shop is a value of
this asset, authored below. The store's names and prices for the desktop purchase dialog live in
resources/Settings.json under "Platform.Products"; this script writes the shop's entries there too,
so the two never disagree.
"""

import json
import os

from fleet_panels import (BLUE, BLUE_DARK, CARD, COMMON_ATLAS, INK, MUTED, ROOT, UI_ATLAS, close_button,
                          green_button, image, label, node, rect, stretch, text, value, write)
from gift_panels import GIFTS

GOLD, GEMS, ADS_TICKET, OFFLINE_TIME, ADD_PROFIT = 10000, 10001, 10009, 10010, 10011
WHITE_KEY, PURPLE_KEY, GOLD_KEY = 10014, 10015, 10016

# Chests: (chest type, name key, English, key prop, keys per opening, gems when the keys are short).
# The basic chest is the free one: five a day, then a white key, then one video an hour. The senior
# chest's gems are what the first tasks give within the first half hour of play (10 at the start, then
# 5, 5 and 10), so a player opens a chest with earned gems well inside the first hour.
FREE_CHEST = (0, "UI_BasicChest", "Basic chest", WHITE_KEY, 1)
PLANE_BOXES = ((1, "UI_SeniorChest", "Senior chest", PURPLE_KEY, 1, 30),
               (2, "UI_BoutiqueChest", "Boutique chest", GOLD_KEY, 1, 120))
# Gold for gems: (index of the "ShopGold_" name, seconds of hourly income, gems).
GOLD_ITEMS = ((0, 1800, 20), (1, 7200, 70), (2, 28800, 250))
# Gems and ad tickets for money: (prop, count, dollars, product id, English store name).
MONEY_ITEMS = ((GEMS, 100, 0.99, "skyhub.gems.small", "Handful of gems"),
               (GEMS, 550, 4.99, "skyhub.gems.medium", "Bag of gems"),
               (GEMS, 1200, 9.99, "skyhub.gems.large", "Chest of gems"),
               (ADS_TICKET, 10, 1.99, "skyhub.tickets", "Ten ad tickets"))
# Special buildings: (id, income percent, price prop (0 = money), price, product id, English store name).
# The grocery stall pays its own sales in the airport, so it adds no income percent.
BUILDINGS = ((0, 0, GEMS, 300, "", ""),
             (1, 10, 0, 2.99, "skyhub.building.tower", "Observation Tower"),
             (2, 20, 0, 5.99, "skyhub.building.museum", "Aviation Museum"))
# Offline managers: (id, hours, dollars, product id, English store name); hours as their table rows.
MANAGERS = ((1, 2, 0.99, "skyhub.manager.1", "Night Clerk"), (2, 4, 1.99, "skyhub.manager.2", "Shift Supervisor"),
            (3, 8, 3.99, "skyhub.manager.3", "Operations Chief"), (4, 12, 5.99, "skyhub.manager.4", "Airport Director"))

SECTIONS = (("Chests", "UI_Shop_Chests", "Plane chests"), ("Gems", "UI_Shop_Gems", "Gems"),
            ("Gold", "UI_Shop_Gold", "Gold"), ("Buildings", "UI_Shop_Buildings", "Landmarks"),
            ("Managers", "UI_Shop_Managers", "Offline managers"), ("Gifts", "UI_Shop_Gifts", "Gift packs"))
TITLE_H, ROW_W, GAP = 100, 1000, 20
WHITE = "#FFFFFF"


def top(size, pos=(0, 0), amin=(0.5, 1)):
    """A rectangle hanging from the top of its parent (its pivot on its top edge)."""
    return rect(size, pos, amin, pivot=(amin[0], 1))


def card(name, size, pos, components=(), children=()):
    return node(name, top(size, pos), *components, children=[
        node("Back", stretch(), image(WHITE, 40)),
        *children,
    ])


def price_button(name, r, icon_sprite=None):
    """A green button with an optional price icon on the left and the price text."""
    w, h = r["sizeDelta"]
    face = node("Face", rect((w, h - 10), (0, 5)), image("#46C867", h / 2 - 5))
    inside = [face]
    if icon_sprite is not None:
        inside.append(node("Icon", rect((h - 40, h - 40), (-w / 2 + h / 2, 5)),
                           image(atlas=COMMON_ATLAS, sprite=icon_sprite, aspect=True)))
    text_w = w - (h if icon_sprite is not None else 30)
    inside.append(value("PriceText", rect((text_w, h - 20), ((h - 30) / 2 if icon_sprite is not None else 0, 5)),
                        48, WHITE, fit_min=24))
    return node(name, r, image("#2E9E4B", h / 2, raycast=True), {"type": "UIButton", "transitionMode": "ScaleTint"},
                children=inside)


def owned_label(r):
    return label("UI_Owned", "Owned", r, 44, MUTED)


# --- Sections -----------------------------------------------------------------------------------

CHEST_W, CHEST_H = 320, 470


def chest_card(name, pos, chest, key, english, component, button):
    return card(name, (CHEST_W, CHEST_H), pos, [component], [
        label(key, english, top((CHEST_W - 20, 70), (0, -15)), 40, INK, fit_min=22),
        node("Chest", rect((240, 240), (0, 20)), image(atlas=UI_ATLAS, sprite=f"chest_{chest}", aspect=True)),
        button,
    ])


def free_chest(pos):
    chest, key, english, key_prop, keys = FREE_CHEST
    w, h = 270, 110
    buy = node("BuyBtn", rect((w, h), (0, -160)), image("#2E9E4B", h / 2, raycast=True),
               {"type": "UIButton", "transitionMode": "ScaleTint"}, children=[
                   node("Face", rect((w, h - 10), (0, 5)), image("#46C867", h / 2 - 5)),
                   node("BuyIcon", rect((70, 70), (-w / 2 + 55, 5)), image(atlas=COMMON_ATLAS, sprite=str(key_prop),
                                                                           aspect=True)),
                   node("BuyText", rect((w - 40, h - 20), (10, 5)), text("", 40, WHITE)),
                   node("FreeTimes", rect((64, 64), (w / 2 - 10, h / 2 - 10)), image("#E5484D", 32), children=[
                       value("FreeTimesText", stretch(), 36, WHITE)]),
               ])
    component = {"type": "UIShopFreeChest", "m_ChestType": chest, "m_KeyType": key_prop, "m_KeyCount": keys,
                 "m_BuyBtn": "BuyBtn", "m_BuyIcon": "BuyBtn/BuyIcon", "m_BuyText": "BuyBtn/BuyText",
                 "m_FreeTimesText": "BuyBtn/FreeTimes/FreeTimesText", "m_FreeTimes": "BuyBtn/FreeTimes",
                 "m_FontScale": 1.8}
    return chest_card("FreeChest", pos, chest, key, english, component, buy)


def plane_box(index, pos):
    chest, key, english, key_prop, keys, gems = PLANE_BOXES[index]
    component = {"type": "UIShopPlaneBoxItem", "m_ChestType": chest, "m_KeyType": key_prop, "m_KeyCount": keys,
                 "m_GoldType": GEMS, "m_GoldCount": gems, "m_BuyBtn": "BuyBtn", "m_GoldIconImg": "BuyBtn/Icon",
                 "m_GoldCountText": "BuyBtn/PriceText"}
    return chest_card(f"PlaneBox{chest}", pos, chest, key, english, component,
                      price_button("BuyBtn", rect((270, 110), (0, -160)), str(key_prop)))


def chests_section():
    cards = [free_chest((-340, -TITLE_H)), plane_box(0, (0, -TITLE_H)), plane_box(1, (340, -TITLE_H))]
    return TITLE_H + CHEST_H + GAP, cards


def money_item(index, pos):
    prop, count, price, product, _ = MONEY_ITEMS[index]
    if prop == GEMS:
        component = {"type": "UIShopGemsItem", "m_GemsCount": count, "m_Price": price}
    else:
        component = {"type": "UIShopAdsGoldItem", "m_GoldType": prop, "m_GoldCount": count, "m_PriceCount": price}
    component.update({"m_PurchaseId": product, "m_BuyBtn": "BuyBtn", "m_CountText": "CountText",
                      "m_PriceText": "BuyBtn/PriceText"})
    return card(f"Money{index}", (235, 380), pos, [component], [
        node("Icon", rect((150, 150), (0, 70)), image(atlas=COMMON_ATLAS, sprite=str(prop), aspect=True)),
        value("CountText", rect((215, 60), (0, -40)), 44, INK),
        price_button("BuyBtn", rect((205, 96), (0, -125))),
    ])


def gems_section():
    items = [money_item(i, (-375 + 250 * i, -TITLE_H)) for i in range(len(MONEY_ITEMS))]
    return TITLE_H + 380 + GAP, items


def gold_item(index, pos):
    name_index, seconds, gems = GOLD_ITEMS[index]
    component = {"type": "UIShopGoldItem", "m_Index": name_index, "m_TimeCount": seconds, "m_PriceType": GEMS,
                 "m_PriceCount": gems, "m_BuyBtn": "BuyBtn", "m_TimeText": "TimeText", "m_PriceIcon": "BuyBtn/Icon",
                 "m_PriceText": "BuyBtn/PriceText"}
    return card(f"Gold{index}", (CHEST_W, 400), pos, [component], [
        value("TimeText", top((CHEST_W - 20, 70), (0, -15)), 40, INK, fit_min=22),
        node("Icon", rect((150 + 30 * index, 150 + 30 * index), (0, 25)),
             image(atlas=COMMON_ATLAS, sprite=str(GOLD), aspect=True)),
        price_button("BuyBtn", rect((250, 100), (0, -130)), str(GEMS)),
    ])


def gold_section():
    return TITLE_H + 400 + GAP, [gold_item(i, (-340 + 340 * i, -TITLE_H)) for i in range(len(GOLD_ITEMS))]


def status_row(name, component, key, english, y):
    return node(name, top((ROW_W, 70), (0, y)), component, children=[
        label(key, english, rect((600, 60), (-210, 0)), 40, MUTED, "MiddleRight", fit_min=22),
        value("Value", rect((300, 60), (270, 0)), 48, INK, "MiddleLeft"),
    ])


def row_item(name, y, h, component, icon, texts, buy):
    return node(name, top((ROW_W, h), (0, y)), component, children=[
        node("Back", stretch(), image(WHITE, 40)),
        node("Icon", rect((h - 60, h - 60), (30 + (h - 60) / 2, 0), (0, 0.5)),
             image(atlas=COMMON_ATLAS, sprite=str(icon), aspect=True)),
        *texts,
        owned_label(rect((260, 100), (-160, 0), (1, 0.5))),
        buy,
    ])


def row_texts(h, lines):
    """Name, description and extra lines stacked on the middle of a row."""
    out, y = [], h / 2 - 20
    for name, size, color, height in lines:
        out.append(value(name, rect((TEXT_W, height), (h - 10, y), (0, 1), pivot=(0, 1)), size, color, "MiddleLeft",
                         fit_min=max(18, size // 2), wrap=True))
        y -= height
    for item in out:
        item["components"][0]["anchorMin"] = item["components"][0]["anchorMax"] = [0, 0.5]
    return out


BUILD_H, MANAGER_H, GIFT_H = 230, 200, 250
# Row texts end before the buy button on the right of the row.
TEXT_W = 470


def building_item(index, y):
    build, income, price_type, price, product, _ = BUILDINGS[index]
    component = {"type": "UIShopBuildingItem", "m_BuildId": build, "m_AddIncome": income, "m_PriceType": price_type,
                 "m_Price": price, "m_PurchaseId": product, "m_BuyBtn": "BuyBtn", "m_NameText": "NameText",
                 "m_DescribeText": "DescribeText", "m_AddIncomeText": "AddIncomeText", "m_PriceIcon": "BuyBtn/Icon",
                 "m_PriceText": "BuyBtn/PriceText"}
    texts = row_texts(BUILD_H, [("NameText", 44, INK, 60), ("DescribeText", 32, MUTED, 70),
                                ("AddIncomeText", 34, "#2E9E4B", 50)])
    return row_item(f"Building{build}", y, BUILD_H, component, ADD_PROFIT, texts,
                    price_button("BuyBtn", rect((250, 100), (-160, 0), (1, 0.5)), str(GEMS)))


def buildings_section():
    status = status_row("BulidProfit", {"type": "UIShopBulidProfit", "m_GamePropID": ADD_PROFIT,
                                        "m_ProfitText": "Value"}, "UI_Shop_IncomeBonus", "Income bonus", -TITLE_H)
    rows = [building_item(i, -TITLE_H - 80 - i * (BUILD_H + GAP)) for i in range(len(BUILDINGS))]
    return TITLE_H + 80 + len(BUILDINGS) * (BUILD_H + GAP), [status, *rows]


def manager_item(index, y):
    manager, hours, price, product, _ = MANAGERS[index]
    component = {"type": "UIShopOfflineManagerItem", "m_ManagerId": manager, "m_OfflineTime": hours, "m_Price": price,
                 "m_PurchaseId": product, "m_BuyBtn": "BuyBtn", "m_NameText": "NameText",
                 "m_DescribeText": "DescribeText", "m_OfflineTimeText": "OfflineTimeText",
                 "m_PriceText": "BuyBtn/PriceText"}
    texts = row_texts(MANAGER_H, [("NameText", 44, INK, 56), ("DescribeText", 30, MUTED, 60),
                                  ("OfflineTimeText", 34, BLUE_DARK, 44)])
    return row_item(f"Manager{manager}", y, MANAGER_H, component, OFFLINE_TIME, texts,
                    price_button("BuyBtn", rect((250, 100), (-160, 0), (1, 0.5))))


def managers_section():
    status = status_row("OfflineTime", {"type": "UIShopOfflineTime", "m_GamePropID": OFFLINE_TIME,
                                        "m_OfflineTiemText": "Value"}, "UI_Shop_OfflineLimit", "Offline limit",
                        -TITLE_H)
    rows = [manager_item(i, -TITLE_H - 80 - i * (MANAGER_H + GAP)) for i in range(len(MANAGERS))]
    return TITLE_H + 80 + len(MANAGERS) * (MANAGER_H + GAP), [status, *rows]


def gift_item(index, y):
    _, title_key, english, gift, gems, hours, profit, buildings, managers, price, product = GIFTS[index]
    component = {"type": "UIShopGiftItem", "m_GiftId": gift, "m_GemsCount": gems, "m_OfflineTime": hours,
                 "m_Profit": profit, "m_BuildList": [{"Id": b, "GemsCount": 0} for b in buildings],
                 "m_OfflineTimeList": [{"Id": m, "GemsCount": 0} for m in managers], "m_Price": price,
                 "m_PurchaseId": product, "m_GemsCountText": "Gems/GemsCountText", "m_PriceText": "BuyBtn/PriceText",
                 "m_BuyBtn": "BuyBtn"}
    extras = [f"+{hours}h"] + ([f"+{profit}%"] if profit else [])
    contents = [
        label(title_key, english, rect((TEXT_W, 64), (GIFT_H - 10, 70), (0, 0.5), pivot=(0, 0.5)), 46, INK, "MiddleLeft",
              fit_min=24),
        node("Gems", rect((TEXT_W, 64), (GIFT_H - 10, 0), (0, 0.5), pivot=(0, 0.5)), children=[
            node("Icon", rect((56, 56), (28, 0), (0, 0.5)), image(atlas=COMMON_ATLAS, sprite=str(GEMS), aspect=True)),
            value("GemsCountText", rect((TEXT_W - 80, 60), (80, 0), (0, 0.5), pivot=(0, 0.5)), 44, INK, "MiddleLeft")]),
        node("Extras", rect((TEXT_W, 56), (GIFT_H - 10, -66), (0, 0.5), pivot=(0, 0.5)),
             text("   ".join(extras), 36, BLUE_DARK, "MiddleLeft")),
    ]
    return row_item(f"Gift{gift}", y, GIFT_H, component, GEMS, contents,
                    price_button("BuyBtn", rect((250, 100), (-160, 0), (1, 0.5))))


def gifts_section():
    rows = [gift_item(i, -TITLE_H - i * (GIFT_H + GAP)) for i in range(len(GIFTS))]
    return TITLE_H + len(GIFTS) * (GIFT_H + GAP), rows


def section(name, key, english, built):
    height, children = built
    title = node("Title", top((ROW_W, TITLE_H - 20), (0, -10)), children=[
        node("Band", stretch(), image(BLUE, 30)),
        label(key, english, rect((ROW_W - 60, TITLE_H - 30)), 48, WHITE, fit_min=26),
    ])
    return node(name, top((0, height)), {"type": "LayoutElement", "preferredHeight": height},
                children=[title, *children])


# --- The panel ----------------------------------------------------------------------------------

BAR_H, TAB_H = 150, 120


def tab_label(key, english, width):
    """A tab's name, on two lines when it is long."""
    out = label(key, english, rect((width - 14, TAB_H - 30)), 24, INK, fit_min=16)
    out["components"][1]["wrap"] = True
    return out


def tabs():
    width = 1080 // len(SECTIONS)
    out = []
    for index, (name, key, english) in enumerate(SECTIONS):
        out.append(node(f"Tab{name}", rect((width - 10, TAB_H - 10), (width * index + width / 2, 0), (0, 0.5)),
                        image(atlas=UI_ATLAS, sprite="tab_off", raycast=True, sliced=True),
                        {"type": "Toggle", "checkGraphic": "On", "transition": "None"}, children=[
                            node("On", stretch(), image(atlas=UI_ATLAS, sprite="tab_on", sliced=True)),
                            tab_label(key, english, width),
                        ]))
    return node("Tabs", rect((0, TAB_H), (0, -BAR_H), (0, 1), (1, 1), (0.5, 1)), image("#DCE6F2"), children=out)


def scroll_view(sections):
    view = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "offsetMin": [0, 0], "offsetMax": [0, -(BAR_H + TAB_H)]}
    content = node("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                   {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 20},
                    "childControlWidth": True, "childControlHeight": True, "childForceExpandWidth": True,
                    "childForceExpandHeight": False},
                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                   children=[*sections, node("End", top((0, 0)), {"type": "LayoutElement", "preferredHeight": 0})])
    return node("Scroll", view, {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                 "horizontal": False, "vertical": True, "movementType": "Elastic"}, children=[
        node("Viewport", stretch(), image("#FFFFFF01", raycast=True), {"type": "RectMask"}, children=[content])])


def top_bar():
    left = node("UpBarLeft", rect((620, BAR_H), (0, 0), (0, 1), pivot=(0, 1)), children=[
        node("Band", stretch(), image(BLUE, 0)),
        node("Icon", rect((100, 100), (80, 0), (0, 0.5)), image(atlas=UI_ATLAS, sprite="icon_shop", aspect=True)),
        label("UI_Shop", "Shop", rect((460, 110), (150, 0), (0, 0.5), pivot=(0, 0.5)), 64, WHITE, "MiddleLeft",
              fit_min=32),
    ])
    right = node("UpBarRight", rect((460, BAR_H), (0, 0), (1, 1), pivot=(1, 1)), children=[
        node("Band", stretch(), image(BLUE, 0)), close_button((-80, 0))])
    return node("UpBar", rect((0, BAR_H), (0, 0), (0, 1), (1, 1), (0.5, 1)), children=[
        node("Stripe", rect((0, 8), (0, 0), (0, 0), (1, 0), (0.5, 1)), image(BLUE_DARK)), left, right])


def shop_panel():
    builders = (chests_section, gems_section, gold_section, buildings_section, managers_section, gifts_section)
    sections = [section(name, key, english, build()) for (name, key, english), build in zip(SECTIONS, builders)]
    content = "Parent/Scroll/Viewport/Content"
    component = {"type": "UIShopPanel", "m_TablePosList": [f"{content}/{name}" for name, _, _ in SECTIONS],
                 "m_TableParent": "Parent/Tabs", "m_ScrollRect": "Parent/Scroll", "m_EndRectTransform": f"{content}/End",
                 "m_UpBarLeft": "Parent/UpBar/UpBarLeft", "m_UpBarRight": "Parent/UpBar/UpBarRight",
                 "m_Parent": "Parent", "m_CloseBtn": "Parent/UpBar/UpBarRight/CloseBtn"}
    parent = node("Parent", stretch(), children=[
        node("Card", stretch(), image(CARD, raycast=True)),
        scroll_view(sections), tabs(), top_bar()])
    return node("UIShopPanel", stretch(), image("#0B1B2E80", raycast=True), component, children=[parent])


def store_products():
    """The shop's entries of "Platform.Products", beside the gift packs already there."""
    products = {product: (name, price) for _, _, price, product, name in MONEY_ITEMS}
    products.update({product: (name, price) for _, _, kind, price, product, name in BUILDINGS if kind == 0})
    products.update({product: (name, price) for _, _, price, product, name in MANAGERS})
    return products


def write_products():
    path = os.path.join(ROOT, "resources", "Settings.json")
    with open(path, encoding="utf-8") as file:
        settings = json.load(file)
    listed = settings["Platform"]["Products"]
    for product, (name, price) in store_products().items():
        listed[product] = {"Name": name, "Price": price}
    with open(path, "w", encoding="utf-8") as file:
        json.dump(settings, file, indent=2, ensure_ascii=False)
        file.write("\n")


def main():
    write("UIShop", shop_panel())
    write_products()


if __name__ == "__main__":
    main()
