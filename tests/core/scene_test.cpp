/*
 * Tests the scene by attaching probes that log their hooks into one string, then comparing that
 * string with the exact order expected. Tests build objects, step the engine and read the log
 * through Heard(), which also empties it, so an expectation covers just what happened since the
 * last reading. A probe can also run an action from inside a chosen hook, which is how the tests
 * change the scene while the engine is walking it. Further tests cover copying, searching, scene
 * loading and shutdown.
 */
#include "engine/core/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;

// Writes each hook it gets into a shared log, as "name.Hook ".
class Probe : public Component {
 public:
  explicit Probe(std::string* log) : log_(log) {}

  // Logs before acting, so hooks set off by the action appear after the hook that caused them.
  void Note(const std::string& what) {
    *log_ += gameObject().name() + "." + what + " ";
    if (what == actOn && action) action();
  }

  std::string actOn;
  std::function<void()> action;

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

  std::string* log_;
};

class SceneTest : public testing::Test {
 protected:
  Probe& AddProbe(GameObject& object) { return object.AddComponent<Probe>(&log_); }
  std::string Heard() { return std::exchange(log_, {}); }
  void Step() { engine_.Step(kFrame); }

  std::string log_;
  Engine engine_;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  struct Phases : System {
    explicit Phases(std::string& heard) : log(heard) {}
    void PollInput() override { log += "poll "; }
    void BeginFrame() override { log += "begin "; }
    void StepPhysics() override { log += "physics "; }
    void Layout() override { log += "layout "; }
    void Render() override { log += "render "; }
    void Present() override { log += "present "; }
    std::string& log;
  };
  struct Busy : Probe {
    using Probe::Probe;
    // FixedUpdate, LateUpdate and OnAfterRender are logged here only, which keeps the strings of
    // the other tests short.
    void FixedUpdate() override { Note("Fixed"); }
    void LateUpdate() override { Note("Late"); }
    void OnAfterRender() override { Note("AfterRender"); }
    Routine Work() {
      co_await NextFrame();
      Note("Routine");
      co_await WaitForEndOfFrame();
      Note("EndOfFrame");
    }
  };
  engine_.Provide<Phases>(log_);
  Busy& busy = NewObject("a").AddComponent<Busy>(&log_);
  busy.StartCoroutine(busy.Work());
  busy.Invoke([&] { busy.Note("Delayed"); }, 0);
  // Destruction waits for the end of the frame, so the object still goes through the whole frame
  // below and gets Disable and Destroy last.
  Destroy(busy.gameObject());
  EXPECT_EQ(Heard(), "a.Awake a.Enable ");

  // 0.04 seconds hold two fixed steps of 0.02, hence two pairs of "a.Fixed physics".
  engine_.Step(0.04);

  EXPECT_EQ(Heard(),
            "a.Start poll begin a.Fixed physics a.Fixed physics a.Update a.Routine a.Delayed a.Late layout "
            "render a.AfterRender present a.EndOfFrame a.Disable a.Destroy ");
}

TEST_F(SceneTest, HooksFollowActivityInTheHierarchy) {
  GameObject& prefab = NewTemplate("parent");
  AddProbe(prefab);
  AddProbe(prefab.AddChild("child"));
  AddProbe(prefab.AddChild("off")).setEnabled(false);
  GameObject& holder = NewObject("holder");
  holder.SetActive(false);

  // The copy is active itself but sits under an inactive holder, so no hook runs, not even Awake.
  GameObject& copy = Instantiate(prefab, &holder.transform());
  Step();
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(copy.activeSelf());
  EXPECT_FALSE(copy.activeInHierarchy());

  copy.transform().SetParent(nullptr);
  // Awake depends on the object being active and Enable also on the component being enabled, so
  // the switched off probe gets the first without the second. It gets no Start or Update either.
  EXPECT_EQ(Heard(), "parent.Awake parent.Enable child.Awake child.Enable off.Awake ");
  Step();
  EXPECT_EQ(Heard(), "parent.Start child.Start parent.Update child.Update ");

  copy.transform().SetParent(&holder.transform());
  Step();
  EXPECT_EQ(Heard(), "parent.Disable child.Disable ");

  // Becoming active again brings Enable and Update but no second Awake or Start.
  holder.SetActive(true);
  Step();
  engine_.SetFocus(true);  // no change
  engine_.SetFocus(false);
  EXPECT_EQ(Heard(), "parent.Enable child.Enable parent.Update child.Update parent.Blur child.Blur ");
}

TEST_F(SceneTest, HooksMayChangeTheSceneWhileItIsWalked) {
  GameObject& shy = NewTemplate("shy");
  Probe& shyProbe = AddProbe(shy);
  AddProbe(shy.AddChild("child"));
  shyProbe.actOn = "Awake";
  // The action is copied with the probe, so the search is made from the Awake of the copy and
  // finds that copy, as templates are not searched. Switching the object off there must hold back
  // its own Enable and the child's Awake.
  shyProbe.action = [] { FindObjectOfType<Probe>()->gameObject().SetActive(false); };
  Instantiate(shy);
  EXPECT_EQ(Heard(), "shy.Awake ");

  Probe& first = AddProbe(NewObject("first"));
  Probe& second = AddProbe(NewObject("second"));
  Step();
  Heard();
  first.actOn = "Update";
  first.action = [&] {
    // Cleared first so that the action runs in one frame only.
    first.actOn.clear();
    second.setEnabled(false);
    AddProbe(NewObject("new"));
  };
  Step();
  // The second probe is disabled before its turn and misses this Update. The new one is started
  // within the frame but gets its first Update in the next.
  EXPECT_EQ(Heard(), "first.Update second.Disable new.Awake new.Enable new.Start ");
  second.setEnabled(true);
  Step();
  // Updates follow the order of enabling: the second probe was enabled again after the new one
  // appeared, so it now comes last.
  EXPECT_EQ(Heard(), "second.Enable first.Update new.Update second.Update ");
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndHandlesKnow) {
  GameObject& parent = NewObject("parent");
  const Handle<Probe> parentProbe = AddProbe(parent);
  const Handle<GameObject> child = parent.AddChild("child");
  AddProbe(*child);
  const Handle<Probe> lone = AddProbe(NewObject("lone"));
  const Handle<GameObject> loneObject = lone->gameObject();
  Step();

  Destroy(*child);
  Destroy(parent);
  // Destroying an object twice must not run its hooks twice.
  Destroy(parent);
  // Only the component is destroyed here; its object lives on, as the last check of this test
  // shows.
  Destroy(*lone);
  EXPECT_TRUE(parentProbe && child && lone);
  Heard();
  Step();

  EXPECT_EQ(
      Heard(),
      "parent.Update child.Update lone.Update child.Disable parent.Disable child.Destroy parent.Destroy "
      "lone.Disable lone.Destroy ");
  // New objects may reuse the slots just freed, and the old handles must stay null instead of
  // pointing at them.
  for (int i = 0; i < 5; ++i) NewObject("takes a freed slot");
  EXPECT_FALSE(parentProbe || child || lone);
  EXPECT_EQ(loneObject->GetComponent<Probe>(), nullptr);
}

TEST_F(SceneTest, OnDestroyCanSaveDescendantsIntoAPool) {
  GameObject& pool = NewObject("pool");
  pool.SetActive(false);
  GameObject& layer = NewObject("layer");
  const Handle<Probe> pooled = AddProbe(layer.AddChild("pooled"));
  Probe& owner = AddProbe(layer.AddChild("owner"));
  const Handle<Probe> last = AddProbe(layer.AddChild("last"));
  Probe& layerProbe = AddProbe(layer);
  layerProbe.actOn = owner.actOn = "Destroy";
  // The parent's OnDestroy runs before those of its children, so a child moved out at this point
  // escapes: it gets no Destroy and its handle stays valid.
  layerProbe.action = [&] { pooled->transform().SetParent(&pool.transform()); };
  owner.action = [&] { owner.transform().SetParent(nullptr); };  // too late for itself

  Destroy(layer);
  Step();

  EXPECT_THAT(Heard(), testing::EndsWith("layer.Destroy owner.Destroy last.Destroy "));
  EXPECT_TRUE(pooled);
  EXPECT_FALSE(last);
  // Only the pool is left at the top. The owner moved itself there from its own OnDestroy but was
  // destroyed all the same.
  EXPECT_EQ(Service<Scene>().top().childCount(), 1);
}

TEST_F(SceneTest, AnObjectMovedIntoADyingTreeGetsItsOnDestroyToo) {
  GameObject& layer = NewObject("layer");
  const Handle<Probe> stray = AddProbe(NewObject("stray"));
  Probe& mover = AddProbe(NewObject("mover"));
  mover.actOn = "Destroy";
  // The layer was destroyed first, yet it must still exist as a parent when this runs. The stray
  // then dies with it and gets both closing hooks.
  mover.action = [&] { stray->transform().SetParent(&layer.transform()); };

  Destroy(layer);
  Destroy(mover.gameObject());
  Step();

  EXPECT_THAT(Heard(), testing::EndsWith("mover.Destroy stray.Disable stray.Destroy "));
  EXPECT_FALSE(stray);
}

// Its method belongs to no component class, like those of the screens' roles.
struct Counting {
  void Count() { ++count; }
  int count = 0;
};

struct Wiring : Component, Counting {
  Handle<GameObject> inside;
  Handle<GameObject> outside;
  std::vector<Handle<Transform>> parts;
  Event<> pressed;
};

TEST_F(SceneTest, InstantiateRedirectsReferencesIntoTheCopy) {
  GameObject& elsewhere = NewObject("elsewhere");
  GameObject& prefab = NewTemplate("prefab");
  prefab.setTag("wall");
  prefab.setLayer(9);
  prefab.transform().setLocalPosition({1, 2});
  GameObject& part = prefab.AddChild("part");
  Wiring& wiring = prefab.AddComponent<Wiring>();
  Wiring& listener = part.AddComponent<Wiring>();
  wiring.inside = part;
  wiring.outside = elsewhere;
  wiring.parts = {part.transform(), prefab.transform()};
  // &Wiring::Count has the type of a Counting member, so Subscribe must accept a method whose
  // class is not the listener's own.
  wiring.pressed.Subscribe(&listener, &Wiring::Count);

  GameObject& copy = Instantiate(prefab);
  Wiring& copied = *copy.GetComponent<Wiring>();
  GameObject& copiedPart = *copy.FindChild("part");
  copied.pressed.Raise();

  EXPECT_EQ(copy.name() + copy.tag() + std::to_string(copy.layer()), "prefabwall9");
  EXPECT_EQ(copy.transform().position(), (Vec2{1, 2}));
  // Handles to objects within the prefab now point to their counterparts in the copy, while those
  // to outside objects stay as they were. The subscription follows the same rule, so the raise
  // above counts on the copied part and not on the original listener.
  EXPECT_EQ(copied.inside.get(), &copiedPart);
  EXPECT_EQ(copied.outside.get(), &elsewhere);
  EXPECT_THAT(copied.parts, ElementsAre(&copiedPart.transform(), &copy.transform()));
  EXPECT_EQ(copiedPart.GetComponent<Wiring>()->count, 1);
  EXPECT_EQ(listener.count, 0);
  EXPECT_EQ(wiring.inside.get(), &part);

  // The new object becomes a child of the part it is copied from, so copying must not go on into
  // the copy itself. It ends up with one child, its own part.
  EXPECT_EQ(Instantiate(copy, &copiedPart.transform()).transform().childCount(), 1) << "a copy into itself";
}

TEST_F(SceneTest, FindsOnlyActiveObjectsInHierarchyOrder) {
  const auto bat = [](GameObject& object) {
    object.setTag("bat");
    object.AddComponent<Wiring>();
    return &object;
  };
  bat(NewTemplate("template"));
  bat(NewObject("asleep"))->SetActive(false);
  GameObject* parent = bat(NewObject("parent"));
  GameObject* last = bat(NewObject("last"));
  GameObject* second = bat(parent->AddChild("second"));
  GameObject* first = bat(parent->AddChild("first"));
  // Moves the child that was added last to the front, so the expected order differs from the order
  // of creation.
  first->transform().SetAsFirstSibling();

  EXPECT_THAT(FindObjectsWithTag("bat"), ElementsAre(parent, first, second, last));
  std::vector<GameObject*> visited;
  ForEachObjectWithTag("bat", [&](GameObject& object) { visited.push_back(&object); });
  EXPECT_THAT(visited, ElementsAre(parent, first, second, last)) << "the visit without a list";
  EXPECT_EQ(second->transform().siblingIndex(), 1);
  EXPECT_EQ(&FindObjectOfType<Wiring>()->gameObject(), parent);
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlySurvivors) {
  Scene& scene = Service<Scene>();
  scene.AddScene([this](GameObject& root) {
    AddProbe(root.AddChild("logo"));
    Probe& store = AddProbe(root.AddChild("store"));
    // Set after the probe was added, so this works only because Awake waits until the function
    // building the scene has returned.
    store.actOn = "Awake";
    store.action = [&store] { DontDestroyOnLoad(store.gameObject()); };
  });
  scene.AddScene([this](GameObject& root) { AddProbe(root.AddChild("menu")); });
  LoadScene(0);
  Step();
  Heard();

  LoadScene(1);
  // A load is carried out in the next step, ahead of that frame's updates; until then the old
  // scene stays active. A bad index, however, throws at once.
  EXPECT_EQ(scene.activeSceneIndex(), 0);
  Step();

  EXPECT_EQ(Heard(), "logo.Disable logo.Destroy menu.Awake menu.Enable menu.Start store.Update menu.Update ");
  EXPECT_EQ(scene.activeSceneIndex(), 1);
  EXPECT_THROW(LoadScene(2), std::out_of_range);
}

TEST(Shutdown, SurvivorsOutliveTheScene) {
  std::string log;
  {
    Engine engine;
    DontDestroyOnLoad(NewObject("store").AddComponent<Probe>(&log).gameObject());
    NewObject("menu").AddComponent<Probe>(&log);
    // Drops the Awake and Enable entries, leaving just what the engine's destructor causes at the
    // end of the block.
    log.clear();
  }
  EXPECT_EQ(log, "menu.Disable menu.Destroy store.Disable store.Destroy ");
}

}  // namespace
}  // namespace engine
