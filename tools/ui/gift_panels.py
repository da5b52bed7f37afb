#!/usr/bin/env python3
"""Writes the gift pack offer panels (new-player, advanced, master) and the plane package offer into
resources/UIPrefabs/UINewGift/, in the look of the fleet dialogs: a centred card that pops in, the
pack's contents as rows of icon and amount, and a green buy button with the store price.

  python3 tools/ui/gift_panels.py

The contents are the values of each panel's UIShopGiftItem; the rows are drawn from the same
values, so a pack shows what it grants. Product ids, names and prices for the desktop purchase
dialog live in resources/Settings.json under "Platform.Products".
"""

from fleet_panels import COMMON_ATLAS, INK, dialog, image, label, node, rect, text, value, write, green_button

GIFTS = [
    # name, title key, English title, gift id, gems, offline hours, income %, buildings, managers, price, product
    ("UINewGiftPanel", "UI_NewGift", "Starter pack", 0, 300, 2, 0, [0], [], 1.99, "skyhub.gift.new"),
    ("UIAdvancedGiftPanel", "UI_AdvancedGift", "Advanced pack", 1, 800, 4, 10, [1], [1], 4.99, "skyhub.gift.advanced"),
    ("UIMasterGiftPanel", "UI_MasterGift", "Master pack", 2, 2000, 8, 20, [2], [2], 9.99, "skyhub.gift.master"),
]
ROW_H, ROW_W = 120, 760


def icon_row(name, y, sprite, amount_node):
    return node(name, rect((ROW_W, ROW_H), (0, y)), children=[
        node("Back", rect((ROW_W, ROW_H)), image("#E6F2FD", 40)),
        node("Icon", rect((96, 96), (-ROW_W / 2 + 80, 0)), image(atlas=COMMON_ATLAS, sprite=sprite, aspect=True)),
        amount_node,
    ])


def amount(name, shown=""):
    r = rect((ROW_W - 180, ROW_H - 20), (60, 0))
    return node(name, r, text(shown, 52, INK, "MiddleLeft", fit_min=28))


def named_row(name, y, sprite, key, english):
    return icon_row(name, y, sprite, label(key, english, rect((ROW_W - 180, ROW_H - 20), (60, 0)), 44, INK,
                                           "MiddleLeft", fit_min=24))


def gift_panel(name, title_key, english, gift_id, gems, hours, profit, buildings, managers, price, product):
    rows = [icon_row("Gems", 0, "10001", amount("GemsCountText"))]
    rows.append(icon_row("OfflineTime", 0, "10010", amount("OfflineTimeText", f"+{hours}h")))
    if profit:
        rows.append(icon_row("Profit", 0, "10011", amount("ProfitText", f"+{profit}%")))
    rows += [named_row(f"Building{b}", 0, "10011", f"BulidName_{b}", "") for b in buildings]
    rows += [named_row(f"Manager{m}", 0, "10010", f"ManagerName_{m}", "") for m in managers]
    top = 290
    for index, row in enumerate(rows):
        row["components"][0]["anchoredPosition"] = [0, top - index * (ROW_H + 20)]
    buy = green_button("BuyBtn", rect((520, 140), (0, -440)), "UI_Buy", "Buy")
    buy["children"] = [buy["children"][0], value("PriceText", rect((490, 120), (0, 5)), 56, "#FFFFFF")]
    owned = label("UI_Owned", "Owned", rect((520, 140), (0, -440)), 52, "#7A869C")
    item = {"type": "UIShopGiftItem", "m_GiftId": gift_id, "m_GemsCount": gems, "m_OfflineTime": hours,
            "m_Profit": profit, "m_BuildList": [{"Id": b, "GemsCount": 0} for b in buildings],
            "m_OfflineTimeList": [{"Id": m, "GemsCount": 0} for m in managers], "m_Price": price,
            "m_PurchaseId": product, "m_GemsCountText": "Gems/GemsCountText", "m_PriceText": "BuyBtn/PriceText",
            "m_BuyBtn": "BuyBtn"}
    contents = node("Contents", rect((900, 1100)), item, children=[*rows, owned, buy])
    panel = dialog(name, {"type": "UINewGiftPanel", "m_Parent": "Parent", "m_CloseBtn": "Parent/Header/CloseBtn"},
                   (900, 1100), title_key, english, [contents])
    return panel


def plane_package_panel():
    chests = [node(f"Chest{i}", rect((200, 200), (-240 + 240 * i, 80)), image("#E6F2FD", 48), children=[
        node("Icon", rect((150, 150)), image(atlas=COMMON_ATLAS, sprite=key, aspect=True))])
        for i, key in enumerate(["10015", "10015", "10016"])]
    pay = green_button("PayBtn", rect((520, 140), (0, -280)), "UI_Buy", "Buy")
    pay["children"] = [pay["children"][0], node("PriceText", rect((490, 120), (0, 5)),
                                                 text("$2.99", 56, "#FFFFFF", fit_min=28))]
    return dialog("UIPlanePackagePanel", {"type": "UIPlanePackagePanel", "m_Parent": "Parent",
                                          "m_PayBtn": "Parent/PayBtn", "m_CloseBtn": "Parent/Header/CloseBtn",
                                          "m_PurchaseId": "skyhub.planepackage"},
                  (900, 800), "UI_PlanePackage", "Three planes, one price!", [*chests, pay])


def main():
    for gift in GIFTS:
        write("UINewGift", gift_panel(*gift))
    write("UINewGift", plane_package_panel())


if __name__ == "__main__":
    main()
