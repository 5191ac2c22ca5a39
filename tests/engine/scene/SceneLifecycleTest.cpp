/*
 * Records component callbacks as text while frames are run by hand, and compares the sequence with
 * the expected one. The fixture holds one engine, its scene and a shared trace; Frame advances the
 * engine by a sixtieth of a second, and Take hands over the entries gathered since the last call.
 * Awake and OnEnable come as soon as an object is active, Start and Update wait for a frame, and
 * Destroy takes effect at the end of one. Further tests cover handles, ids, unloading, scaled time
 * and the choice of passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Records every callback as "name:Callback" into a shared trace.
class Recorder : public engine::ClonableComponent<Recorder> {
  public:
    // The trace is borrowed through a plain pointer and written to as late as OnDestroy, so it
    // must outlive the component.
    Recorder(std::vector<std::string>* trace, std::string tag)
        : _trace(trace), _tag(std::move(tag)) {}

    std::vector<std::string>* _trace;
    std::string _tag;
    // Optional hook that lets a test act from inside the update pass; when it is unset, Update
    // just records.
    std::function<void(Recorder&)> onUpdate;

  protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override { Log("OnDestroy"); }

  private:
    void Log(const char* what) { _trace->push_back(_tag + ":" + what); }
};

class SceneLifecycle : public ::testing::Test {
  protected:
    std::vector<std::string> trace;  // outlives the engine, whose teardown still records
    Engine engine;
    // Bound to the engine above, so it has to be declared after it: members are initialized in
    // declaration order.
    engine::Scene& scene = engine.GetScene();

    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // The exchange leaves the trace empty, so each check sees only what happened since the one
    // before. A call to Take also discards entries when its result is compared as empty.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

using Trace = std::vector<std::string>;

TEST_F(SceneLifecycle, CallbackOrderFromAddToDestroy) {
    GameObject& go = scene.CreateGameObject("a");
    go.AddComponent<Recorder>(&trace, "a");
    EXPECT_EQ(Take(), (Trace{"a:Awake", "a:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Trace{"a:Start", "a:Update"}));
    scene.Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frame();
    // The object still gets its Update in the frame that destroys it, and it is disabled before
    // OnDestroy.
    EXPECT_EQ(Take(), (Trace{"a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneLifecycle, InactiveObjectsWaitForActivationBeforeAwake) {
    GameObject& parent = scene.CreateGameObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(&trace, "c");
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Activating the parent reaches the child at once, without a frame, and triggers the Awake
    // held back when the component was added.
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Trace{"c:OnDisable", "c:OnEnable"})) << "Awake runs once";
    Frame();
    EXPECT_EQ(Take(), (Trace{"c:Start", "c:Update"}));
}

TEST_F(SceneLifecycle, DisabledComponentIsAwakeButNeverUpdates) {
    GameObject& go = scene.CreateGameObject();
    auto& r = go.AddComponent<Recorder>(&trace, "r");
    // Switched off before the first frame, so Start has not run either. It is held back until the
    // component is enabled again, and then comes ahead of the first Update.
    r.SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Trace{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Trace{"r:OnEnable", "r:Start", "r:Update"}));
}

TEST_F(SceneLifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject& go = scene.CreateGameObject();
    auto& spawner = go.AddComponent<Recorder>(&trace, "s");
    spawner.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        scene.CreateGameObject("late").AddComponent<Recorder>(&trace, "late");
    };
    Frame();
    EXPECT_EQ(Take(), (Trace{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "late:Awake",
                             "late:OnEnable"}));
    // The new component woke during the last pass but joined no update. Now its Start comes before
    // even the older component's Update.
    Frame();
    EXPECT_EQ(Take(), (Trace{"late:Start", "s:Update", "late:Update"}))
        << "Start runs before the pass";
}

TEST_F(SceneLifecycle, DestroyingAParentDestroysChildrenAndKillsHandles) {
    GameObject& parent = scene.CreateGameObject("p");
    GameObject& child = scene.CreateGameObject("c", &parent.GetTransform());
    auto& rc = child.AddComponent<Recorder>(&trace, "c");
    // Handles to the parent, to a child that was never destroyed directly, and to a component on
    // that child: all three must notice the same destruction.
    engine::Handle<GameObject> hp(&parent), hc(&child);
    engine::Handle<Recorder> hr(&rc);
    scene.Destroy(parent);
    scene.Destroy(parent);  // twice is harmless
    EXPECT_TRUE(hp && hc && hr) << "alive until the frame ends";
    Frame();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_EQ(hr.Get(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(SceneLifecycle, DestroyingOnlyAComponentKeepsTheObject) {
    GameObject& go = scene.CreateGameObject();
    auto& r = go.AddComponent<Recorder>(&trace, "r");
    engine::Handle<Recorder> h(&r);
    scene.Destroy(r);
    // The lookup fails at once, although the component itself lives until the frame ends and its
    // handle turns empty.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr) << "a component being destroyed is not found";
    Frame();
    EXPECT_FALSE(h);
    // One component remains although the test added none but the recorder.
    EXPECT_EQ(go.ComponentCount(), 1);
}

TEST_F(SceneLifecycle, InstanceIdsAreNeverReused) {
    std::vector<engine::InstanceId> ids;
    for (int i = 0; i < 50; ++i) {
        GameObject& go = scene.CreateGameObject();
        ids.push_back(go.GetInstanceID());
        // Destroyed without waiting for a frame, so each object is gone before the next is created
        // and its storage could be taken again. Its id must still be new.
        scene.DestroyImmediate(go);
    }
    // Sorting brings equal ids next to each other, where adjacent_find would see them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(SceneLifecycle, UnloadKeepsPersistentObjects) {
    GameObject& keep = scene.CreateGameObject("keep");
    scene.DontDestroyOnLoad(keep);
    scene.CreateGameObject("drop");
    // Called for its effect alone: the asset root has to exist for the test to show that Unload
    // spares it too.
    scene.AssetRoot();
    scene.Unload();
    ASSERT_EQ(scene.GetRootGameObjects().size(), 2u);
    EXPECT_EQ(scene.GetRootGameObjects()[0]->GetName(), "keep");
    EXPECT_EQ(scene.GetRootGameObjects()[1]->GetName(), "Assets");
}

TEST_F(SceneLifecycle, TimeScaleZeroFreezesScaledTimeOnly) {
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(engine.GetTime().GameTime(), 0.0);
    // 60 frames of 1/60 second add up to one second. The tolerance covers rounding in the float
    // step.
    EXPECT_NEAR(engine.GetTime().UnscaledTime(), 1.0, 1e-4);
    EXPECT_EQ(engine.GetTime().FrameCount(), 60);
}

}  // namespace

namespace {

// Overrides one pass only; the scene drops it from the others after their first call.
class LateOnly : public engine::Component {
  public:
    int lateCalls = 0;

  protected:
    void LateUpdate() override { ++lateCalls; }
};

TEST(ScenePasses, AComponentKeepsTheCallbacksItOverridesAcrossDisableAndEnable) {
    engine::Engine engine;
    auto& late = engine.GetScene().CreateGameObject().AddComponent<LateOnly>();
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
    // The component leaves the passes for one frame and must come back to the right one: 3 calls
    // before, 0 while disabled and 2 after make 5.
    late.SetEnabled(false);
    engine.RunFrame(1.0f / 60.0f);
    late.SetEnabled(true);
    for (int i = 0; i < 2; ++i) engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(late.lateCalls, 5);
}

}  // namespace
