/*
 * Checks how the container treats types it cannot or should not build unaided: dependency cycles,
 * types that are only valid as bound instances, and interfaces with one, several or no registered
 * implementations. The table-driven tests resolve through stored lambdas and compare the exact log
 * entries as well as the result. The container is process-wide, so each case disposes its
 * container before the next one is made; cached results and bindings would otherwise carry over.
 */
#include "container/ConstructionInfoProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "container/Container.h"
#include "container/ContainerFixture.h"
#include "container/ImplementationRegistry.h"
#include "engine/scene/Component.h"

namespace info_test {

using engine::LogLevel;
using olm::quillon::Container;
using olm::quillon::InstantiationPolicy;
using olm::quillon::Type;

// Declared ahead because the two classes refer to each other; a reference parameter is allowed
// with an incomplete type.
class CycleB;
class CycleA {
  public:
    QUILLON_INJECT(CycleA, CycleB& b) { (void)b; }
};
class CycleB {
  public:
    QUILLON_INJECT(CycleB, CycleA& a) { (void)a; }
};
class SelfLoop {
  public:
    QUILLON_INJECT(SelfLoop, SelfLoop& self) { (void)self; }
};
class AboveCycle {
  public:
    QUILLON_INJECT(AboveCycle, CycleA& a) { (void)a; }
};

class InfoTest : public container_test::ContainerFixture {};

// The path lists the open requests from the outermost down and stops before repeating the type
// that closes the loop, so A -> B -> A is logged as A, then B. AboveCycle is listed too, although
// it is not part of the loop.
TEST_F(InfoTest, CircularDependencyIsReportedWithItsPathAndResolvesToNothing) {
    struct Case {
        const char* name;
        std::function<void*(Container&)> resolve;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"A -> B -> A", [](Container& c) { return c.Resolve<CycleA>(); },
         "[quillon] Circular dependency found!\ninfo_test::CycleA -> \ninfo_test::CycleB"},
        {"B -> A -> B", [](Container& c) { return c.Resolve<CycleB>(); },
         "[quillon] Circular dependency found!\ninfo_test::CycleB -> \ninfo_test::CycleA"},
        {"self", [](Container& c) { return c.Resolve<SelfLoop>(); },
         "[quillon] Circular dependency found!\ninfo_test::SelfLoop"},
        {"below another request", [](Container& c) { return c.Resolve<AboveCycle>(); },
         "[quillon] Circular dependency found!\ninfo_test::AboveCycle -> \ninfo_test::CycleA -> "
         "\ninfo_test::CycleB"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        log.Clear();
        Container& container = Make();
        EXPECT_EQ(testCase.resolve(container), nullptr);
        // A single entry means the failure is logged where it is found and not again by each
        // waiting request. ASSERT is used because the entry is indexed next.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, testCase.message);
        container.Dispose();
    }
}

// Failures are not cached as construction info: a Transient request tries, and logs, again.
TEST_F(InfoTest, FailedInfoIsRetriedOnTheNextRequest) {
    Container& container = Make();
    // Transient matters here: under the default policy a failed result is cached as null, and the
    // second request would return it without trying again or logging.
    EXPECT_EQ(container.Resolve<CycleA>(InstantiationPolicy::Transient), nullptr);
    EXPECT_EQ(container.Resolve<CycleA>(InstantiationPolicy::Transient), nullptr);
    EXPECT_EQ(Errors(), 2);
}

// Kept out of the implementation search by the IsInterface specialization below. That
// specialization must stand before the first use that needs the trait for this type, and outside
// info_test, since a template is specialised in a namespace that encloses it.
class AbstractBase {
  public:
    virtual ~AbstractBase() = default;
    virtual void Run() = 0;
};

class SceneWindow : public engine::Component {};

}  // namespace info_test

// An abstract base class, not an interface: no guess is attempted.
template <>
struct olm::quillon::IsInterface<info_test::AbstractBase> : std::false_type {};

namespace info_test {

class SceneWindowUser {
  public:
    QUILLON_INJECT(SceneWindowUser, SceneWindow& window) : Window(window) {}
    SceneWindow& Window;
};

// Such types can only be bound as instances; binding them makes them resolvable.
TEST_F(InfoTest, InvalidTypesAreNeverBuiltOnlyBound) {
    struct Case {
        // Also the type name expected in the log, so it must match the container's spelling
        // exactly.
        std::string name;
        std::function<void*(Container&)> resolve;
        // Returns null for a wrong object too, so the caller needs just one null check. Empty for
        // AbstractBase, which gets no binding step.
        std::function<void*(Container&)> bindAndResolve;
    };
    // Static, so the lambdas can name them without a capture and they outlive the containers they
    // are bound to.
    static int number = 5;
    static SceneWindow window;
    const std::vector<Case> cases = {
        {"olm::quillon::Container", [](Container& c) { return c.Resolve<Container>(); },
         [](Container& c) {
             c.BindInstance<Container>(&c);
             return c.Resolve<Container>() == &c ? &c : nullptr;
         }},
        {"info_test::AbstractBase", [](Container& c) { return c.Resolve<AbstractBase>(); },
         nullptr},
        {"int", [](Container& c) { return c.Resolve<int>(); },
         [](Container& c) {
             c.BindInstance<int>(&number);
             return c.Resolve<int>() == &number ? &number : nullptr;
         }},
        {"info_test::SceneWindow", [](Container& c) { return c.Resolve<SceneWindow>(); },
         [](Container& c) {
             c.BindInstance<SceneWindow>(&window);
             SceneWindowUser* user = c.Resolve<SceneWindowUser>();
             return user && &user->Window == &window ? user : nullptr;
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        log.Clear();
        Container& container = Make();
        EXPECT_EQ(testCase.resolve(container), nullptr);
        ASSERT_EQ(log.Entries().size(), 1u);
        // The name appears twice: once in the sentence and once as the dependency path, which has
        // a single entry for a direct request.
        EXPECT_EQ(log.Entries()[0].message, "[quillon] Can't create instantiation info for " +
                                                testCase.name + ": type is invalid\n" +
                                                testCase.name);
        container.Dispose();
        if (!testCase.bindAndResolve) continue;
        log.Clear();
        // A new container, because the first one has already seen the request fail and a failed
        // result can be cached.
        Container& fresh = Make();
        EXPECT_NE(testCase.bindAndResolve(fresh), nullptr);
        EXPECT_EQ(Errors(), 0);
        fresh.Dispose();
    }
}

class IService {
  public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// The interface is not the first base: the cast to it must move the pointer.
class Padding {
  public:
    virtual ~Padding() = default;
    long long Filler[4] = {};
};

// If the pointer were not adjusted, Name() would be called through Padding's part of the object;
// comparing the returned text catches that where a null check would not.
class PrimaryService : public Padding, public IService {
  public:
    std::string Name() const override { return "primary"; }
};
class SecondaryService : public Padding, public IService {
  public:
    std::string Name() const override { return "secondary"; }
};

class ILonely {
  public:
    virtual ~ILonely() = default;
    virtual std::string Name() const = 0;
};
class LonelyImplementation : public ILonely {
  public:
    std::string Name() const override { return "lonely"; }
};

// No QUILLON_IMPLEMENTS line names this interface, so the search finds nothing.
class IOrphan {
  public:
    virtual ~IOrphan() = default;
    virtual std::string Name() const = 0;
};

class ServiceUser {
  public:
    QUILLON_INJECT(ServiceUser, IService& service) : Service(service) {}
    IService& Service;
};

}  // namespace info_test

// The ambiguous case expects PrimaryService, first here, to be picked and both to be logged in
// this order, so take care when reordering or renaming them.
QUILLON_IMPLEMENTS(info_test::PrimaryService, info_test::IService);
QUILLON_IMPLEMENTS(info_test::SecondaryService, info_test::IService);
QUILLON_IMPLEMENTS(info_test::LonelyImplementation, info_test::ILonely);

namespace info_test {

TEST_F(InfoTest, InterfacesResolveToBoundOrGuessedImplementations) {
    const std::string guessed = "[quillon] Implementation guessed ";
    struct Case {
        const char* name;
        std::function<void(Container&)> setUp;
        std::function<std::string(Container&)> resolve;  // the built object's Name()
        std::string expectedName;
        std::vector<engine::LogCapture::Entry> expectedLog;
    };
    auto serviceName = [](Container& c) {
        IService* service = c.Resolve<IService>();
        return service ? service->Name() : "none";
    };
    // A binding is silent, a lone guess gives a warning, and an ambiguous guess gives that warning
    // plus an error but still returns an object. With no implementation the request goes on to
    // fail as an invalid type, hence two errors.
    const std::vector<Case> cases = {
        {"bound",
         [](Container& c) {
             c.BindImplementation<IService, SecondaryService>(InstantiationPolicy::Single);
         },
         serviceName,
         "secondary",
         {}},
        {"bound, as a dependency",
         [](Container& c) {
             c.BindImplementation<IService, SecondaryService>(InstantiationPolicy::Single);
         },
         [](Container& c) { return c.Resolve<ServiceUser>()->Service.Name(); },
         "secondary",
         {}},
        {"guessed",
         [](Container&) {},
         [](Container& c) {
             ILonely* lonely = c.Resolve<ILonely>();
             return lonely ? lonely->Name() : "none";
         },
         "lonely",
         {{LogLevel::Warning, guessed + "info_test::LonelyImplementation : info_test::ILonely"}}},
        {"ambiguous",
         [](Container&) {},
         serviceName,
         "primary",
         {{LogLevel::Warning, guessed + "info_test::PrimaryService : info_test::IService"},
          {LogLevel::Error,
           "[quillon] Ambiguous implementations found for info_test::IService -> "
           "(info_test::PrimaryService | info_test::SecondaryService), intended implementation "
           "should be binded!"}}},
        {"none",
         [](Container&) {},
         [](Container& c) {
             IOrphan* orphan = c.Resolve<IOrphan>();
             return orphan ? orphan->Name() : "none";
         },
         "none",
         {{LogLevel::Error, "[quillon] No implementation found for info_test::IOrphan!"},
          {LogLevel::Error,
           "[quillon] Can't create instantiation info for info_test::IOrphan: type is "
           "invalid\ninfo_test::IOrphan"}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Container& container = Make();
        testCase.setUp(container);
        // Cleared after setUp, so only what resolving logs is compared.
        log.Clear();
        EXPECT_EQ(testCase.resolve(container), testCase.expectedName);
        // Cached: a second request logs nothing more.
        EXPECT_EQ(testCase.resolve(container), testCase.expectedName);
        // Equal sizes are asserted first because the loop indexes both lists with the same i.
        ASSERT_EQ(log.Entries().size(), testCase.expectedLog.size());
        for (std::size_t i = 0; i < log.Entries().size(); ++i) {
            EXPECT_EQ(log.Entries()[i].level, testCase.expectedLog[i].level);
            EXPECT_EQ(log.Entries()[i].message, testCase.expectedLog[i].message);
        }
        container.Dispose();
    }
}

}  // namespace info_test
