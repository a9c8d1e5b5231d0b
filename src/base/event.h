#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"

namespace morvask {

/// An event's identity: the constant it comes from and, for an event about one item, that item's ids. The text is for
/// logs and for the names that others use; two constants with one text are two events.
struct EventKey {
    const void* constant = nullptr;
    std::string_view text;
    std::optional<std::array<std::int64_t, 2>> item;

    bool operator==(const EventKey&) const = default;
};

/// An event constant: `static constexpr Event<const Building&> EVT_TYPE_UPGRADED{"evt_type_upgraded"};`
///
/// Each constant is its own event, keyed by where it lives, so it must be declared once for the whole program: a
/// class's `static constexpr` member or an `inline constexpr` variable, never a plain `constexpr` in a header (each
/// file would get its own). Copies and `of` keep the identity; a local constant does not compile.
template <class... Args>
class Event {
public:
    constexpr explicit Event(std::string_view text) : key_{this, text} {}

    /// The variant of this event that concerns one item only.
    constexpr Event of(std::int64_t id, std::int64_t secondId = 0) const {
        Event variant = *this;
        variant.key_.item = {id, secondId};
        return variant;
    }

    constexpr const EventKey& key() const { return key_; }

private:
    EventKey key_;
};

/// A method of `Host` or a function that takes the leading arguments of an event that carries `Args`.
template <class F, class Host, class... Args>
concept ListenerOf = detail::takesLeading<detail::BoundTo<Host, F>, Args...>();

/// Calls the listeners of an event in the order they were added.
///
/// A listener ends with its host, so removing it is only needed to stop early. Adding the same method of the same
/// host twice keeps one registration. A listener added during a dispatch is not called by it, nor is one removed
/// during it. A listener may destroy the dispatcher. One that throws is logged, and the others still run.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// `listener` is a method of the host or a lambda; it may leave out trailing arguments of the event.
    template <class... Args, class Host, class F>
    requires ListenerOf<F, Host, Args...>
    void addEventListener(const Event<Args...>& event, Host* host, F listener) {
        addListener(event.key(), *host, methodId(listener),
                    std::make_shared<TypedListener<Args...>>(Callback<Args...>{host, std::move(listener)}));
    }

    template <class... Args, class Method>
    requires std::is_member_function_pointer_v<Method>
    void removeEventListener(const Event<Args...>& event, const Owner* host, Method listener) {
        remove(&event.key(), *host, methodId(listener));
    }

    /// Removes all that `host` listens to this event with, lambdas included.
    template <class... Args>
    void removeEventListener(const Event<Args...>& event, const Owner* host) {
        remove(&event.key(), *host, std::nullopt);
    }

    void removeEventListenersOf(const Owner* host) { remove(nullptr, *host, std::nullopt); }

    /// Forgets every listener; a dispatch in progress runs to its end.
    void releaseEventListeners() { listeners_.clear(); }

    template <class... Args>
    void dispatchEvent(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        for (const auto& listener : snapshot(event.key())) {
            if (listener->removed) continue;
            try {
                dynamic_cast<TypedListener<Args...>&>(*listener).callback(args...);
            } catch (const std::exception& error) {
                reportFailure(event.key(), error);
            }
        }
    }

    /// The listeners of all dispatchers whose hosts are alive; leak tests watch it.
    static int liveListenerCount();

protected:
    ~EventDispatcher() = default;

private:
    using MethodId = std::array<std::uintptr_t, 2>;

    struct Listener {
        Listener();
        virtual ~Listener();
        virtual const detail::CallbackBase& target() const = 0;

        EventKey key;
        std::optional<MethodId> method;
        bool removed = false;
        Listener* previous = nullptr;
        Listener* next = nullptr;
    };

    template <class... Args>
    struct TypedListener final : Listener {
        explicit TypedListener(Callback<Args...> bound) : callback{std::move(bound)} {}
        const detail::CallbackBase& target() const override { return callback; }
        Callback<Args...> callback;
    };

    template <class F>
    static std::optional<MethodId> methodId([[maybe_unused]] const F& listener) {
        if constexpr (std::is_member_function_pointer_v<F>) return std::bit_cast<MethodId>(listener);
        return std::nullopt;
    }

    void addListener(const EventKey& key, const Owner& host, std::optional<MethodId> method,
                     std::shared_ptr<Listener> added);
    void remove(const EventKey* key, const Owner& host, std::optional<MethodId> method);
    std::vector<std::shared_ptr<Listener>> snapshot(const EventKey& key) const;
    static void reportFailure(const EventKey& key, const std::exception& error);

    static inline Listener* firstListener_ = nullptr;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// The base of a model manager: reachable as `T::get()`, raises events, and owns callbacks.
template <class T>
class Manager : public Owner, public EventDispatcher, public Singleton<T> {
protected:
    /// Listens to `event` of `source` for as long as this manager lives.
    template <class... Args, class F>
    void listen(EventDispatcher& source, const Event<Args...>& event, F listener) {
        source.addEventListener(event, static_cast<T*>(this), std::move(listener));
    }
};

/// The application-wide dispatcher, for events that belong to no one object.
class CommonBroadcast final : public EventDispatcher, public Singleton<CommonBroadcast> {};

}  // namespace morvask
