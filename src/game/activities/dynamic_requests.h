#pragma once

#include "game/activities/dynamic_activities.h"
#include "net/request.h"

// Both take the activity's record, whose kind gives the reply its type:
//
//     exec(GetDynamicDataCommand{armsRace}, {this, [this](ReturnCode state, const ArmsRaceDetail& detail) { ... }});
//     exec(JoinDynamicCommand{armsRace, armsRace.choose(index)}, ...);
namespace morvask {

template <class Info>
struct GetDynamicDataCommand : AbstractC2SCommand<protocol::GetDynamicData<typename Info::Detail>> {
    explicit GetDynamicDataCommand(Info& activity) : info{&activity} { this->request.sid = activity.getSid(); }
    void apply(const typename Info::Detail& detail) const { info->decode(detail); }

    Info* info;
};

/// Draws, buys or claims.
template <class Info, class Choice>
struct JoinDynamicCommand : AbstractC2SCommand<protocol::JoinDynamic<typename Info::Result>> {
    JoinDynamicCommand(Info& activity, Choice chosen) : info{&activity}, choice{std::move(chosen)} {
        this->request = {choice};
    }
    void apply(const typename Info::Result& result) const { info->applyJoin(choice, result); }

    Info* info;
    Choice choice;
};

}  // namespace morvask
