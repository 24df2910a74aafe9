/*
 * Checks the event classes and the subscription holder by letting small receivers append to a
 * shared string log, so that one comparison of vectors shows which handlers ran, in what order and
 * with which payload. Events are built as locals where a test needs an empty listener list; the
 * shared instances are only compared by address. The later tests change the listener list,
 * dispatch again or destroy a receiver from inside a handler, and pin down what the running
 * dispatch still calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Events/Subscriptions.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

// Each test uses its own event class: the bus's instances live for the process.
class PingEvent : public ANuboEvent<> {};
class CountEvent : public ANuboEvent<int> {};
class PairEvent : public ANuboEvent<int, int> {};

// Appends to a log it does not own, so the vector must outlive the receiver. The name prefix tells
// receivers apart: "a" receiving 1 logs "a1".
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnPing() { log->push_back(name); }
    void OnCount(int n) { log->push_back(name + std::to_string(n)); }
    void OnPair(int a, int b) { log->push_back(name + std::to_string(a) + "," + std::to_string(b)); }
    void Other() { log->push_back(name + "-other"); }
};

// One receiver on two events: End() leaves neither event holding it, the other
// receiver keeps its place, and a second End() or the destructor changes nothing.
TEST(Subscriptions, EndRemovesEverySubscriptionOfTheReceiverAndOnlyThose) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    PingEvent ping;
    CountEvent count;
    // b registers first and directly on the event, so it comes before a in every ping and lies
    // outside what subs.End() may remove.
    ping.AddListener<&Recorder::OnPing>(&b);
    {
        Subscriptions subs;
        subs.Add<&Recorder::OnPing>(ping, &a);
        subs.Add<&Recorder::OnCount>(count, &a);
        ping.Dispatch();
        count.Dispatch(1);
        subs.End();
        EXPECT_TRUE(subs.Empty());
        // From here a must stay silent on both events: this ping adds only "b", and the count of 2
        // adds nothing.
        ping.Dispatch();
        count.Dispatch(2);
        subs.End();
        subs.Add<&Recorder::OnPing>(ping, &a);  // open again: the destructor ends it
    }
    ping.Dispatch();
    // In order: the first ping gives "b", "a", the count of 1 gives "a1", the ping after End()
    // gives "b", and the ping after the scope closes gives the last "b".
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a1", "b", "b"}));
    EXPECT_EQ(ping.ListenerCount(), 1);
    EXPECT_EQ(count.ListenerCount(), 0);
}

TEST(EventBus, GetReturnsOneSharedInstancePerClass) {
    EXPECT_EQ(&Signals::Get<WinEvent>(), &Signals::Get<WinEvent>());
    // The two instances have unrelated types, whose pointers cannot be compared directly, hence
    // the casts to void*.
    EXPECT_NE(static_cast<void*>(&Signals::Get<WinEvent>()), static_cast<void*>(&Signals::Get<LoseEvent>()));
}

TEST(EventBus, DispatchWithoutHandlersDoesNothing) {
    PingEvent e;
    e.Dispatch();
    EXPECT_EQ(e.ListenerCount(), 0);
}

TEST(EventBus, PayloadsReachHandlersInRegistrationOrder) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    PairEvent e;
    e.AddListener<&Recorder::OnPair>(&a);
    e.AddListener<&Recorder::OnPair>(&b);
    e.Dispatch(3, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"a3,7", "b3,7"}));
}

TEST(EventBus, HandlersAreEqualByReceiverAndOperation) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    PingEvent e;
    e.AddListener<&Recorder::OnPing>(&a);
    e.AddListener<&Recorder::OnPing>(&a);  // duplicates are kept
    // Same receiver but another method, so this is a different handler and survives the removals
    // of OnPing below.
    e.AddListener<&Recorder::Other>(&a);
    EXPECT_EQ(e.ListenerCount(), 3);
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a-other"}));

    e.RemoveListener<&Recorder::OnPing>(&b);  // other receiver: nothing changes
    EXPECT_EQ(e.ListenerCount(), 3);
    // Removal matches by value, so a handler that was never registered itself still finds its
    // equal. It takes out one of the two duplicates, leaving 3 - 1 = 2.
    e.RemoveListener(EventHandler<>::Of<&Recorder::OnPing>(&a));  // built afresh
    EXPECT_EQ(e.ListenerCount(), 2);
    log.clear();
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a-other"}));
}

TEST(EventBus, EmptyHandlersAreIgnored) {
    PingEvent e;
    e.AddListener(EventHandler<>{});
    e.RemoveListener(EventHandler<>{});
    EXPECT_EQ(e.ListenerCount(), 0);
}

TEST(EventBus, CleanHandlersRemovesEveryDuplicate) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    CountEvent e;
    for (int i = 0; i < 3; ++i) e.AddListener<&Recorder::OnCount>(&a);
    e.CleanHandlers();
    EXPECT_EQ(e.ListenerCount(), 0);
    e.Dispatch(1);
    EXPECT_TRUE(log.empty());
}

// A dispatch calls the handlers of the moment it began.
struct Mutator {
    // Changes the listener list of the event that is calling it. A test passes null for whichever
    // of victim and newcomer it does not use.
    PingEvent* event;
    Recorder* victim;
    Recorder* newcomer;
    std::vector<std::string>* log;
    void RemoveVictim() {
        log->push_back("remove");
        event->RemoveListener<&Recorder::OnPing>(victim);
    }
    void AddNewcomer() {
        log->push_back("add");
        event->AddListener<&Recorder::OnPing>(newcomer);
    }
};

TEST(EventBus, HandlerRemovedDuringDispatchStillGetsItsTurnThenNotAgain) {
    std::vector<std::string> log;
    Recorder victim{&log, "victim"};
    PingEvent e;
    Mutator m{&e, &victim, nullptr, &log};
    // The remover must be registered before its victim; the other way round the victim would have
    // had its turn already and the test would prove nothing.
    e.AddListener<&Mutator::RemoveVictim>(&m);
    e.AddListener<&Recorder::OnPing>(&victim);
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"remove", "victim"}));
    EXPECT_EQ(e.ListenerCount(), 1);
    log.clear();
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"remove"}));
}

TEST(EventBus, HandlerAddedDuringDispatchWaitsForTheNext) {
    std::vector<std::string> log;
    Recorder newcomer{&log, "new"};
    PingEvent e;
    Mutator m{&e, nullptr, &newcomer, &log};
    e.AddListener<&Mutator::AddNewcomer>(&m);
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"add"}));
    log.clear();
    // Takes the adder out first, otherwise the second dispatch would log "add" again and register
    // the newcomer a second time.
    e.RemoveListener<&Mutator::AddNewcomer>(&m);
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

struct Nester {
    CountEvent* event;
    std::vector<std::string>* log;
    void OnCount(int n) {
        log->push_back("n" + std::to_string(n));
        // The payload counts down to 0, which ends the recursion.
        if (n > 0) event->Dispatch(n - 1);
    }
};

TEST(EventBus, NestedDispatchRunsToCompletionFirst) {
    std::vector<std::string> log;
    CountEvent e;
    Nester nester{&e, &log};
    Recorder after{&log, "after"};
    e.AddListener<&Nester::OnCount>(&nester);
    e.AddListener<&Recorder::OnCount>(&after);
    e.Dispatch(2);
    // Each level logs its own n, then dispatches n - 1 before its second handler gets a turn, so
    // the "after" entries come out innermost first: 0, 1, 2.
    EXPECT_EQ(log, (std::vector<std::string>{"n2", "n1", "n0", "after0", "after1", "after2"}));
}

// Receivers that are engine objects are watched: one destroyed mid-dispatch is skipped.
class Listener : public Engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    Engine::Scene* toTearDown = nullptr;
    Engine::SceneObject* victim = nullptr;
    void OnPing() {
        // The name is logged before anything is destroyed, so the killer's own entry is there
        // whatever follows.
        log->push_back(std::string(Owner().Name()));
        if (victim) {
            // Tearing a tree down outside the frame (as unloading does) destroys it at once.
            toTearDown->Destroy(*victim);
            toTearDown->FlushDestroys();
        }
    }
};

TEST(EventBus, ReceiverDestroyedDuringDispatchIsSkipped) {
    Testing::TestEngine t;
    std::vector<std::string> log;
    PingEvent e;
    auto& first = t.scene().CreateObject("first");
    auto& second = t.scene().CreateObject("second");
    auto& killer = first.AddComponent<Listener>();
    auto& target = second.AddComponent<Listener>();
    killer.log = target.log = &log;
    killer.toTearDown = &t.scene();
    killer.victim = &second;
    // The killer goes first, so the target is still waiting for its turn in the same dispatch when
    // its object is destroyed. Its victim stays null, so it would only log "second" if it were
    // called.
    e.AddListener<&Listener::OnPing>(&killer);
    e.AddListener<&Listener::OnPing>(&target);
    e.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    e.CleanHandlers();
}

}  // namespace
}  // namespace Brindlo::Kestrun
