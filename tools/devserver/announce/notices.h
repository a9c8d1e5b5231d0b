#pragma once

#include "base/json.h"
#include "devserver/context.h"

namespace morvask::devserver {

/// A text in each of the game's languages.
struct Translations {
    std::string en;
    std::string zh_CN;
    std::string zh_TW;

    const std::string& in(int languageId) const;

    void fields(protocol::Wire& wire);
    static Translations fromJson(const Json& json);
};

/// Players learn of it at their next login, or when they next ask for the list.
void publishNotice(Context context, Translations title, Translations content);

}  // namespace morvask::devserver
