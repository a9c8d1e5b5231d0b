#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace morvask {

[[noreturn]] void throwMissingSingleton(const std::type_info& type);

/// Makes the one living T reachable as `T::get()`. It does not own it: a SingletonStack or a test does.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Throws when there is none.
    static T& get() {
        if (!instance_) throwMissingSingleton(typeid(T));
        return *find();
    }

    /// Null when there is none, for code that also runs before T is made.
    static T* find() { return static_cast<T*>(instance_); }

protected:
    Singleton() { instance_ = this; }
    ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};

/// Owns objects that are made in order and destroyed in the reverse order.
class SingletonStack {
public:
    SingletonStack() = default;
    SingletonStack(const SingletonStack&) = delete;
    SingletonStack& operator=(const SingletonStack&) = delete;
    ~SingletonStack() { clear(); }

    template <class T, class... Args>
    T& make(Args&&... args) {
        Entry entry{new T(std::forward<Args>(args)...), [](void* object) { delete static_cast<T*>(object); }};
        return *static_cast<T*>(entries_.emplace_back(std::move(entry)).get());
    }

    bool isEmpty() const { return entries_.empty(); }
    void clear();

private:
    using Entry = std::unique_ptr<void, void (*)(void*)>;
    std::vector<Entry> entries_;
};

}  // namespace morvask
