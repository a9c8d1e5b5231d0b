#include "support/declared_routes.h"

#include <filesystem>
#include <regex>

#include "support/folders.h"

namespace morvask::test {

std::set<std::string> routesInHeaders() {
    std::set<std::string> names;
    const std::regex topLevelStruct{R"(^struct (\w+))", std::regex::multiline};
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "src/screens/common/routes")) {
        const std::string text = readWholeFile(file.path());
        for (std::sregex_iterator it{text.begin(), text.end(), topLevelStruct}, end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

}  // namespace morvask::test
