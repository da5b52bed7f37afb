#pragma once

#include "ui/LayerDepth.h"

#include <any>
#include <memory>
#include <string>

namespace corvel::ui::manager {

// The argument record of one opening of a panel: where its asset is, which layer it opens in and
// what it is handed. A record is one opening: two records with equal fields are two openings, so
// records are compared by identity and never copied.
class UIAttr {
public:
    // Layer Normal, no data.
    explicit UIAttr(std::string path);
    // Layer Dailog.
    UIAttr(std::string path, std::any data);
    UIAttr(std::string path, std::any data, LayerDepth layer);
    virtual ~UIAttr() = default;
    UIAttr(const UIAttr&) = delete;
    UIAttr& operator=(const UIAttr&) = delete;

    // Asset path, e.g. "UIPrefabs/UIShop/UIShopPanel".
    const std::string& Path() const { return m_Path; }
    // The part of the path after its last "/": the opened panel object's name.
    const std::string& Name() const { return m_Name; }
    const std::any& Data() const { return m_Data; }
    LayerDepth Layer() const { return m_Layer; }

    // The data as the type the panel expects; null when it holds something else or nothing.
    template <typename T>
    const T* DataAs() const {
        return std::any_cast<T>(&m_Data);
    }

private:
    std::string m_Path;
    std::string m_Name;
    std::any m_Data;
    LayerDepth m_Layer;
};

using UIAttrPtr = std::shared_ptr<UIAttr>;

} // namespace corvel::ui::manager
