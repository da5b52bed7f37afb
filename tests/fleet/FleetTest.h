#pragma once

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fleettest {

// The shipped resources seen through links, with some files replaced by a test's own. Nothing is
// written into the shipped tree.
class ResourceOverlay {
public:
    ResourceOverlay();
    ~ResourceOverlay();
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    // Writes a resource file ("Config/Config_Plane.json") over the shipped one.
    void Write(const std::string& path, const std::string& text);

private:
    std::filesystem::path Materialise(const std::filesystem::path& folder);

    std::filesystem::path m_Shipped;
    testsupport::TempDir m_Folder;
};

// Records what is sent under some event names, as "Name" or "Name:value" for an integer or prop id.
class EventLog {
public:
    explicit EventLog(std::vector<std::string> names);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<std::string>& Events() const { return m_Events; }
    std::size_t Count(std::string_view entry) const;
    void Clear() { m_Events.clear(); }

private:
    struct Listener {
        EventLog* Log;
        std::string Name;
        void OnEvent(const std::any& arg);
    };
    std::vector<std::string> m_Events;
    std::vector<std::unique_ptr<Listener>> m_Listeners;
};

// A started game whose plane, route and facility tables are small ones made for these tests:
// planes 501 (Business, +120 %, stars cost 2, 3, 4, 5, 6), 502 (Intercity, purple, +100 %) and 503
// (Sightseeing, blue, +80 %); lines 1 (Business, ticket 50), 2 (Sightseeing, 100), 3 and 4; ticket
// desks and check both process 10 passengers an hour, so the airport's rate R is 10.
class FleetTest : public testsupport::GameTest {
protected:
    FleetTest();

    static GlobalData& Hub() { return GlobalData::Instance(); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    // Puts a plane into a slot directly, as a fleet screen would have left it.
    static void Assign(std::int32_t plane, std::int32_t line, std::int32_t hour);
    // Every plane record and every slot agree about who flies when.
    static void ExpectTimetableConsistent();

    ResourceOverlay Resources;
};

} // namespace fleettest
