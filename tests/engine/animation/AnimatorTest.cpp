/*
 * Checks the animator's parameters and its record of played states, on a component of a scene
 * object made anew for each test. A parameter is reached by its name or by the hash of that name,
 * and both lead to the same value. A setter given a name can create the parameter, while one given
 * a hash works only once the name is known.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Animator;
using engine::AnimatorParameterType;

constexpr int kShot = Animator::StringToHash("Shot");
constexpr int kWalk = Animator::StringToHash("Walk");

class AnimatorTest : public ::testing::Test {
  protected:
    engine::Scene scene;
    Animator& animator = scene.CreateGameObject("hero").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggersAreConsumedOncePerBurst) {
    // Set by name first: this creates the parameter, without which the hash below would be an
    // error.
    animator.SetTrigger("Shot");
    animator.SetTrigger(kShot);
    EXPECT_TRUE(animator.IsTriggerSet(kShot));
    EXPECT_TRUE(animator.ConsumeTrigger(kShot));
    EXPECT_FALSE(animator.ConsumeTrigger(kShot)) << "two sets before a read are one firing";
    EXPECT_FALSE(animator.IsTriggerSet("Shot"));
    EXPECT_EQ(animator.TriggerCount("Shot"), 2) << "the count keeps every set";

    animator.SetTrigger(kShot);
    // A reset drops the pending firing but not the count, which the set above took from 2 to 3.
    animator.ResetTrigger("Shot");
    EXPECT_FALSE(animator.ConsumeTrigger(kShot));
    EXPECT_EQ(animator.TriggerCount(kShot), 3);
}

TEST_F(AnimatorTest, ValuesByNameAndByHashAreTheSameParameter) {
    animator.SetBool("Walk", true);
    EXPECT_TRUE(animator.GetBool(kWalk));
    animator.SetBool(kWalk, false);
    EXPECT_FALSE(animator.GetBool("Walk"));
    animator.SetFloat("Blend", 0.75f);
    animator.SetInteger("Phase", 3);
    EXPECT_EQ(animator.GetFloat("Blend"), 0.75f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Phase")), 3);
    // Reading an unknown name adds nothing, so the count below covers just Walk, Blend and Phase.
    EXPECT_FALSE(animator.GetBool("Death")) << "never set: the default";
    EXPECT_EQ(animator.ParameterCount(), 3);
    EXPECT_EQ(animator.GetParameterAt(0).name, "Walk");
}

TEST_F(AnimatorTest, MisuseIsReportedAndChangesNothing) {
    engine::LogCapture log;
    // A hash does not give back the name, so an unknown one cannot create a parameter.
    animator.SetBool(Animator::StringToHash("Attack"), true);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "animator on 'hero': no parameter with hash"));
    EXPECT_FALSE(animator.HasParameter(Animator::StringToHash("Attack")));

    animator.SetTrigger("Shot");
    // The type was fixed by the trigger call above; a setter of another type is refused.
    animator.SetBool("Shot", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "parameter 'Shot' is a Trigger, not a Bool"));
    EXPECT_FALSE(animator.GetBool("Shot"));
    EXPECT_FALSE(animator.AddParameter("Shot", AnimatorParameterType::Float));
    EXPECT_EQ(animator.ParameterCount(), 1);
}

TEST_F(AnimatorTest, DeclaredParametersAcceptHashesAndCopiesKeepThem) {
    // Declaring the name lets the hash setter work without an earlier set by name.
    ASSERT_TRUE(animator.AddParameter("Walk", AnimatorParameterType::Bool));
    animator.SetBool(kWalk, true);
    animator.SetSpeed(1.4f);
    animator.Play("Idle");
    animator.Play("Run");
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_EQ(animator.CurrentStateHash(), Animator::StringToHash("Run"));
    EXPECT_EQ(animator.PlayCount(), 2);

    engine::GameObject& copy = scene.Instantiate(animator.GetGameObject());
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, &animator);
    EXPECT_TRUE(copied->GetBool(kWalk));
    EXPECT_EQ(copied->Speed(), 1.4f);
    // The copy holds its own values, so this write must not reach the original.
    copied->SetBool(kWalk, false);
    EXPECT_TRUE(animator.GetBool(kWalk));
}

TEST(AnimatorHash, IsStableAndDistinguishesNames) {
    static_assert(Animator::StringToHash("Show") ==
                  Animator::StringToHash(std::string_view("Show")));
    EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
    EXPECT_NE(Animator::StringToHash("Walk"), Animator::StringToHash("walk"));
    // The literal is above the largest int, 2147483647, so the cast wraps it to -2128831035:
    // hashes may be negative.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

}  // namespace
