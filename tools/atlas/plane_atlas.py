"""PlaneAtlas: plane pictures (named by plane id), grade sprites ("Grade<g>_0" frame, "_1" badge,
"_2" card background), mastery icons ("<m>_1" small, "<m>_2" large) and the two backgrounds of a
route row ("<m>_4" the row panel, "<m>_5" the route picture), m being a GameDefine.PlaneMastery
number."""

import planes
from sprite import SpriteRecipe
import plane_art


def _plane(grade, rank):
    def draw(cv):
        planes.draw_plane(cv, grade, rank)
    return draw


def sprites(plane_entries):
    recipes = [SpriteRecipe(str(p.plane_id), _plane(p.grade, p.rank), size=(256, 128)) for p in plane_entries]
    recipes += plane_art.grade_sprites()
    recipes += plane_art.mastery_sprites()
    recipes += plane_art.route_sprites()
    return recipes
