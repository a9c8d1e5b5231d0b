/*
 * Checks that JSON survives a round trip and that bad text or a wrong type throws `JsonError`.
 */
#include "base/json.h"

#include <gtest/gtest.h>

namespace morvask {
namespace {

TEST(Json, WritesWhatItRead) {
    // `z` stands before `a` to show that keys keep their order.
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"名":"x\"y"},"big":4294967295})";
    EXPECT_EQ(Json::parse(text).dump(), text);
}

TEST(Json, RefusesMalformedTextAndWrongShapes) {
    // The last text opens 99999 arrays, which must be refused without exhausting the stack.
    for (const std::string& text :
         {std::string{}, std::string{"{"}, std::string{"\"\xff\""}, std::string(99999, '[')}) {
        EXPECT_THROW(Json::parse(text), JsonError);
    }
    const Json json = Json::parse(R"({"half":0.5,"huge":1e300,"none":null})");
    EXPECT_THROW(json.get<int>("half"), JsonError);
    EXPECT_THROW(json.get<int>("huge"), JsonError);
    // A default replaces a null, but does not hide a value of the wrong type.
    EXPECT_THROW(json.get<std::string>("half", ""), JsonError);
    EXPECT_EQ(json.get("none", 3), 3);
}

}  // namespace
}  // namespace morvask
