/*
 * Builds the record of one opening; the shorter constructors hand over to the last one.
 */
#include "ui/UIAttr.h"

namespace corvel::ui::manager {

namespace {
std::string NameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

UIAttr::UIAttr(std::string path) : UIAttr(std::move(path), std::any(), LayerDepth::Normal) {}

UIAttr::UIAttr(std::string path, std::any data)
    : UIAttr(std::move(path), std::move(data), LayerDepth::Dailog) {}

// The name is cut from m_Path, not from the moved-out parameter, so m_Path must stay declared
// before m_Name.
UIAttr::UIAttr(std::string path, std::any data, LayerDepth layer)
    : m_Path(std::move(path)), m_Name(NameOf(m_Path)), m_Data(std::move(data)), m_Layer(layer) {}

} // namespace corvel::ui::manager
