/*
 * Turns loosely typed input, prefab JSON fields and event payloads, into modules, vectors and
 * scene objects for the construction code. The field readers write into a variable that already
 * holds its default, and a bad module value is logged and skipped rather than stopping the load.
 * ModuleOf does the same job for events and reports a mismatch by an empty result.
 */
#include "construction/ConfigFields.h"

#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/render/JsonValues.h"

#include <array>
#include <cstdint>

namespace construction {

namespace {

using GameDefine::AirportModule;

// NullModule has no name here, so a field can give it only as a number.
constexpr std::array<std::pair<std::string_view, AirportModule>, 11> ModuleNames{{
    {"PowerModule", AirportModule::PowerModule},
    {"SmokingModule", AirportModule::SmokingModule},
    {"RestaurantModule", AirportModule::RestaurantModule},
    {"SupermarketModule", AirportModule::SupermarketModule},
    {"VipLoungeModule", AirportModule::VipLoungeModule},
    {"ToiletModule", AirportModule::ToiletModule},
    {"TicketModule", AirportModule::TicketModule},
    {"SquareModule", AirportModule::SquareModule},
    {"WaitingModule", AirportModule::WaitingModule},
    {"CheckModule", AirportModule::CheckModule},
    {"AirportModule", AirportModule::AirportModule},
}};

void ReportBad(std::string_view context, std::string_view key, std::string_view expected) {
    engine::LogWarning(engine::Concat(context, ": field \"", key, "\" is not ", expected, "; it is ignored"));
}

} // namespace

void ReadModule(const engine::Json& fields, std::string_view key, AirportModule& out,
                std::string_view context) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (it->is_number_integer()) {
        // 4 is cast to the module with that number, while 11 is past the last one and falls
        // through to the warning. A value written as 2.0 is no integer and is refused too.
        const int number = it->get<int>();
        if (number >= ToInt(AirportModule::NullModule) && number <= ToInt(AirportModule::AirportModule)) {
            out = static_cast<AirportModule>(number);
            return;
        }
    } else if (it->is_string()) {
        for (const auto& [name, module] : ModuleNames) {
            if (name == it->get_ref<const std::string&>()) {
                out = module;
                return;
            }
        }
    }
    ReportBad(context, key, "a module (-1 to 10, or its name)");
}

void ReadVec3(const engine::Json& fields, std::string_view key, glm::vec3& out, std::string_view context) {
    out = engine::ReadVec3(fields, key, out, context);
}

// Paths that lead to no object are skipped, so positions need not match: three paths with the
// second one missing give two objects.
std::vector<engine::GameObject*> ResolvePaths(engine::GameObject& from, const std::vector<std::string>& paths,
                                              std::string_view context) {
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : paths) {
        if (engine::GameObject* object = engine::ObjectAt(from, path, context)) {
            objects.push_back(object);
        }
    }
    return objects;
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, so both types can be
// tried in turn. A number is cast without the range check of ReadModule, so senders must pass a
// valid one.
std::optional<AirportModule> ModuleOf(const std::any& arg) {
    if (const auto* module = std::any_cast<AirportModule>(&arg)) {
        return *module;
    }
    if (const auto* number = std::any_cast<std::int32_t>(&arg)) {
        return static_cast<AirportModule>(*number);
    }
    return std::nullopt;
}

} // namespace construction
