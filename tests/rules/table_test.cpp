/*
 * Feeds broken JSON to a table and expects the error to name the file and the row or line.
 */
#include "rules/table.h"

#include <gmock/gmock.h>

#include "support/folders.h"

namespace morvask {
namespace {

struct Row {
    int sid;
    static Row fromJson(const Json& json) { return {json.get<int>("sid")}; }
};

TEST(RuleTables, AMalformedTableNamesFileAndRow) {
    const Table<Row> table{"Sample", &Row::sid};
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"sid":4},{"sid":"x"}])", R"(res/data/Sample.json, row 2: "sid": a number)"},
        {R"([{"sid":4},{"sid":4}])", "res/data/Sample.json, row 2: its key is taken"},
        {"[\n{},\n{]", "res/data/Sample.json: malformed JSON in line 3"},
    };
    for (const auto& [text, message] : cases) {
        // The same table is asked in each case, so a failed load must not be remembered.
        setTableReader([text](const std::string&) { return text; });
        EXPECT_THAT([&] { table.find(4); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
    // The reader is shared, so later tests need the built tables back.
    test::useBuiltTables();
}

}  // namespace
}  // namespace morvask
