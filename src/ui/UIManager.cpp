/*
 * Opens panels from prefabs under per-depth layer objects of the scene's canvas and keeps one open
 * panel per attribute record. ShowPanel goes through GetPanel, which finds the layer, then reuses
 * the live panel or instantiates a new one; stacked panels are handed to the panel manager
 * instead. Panels and layers can die with their scene, so both are held with life tokens and
 * replaced once found dead.
 */
#include "ui/UIManager.h"

#include "data/DataFilePath.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBasePanel.h"
#include "ui/UIComponents.h"

namespace corvel::ui::manager {

namespace {
UIManager* s_Instance = nullptr;
}

UIManager* UIManager::Instance() {
    return s_Instance;
}

void UIManager::Awake() {
    // A second manager removes its whole object and leaves the first in place.
    if (s_Instance != nullptr && s_Instance != this) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    s_Instance = this;
    RegisterComponents();
}

void UIManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the first manager.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

bool UIManager::IsOpen(const UIAttr* attr) const {
    auto it = m_UiPanelDictionary.find(attr);
    // An entry can outlast its panel, so finding the key is not enough.
    return it != m_UiPanelDictionary.end() && it->second.Panel.Get() != nullptr;
}

engine::GameObject* UIManager::ShowPanel(const UIAttrPtr& attr) {
    engine::GameObject* object = GetPanel(attr);
    if (object == nullptr) {
        return nullptr;
    }
    // Initialize also runs when the panel was already open, so panels have to accept repeated
    // calls.
    if (auto* panel = object->GetComponent<UIBasePanel>()) {
        panel->Initialize(attr);
    } else {
        engine::LogWarning(
            engine::Concat("panel ", attr->Path(), " has no panel component to take its data"));
    }
    return object;
}

engine::GameObject* UIManager::ShowPanelStack(const UIAttrPtr& attr) {
    UIBasePanel* panel = m_PanelManager.ShowPanel(attr);
    return panel != nullptr ? panel->Owner() : nullptr;
}

void UIManager::ClosePanelStack() {
    m_PanelManager.ClosePanel();
}

void UIManager::ClosePanel(const UIAttr* attr) {
    DestroyUI(attr);
}

void UIManager::DestroyUI(const UIAttr* attr) {
    auto it = m_UiPanelDictionary.find(attr);
    if (it == m_UiPanelDictionary.end()) {
        return;
    }
    // Read before the erase, which invalidates the iterator and drops the entry's hold on the
    // record.
    engine::GameObject* object = it->second.Panel.Get();
    // The entry goes first: the panel's own destroy hooks may open or close other panels.
    m_UiPanelDictionary.erase(it);
    engine::GameObject::Destroy(object);
}

engine::GameObject* UIManager::GetPanel(const UIAttrPtr& attr) {
    if (attr == nullptr) {
        return nullptr;
    }
    // The layer is resolved before the lookup, so without a canvas even an open panel gives null.
    engine::GameObject* parent = GetParent(attr->Layer());
    if (parent == nullptr) {
        return nullptr;
    }
    if (auto it = m_UiPanelDictionary.find(attr.get()); it != m_UiPanelDictionary.end()) {
        if (engine::GameObject* open = it->second.Panel.Get()) {
            return open;
        }
        // Its scene is gone; the record opens anew.
        m_UiPanelDictionary.erase(it);
    }
    RegisterComponents();
    engine::GameObject* object = engine::Prefab::Instantiate(attr->Path(), parent);
    if (object == nullptr) {
        engine::LogWarning(engine::Concat("panel ", attr->Path(), " cannot be opened: its asset is missing"));
        return nullptr;
    }
    object->SetName(attr->Name());
    // The key is the record's address, so two records with equal contents open separate panels;
    // the entry holds the record alongside its key.
    m_UiPanelDictionary[attr.get()] = {attr, {object, object->Life()}};
    return object;
}

engine::GameObject* UIManager::GetParent(LayerDepth layer) {
    engine::GameObject* canvas = engine::GameObject::Find(ConstDefine::CanvasPath);
    if (canvas == nullptr) {
        engine::LogWarning("Canvas 不存在，请仔细查找有无这个对象");
        return nullptr;
    }
    auto depth = static_cast<std::size_t>(layer);
    SceneRef& remembered = m_Layers[depth];
    // Being alive is not enough: a layer under another canvas must not be reused.
    if (engine::GameObject* known = remembered.Get(); known != nullptr && known->Parent() == canvas) {
        return known;
    }
    if (engine::GameObject* existing = canvas->FindChild(LayerNames[depth])) {
        remembered = {existing, existing->Life()};
        return existing;
    }
    engine::GameObject* created = engine::ui::CreateUiObject(std::string(LayerNames[depth]), canvas);
    engine::ui::RectOf(*created).Stretch();
    created->SetLocalScale(glm::vec3(1.0f));
    created->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    remembered = {created, created->Life()};
    PutLayersInDepthOrder();
    return created;
}

// Goes up from depth 0, placing deeper layers after shallower ones, since layers are created on
// demand in any order. Slots with no live layer are skipped.
void UIManager::PutLayersInDepthOrder() {
    for (std::size_t depth = 0; depth < LayerCount; ++depth) {
        if (engine::GameObject* layer = m_Layers[depth].Get()) {
            layer->SetSiblingIndex(static_cast<int>(depth));
        }
    }
}

} // namespace corvel::ui::manager
