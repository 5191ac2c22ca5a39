/*
 * Replaces the program's global operator new and delete so that allocations can be counted over a
 * chosen stretch of code. The test fills the service with looping moves, followers, floats,
 * sequences and delayed calls, lets them start uncounted, then expects two seconds of updates to
 * allocate nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TweenFixture.h"

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // a malloc-based replacement pair
#endif

// Counts allocations of this test program while `g_counting` is set.
namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which would look like running out of memory, so a size of 0 asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::Ease;
using engine::Vector3;
using tween_test::kFrame;

class Allocation : public tween_test::TweenFixture {};

TEST_F(Allocation, RunningTweensAllocateNothingPerFrame) {
    tweens.SetCapacity(400, 50);  // reserved up front, as the game does at start
    engine::Transform& hero = NewTransform({50, 0, 0});
    int callbacks = 0;
    float sink = 0;
    for (int i = 0; i < 50; ++i) {
        engine::Transform& t = NewTransform({float(i), 0, 0});
        tweens.MoveTo(t, {0, 5, 0}, 10.0f).SetLoops(-1, engine::LoopType::Yoyo);
        tweens.Follow(NewTransform(), hero, 0.5f);
        tweens.FloatTo([&] { return sink; }, [&](float v) { sink = v; }, 1.0f, 10.0f);
        tweens.CreateSequence()
            .Append(tweens.LocalRotateBy(t, {0, 720, 0}, 0.5f).SetEase(Ease::InQuart))
            .AppendCallback([&] { ++callbacks; })
            .Append(tweens.ScaleTo(t, 2.0f, 0.5f))
            .SetLoops(-1);
        tweens.DelayedCall(
            100.0f, [] {}, true);
    }
    Frames(2);  // every tween has started

    g_allocations = 0;
    g_counting = true;
    // Updates the service directly instead of running engine frames, so that allocations elsewhere
    // in the engine are not counted.
    for (int i = 0; i < 120; ++i) tweens.Update(kFrame, kFrame);
    g_counting = false;

    EXPECT_EQ(g_allocations, 0);
    // Each sequence lasts 1 s and calls back at 0.5 s, so 2 s give about 100 calls from 50
    // sequences; more than 50 needs a second pass.
    EXPECT_GT(callbacks, 50) << "the sequences looped and called back during the measure";
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
