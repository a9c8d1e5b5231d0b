#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace morvask {

/// What is left of an Owner for those who refer to it: whether it is still there.
struct Life {
    bool retired = false;
    bool destroyed = false;
};

/// Anything that callbacks are bound to and that handles point at: nodes, managers, controllers.
/// Its callbacks are dropped once it is retired or destroyed.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    std::shared_ptr<const Life> life() const;
    bool isRetired() const { return life_ && life_->retired; }

protected:
    /// Drops every callback and empties every handle ahead of destruction; a node does so at clean-up.
    void retire();

private:
    Life& ownLife() const;

    mutable std::shared_ptr<Life> life_;
};

[[noreturn]] void throwDanglingHandle();

/// A weak reference to an Owner. It tests false once the owner is retired. Until the owner is destroyed `->` still
/// reaches it, so a handler that removed its own node can run to its end; after that `->` throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_{target}, life_{target ? target->life() : nullptr} {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& target) : Handle{target.get()} {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : target_{other.existing()}, life_{other.life_} {}

    /// The target, or null when it is gone.
    T* get() const { return *this ? target_ : nullptr; }
    explicit operator bool() const { return life_ && !life_->retired; }

    T* operator->() const {
        if (!existing()) throwDanglingHandle();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    void reset() { *this = {}; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    template <class>
    friend class Handle;

    T* existing() const { return life_ && !life_->destroyed ? target_ : nullptr; }

    T* target_ = nullptr;
    std::shared_ptr<const Life> life_;
};

}  // namespace morvask
