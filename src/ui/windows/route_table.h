#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "base/callback.h"
#include "base/singleton.h"

namespace morvask {

/// Says what each route of screens/common/routes/ opens. Each feature binds its own, and app/ calls their bindings; a
/// test may bind its own.
///
///     table.bind<routes::Store>([] { WindowManager::open<IapWindow>(); });
class RouteTable : public Singleton<RouteTable> {
public:
    /// `handler` takes the route, or nothing, and lives as long as the table. It replaces an earlier one.
    template <class Route, class F>
    void bind(F handler) {
        using Handler = Callback<const Route&>;
        // Unowned: a binding lives as long as the table.
        handlers_[typeid(Route)] = std::make_shared<Handler>(Handler::unowned(std::move(handler)));
    }

    template <class Route>
    static void follow(const Route& route) {
        if (const auto handler = handlerOf(typeid(Route)))
            (*static_cast<Callback<const Route&>*>(handler.get()))(route);
    }

    template <class Route>
    bool isBound() const {
        return handlers_.contains(typeid(Route));
    }

private:
    /// Null, with an error in the log, for a route that nothing is bound to: its button does nothing.
    static std::shared_ptr<void> handlerOf(std::type_index route);

    std::map<std::type_index, std::shared_ptr<void>> handlers_;
};

/// Opens another feature's window: `open(routes::Store{})`.
template <class Route>
void open(const Route& route) {
    RouteTable::follow(route);
}

}  // namespace morvask
