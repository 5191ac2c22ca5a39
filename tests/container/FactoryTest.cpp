/*
 * Checks the factories that a container supplies for a product interface. A class asks for the
 * factory contract in its constructor and receives the container-backed implementation without any
 * binding. Resolving through that factory then behaves like resolving on the container: it shares
 * cached objects, follows interface bindings and fills in dependencies.
 */
#include "container/Factory.h"

#include <gtest/gtest.h>

#include "container/Container.h"
#include "container/ContainerFixture.h"

namespace factory_test {

using olm::quillon::Container;
using olm::quillon::Factory;
using olm::quillon::IFactory;
using olm::quillon::InstantiationPolicy;

class IExitable {
  public:
    virtual ~IExitable() = default;
    virtual void Exit() = 0;
};

class Clock {
  public:
    QUILLON_INJECT(Clock) {}
};

class MenuState : public IExitable {
  public:
    QUILLON_INJECT(MenuState, Clock& clock) : ClockRef(clock) {}
    void Exit() override {}
    // Public so that tests can compare which Clock was injected.
    Clock& ClockRef;
};

// Still abstract, since Exit stays pure, so it can be resolved only through a binding to a
// concrete class.
class IBattleState : public IExitable {};
class BattleState : public IBattleState {
  public:
    void Exit() override {}
};

// What the game's state factory looks like: it only ever sees the factory contract.
class StateFactory {
  public:
    QUILLON_INJECT(StateFactory, IFactory<IExitable>& factory) : FactoryRef(factory) {}
    IFactory<IExitable>& FactoryRef;
};

class FactoryTest : public container_test::ContainerFixture {};

TEST_F(FactoryTest, FactoryContractIsServedByTheContainerBackedFactory) {
    Container& container = Make();
    StateFactory* states = container.Resolve<StateFactory>();
    ASSERT_NE(states, nullptr);
    IFactory<IExitable>& factory = states->FactoryRef;
    EXPECT_NE(dynamic_cast<Factory<IExitable>*>(&factory), nullptr);
    // The factory is cached too: resolving the contract directly gives the object that was
    // injected.
    EXPECT_EQ(container.Resolve<IFactory<IExitable>>(), &factory);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FactoryTest, FactoryResolvesThroughTheContainer) {
    Container& container = Make();
    container.BindImplementation<IBattleState, BattleState>(InstantiationPolicy::Single);
    IFactory<IExitable>& factory = *container.Resolve<IFactory<IExitable>>();

    MenuState* menu = factory.Resolve<MenuState>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, container.Resolve<MenuState>());  // same Single cache
    EXPECT_EQ(&menu->ClockRef, container.Resolve<Clock>());

    // Transient applies to the requested object only. The new MenuState still receives the shared
    // Clock, as the comparison of the two references shows.
    MenuState* fresh = factory.Resolve<MenuState>(InstantiationPolicy::Transient);
    EXPECT_NE(fresh, menu);
    EXPECT_EQ(&fresh->ClockRef, &menu->ClockRef);

    IBattleState* battle = factory.Resolve<IBattleState>();  // honours the binding
    // The request names only the interface, so the concrete type must have come from the binding
    // made above.
    EXPECT_NE(dynamic_cast<BattleState*>(battle), nullptr);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace factory_test
