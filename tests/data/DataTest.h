#pragma once

#include "core/GlobalData.h"
#include "support/GameTest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datatest {

// A headless game whose resources are the small tables of tests/fixtures/data_tables (with their own
// analytics tokens) instead of the shipped ones.
class DataTest : public testsupport::GameTest {
protected:
    DataTest();
    ~DataTest() override;

    static GlobalData& Hub() { return GlobalData::Instance(); }
    // Reads the eight balance tables and the text tables (in `language`) from the fixture.
    static void ReadTables(std::int32_t language = 10);
    // The analytics events appended so far, one JSON line each.
    std::vector<std::string> AnalyticsLines() const;

private:
    std::filesystem::path m_PreviousRoot;
};

} // namespace datatest
