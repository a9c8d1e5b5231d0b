/*
 * Renames a commander on the server, erasing the old name's entry while the profile still holds
 * that name.
 */
#include "support/typed_names.h"

namespace morvask::test {

void renameCommander(const devserver::Player& player, const std::string& name) {
    devserver::Context context = player.context();
    context.store().eraseName(devserver::kPlayerNames, player.profile().name);
    context.store().setName(devserver::kPlayerNames, name, context.playerId());
    player.profile().name = name;
}

}  // namespace morvask::test
