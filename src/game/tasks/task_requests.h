#pragma once

#include "game/city/reporting_command.h"
#include "protocol/tasks/task_messages.h"

namespace morvask {

/// TaskManager sends these two, and acts on their replies.
using FinishTaskCommand = ReportingCommand<protocol::FinishTask>;
using GetTaskCommand = ReportingCommand<protocol::GetTask>;

struct StartDailyTaskCommand : ReportingCommand<protocol::StartDailyTask> {
    using ReportingCommand::ReportingCommand;
    void apply(const Reply& reply) const;
};

/// Also grants the reward of the task's row; the caller shows it.
struct FinishDailyTaskCommand : ReportingCommand<protocol::FinishDailyTask> {
    using ReportingCommand::ReportingCommand;
    void apply(const Reply&) const;
};

struct FreshDailyTaskCommand : ReportingCommand<protocol::FreshDailyTask> {
    using ReportingCommand::ReportingCommand;
    void apply(const Reply& reply) const;
};

struct SpeedDailyTaskCommand : ReportingCommand<protocol::SpeedDailyTask> {
    using ReportingCommand::ReportingCommand;
    void apply(const Reply& reply) const;
};

}  // namespace morvask
