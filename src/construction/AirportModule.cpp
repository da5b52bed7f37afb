/*
 * Keeps the touch parent's path from the prefab and resolves it in Init, so Configure must run
 * first.
 */
#include "construction/AirportModule.h"

#include "construction/ClickableColliders.h"
#include "construction/ConfigFields.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"

void AirportModule::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_TouchParent", m_TouchParentPath);
}

void AirportModule::Init(GameDefine::AirportModule module) {
    m_AirportModule = module;
    if (engine::GameObject* touchParent =
            engine::ObjectAt(*Owner(), m_TouchParentPath, "AirportModule m_TouchParent")) {
        // Id 0 with index 0 stands for the module itself, not a part.
        construction::MakeClickable(*touchParent, module, 0, 0);
    }
}
