#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <string>

// Makes the countdown displays of the modules under construction, one per "ModuleBuildStart", on a
// screen canvas. Prefab fields, all optional: "m_Canvas" (object path of the canvas object the
// displays go under; by default the controller's own object when it is on a canvas, else a canvas
// of its own), "m_MainCamera" (object path; the main camera by default) and "m_BuildTimeTemplate"
// (prefab resource of one display, carrying a GameBuildTime; a built-in one by default).
class UIModuleBuildTimeController : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnDestroy() override;

    void OnModuleBuildStart(const std::any& arg);

private:
    std::string m_CanvasPath;
    std::string m_MainCameraPath;
    std::string m_BuildTimeTemplate;
};
