/*
 * Reads or writes the login and account replies, whose later fields depend on the outcome read
 * first. Each branch must test a value only after its own line has read it.
 */
#include "protocol/login/login.h"

namespace morvask::protocol {

void LoginRecord::fields(Wire& wire) {
    wire.s8(serverZone);
    wire.s8(serverHour);
    wire.s32(serverTime);
    wire.str(newestClientVersion);
    if (wire.isReading()) {
        // No length precedes the player's bytes: they take all that remains, so nothing can follow
        // them in the reply.
        player = ByteArray{wire.bytes().readBytes(wire.bytes().remaining())};
    } else {
        wire.bytes().writeBytes(player.bytes());
    }
}

void LoginReply::fields(Wire& wire) {
    wire.boolean(isSuccess);
    if (isSuccess) {
        wire.record(record);
    } else {
        wire.str(errorText);
    }
}

void StoreLoginReply::fields(Wire& wire) {
    LoginReply::fields(wire);
    // Only a refusal goes on, after the error text that the base has already handled.
    if (isSuccess) return;
    wire.boolean(isForceUpdate);
    wire.str(updateUrl);
}

void BindingAccount::Reply::fields(Wire& wire) {
    wire.u8(state);
    if (state != ReturnCode::REGISTER_FAIL) return;
    wire.u8(failure);
    // Another failure, such as USER_NAME_EXIST, ends the reply here without a list.
    if (failure != Failure::REGISTER_COUNT_FULL) return;
    wire.list(Count::u8, boundAccounts, [&](std::string& name) { wire.str(name); });
}

}  // namespace morvask::protocol
