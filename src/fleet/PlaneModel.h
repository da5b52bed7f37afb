#pragma once

#include "engine/Component.h"

#include <any>
#include <cstdint>

// Puts the special buildings the player bought in the shop into the airport, beside the planes.
class PlaneModel : public engine::Component {
public:
    // The shop's special buildings that stand in the scene.
    static constexpr std::int32_t FirstBuilding = 1;
    static constexpr std::int32_t LastBuilding = 2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShopBuildBuy(const std::any& arg);

private:
    void LoadBuilding(std::int32_t id);
};
