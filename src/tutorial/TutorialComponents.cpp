/*
 * Ties the guide panel's class to the name prefabs use.
 */
#include "tutorial/TutorialComponents.h"

#include "engine/ComponentRegistry.h"
#include "tutorial/UIGuidePanel.h"

void RegisterTutorialComponents() {
    engine::ComponentRegistry::Register<UIGuidePanel>("UIGuidePanel");
}
