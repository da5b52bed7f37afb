/*
 * Loads the game scene's modules, parts and vehicles from their prefabs, checking that the assets
 * exist and, on request, drawing the result to a PNG. Controller settings come from the prefab
 * data through FindConfigured, not from live components, so both tests work without the game's own
 * controllers. For the picture, a save becomes a map keyed by module, id and index; ModuleLoader
 * uses it to hang models under each controller in the scene instance, and ParkVehicles uses it to
 * choose which stands hold planes. The camera is placed and the engine stepped only after
 * everything is in the scene.
 */
#include "RenderTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Model.h"
#include "engine/ObjectPath.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Window.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>

using namespace engine;

// The game scene and everything its modules load, drawn the way the module controllers will show
// it, so the layout and the models can be looked at before the game's own components exist.
//
//   SKYHUB_SCENE_SHOT=/tmp/skyhub_scene.png     write the picture there (the test is skipped otherwise)
//   SKYHUB_SCENE_SAVE=.../Save/RecordData.json  levels and build states from a progress save
//                                               (without one every module shows its level 0)
//   SKYHUB_SCENE_VIEW=x,z,size                  look at one place instead of the whole airport
//   SKYHUB_SCENE_POINTS=1                       a marker on every passenger point

namespace {

using PartKey = std::tuple<int, int, int>;

// The zero defaults matter: a value made without a save entry stands for something not built.
// ModuleLoader reads a State of 1 as under construction.
struct SavedPart {
    int State = 0;
    int Level = 0;
};

// A null name gives an empty map without complaint. An unreadable file, broken JSON or a missing
// list gives an empty map too, but records a non-fatal failure, so the caller still goes on to
// draw level 0.
std::map<PartKey, SavedPart> ReadSave(const char* file) {
    std::map<PartKey, SavedPart> parts;
    if (!file) {
        return parts;
    }
    auto text = ReadFile(file);
    auto document = text ? ParseJson(*text) : std::nullopt;
    if (!document || !document->contains("UpgradeListData")) {
        ADD_FAILURE() << file << " is not a progress save";
        return parts;
    }
    // Fields that are absent count as 0, and when two entries share a key the later one wins. An
    // entry with Module 10, Id 1, Index 2 and Level 3 becomes parts[{10, 1, 2}] = {0, 3}.
    for (const Json& entry : (*document)["UpgradeListData"]) {
        parts[{entry.value("Module", 0), entry.value("Id", 0), entry.value("Index", 0)}] = {
            entry.value("CreateState", 0), entry.value("Level", 0)};
    }
    return parts;
}

// Calls `visit` with the configured fields of every component of type `type` and the path of its object.
void FindConfigured(const PrefabNode& node, const std::string& path, const std::string& type,
                    const std::function<void(const Json&, const std::string&)>& visit) {
    for (const Json& component : node.Components) {
        if (component.value("type", "") == type) {
            visit(component, path);
        }
    }
    for (const PrefabNode& child : node.Children) {
        // The root's own name never enters the path. Starting from an empty string, a node B under
        // a child A of the root is reported as "/A/B", with a leading slash that callers have to
        // strip.
        FindConfigured(child, path + "/" + child.Name, type, visit);
    }
}

// Holds its own copy of the save, so one loader can serve every controller in turn while the
// caller keeps using its map for the vehicles.
class ModuleLoader {
public:
    explicit ModuleLoader(std::map<PartKey, SavedPart> save) : m_Save(std::move(save)) {}

    // What a module controller shows: the model of the shown level, the flag while it is being
    // built, and the part models under the target point, which is active only once it is built.
    void Load(GameObject& controller, const Json& fields) {
        // The two fields are joined with no separator, so a slash between them must come from the
        // fields themselves: "A/" and "B" give "A/B".
        const std::string folder = fields.value("m_ResPath", "") + fields.value("m_PartName", "");
        const int module = fields.value("m_Module", -1);
        // Id 0 with index 0 is the record of the module itself; parts have other ids.
        const SavedPart main = Saved({module, 0, 0});
        const bool creating = main.State == 1;
        // A module under construction shows level 0 whatever level was saved: State 1 with Level 3
        // loads "/Module/0" plus the flag, and the target point below stays inactive.
        const int level = creating ? 0 : main.Level;
        EXPECT_NE(Prefab::Instantiate(folder + "/Module/" + std::to_string(level), &controller), nullptr)
            << folder << " has no model for level " << level;
        if (creating) {
            EXPECT_NE(Prefab::Instantiate(folder + "/Module/BuildFlag", &controller), nullptr);
        }
        // The prefab is kept beside its instance because the part list is read from the prefab's
        // configuration, while the models are hung in the instance. A module without a target
        // point has no parts to load, which is no failure here.
        auto targetPrefab = Prefab::Load(folder + "/Module/TargetPoint");
        if (!targetPrefab) {
            return;
        }
        GameObject* target = Prefab::Instantiate(*targetPrefab, &controller);
        // The parts are still instantiated under an inactive target, so a missing part model is
        // reported even for a module that is not built.
        target->SetActive(level != 0);
        FindConfigured(targetPrefab->Root(), "", "AirportTarget",
                       [&](const Json& airportTarget, const std::string&) {
                           for (const Json& entry : airportTarget["m_AirportTargetList"]) {
                               const int id = entry.value("id", 0);
                               for (const Json& data : entry["targetList"]) {
                                   // Id 0 means the module itself in the save's keys, so such an
                                   // entry has no part model to load.
                                   if (id == 0) {
                                       continue;
                                   }
                                   const int index = data.value("index", 0);
                                   GameObject* parent = ResolveObjectPath(*target, data.value("parent", ""));
                                   // ASSERT returns from this lambda only. The rest of this
                                   // component's list is skipped, while Load and the other modules
                                   // carry on.
                                   ASSERT_NE(parent, nullptr)
                                       << folder << " part " << id << "/" << index << " has no parent";
                                   // The index picks the parent and the saved level, but not the
                                   // folder: id 3 at level 2 loads "/Part/3/2" for each of its
                                   // indexes. A part's State is not consulted.
                                   const int partLevel = Saved({module, id, index}).Level;
                                   EXPECT_NE(Prefab::Instantiate(folder + "/Part/" + std::to_string(id) +
                                                                     "/" + std::to_string(partLevel),
                                                                 parent),
                                             nullptr)
                                       << folder << " part " << id << " has no model for level " << partLevel;
                               }
                           }
                       });
    }

private:
    // Uses find because operator[] is not available on a const map and would add an entry for each
    // miss.
    SavedPart Saved(PartKey key) const {
        auto found = m_Save.find(key);
        return found == m_Save.end() ? SavedPart{} : found->second;
    }
    std::map<PartKey, SavedPart> m_Save;
};

void Marker(GameObject& at, const glm::vec4& colour) {
    GameObject* body = GameObject::Create("Marker", &at);
    // The lift of 0.55 is half the height scale of 1.1, so a mesh one unit high and centred on its
    // origin stands on the point. Both values are local and follow the scale of the marked object.
    body->SetLocalPosition({0, 0.55f, 0});
    body->SetLocalScale({0.45f, 1.1f, 0.45f});
    auto* renderer = body->AddComponent<MeshRenderer>();
    renderer->SetPrimitive(PrimitiveShape::Cylinder);
    renderer->SetColour(colour);
}

// The object passed in at depth 0 gets no marker, its direct children get red ones and everything
// deeper gets blue ones.
void MarkPoints(GameObject& object, int depth) {
    if (depth > 0 && object.Name() != "Marker") {
        Marker(object, depth == 1 ? glm::vec4(1, 0.2f, 0.2f, 1) : glm::vec4(0.2f, 0.3f, 1, 1));
    }
    // This list is read after the marker was added and so includes it. The name test above keeps
    // markers from being given markers of their own, which would never end.
    const auto children = object.Children();
    for (GameObject* child : children) {
        MarkPoints(*child, depth + 1);
    }
}

// Vehicles at their stops and planes on the built stands, as a busy moment of play shows them.
void ParkVehicles(GameObject& scene, const std::map<PartKey, SavedPart>& save) {
    // A missing waypoint and a missing prefab both end as a null vehicle and a recorded failure.
    // The vehicle becomes a child of the scene, not of the stop, so it takes the stop's world
    // position, and its yaw is relative to the scene.
    auto place = [&](const std::string& prefab, const char* waypoint, float yaw) -> GameObject* {
        GameObject* stop = scene.FindChild(waypoint);
        GameObject* vehicle = stop ? Prefab::Instantiate(prefab, &scene) : nullptr;
        if (!vehicle) {
            ADD_FAILURE() << prefab << " at " << waypoint;
            return nullptr;
        }
        vehicle->SetPosition(stop->Position());
        vehicle->SetLocalEulerAngles({0, yaw, 0});
        return vehicle;
    };
    place("Prefabs/Vehicles/Bus/1", "Arrivals/PeopleBusController/Path/Waypoint2", 90);
    place("Prefabs/Vehicles/Taxi/0", "Arrivals/PeopleTaxiController/Path/Waypoint4", 90);
    const int planes[] = {101, 205, 301, 308};
    for (int line = 1; line <= 4; ++line) {
        auto found = save.find({10, 1, line - 1});
        if (found == save.end() || found->second.Level <= 0) {
            continue;
        }
        const std::string waypoint = "Arrivals/Planes/Line" + std::to_string(line) + "/Path/Waypoint2";
        GameObject* carrier = place("Prefabs/Vehicles/Plane/PlaneBase", waypoint.c_str(), 180);
        // A failed ASSERT leaves ParkVehicles, so the remaining lines and the cars are not placed,
        // but the calling test goes on.
        ASSERT_NE(carrier, nullptr);
        ASSERT_NE(Prefab::Instantiate("Prefabs/Vehicles/Plane/" + std::to_string(planes[line - 1]), carrier),
                  nullptr);
    }
    // Uses every third car model, 0 to 21, spaced 26 apart from x = -90 to x = 92. Even cars stand
    // at z = 11 turned to 90 degrees, odd ones at z = 5 turned the other way.
    for (int k = 0; k < 8; ++k) {
        GameObject* car = Prefab::Instantiate("Prefabs/Vehicles/Car/" + std::to_string(k * 3), &scene);
        ASSERT_NE(car, nullptr);
        const bool east = k % 2 == 0;
        car->SetPosition({-90.0f + 26.0f * k, 0, east ? 11.0f : 5.0f});
        car->SetLocalEulerAngles({0, east ? 90.0f : -90.0f, 0});
    }
}

} // namespace

// Every module and part the upgrade table knows has its model at every level, with the colliders
// that make it tappable, and a parent in its module's target point; the scene configures one
// controller per module. A missing or damaged asset fails here rather than as an empty spot in play.
TEST(GameSceneResources, EveryFacilityLoadsAtEveryLevel) {
    Engine engine;
    auto scenePrefab = Prefab::Load("Scenes/GameScene");
    ASSERT_NE(scenePrefab, nullptr);
    std::map<int, std::string> folders;
    FindConfigured(scenePrefab->Root(), "", "AirportModuleController",
                   [&](const Json& fields, const std::string&) {
                       // Keyed by module, so two controllers with the same m_Module would collapse
                       // into one entry and the count below would fail.
                       folders[fields.value("m_Module", -1)] =
                           fields.value("m_ResPath", "") + fields.value("m_PartName", "");
                   });
    ASSERT_EQ(folders.size(), 11u);
    auto table = Resources::LoadText("Config/Config_UpGrade");
    ASSERT_TRUE(table);
    auto rows = ParseJson(*table);
    ASSERT_TRUE(rows && rows->is_array());

    auto hasCollider = [](GameObject& object) {
        // A std::function, because a lambda cannot call itself by name. The search includes the
        // object itself and stops at the first collider found.
        std::function<bool(GameObject&)> search = [&](GameObject& at) {
            if (at.GetComponent<BoxCollider>()) {
                return true;
            }
            for (GameObject* child : at.Children()) {
                if (search(*child)) {
                    return true;
                }
            }
            return false;
        };
        return search(object);
    };
    std::set<std::pair<int, int>> partIds;
    for (const Json& row : *rows) {
        const int module = row.value("Module", -1), id = row.value("Id", -1), index = row.value("Index", -1);
        // Indexing adds an empty string for a module the scene does not configure; the next check
        // turns that into a failure.
        const std::string folder = folders[module];
        ASSERT_FALSE(folder.empty()) << "module " << module << " has no controller in the scene";
        // Done for each row, ahead of the skip for repeated ids, because every index needs its own
        // place: id 2 with index 1 must find "Part2_1". For a module's own row a missing target
        // point is accepted.
        GameObject* target = Prefab::Instantiate(folder + "/Module/TargetPoint");
        if (id != 0) {
            ASSERT_NE(target, nullptr) << folder << " has parts but no target point";
            EXPECT_NE(target->FindChild("Part" + std::to_string(id) + "_" + std::to_string(index)), nullptr)
                << folder << " has no place for part " << id << "/" << index;
        }
        if (target) {
            GameObject::Destroy(target);
        }
        // Later rows of an id stop here, so the MaxLevel of the first row decides how many levels
        // are checked.
        if (id != 0 && !partIds.insert({module, id}).second) {
            continue; // every index of an id shares its models
        }
        const std::string base = id == 0 ? folder + "/Module/" : folder + "/Part/" + std::to_string(id) + "/";
        // MaxLevel is included: 3 checks models 0, 1, 2 and 3. A row without the field checks
        // level 0 only.
        for (int level = 0; level <= row.value("MaxLevel", 0); ++level) {
            GameObject* model = Prefab::Instantiate(base + std::to_string(level));
            ASSERT_NE(model, nullptr) << base << level;
            EXPECT_TRUE(hasCollider(*model)) << base << level << " cannot be tapped";
            GameObject::Destroy(model);
        }
        if (id != 0) {
            EXPECT_NE(Prefab::Load(base + "LoadEffect"), nullptr) << base;
        } else {
            EXPECT_NE(Prefab::Load(base + "BuildFlag"), nullptr) << base;
        }
    }
}

TEST(SceneScreenshot, DrawsTheGameSceneWithItsModules) {
    const char* output = std::getenv("SKYHUB_SCENE_SHOT");
    if (!output) {
        GTEST_SKIP() << "set SKYHUB_SCENE_SHOT to a PNG path to draw the game scene";
    }
    const glm::ivec2 size{720, 1280};
    // Declared before the engine and the window, so it is destroyed after both and the old screen
    // size comes back last.
    rendertest::ScreenSizeScope screen{size};
    Engine engine;
    Window window;
    if (!window.Open("Skyhub scene", size.x, size.y)) {
        GTEST_SKIP() << "no OpenGL context can be made here";
    }
    // Made only once the window is open and, being declared later, destroyed before it, so the
    // renderer lives entirely within the window's lifetime.
    render::Renderer renderer;
    engine.AddSystem(FrameSystem::Phase::Render, &renderer);

    auto scenePrefab = Prefab::Load("Scenes/GameScene");
    ASSERT_NE(scenePrefab, nullptr);
    GameObject* scene = Prefab::Instantiate(*scenePrefab);
    ASSERT_NE(scene, nullptr);
    const auto save = ReadSave(std::getenv("SKYHUB_SCENE_SAVE"));
    ModuleLoader loader(save);
    int modules = 0;
    FindConfigured(scenePrefab->Root(), "", "AirportModuleController",
                   [&](const Json& fields, const std::string& path) {
                       // Drops the leading slash that FindConfigured puts on paths, turning "/A/B"
                       // into "A/B" for the lookup from the scene root. It needs the controller to
                       // sit below the root, since substr(1) throws on an empty path.
                       GameObject* controller = scene->FindChild(path.substr(1));
                       // On failure only this visit ends; the controller is then not counted, so
                       // the total below fails as well.
                       ASSERT_NE(controller, nullptr) << path;
                       loader.Load(*controller, fields);
                       ++modules;
                   });
    EXPECT_EQ(modules, 11);
    // Depends on the variable being set, not on the save being readable. With an empty map the
    // bus, taxi and cars still appear, but no planes.
    if (std::getenv("SKYHUB_SCENE_SAVE")) {
        ParkVehicles(*scene, save);
    }
    if (std::getenv("SKYHUB_SCENE_POINTS")) {
        MarkPoints(*scene->FindChild("Passengers"), 0);
    }

    // The scene's own camera is the game's; this one frames the whole airport or the asked place.
    scene->FindChild("CameraRig/MainCamera")->SetActive(false);
    glm::vec3 focus{0, 0, 100};
    float orthographic = 125;
    if (const char* view = std::getenv("SKYHUB_SCENE_VIEW")) {
        // sscanf returns how many numbers it converted, so "10,40" fails here. "10,40,30" looks at
        // (10, 0, 40) with size 30; the height of the focus stays 0.
        ASSERT_EQ(std::sscanf(view, "%f,%f,%f", &focus.x, &focus.z, &orthographic), 3) << "x,z,size";
    }
    GameObject* cameraObject = GameObject::Create("ViewerCamera");
    const float pitch = 50.0f;
    // Backs the camera 300 units away from the focus along its own line of sight, so the focus
    // lands in the middle of the picture. At a pitch of 50 degrees that is about 229.8 up and
    // 192.8 back: focus (0, 0, 100) gives (0, 229.8, -92.8). The distance must stay between the
    // clip planes of 1 and 800.
    cameraObject->SetLocalPosition(
        focus + glm::vec3(0, 300 * std::sin(glm::radians(pitch)), -300 * std::cos(glm::radians(pitch))));
    cameraObject->SetLocalEulerAngles({pitch, 0, 0});
    cameraObject->SetTag(Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(orthographic);
    camera->SetClipPlanes(1, 800);
    camera->SetBackgroundColour({0.62f, 0.85f, 0.96f, 1});

    // The renderer runs as a system of the Render phase, so the scene is drawn by these steps and
    // the screenshot has to follow them.
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(window.SaveScreenshot(output));
    std::cout << "draw calls " << renderer.LastFrame().DrawCalls << "\n";
}
