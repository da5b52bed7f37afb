#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvel::ui::manager {

// The depth layer a panel opens in. The value is also the layer object's child position under the
// canvas, so higher layers draw above lower ones.
enum class LayerDepth : int {
    Normal = 0,
    Dailog = 1,
    Tips = 2,
    Guide = 3,
    Load = 4,
};

inline constexpr std::size_t LayerCount = 5;

// Names of the layer objects under the canvas, indexed by LayerDepth.
inline constexpr std::array<std::string_view, LayerCount> LayerNames{"NormalLayer", "DialogLayer",
                                                                     "TipsLayer", "GuideLayer", "LoadLayer"};

} // namespace corvel::ui::manager
