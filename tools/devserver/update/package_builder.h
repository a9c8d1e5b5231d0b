#pragma once

#include <map>
#include <string>
#include <string_view>

namespace morvask::devserver {

/// The content of each file by its path, such as "res/data/Vip.json".
using PackageFiles = std::map<std::string, std::string>;

/// A zip archive of at least one file. Paths are taken as they are: judging them is the client's business.
std::string buildArchive(const PackageFiles& files);

/// An update package that a client holding the matching public key installs as `version`.
std::string buildPackage(const PackageFiles& files, std::string_view version, std::string_view privateKeyPem);

}  // namespace morvask::devserver
