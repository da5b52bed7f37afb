#pragma once

#include <cstdint>
#include <string_view>

// The tutorial's steps with their dialogue in the chosen language.
class GuideConfigData {
public:
    void Read(std::string_view path, std::int32_t language);
};
