#include "HudTest.h"
#include "construction/AirportPartClick.h"
#include "construction/CameraController.h"
#include "construction/PhysicsClickRaycaster.h"
#include "engine/FollowCamera.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "fleet/UIProfitTips.h"
#include "support/EventLog.h"
#include "support/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

// Whatever the window's shape, every facility the player has built or can build can be panned
// and zoomed, within the camera's own limits, to where no part of the HUD covers it, and tapped
// there: the top bar with its counters and ticker, the side buttons, the bottom bar, the offers
// and notices that slide in.

namespace hudtest {
namespace {

using engine::ui::Rect;

struct ShapeCase {
    const char* Name;
    glm::ivec2 Window;
    bool Grown;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.Name;
}

// One part the player can tap: the colliders that select it.
struct TapTarget {
    AirportPartData Part;
    std::vector<const engine::BoxCollider*> Colliders;
};

std::string NameOf(const AirportPartData& part) {
    std::ostringstream name;
    name << static_cast<int>(part.Module) << "/" << part.Id << "/" << part.Index;
    return name.str();
}

// A camera place the player can reach: the focus on the ground and the zoom.
struct Pose {
    glm::vec3 Focus{0.0f};
    float Size = 0.0f;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

// Whole on the screen and under no part of the HUD.
bool ShowsClear(const Rect& footprint, const std::vector<Rect>& cover) {
    const glm::vec2 screen(engine::ui::Screen::Size());
    return footprint.Min.x >= 0.0f && footprint.Min.y >= 0.0f && footprint.Max().x <= screen.x &&
           footprint.Max().y <= screen.y &&
           std::none_of(cover.begin(), cover.end(), [&](const Rect& hud) { return Overlap(hud, footprint); });
}

// A game on a window of some shape, and what the player can reach of it.
class HudReach : public HudTest {
protected:
    void Enter(glm::ivec2 window, bool grown) {
        engine::ui::Screen::SetSize(window);
        if (grown) {
            std::filesystem::copy(SKYHUB_SOURCE_DIR "/tests/fixtures/scene_busy/Save", SaveFolder(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        } else {
            WriteSave("RecordData.json", R"({"IsFirstLand": true, "GuideState": 1})");
        }
        StartUp();
        m_Engine.LoadScene("GameScene");
        engine::Prefab::Instantiate("Scenes/GameScene");
        // Past the loading cover and the fast-forward behind it.
        Play(12.0);
        engine::GameObject* camera = engine::GameObject::Find("GameScene/CameraRig/MainCamera");
        ASSERT_NE(camera, nullptr);
        m_Camera = camera->GetComponent<engine::Camera>();
        m_Controller = camera->GetComponent<CameraController>();
        m_Raycaster = camera->GetComponent<PhysicsClickRaycaster>();
        ASSERT_TRUE(m_Camera && m_Controller && m_Raycaster);
    }

    // Every part with a tappable collider in the scene.
    static std::vector<TapTarget> TapTargets() {
        std::map<std::tuple<int, int, int>, TapTarget> parts;
        for (const engine::BoxCollider* collider : engine::BoxCollider::All()) {
            const auto* click = collider->Owner()->GetComponent<AirportPartClick>();
            if (click == nullptr) {
                continue;
            }
            const AirportPartData& part = click->GetAirportData();
            TapTarget& target = parts[{static_cast<int>(part.Module), part.Id, part.Index}];
            target.Part = part;
            target.Colliders.push_back(collider);
        }
        std::vector<TapTarget> targets;
        for (auto& [key, target] : parts) {
            targets.push_back(std::move(target));
        }
        return targets;
    }

    // The highest piece above `object` (itself included) that rests wholly beside the column: it
    // slides in by its own width when it shows.
    static const engine::GameObject* SlidingPiece(const engine::GameObject& object, const Rect& column) {
        const engine::GameObject* piece = nullptr;
        for (const engine::GameObject* up = &object; up != nullptr; up = up->Parent()) {
            const auto* rect = up->GetComponent<engine::ui::RectTransform>();
            if (rect == nullptr) {
                break;
            }
            const Rect box = rect->ScreenRect();
            if (box.Size.x > 0.0f &&
                (box.Max().x <= column.Min.x + 1.0f || box.Min.x >= column.Max().x - 1.0f)) {
                piece = up;
            }
        }
        return piece;
    }

    // Where the HUD draws or takes taps, in screen pixels: what shows now, the offers and the first
    // notices of their column at the places they slide in to, and the task tip where it pops up.
    static std::vector<Rect> HudCover() {
        engine::GameObject* layer = engine::GameObject::Find("Canvas/NormalLayer");
        engine::GameObject* tip = engine::GameObject::Find(std::string(Hud) + "UITaskTips");
        if (layer == nullptr || tip == nullptr) {
            ADD_FAILURE() << "no HUD";
            return {};
        }
        const Rect column = engine::ui::Canvas::Of(*layer)->ScreenArea();
        // Only the first places of the notice column are ever out at once.
        std::vector<UIProfitTips*> notices;
        layer->GetComponentsInChildren(notices);
        std::sort(notices.begin(), notices.end(), [](UIProfitTips* a, UIProfitTips* b) {
            return engine::ui::RectOf(*a->Owner()).ScreenRect().Max().y >
                   engine::ui::RectOf(*b->Owner()).ScreenRect().Max().y;
        });
        const auto neverOut = [&notices](const engine::GameObject* object) {
            for (std::size_t place = UIProfitTips::MaxShown; place < notices.size(); ++place) {
                for (const engine::GameObject* up = object; up != nullptr; up = up->Parent()) {
                    if (up == notices[place]->Owner()) {
                        return true;
                    }
                }
            }
            return false;
        };

        std::vector<Rect> cover;
        std::vector<engine::ui::Graphic*> graphics;
        layer->GetComponentsInChildren(graphics);
        for (const engine::ui::Graphic* graphic : graphics) {
            const bool drawn = graphic->GetColor().a * graphic->Tint().a > 0.0f;
            if ((!drawn && !graphic->RaycastTarget()) || neverOut(graphic->Owner())) {
                continue;
            }
            std::optional<Rect> box = testsupport::VisiblePart(*graphic);
            if (!box) {
                continue;
            }
            if (const engine::GameObject* piece = SlidingPiece(*graphic->Owner(), column)) {
                const Rect rest = piece->GetComponent<engine::ui::RectTransform>()->ScreenRect();
                box->Min.x += rest.Max().x <= column.Min.x + 1.0f ? rest.Size.x : -rest.Size.x;
            }
            cover.push_back(box->Intersect(column));
        }
        // The tip pops up to its full size while it shows.
        const glm::vec3 scale = tip->LocalScale();
        tip->SetLocalScale(glm::vec3(1.0f));
        cover.push_back(engine::ui::RectOf(*tip).ScreenRect());
        tip->SetLocalScale(scale);
        return cover;
    }

    // Puts the camera there without playing a frame.
    void Place(const Pose& pose) const {
        m_Camera->Owner()->SetPosition(engine::FramingPosition(pose.Focus, m_Camera->Owner()->Rotation(),
                                                               pose.Size, 0.5f,
                                                               engine::FollowCamera::DefaultDistance));
        m_Camera->SetOrthographicSize(pose.Size);
    }

    // The screen rectangle a box of the world (its corners) covers.
    Rect Footprint(const glm::vec3& low, const glm::vec3& high) const {
        glm::vec2 min(std::numeric_limits<float>::max());
        glm::vec2 max(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 world(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                  corner & 4 ? high.z : low.z);
            const glm::vec2 screen(m_Camera->WorldToScreenPoint(world));
            min = glm::min(min, screen);
            max = glm::max(max, screen);
        }
        return Rect::FromMinMax(min, max);
    }

    // A point of the footprint where a tap reaches the part, or none.
    std::optional<glm::vec2> TapPoint(const TapTarget& target, const Rect& footprint) const {
        constexpr int Steps = 4;
        for (int i = 0; i <= Steps * Steps; ++i) {
            // The middle first, then a grid over the footprint.
            const glm::vec2 at =
                i == 0 ? footprint.Center()
                       : footprint.Min + footprint.Size * glm::vec2((float((i - 1) % Steps) + 0.5f) / Steps,
                                                                    (float((i - 1) / Steps) + 0.5f) / Steps);
            if (engine::ui::EventSystem::IsPointerOverUI(at)) {
                continue;
            }
            const engine::GameObject* hit = m_Raycaster->ClickableAt(at);
            const auto* click = hit != nullptr ? hit->GetComponent<AirportPartClick>() : nullptr;
            if (click != nullptr && click->GetAirportData() == target.Part) {
                return at;
            }
        }
        return std::nullopt;
    }

    // A camera place within the pan and zoom limits where the box shows whole on the screen, clear
    // of the HUD; the nearest to the box at the closest zoom that has one.
    std::optional<Pose> FindClearView(const glm::vec3& low, const glm::vec3& high,
                                      const std::vector<Rect>& cover) const {
        const CameraController& c = *m_Controller;
        const glm::vec2 screenSize(engine::ui::Screen::Size());
        const glm::quat rotation = m_Camera->Owner()->Rotation();
        const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
        const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 centre = (low + high) * 0.5f;
        std::vector<glm::vec3> focuses;
        constexpr float Step = 2.0f;
        for (float x = c.moveRangeX.min; x <= c.moveRangeX.max + 1e-3f; x += Step) {
            for (float z = c.moveRangeZ.min; z <= c.moveRangeZ.max + 1e-3f; z += Step) {
                focuses.emplace_back(x, 0.0f, z);
            }
        }
        std::sort(focuses.begin(), focuses.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(a, centre) < glm::distance(b, centre);
        });
        constexpr int Zooms = 8;
        for (int zoom = 0; zoom < Zooms; ++zoom) {
            const float size =
                c.zoomRange.min + (c.zoomRange.max - c.zoomRange.min) * float(zoom) / (Zooms - 1);
            // An orthographic view only slides the picture as the focus moves.
            Place({focuses.front(), size});
            const Rect seen = Footprint(low, high);
            const float pixelsPerUnit = screenSize.y / (2.0f * size);
            for (const glm::vec3& focus : focuses) {
                const glm::vec3 moved = focus - focuses.front();
                Rect footprint = seen;
                footprint.Min -= glm::vec2(glm::dot(moved, right), glm::dot(moved, up)) * pixelsPerUnit;
                if (ShowsClear(footprint, cover)) {
                    return Pose{focus, size};
                }
            }
        }
        return std::nullopt;
    }

    struct Reach {
        // The pieces of the part no camera place shows clear of the HUD.
        std::vector<std::string> Hidden;
        // A camera place where a piece (from Low to High) shows clear and a tap there selects the part.
        std::optional<Pose> TapView;
        glm::vec3 Low{0.0f}, High{0.0f};
    };

    // What of the part can be brought clear of the HUD: every piece of its ground (a part wider than
    // the free screen is looked at piece by piece) must show clear at some camera place the player
    // can reach, and at one of them a tap must reach the part.
    Reach Reachable(const TapTarget& target, const std::vector<Rect>& cover) const {
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (const engine::BoxCollider* collider : target.Colliders) {
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local =
                    collider->Center() +
                    (glm::vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1) - 0.5f) * collider->Size();
                const glm::vec3 world = collider->Owner()->LocalToWorld() * glm::vec4(local, 1.0f);
                low = glm::min(low, world);
                high = glm::max(high, world);
            }
        }
        constexpr float Piece = 10.0f;
        const int across = std::max(1, int(std::ceil((high.x - low.x) / Piece)));
        const int deep = std::max(1, int(std::ceil((high.z - low.z) / Piece)));
        const glm::vec3 step((high.x - low.x) / float(across), 0.0f, (high.z - low.z) / float(deep));
        Reach reach;
        for (int i = 0; i < across; ++i) {
            for (int k = 0; k < deep; ++k) {
                const glm::vec3 from(low.x + step.x * float(i), low.y, low.z + step.z * float(k));
                const glm::vec3 to(from.x + step.x, high.y, from.z + step.z);
                const std::optional<Pose> view = FindClearView(from, to, cover);
                if (!view) {
                    std::ostringstream piece;
                    piece << NameOf(target.Part) << " at x " << from.x << ".." << to.x << ", z " << from.z
                          << ".." << to.z;
                    reach.Hidden.push_back(piece.str());
                } else if (!reach.TapView) {
                    Place(*view);
                    if (TapPoint(target, Footprint(from, to))) {
                        reach.TapView = view;
                        reach.Low = from;
                        reach.High = to;
                    }
                }
            }
        }
        if (!reach.TapView) {
            reach.Hidden.push_back(NameOf(target.Part) + " takes no tap where it shows clear");
        }
        return reach;
    }

    // Every piece of a part out of the player's reach.
    std::vector<std::string> OutOfReach() const {
        const std::vector<Rect> cover = HudCover();
        std::vector<std::string> out;
        for (const TapTarget& target : TapTargets()) {
            const Reach reach = Reachable(target, cover);
            out.insert(out.end(), reach.Hidden.begin(), reach.Hidden.end());
        }
        return out;
    }

    // Moves the camera there as the game does, lets it settle and taps the piece through the input
    // queue; true when that selected the part. Whatever the tap opened is closed again.
    bool TapsThere(const TapTarget& target, const Reach& reach, const std::vector<Rect>& cover) {
        engine::FollowCamera& follow = *m_Controller->VirtualCamera();
        // Where a drag's drift comes to rest, at once.
        follow.SetSoftZone(glm::vec2(0.0f));
        follow.SetFocus(reach.TapView->Focus);
        follow.SetOrthographicSize(reach.TapView->Size);
        Step(2);
        const Rect footprint = Footprint(reach.Low, reach.High);
        const std::optional<glm::vec2> point = TapPoint(target, footprint);
        if (!ShowsClear(footprint, cover) || !point) {
            return false;
        }
        testsupport::EventLog clicks({std::string(GameDefine::ClickRoomPartEvent)});
        Tap(*point);
        engine::Input::InjectKey(SDLK_ESCAPE, true);
        Step();
        engine::Input::InjectKey(SDLK_ESCAPE, false);
        Play(SettleSeconds);
        return clicks.Count(std::string(GameDefine::ClickRoomPartEvent) + ":" + NameOf(target.Part)) == 1;
    }

    // The panel's closing motion and the camera's glide back.
    static constexpr double SettleSeconds = 0.6;

    engine::Camera* m_Camera = nullptr;
    CameraController* m_Controller = nullptr;
    PhysicsClickRaycaster* m_Raycaster = nullptr;
};

class ClearOfTheHud : public HudReach, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ClearOfTheHud, EveryFacilityCanBePannedClearAndTapped) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam().Window, GetParam().Grown));
    // A new game has the module floors to tap; the grown airport every part's model too.
    ASSERT_GE(TapTargets().size(), GetParam().Grown ? 60u : 11u);
    const std::vector<Rect> cover = HudCover();
    for (const TapTarget& target : TapTargets()) {
        SCOPED_TRACE(NameOf(target.Part));
        const Reach reach = Reachable(target, cover);
        for (const std::string& hidden : reach.Hidden) {
            ADD_FAILURE() << hidden << " cannot be brought clear of the HUD";
        }
        if (reach.TapView) {
            EXPECT_TRUE(TapsThere(target, reach, cover)) << "a tap where it shows clear does not select it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ClearOfTheHud,
                         ::testing::Values(ShapeCase{"NewGamePortrait", {540, 960}, false},
                                           ShapeCase{"NewGameWide", {990, 560}, false},
                                           ShapeCase{"NewGameFullHd", {1920, 1080}, false},
                                           ShapeCase{"GrownPortrait", {540, 960}, true},
                                           ShapeCase{"GrownWide", {990, 560}, true},
                                           ShapeCase{"GrownFullHd", {1920, 1080}, true}),
                         [](const auto& shape) { return std::string(shape.param.Name); });

// The check notices a camera that cannot reach far enough: the apron, the farthest facility, is
// then out of reach (in portrait the zoom reaches out over it, so it must be held in too).
struct TightCase {
    const char* Name;
    glm::ivec2 Window;
    float PanToZ;
    float ZoomOutTo;
};

void PrintTo(const TightCase& c, std::ostream* out) {
    *out << c.Name;
}

class HeldInCamera : public HudReach, public ::testing::WithParamInterface<TightCase> {};

TEST_P(HeldInCamera, LeavesTheApronOutOfReach) {
    const TightCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter(c.Window, true));
    m_Controller->moveRangeZ.max = c.PanToZ;
    if (c.ZoomOutTo > 0.0f) {
        m_Controller->zoomRange.max = c.ZoomOutTo;
    }
    const std::vector<std::string> out = OutOfReach();
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const std::string& hidden) {
        return hidden.starts_with(NameOf({GameDefine::AirportModule::AirportModule, 0, 0}));
    })) << testing::PrintToString(out);
}

INSTANTIATE_TEST_SUITE_P(Windows, HeldInCamera,
                         ::testing::Values(TightCase{"WidePanShortOfTheApron", {990, 560}, 80.0f, 0.0f},
                                           TightCase{"FullHdPanShortOfTheApron", {1920, 1080}, 80.0f, 0.0f},
                                           TightCase{"PortraitPanAndZoomHeldIn", {540, 960}, 150.0f, 80.0f}),
                         [](const auto& shape) { return std::string(shape.param.Name); });

} // namespace
} // namespace hudtest
