#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>

// The model of a facility module at one level. Prefab field: "m_TouchParent", the object whose
// colliders are the module's clickable body.
class AirportModule : public engine::Component {
public:
    void Configure(const engine::Json& fields);

    // Makes every enabled collider under the touch parent select the module's main part.
    void Init(GameDefine::AirportModule module);
    GameDefine::AirportModule Module() const { return m_AirportModule; }

private:
    std::string m_TouchParentPath;
    GameDefine::AirportModule m_AirportModule = GameDefine::AirportModule::NullModule;
};
