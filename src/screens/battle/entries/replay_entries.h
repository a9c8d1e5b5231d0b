#pragma once

#include "screens/battle/entries/abstract_enter_fight_play_command.h"
#include "screens/common/routes/battle_routes.h"

/// The entries of battles that were fought earlier. None of them changes what the player owns.
namespace morvask {

/// The battle just shown, once more.
class EnterReplayFightCommand final : public AbstractEnterFightPlayCommand {
public:
    explicit EnterReplayFightCommand(FightData shown);

private:
    void getFightData() override { play(shown_); }
    /// It needs no server, and giving up would leave the player in the finished battle's window.
    void onSocketClosed() override {}

    FightData shown_;
};

/// The battle behind a report. It is fetched only once, and then kept with the report.
class ReportReplayCommand : public AbstractEnterFightPlayCommand {
protected:
    ReportReplayCommand() : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_MAIL_REPLAY} {}

    template <class Command>
    void playKeptOrFetched(const std::optional<protocol::FightInitData>& kept, Command command) {
        if (kept) return play(FightData::from(*kept));
        const auto onReply = [this](const protocol::FightInitData& record) {
            keep(record);
            play(FightData::from(record));
        };
        request(std::move(command), {this, onReply});
    }

private:
    virtual void keep(const protocol::FightInitData& record) = 0;
    const char* failureTextKey() const override { return "ug420"; }
};

class EnterMailReplayFightCommand final : public ReportReplayCommand {
public:
    explicit EnterMailReplayFightCommand(const routes::MailReplayFight& fight) : mailSid_{fight.mailSid} {}

private:
    void getFightData() override;
    void keep(const protocol::FightInitData& record) override;

    std::int64_t mailSid_;
};

class EnterArenaChallengeReplayFightCommand final : public ReportReplayCommand {
public:
    explicit EnterArenaChallengeReplayFightCommand(const routes::ArenaReplayFight& fight) : mailSid_{fight.mailSid} {}

private:
    void getFightData() override;
    void keep(const protocol::FightInitData& record) override;

    std::int64_t mailSid_;
};

/// A report that was shared in chat.
class EnterMailReplayOtherFightCommand final : public ReportReplayCommand {
public:
    explicit EnterMailReplayOtherFightCommand(routes::SharedReplayFight fight) : fight_{std::move(fight)} {}

private:
    void getFightData() override;
    void keep(const protocol::FightInitData& record) override { fight_.onFetched(record); }

    routes::SharedReplayFight fight_;
};

}  // namespace morvask
