#pragma once

#include "base/singleton.h"
#include "platform/deployment.h"
#include "platform/device.h"

namespace morvask {

/// Makes the singletons of the platform and service layers in order, and destroys them. It needs a Runtime. No
/// language is chosen yet: that is a step of the start-up.
class Services {
public:
    Services(DeploymentSettings settings, const Device& device);

private:
    void makePlatform(DeploymentSettings settings, const Device& device);
    void makePhoneStandIns(const Device& device);
    void makeServices(const Device& device);

    SingletonStack singletons_;
};

}  // namespace morvask
