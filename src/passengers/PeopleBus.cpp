/*
 * Moves the tutorial on as the bus drives, but only while it is at the matching step: the guide
 * waypoint sends the bus object along, the stop sends no argument.
 */
#include "passengers/PeopleBus.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/PathMover.h"

namespace {
int GuideIndex() {
    return GlobalData::Instance().LocalSave.GetGuideIndex();
}
} // namespace

void PeopleBus::AttachCallbacks(engine::PathMover& mover) {
    mover.OnWaypoint(GuideWaypoint, Life(), [this] { OnGuide(); });
}

void PeopleBus::OnGuide() {
    if (GuideIndex() == GuideFollowStep) {
        EventManager::Send(GameDefine::GuideNextEvent, Owner());
    }
}

void PeopleBus::OnStopping() {
    if (GuideIndex() == GuideStopStep) {
        EventManager::Send(GameDefine::GuideNextEvent);
    }
}
