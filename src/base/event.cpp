/*
 * Keeps each dispatcher's listeners, and a program-wide linked list of them for counting. Adding,
 * removing and snapshot() work on the dispatcher's own vector. A dispatch walks a snapshot whose
 * shared pointers keep the listeners alive, so the vector may change meanwhile.
 */
#include "base/event.h"

#include "base/log.h"

namespace morvask {

EventDispatcher::Listener::Listener() : next{firstListener_} {
    if (next) next->previous = this;
    firstListener_ = this;
}

// Unlinks in place; the first node has no previous, so the list head moves instead.
EventDispatcher::Listener::~Listener() {
    (previous ? previous->next : firstListener_) = next;
    if (next) next->previous = previous;
}

int EventDispatcher::liveListenerCount() {
    int count = 0;
    for (const Listener* listener = firstListener_; listener; listener = listener->next) {
        if (listener->target()) ++count;
    }
    return count;
}

void EventDispatcher::addListener(const EventKey& key, const Owner& host, std::optional<MethodId> method,
                                  std::shared_ptr<Listener> added) {
    // Listeners of ended hosts are swept here, so they do not pile up.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->target(); });
    // Lambdas have no method id, so they are never taken for duplicates.
    const bool isKnown =
        method && std::ranges::any_of(listeners_, [&](const auto& listener) {
            return listener->method == method && listener->key == key && listener->target().isBoundTo(host);
        });
    if (isKnown) return;
    added->key = key;
    added->method = method;
    listeners_.push_back(std::move(added));
}

void EventDispatcher::remove(const EventKey* key, const Owner& host, std::optional<MethodId> method) {
    std::erase_if(listeners_, [&](const auto& listener) {
        // A running dispatch may still hold this listener in its snapshot and skips it by this
        // flag.
        listener->removed = (!key || listener->key == *key) && (!method || listener->method == method) &&
                            listener->target().isBoundTo(host);
        return listener->removed;
    });
}

std::vector<std::shared_ptr<EventDispatcher::Listener>> EventDispatcher::snapshot(const EventKey& key) const {
    std::vector<std::shared_ptr<Listener>> found;
    for (const auto& listener : listeners_) {
        if (listener->key == key) found.push_back(listener);
    }
    return found;
}

void EventDispatcher::reportFailure(const EventKey& key, const std::exception& error) {
    reportUncaught(fmt::format("{} (in a listener of {})", error.what(), key.text));
}

}  // namespace morvask
