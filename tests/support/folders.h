#pragma once

#include <filesystem>
#include <string>

namespace morvask::test {

/// The checkout.
std::filesystem::path sourceFolder();

/// The folder that holds the programs and the packed "res".
std::filesystem::path buildFolder();

/// The whole of a file; throws when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

/// Lets the rule tables read the packed content, for tests that start nothing else.
void useBuiltTables();

/// A fresh folder that goes with the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace morvask::test
