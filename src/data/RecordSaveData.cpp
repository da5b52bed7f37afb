/*
 * Finds entries of the save's lists by key, creating missing ones on the way, and runs queries
 * over the same lists. The keyed look-ups all go through FindOrCreate, so even a plain read can
 * append an entry that becomes part of the save. The list queries walk the lists directly and
 * leave them as they are. The passenger checks at the end read module state and part levels
 * through the creating look-ups, so they can append too.
 */
#include "data/RecordSaveData.h"

#include <algorithm>

namespace {

// The first entry that `matches`, or a new entry made by `make` appended to the list.
template <typename Entry, typename Matches, typename Make>
Entry& FindOrCreate(std::vector<Entry>& list, Matches matches, Make make) {
    // Linear search from the front: when a key occurs twice, the earlier entry wins and the later
    // one is not reached from here.
    auto found = std::find_if(list.begin(), list.end(), matches);
    if (found != list.end()) {
        return *found;
    }
    // Growing the vector may move its entries, so references, pointers and iterators taken from
    // this list earlier must not be used after an append.
    return list.emplace_back(make());
}

// Serves entry types whose key is `Id` and whose other fields may start at their defaults; the
// other lists call FindOrCreate with their own matcher and maker.
template <typename Entry>
Entry& FindOrCreateById(std::vector<Entry>& list, std::int32_t id) {
    return FindOrCreate(
        list, [id](const Entry& entry) { return entry.Id == id; },
        [id] {
            Entry entry;
            entry.Id = id;
            return entry;
        });
}

} // namespace

PropData& RecordSaveData::GetGamePropData(std::int32_t id) {
    return FindOrCreateById(Data().GamePropList, id);
}

RecordSaveData::UpgradeData& RecordSaveData::GetUpgradeData(std::int32_t module, std::int32_t id,
                                                            std::int32_t index) {
    return FindOrCreate(
        Data().UpgradeListData,
        [&](const UpgradeData& part) {
            // All three numbers form the key: (4, 2, 0) and (4, 2, 1) are separate parts, each
            // with its own level and construction.
            return part.Module == module && part.Id == id && part.Index == index;
        },
        [&] {
            UpgradeData part;
            part.Module = module;
            part.Id = id;
            part.Index = index;
            return part;
        });
}

RecordSaveData::PlaneData& RecordSaveData::GetPlaneData(std::int32_t id) {
    return FindOrCreate(
        Data().PlaneListData, [id](const PlaneData& plane) { return plane.Id == id; },
        [this, id] {
            PlaneData plane;
            plane.Id = id;
            // Without a table the new entry keeps mastery 0 and grade 0, and later look-ups do not
            // fill them in because the entry then exists. UsePlaneTable therefore has to run
            // before a plane is first looked up.
            if (m_PlaneTable) {
                plane.MasteryValue = m_PlaneTable->GetPlaneMastery(id);
                plane.GradeValue = m_PlaneTable->GetPlaneGrade(id);
            }
            return plane;
        });
}

RecordSaveData::PlaneLineTableData& RecordSaveData::GetPlaneLineTableData(std::int32_t line) {
    return FindOrCreate(
        Data().PlaneTimeTableList,
        [line](const PlaneLineTableData& table) { return table.LineValue == line; },
        [line] {
            PlaneLineTableData table;
            table.LineValue = line;
            return table;
        });
}

RecordSaveData::PlaneTimeTableData& RecordSaveData::GetPlaneTimeTableData(std::int32_t line,
                                                                          std::int32_t time) {
    // The route's entry is found or created first, then the slot inside it. Asking for time 9 on a
    // route with no entry appends both.
    return FindOrCreate(
        GetPlaneLineTableData(line).PlaneTime,
        [time](const PlaneTimeTableData& slot) { return slot.TimeVlaue == time; },
        [time] {
            PlaneTimeTableData slot;
            slot.TimeVlaue = time;
            return slot;
        });
}

RecordSaveData::OfflineTimeData& RecordSaveData::GetOfflineTime(std::int32_t id) {
    return FindOrCreateById(Data().OfflineTimeList, id);
}

RecordSaveData::ShopBulidingData& RecordSaveData::GetShopBuliding(std::int32_t id) {
    return FindOrCreateById(Data().ShopBulidingList, id);
}

RecordSaveData::ShopGiftData& RecordSaveData::GetShopGift(std::int32_t id) {
    return FindOrCreateById(Data().ShopGiftList, id);
}

RecordSaveData::TaskData& RecordSaveData::GetTaskData(std::int32_t id) {
    // The key member is the lower-case `id`, so FindOrCreateById cannot serve this list.
    return FindOrCreate(
        Data().TaskList, [id](const TaskData& task) { return task.id == id; },
        [id] {
            TaskData task;
            task.id = id;
            return task;
        });
}

RecordSaveData::LineLock& RecordSaveData::GetLineLock(std::int32_t line) {
    return FindOrCreate(
        Data().LinesLock, [line](const LineLock& lock) { return lock.Line == line; },
        [line] {
            LineLock lock;
            lock.Line = line;
            return lock;
        });
}

RecordSaveData::FundData& RecordSaveData::GetFundData(std::int32_t index) {
    return FindOrCreate(
        Data().FundList, [index](const FundData& fund) { return fund.Index == index; },
        [index] {
            FundData fund;
            fund.Index = index;
            return fund;
        });
}

const std::vector<RecordSaveData::UpgradeData*>& RecordSaveData::GetUpgradeData(std::int32_t module) {
    // The result lives in a member, so a caller that needs the parts of two modules at once must
    // copy the first list before asking for the second.
    m_UpgradeList.clear();
    for (UpgradeData& part : Data().UpgradeListData) {
        if (part.Module == module) {
            m_UpgradeList.push_back(&part);
        }
    }
    return m_UpgradeList;
}

const std::vector<std::int32_t>& RecordSaveData::GetUpgradeLevel(std::int32_t module, std::int32_t id) {
    // Levels are copied, so unlike the pointers of GetUpgradeData they stay usable after an
    // append, until the next call refills the list.
    m_LevelList.clear();
    for (const UpgradeData& part : Data().UpgradeListData) {
        if (part.Module == module && part.Id == id) {
            m_LevelList.push_back(part.Level);
        }
    }
    return m_LevelList;
}

std::int32_t RecordSaveData::GetModuleTotleLevel(std::int32_t module) const {
    std::int32_t total = 0;
    for (const UpgradeData& part : Data().UpgradeListData) {
        // Only the module number is compared, so the main part's level is included: entries at
        // levels 3, 1 and 0 give 4.
        if (part.Module == module) {
            total += part.Level;
        }
    }
    return total;
}

std::vector<RecordSaveData::TaskData*> RecordSaveData::GetTaskData() {
    std::vector<TaskData*> open;
    for (TaskData& task : Data().TaskList) {
        // Only the claimed flag is tested, so tasks still in progress are returned along with
        // those that are met but unclaimed.
        if (!task.Finished) {
            open.push_back(&task);
        }
    }
    return open;
}

bool RecordSaveData::GetTaskClaimState() const {
    const auto& tasks = Data().TaskList;
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const TaskData& task) { return task.Success && !task.Finished; });
}

std::int32_t RecordSaveData::GetLineUnlockCount() const {
    const auto& locks = Data().LinesLock;
    // A true State means unlocked. Entries that a look-up created start at false and do not count.
    return static_cast<std::int32_t>(
        std::count_if(locks.begin(), locks.end(), [](const LineLock& lock) { return lock.State; }));
}

std::vector<std::int32_t> RecordSaveData::GetLineUnlockList() const {
    std::vector<std::int32_t> lines;
    for (const LineLock& lock : Data().LinesLock) {
        if (lock.State) {
            lines.push_back(lock.Line);
        }
    }
    return lines;
}

bool RecordSaveData::AnyServicePartBuilt(std::int32_t module,
                                         std::initializer_list<std::pair<std::int32_t, std::int32_t>> parts) {
    // Part (0, 0) is the module's main part. This look-up creates its entry when missing, even
    // though the answer is then false.
    if (GetModuleState(module, 0, 0) != GameDefine::AirportModuleState::Upgrade) {
        return false;
    }
    // The search stops at the first part above level 0, so parts later in the list are neither
    // looked up nor created by that call.
    return std::any_of(parts.begin(), parts.end(), [&](const auto& part) {
        return GetUpgradeLevel(module, part.first, part.second) > 0;
    });
}

bool RecordSaveData::GetPeopleToSmoking() {
    // Part ids 1 and 2 both count, with three indices each; one of the six at level 1 is enough.
    return AnyServicePartBuilt(ToInt(GameDefine::AirportModule::SmokingModule),
                               {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
}

bool RecordSaveData::GetPeopleToRestaurabt() {
    // Only id 2 counts, at indices 0 to 4; raising a part with another id does not open the
    // service.
    return AnyServicePartBuilt(ToInt(GameDefine::AirportModule::RestaurantModule),
                               {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
}

bool RecordSaveData::GetPeopleToSupermarket() {
    // The parts differ by id here, 2 to 7, each at index 0.
    return AnyServicePartBuilt(ToInt(GameDefine::AirportModule::SupermarketModule),
                               {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
}

bool RecordSaveData::GetPeopleToVipLounge() {
    return AnyServicePartBuilt(ToInt(GameDefine::AirportModule::VipLoungeModule),
                               {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
}

bool RecordSaveData::GetPeopleToToilet() {
    // Id 1 counts here, where the lounge and the restaurant use id 2.
    return AnyServicePartBuilt(ToInt(GameDefine::AirportModule::ToiletModule),
                               {{1, 0}, {1, 1}, {1, 2}, {1, 3}});
}
