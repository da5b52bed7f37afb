/*
 * Adds up unscaled frame time and flips a flag at DelayTime; the overshoot is dropped, not carried
 * into the next period.
 */
#include "boosts/RealTimeToggle.h"

#include "core/GlobalData.h"
#include "engine/Time.h"

bool RealTimeToggle::Tick() {
    if (GlobalData::Instance().RecordSave.GetGuideState() <= 0) {
        return false;
    }
    TimeCount += engine::Time::UnscaledDeltaTime();
    if (TimeCount < DelayTime) {
        return false;
    }
    TimeCount = 0.0f;
    IsShow = !IsShow;
    return true;
}
