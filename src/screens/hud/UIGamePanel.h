#pragma once

#include "engine/Component.h"

// Marks the root of the main screen's HUD ("Canvas/NormalLayer/UIGamePanel").
class UIGamePanel : public engine::Component {};
