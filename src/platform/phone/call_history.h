#pragma once

#include <deque>
#include <string_view>
#include <vector>

namespace morvask {

/// The latest calls that a bridge has carried, oldest first. `Call` has a `method`.
template <class Call>
class CallHistory {
public:
    const std::deque<Call>& calls() const { return calls_; }

    std::vector<Call> callsOf(std::string_view method) const {
        std::vector<Call> found;
        for (const Call& call : calls_) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

protected:
    void remember(Call call) {
        if (calls_.size() == kCapacity) calls_.pop_front();
        calls_.push_back(std::move(call));
    }

private:
    static constexpr std::size_t kCapacity = 256;

    std::deque<Call> calls_;
};

}  // namespace morvask
