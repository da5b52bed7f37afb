#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <string>

// Makes the countdown displays of the modules under construction, one per "ModuleBuildStart",
// as children of its own object on the screen canvas. Prefab fields: "m_MainCamera" (object path;
// the main camera when left out) and "m_BuildTimeTemplate" (prefab resource of one countdown
// display, carrying a GameBuildTime).
class UIModuleBuildTimeController : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnDestroy() override;

    void OnModuleBuildStart(const std::any& arg);

private:
    std::string m_MainCameraPath;
    std::string m_BuildTimeTemplate;
};
