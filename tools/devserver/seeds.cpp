/*
 * Composes the built-up player from the features' seeds and picks the language of the texts
 * written to it.
 */
#include "devserver/seeds.h"

#include "devserver/login/account.h"

namespace morvask::devserver {

// The order matters: social fights its battles with idle aircraft when there is no arena squad, so
// aircraft has to come before it.
void seedFullPlayer(const Player& player) {
    seed::profile(player);
    seed::guide(player);
    seed::buildings(player);
    seed::research(player);
    seed::aircraft(player);
    seed::campaign(player);
    seed::store(player);
    seed::arena(player);
    seed::accessory(player);
    seed::alliance(player);
    seed::social(player);
    seed::world(player);
    seed::activities(player);
    seed::tasks(player);
}

int languageOf(const Player& player) {
    const Context context = player.context();
    const Account* account = context.store().find<Account>(context.playerId());
    return account ? account->languageId : 0;
}

// Any language but the two Chinese ones gets the English text.
std::string Written::to(const Player& player) const {
    const int language = languageOf(player);
    return std::string{language == kSimplifiedChinese ? zhCN : language == kTraditionalChinese ? zhTW : en};
}

}  // namespace morvask::devserver
