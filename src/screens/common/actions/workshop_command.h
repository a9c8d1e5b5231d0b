#pragma once

#include "game/accessory/accessory_box.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "screens/common/actions/award_callback.h"

/// The player's actions in the laboratory and on accessories; see building_command.h.
namespace morvask::Command {

// Strengthening

/// Uses `materialCount` data cores.
void UpgradeAttrNoGmesCommand(int tier, protocol::FighterAttr attribute, int materialCount, Callback<> finish = {});
/// Uses every data core held, and buys the rest for `price`.
void UpgradeAttrNeedGmesCommand(int tier, protocol::FighterAttr attribute, std::int64_t price, Callback<> finish = {});
void getTransportInfo(Callback<const std::vector<protocol::TransportLineState>&> finish);

// Accessories. An `id` names one that is owned, and `airType` an aircraft class.

void makeAccessory(int blueprintSid, Callback<> finish = {});
void makeAndInstallAccessory(int blueprintSid, int airType, int slotType, Callback<> finish = {});
void installAccessory(int id, int airType, int slotType, Callback<> finish = {});
void unloadAccessory(int airType, int slotType, Callback<> finish = {});
/// `finish` learns whether the level rose; the price is paid either way.
void levelUpAccessory(protocol::LevelUpType payment, int id, Callback<bool> finish = {});
void reformAccessory(int id, Callback<> finish = {});
void decomposeAccessory(int id, AwardCallback finish = {});
void batchDecomposeAccessory(QualitySelection selection, AwardCallback finish = {});
void decomposeBluePrint(int blueprintSid, int count, AwardCallback finish = {});
void exchangeBluePrint(int blueprintSid, AwardCallback finish = {});
/// `price` counts only with `useDiamonds`.
void accessoryDrawCard(int kind, bool useDiamonds, bool isTen, std::int64_t price, AwardCallback finish = {});

}  // namespace morvask::Command
