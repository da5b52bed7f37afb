#include "engine/JsonReflect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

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
    value.Speed = 0.1f;
    value.On = true;
    value.Name = "机场";
    value.Items = {{1, Colour::Red}};
    EXPECT_EQ(ToJsonText(value), R"({"Id":3,"Kind":7,"Ticks":639000000000000000,"Speed":0.1,"On":true,)"
                                 R"("Name":"机场","Items":[{"Id":1,"Kind":0}],"Maybe":null})");
}

TEST(JsonReflect, RoundTripsAndKeepsDefaultsForAbsentKeys) {
    auto value = FromJsonText<Derived>(R"({"Speed":5,"Unknown":[1,2],"Items":[{"Id":4}],"Maybe":{"Id":9}})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Id, 0);
    EXPECT_FLOAT_EQ(value->Speed, 5.0f);
    ASSERT_EQ(value->Items.size(), 1u);
    EXPECT_EQ(value->Items[0].Id, 4);
    ASSERT_TRUE(value->Maybe);
    EXPECT_EQ(value->Maybe->Id, 9);
    EXPECT_EQ(ToJsonText(*FromJsonText<Derived>(ToJsonText(*value))), ToJsonText(*value));
}

TEST(JsonReflect, WholeFloatsGetAPointZero) {
    Derived value;
    value.Speed = 5.0f;
    EXPECT_NE(ToJsonText(value).find(R"("Speed":5.0)"), std::string::npos);
}

TEST(JsonReflect, RejectsDocumentsThatDoNotFit) {
    struct Case {
        const char* Text;
    };
    for (const char* text :
         {"", "null", "{", "[1]", R"({"Id":"three"})", R"({"Id":1.5})", R"({"On":1})",
          R"({"Id":99999999999})", R"({"Items":{"Id":1}})", R"({"Items":[{"Id":true}]})"}) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Derived>(text, &error)) << text;
    }
    EXPECT_TRUE(FromJsonText<Derived>(R"({"Id":2.0,"Name":null,"Items":null})"));
}

TEST(Json, KeepsTheExactTextOfDecimals) {
    auto json = ParseJson(R"({"a":6508.0,"b":0.1000000000000000055511151231257827,"c":[1E+30,-2]})");
    ASSERT_TRUE(json);
    EXPECT_EQ(RawNumberText((*json)["a"]), "6508.0");
    EXPECT_EQ(WriteJson(*json), R"({"a":6508.0,"b":0.1000000000000000055511151231257827,"c":[1E+30,-2]})");
    EXPECT_DOUBLE_EQ(*NumberAsDouble((*json)["a"]), 6508.0);
    EXPECT_FALSE(ParseJson("{\"a\":}"));
}
