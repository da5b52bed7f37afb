#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace testsupport {

// Tables of cases name each case by its Name field, in failure messages (bring it in with
// `using testsupport::PrintTo;` beside the case type) and in test names (CaseName()).
template <typename Case>
requires requires(const Case& tested) {
    tested.Name;
}
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.Name;
}

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.Name;
    }
};

} // namespace testsupport
