/*
 * Sets up the small world the arrival tests run in: fixture tables are copied to a temporary
 * directory, generated sounds are added, the resource loader is pointed there, and the audio
 * manager and airport are created. The helpers then build paths and points under that airport, and
 * EventCatcher listens to one event for as long as it lives.
 */
#include "ArrivalComponentsFixture.h"

#include "audio/AudioManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/ArrivalStats.h"
#include "support/WavFile.h"

#include <filesystem>

namespace arrivaltest {

EventCatcher::EventCatcher(std::string_view name) : m_Name(name) {
    EventManager::Add(m_Name, this, &EventCatcher::OnEvent);
}

// The manager was given this object's address, so the handler has to be removed, with the same
// name and method, before the object goes.
EventCatcher::~EventCatcher() {
    EventManager::Remove(m_Name, this, &EventCatcher::OnEvent);
}

ArrivalTest::ArrivalTest() {
    namespace fs = std::filesystem;
    fs::copy(fs::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/arrivals_resources", m_Resources.Path(),
             fs::copy_options::recursive);
    fs::create_directories(m_Resources.Path() / "Sound");
    for (const char* sound : {"get_coin", "station_broadcast", "plane_fly"}) {
        testsupport::WriteToneWav(m_Resources.Path() / "Sound" / (std::string(sound) + ".wav"), 20.0);
    }
    // The root must be switched before the upgrade table is read below, as that path is relative
    // to it.
    engine::Resources::SetRoot(m_Resources.Path());
    engine::Resources::Clear();
    arrivals::RegisterArrivalComponents();
    GlobalData::Instance().UpgradeConfig.Read("Config/Config_UpGrade");
    // The statistics are shared by all tests in the process, and the fixed seed makes random draws
    // repeat from run to run.
    ArrivalStats::Get().Reset();
    engine::Random::Seed(7);
    m_Audio = engine::GameObject::Create("[AudioManager]")->AddComponent<AudioManager>();
    m_Airport = engine::GameObject::Create("Airport");
}

ArrivalTest::~ArrivalTest() {
    // Later tests in the same process expect the game's own resources, and the cache must not keep
    // entries from the temporary directory.
    engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
    engine::Resources::Clear();
}

void ArrivalTest::SetLevel(const AirportPartData& part, std::int32_t level) {
    Save().SetUpgradeLevel(ToInt(part.Module), part.Id, part.Index, level);
}

engine::GameObject* ArrivalTest::MakePath(const std::string& name, const std::vector<glm::vec3>& points) {
    engine::GameObject* path = engine::GameObject::Create(name, m_Airport);
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::GameObject::Create("Point" + std::to_string(i), path)->SetPosition(points[i]);
    }
    return path;
}

engine::GameObject* ArrivalTest::MakePoint(const std::string& name, const glm::vec3& position) {
    engine::GameObject* point = engine::GameObject::Create(name, m_Airport);
    point->SetPosition(position);
    return point;
}

std::size_t ArrivalTest::SoundsPlayed(std::string_view name) const {
    std::size_t played = 0;
    for (const auto& channel : m_Audio->Channels()) {
        played += channel->Name == name ? 1 : 0;
    }
    return played;
}

} // namespace arrivaltest
