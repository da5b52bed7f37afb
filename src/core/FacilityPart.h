#pragma once

#include <cstdint>

// What a facility part's tappable object tells the things built into it (a toilet door learns
// which of the module's parts it belongs to), without them knowing the construction layer.
class FacilityPart {
public:
    virtual std::int32_t GetPartIndex() const = 0;

protected:
    ~FacilityPart() = default;
};
