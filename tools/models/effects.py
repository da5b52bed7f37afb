"""The small effects: the sparkle of an extra passenger, the smoke of a smoker, the coin burst of a
sale, and the rising gold number.

An effect is a prefab whose children are its pieces; EffectBurst moves them (outward along their
own direction, up, growing or shrinking) and removes a burst with a lifetime when it is over. The
smoke has no lifetime: it puffs for as long as the smoker keeps it.
"""

import math

import style as S
from style import ball, box, part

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
