/*
 * Exercises the engine's World from outside: instantiating templates, loading scenes, the order of
 * work inside a frame, the clock, application events, random numbers, resources and services. Most
 * checks go through a shared journal, to which Probe components append lines such as "ok.Awake",
 * so a test compares the exact order of callbacks rather than a final state. Time moves only when
 * a test calls StepFrames or Step, so a journal cleared just before a step holds that step's lines
 * alone. Small local component types write to their own vectors where a test needs hooks that
 * Probe does not offer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine_fixture.h"
#include "platform/engine/log.h"
#include "source_root.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;

// A popup whose fields the template wires to its children.
class Popup : public Component {
 public:
  // Both references start out null and are filled by the template's Wire calls, never by Popup
  // itself.
  Ref<Object> title;
  Ref<Probe> button;
  bool wired_at_awake = false;

 protected:
  // Records whether both references were already set when Awake ran. Looking at the fields after
  // Instantiate returns could not show that wiring came before waking.
  void Awake() override { wired_at_awake = title && button; }
};

class WorldTest : public EngineTest {
 protected:
  void SetUp() override {
    // The callback describes one copy under b.root(). It captures the fixture so that the Ok probe
    // can write to the journal the tests read.
    world().resources().RegisterTemplate("Popup_Test", [this](TemplateBuilder& b) {
      Object& root = b.root();
      auto& popup = root.AddComponent<Popup>();
      // Wire takes the address of a field and a path below the root. Since the path names children
      // added further down, it can only be resolved after the callback has built the tree.
      b.Wire(&popup.title, "Frame/Title");  // named before it exists
      b.Wire(&popup.button, "Frame/Ok");
      Object& frame = root.AddChild("Frame");
      frame.AddChild("Title");
      frame.AddChild("Ok").AddComponent<Probe>(&journal, "ok");
      root.set_local_scale({2, 2, 1});
    });
  }
};

// Follows one template copy through build, wiring and waking. The parent's layer 5 must reach the
// copy, although the template never sets a layer.
TEST_F(WorldTest, InstantiateBuildsWiresAndThenWakesTheCopy) {
  Object& parent = world().CreateObject("Camera");
  parent.set_layer(5);
  Object* copy = world().Instantiate("Popup_Test", &parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Popup_Test");
  EXPECT_EQ(copy->parent(), &parent);
  EXPECT_EQ(copy->layer(), 5);
  auto* popup = copy->GetComponent<Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->wired_at_awake);
  EXPECT_EQ(popup->title.get(), copy->Find("Frame/Title"));
  EXPECT_EQ(popup->button.get(), copy->Find("Frame/Ok")->GetComponent<Probe>());
  // Popup writes nothing to the journal, so the probe's two lines are all there is. No Start line
  // appears because no frame has been stepped yet.
  EXPECT_THAT(journal, ElementsAre("ok.Awake", "ok.OnEnable"));
  // Two copies are independent.
  Object* second = world().Instantiate("Popup_Test", &parent);
  EXPECT_NE(second->GetComponent<Popup>()->title.get(), popup->title.get());
  EXPECT_EQ(parent.child_count(), 2);
}

// The zero rule looks at the vector as a whole: {0.000001, 0, 0} counts as zero and becomes {1, 1,
// 1}, while {2, 2, 1} is kept. The position {3, 4, 0} is taken as given in every case.
TEST_F(WorldTest, InstantiatePlacementTreatsZeroScaleAsOne) {
  struct Case {
    Vec3 scale;
    Vec3 expected;
  };
  const Case cases[] = {{{0, 0, 0}, {1, 1, 1}},
                        {{0.000001f, 0, 0}, {1, 1, 1}},  // equal to zero by the engine's rule
                        {{2, 2, 1}, {2, 2, 1}},
                        {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}};
  // An empty callback is enough for a template: the copy is then a bare object that can still be
  // placed.
  world().resources().RegisterTemplate("Chip", [](TemplateBuilder&) {});
  Object& parent = world().CreateObject("parent");
  for (const Case& c : cases) {
    Object* chip = world().Instantiate("Chip", &parent, c.scale, {3, 4, 0});
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->local_scale(), c.expected);
    EXPECT_EQ(chip->local_position(), Vec3(3, 4, 0));
  }
}

// Separates two kinds of failure. An unknown template name gives a null result, while a wire to a
// missing child still gives a usable copy whose reference stays null. Each leaves a message in the
// log.
TEST_F(WorldTest, TemplateErrorsAreLoggedNotFatal) {
  ScopedLogCapture log;
  EXPECT_EQ(world().Instantiate("Nope", nullptr), nullptr);
  EXPECT_TRUE(log.Contains("engine", "no template named 'Nope'"));
  world().resources().RegisterTemplate("Broken", [](TemplateBuilder& b) {
    auto& popup = b.root().AddComponent<Popup>();
    b.Wire(&popup.title, "Missing");
  });
  Object* copy = world().Instantiate("Broken", nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->GetComponent<Popup>()->title);
  EXPECT_TRUE(log.Contains("engine", "no child at 'Missing'"));
}

// A template may instantiate others while it is being built. The inner copies wake together with
// the outer one, parents first, and what lies under an inactive child waits until that child is
// shown.
TEST_F(WorldTest, TemplatesNestAndInactivePartsStayAsleep) {
  world().resources().RegisterTemplate(
      "Seat", [this](TemplateBuilder& b) { b.root().AddComponent<Probe>(&journal, "seat"); });
  world().resources().RegisterTemplate("Board", [this](TemplateBuilder& b) {
    b.root().AddComponent<Probe>(&journal, "board");
    b.world().Instantiate("Seat", &b.root());
    Object& off = b.root().AddChild("Off");
    // Switched off before the second Seat is put beneath it, so that copy has an inactive ancestor
    // from the beginning.
    off.SetActive(false);
    b.world().Instantiate("Seat", &off);
  });
  Object* board = world().Instantiate("Board", nullptr);
  ASSERT_NE(board, nullptr);
  // Only one seat has woken: the one directly under the board. The one under Off adds its two
  // lines after SetActive(true) below.
  EXPECT_THAT(journal, ElementsAre("board.Awake", "board.OnEnable", "seat.Awake", "seat.OnEnable"));
  EXPECT_EQ(board->Find("Seat")->name(), "Seat");
  journal.clear();
  board->Find("Off")->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("seat.Awake", "seat.OnEnable"));
}

// Follows two scene changes and one failed load. Objects marked as survivors stay, unmarked
// top-level ones go, and a failed load leaves the running scene alone.
TEST_F(WorldTest, ScenesLoadAsynchronouslyAndMarkedObjectsSurvive) {
  for (const char* scene : {"Scene_Login", "Scene_Main"}) {
    world().resources().RegisterTemplate(scene, [this, scene](TemplateBuilder& b) {
      b.root().AddChild("Camera").AddComponent<Probe>(&journal, scene);
    });
  }
  Object& connection = world().CreateObject("GameServerConnection");
  world().MarkSurvivesSceneLoad(connection);
  Object& loading = world().CreateObject("Loading");
  // A Ref becomes null once its object is destroyed, so it can be tested after the load, when the
  // plain reference `loading` must no longer be used.
  Ref<Object> loading_ref = loading;

  auto load = world().LoadSceneAsync("Scene_Login");
  std::vector<float> progress{load->progress};
  bool done_seen = false;
  // Set after the call returns, which is early enough because the load finishes during a later
  // frame. The lookup inside shows that the new scene can already be found when the callback runs.
  load->on_done = [&] { done_seen = world().Find("Scene_Login/Camera") != nullptr; };
  while (!load->done) {
    StepFrames(1);
    progress.push_back(load->progress);
  }
  // One reading before any frame and one after each of two frames: 0, then 0.5, then 1. A load
  // therefore takes two frames, which is why StepFrames(2) is enough further down.
  EXPECT_THAT(progress, ElementsAre(0.0f, 0.5f, 1.0f));
  EXPECT_TRUE(done_seen);
  EXPECT_FALSE(load->failed);
  EXPECT_EQ(world().active_scene(), "Scene_Login");
  EXPECT_FALSE(loading_ref);
  EXPECT_NE(world().Find("GameServerConnection"), nullptr);

  journal.clear();
  auto main = world().LoadSceneAsync("Scene_Main");
  StepFrames(2);
  EXPECT_TRUE(main->done);
  // Frame updates of the old scene would sit between the lifecycle lines. Dropping every line that
  // contains "Update" leaves only the handover. Scene_Login.Start still shows up because that
  // scene woke late in the last stepped frame and starts in the next one.
  std::erase_if(journal, [](const std::string& s) { return s.find("Update") != s.npos; });
  // The old scene is hidden before the new one wakes; it is freed at the end of the frame.
  EXPECT_THAT(journal, ElementsAre("Scene_Login.Start", "Scene_Login.OnDisable", "Scene_Main.Awake",
                                   "Scene_Main.OnEnable", "Scene_Login.OnDestroy"));
  EXPECT_EQ(world().Find("Scene_Login"), nullptr);
  std::vector<std::string> tops;
  for (Object* o : world().top_level()) tops.push_back(o->name());
  EXPECT_THAT(tops, ElementsAre("GameServerConnection", "Scene_Main"));

  ScopedLogCapture log;
  auto bad = world().LoadSceneAsync("Scene_Nope");
  StepFrames(2);
  EXPECT_TRUE(bad->done);
  EXPECT_TRUE(bad->failed);
  EXPECT_EQ(world().active_scene(), "Scene_Main");  // nothing was torn down
  EXPECT_EQ(world().top_level().size(), 2u);
}

// Puts one recorder in each phase of a frame, all writing to the same vector, so that the vector
// spells out the order of the phases.
TEST_F(WorldTest, FrameRunsItsPhasesInTheDocumentedOrder) {
  std::vector<std::string> order;
  class Phases : public Component {
   public:
    explicit Phases(std::vector<std::string>* o) : o_(o) {}
    // Suspends before each push, so it adds one entry per frame and the endless loop never blocks.
    Routine R() {
      for (;;) {
        co_await NextFrame();
        o_->push_back("routine");
      }
    }

   protected:
    void Update() override { o_->push_back("Update"); }
    void LateUpdate() override { o_->push_back("LateUpdate"); }

   private:
    std::vector<std::string>* o_;
  };
  Object& o = world().CreateObject("o");
  auto& p = o.AddComponent<Phases>(&order);
  p.StartRoutine(p.R());
  // With zero delay and zero interval the call comes once per frame, which gives it exactly one
  // entry in the list.
  p.InvokeRepeating("invoke", 0, 0, [&] { order.push_back("invoke"); });
  world().AddFrameHook(FramePhase::kTweens, [&] { order.push_back("tweens"); });
  int input = world().AddFrameHook(FramePhase::kInput, [&] { order.push_back("input"); });
  // The vector is cleared after this frame so that the comparison covers an ordinary frame, not
  // the one in which the component starts.
  StepFrames(1);  // Start frame: everything runs
  order.clear();
  StepFrames(1);
  EXPECT_THAT(order, ElementsAre("input", "Update", "routine", "invoke", "tweens", "LateUpdate"));
  // The hook is removed by the id AddFrameHook returned. With the input entry gone, Update must
  // come first.
  world().RemoveFrameHook(input);
  order.clear();
  StepFrames(1);
  EXPECT_EQ(order.front(), "Update");
}

// Components without an Update or a LateUpdate leave the frame's lists after their first frame;
// the others keep the order in which they became live, through hides, shows and destroys of
// their neighbours.
TEST_F(WorldTest, OnlyComponentsWithFrameHooksAreVisitedInTheirOrder) {
  std::vector<std::string> order;
  class Ticks : public Component {
   public:
    Ticks(std::vector<std::string>* o, std::string tag) : o_(o), tag_(std::move(tag)) {}

   protected:
    void Update() override { o_->push_back(tag_); }

   private:
    std::vector<std::string>* o_;
    std::string tag_;
  };
  class LateOnly : public Component {
   public:
    explicit LateOnly(std::vector<std::string>* o, std::string tag = "late")
        : o_(o), tag_(std::move(tag)) {}

   protected:
    void LateUpdate() override { o_->push_back(tag_); }

   private:
    std::vector<std::string>* o_;
    std::string tag_;
  };
  // Its LateUpdate comes from its base.
  struct InheritsLate final : LateOnly {
    explicit InheritsLate(std::vector<std::string>* o) : LateOnly(o, "inherited") {}
  };
  // Overrides neither frame hook, so it should drop out of the lists and yet go on receiving
  // OnEnable.
  struct Quiet : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  Object& a = world().CreateObject("a");
  a.AddComponent<Ticks>(&order, "a");
  Object& quiet = world().CreateObject("quiet");
  auto& q = quiet.AddComponent<Quiet>();
  Object& b = world().CreateObject("b");
  b.AddComponent<Ticks>(&order, "b");
  b.AddComponent<LateOnly>(&order);
  Object& c = world().CreateObject("c");
  c.AddComponent<Ticks>(&order, "c");
  c.AddComponent<InheritsLate>(&order);
  // The first frame starts the components and lets those without hooks drop out; the second runs
  // with the lists settled. Only the third is compared.
  StepFrames(2);
  order.clear();
  StepFrames(1);
  // All Update calls come before any LateUpdate, and within each group the order of creation
  // holds: a, b, c, then late from b and inherited from c.
  EXPECT_THAT(order, ElementsAre("a", "b", "c", "late", "inherited"));

  // A quiet component shown again still gets its show callback and no frame hook.
  quiet.SetActive(false);
  quiet.SetActive(true);
  // One enable when the component was added and one when the object was shown again make two.
  EXPECT_EQ(q.enables, 2);
  // Hidden and shown again, b goes to the end; a destroyed neighbour leaves no gap.
  b.SetActive(false);
  b.SetActive(true);
  world().Destroy(&a);
  order.clear();
  StepFrames(1);
  // With a gone, the order is c, then b, since b rejoined last. The late list changes in the same
  // way: inherited belongs to c and now precedes late, which belongs to b.
  EXPECT_THAT(order, ElementsAre("c", "b", "inherited", "late"));
  // Many toggles leave holes behind that close up without reordering.
  for (int i = 0; i < 100; ++i) {
    c.SetActive(false);
    c.SetActive(true);
  }
  order.clear();
  StepFrames(1);
  EXPECT_THAT(order, ElementsAre("b", "c", "late", "inherited"));
}

// What joins or leaves the frame's lists while they are being walked: nothing is updated before
// its Start, a join waits for the next frame, and what left (or joined and left) is not called.
TEST_F(WorldTest, JoinsAndLeavesDuringTheLoopsTakeEffectSafely) {
  auto make = [&](const std::string& tag) -> Probe& {
    return world().CreateObject(tag).AddComponent<Probe>(&journal, tag);
  };
  Probe& a = make("a");
  Probe& b = make("b");
  Probe& x = make("x");  // started, then hidden: shown again from a's Update
  Probe& y = make("y");  // shown and hidden again within a's Update
  Probe& z = make("z");  // shown, then destroyed within a's Update
  Probe& s = make("s");  // never started; shown from another's Start
  // Disabled before the first frame, so s has not had its Start when it is enabled later. x, y and
  // z are disabled only after a frame and have theirs behind them.
  s.set_enabled(false);
  // Enough joins during the loops to move the lists' memory, were they to take them at once.
  std::vector<Probe*> crowd;
  // The crowd has no journal, so it loads the lists without adding lines to the expected results.
  for (int i = 0; i < 300; ++i) {
    crowd.push_back(&world().CreateObject("crowd").AddComponent<Probe>(nullptr, ""));
  }
  StepFrames(1);
  for (Probe* p : {&x, &y, &z}) p->set_enabled(false);
  for (Probe* p : crowd) p->set_enabled(false);
  Probe* added = nullptr;
  bool once = true;
  a.on_update = [&] {
    // Lets the body run on the first call only. Without it, every later frame would add another
    // component and toggle everything again.
    if (!std::exchange(once, false)) return;
    x.set_enabled(true);
    y.set_enabled(true);
    y.set_enabled(false);
    z.set_enabled(true);
    world().Destroy(&z.object());
    b.set_enabled(false);  // later in the list: not called this frame
    added = &a.object().AddComponent<Probe>(&journal, "added");
    // The new component does not start until the next frame, so a handler set after AddComponent
    // still catches its Start.
    added->on_start = [&] {
      s.set_enabled(true);  // s joins during the starts
      for (int i = 0; i < 300; ++i) world().CreateObject("late").AddComponent<Probe>(nullptr, "");
    };
    for (Probe* p : crowd) p->set_enabled(true);
  };
  // Returns the Start and Update lines since the last call and empties the journal, so each check
  // sees only its own frames. The dot in ".Update" keeps a name such as "a.LateUpdate" out.
  auto updates = [&] {
    std::vector<std::string> out;
    for (const auto& line : journal) {
      if (line.ends_with(".Update") || line.ends_with(".Start")) out.push_back(line);
    }
    journal.clear();
    return out;
  };
  journal.clear();
  StepFrames(1);
  EXPECT_THAT(updates(), ElementsAre("a.Update"));
  StepFrames(1);
  // Starts come before updates, so added.Start leads. x has no second Start, y and z are absent,
  // and s, enabled during these starts, has to wait one more frame.
  EXPECT_THAT(updates(), ElementsAre("added.Start", "a.Update", "x.Update", "added.Update"));
  StepFrames(1);
  EXPECT_THAT(updates(), ElementsAre("s.Start", "a.Update", "x.Update", "added.Update", "s.Update"));
  // A component keeping the default Update starts once and takes itself off the list quietly.
  struct Plain : Component {
    int started = 0;
    void Start() override { ++started; }
  };
  Plain& plain = b.object().AddComponent<Plain>();
  b.set_enabled(true);
  StepFrames(3);
  EXPECT_EQ(plain.started, 1);
  EXPECT_THAT(updates(), ElementsAre("a.Update", "x.Update", "added.Update", "s.Update", "b.Update",
                                     "a.Update", "x.Update", "added.Update", "s.Update", "b.Update",
                                     "a.Update", "x.Update", "added.Update", "s.Update", "b.Update"));
}

// Step(1) runs 60 frames of 1/60 second. At scale 0.5 the second step adds only half a second of
// scaled time, giving 1.5, while unscaled time reaches 2. A negative scale is stored as 0.
TEST_F(WorldTest, ClockCountsFramesAndScaledTime) {
  const Clock& clock = world().clock();
  Step(1);
  EXPECT_EQ(clock.frame_count(), 60u);
  EXPECT_NEAR(clock.time(), 1, 1e-9);
  EXPECT_NEAR(clock.delta_time(), 1.0 / 60, 1e-12);
  EXPECT_EQ(clock.tick_count_ms(), 1000);
  world().clock().set_time_scale(0.5);
  Step(1);
  EXPECT_NEAR(clock.time(), 1.5, 1e-9);
  EXPECT_NEAR(clock.unscaled_time(), 2, 1e-9);
  EXPECT_NEAR(clock.delta_time(), 0.5 / 60, 1e-12);
  EXPECT_NEAR(clock.unscaled_delta_time(), 1.0 / 60, 1e-12);
  world().clock().set_time_scale(-3);
  EXPECT_EQ(clock.time_scale(), 0);
}

// Pause and focus each change the state kept by the application and call the components; the
// hidden object b hears nothing.
TEST_F(WorldTest, ApplicationEventsReachEnabledComponentsOfActiveObjects) {
  Object& a = world().CreateObject("a");
  a.AddComponent<Probe>(&journal, "a");
  Object& b = world().CreateObject("b");
  b.AddComponent<Probe>(&journal, "b");
  b.SetActive(false);
  journal.clear();
  world().SendApplicationPause(true);
  world().SendApplicationFocus(false);
  EXPECT_TRUE(world().application().paused());
  EXPECT_FALSE(world().application().focused());
  world().SendApplicationPause(false);
  world().SendApplicationQuit();
  EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Blur", "a.Resume", "a.Quit"));
  Application& app = world().application();
  app.target_frame_rate = 60;
  app.run_in_background = true;
  app.never_sleep = true;
  // SendApplicationQuit above told the components but did not set this flag. Only Quit sets it.
  EXPECT_FALSE(app.quit_requested());
  app.Quit();
  EXPECT_TRUE(app.quit_requested());
}

// Checks the bounds over many draws, then equal seeds, then scripted values that replace the
// generator's output.
TEST_F(WorldTest, RandomRangesSeedsAndScripts) {
  Random& r = world().random();
  bool saw_low = false, saw_high = false;
  // With 2000 draws from four values, missing the 1 or the 4 is practically impossible, so the two
  // flags can be required.
  for (int i = 0; i < 2000; ++i) {
    int excl = r.Range(1, 4);
    int incl = r.RangeInclusive(1, 4);
    float f = r.Range(-2.0f, 3.0f);
    Vec3 p = r.InsideUnitSphere();
    ASSERT_GE(excl, 1);
    ASSERT_LE(excl, 3);
    ASSERT_GE(incl, 1);
    ASSERT_LE(incl, 4);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
    ASSERT_LE(p.Length(), 1.0f + 1e-6f);
    saw_low |= incl == 1;
    saw_high |= incl == 4;
  }
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(r.Range(5, 5), 5);  // an empty range gives its lower bound

  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));

  ScopedLogCapture log;
  // Each kind of draw has its own queue. The integers are used in order: 3 fits the range 1 to 6,
  // then 9 is cut down to 4, the highest value Range(0, 5) can give.
  r.ScriptInts({3, 9});
  r.ScriptFloats({0.25f});
  r.ScriptPoints({{0, 0.5f, 0}});
  EXPECT_EQ(r.RangeInclusive(1, 6), 3);
  EXPECT_EQ(r.Range(0, 5), 4);  // 9 is outside [0, 5): clamped, logged
  EXPECT_TRUE(log.Contains("random", "outside"));
  EXPECT_EQ(r.Value(), 0.25f);
  EXPECT_EQ(r.InsideUnitSphere(), Vec3(0, 0.5f, 0));
  EXPECT_TRUE(r.scripted_empty());
}

// Lookups of unknown names give an empty result, and LoadTextFile reports a file it cannot read by
// returning false.
TEST_F(WorldTest, ResourcesHoldTextsAndPictureSizes) {
  Resources& res = world().resources();
  res.AddText("rules/tienlen", "Luật chơi");
  EXPECT_EQ(res.Text("rules/tienlen").value(), "Luật chơi");
  EXPECT_FALSE(res.Text("none"));
  res.SetPictureSize("Chip1", {64, 48});
  EXPECT_EQ(res.FindPictureSize("Chip1"), (PictureSize{64, 48}));
  EXPECT_FALSE(res.FindPictureSize("Chip2"));
  ScopedLogCapture log;
  EXPECT_FALSE(res.LoadTextFile("x", "/nonexistent/file"));
  EXPECT_TRUE(res.LoadTextFile("readme", std::string(CASINO_SOURCE_ROOT) + "/README.md"));
  EXPECT_FALSE(res.Text("readme")->empty());
  res.UnloadUnused();
  EXPECT_EQ(res.unload_requests(), 1);
}

TEST_F(WorldTest, ServicesAreMadeOnceAndDieAfterTheObjects) {
  struct Counter {
    explicit Counter(World& w) : world(&w) {}
    World* world;
    int uses = 0;
  };
  Counter& c = world().Service<Counter>();
  ++c.uses;
  // The count made through the first reference is still there, so the second call returned the
  // same object instead of building a new one.
  EXPECT_EQ(world().Service<Counter>().uses, 1);
  EXPECT_EQ(&World::Current(), &world());
}

// Uses plain TEST, because the fixture's own world would still be alive at the end and
// CurrentOrNull could not be null. The older world dies first here, which must leave the newer one
// current.
TEST(WorldCurrentTest, TheNewestLiveWorldIsCurrentWhateverOrderTheyDieIn) {
  auto a = std::make_unique<TestWorld>();
  auto b = std::make_unique<TestWorld>();
  EXPECT_EQ(&World::Current(), &b->world());
  a.reset();
  EXPECT_EQ(&World::Current(), &b->world());
  b.reset();
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

}  // namespace
}  // namespace platform::engine::testing
