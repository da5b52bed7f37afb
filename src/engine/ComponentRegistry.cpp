/*
 * Keeps one table from type name to factory, where registering a name again replaces its factory.
 * Pointers from Find survive later registrations but not Clear.
 */
#include "engine/ComponentRegistry.h"

#include "engine/GameObject.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    // Built on first use, so static initialisers may register too.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
} // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : &it->second;
}

void ComponentRegistry::Clear() {
    Factories().clear();
}

} // namespace engine
