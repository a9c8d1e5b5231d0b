#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/owner.h"

namespace morvask {

namespace detail {

/// Calls `f` with as many of the leading arguments as it takes.
template <class F, class... Args>
void callWithLeading(F& f, Args&... args) {
    if constexpr (std::is_invocable_v<F&, Args&...>) {
        f(args...);
    } else if constexpr (std::is_invocable_v<F&>) {
        f();
    } else {
        static_assert(sizeof...(Args) > 1, "the listener's parameters do not match what it is called with");
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            auto all = std::tie(args...);
            callWithLeading(f, std::get<I>(all)...);
        }
        (std::make_index_sequence<sizeof...(Args) - 1>{});
    }
}

/// A method with its object.
template <class T, class Method>
struct BoundMethod {
    T* object;
    Method method;

    template <class... Args>
    requires std::is_invocable_v<Method, T*, Args&...>
    void operator()(Args&... args) const { (object->*method)(args...); }
};

/// Whether `callWithLeading` can call `F` with `Args`.
template <class F, class... Args>
constexpr bool takesLeading() {
    if constexpr (std::is_invocable_v<F&, Args&...>) {
        return true;
    } else if constexpr (sizeof...(Args) == 0) {
        return false;
    } else {
        return []<std::size_t... I>(std::index_sequence<I...>) {
            return takesLeading<F, std::tuple_element_t<I, std::tuple<Args...>>...>();
        }
        (std::make_index_sequence<sizeof...(Args) - 1>{});
    }
}

/// What a Callback of `owner` and `function` calls.
template <class T, class F>
using BoundTo = std::conditional_t<std::is_member_function_pointer_v<F>, BoundMethod<T, F>, F>;

/// The part of a Callback that does not depend on its arguments.
class CallbackBase {
public:
    /// True while a call would reach a function.
    explicit operator bool() const { return function_ && !(life_ && life_->retired); }
    bool isBoundTo(const Owner& owner) const { return life_ == owner.life(); }

protected:
    struct Function {
        virtual ~Function() = default;
    };

    CallbackBase() = default;
    CallbackBase(const Owner* owner, Function* function);

    std::shared_ptr<const Life> life_;
    std::shared_ptr<Function> function_;
};

}  // namespace detail

/// A function bound to its owner: `{this, &Row::refresh}` or `{this, [this](int state) { ... }}`.
/// Calling it does nothing when it is empty or the owner is gone. The function may leave out trailing arguments,
/// and may destroy the Callback that is calling it.
template <class... Args>
class Callback : public detail::CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F>
    Callback(T* owner, F function) : CallbackBase{owner, wrap(owner, std::move(function))} {}

    /// A callback that always runs. For functions that capture nothing that can go away.
    template <class F>
    static Callback unowned(F function) {
        return {static_cast<const Owner*>(nullptr), std::move(function)};
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;
        static_cast<Typed&>(*running).call(args...);
    }

private:
    struct Typed : Function {
        virtual void call(Args&... args) = 0;
    };

    template <class F>
    struct Holder final : Typed {
        explicit Holder(F held) : function{std::move(held)} {}
        void call(Args&... args) override { detail::callWithLeading(function, args...); }
        F function;
    };

    template <class T, class F>
    static Function* wrap([[maybe_unused]] T* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return new Holder<detail::BoundMethod<T, F>>{{owner, function}};
        } else {
            return new Holder<F>{std::move(function)};
        }
    }
};

}  // namespace morvask
