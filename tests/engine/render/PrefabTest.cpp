/*
 * Writes prefab JSON into a resource folder, instantiates it and inspects the resulting objects,
 * the order in which their components wake, and the log. Components are configured from their JSON
 * and the tree is completed before those on active objects wake. WakeProbe records that moment in
 * its own fields and in a static list shared between tests, which SetUp therefore empties. Missing
 * or damaged input must yield null and leave no objects behind.
 */
#include "engine/Prefab.h"

#include "RenderTestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/render/JsonValues.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Notes, when it wakes, what a prefab has already given it.
class WakeProbe : public Component {
public:
    void Configure(const Json& fields) { Label = ReadString(fields, "label", "", "WakeProbe"); }
    void Awake() override {
        // Kept apart from Label, so that a label arriving only after Awake would show as a
        // difference.
        LabelAtAwake = Label;
        SawChild = Owner()->FindChild("Child") != nullptr;
        Woken.push_back(Label);
    }

    std::string Label;
    std::string LabelAtAwake;
    bool SawChild = false;
    static inline std::vector<std::string> Woken;
};

// Combines nested children, an inactive grandchild and an unregistered component type, which must
// cost Ghost its component but not its existence.
constexpr const char* Bus = R"({
    "name": "Bus", "tag": "Vehicle", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
    "components": [{"type": "WakeProbe", "label": "body"},
                   {"type": "MeshRenderer", "primitive": "box", "color": "#FFCC00"}],
    "children": [
        {"name": "Child", "position": [0, 1, 0], "components": [{"type": "WakeProbe", "label": "child"}],
         "children": [{"name": "Wheel", "active": false}]},
        {"name": "Ghost", "components": [{"type": "NoSuchComponent"}]}
    ]})";

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Instantiate, or WakeProbe would be skipped as an unknown type.
        ComponentRegistry::Register<WakeProbe>("WakeProbe");
        WakeProbe::Woken.clear();
        m_Folder.Write("Prefabs/Bus", Bus);
    }

    Engine m_Engine;
    rendertest::ResourceFolder m_Folder;
};

} // namespace

TEST_F(PrefabTest, InstantiatesTheWholeHierarchy) {
    GameObject* parent = GameObject::Create("Road");
    GameObject* bus = Prefab::Instantiate("Prefabs/Bus", parent);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->Parent(), parent);
    EXPECT_EQ(bus->Name(), "Bus");
    EXPECT_EQ(bus->Tag(), "Vehicle");
    EXPECT_EQ(bus->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(bus->LocalScale(), glm::vec3(2));
    const glm::vec3 facing = bus->LocalRotation() * glm::vec3(0, 0, 1); // turned 90° about Y: +Z becomes +X
    EXPECT_NEAR(facing.x, 1.0f, 1e-5);
    EXPECT_NEAR(facing.z, 0.0f, 1e-5);
    // The two lookups would also agree if both gave null, so the next check is needed. Together
    // they show that a path reaches an inactive object too.
    EXPECT_EQ(GameObject::Find("Road/Bus/Child/Wheel"), bus->FindChild("Child/Wheel"));
    ASSERT_NE(bus->FindChild("Child/Wheel"), nullptr);
    EXPECT_FALSE(bus->FindChild("Child/Wheel")->ActiveSelf());
    EXPECT_TRUE(bus->FindChild("Child")->ActiveInHierarchy());

    const auto* renderer = bus->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the renderer must use the shared box model rather than one of its own.
    EXPECT_EQ(renderer->GetModel(), Model::Primitive(PrimitiveShape::Box));
    // CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(renderer->Colour().g, 0.8f, 1e-6);
}

TEST_F(PrefabTest, ComponentsWakeConfiguredAndAfterTheWholeCopyExists) {
    GameObject* bus = Prefab::Instantiate("Prefabs/Bus");
    ASSERT_NE(bus, nullptr);
    const auto* probe = bus->GetComponent<WakeProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->LabelAtAwake, "body");
    EXPECT_TRUE(probe->SawChild);
    // The parent wakes before its child, and each of them once.
    EXPECT_EQ(WakeProbe::Woken, (std::vector<std::string>{"body", "child"}));
}

TEST_F(PrefabTest, CopiesAreIndependent) {
    GameObject* first = Prefab::Instantiate("Prefabs/Bus");
    GameObject* second = Prefab::Instantiate("Prefabs/Bus");
    ASSERT_NE(first, second);
    first->FindChild("Child")->SetLocalPosition(glm::vec3(9));
    // Still the position from the JSON: moving a child of one copy must change neither the other
    // copy nor what it was made from.
    EXPECT_EQ(second->FindChild("Child")->LocalPosition(), glm::vec3(0, 1, 0));
    GameObject::Destroy(first);
    EXPECT_NE(second->FindChild("Child/Wheel"), nullptr);
}

TEST_F(PrefabTest, AnInactiveRootStaysAsleep) {
    m_Folder.Write("Prefabs/Parked", R"({"name": "Parked", "active": false,
        "components": [{"type": "WakeProbe", "label": "parked"}]})");
    GameObject* parked = Prefab::Instantiate("Prefabs/Parked");
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(parked->ActiveSelf());
    // Nothing may wake while the root is inactive; switching it on must then add exactly one
    // entry.
    EXPECT_TRUE(WakeProbe::Woken.empty());
    parked->SetActive(true);
    EXPECT_EQ(WakeProbe::Woken, (std::vector<std::string>{"parked"}));
}

TEST_F(PrefabTest, UnknownComponentTypesAreSkippedWithAWarning) {
    testsupport::LogCapture log;
    GameObject* bus = Prefab::Instantiate("Prefabs/Bus");
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->FindChild("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("unknown component type \"NoSuchComponent\""));
}

TEST_F(PrefabTest, MissingOrDamagedPrefabsGiveNothing) {
    m_Folder.Write("Prefabs/Truncated", R"({"name": "T", "children": [)");
    m_Folder.Write("Prefabs/BadChildren", R"({"name": "T", "children": {"name": "x"}})");
    testsupport::LogCapture log;
    // BadChildren is well-formed JSON with a wrong structure, so it gets past parsing. Comparing
    // this count at the end would reveal a half-built T left in the engine.
    const std::size_t objectsBefore = m_Engine.ObjectCount();
    EXPECT_EQ(Prefab::Instantiate("Prefabs/Nowhere"), nullptr);
    // Must come before the damaged prefabs, which do log; a missing one stays silent.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Prefab::Instantiate("Prefabs/Truncated"), nullptr);
    EXPECT_TRUE(log.Contains("prefab Prefabs/Truncated is damaged"));
    EXPECT_EQ(Prefab::Instantiate("Prefabs/BadChildren"), nullptr);
    EXPECT_TRUE(log.Contains("\"children\" of /T is not a list"));
    EXPECT_EQ(m_Engine.ObjectCount(), objectsBefore);
}

TEST_F(PrefabTest, IsLoadedOnceAndKept) {
    auto prefab = Prefab::Load("Prefabs/Bus");
    ASSERT_NE(prefab, nullptr);
    // The file changes after the first load, so a second read from disk would give the name
    // Changed.
    m_Folder.Write("Prefabs/Bus", R"({"name": "Changed"})");
    EXPECT_EQ(Prefab::Load("Prefabs/Bus"), prefab);
    EXPECT_EQ(Prefab::Instantiate("Prefabs/Bus")->Name(), "Bus");
}
