#include "app/Simulation.h"
#include "core/GlobalData.h"
#include "engine/DecimalJson.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

// The headless run's summary carries the flight figures: take-offs paid, what flights and the hourly
// income paid, and the passengers carried so far.
class FlightReport : public testsupport::GameTest {};

TEST_F(FlightReport, TheSimulationSummaryHasTheFlightFigures) {
    SimulationOptions options;
    options.Seconds = 2.0;
    options.SkipTutorial = true;
    const SimulationReport report = RunSimulation(m_Engine, options);
    const engine::Json& values = report.Values;
    ASSERT_TRUE(values.contains("flights"));
    EXPECT_TRUE(values["flights"].is_number_integer());
    ASSERT_TRUE(values.contains("income"));
    EXPECT_TRUE(values["income"]["flights"].is_number_integer());
    EXPECT_TRUE(values["income"]["hourly"].is_number_integer());
    ASSERT_TRUE(values.contains("transported"));
    const Decimal carried =
        GlobalData::Instance().RecordSave.GetGamePropCount(GameDefine::GameProp::TransportPeople);
    EXPECT_EQ(values["transported"], engine::ToJson(carried));
}

} // namespace
