#pragma once

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// A headless game: its own engine, save folder and device clock, and a fresh data hub. When the
// test ends its engine puts the device clock and the engine's other process-wide state back.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Runs the start-up hook (persistent root, data hub initialisation).
    void StartUp();
    // Steps `seconds` of real time in frames of `frame` seconds.
    void Play(double seconds, double frame = 1.0 / 60.0);
    std::filesystem::path SaveFolder() const { return m_DataDir.Path() / "Save"; }
    std::string ReadSave(std::string_view name) const;
    void WriteSave(std::string_view name, std::string_view text) const;

    TempDir m_DataDir;
    engine::ManualClock m_Clock{engine::FromCivil({2026, 12, 23, 9, 0, 0})};
    engine::Engine m_Engine;
};

} // namespace testsupport
