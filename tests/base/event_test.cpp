#include "base/event.h"

#include <gmock/gmock.h>

#include "support/log_watch.h"

namespace morvask {
namespace {

using testing::ElementsAre;

constexpr Event<int, const std::string&> kScored{"scored"};

struct Source final : EventDispatcher {};

struct Host : Owner {
    using Owner::retire;
    void onScored(int points) { heard.push_back(points); }
    std::vector<int> heard;
};

TEST(Events, AMethodIsRegisteredOncePerHostAndEndsWithIt) {
    Source source;
    Host first, second;
    for (Host* host : {&first, &first, &second}) source.addEventListener(kScored, host, &Host::onScored);
    source.dispatchEvent(kScored, 1, "a");
    second.retire();
    source.dispatchEvent(kScored, 2, "b");
    source.removeEventListener(kScored, &first, &Host::onScored);
    source.dispatchEvent(kScored, 3, "c");

    EXPECT_THAT(first.heard, ElementsAre(1, 2));
    EXPECT_THAT(second.heard, ElementsAre(1));
    EXPECT_EQ(EventDispatcher::liveListenerCount(), 0);
}

TEST(Events, ItemVariantsAreEventsOfTheirOwn) {
    Source source;
    Host host;
    source.addEventListener(kScored.of(345, 12), &host, &Host::onScored);
    source.dispatchEvent(kScored, 1, "");
    source.dispatchEvent(kScored.of(34, 512), 2, "");
    source.dispatchEvent(kScored.of(345, 12), 3, "");
    EXPECT_THAT(host.heard, ElementsAre(3));
}

TEST(Events, ADispatchSkipsListenersAddedOrRemovedDuringIt) {
    Source source;
    Host meddler, removed, added;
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
    source->addEventListener(kScored, &host, [&] { source.reset(); });
    source->addEventListener(kScored, &host, &Host::onScored);
    source->dispatchEvent(kScored, 7, "");
    EXPECT_THAT(host.heard, ElementsAre(7));
}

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
