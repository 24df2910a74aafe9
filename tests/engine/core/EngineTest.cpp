/*
 * Exercises the services an engine offers as a whole: the device id and preferences on disk, work
 * posted from other threads, the current instance, session objects, URL opening, seeded draws and
 * systems added mid-frame. The tests build their own engines instead of sharing a fixture, because
 * creating and destroying engines is part of what several of them check. Frames are stepped by
 * hand, so an effect tied to a phase or to the end of a frame can be observed on both sides of it.
 * Where a scratch folder is used, it is declared before the engine so that the engine is gone
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>
#include <thread>

#include "CoreTestSupport.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::Journal;
using Testing::TempDir;

EngineOptions OnDisk(const std::filesystem::path& dataDir) {
    EngineOptions options = Testing::HeadlessOptions();
    options.dataDir = dataDir;
    return options;
}

TEST(EngineTest, DeviceIdIsStableAcrossEnginesOnTheSameDataFolder) {
    TempDir dir;
    std::string first;
    {
        // The block ends this engine before the next one opens the same folder, so the id has to
        // come back from disk and not from a live object.
        Engine engine(OnDisk(dir.Path()));
        first = engine.DeviceId();
        EXPECT_EQ(engine.DeviceId(), first);
        EXPECT_FALSE(engine.Prefs().HasKey("device_id")) << "kept apart from the game's keys";
    }
    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{32}"));
    {
        Engine engine(OnDisk(dir.Path()));
        EXPECT_EQ(engine.DeviceId(), first);
    }
    TempDir otherInstall;
    Engine other(OnDisk(otherInstall.Path()));
    // Both engines carry the same seed, so the seed alone cannot be what decides the id.
    EXPECT_NE(other.DeviceId(), first);
}

// What another process would find in the file: the game keys committed so far.
int CommittedKeys(const std::filesystem::path& file) {
    // A separate read-only connection sees only committed rows, whereas the engine's own
    // connection would also see its pending writes. The count stays -1 if the file does not open
    // or the query fails, which keeps failure distinct from an empty table.
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            count = sqlite3_column_int(s, 0);
        // The statement must be finalized before the close, since sqlite3_close refuses while one
        // is outstanding. Both calls accept null, so the failure paths can share them.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return count;
}

TEST(EngineTest, AFramesPreferenceWritesReachTheFileTogetherWhenTheFrameEnds) {
    struct Writer : FrameSystem {
        std::filesystem::path file;
        std::vector<int> committedDuringFrame;
        void Tick(Engine& engine) override {
            // Three writes but two keys: "a" is written twice, so the first frame commits 2 rows
            // and the later value of "a" wins.
            engine.Prefs().SetInt("a", 1);
            engine.Prefs().SetString("b", "two");
            engine.Prefs().SetInt("a", 3);
            committedDuringFrame.push_back(CommittedKeys(file));
            EXPECT_EQ(engine.Prefs().GetInt("a"), 3) << "a write is read back at once";
        }
    };
    TempDir dir;
    Engine engine(OnDisk(dir.Path()));
    auto& writer = engine.AddSystem<Writer>(FramePhase::Late);
    // The system is built before its file is known, so the path must be set before the first frame
    // ticks it.
    writer.file = dir.Path() / "preferences.sqlite";
    engine.Frame(Testing::FrameDelta);
    EXPECT_THAT(writer.committedDuringFrame, ElementsAre(0));
    EXPECT_EQ(CommittedKeys(writer.file), 2);
    engine.Prefs().SetInt("between frames", 4);  // the next frame's end commits it
    EXPECT_EQ(CommittedKeys(writer.file), 2);
    engine.Frame(Testing::FrameDelta);
    // The second tick sees 2 because "between frames" is still uncommitted in the late phase; the
    // end of that frame brings the count to 3.
    EXPECT_THAT(writer.committedDuringFrame, ElementsAre(0, 2));
    EXPECT_EQ(CommittedKeys(writer.file), 3);
}

TEST(EngineTest, OfflineMeansNotReachable) {
    EngineOptions offline = Testing::HeadlessOptions();
    offline.offline = true;
    EXPECT_EQ(Engine(offline).Reachability(), NetworkReachability::NotReachable);
    EXPECT_NE(Engine(Testing::HeadlessOptions()).Reachability(), NetworkReachability::NotReachable);
}

TEST(EngineTest, WorkPostedFromAnotherThreadRunsAtTheNextFramesInputStep) {
    Journal journal;
    Engine engine(Testing::HeadlessOptions());
    // The marker shows where the queue is drained within the input step: callbacks appear ahead of
    // "input", so systems of that phase already see their effects.
    engine.AddSystem<Testing::MarkerSystem>(FramePhase::Input, journal, "input");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;

    std::thread service([&] {
        engine.MainThread().Post([&] {
            ranOn = std::this_thread::get_id();
            journal.push_back("callback");
            // Work posted during the drain waits for the next frame, so a callback that keeps
            // posting cannot hold up the current one.
            engine.MainThread().Post([&] { journal.push_back("posted while draining"); });
        });
    });
    // Joining first makes the pending count below exact: the outer callback is queued, while the
    // nested one does not exist until the outer one runs.
    service.join();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the frame";
    EXPECT_EQ(engine.MainThread().PendingCount(), 1u);

    engine.Frame(Testing::FrameDelta);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_THAT(journal, ElementsAre("callback", "input"));
    engine.Frame(Testing::FrameDelta);
    EXPECT_THAT(journal, ElementsAre("callback", "input", "posted while draining", "input"));
}

TEST(EngineTest, AFailingPostedCallbackIsLoggedAndRunsOnce) {
    Engine engine(Testing::HeadlessOptions());
    LogCapture log;
    int before = 0, failed = 0, after = 0;
    engine.MainThread().Post([&before] { ++before; });
    engine.MainThread().Post([&failed] {
        ++failed;
        throw std::runtime_error("service callback broke");
    });
    engine.MainThread().Post([&after] { ++after; });
    ASSERT_NO_THROW(engine.Frame(Testing::FrameDelta));
    // The second frame would run the failed callback again if it had been left in the queue after
    // throwing.
    ASSERT_NO_THROW(engine.Frame(Testing::FrameDelta));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("service callback broke")) << log.Text();
    EXPECT_EQ(engine.Time().frameCount, 2u);
}

TEST(EngineTest, ManyThreadsPostingLoseNothing) {
    Engine engine(Testing::HeadlessOptions());
    int ran = 0;
    std::vector<std::thread> services;
    for (int t = 0; t < 4; ++t)
        services.emplace_back([&] {
            // Only Post is called concurrently. The increments run on the thread that steps the
            // frame, so a plain int is enough, and one frame must drain all 4 * 250 = 1000
            // callbacks.
            for (int i = 0; i < 250; ++i) engine.MainThread().Post([&ran] { ++ran; });
        });
    for (auto& s : services) s.join();
    engine.Frame(Testing::FrameDelta);
    EXPECT_EQ(ran, 1000);
}

TEST(EngineTest, InstanceIsTheEngineThatIsRunning) {
    Engine outer(Testing::HeadlessOptions());
    EXPECT_EQ(&Engine::Instance(), &outer);
    {
        Engine inner(Testing::HeadlessOptions());
        EXPECT_EQ(Engine::TryInstance(), &inner);
    }
    EXPECT_EQ(Engine::TryInstance(), &outer);
}

// Engines destroyed in any order leave the newest one that is still alive.
TEST(EngineTest, InstanceIsTheNewestLiveEngineWhateverOrderEnginesGoIn) {
    struct Case {
        std::vector<int> destroyOrder;     // indexes of three engines made 0, 1, 2
        std::vector<int> currentAfterEach;  // index expected current after each; -1: none
    };
    const Case cases[] = {
        {{2, 1, 0}, {1, 0, -1}},  // newest first
        {{0, 1, 2}, {2, 2, -1}},  // oldest first
        {{1, 2, 0}, {2, 0, -1}},  // middle first
        {{1, 0, 2}, {2, 2, -1}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Engine>> engines;
        for (int i = 0; i < 3; ++i) engines.push_back(std::make_unique<Engine>(Testing::HeadlessOptions()));
        // The raw addresses are kept because reset() empties the owning pointer; afterwards they
        // are only compared, never followed.
        std::vector<Engine*> made;
        for (auto& e : engines) made.push_back(e.get());
        for (std::size_t step = 0; step < c.destroyOrder.size(); ++step) {
            engines[static_cast<std::size_t>(c.destroyOrder[step])].reset();
            const int want = c.currentAfterEach[step];
            EXPECT_EQ(Engine::TryInstance(), want < 0 ? nullptr : made[static_cast<std::size_t>(want)])
                << "destroying " << c.destroyOrder[step] << " at step " << step;
        }
    }
}

struct SessionCounter {
    // Session objects are made by the engine without arguments, so the journal has to arrive
    // through a static. It must be set before the first Session call and stay valid until the last
    // engine is gone.
    static inline Journal* journal = nullptr;
    int value = 0;
    SessionCounter() { journal->push_back("made counter"); }
    ~SessionCounter() { journal->push_back("ended counter " + std::to_string(value)); }
};
struct SessionLater {
    ~SessionLater() { SessionCounter::journal->push_back("ended later"); }
};
class SessionUser : public Component {
public:
    void OnDestroy() override {
        // Runs while the scene is being torn down, so the engine must still be the current
        // instance and its session still alive. A session that had already ended would not show
        // the value 1 here.
        SessionCounter::journal->push_back("object sees " + std::to_string(Engine::Instance().Session<SessionCounter>().value));
    }
};

TEST(EngineTest, SessionStateIsPerEngineAndEndsWithItAfterTheScene) {
    Journal journal;
    SessionCounter::journal = &journal;
    {
        Engine outer(Testing::HeadlessOptions());
        outer.Session<SessionCounter>().value = 1;
        EXPECT_EQ(&outer.Session<SessionCounter>(), &outer.Session<SessionCounter>());
        {
            Engine inner(Testing::HeadlessOptions());
            EXPECT_EQ(inner.Session<SessionCounter>().value, 0) << "a new engine starts a fresh session";
            inner.Session<SessionCounter>().value = 2;
        }
        outer.GetScene().CreateObject("user").AddComponent<SessionUser>();
        // The call alone creates the object. Being made after the counter, it is expected to end
        // before it, in reverse order of creation.
        outer.Session<SessionLater>();
        EXPECT_EQ(outer.Session<SessionCounter>().value, 1);
    }
    EXPECT_THAT(journal, ElementsAre("made counter", "made counter", "ended counter 2", "object sees 1", "ended later",
                                     "ended counter 1"));
    // The journal is a local of this test, so the static must not keep pointing at it.
    SessionCounter::journal = nullptr;
}

TEST(EngineTest, OpeningAUrlNeedsAFrontEnd) {
    Engine engine(Testing::HeadlessOptions());
    LogCapture log;
    EXPECT_FALSE(engine.OpenUrl("https://example.org/kestrun"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    std::string opened;
    // The comma expression stores the address first and then returns true, which reports the
    // opening as handled.
    engine.SetUrlOpener([&opened](const std::string& url) { return opened = url, true; });
    EXPECT_TRUE(engine.OpenUrl("https://example.org/kestrun"));
    EXPECT_EQ(opened, "https://example.org/kestrun");
}

TEST(EngineTest, SameSeedSameRun) {
    // Each run builds a fresh engine from the same seed. Only the equality of the two sequences is
    // checked, so the generator may change without breaking this test.
    auto run = [] {
        Engine engine(Testing::HeadlessOptions());
        std::vector<std::uint64_t> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(engine.Rng().Next());
        return draws;
    };
    EXPECT_EQ(run(), run());
}

// Systems made on first use (the audio system, say) can be added from inside
// another system's tick; the frame must survive the list growing under it.
struct CountingSystem : FrameSystem {
    // The count lives outside the system, so forty instances can add to a single total.
    int* ticks;
    explicit CountingSystem(int* t) : ticks(t) {}
    void Tick(Engine&) override { ++*ticks; }
};
struct SpawningSystem : FrameSystem {
    int* spawnedTicks;
    int spawned = 0;
    explicit SpawningSystem(int* t) : spawnedTicks(t) {}
    void Tick(Engine& engine) override {
        // The counter is a member, so the loop runs out in the first frame and adds nothing in the
        // second. That is why the total goes from 40 to 80 and not to 120.
        for (; spawned < 40; ++spawned) engine.AddSystem<CountingSystem>(FramePhase::Late, spawnedTicks);
    }
};

TEST(EngineTest, ASystemAddedDuringATickJoinsSafely) {
    Engine engine({});
    int ticks = 0, inputTicks = 0;
    engine.AddSystem<SpawningSystem>(FramePhase::Input, &ticks);
    engine.AddSystem<CountingSystem>(FramePhase::Input, &inputTicks);  // walked after the list grew
    engine.Frame(1.0 / 60);
    EXPECT_EQ(inputTicks, 1);
    EXPECT_EQ(ticks, 40);  // added at the input step, ticked at this frame's late step
    engine.Frame(1.0 / 60);
    EXPECT_EQ(ticks, 80);
}

}  // namespace
}  // namespace Brindlo::Engine
