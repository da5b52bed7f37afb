"""The small effects: the sparkle of an extra passenger, the smoke of a smoker, the coin burst of a
sale, the rising gold number, and the two effects of a plane coming out of a chest (the halo that
turns under it and the one-shot burst of stars).

An effect is a prefab whose children are its pieces; EffectBurst moves them (outward along their
own direction, up, growing or shrinking) and removes a burst with a lifetime when it is over. The
smoke has no lifetime: it puffs for as long as the smoker keeps it.
"""

import math

import style as S
from style import ball, box, cyl, part

SPARK_COLOURS = (S.GOLD, S.WHITE, S.SKY, S.PINK)


def ring(count, radius, y, make):
    pieces = []
    for i in range(count):
        angle = 2 * math.pi * i / count
        pieces.append(make(i, round(radius * math.cos(angle), 3), y + 0.15 * (i % 3), round(radius * math.sin(angle), 3)))
    return pieces


def piece(name, x, y, z, model, rotation=(0, 0, 0)):
    return {"name": name, "position": [x, y, z], "rotation": list(rotation),
            "components": [{"type": "MeshRenderer", "model": model}]}


def burst(name, fields, pieces):
    return {"name": name, "components": [dict({"type": "EffectBurst"}, **fields)], "children": pieces}


def write(writer):
    sparks = [writer.model(f"Effect/Models/Spark{i}", [box(0, -0.08, 0, 0.16, 0.16, 0.16, colour, (45, 0, 45), colour)])
              for i, colour in enumerate(SPARK_COLOURS)]
    writer.prefab("Effect/BodySpark", burst(
        "BodySpark", {"m_Lifetime": 0.8, "m_Spread": 1.3, "m_Rise": 1.1, "m_EndScale": 0.1, "m_Spin": 200},
        ring(12, 0.25, 0.5, lambda i, x, y, z: piece(f"Spark{i}", x, y, z, sparks[i % len(sparks)]))))

    puff = writer.model("Effect/Models/Puff", [ball(0, 0, 0, 0.14, "#E6E9EE")])
    writer.prefab("Effect/Smoke", burst(
        "Smoke", {"m_Lifetime": 0, "m_Period": 1.6, "m_Spread": 0.12, "m_Rise": 0.9, "m_EndScale": 2.4},
        [piece(f"Puff{i}", round(0.12 + 0.03 * i, 3), 1.5, round(0.2 + 0.02 * (i % 2), 3), puff) for i in range(4)]))

    coin = writer.model("Effect/Models/Coin", [
        part("cylinder", (0, 0, 0), (0.36, 0.06, 0.36), S.GOLD, (90, 0, 0), "#4D3A05"),
        part("cylinder", (0, 0, 0), (0.22, 0.07, 0.22), "#FFE07A", (90, 0, 0), "#4D3A05")])
    writer.prefab("Effect/AddMoney", burst(
        "AddMoney", {"m_Lifetime": 0.9, "m_Spread": 0.9, "m_Rise": 1.8, "m_EndScale": 0.3, "m_Spin": 260},
        ring(6, 0.15, 1.0, lambda i, x, y, z: piece(f"Coin{i}", x, y, z, coin, (0, 60 * i, 0)))))

    writer.prefab("Effect/GoldNumber", {
        "name": "GoldNumber", "active": False,
        "components": [{"type": "TextMesh3D", "text": "+0", "color": S.GOLD, "characterSize": 2.2, "fontSize": 72},
                       {"type": "AddGoldNumber"}]})

    write_plane_reveal(writer)


def write_plane_reveal(writer):
    """Sized for the plane turntable: planes are about 20 units long, seen from 40 units away."""
    # The halo: gold rays on the floor around the plane, turned by the reveal itself, with sparkles
    # rising from its rim for as long as the plane is shown.
    ray = writer.model("Effect/Models/HaloRay", [box(0, 0, 0, 0.7, 0.06, 5.0, S.GOLD, glow=S.GLOW_LAMP)])
    disc = writer.model("Effect/Models/HaloDisc", [cyl(0, -0.05, 0, 26.0, 0.05, S.CREAM, glow=S.GLOW_LAMP)])
    rays = []
    for i in range(16):
        angle = 360.0 * i / 16
        radius = 11.0 if i % 2 == 0 else 12.0
        x = round(radius * math.sin(math.radians(angle)), 3)
        z = round(radius * math.cos(math.radians(angle)), 3)
        rays.append(piece(f"Ray{i}", x, 0.0, z, ray, (0, angle, 0)))
    glitter = writer.model("Effect/Models/Glitter", [box(0, 0, 0, 0.6, 0.6, 0.6, S.GOLD, (45, 0, 45), S.GOLD)])
    rising = burst("Sparkles", {"m_Lifetime": 0, "m_Period": 2.4, "m_Spread": 1.5, "m_Rise": 7.0, "m_EndScale": 0.2},
                   ring(10, 10.0, 0.2, lambda i, x, y, z: piece(f"Sparkle{i}", x, y, z, glitter)))
    writer.prefab("Effect/1", {"name": "PlaneHalo",
                               "children": [piece("Disc", 0, 0, 0, disc), {"name": "Rays", "children": rays}, rising]})

    # The burst: the house sparks thrown wide and high as the plane appears, gone in a second and a half.
    big_sparks = [writer.model(f"Effect/Models/BigSpark{i}", [box(0, 0, 0, 1.6, 1.6, 1.6, colour, (45, 0, 45), colour)])
                  for i, colour in enumerate(SPARK_COLOURS)]
    writer.prefab("Effect/GetPlane", burst(
        "GetPlane", {"m_Lifetime": 1.5, "m_Spread": 14.0, "m_Rise": 6.0, "m_EndScale": 0.3, "m_Spin": 90},
        ring(24, 3.0, 2.0, lambda i, x, y, z: piece(f"Star{i}", x, y, z, big_sparks[i % len(big_sparks)]))))
