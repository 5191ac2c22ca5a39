/*
 * Checks how the container builds object graphs, shares or renews objects by policy, reports
 * failures, hands out bound instances and frees what it built. Root needs Middle and Leaf, and
 * Middle needs Leaf too, so pointer comparisons show whether a dependency was shared. The
 * destructors of these three classes write to one static trace, which is cleared before each test
 * and read after Dispose to check the order of release.
 */
#include "container/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "container/ContainerFixture.h"

namespace resolve_test {

using olm::quillon::Container;
using olm::quillon::InstantiationPolicy;
using olm::quillon::Type;

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class Leaf {
  public:
    QUILLON_INJECT(Leaf) {}
    ~Leaf() { Trace().push_back("~Leaf"); }
};

class Middle {
  public:
    QUILLON_INJECT(Middle, Leaf& leaf) : LeafRef(leaf) {}
    ~Middle() { Trace().push_back("~Middle"); }
    Leaf& LeafRef;
};

class Root {
  public:
    QUILLON_INJECT(Root, Middle& middle, Leaf& leaf) : MiddleRef(middle), LeafRef(leaf) {}
    ~Root() { Trace().push_back("~Root"); }
    Middle& MiddleRef;
    Leaf& LeafRef;
};

// Built through its public default constructor: no macro needed.
class Plain {
  public:
    int Value = 7;
};

// State machines declare their injected constructor protected; this one is defined apart.
class Guarded {
  public:
    Leaf& LeafRef;

  protected:
    // The macro must expand to a declaration whose definition can be written elsewhere as an
    // ordinary constructor.
    QUILLON_INJECT(Guarded, Leaf& leaf);
};

Guarded::Guarded(Leaf& leaf) : LeafRef(leaf) {}

// Has neither a default constructor nor an injected one, so the container has no way to build it.
class NeedsNumber {
  public:
    explicit NeedsNumber(int) {}
};

class Broken {
  public:
    QUILLON_INJECT(Broken, NeedsNumber& number) { (void)number; }
};

class NeedsBroken {
  public:
    QUILLON_INJECT(NeedsBroken, Broken& broken) { (void)broken; }
};

// Takes a pointer, so a dependency that resolved to null is passed on instead of stopping the
// build.
class MaybeBroken {
  public:
    QUILLON_INJECT(MaybeBroken, Broken* broken) : BrokenPtr(broken) {}
    Broken* BrokenPtr;
};

class Config {
  public:
    virtual ~Config() = default;
};
// Known to the container by their descriptors (injected), so their runtime type is found.
class ShopConfig final : public Config {
  public:
    QUILLON_INJECT(ShopConfig) {}
};
class EnergyConfig final : public Config {
  public:
    QUILLON_INJECT(EnergyConfig) {}
};
class UnknownConfig final : public Config {};

class ResolveTest : public container_test::ContainerFixture {
  protected:
    // Cleared at the start rather than the end, because TearDown disposes the container after the
    // test body and can add more entries.
    void SetUp() override { Trace().clear(); }
};

TEST_F(ResolveTest, BuildsTheWholeGraphOnceWithNothingRegistered) {
    Container& container = Make();
    Root* root = container.Resolve<Root>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&root->MiddleRef.LeafRef, &root->LeafRef);
    EXPECT_EQ(container.Resolve<Root>(), root);
    EXPECT_EQ(container.Resolve<Leaf>(), &root->LeafRef);
    EXPECT_EQ(container.Resolve<Plain>()->Value, 7);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResolveTest, TransientBuildsAnewButSharesSingleDependencies) {
    struct Case {
        const char* name;
        std::function<Root*(Container&)> resolve;
    };
    const std::vector<Case> cases = {
        {"explicit policy",
         [](Container& c) { return c.Resolve<Root>(InstantiationPolicy::Transient); }},
        {"registered policy",
         [](Container& c) {
             c.RegisterInstantiationPolicy<Root>(InstantiationPolicy::Transient);
             return c.Resolve<Root>();
         }},
        {"bound implementation's policy",
         [](Container& c) {
             // Binding Root to itself serves only to attach the policy.
             c.BindImplementation<Root, Root>(InstantiationPolicy::Transient);
             return c.Resolve<Root>();
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Container& container = Make();
        Root* first = testCase.resolve(container);
        Root* second = testCase.resolve(container);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        // The policy given for Root does not reach its dependencies, which keep the default and
        // stay shared.
        EXPECT_EQ(&first->MiddleRef, &second->MiddleRef);
        EXPECT_EQ(&first->LeafRef, container.Resolve<Leaf>());
        container.Dispose();
    }
}

TEST_F(ResolveTest, TransientDefaultPolicyAppliesToDependenciesToo) {
    Container& container = Make();
    container.SetDefaultInstantiationPolicy(InstantiationPolicy::Transient);
    Root* root = container.Resolve<Root>();
    ASSERT_NE(root, nullptr);
    // One request builds two leaves here, one for Middle and one for Root, where the default
    // policy shares a single one.
    EXPECT_NE(&root->MiddleRef.LeafRef, &root->LeafRef);
    EXPECT_NE(container.Resolve<Root>(), root);
}

TEST_F(ResolveTest, ProtectedInjectedConstructorIsCalled) {
    Container& container = Make();
    Guarded* guarded = container.Resolve<Guarded>();
    ASSERT_NE(guarded, nullptr);
    EXPECT_EQ(&guarded->LeafRef, container.Resolve<Leaf>());
}

TEST_F(ResolveTest, ClassWithNoUsableConstructorIsReportedAndNotBuilt) {
    Container& container = Make();
    EXPECT_EQ(container.Resolve<NeedsBroken>(), nullptr);
    const std::string name = Type::Of<NeedsNumber>().FullName();
    EXPECT_EQ(name, "resolve_test::NeedsNumber");
    // The failure at the bottom of the chain is logged once, with the whole path; Broken and
    // NeedsBroken add no entries of their own.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "[quillon] Can't create instantiation info for " + name +
                  ": no valid constructor found\nresolve_test::NeedsBroken -> \n"
                  "resolve_test::Broken -> \n" +
                  name);
}

TEST_F(ResolveTest, FailedSingleStaysNullWithoutNewAttempts) {
    Container& container = Make();
    EXPECT_EQ(container.Resolve<Broken>(), nullptr);
    EXPECT_EQ(container.Resolve<Broken>(), nullptr);
    EXPECT_EQ(Errors(), 1);
}

// The failed Single is cached as null, so it "satisfies" later dependents: a reference
// parameter then has nothing to bind to, a pointer parameter gets nullptr.
TEST_F(ResolveTest, NullDependencyIsNeverPassedAsReference) {
    Container& container = Make();
    // Caches the null first. Without this step NeedsBroken would fail earlier, with the "no valid
    // constructor found" message, and the check for a null reference would not be reached.
    ASSERT_EQ(container.Resolve<Broken>(), nullptr);
    log.Clear();

    EXPECT_EQ(container.Resolve<NeedsBroken>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[quillon] Can't create resolve_test::NeedsBroken: dependency "
                             "resolve_test::Broken resolved to nothing"));

    MaybeBroken* optional = container.Resolve<MaybeBroken>();
    ASSERT_NE(optional, nullptr);
    EXPECT_EQ(optional->BrokenPtr, nullptr);
}

TEST_F(ResolveTest, BoundInstanceIsHandedOutAndNullBindingIsIgnored) {
    Container& container = Make();
    container.BindInstance<Leaf>(nullptr);
    Leaf* built = container.Resolve<Leaf>();
    EXPECT_NE(built, nullptr);

    Leaf mine;
    // Replaces the leaf already cached. Middle is resolved only after this, since a Middle built
    // earlier would keep its reference to the old leaf.
    container.BindInstance<Leaf>(&mine);
    EXPECT_EQ(container.Resolve<Leaf>(), &mine);
    EXPECT_EQ(&container.Resolve<Middle>()->LeafRef, &mine);
    // `mine` is not the container's to free: ASan would report a bad free.
    container.Dispose();
}

TEST_F(ResolveTest, BoundSequenceIsCachedUnderEachRuntimeType) {
    Container& container = Make();
    ShopConfig shop;
    EnergyConfig energy;
    UnknownConfig unknown;
    // The null entry is skipped. The bound objects live on the stack and are gone before TearDown
    // disposes the container, so Dispose must not touch them.
    container.BindInstances<Config>(std::vector<Config*>{&shop, nullptr, &energy, &unknown});
    EXPECT_EQ(container.Resolve<ShopConfig>(), &shop);
    EXPECT_EQ(container.Resolve<EnergyConfig>(), &energy);
    // A runtime type the container never saw complete falls back to the static type.
    EXPECT_EQ(container.Resolve<Config>(), &unknown);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResolveTest, BuiltObjectsAreFreedNewestFirstOnDispose) {
    Container& container = Make();
    ASSERT_NE(container.Resolve<Root>(), nullptr);
    ASSERT_NE(container.Resolve<Leaf>(InstantiationPolicy::Transient), nullptr);
    container.Dispose();
    // Creation order is Leaf, Middle, Root, then the transient Leaf; the reverse frees each
    // dependent before the objects it refers to.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"~Leaf", "~Root", "~Middle", "~Leaf"}));
}

TEST_F(ResolveTest, InitializeReturnsTheLiveContainerUntilDisposed) {
    Container& first = Make();
    EXPECT_EQ(&Container::Initialize(false), &first);
    Plain plain;
    // The binding tells the two containers apart: after Dispose it must be gone, so the second
    // container builds its own Plain. Comparing container addresses would prove little, as an
    // address can be reused.
    first.BindInstance<Plain>(&plain);
    first.Dispose();
    Container& second = Make();
    Plain* fresh = second.Resolve<Plain>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &plain);
}

}  // namespace resolve_test
