/*
 * Ties the boost panels and offers to the names they are looked up by, so they can be created from
 * data. It has to run before anything that uses these names is loaded.
 */
#include "boosts/BoostComponents.h"

#include "boosts/UIAddSpeed.h"
#include "boosts/UIAddSpeedPanel.h"
#include "boosts/UIAdditionalPeople.h"
#include "boosts/UIAdditionalPeoplePanel.h"
#include "boosts/UILoan.h"
#include "boosts/UILoanPanel.h"
#include "boosts/UIOfflineProfitPanel.h"
#include "boosts/UIVideoProfitPanel.h"
#include "engine/ComponentRegistry.h"

void RegisterBoostComponents() {
    using engine::ComponentRegistry;
    // Each string matches its class name here; renaming a class must leave the string alone as
    // long as prefabs refer to it.
    ComponentRegistry::Register<UIOfflineProfitPanel>("UIOfflineProfitPanel");
    ComponentRegistry::Register<UIVideoProfitPanel>("UIVideoProfitPanel");
    ComponentRegistry::Register<UIAddSpeed>("UIAddSpeed");
    ComponentRegistry::Register<UIAddSpeedPanel>("UIAddSpeedPanel");
    ComponentRegistry::Register<UIAdditionalPeople>("UIAdditionalPeople");
    ComponentRegistry::Register<UIAdditionalPeoplePanel>("UIAdditionalPeoplePanel");
    ComponentRegistry::Register<UILoan>("UILoan");
    ComponentRegistry::Register<UILoanPanel>("UILoanPanel");
}
