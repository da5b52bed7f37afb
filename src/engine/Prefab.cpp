/*
 * Reads a prefab document into a tree of PrefabNode and makes live objects from that tree as often
 * as asked. ReadNode checks the JSON once, keeping components as raw JSON; Build then hands each
 * one to the factory registered for its type. Load shares the parsed tree through Resources, and
 * Instantiate only reads it, so one Prefab serves many copies.
 */
#include "engine/Prefab.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/JsonValues.h"
#include "engine/render/RenderComponents.h"

namespace engine {

namespace {

// `where` is the path of the parent, used in log lines: empty for the root, so the root reads as
// "/Bus" and its child as "/Bus/Door". A wrong object or list at any depth returns nullopt through
// the levels above and fails the whole prefab, while a component with no type name costs only
// itself.
std::optional<PrefabNode> ReadNode(const Json& object, const std::string& where, std::string_view context) {
    if (!object.is_object()) {
        LogError(Concat(context, ": object ", where, " is not a JSON object"));
        return std::nullopt;
    }
    PrefabNode node;
    node.Name = ReadString(object, "name", "GameObject", context);
    node.Active = ReadBool(object, "active", true, context);
    node.Tag = ReadString(object, "tag", "", context);
    node.Position = ReadVec3(object, "position", node.Position, context);
    node.Rotation = ReadVec3(object, "rotation", node.Rotation, context);
    node.Scale = ReadVec3(object, "scale", node.Scale, context);
    const std::string path = where + "/" + node.Name;
    if (auto components = object.find("components"); components != object.end()) {
        if (!components->is_array()) {
            LogError(Concat(context, ": \"components\" of ", path, " is not a list"));
            return std::nullopt;
        }
        for (const Json& component : *components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
                LogWarning(Concat(context, ": a component of ", path, " has no \"type\", skipped"));
                continue;
            }
            node.Components.push_back(component);
        }
    }
    if (auto children = object.find("children"); children != object.end()) {
        if (!children->is_array()) {
            LogError(Concat(context, ": \"children\" of ", path, " is not a list"));
            return std::nullopt;
        }
        for (const Json& child : *children) {
            auto childNode = ReadNode(child, path, context);
            if (!childNode) {
                return std::nullopt;
            }
            node.Children.push_back(std::move(*childNode));
        }
    }
    return node;
}

// Leaves the object's name and active flag to the caller. Components go on before the children
// exist, so a factory cannot look down the hierarchy yet.
void Build(const PrefabNode& node, GameObject& object) {
    object.SetTag(node.Tag);
    object.SetLocalPosition(node.Position);
    object.SetLocalEulerAngles(node.Rotation);
    object.SetLocalScale(node.Scale);
    for (const Json& component : node.Components) {
        // get_ref needs a string here; ReadNode lets no other entry through, and a PrefabNode made
        // in code must keep to that.
        const auto& type = component["type"].get_ref<const std::string&>();
        if (const auto* factory = ComponentRegistry::Find(type)) {
            (*factory)(object, component);
        } else {
            LogWarning(
                Concat("prefab object ", node.Name, ": unknown component type \"", type, "\", skipped"));
        }
    }
    for (const PrefabNode& child : node.Children) {
        GameObject* childObject = GameObject::Create(child.Name, &object);
        childObject->SetActive(child.Active);
        Build(child, *childObject);
    }
}

} // namespace

std::optional<Prefab> Prefab::FromJson(const Json& document, std::string_view context) {
    auto root = ReadNode(document, "", context);
    if (!root) {
        return std::nullopt;
    }
    return Prefab(std::move(*root));
}

std::shared_ptr<const Prefab> Prefab::Load(std::string_view path) {
    return Resources::Get<Prefab>(path, [](std::string_view resource) -> std::shared_ptr<const Prefab> {
        auto document = LoadJsonResource(resource, "prefab");
        if (!document) {
            return nullptr;
        }
        auto prefab = FromJson(*document, resource);
        return prefab ? std::make_shared<const Prefab>(std::move(*prefab)) : nullptr;
    });
}

GameObject* Prefab::Instantiate(std::string_view path, GameObject* parent) {
    // The local pointer keeps the prefab alive while the copy is built.
    auto prefab = Load(path);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

GameObject* Prefab::Instantiate(const Prefab& prefab, GameObject* parent) {
    // Runs before Build looks types up; types registered elsewhere, such as PathMover, must
    // already be known or their components are skipped.
    RegisterRenderComponents();
    // Built inactive so nothing wakes half-configured; activating the root wakes the whole copy.
    GameObject* root = GameObject::Create(prefab.m_Root.Name, parent);
    root->SetActive(false);
    Build(prefab.m_Root, *root);
    // A root with "active": false stays inactive until other code activates it.
    root->SetActive(prefab.m_Root.Active);
    return root;
}

} // namespace engine
