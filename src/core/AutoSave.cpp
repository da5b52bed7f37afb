#include "core/AutoSave.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/SaveHealth.h"
#include "data/SaveWriter.h"
#include "engine/Time.h"

#include <initializer_list>
#include <string>

const std::initializer_list<std::string_view>& AutoSave::ProgressEvents() {
    static const std::initializer_list<std::string_view> events = {
        GameDefine::ModuleBuildStartEvent,   GameDefine::ModuleBuildEvent,
        GameDefine::AirportPartUpgradeEvent, GameDefine::ShopBuildBuyEvent,
        GameDefine::TaskClaimChangEvent,     GameDefine::RewardGoldPropEvent,
        GameDefine::PlaneStarChangeEvent,    GameDefine::PlaneLineChangeEvent};
    return events;
}

void AutoSave::Awake() {
    for (std::string_view event : ProgressEvents()) {
        EventManager::Add(event, this, &AutoSave::OnProgressChanged);
    }
}

void AutoSave::OnDestroy() {
    for (std::string_view event : ProgressEvents()) {
        EventManager::Remove(event, this, &AutoSave::OnProgressChanged);
    }
    // Whatever is still queued lands before the screen (or a test's save folder) goes away.
    SaveWriter::Flush();
}

void AutoSave::OnProgressChanged(const std::any& /*arg*/) {
    m_SaveDue = true;
}

void AutoSave::Update() {
    // Real seconds: a sped-up airport is not saved more often than a calm one.
    m_SincePlaySave += engine::Time::UnscaledDeltaTime();
    if (m_SaveDue || m_SincePlaySave >= IntervalSeconds) {
        m_SaveDue = false;
        m_SincePlaySave = 0.0f;
        // The moment of leaving is not touched: only quitting and pausing set it.
        GlobalData& data = GlobalData::Instance();
        data.RecordSave.SaveSoon();
        data.LocalSave.SaveSoon();
        data.AdjustSave.SaveSoon();
    }
    if (std::string notice = SaveHealth::TakeNotice(); !notice.empty()) {
        EventManager::Send(GameDefine::ShowShortTipsEvent, std::any(notice));
    }
}
