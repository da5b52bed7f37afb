/*
 * Checks JSON at two levels: structs that list their members in JsonFields and pass through
 * ToJsonText and FromJsonText, and plain documents handled by ParseJson and WriteJson. Derived
 * gathers the member kinds under test, from numbers and an enum to nested lists and an optional. A
 * document that does not fit gives an empty result, with a reason in the error string if one is
 * passed.
 */
#include "engine/JsonReflect.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

// Blue is 7 rather than 1, so writing the position instead of the value would show.
enum class Colour : std::int32_t { Red = 0, Blue = 7 };

struct Base {
    int Id = 0;
    Colour Kind = Colour::Red;
    static constexpr auto JsonFields() { return std::tuple{JSON_FIELD(Base, Id), JSON_FIELD(Base, Kind)}; }
};

struct Derived : Base {
    std::int64_t Ticks = 0;
    float Speed = 0.0f;
    bool On = false;
    std::string Name;
    std::vector<Base> Items;
    std::optional<Base> Maybe;
    static constexpr auto JsonFields() {
        // This function hides Base::JsonFields, so the base's tuple is joined in by hand; without
        // it Id and Kind would be neither written nor read. Tuple order is output order.
        return std::tuple_cat(Base::JsonFields(),
                              std::tuple{JSON_FIELD(Derived, Ticks), JSON_FIELD(Derived, Speed),
                                         JSON_FIELD(Derived, On), JSON_FIELD(Derived, Name),
                                         JSON_FIELD(Derived, Items), JSON_FIELD(Derived, Maybe)});
    }
};

} // namespace

TEST(JsonReflect, WritesFieldsInDeclarationOrderBaseFirst) {
    Derived value;
    value.Id = 3;
    value.Kind = Colour::Blue;
    value.Ticks = 639'000'000'000'000'000;
    // Widened to double, 0.1f is about 0.10000000149; the expected 0.1 needs the shortest text
    // that identifies the float.
    value.Speed = 0.1f;
    value.On = true;
    value.Name = "机场";
    value.Items = {{1, Colour::Red}};
    EXPECT_EQ(ToJsonText(value), R"({"Id":3,"Kind":7,"Ticks":639000000000000000,"Speed":0.1,"On":true,)"
                                 R"("Name":"机场","Items":[{"Id":1,"Kind":0}],"Maybe":null})");
}

TEST(JsonReflect, RoundTripsAndKeepsDefaultsForAbsentKeys) {
    // A whole number is accepted for a float, an unknown key is skipped, and the list element
    // without Kind keeps its default.
    auto value = FromJsonText<Derived>(R"({"Speed":5,"Unknown":[1,2],"Items":[{"Id":4}],"Maybe":{"Id":9}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Id, 0);
    EXPECT_FLOAT_EQ(value->Speed, 5.0f);
    ASSERT_EQ(value->Items.size(), 1u);
    EXPECT_EQ(value->Items[0].Id, 4);
    ASSERT_TRUE(value->Maybe);
    EXPECT_EQ(value->Maybe->Id, 9);
    // The structs have no operator==, so the round trip is compared as text.
    EXPECT_EQ(ToJsonText(*FromJsonText<Derived>(ToJsonText(*value))), ToJsonText(*value));
}

TEST(JsonReflect, WholeFloatsGetAPointZero) {
    Derived value;
    value.Speed = 5.0f;
    EXPECT_NE(ToJsonText(value).find(R"("Speed":5.0)"), std::string::npos);
}

TEST(JsonReflect, TheLargestFloatsReadBackAsWritten) {
    // The shortest text for the largest float, 3.4028235e38, is slightly above it when read as a
    // double. A plain comparison with max() would refuse it, so the range check has to allow for
    // rounding.
    for (float largest : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}) {
        Derived value;
        value.Speed = largest;
        auto again = FromJsonText<Derived>(ToJsonText(value));
        ASSERT_TRUE(again) << ToJsonText(value);
        EXPECT_EQ(again->Speed, largest);
    }
    // Beyond rounding distance the value does not fit.
    EXPECT_FALSE(FromJsonText<Derived>(R"({"Speed":3.41e38})"));
}

TEST(JsonReflect, RejectsDocumentsThatDoNotFit) {
    struct Case {
        const char* Text;
    };
    // Types are strict: a bool does not take 1, and an int takes no fraction. 99999999999 is past
    // the 32-bit limit of 2147483647, and 9.3e18 is just past the 64-bit one of about 9.22e18.
    for (const char* text :
         {"", "null", "{", "[1]", R"({"Id":"three"})", R"({"Id":1.5})", R"({"On":1})",
          R"({"Id":99999999999})", R"({"Items":{"Id":1}})", R"({"Items":[{"Id":true}]})",
          // Range before cast: each of these would be undefined behaviour if cast first.
          R"({"Id":1e300})", R"({"Ticks":9.3e18})", R"({"Ticks":-1e19})", R"({"Speed":1e300})"}) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Derived>(text, &error)) << text;
    }
    // A number with a zero fraction still counts as an integer, and null is accepted for a string
    // or a list.
    EXPECT_TRUE(FromJsonText<Derived>(R"({"Id":2.0,"Name":null,"Items":null})"));
    // This is exactly -2^63, so the lower bound is inclusive.
    EXPECT_EQ(FromJsonText<Derived>(R"({"Ticks":-9.223372036854775808e18})")->Ticks, INT64_MIN);
}

TEST(Json, RepeatedKeysKeepTheirFirstPlaceAndLastValueInSmallAndLargeObjects) {
    for (int members : {3, 40}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        }
        // The loop leaves a trailing comma, so the repeats can follow directly. k1 changes from a
        // number to an object, and k0 must stay first while taking the later value; the member
        // count does not grow.
        text += R"("k1":{"deep":[1,2]},"k0":"last"})";
        auto json = ParseJson(text);
        ASSERT_TRUE(json);
        EXPECT_EQ(json->size(), static_cast<std::size_t>(members));
        EXPECT_EQ(json->begin().key(), "k0");
        EXPECT_EQ((*json)["k0"], "last");
        EXPECT_EQ(WriteJson((*json)["k1"]), R"({"deep":[1,2]})");
        EXPECT_EQ((*json)["k2"], 2);
    }
}

TEST(Json, RefusesNestingDeeperThanTheCapWithoutCrashing) {
    std::string error;
    // Nesting exactly as deep as the cap is still accepted.
    std::string deep = std::string(MaxJsonDepth, '[') + std::string(MaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deep));
    // A parser that recursed once per bracket without a limit could exhaust the stack here.
    std::string deeper = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"b\":1}";
    EXPECT_FALSE(ParseJson(deeper, &error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
}

TEST(Json, KeepsTheExactTextOfDecimals) {
    // b has more digits than a double can hold, so keeping it means storing the source text; the
    // capital E and plus sign of 1E+30 survive for the same reason.
    auto json = ParseJson(R"({"a":6508.0,"b":0.1000000000000000055511151231257827,"c":[1E+30,-2]})");
    ASSERT_TRUE(json);
    EXPECT_EQ(RawNumberText((*json)["a"]), "6508.0");
    EXPECT_EQ(WriteJson(*json), R"({"a":6508.0,"b":0.1000000000000000055511151231257827,"c":[1E+30,-2]})");
    EXPECT_DOUBLE_EQ(*NumberAsDouble((*json)["a"]), 6508.0);
    EXPECT_FALSE(ParseJson("{\"a\":}"));
}
