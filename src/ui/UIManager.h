#pragma once

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "ui/LayerDepth.h"
#include "ui/UIAttr.h"
#include "ui/UIPanelManager.h"

#include <array>
#include <map>

namespace corvel::ui::manager {

// The single entry point for opening and closing panels. It lives on the persistent object
// "[UIManager]"; the canvas, its layers and the panels belong to the current scene, so whatever
// the manager remembers of them is checked for life before use.
class UIManager : public engine::Component {
public:
    // The one manager, or null before start-up made it.
    static UIManager* Instance();

    // Opens a panel outside the stack; null when it cannot be opened. A record that is already
    // open gives its existing panel.
    engine::GameObject* ShowPanel(const UIAttrPtr& attr);
    // Opens a panel on the stack, hiding the stacked panel beneath it.
    engine::GameObject* ShowPanelStack(const UIAttrPtr& attr);
    void ClosePanelStack();
    void ClosePanel(const UIAttr* attr);
    // Destroys the record's panel at once; nothing when the record is not open.
    void DestroyUI(const UIAttr* attr);
    // The record's open panel, or a new one instantiated as the last child of its layer; null when
    // there is no canvas or no asset at the record's path.
    engine::GameObject* GetPanel(const UIAttrPtr& attr);

    bool IsOpen(const UIAttr* attr) const;
    UIPanelManager& PanelManager() { return m_PanelManager; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct SceneRef {
        engine::GameObject* Object = nullptr;
        engine::LifeToken Life;
        engine::GameObject* Get() const { return Life.IsAlive() ? Object : nullptr; }
    };
    struct OpenPanel {
        UIAttrPtr Attr;
        SceneRef Panel;
    };

    // The layer object for a depth, made under the canvas when the scene has none.
    engine::GameObject* GetParent(LayerDepth layer);
    void PutLayersInDepthOrder();

    std::map<const UIAttr*, OpenPanel> m_UiPanelDictionary;
    UIPanelManager m_PanelManager{*this};
    std::array<SceneRef, LayerCount> m_Layers;
};

} // namespace corvel::ui::manager
