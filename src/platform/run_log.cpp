#include "platform/run_log.h"

namespace morvask {

RunLog::RunLog(const std::filesystem::path& file) : file_{file} {
    file_ << std::endl;
    addLogSink({this, &RunLog::append});
}

void RunLog::append(const LogLine& line) {
    if (line.category != kNormalCategory) file_ << line.category << "  ";
    file_ << line.message << std::endl;  // Flushed, for the last line matters most after a crash.
}

}  // namespace morvask
