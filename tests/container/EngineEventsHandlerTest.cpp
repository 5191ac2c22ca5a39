/*
 * Checks how engine events reach objects managed by a container: passes dispatched directly on a
 * handler, passes driven by a headless engine through the container's listener, and disposal when
 * the container or the engine ends. The test objects append words to one shared list, so the
 * expectations cover both which calls happened and their order. The fixture empties that list
 * before each test, and a test interested only in later events clears it again itself.
 */
#include "container/EngineEventsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "container/Container.h"
#include "container/ContainerFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"

namespace events_test {

using olm::quillon::Container;
using olm::quillon::EngineEventsHandler;
using olm::quillon::IDisposable;
using olm::quillon::IFixedTickable;
using olm::quillon::ILateTickable;
using olm::quillon::InstantiationPolicy;
using olm::quillon::ITickable;

// Built on first use and kept for the whole run, so entries from one test would still be there in
// the next without SetUp.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Writes a different word for each pass, so the list shows which passes ran and in what order.
class Beat : public ITickable, public IFixedTickable, public ILateTickable {
  public:
    void Tick() override { Trace().push_back("tick"); }
    void FixedTick() override { Trace().push_back("fixed"); }
    void LateTick() override { Trace().push_back("late"); }
};

// On its first call in each pass, registers a newcomer that implements every contract.
class Spawner : public ITickable, public IFixedTickable, public ILateTickable {
  public:
    // Keeps a reference, so the handler must outlive the spawner.
    explicit Spawner(EngineEventsHandler& handler) : _handler(handler) {}
    void Tick() override { Spawn("tick"); }
    void FixedTick() override { Spawn("fixed"); }
    void LateTick() override { Spawn("late"); }

    struct Newcomer : ITickable, IFixedTickable, ILateTickable {
        void Tick() override { Trace().push_back("newcomer tick"); }
        void FixedTick() override { Trace().push_back("newcomer fixed"); }
        void LateTick() override { Trace().push_back("newcomer late"); }
    };

  private:
    // Each call adds one more newcomer, without checking for earlier ones, so two passes leave two
    // registered.
    void Spawn(const std::string& pass) {
        Trace().push_back(pass);
        // The handler is given a raw pointer and calls it again in later passes. Holding each
        // newcomer through unique_ptr keeps its address fixed when the vector grows.
        _newcomers.push_back(std::make_unique<Newcomer>());
        _handler.TryRegisterInstance(_newcomers.back().get());
    }
    EngineEventsHandler& _handler;
    std::vector<std::unique_ptr<Newcomer>> _newcomers;
};

class EventsTest : public container_test::ContainerFixture {
  protected:
    void SetUp() override { Trace().clear(); }
};

TEST_F(EventsTest, ObjectRegisteredDuringAPassIsTickedInThatPass) {
    struct Case {
        const char* pass;
        void (EngineEventsHandler::*dispatch)();
    };
    // Pointers to members let one test body cover all three passes; each `pass` word matches what
    // Beat and Spawner write for that dispatch.
    const Case cases[] = {{"tick", &EngineEventsHandler::DispatchTick},
                          {"fixed", &EngineEventsHandler::DispatchFixedTick},
                          {"late", &EngineEventsHandler::DispatchLateTick}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.pass);
        Trace().clear();
        // Built without a container, so passes run only when the test dispatches them.
        EngineEventsHandler handler(nullptr);
        Beat first;
        Spawner spawner(handler);
        Beat last;
        handler.TryRegisterInstance(&first);
        handler.TryRegisterInstance(&spawner);
        handler.TryRegisterInstance(&last);
        (handler.*testCase.dispatch)();
        const std::string pass = testCase.pass;
        // The newcomer comes after `last`, although `spawner` is called before it: registration
        // appends, and the running pass goes on to the new end. For tick the list is tick, tick,
        // tick, newcomer tick.
        EXPECT_EQ(Trace(), (std::vector<std::string>{pass, pass, pass, "newcomer " + pass}));
        // Next pass: the first newcomer is an ordinary member, the spawner adds another.
        Trace().clear();
        (handler.*testCase.dispatch)();
        // Three original objects, the newcomer from the first pass and the one added during this
        // pass make five entries.
        EXPECT_EQ(Trace(), (std::vector<std::string>{pass, pass, pass, "newcomer " + pass,
                                                     "newcomer " + pass}));
    }
}

TEST_F(EventsTest, ListenerForwardsTheEngineFramePhasesInOrder) {
    engine::Engine engine;
    Container& container = Make(true, &engine.GetScene());
    Beat beat;
    container.BindInstance<Beat>(&beat);
    engine::HeadlessDriver driver(engine);
    driver.Run(2);  // the listener starts during the first frame
    // Drops what the first two frames wrote, so the expectation covers exactly one frame.
    Trace().clear();
    driver.Run(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"fixed", "tick", "late"}));
    // The engine and `beat` are locals, so the container lets go of them while both still exist.
    container.Dispose();
}

class Ticker : public ITickable {
  public:
    QUILLON_INJECT(Ticker) {}
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

// Nothing is bound or registered by hand: resolving the object is enough for the container to tick
// it. Three frames give three ticks, so the first frame counts too.
TEST_F(EventsTest, BuiltTickableIsTickedEveryFrame) {
    engine::Engine engine;
    Container& container = Make(true, &engine.GetScene());
    Ticker* ticker = container.Resolve<Ticker>();
    ASSERT_NE(ticker, nullptr);
    engine::HeadlessDriver(engine).Run(3);
    EXPECT_EQ(ticker->Ticks, 3);
    container.Dispose();
}

TEST_F(EventsTest, DisposedContainerNoLongerTicksAndItsListenerIsRemoved) {
    auto engine = std::make_unique<engine::Engine>();
    engine::Scene& scene = engine->GetScene();
    Container& container = Make(true, &scene);
    Beat beat;
    container.BindInstance<Beat>(&beat);
    container.Dispose();
    Make();  // frees the disposed container: nothing may still point at it
    engine::HeadlessDriver(*engine).Run(2);
    // `beat` is still alive here, so a stray call would show up as an entry in the list.
    EXPECT_TRUE(Trace().empty());
    for (engine::GameObject* root : scene.GetRootGameObjects())
        EXPECT_NE(root->GetName(), "EngineEventsListener");
}

// Dispose and the destructor write different entries, so the list tells disposal from freeing.
class Named : public IDisposable {
  public:
    explicit Named(std::string name) : _name(std::move(name)) {}
    ~Named() override { Trace().push_back("~" + _name); }
    void Dispose() override { Trace().push_back("dispose " + _name); }

  private:
    std::string _name;
};

class Bottom : public Named {
  public:
    QUILLON_INJECT(Bottom) : Named("Bottom") {}
};
class Middle : public Named {
  public:
    // The reference is not used; asking for it makes the container build Bottom before Middle.
    QUILLON_INJECT(Middle, Bottom& bottom) : Named("Middle") { (void)bottom; }
};
class Top : public Named {
  public:
    QUILLON_INJECT(Top, Middle& middle, Bottom& bottom) : Named("Top") {
        (void)middle;
        (void)bottom;
    }
};

// As at start-up: the container binds itself after the assets, then builds the controllers.
// Ending the engine disposes newest first and stops at the container, which frees its objects.
TEST_F(EventsTest, TeardownDisposesNewestFirstAndStopsAtTheContainer) {
    // Held by pointer so that the test can end the engine before its own scope closes.
    auto engine = std::make_unique<engine::Engine>();
    Container& container = Make(true, &engine->GetScene());
    Named asset("asset");
    // Bound before the container, so newest-first disposal reaches the container first and leaves
    // the asset alone. As a local, it is destroyed only after the expectations have run.
    container.BindInstance<Named>(&asset);
    container.BindInstance<Container>(&container);
    // Building Top creates Bottom, then Middle, then Top.
    ASSERT_NE(container.Resolve<Top>(), nullptr);
    // Transient gives a second Middle that shares the existing Bottom, and makes it the newest
    // object.
    ASSERT_NE(container.Resolve<Middle>(InstantiationPolicy::Transient), nullptr);
    engine::HeadlessDriver(*engine).Run(1);

    engine.reset();
    // Creation order was Bottom, Middle, Top, Middle, and both halves of the list run backwards
    // through it. All four disposals precede the first destructor, so dependencies still exist
    // while objects are being disposed.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"dispose Middle", "dispose Top", "dispose Middle",
                                                 "dispose Bottom", "~Middle", "~Top", "~Middle",
                                                 "~Bottom"}));
    // The live instance was forgotten: this is a new container, without engine events.
    EXPECT_EQ(Make().GetEngineEventsHandler(), nullptr);
}

}  // namespace events_test
