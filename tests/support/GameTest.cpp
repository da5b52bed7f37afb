#include "support/GameTest.h"

#include "app/GameComponents.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/SaveHealth.h"
#include "data/SaveWriter.h"
#include "data/Settings.h"
#include "engine/Resources.h"
#include "platform/Platform.h"
#include "platform/ScriptedNativeSide.h"
#include "screens/GlobalObject.h"
#include "screens/Scenes.h"

#include <fstream>
#include <memory>

namespace testsupport {

GameTest::GameTest() {
    engine::SetClock(&m_Clock);
    DataFilePath::SetPersistentDataPath(m_DataDir.Path().string());
    GlobalData::ResetInstance();
    GameApp::ResetState();
    SaveHealth::Reset();
    Settings::Reload();
    // Tests never reach out to the network unless they point it at their own server.
    Settings::Set("NetworkTime.Url", "http://127.0.0.1:9/");
    // Each test builds what it needs; the whole airport comes with RunSimulation.
    Scenes::Register(m_Engine, Scenes::Airport::LeftOut);
}

GameTest::~GameTest() {
    // Autosaves still queued land before the save folder is removed.
    SaveWriter::Flush();
    Platform::ResetState();
}

void GameTest::StartUp() {
    // As in a headless run: analytics reach the log; no video is ready unless a test says so.
    auto native = std::make_unique<ScriptedNativeSide>();
    native->VideoReady = false;
    Platform::SetNativeSide(std::move(native));
    RegisterGameComponents();
    GlobalObject::OnStartup();
}

void GameTest::Play(double seconds, double frame) {
    for (double played = 0.0; played + 1e-9 < seconds; played += frame) {
        m_Engine.Step(frame);
    }
}

std::string GameTest::ReadSave(std::string_view name) const {
    std::ifstream stream(SaveFolder() / std::string(name));
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void GameTest::WriteSave(std::string_view name, std::string_view text) const {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / std::string(name)) << text;
}

} // namespace testsupport
