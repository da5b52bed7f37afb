/*
 * Loads a play script and refuses it before the run if a line names something that cannot exist.
 * Load reads the text, parses it, fills the facility table and passes all three to Check, which
 * asks Problem about each command in order and stops at the first complaint. Throughout, an empty
 * string means there is no problem, and a failure leaves Load as an Error with nullopt.
 */
#include "app/ScriptCheck.h"

#include "app/SaveKeys.h"
#include "app/ScriptPanels.h"
#include "data/DataFilePath.h"
#include "data/UpgradeConfigData.h"
#include "engine/PrefabPaths.h"
#include "engine/Resources.h"
#include "ui/LayerDepth.h"

#include <fstream>
#include <sstream>

namespace playscript {

namespace {

std::string PartText(const AirportPartData& part) {
    return std::to_string(ToInt(part.Module)) + " " + std::to_string(part.Id) + " " +
           std::to_string(part.Index);
}

// The reason a command names something that cannot exist, or empty.
std::string Problem(const Action& action, const engine::PrefabPaths& objects,
                    const UpgradeConfigData& parts) {
    // Tells whether the path is possible at all, not whether the object is there at that moment;
    // the runner finds that out when it plays the line.
    auto path = [&objects](const std::string& text) {
        return objects.CanName(text) ? std::string() : "no object can be at " + text;
    };
    auto part = [&parts](const AirportPartData& data) {
        return parts.GetData(data) != nullptr ? std::string()
                                              : "the facility table has no part " + PartText(data);
    };
    if (const auto* tap = std::get_if<TapObject>(&action)) {
        return path(tap->Path);
    }
    if (const auto* expect = std::get_if<ExpectObject>(&action)) {
        return path(expect->Path);
    }
    if (const auto* until = std::get_if<Until>(&action)) {
        return path(until->Path);
    }
    if (const auto* tap = std::get_if<TapPart>(&action)) {
        return part({static_cast<GameDefine::AirportModule>(tap->Module), tap->Id, tap->Index});
    }
    if (const auto* open = std::get_if<Open>(&action)) {
        std::string reason;
        return scriptpanels::CanOpen(open->Panel, open->Arguments, reason) ? std::string() : reason;
    }
    if (const auto* expect = std::get_if<ExpectSave>(&action)) {
        std::string reason;
        // The key is parsed here only to test it; the runner parses the same words again when it
        // reads the value.
        auto key = SaveKey::Parse(expect->Key, reason);
        if (!key) {
            return reason;
        }
        // Only level and state keys name a part, so a key such as "gold" or "prop ID" passes
        // without a table lookup.
        return key->Part() ? part(*key->Part()) : std::string();
    }
    // Commands that name no object, part, panel or key, such as waits and drags, have nothing to
    // check.
    return {};
}

} // namespace

std::optional<Error> Check(const Script& script, const engine::PrefabPaths& objects,
                           const UpgradeConfigData& parts) {
    for (const Command& command : script.Commands) {
        if (std::string problem = Problem(command.Do, objects, parts); !problem.empty()) {
            return Error{command.Line, std::move(problem)};
        }
    }
    return std::nullopt;
}

engine::PrefabPaths ShippedObjectPaths() {
    engine::PrefabPaths paths;
    for (const char* folder : {"UIPrefabs", "Prefabs", "Scenes"}) {
        paths.AddFolder(engine::Resources::Root() / folder);
    }
    // These layers are registered as root names apart from the folders, because the panel manager
    // makes them; without them a path starting at a layer could be refused.
    for (std::string_view layer : corvel::ui::manager::LayerNames) {
        paths.AddRootName(std::string(layer));
    }
    return paths;
}

std::optional<Script> Load(const std::filesystem::path& file, Error& error) {
    std::ifstream stream(file);
    if (!stream) {
        error = {0, "cannot read the file"};
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    std::optional<Script> script = Parse(text.str(), error);
    if (!script) {
        return std::nullopt;
    }
    UpgradeConfigData parts;
    // The table has to be filled before Check, which looks up each named part in it.
    parts.Read(DataFilePath::UpgradeConfigData);
    if (auto problem = Check(*script, ShippedObjectPaths(), parts)) {
        error = *problem;
        return std::nullopt;
    }
    return script;
}

} // namespace playscript
