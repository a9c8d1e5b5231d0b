/*
 * Each function builds one request from its arguments and hands it to `perform` with a
 * continuation for the reply. Where the caller's callback wants only part of the reply, a small
 * lambda picks that part out; elsewhere `finish` is passed on as it is. The two functions that may
 * spend a quoted diamond price check it first and send nothing if the check fails.
 */
#include "screens/common/actions/workshop_command.h"

#include "game/accessory/accessory_requests.h"
#include "game/props/props_info_mgr.h"
#include "game/strengthening/strengthening_requests.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/perform.h"

namespace morvask::Command {

void UpgradeAttrNoGmesCommand(int tier, protocol::FighterAttr attribute, int materialCount, Callback<> finish) {
    perform(StrengthUpgradeAttrCommand{{tier, attribute, false}}, [=] {
        // `[=]` keeps the count given at the call, so the deduction matches what was ordered. It
        // comes before `finish`, so a caller that redraws there reads the reduced stock.
        PropsInfoMgr::get().reducePlayerPropByID(propSid::kDataCore, materialCount);
        finish();
    });
}

void UpgradeAttrNeedGmesCommand(int tier, protocol::FighterAttr attribute, std::int64_t price, Callback<> finish) {
    // A failed check ends the action here: no request goes out and `finish` is not called. The
    // price serves this check only and is not part of the request.
    if (!checkDiamonds(price)) return;
    perform(StrengthUpgradeAttrCommand{{tier, attribute, true}}, [finish] {
        // Sets the stock to zero instead of subtracting, so no count has to be passed in.
        PropsInfoMgr::get().setPlayerPropByID(propSid::kDataCore, 0);
        finish();
    });
}

void getTransportInfo(Callback<const std::vector<protocol::TransportLineState>&> finish) {
    perform(GetTransInfoCommand{}, [finish](const auto& reply) { finish(reply.lines); });
}

void makeAccessory(int blueprintSid, Callback<> finish) {
    perform(MakeAccessoryCommand{{blueprintSid}}, finish);
}

void makeAndInstallAccessory(int blueprintSid, int airType, int slotType, Callback<> finish) {
    perform(MakeAndInstallAccessoryCommand{blueprintSid, airType, slotType}, finish);
}

void installAccessory(int id, int airType, int slotType, Callback<> finish) {
    perform(InstallAccessoryCommand{id, airType, slotType}, finish);
}

void unloadAccessory(int airType, int slotType, Callback<> finish) {
    perform(UnloadAccessoryCommand{{airType, slotType}}, finish);
}

void levelUpAccessory(protocol::LevelUpType payment, int id, Callback<bool> finish) {
    // An attempt that did not raise the level still reaches `finish`, with false.
    perform(LevelUpAccessoryCommand{{id, payment}}, [finish](const auto& reply) { finish(reply.success); });
}

void reformAccessory(int id, Callback<> finish) {
    perform(ReformAccessoryCommand{{id}}, finish);
}

void decomposeAccessory(int id, AwardCallback finish) {
    perform(DecomposeAccessoryCommand{{id}}, finish);
}

void batchDecomposeAccessory(QualitySelection selection, AwardCallback finish) {
    perform(BatchDecomposeAccessoryCommand{selection}, finish);
}

void decomposeBluePrint(int blueprintSid, int count, AwardCallback finish) {
    perform(DecomposeBluePrintCommand{{blueprintSid, count}}, finish);
}

void exchangeBluePrint(int blueprintSid, AwardCallback finish) {
    perform(ExchangeBluePrintCommand{{blueprintSid}}, finish);
}

void accessoryDrawCard(int kind, bool useDiamonds, bool isTen, std::int64_t price, AwardCallback finish) {
    // Without `useDiamonds` the check is skipped whatever the price: false with a price of 500
    // goes straight to the request.
    if (useDiamonds && !checkDiamonds(price)) return;
    perform(AccessoryDrawCardCommand{{kind, useDiamonds, isTen}}, [finish](const auto& reply) { finish(reply.award); });
}

}  // namespace morvask::Command
