#pragma once

#include "engine/Component.h"

// The persistent root "[GlobalObject]" that carries the long-lived services across scenes:
// "[UIManager]", "[AudioManager]", "[TimeManager]" and "[Platform]", in that order.
class GlobalObject : public engine::Component {
public:
    // Builds the root and initialises the data hub; does nothing when the root already exists.
    // Runs once when the application starts, before the first scene loads.
    static void OnStartup();
    static engine::GameObject* Root();

    void OnDestroy() override;
};
