"""The three passenger figures: a business traveller, a tourist and a student.

A figure is a prefab "Prefabs/People/<k>" (k = 0, 1, 2): the root carries the passenger agent, the
child "Body" the walk (WalkBob: the body bobs and the legs and arms swing in opposite beats), and
"Emoji" the angry badge shown when a passenger gives up. Each limb is its own object whose pivot is
the hip or shoulder, so swinging turns it about the joint. A figure is about 1.7 units high and faces
+Z like every model of the game.
"""

import style as S
from style import ball, box, cyl

HIP_Y = 0.8
SHOULDER_Y = 1.38
HIP_X = 0.1
SHOULDER_X = 0.29
SKIN = "#FFD2A6"
SKIN_DARK = "#C98B5B"
EYES = "#2B2F3A"


class Figure:
    def __init__(self, name, skin, top, trousers, shoes, hair, short_legs=False):
        self.name, self.skin, self.top, self.trousers = name, skin, top, trousers
        self.shoes, self.hair, self.short_legs = shoes, hair, short_legs
        self.torso_extras, self.right_hand, self.head_extras = [], [], []


def leg(figure):
    """Hangs from the hip (origin) down to the ground at y = -HIP_Y."""
    length = HIP_Y - 0.1
    parts = []
    if figure.short_legs:
        parts.append(box(0, -0.34, 0, 0.17, 0.34, 0.19, figure.trousers))
        parts.append(box(0, -length, 0, 0.13, length - 0.34, 0.14, figure.skin))
    else:
        parts.append(box(0, -length, 0, 0.16, length, 0.18, figure.trousers))
    parts.append(box(0, -HIP_Y, 0.04, 0.17, 0.11, 0.27, figure.shoes))
    return parts


def arm(figure, extras=()):
    """Hangs from the shoulder (origin)."""
    return [box(0, -0.5, 0, 0.12, 0.54, 0.14, figure.top),
            ball(0, -0.56, 0.01, 0.12, figure.skin)] + list(extras)


def torso(figure):
    """Hips, trunk, neck and head, in the body's space (feet at y = 0)."""
    parts = [
        box(0, HIP_Y - 0.06, 0, 0.36, 0.16, 0.22, figure.trousers),
        box(0, HIP_Y + 0.06, 0, 0.44, SHOULDER_Y - HIP_Y - 0.02, 0.26, figure.top),
        cyl(0, SHOULDER_Y + 0.02, 0, 0.11, 0.08, figure.skin),
        ball(0, 1.57, 0, 0.32, figure.skin),
        # Eyes on the front of the face, so a figure shows which way it walks.
        box(-0.06, 1.58, 0.145, 0.045, 0.06, 0.03, EYES),
        box(0.06, 1.58, 0.145, 0.045, 0.06, 0.03, EYES),
    ]
    return parts + figure.torso_extras + figure.head_extras


def business():
    f = Figure("Business", SKIN, S.NAVY, "#2E3440", "#3B2A20", "#4A3222")
    f.torso_extras = [box(0, SHOULDER_Y - 0.2, 0.12, 0.12, 0.2, 0.04, S.WHITE),
                      box(0, SHOULDER_Y - 0.42, 0.135, 0.05, 0.24, 0.02, S.RED)]
    f.head_extras = [box(0, 1.66, -0.02, 0.33, 0.1, 0.32, f.hair), box(0, 1.5, -0.15, 0.3, 0.2, 0.05, f.hair)]
    f.right_hand = [box(0, -0.78, 0.02, 0.1, 0.3, 0.38, "#6B4423"), box(0, -0.6, 0.02, 0.04, 0.05, 0.14, S.DARK)]
    return f


def tourist():
    f = Figure("Tourist", SKIN_DARK, S.ORANGE, S.SKY, S.WHITE, "#2B1D14", short_legs=True)
    f.torso_extras = [box(0, HIP_Y + 0.12, -0.19, 0.34, 0.46, 0.16, S.TEAL),
                      box(0, HIP_Y + 0.52, -0.19, 0.3, 0.08, 0.17, shade_teal())]
    f.head_extras = [cyl(0, 1.68, 0, 0.56, 0.04, S.SAND), cyl(0, 1.7, 0, 0.3, 0.14, S.SAND),
                     cyl(0, 1.72, 0, 0.31, 0.04, S.RED)]
    return f


def student():
    f = Figure("Student", SKIN, S.PURPLE, "#8C9BB3", S.WHITE, "#1E1A2B")
    f.torso_extras = [box(0, SHOULDER_Y - 0.08, 0, 0.46, 0.1, 0.28, S.GOLD),
                      box(0.12, HIP_Y + 0.05, 0.15, 0.2, 0.2, 0.06, S.GOLD)]
    f.head_extras = [ball(0, 1.64, -0.03, 0.34, f.hair), ball(0, 1.52, -0.2, 0.16, f.hair),
                     ball(0, 1.38, -0.24, 0.12, f.hair)]
    return f


def shade_teal():
    return "#1F9C8C"


FIGURES = (business(), tourist(), student())


def emoji():
    """The angry badge: a red face whose features look at the camera (-Z when it turns with it)."""
    return [ball(0, 0, 0, 0.5, S.RED, "#3A0A08"),
            box(-0.1, 0.03, -0.22, 0.07, 0.09, 0.04, EYES),
            box(0.1, 0.03, -0.22, 0.07, 0.09, 0.04, EYES),
            box(-0.1, 0.13, -0.22, 0.14, 0.04, 0.04, EYES, (0, 0, -25)),
            box(0.1, 0.13, -0.22, 0.14, 0.04, 0.04, EYES, (0, 0, 25)),
            box(0, -0.13, -0.22, 0.18, 0.04, 0.04, EYES)]


def renderer(model):
    return {"type": "MeshRenderer", "model": model}


def write(writer):
    emoji_model = writer.model("Prefabs/People/Models/Emoji", emoji())
    for k, figure in enumerate(FIGURES):
        models = f"Prefabs/People/Models/{figure.name}"
        torso_model = writer.model(models + "Torso", torso(figure))
        leg_model = writer.model(models + "Leg", leg(figure))
        arm_model = writer.model(models + "Arm", arm(figure))
        hand_model = writer.model(models + "ArmCarrying", arm(figure, figure.right_hand)) if figure.right_hand \
            else arm_model

        def limb(name, x, y, model):
            return {"name": name, "position": [x, y, 0], "components": [renderer(model)]}

        body = {"name": "Body",
                "components": [renderer(torso_model),
                               {"type": "WalkBob", "m_SwingA": ["LegL", "ArmR"], "m_SwingB": ["LegR", "ArmL"],
                                "m_BobHeight": 0.06, "m_SwingAngle": 28, "m_StepsPerSecond": 2.6}],
                "children": [limb("LegL", -HIP_X, HIP_Y, leg_model), limb("LegR", HIP_X, HIP_Y, leg_model),
                             limb("ArmL", -SHOULDER_X, SHOULDER_Y, arm_model),
                             limb("ArmR", SHOULDER_X, SHOULDER_Y, hand_model)]}
        badge = {"name": "Emoji", "active": False, "position": [0, 2.2, 0],
                 "components": [{"type": "PeopleEmoji"}, renderer(emoji_model)]}
        writer.prefab(f"Prefabs/People/{k}",
                      {"name": f"People{k}",
                       "components": [{"type": "PeoplePlayer", "m_PeopleEmoji": "Emoji", "m_Animator": "Body"}],
                       "children": [body, badge]})
