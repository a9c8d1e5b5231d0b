#pragma once

#include "net/request.h"
#include "protocol/accessory/accessory_messages.h"
#include "rules/accessory/accessory_info.h"

namespace morvask {

class S2CDataUpdate;

// A reply that is an award has been granted by the time the callback shows it.

/// The slot type is not sent: the server takes it from the accessory's kind.
struct InstallAccessoryCommand : AbstractC2SCommand<protocol::InstallAccessory> {
    InstallAccessoryCommand(int id, int airType, int slot) : C2SCommand{{id, airType}}, slotType{slot} {}
    void apply(const Reply&) const;
    int slotType;
};

struct UnloadAccessoryCommand : AbstractC2SCommand<protocol::UnloadAccessory> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct LevelUpAccessoryCommand : AbstractC2SCommand<protocol::LevelUpAccessory> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
};

struct ReformAccessoryCommand : AbstractC2SCommand<protocol::ReformAccessory> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct DecomposeAccessoryCommand : AbstractC2SCommand<protocol::DecomposeAccessory> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& award) const;
};

struct DecomposeBluePrintCommand : AbstractC2SCommand<protocol::DecomposeBluePrint> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& award) const;
};

struct ExchangeBluePrintCommand : AbstractC2SCommand<protocol::ExchangeBluePrint> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& award) const;
};

struct BatchDecomposeAccessoryCommand : AbstractC2SCommand<protocol::BatchDecomposeAccessory> {
    explicit BatchDecomposeAccessoryCommand(QualitySelection selection) : C2SCommand{{selection.mask}} {}
    void apply(const Reply& award) const;
};

struct MakeAccessoryCommand : AbstractC2SCommand<protocol::MakeAccessory> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& made) const;
};

struct AccessoryDrawCardCommand : AbstractC2SCommand<protocol::AccessoryDrawCard> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
    /// The server may have drawn and charged: the connection is given up, so that the silent login reads the
    /// diamonds, the bag and the waiting times afresh, and nothing is guessed.
    void undecodable() const;
};

struct MakeAndInstallAccessoryCommand : AbstractC2SCommand<protocol::MakeAndInstallAccessory> {
    MakeAndInstallAccessoryCommand(int sid, int airType, int slot) : C2SCommand{{sid, airType}}, slotType{slot} {}
    void apply(const Reply& made) const;
    int slotType;
};

void registerAccessoryPushes(S2CDataUpdate& pushes);

}  // namespace morvask
