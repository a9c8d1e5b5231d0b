/*
 * Pins down the text form of values: what `obj2str` writes, that `str2obj` restores it, and which
 * input `str2obj` accepts or turns into none.
 */
#include "services/serialization.h"

#include <gtest/gtest.h>

namespace morvask {
namespace {

TEST(Serialization, WritesTheStoredForm) {
    EXPECT_EQ(obj2str(SerialValue::table()), "{\n}");
    // An entry whose value is none is left out.
    EXPECT_EQ(obj2str(SerialValue::table({{"isOpen", true}, {1, 0.25}, {2, 1e15}, {"gone", {}}})),
              "{\n[\"isOpen\"]=true,\n[1]=0.25,\n[2]=1e+15,\n}");
    EXPECT_EQ(obj2str("a\"\\\n"), "\"a\\\"\\\\\\\n\"");
}

TEST(Serialization, ReadsBackWhatItWrote) {
    std::string everyByte;
    // The digit after each byte would be swallowed by a decimal escape written too short: \0
    // before 7 would read as \07.
    for (int byte = 0; byte < 256; ++byte) everyByte += {static_cast<char>(byte), '7'};
    const auto value = SerialValue::table(
        {{"text", everyByte}, {"list", SerialValue::table({{1, -7}, {3, 1.5e-9}})}, {SerialValue::table(), false}});
    EXPECT_EQ(str2obj(obj2str(value)), value);
}

TEST(Serialization, ReadsHandWrittenLiterals) {
    // The nil takes up position 2, so true lands at 3; the later id, -20, replaces 0x1F.
    const auto value = str2obj(" { 'a\\65\\t'; nil, true, -- note\n id = 0x1F, id = -2e1, [nil] = 1, }");
    EXPECT_EQ(value, SerialValue::table({{1, "aA\t"}, {3, true}, {"id", -20}}));
}

TEST(Serialization, AnythingButOneLiteralIsNone) {
    const std::string cases[]{"",       "name",    "quit()",  "1+1",      "1 2",
                              "{1 2}",  "{[1]}",   "{a=}",    "{,}",      "'open",
                              "'a\nb'", "'\\256'", "'\\q'",   "-",        "1e999",
                              "0x",     "{a=1",    "{nil=1}", "{true=1}", std::string(100'000, '{')};
    for (const auto& text : cases) EXPECT_TRUE(str2obj(text).isNone()) << text.substr(0, 20);
}

}  // namespace
}  // namespace morvask
