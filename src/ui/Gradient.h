#pragma once

#include "engine/Json.h"
#include "engine/ui/Color.h"

#include <vector>

namespace corvel::ui {

// A colour gradient over 0..1: colour keys and alpha keys, each blended linearly between its
// neighbours and held flat before the first and after the last.
class Gradient {
public:
    struct ColorKey {
        engine::ui::Color Color{1.0f};
        float Time = 0.0f;
    };
    struct AlphaKey {
        float Alpha = 1.0f;
        float Time = 0.0f;
    };

    Gradient() = default;
    // Keys are kept sorted by time.
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    const std::vector<ColorKey>& ColorKeys() const { return m_ColorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return m_AlphaKeys; }
    // White without colour keys, opaque without alpha keys.
    engine::ui::Color Evaluate(float time) const;

    // {"colorKeys": [{"color": "#FFD24A", "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}]}
    static Gradient FromJson(const engine::Json& json);

private:
    std::vector<ColorKey> m_ColorKeys;
    std::vector<AlphaKey> m_AlphaKeys;
};

} // namespace corvel::ui
