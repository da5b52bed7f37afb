"""What one sprite is (a name, a size, a drawing) and how it is rendered to RGBA bytes."""

from raster import Canvas


class SpriteRecipe:
    """`draw(canvas)` paints in a design space `design` units wide (128 for icons); the canvas
    maps it onto `size` pixels. `border` (left, bottom, right, top, in pixels) marks a nine-slice
    sprite. `same_as` names another sprite of the atlas whose pixels this one shares."""

    def __init__(self, name, draw=None, size=(128, 128), design=None, border=None, shadow=True, same_as=None):
        self.name = name
        self.draw = draw
        self.size = size
        self.design = design or size[0]
        self.border = border
        self.shadow = shadow
        self.same_as = same_as


def render(recipe):
    """RGBA8 bytes of the sprite, rows from the top."""
    w, h = recipe.size
    scale = w / recipe.design
    canvas = Canvas(w, h, scale)
    recipe.draw(canvas)
    if recipe.shadow:
        canvas.add_drop_shadow(0, max(1, round(3 * scale)), 2.5 * scale, 0.3)
    return canvas.to_rgba8()
