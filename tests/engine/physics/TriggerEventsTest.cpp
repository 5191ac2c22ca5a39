/*
 * Drives trigger volumes through a running engine one fixed step at a time and checks which enter
 * and exit callbacks arrive, in what order, and which pairs the physics world then holds. The
 * usual path is to place spheres, let Frame() run a step, and drain the shared trace with
 * TakeTrace(), so an expectation covers what was sent since the previous drain; a skipped drain
 * leaks old lines into the next check. The table-driven suites vary layers, trigger flags and ways
 * of leaving over one test body each. The later tests hook a recorder so that the scene changes
 * while a callback is still being delivered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerEvents : public PhysicsTest {};

TEST_F(TriggerEvents, EnterOnceExitOnceAsAVolumeWalksThrough) {
    Sphere("zone", {0, 0, 0}, 1.0f);
    auto& walker = Sphere("walker", {-3, 0, 0}, 0.5f);
    std::vector<Trace> perFrame;
    for (float x : {-3.0f, -1.6f, -1.5f, 0.0f, 1.4f, 1.6f, 3.0f, 3.0f}) {
        MoveTo(walker, {x, 0, 0});
        Frame();
        perFrame.push_back(TakeTrace());
    }
    // Touching (distance 1.5 = 1 + 0.5) counts as overlapping.
    const Trace enter = {"zone+walker", "walker+zone"}, exit = {"zone-walker", "walker-zone"};
    EXPECT_EQ(perFrame, (std::vector<Trace>{{}, {}, enter, {}, {}, exit, {}, {}}));
}

TEST_F(TriggerEvents, EveryComponentOfBothObjectsHearsWithTheOtherCollider) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().AddComponent<Recorder>(trace);
    auto& disabled = b.GetGameObject().AddComponent<Recorder>(trace);
    disabled.SetEnabled(false);  // as in a host engine, disabled components hear it too
    engine::Collider* seenByA = nullptr;
    RecorderOf(a).onEnter = [&](engine::Collider& other) { seenByA = &other; };
    Frame();
    // Both recorders of a come before both of b: one side is served completely before the other.
    // These four callbacks still belong to a single pair, hence the TouchingCount() of 1 below.
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "a+b", "b+a", "b+a"));
    ASSERT_EQ(seenByA, &b);
    EXPECT_EQ(seenByA->GetObjectId(), b.GetGameObject().GetInstanceID());
    EXPECT_EQ(seenByA->GetTag(), "Untagged");
    EXPECT_TRUE(Physics().IsTouching(a, b));
    EXPECT_EQ(Physics().TouchingCount(), 1);
}

// Pairs sort by the first collider's registration, then by the second's: (hub, p), (hub, r), (p,
// r). Here r lies about 1.42 from both hub and p, under the radius sum of 2, while q starts far
// from the rest.
TEST_F(TriggerEvents, OneStepSendsExitsBeforeEntersEachInRegistrationOrder) {
    auto& hub = Sphere("hub", {0, 0, 0}, 1.0f);
    auto& p = Sphere("p", {1.5f, 0, 0}, 1.0f);
    auto& q = Sphere("q", {10, 0, 0}, 1.0f);
    auto& r = Sphere("r", {0.75f, 0, 1.2f}, 1.0f);
    (void)hub;
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("hub+p", "p+hub", "hub+r", "r+hub", "p+r", "r+p"));
    // r jumps away, q jumps in: the exit of (hub, r) and (p, r) come first.
    MoveTo(r, {-10, 0, 0});
    // This puts q 1.5 from hub but about 2.12 from p, past the sum of 2, so hub alone gains a
    // pair. hub and p have not moved and stay silent.
    MoveTo(q, {0, 0, -1.5f});
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("hub-r", "r-hub", "p-r", "r-p", "hub+q", "q+hub"));
    (void)p;
}

// One row for two spheres that always overlap, so a missing report can come only from the layers
// or the trigger flags.
struct MatrixCase {
    const char* name;
    int layerA, layerB;
    bool triggerA, triggerB;
    bool disableAB;  // switch the pair of layers off in the matrix
    bool reports;
};

class LayerMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrix, DecidesWhichPairsReport) {
    const MatrixCase& c = GetParam();
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().SetLayer(c.layerA);
    b.GetGameObject().SetLayer(c.layerB);
    a.SetIsTrigger(c.triggerA);
    b.SetIsTrigger(c.triggerB);
    if (c.disableAB) Physics().SetLayerCollision(c.layerA, c.layerB, false);
    Frame();
    EXPECT_EQ(Physics().IsTouching(a, b), c.reports);
    // A reporting pair leaves one line per side. With b as the one trigger, the solid a hears the
    // enter as well.
    EXPECT_EQ(TakeTrace().size(), c.reports ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerMatrix,
    ::testing::Values(MatrixCase{"DefaultAllOn", 3, 31, true, true, false, true},
                      MatrixCase{"PairSwitchedOff", 3, 31, true, true, true, false},
                      MatrixCase{"SameLayerSwitchedOff", 8, 8, true, true, true, false},
                      MatrixCase{"OneTriggerIsEnough", 0, 0, false, true, false, true},
                      MatrixCase{"TwoSolidsNeverReport", 0, 0, false, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The pair is switched off as (9, 4), read as (4, 9) and switched on as (4, 9), so both orders
// must reach the same setting. Neither sphere moves: the exit and the new enter come from the
// matrix alone.
TEST_F(TriggerEvents, MatrixChangesApplyNextStepAndStaySymmetric) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().SetLayer(4);
    b.GetGameObject().SetLayer(9);
    Frame();
    TakeTrace();
    Physics().SetLayerCollision(9, 4, false);
    EXPECT_FALSE(Physics().GetLayerCollision(4, 9));
    EXPECT_TRUE(Physics().GetLayerCollision(4, 4));
    // Nothing switched 32 off, yet it reads false, while layer 31 pairs in the table above: a
    // layer past the last one is answered with no collision.
    EXPECT_FALSE(Physics().GetLayerCollision(4, 32));
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a-b", "b-a"));
    Physics().SetLayerCollision(4, 9, true);
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "b+a"));
}

// The box lies inside the sphere, both are triggers and they share a layer, so belonging to one
// object is the only thing that keeps them apart.
TEST_F(TriggerEvents, CollidersOnOneObjectNeverPair) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& second = a.GetGameObject().AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
    second.SetIsTrigger(true);
    Frame();
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

// --- Leaving: disable, deactivate, destroy -------------------------------------------------

enum class Leave { DisableCollider, DeactivateObject, DeactivateParent, Destroy, DestroyNow };

// canReturn is false for the two destroying cases, because the collider reference is dead
// afterwards and there is nothing to switch on again.
struct LeaveCase {
    const char* name;
    Leave leave;
    bool canReturn;
};

class LeaveRule : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {
  protected:
    // Destroy only marks the object, and its exits follow at the end of the next frame; the other
    // ways take effect inside the call. After DestroyNow neither c nor go may be used.
    void DoLeave(Leave leave, engine::SphereCollider& c, engine::GameObject& parent) {
        engine::GameObject& go = c.GetGameObject();
        switch (leave) {
            case Leave::DisableCollider:
                c.SetEnabled(false);
                break;
            case Leave::DeactivateObject:
                go.SetActive(false);
                break;
            case Leave::DeactivateParent:
                parent.SetActive(false);
                break;
            case Leave::Destroy:
                GetScene().Destroy(go);
                break;
            case Leave::DestroyNow:
                GetScene().DestroyImmediate(go);
                break;
        }
    }
    void Return(Leave leave, engine::SphereCollider& c, engine::GameObject& parent) {
        switch (leave) {
            case Leave::DisableCollider:
                c.SetEnabled(true);
                break;
            case Leave::DeactivateObject:
                c.GetGameObject().SetActive(true);
                break;
            case Leave::DeactivateParent:
                parent.SetActive(true);
                break;
            default:
                break;
        }
    }
};

TEST_P(LeaveRule, OtherSideHearsExitAtOnceLeaverHearsNothing) {
    const LeaveCase& lc = GetParam();
    engine::GameObject& parent = Object("parent", {0, 0, 0});
    auto& stay = Sphere("stay", {0, 0, 0}, 1.0f);
    auto& leaver = Sphere("leaver", {0.5f, 0, 0}, 1.0f);
    // The parent has no collider of its own. It sits at the origin, so the leaver's position is
    // unaffected, and deactivating it must reach the leaver through the hierarchy.
    leaver.GetTransform().SetParent(&parent.GetTransform());
    auto& other = Sphere("other", {-0.5f, 0, 0}, 1.0f);
    (void)other;
    Frame();
    TakeTrace();

    // During the exit the leaving collider and its object are still readable.
    engine::InstanceId seenId = 0;
    RecorderOf(stay).onExit = [&](engine::Collider& c) { seenId = c.GetObjectId(); };
    // Read before DoLeave(), since DestroyNow leaves no object to ask.
    engine::InstanceId leaverId = leaver.GetGameObject().GetInstanceID();
    DoLeave(lc.leave, leaver, parent);
    if (lc.leave != Leave::Destroy) {
        EXPECT_THAT(TakeTrace(), ElementsAre("stay-leaver", "other-leaver"));
        EXPECT_EQ(seenId, leaverId);
    }
    Frame();  // a deferred destroy happens at the end of this frame
    if (lc.leave == Leave::Destroy) {
        EXPECT_THAT(TakeTrace(), ElementsAre("stay-leaver", "other-leaver"));
    } else {
        EXPECT_THAT(TakeTrace(), IsEmpty());
    }
    // Three spheres made three pairs; the leaver took two of them along.
    EXPECT_EQ(Physics().TouchingCount(), 1);  // stay and other
    if (!lc.canReturn) {
        Frame();
        EXPECT_THAT(TakeTrace(), IsEmpty());
        return;
    }
    Return(lc.leave, leaver, parent);
    EXPECT_THAT(TakeTrace(), IsEmpty());  // coming back reports nothing until the next step
    Frame();
    // The leaver still sorts ahead of other, as in its first registration: coming back does not
    // move it to the end of the order.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("stay+leaver", "leaver+stay", "leaver+other", "other+leaver"));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LeaveRule,
    ::testing::Values(LeaveCase{"DisableCollider", Leave::DisableCollider, true},
                      LeaveCase{"DeactivateObject", Leave::DeactivateObject, true},
                      LeaveCase{"DeactivateParent", Leave::DeactivateParent, true},
                      LeaveCase{"Destroy", Leave::Destroy, false},
                      LeaveCase{"DestroyImmediate", Leave::DestroyNow, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The exit must be sent by SetEnabled(false) itself. If the pair lasted until the step, b would be
// enabled again and merely far away, and the trace would also hold "b-a"; as the leaving side, b
// hears nothing.
TEST_F(TriggerEvents, LeavingBetweenStepsEndsPairsBeforeTheNextStep) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    Frame();
    TakeTrace();
    b.SetEnabled(false);
    MoveTo(b, {50, 0, 0});
    b.SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a-b"));
    EXPECT_FALSE(Physics().IsTouching(a, b));
}

// --- Callbacks that change the scene ---------------------------------------------------------

TEST_F(TriggerEvents, ColliderDestroyedDuringAnEnterEndsItsOtherPairsQuietly) {
    // a, b and c all overlap: pairs (a,b), (a,c), (b,c), sent in that order.
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    auto& c = Sphere("c", {0, 0, 0.5f}, 1.0f);
    // The hook runs again for c, after b is gone. Comparing addresses reads nothing from the
    // destroyed collider and keeps the hook from destroying it twice.
    RecorderOf(a).onEnter = [&](engine::Collider& other) {
        if (&other == &b) GetScene().DestroyImmediate(b.GetGameObject());
    };
    Frame();
    // a heard b's enter, then b left inside that very call: a hears the exit at once; b never
    // heard its half of the enter, and its pending pair with c is never reported.
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "a-b", "a+c", "c+a"));
    Frame();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(Physics().ColliderCount(), 2);
    (void)c;
}

TEST_F(TriggerEvents, ObjectDeactivatingItselfDuringItsEnterStopsTheRest) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().AddComponent<Recorder>(trace);  // a second listener on a
    RecorderOf(a).onEnter = [&](engine::Collider&) { a.GetGameObject().SetActive(false); };
    Frame();
    // a is the leaving side: its second component never hears the enter, b hears nothing.
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b"));
    a.GetGameObject().SetActive(true);
    // Must be cleared before the frame, or a would switch itself off again at its first enter and
    // the other two lines would be missing.
    RecorderOf(a).onEnter = nullptr;
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "a+b", "b+a"));
    (void)b;
}

TEST_F(TriggerEvents, PartnerLeavingHalfwayThroughAnEnterUndoesOnlyWhatWasSent) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    b.GetGameObject().AddComponent<Recorder>(trace);
    b.GetGameObject().AddComponent<Recorder>(trace);
    // b's second component switches a off: b's first two components heard the enter.
    int calls = 0;
    // The index also counts the components ahead of the recorders, so a change in what Sphere()
    // adds would shift it and make this cast wrong.
    static_cast<Recorder&>(b.GetGameObject().GetComponentAt(3)).onEnter = [&](engine::Collider&) {
        if (++calls == 1) a.SetEnabled(false);
    };
    Frame();
    // Two enters on b are matched by two exits. b's third recorder gets neither, and a, being the
    // one that leaves, hears no exit.
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "b+a", "b+a", "b-a", "b-a"));
}

// Unlike an enter, which is cut short when a partner leaves, an exit already under way is
// completed for the side that stays. The pair has ended by then, so b's deactivation does not send
// a second round.
TEST_F(TriggerEvents, PartnerLeavingHalfwayThroughAnExitStillFinishesIt) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().AddComponent<Recorder>(trace);
    Frame();
    TakeTrace();
    RecorderOf(a).onExit = [&](engine::Collider&) { b.GetGameObject().SetActive(false); };
    MoveTo(b, {20, 0, 0});
    Frame();
    // b left during a's first exit call: a's second component still hears it, b does not.
    EXPECT_THAT(TakeTrace(), ElementsAre("a-b", "a-b"));
}

TEST_F(TriggerEvents, CollidersAddedOrMovedByCallbacksCountFromTheNextStep) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    bool spawned = false;
    // The step's pairs are settled before callbacks go out, so b still hears its enter after being
    // moved to x = 30. The next step sees the new positions: b exits, and late, 0.5 from a,
    // enters.
    RecorderOf(a).onEnter = [&](engine::Collider& other) {
        if (&other != &b || spawned) return;
        spawned = true;
        Sphere("late", {0, 0, 0.5f}, 1.0f);
        MoveTo(b, {30, 0, 0});
    };
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "b+a"));
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a-b", "b-a", "a+late", "late+a"));
}

TEST_F(TriggerEvents, InstantiatedCopyKeepsTheShapeAndReportsOnItsOwn) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    // Made without a recorder and 40 units away, so the template itself takes no part in the
    // overlap checked at the end.
    auto& templ = Sphere("t", {40, 0, 0}, 0.75f, false);
    templ.SetCenter({0, 1, 0});
    engine::GameObject& copy =
        GetScene().Instantiate(templ.GetGameObject(), {0.5f, 0, 0}, engine::Quaternion::Identity());
    auto* sphere = copy.GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.75f);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(sphere->Center(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(sphere->IsRegistered());
    Frame();
    // With its offset kept, the copy's centre is at (0.5, 1, 0), about 1.12 from a and within 1 +
    // 0.75.
    EXPECT_TRUE(Physics().IsTouching(a, *sphere));
}

// The fixture's engine exists here too, but this scene does not belong to it, so its collider has
// no physics world to join.
TEST_F(TriggerEvents, ScenesWithoutAnEngineKeepTheirCollidersInert) {
    engine::Scene alone;
    auto& go = alone.CreateGameObject("x");
    auto& c = go.AddComponent<engine::SphereCollider>(1.0f);
    EXPECT_FALSE(c.IsRegistered());
}

TEST_F(TriggerEvents, BrokenPosesPairWithNothing) {
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    // Comparisons with NaN are false, so a check that only rejects distances above the limit would
    // let this sphere touch everything. It is registered between a and b to show that it does not
    // disturb their pair either.
    auto& nan = Sphere("nan", {std::nanf(""), 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    Frame();
    EXPECT_THAT(TakeTrace(), ElementsAre("a+b", "b+a"));
    (void)a, (void)nan, (void)b;
}

}  // namespace
}  // namespace physics_test
