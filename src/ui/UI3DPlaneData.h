#pragma once

#include <cstdint>

// Argument of "UIShow3DPlane": which plane the 3D view shows, and how.
struct UI3DPlaneData {
    std::int32_t PlaneId = 0;
    // DetailsPanel: the turntable behind the plane details; ShopReveal: the shop's reveal.
    std::int32_t ShopPanel = 0;
    static constexpr std::int32_t DetailsPanel = 0;
    static constexpr std::int32_t ShopReveal = 1;
};
