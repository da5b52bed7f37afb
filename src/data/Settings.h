#pragma once

#include "engine/Json.h"

#include <string>
#include <string_view>

// Values the shipped build configures rather than hard-codes (server addresses, time-outs,
// product ids, tokens), from the resource "Settings". A missing key gives the caller's default.
class Settings {
public:
    // The value under a dotted path ("NetworkTime.Url"); null when absent.
    static const engine::Json& Get(std::string_view path);
    static std::string GetString(std::string_view path, std::string_view fallback);
    static double GetNumber(std::string_view path, double fallback);
    // Replaces one value for the rest of the run (tests point the network time at a local server).
    static void Set(std::string_view path, engine::Json value);
    // Forgets the loaded settings and what Set changed.
    static void Reload();
};
