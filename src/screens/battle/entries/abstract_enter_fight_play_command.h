#pragma once

#include "net/request.h"
#include "screens/battle/results/fight_result_panel.h"
#include "ui/res/res_item.h"

namespace morvask {

class FightLoading;
class FightWindow;

/// Carries one battle from the player's wish to the player's return: it covers the screen, obtains the record, loads
/// what the battle needs, opens the battle window, shows the result and goes where the player chooses.
///
/// An entry is an invisible node, so that it ends with its scene. Adding it starts it, and it removes itself when done:
///
///     runningScene().add<EnterChapterFightCommand>(route);
class AbstractEnterFightPlayCommand : public Node {
protected:
    using Choice = std::optional<FightChoice>;

    explicit AbstractEnterFightPlayCommand(FightType fightType) : fightType_{fightType} {}

    /// Runs once the screen is covered. Ends in `play`, at once or through `request`.
    virtual void getFightData() = 0;
    void play(FightData fightData);

    /// Hands the reply to `onSuccess`. A refusal, a request that cannot be sent, a reply that cannot be read and one
    /// that has not come when the request is given up are all shown to the player, and end the entry.
    template <class Command>
    void request(Command command, Callback<const typename Command::Reply&> onSuccess) {
        const Callback<> onLost{this, [this] { fail(ReturnCode::UNKNOW_ERROR); }};
        const auto onReply = [this, onSuccess](ReturnCode state, const typename Command::Reply& reply) {
            state == ReturnCode::SUCCESS ? onSuccess(reply) : fail(state);
        };
        // A reply that comes after the request was given up no longer reaches the entry, and a connection that stays
        // up never closes it: without this the cover would swallow every touch for good.
        const Callback<Ending> onEnded{this, [onLost](Ending ending) {
                                           if (ending == Ending::NoReply) onLost();
                                       }};
        if (!exec(Watched<Command>{std::move(command), onLost}, {this, onReply}, onEnded)) onLost();
    }
    /// The text of the alert for a failure. Without one, the return code's own text is shown as a toast.
    virtual const char* failureTextKey() const { return nullptr; }
    /// The player has seen the failure.
    virtual void giveUp() { openChoice(std::nullopt); }
    /// The connection has gone before the record came. Ends the entry.
    virtual void onSocketClosed();

    /// Puts the window on the stack, and starts its simulation.
    virtual void switchFightWindow(const std::shared_ptr<FightWindow>& window);

    /// The battle is over. There is no end record when it could not be shown.
    void quitFightHandler(const std::optional<EndData>& endData);
    virtual void updateData(const EndData&) {}
    virtual void showEndTip(const std::optional<EndData>& endData);

    /// The last step, with the battle window gone: opens the window of the player's choice and ends the entry.
    virtual void openChoice(Choice choice);

private:
    template <class Command>
    struct Watched : Command {
        void undecodable() const { onUndecodable(); }
        Callback<> onUndecodable;
    };

    void init() override;
    void fail(ReturnCode state);
    void stopWatchingSocket();
    void onLoaded();
    /// The window has gone before the battle's end.
    void settleUnseen();
    void quitFightWindow();

    FightType fightType_;
    FightData fightData_;
    /// What has been queued on the loader, and is released on leaving.
    ResList loaded_;
    Handle<FightLoading> uiFightLoading_;
    Handle<FightWindow> window_;
    /// The battle's award, which the server granted with its reply and the models take with the result. None in a
    /// replay.
    HeldAward award_;
    Choice choice_;
};

}  // namespace morvask
