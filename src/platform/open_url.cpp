#include "platform/open_url.h"

#include <algorithm>

#include "base/log.h"
#include "base/string_utils.h"

namespace morvask {
namespace {

bool isWebLink(std::string_view link) {
    return (link.starts_with("http://") || link.starts_with("https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void OpenURL::open(const std::string& link) const {
    const std::string trimmed = trim(link);
    if (!isWebLink(trimmed)) {
        logWarning("refused to open a link that is not http or https");
    } else if (browser_) {
        browser_(trimmed);
    }
}

}  // namespace morvask
