#!/usr/bin/env python3
"""Writes the plane reveal of the shop's chests into resources/UIPrefabs/UIShop/, in the look of
the fleet dialogs: a centred card that pops in, a pane of sky with rays where the new plane turns
in 3D, the plane's name in its grade's colours, its card, specialty and description, the quick
key or video button for the next chest and the OK button.

  python3 tools/ui/shop_reveal_panel.py
"""

from fleet_panels import (COMMON_ATLAS, MUTED, UI_ATLAS, button, green_button, image, label, node, plane_icon_item,
                          plane_name, plane_view, rect, stretch, value, write)

SIZE = (940, 1440)


def quick_button(name, icon_name, sprite):
    """The blue button that opens the next chest at once: its way (a key or the video) and "Open"."""
    return button(name, rect((460, 120), (0, -470)), "#2C7FC4", "#3A9BE8", [
        node(icon_name, rect((80, 80), (-130, 5)), image(atlas=COMMON_ATLAS, sprite=sprite, aspect=True)),
        label("Open", "Open", rect((260, 90), (50, 5)), 44, "#FFFFFF", fit_min=20),
    ])


def reveal_panel():
    w, h = SIZE
    top = h / 2
    window = node("Window", rect((w - 80, 600), (0, top - 340)), image("#BFE3F7", 40), children=[
        node("Rays", rect((700, 700)), image("#FFFFFFB0", atlas=UI_ATLAS, sprite="rays", aspect=True)), plane_view()])
    name = node("NameBox", rect((780, 100), (0, top - 720)), image("#34405A", 50),
                children=[plane_name("Name", rect((740, 90)), 64)])
    card = plane_icon_item()
    card["name"] = "PlaneItem"
    card["components"][0]["anchoredPosition"] = [-230, top - 900]
    mastery = node("Mastery", rect((400, 200), (220, top - 900)), image("#E3ECF7", 30), children=[
        node("Icon", rect((96, 96), (-120, 0)), image(aspect=True)),
        value("Name", rect((230, 70), (60, 0)), 40, "#34405A", fit_min=18),
    ])
    describe = value("Describe", rect((w - 100, 110), (0, top - 1080)), 32, MUTED, wrap=True, fit_min=18)
    ok = green_button("OkBtn", rect((380, 120), (0, -top + 90)), "UI_OK", "OK")
    body = node("Parent", rect(SIZE), children=[
        node("Shadow", rect(SIZE, (0, -18)), image("#06203A59", 60)),
        node("Card", rect(SIZE), image("#F4F7FB", 60, raycast=True)),
        window, name, card, mastery, describe,
        quick_button("KeyBtn", "KeyIcon", "10014"),
        quick_button("VideoBtn", "AdsIcon", "icon_ads"),
        ok,
    ])
    component = {"type": "UIShopShowPlanePanel", "m_PlaneItem": "Parent/PlaneItem", "m_PlaneName": "Parent/NameBox/Name",
                 "m_PlaneMasteryImg": "Parent/Mastery/Icon", "m_PlaneMastery": "Parent/Mastery/Name",
                 "m_PlaneDescribe": "Parent/Describe", "m_VideoBtn": "Parent/VideoBtn", "m_KeyBtn": "Parent/KeyBtn",
                 "m_KeyIcon": "Parent/KeyBtn/KeyIcon", "m_OkBtn": "Parent/OkBtn", "m_Parent": "Parent"}
    return node("UIShopShowPlanePanel", stretch(), image("#0B1B2EA6", raycast=True), component, children=[body])


def main():
    write("UIShop", reveal_panel())


if __name__ == "__main__":
    main()
