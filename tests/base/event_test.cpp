/*
 * Tests how events reach listeners and how listeners end. A `Source` dispatches, and a `Host`
 * registers methods or lambdas and notes what it heard, so the order and number of calls can be
 * compared. The cases cover telling events apart, changes made while a dispatch runs, and handles
 * to an owner that has ended.
 */
#include "base/event.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"

namespace morvask {
namespace {

using testing::ElementsAre;

// Carries two values, though `Host::onScored` takes just the first: a listener may leave out
// trailing arguments.
constexpr Event<int, const std::string&> kScored{"scored"};

struct Source final : EventDispatcher {};

// Two models that name their events alike: one text, each its own event.
struct Friends {
    static constexpr Event<const std::string&> EVT_ADDED{"evt_added"};
    static constexpr Event<> EVT_GONE{"evt_gone"};
};
struct Allies {
    static constexpr Event<int> EVT_ADDED{"evt_added"};
    static constexpr Event<> EVT_GONE{"evt_gone"};
};

// True when the registration compiles, which lets a wrong listener be tested as a false value
// instead of a broken build.
template <class E, class F>
concept Listens = requires(Source& source, Owner* host, E event, F listener) {
    source.addEventListener(event, host, listener);
};

// Makes `retire` public, so that a test can end a host's listening while the object still exists.
struct Host : Owner {
    using Owner::retire;
    void onScored(int points) { heard.push_back(points); }
    std::vector<int> heard;
};

TEST(Events, AMethodIsRegisteredOncePerHostAndEndsWithIt) {
    Source source;
    Host first, second;
    // `first` registers the same method twice and must still hear 1 a single time.
    for (Host* host : {&first, &first, &second}) source.addEventListener(kScored, host, &Host::onScored);
    source.dispatchEvent(kScored, 1, "a");
    second.retire();
    source.dispatchEvent(kScored, 2, "b");
    source.removeEventListener(kScored, &first, &Host::onScored);
    source.dispatchEvent(kScored, 3, "c");

    EXPECT_THAT(first.heard, ElementsAre(1, 2));
    EXPECT_THAT(second.heard, ElementsAre(1));
    // The count is static, so it covers more than `source`: no dispatcher may hold a live listener
    // here.
    EXPECT_EQ(EventDispatcher::liveListenerCount(), 0);
}

TEST(Events, ItemVariantsAreEventsOfTheirOwn) {
    Source source;
    Host host;
    // The numbers 345, 12 and 34, 512 give the same digits when run together, so a variant must
    // keep its parts separate.
    source.addEventListener(kScored.of(345, 12), &host, &Host::onScored);
    source.dispatchEvent(kScored, 1, "");
    source.dispatchEvent(kScored.of(34, 512), 2, "");
    source.dispatchEvent(kScored.of(345, 12), 3, "");
    EXPECT_THAT(host.heard, ElementsAre(3));
}

TEST(Events, ConstantsWithOneTextNeverReachEachOthersListeners) {
    Source source;
    Host host;
    std::vector<std::string> heard;
    source.addEventListener(Friends::EVT_ADDED, &host, [&](const std::string& name) { heard.push_back(name); });
    source.addEventListener(Allies::EVT_ADDED, &host, [&](int id) { heard.push_back(std::to_string(id)); });
    source.addEventListener(Friends::EVT_GONE, &host, [&] { heard.emplace_back("friend gone"); });
    source.addEventListener(Allies::EVT_GONE.of(3), &host, [&] { heard.emplace_back("ally 3 gone"); });

    source.dispatchEvent(Allies::EVT_ADDED, 7);
    source.dispatchEvent(Friends::EVT_ADDED, "ann");
    // The listener waits for variant 3, so the plain event must not reach it; nor must variant 3
    // of the other model's event on the next line.
    source.dispatchEvent(Allies::EVT_GONE);
    source.dispatchEvent(Friends::EVT_GONE.of(3));
    source.dispatchEvent(Allies::EVT_GONE.of(3));
    source.removeEventListener(Allies::EVT_GONE, &host);
    source.dispatchEvent(Friends::EVT_GONE);

    EXPECT_THAT(heard, ElementsAre("7", "ann", "ally 3 gone", "friend gone"));
}

TEST(Events, AListenerMustTakeWhatItsEventCarries) {
    static_assert(Listens<Event<int, const std::string&>, void (*)(int)>);
    static_assert(Listens<Event<int>, void (*)()>);
    static_assert(!Listens<Event<int>, void (*)(const std::string&)>);
    static_assert(!Listens<Event<const std::string&>, void (*)(int)>);
    static_assert(!Listens<Event<>, void (*)(int)>);
    static_assert(!Listens<Event<int>, void (Host::*)(int)>);  // a method of another host
}

TEST(Events, ADispatchSkipsListenersAddedOrRemovedDuringIt) {
    Source source;
    Host meddler, removed, added;
    // The meddler is registered first and so runs before the others. The first dispatch drops
    // `removed` ahead of its turn, and `added` has to wait for the second. Registering it again
    // then changes nothing.
    source.addEventListener(kScored, &meddler, [&] {
        source.removeEventListener(kScored, &removed);
        source.addEventListener(kScored, &added, &Host::onScored);
    });
    source.addEventListener(kScored, &removed, &Host::onScored);
    source.dispatchEvent(kScored, 1, "");
    source.dispatchEvent(kScored, 2, "");

    EXPECT_TRUE(removed.heard.empty());
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST(Events, ADispatchOutlivesAThrowingListenerAndItsOwnDispatcher) {
    test::LogWatch log;
    log.expectError("SCRIPT ERROR: boom");
    auto source = std::make_unique<Source>();
    Host host;
    source->addEventListener(kScored, &host, [] { throw std::runtime_error{"boom"}; });
    // Destroys the dispatcher in the middle of its own dispatch; the listener after this one must
    // still get the 7.
    source->addEventListener(kScored, &host, [&] { source.reset(); });
    source->addEventListener(kScored, &host, &Host::onScored);
    source->dispatchEvent(kScored, 7, "");
    EXPECT_THAT(host.heard, ElementsAre(7));
}

// A handle has two stages: after `retire` it tests as empty but still reaches the object, and
// after destruction using it throws.
TEST(Handles, AreEmptyOnceRetiredAndThrowOnceDestroyed) {
    auto host = std::make_unique<Host>();
    const Handle<Host> handle = host.get();
    const Handle<Owner> asBase = handle;
    EXPECT_EQ(asBase.get(), host.get());

    host->retire();
    EXPECT_FALSE(handle);
    EXPECT_NO_THROW(handle->onScored(1));

    host.reset();
    EXPECT_THROW(handle->onScored(1), std::logic_error);
}

}  // namespace
}  // namespace morvask
