/*
 * Gives data tests a fixed set of resource files and settings, and puts the previous ones back
 * afterwards.
 */
#include "DataTest.h"

#include "data/DataFilePath.h"
#include "data/Settings.h"
#include "engine/Resources.h"

#include <fstream>

namespace datatest {

DataTest::DataTest() : m_PreviousRoot(engine::Resources::Root()) {
    // The root must change before the settings are reloaded, since they are read from it; the
    // destructor keeps the same order.
    engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/data_tables");
    // The fixture's settings hold the test tokens and a network-time address that is never reached.
    Settings::Reload();
}

DataTest::~DataTest() {
    engine::Resources::SetRoot(m_PreviousRoot);
    Settings::Reload();
}

void DataTest::ReadTables(std::int32_t language) {
    GlobalData& hub = Hub();
    hub.ReadTextTables(language);
    hub.ReadBalanceTables();
}

std::vector<std::string> DataTest::AnalyticsLines() const {
    std::vector<std::string> lines;
    // If nothing was sent the file may not exist; the stream then fails to open and the list stays
    // empty.
    std::ifstream file(SaveFolder() / "analytics.log");
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace datatest
