/*
 * Computes a colour at a given time from two independent key lists, one for colour and one for
 * alpha. Evaluate runs each list through the shared Sample template and joins the results. Sample
 * relies on keys in time order; the constructor sorts them, and FromJson builds through it, so
 * JSON entries may come in any order.
 */
#include "ui/Gradient.h"

#include "engine/ui/JsonFields.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace corvel::ui {

namespace {

// The read callable picks the value to blend out of a key, so one search serves both lists. With
// value 0 at time 0.2 and 1 at 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25 and a result of 0.25.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float time, Value none, Read read) {
    if (keys.empty()) {
        return none;
    }
    if (time <= keys.front().Time) {
        return read(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Of two keys at the same time, the first applies at exactly that time and the second just
        // after it, which makes a hard step.
        if (time <= keys[i].Time) {
            float span = keys[i].Time - keys[i - 1].Time;
            float t = span > 0.0f ? (time - keys[i - 1].Time) / span : 1.0f;
            return read(keys[i - 1]) + (read(keys[i]) - read(keys[i - 1])) * t;
        }
    }
    return read(keys.back());
}

} // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : m_ColorKeys(std::move(colorKeys)), m_AlphaKeys(std::move(alphaKeys)) {
    auto byTime = [](const auto& a, const auto& b) { return a.Time < b.Time; };
    // The sort is stable because the given order of keys with equal times decides which side of a
    // step each one colours.
    std::stable_sort(m_ColorKeys.begin(), m_ColorKeys.end(), byTime);
    std::stable_sort(m_AlphaKeys.begin(), m_AlphaKeys.end(), byTime);
}

engine::ui::Color Gradient::Evaluate(float time) const {
    // Only red, green and blue are taken here; an alpha inside a colour key has no effect.
    glm::vec3 rgb =
        Sample(m_ColorKeys, time, glm::vec3(1.0f), [](const ColorKey& key) { return glm::vec3(key.Color); });
    float alpha = Sample(m_AlphaKeys, time, 1.0f, [](const AlphaKey& key) { return key.Alpha; });
    return {rgb, alpha};
}

Gradient Gradient::FromJson(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    if (auto keys = json.find("colorKeys"); keys != json.end() && keys->is_array()) {
        for (const auto& entry : *keys) {
            ColorKey key;
            fields::Read(entry, "color", key.Color);
            fields::Read(entry, "time", key.Time);
            colorKeys.push_back(key);
        }
    }
    if (auto keys = json.find("alphaKeys"); keys != json.end() && keys->is_array()) {
        for (const auto& entry : *keys) {
            AlphaKey key;
            fields::Read(entry, "alpha", key.Alpha);
            fields::Read(entry, "time", key.Time);
            alphaKeys.push_back(key);
        }
    }
    return Gradient(std::move(colorKeys), std::move(alphaKeys));
}

} // namespace corvel::ui
