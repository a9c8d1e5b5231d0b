#include "devserver/router.h"

namespace morvask::devserver {

// Each is defined in its feature's folder.
void registerLogin(Router& router);

Router makeRouter() {
    Router router;
    registerLogin(router);
    return router;
}

}  // namespace morvask::devserver
