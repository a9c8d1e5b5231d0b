#include "devserver/router.h"

namespace morvask::devserver {

// Each is defined in its feature's folder.
void registerUpdate(Router& router);
void registerLogin(Router& router);

Router makeRouter() {
    Router router;
    registerUpdate(router);
    registerLogin(router);
    return router;
}

}  // namespace morvask::devserver
