#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/log.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ObjectTest : public EngineTest {
 protected:
};

TEST_F(ObjectTest, HooksRunInLifeCycleOrder) {
  Object& o = world().CreateObject("o");
  auto& p = o.AddComponent<Probe>(&journal, "p");
  EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable"));  // at once on an active object
  journal.clear();
  StepFrames(2);
  EXPECT_THAT(journal,
              ElementsAre("p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"));
  journal.clear();
  o.SetActive(false);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable"));  // synchronously, inside SetActive
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable"));  // no updates while inactive
  o.SetActive(true);
  p.set_enabled(false);
  p.set_enabled(true);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnEnable"));
  journal.clear();
  world().Destroy(&o);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable"));
  StepFrames(1);  // no update after Destroy; OnDestroy at the end of the frame
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "p.OnDestroy"));
}

TEST_F(ObjectTest, InactiveObjectWakesOnFirstActivation) {
  Object& parent = world().CreateObject("parent");
  parent.SetActive(false);
  Object& child = parent.AddChild("child");
  auto& p = child.AddComponent<Probe>(&journal, "c");
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(child.active_self());
  EXPECT_FALSE(child.active_in_hierarchy());
  p.set_enabled(false);
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.Awake"));  // Awake runs for a disabled component too
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("c.Awake"));  // but no Start until enabled
  p.set_enabled(true);
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(ObjectTest, ActivationReachesTheWholeSubtreeInOrder) {
  Object& a = world().CreateObject("a");
  Object& b = a.AddChild("b");
  Object& c = b.AddChild("c");
  Object& d = a.AddChild("d");
  b.AddComponent<Probe>(&journal, "b");
  c.AddComponent<Probe>(&journal, "c");
  d.AddComponent<Probe>(&journal, "d");
  c.SetActive(false);
  journal.clear();
  a.SetActive(false);
  EXPECT_THAT(journal, ElementsAre("b.OnDisable", "d.OnDisable"));  // c was already hidden
  journal.clear();
  a.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("b.OnEnable", "d.OnEnable"));
  EXPECT_FALSE(c.active_in_hierarchy());
}

TEST_F(ObjectTest, HandlerThatHidesItsParentDuringShowWins) {
  Object& a = world().CreateObject("a");
  Object& b = a.AddChild("b");
  Object& c = a.AddChild("c");
  auto& pb = b.AddComponent<Probe>(&journal, "b");
  c.AddComponent<Probe>(&journal, "c");
  a.SetActive(false);
  pb.on_enable = [&] { a.SetActive(false); };
  journal.clear();
  a.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("b.OnEnable", "b.OnDisable"));
  EXPECT_FALSE(b.active_in_hierarchy());
  EXPECT_FALSE(c.active_in_hierarchy());
}

TEST_F(ObjectTest, WeakHandlesReadEmptyOnceDestroyed) {
  Object& root = world().CreateObject("root");
  Object& child = root.AddChild("child");
  auto& probe = child.AddComponent<Probe>(&journal, "p");
  Ref<Object> root_ref = root;
  Ref<Object> child_ref = child;
  Ref<Probe> probe_ref = probe;
  Ref<Component> as_base = probe_ref;
  EXPECT_EQ(as_base.As<Probe>().get(), &probe);

  world().Destroy(&root);
  for (bool empty : {!root_ref, !child_ref, !probe_ref, !as_base}) EXPECT_TRUE(empty);
  EXPECT_EQ(root_ref.get(), nullptr);
  StepFrames(1);  // freed now; the handles still read empty
  EXPECT_EQ(child_ref.get(), nullptr);
  EXPECT_EQ(probe_ref.get(), nullptr);
}

// A handle made by a handler that runs after Destroy (OnDisable, OnDestroy) is empty from the
// start, and handles and their copies outlive the memory of what they pointed to.
TEST_F(ObjectTest, HandlesMadeAfterDestroyBeganAreEmptyAndOutliveTheirTarget) {
  Object& root = world().CreateObject("root");
  Object& child = root.AddChild("child");
  auto& probe = child.AddComponent<Probe>(&journal, "p");
  std::vector<Ref<Object>> objects;
  std::vector<Ref<Probe>> probes;
  probe.on_disable = [&] {
    objects.emplace_back(child);
    probes.emplace_back(probe);
  };
  probe.on_destroy = [&] {
    objects.emplace_back(root);
    probes.emplace_back(probe);
  };
  world().Destroy(&root);
  StepFrames(1);
  ASSERT_EQ(objects.size(), 2u);
  ASSERT_EQ(probes.size(), 2u);
  Ref<Probe> copy = probes[0];
  Ref<Component> as_base = probes[1];
  Ref<Object> moved = std::move(objects[1]);
  objects.clear();
  probes.clear();
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_EQ(as_base.get(), nullptr);
  EXPECT_EQ(moved.get(), nullptr);
  EXPECT_EQ(objects.size(), 0u);
}

// Start runs once per component, in the order components became live, at the start of the
// next frame: one that is hidden before then waits until it is shown again, and one enabled by
// another's Start waits for the frame after. Many hides in between close up the live list
// without losing or repeating anyone.
TEST_F(ObjectTest, StartsRunOnceInTheOrderComponentsBecameLive) {
  std::vector<Probe*> probes;
  std::vector<Object*> objects;
  for (int i = 0; i < 40; ++i) {
    objects.push_back(&world().CreateObject("o" + std::to_string(i)));
    probes.push_back(&objects.back()->AddComponent<Probe>(&journal, std::to_string(i)));
  }
  Object& late = world().CreateObject("late");
  auto& woken = late.AddComponent<Probe>(&journal, "woken");
  woken.set_enabled(false);
  probes[1]->on_start = [&] { woken.set_enabled(true); };
  for (int i = 2; i < 40; ++i) objects[static_cast<size_t>(i)]->SetActive(false);
  objects[5]->SetActive(true);
  journal.clear();
  StepFrames(1);
  auto starts = [&] {
    std::vector<std::string> out;
    for (const auto& line : journal) {
      if (line.ends_with(".Start")) out.push_back(line);
    }
    journal.clear();
    return out;
  };
  EXPECT_THAT(starts(), ElementsAre("0.Start", "1.Start", "5.Start"));
  for (int i = 0; i < 10; ++i) {  // holes before the components still to start
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
  }
  objects[3]->SetActive(true);
  objects[2]->SetActive(true);
  objects[5]->SetActive(false);
  objects[5]->SetActive(true);
  StepFrames(1);
  EXPECT_THAT(starts(), ElementsAre("woken.Start", "3.Start", "2.Start"));
  StepFrames(1);
  EXPECT_THAT(starts(), IsEmpty());
}

TEST_F(ObjectTest, DestroyingAComponentAloneLeavesTheObject) {
  Object& o = world().CreateObject("o");
  auto& p = o.AddComponent<Probe>(&journal, "p");
  Ref<Probe> ref = p;
  world().Destroy(&p);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"));
  EXPECT_EQ(o.components().size(), 0u);
}

// Another base ahead of Component: the component's address is not where its memory starts.
struct Listing {
  virtual ~Listing() = default;
  std::string entries = std::string(40, 'x');  // on the heap: a wrong free shows up
};
// GCC takes the destroying delete for a plain free and warns about the offset it is given;
// that delete starts from the whole object, which is what this case checks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
class ListedProbe : public Listing, public Probe {
 public:
  using Probe::Probe;
};
#pragma GCC diagnostic pop

class Refusing : public Component {
 public:
  explicit Refusing(bool refuse) {
    if (refuse) throw std::runtime_error("refused");
  }
};

TEST_F(ObjectTest, ComponentMemoryIsGivenBackWhateverTheBasesAndOnAFailedConstruction) {
  Object& o = world().CreateObject("o");
  for (int round = 0; round < 3; ++round) {
    std::vector<ListedProbe*> made;
    for (int i = 0; i < 40; ++i) {
      made.push_back(&o.AddComponent<ListedProbe>(&journal, "l" + std::to_string(i)));
    }
    for (ListedProbe* p : made) {
      EXPECT_EQ(p->entries.size(), 40u);
      world().Destroy(p);
    }
    StepFrames(1);
    EXPECT_EQ(o.components().size(), 0u);
  }
  EXPECT_THROW(o.AddComponent<Refusing>(true), std::runtime_error);
  EXPECT_EQ(o.components().size(), 0u);
  Refusing& kept = o.AddComponent<Refusing>(false);
  EXPECT_EQ(o.GetComponent<Refusing>(), &kept);
  // Components made outside an object (on the heap or the stack) are freed as they were made.
  auto loose = std::make_unique<Probe>(&journal, "loose");
  ListedProbe on_stack(&journal, "stack");
  loose.reset();
}

TEST_F(ObjectTest, DestroyingTheParentFromAChildHandlerIsSafe) {
  Object& parent = world().CreateObject("parent");
  Object& child = parent.AddChild("child");
  Object& sibling = parent.AddChild("sibling");
  auto& p = child.AddComponent<Probe>(&journal, "child");
  sibling.AddComponent<Probe>(&journal, "sibling");
  StepFrames(1);
  journal.clear();
  std::string seen;
  p.on_update = [&] {
    world().Destroy(&parent);
    // The handler goes on using its own object and transform after the parent is gone.
    child.set_local_position({1, 2, 3});
    seen = p.object().name() + (p.object().destroyed() ? " destroyed" : " alive");
  };
  StepFrames(1);
  EXPECT_EQ(seen, "child destroyed");
  // The sibling was hidden before its turn came: it did not update.
  EXPECT_THAT(journal, ElementsAre("child.Update", "child.OnDisable", "sibling.OnDisable",
                                   "child.OnDestroy", "sibling.OnDestroy"));
  EXPECT_EQ(world().top_level().size(), 0u);
}

TEST_F(ObjectTest, DestroyingItselfInsideEachHandlerIsSafe) {
  for (std::string hook : {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"}) {
    SCOPED_TRACE(hook);
    journal.clear();
    Object& o = world().CreateObject("o");
    o.SetActive(false);
    auto& p = o.AddComponent<Probe>(&journal, "p");
    auto kill = [&o] { o.world().Destroy(&o); };
    if (hook == "Awake") p.on_awake = kill;
    if (hook == "OnEnable") p.on_enable = kill;
    if (hook == "Start") p.on_start = kill;
    if (hook == "Update") p.on_update = kill;
    if (hook == "LateUpdate") p.on_late_update = kill;
    if (hook == "OnDisable") p.on_disable = kill;
    o.SetActive(true);
    StepFrames(1);
    if (hook == "OnDisable") {
      o.SetActive(false);
      StepFrames(1);
    }
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "p.OnDestroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(world().top_level().size(), 0u);
  }
}

TEST_F(ObjectTest, ChildDestroyedInALoopStopsCountingAtOnce) {
  Object& list = world().CreateObject("list");
  for (int i = 0; i < 5; ++i) list.AddChild("row" + std::to_string(i));
  // Destroy the even rows while walking the list by index, the way layouts do.
  std::vector<int> counts;
  for (int i = 0; i < list.child_count();) {
    Object* row = list.GetChild(i);
    if (std::stoi(row->name().substr(3)) % 2 == 0) {
      world().Destroy(row);
      counts.push_back(list.child_count());
    } else {
      ++i;
    }
  }
  EXPECT_THAT(counts, ElementsAre(4, 3, 2));
  std::vector<std::string> left;
  for (Object* c : list.children()) left.push_back(c->name());
  EXPECT_THAT(left, ElementsAre("row1", "row3"));
  EXPECT_EQ(list.Find("row0"), nullptr);
}

// Removal leaves holes that close up later; whatever the order of the removals, every read of the
// list (counts, indexes, sibling positions, updates of the survivors) sees them gone at once.
TEST_F(ObjectTest, ManySiblingsDestroyedInAnyOrderLeaveTheRestInOrder) {
  Object& list = world().CreateObject("list");
  std::vector<Probe*> probes;
  for (int i = 0; i < 200; ++i) {
    probes.push_back(&list.AddChild(std::to_string(i)).AddComponent<Probe>(nullptr, "p"));
  }
  StepFrames(1);
  auto names = [&] {
    std::vector<int> out;
    for (Object* c : list.children()) out.push_back(std::stoi(c->name()));
    return out;
  };
  // From the front by index, from the back, then every third one from a copy of the list.
  for (int i = 0; i < 40; ++i) world().Destroy(list.GetChild(0));
  for (int i = 0; i < 40; ++i) world().Destroy(list.GetChild(list.child_count() - 1));
  EXPECT_EQ(list.child_count(), 120);
  EXPECT_EQ(std::stoi(list.GetChild(0)->name()), 40);
  int n = 0;
  for (Object* c : list.children()) {
    if (n++ % 3 == 0) world().Destroy(c);
  }
  EXPECT_EQ(list.child_count(), 80);
  std::vector<int> expected;
  for (int i = 40, k = 0; i < 160; ++i, ++k) {
    if (k % 3 != 0) expected.push_back(i);
  }
  EXPECT_EQ(names(), expected);
  for (int i = 0; i < list.child_count(); ++i) EXPECT_EQ(list.GetChild(i)->sibling_index(), i);
  list.GetChild(5)->SetAsFirstSibling();
  EXPECT_EQ(std::stoi(list.GetChild(0)->name()), expected[5]);
  StepFrames(1);
  list.AddChild("new");
  EXPECT_EQ(list.GetChild(list.child_count() - 1)->name(), "new");
  EXPECT_EQ(list.child_count(), 81);
}

// Every component a handle names keeps its own anchor (where its delayed calls are counted)
// through thousands of them made and destroyed in a scattered order.
TEST_F(ObjectTest, ThousandsOfHandledComponentsKeepTheirOwnAnchors) {
  Object& list = world().CreateObject("list");
  std::vector<Probe*> probes;
  std::vector<Ref<Probe>> refs;
  for (int i = 0; i < 3000; ++i) {
    probes.push_back(&list.AddChild(std::to_string(i)).AddComponent<Probe>(nullptr, "p"));
    refs.emplace_back(*probes.back());
    if (i % 2 == 0) probes.back()->Invoke("later", 100, [] {});
  }
  // Every seventh by a stride that visits them all, scattered over the table.
  std::vector<bool> gone(probes.size(), false);
  for (size_t k = 0, i = 0; k < probes.size() / 7; ++k, i = (i + 1237) % probes.size()) {
    if (gone[i]) continue;
    gone[i] = true;
    world().Destroy(&probes[i]->object());
  }
  StepFrames(1);
  for (size_t i = 0; i < probes.size(); ++i) {
    if (gone[i]) {
      EXPECT_EQ(refs[i].get(), nullptr) << i;
      continue;
    }
    ASSERT_EQ(refs[i].get(), probes[i]) << i;
    EXPECT_EQ(probes[i]->IsInvoking("later"), i % 2 == 0) << i;
  }
  // New ones anchored after the removals find their own.
  Probe& late = list.AddChild("late").AddComponent<Probe>(nullptr, "p");
  Ref<Probe> late_ref = late;
  EXPECT_FALSE(late.IsInvoking());
  late.Invoke("x", 1, [] {});
  EXPECT_TRUE(late.IsInvoking("x"));
  EXPECT_EQ(late_ref.get(), &late);
}

TEST_F(ObjectTest, ChildrenOrderFindAndPaths) {
  Object& canvas = world().CreateObject("Canvas");
  Object& popup = canvas.AddChild("Popup");
  Object& ok = popup.AddChild("Buttons").AddChild("Ok");
  Object& hidden = popup.AddChild("Hidden");
  hidden.SetActive(false);
  hidden.AddChild("Deep");
  EXPECT_EQ(canvas.Find("Popup/Buttons/Ok"), &ok);
  EXPECT_EQ(canvas.Find("Popup/Nope"), nullptr);
  EXPECT_EQ(popup.Find("Hidden/Deep"), hidden.GetChild(0));  // inactive children are found
  EXPECT_EQ(canvas.FindInChildren("Ok"), &ok);
  EXPECT_EQ(ok.path(), "Canvas/Popup/Buttons/Ok");
  EXPECT_EQ(world().Find("/Canvas/Popup/Buttons/Ok"), &ok);
  EXPECT_EQ(world().Find("Ok"), &ok);
  EXPECT_EQ(world().Find("Deep"), nullptr);  // by name: active objects only
  EXPECT_TRUE(ok.IsChildOf(canvas));

  Object& a = canvas.AddChild("a");
  Object& b = canvas.AddChild("b");
  b.SetAsFirstSibling();
  EXPECT_EQ(canvas.GetChild(0), &b);
  EXPECT_EQ(a.sibling_index(), 2);
  a.SetSiblingIndex(99);
  EXPECT_EQ(canvas.GetChild(canvas.child_count() - 1), &a);

  ok.SetParent(&canvas);
  EXPECT_EQ(ok.parent(), &canvas);
  EXPECT_EQ(canvas.GetChild(canvas.child_count() - 1), &ok);
  ScopedLogCapture log;
  canvas.SetParent(&ok);  // a cycle is refused
  EXPECT_EQ(canvas.parent(), nullptr);
  EXPECT_TRUE(log.Contains("engine", "own ancestor"));
}

TEST_F(ObjectTest, ReparentingUnderAnInactiveParentHides) {
  Object& shown = world().CreateObject("shown");
  Object& hidden = world().CreateObject("hidden");
  hidden.SetActive(false);
  Object& item = shown.AddChild("item");
  item.AddComponent<Probe>(&journal, "item");
  journal.clear();
  item.SetParent(&hidden);
  EXPECT_THAT(journal, ElementsAre("item.OnDisable"));
  item.SetParent(nullptr);
  EXPECT_THAT(journal, ElementsAre("item.OnDisable", "item.OnEnable"));
  EXPECT_EQ(world().top_level().back(), &item);
}

TEST_F(ObjectTest, GetComponentVariants) {
  struct A : Component {};
  struct B : A {};
  Object& root = world().CreateObject("root");
  Object& child = root.AddChild("child");
  Object& off = root.AddChild("off");
  off.SetActive(false);
  auto& b = child.AddComponent<B>();
  auto& a_off = off.AddComponent<A>();
  auto& a_root = root.AddComponent<A>();
  EXPECT_EQ(child.GetComponent<A>(), &b);  // by base type
  EXPECT_EQ(root.GetComponentInChildren<B>(), &b);
  EXPECT_EQ(root.GetComponentsInChildren<A>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<A>(true).size(), 3u);
  EXPECT_EQ(off.GetComponentInChildren<A>(), nullptr);
  EXPECT_EQ(off.GetComponentInChildren<A>(true), &a_off);
  EXPECT_EQ(child.GetComponentInParent<A>(), &b);
  EXPECT_EQ(off.GetComponentInParent<B>(), nullptr);
  EXPECT_EQ(b.GetComponent<B>(), &b);
  EXPECT_EQ(root.GetComponents<A>().size(), 1u);
  (void)a_root;
}

// Lookups by exact type, by base class and by an interface that is no component, asked again
// after the answers were remembered, and on objects holding several kinds.
TEST_F(ObjectTest, GetComponentByBaseAndInterfaceIsStableWhenAskedAgain) {
  struct Clickable {
    virtual ~Clickable() = default;
    virtual int Id() const = 0;
  };
  struct Base : Component {};
  struct Button final : Base, Clickable {
    int Id() const override { return 7; }
  };
  struct Other : Component {};
  Object& o = world().CreateObject("o");
  auto& other = o.AddComponent<Other>();
  auto& button = o.AddComponent<Button>();
  auto& base = o.AddComponent<Base>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(o.GetComponent<Other>(), &other);
    EXPECT_EQ(o.GetComponent<Button>(), &button);
    EXPECT_EQ(o.GetComponent<Base>(), &button);  // the first that is one, in order
    ASSERT_NE(o.GetComponent<Clickable>(), nullptr);
    EXPECT_EQ(o.GetComponent<Clickable>()->Id(), 7);
    EXPECT_THAT(o.GetComponents<Base>(), ElementsAre(&button, &base));
    EXPECT_THAT(o.GetComponents<Component>(), ElementsAre(&other, &button, &base));
  }
  world().Destroy(&button);
  EXPECT_EQ(o.GetComponent<Base>(), &base);
  EXPECT_EQ(o.GetComponent<Clickable>(), nullptr);
  EXPECT_EQ(o.GetComponent<Button>(), nullptr);
}

// --- Transforms ---

struct WorldCase {
  const char* name;
  Vec3 parent_position, parent_euler, parent_scale;
  Vec3 child_local;
  Vec3 expected_world;
};

TEST_F(ObjectTest, WorldPositionThroughScaledRotatedParents) {
  const WorldCase cases[] = {
      {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
      {"translated", {10, 5, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {11, 5, 0}},
      {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
      {"rotated z 90", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {"rotated y 90", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, -1}},
      {"rotated x 90", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
      // Scale applies before rotation: x stretched by 2, then turned onto y.
      {"scaled rotated moved", {10, 0, 0}, {0, 0, 90}, {2, 1, 1}, {1, 1, 0}, {9, 2, 0}},
      // Widget units under a UI root that maps them to world units.
      {"ui root",
       {0, 0, 0},
       {0, 0, 0},
       {1.0f / 360, 1.0f / 360, 1},
       {500, 35, 0},
       {500.0f / 360, 35.0f / 360, 0}},
  };
  for (const WorldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object& parent = world().CreateObject("parent");
    parent.set_local_position(c.parent_position);
    parent.set_local_euler_angles(c.parent_euler);
    parent.set_local_scale(c.parent_scale);
    Object& child = parent.AddChild("child");
    child.set_local_position(c.child_local);
    Vec3 w = child.position();
    EXPECT_NEAR(w.x, c.expected_world.x, 1e-4);
    EXPECT_NEAR(w.y, c.expected_world.y, 1e-4);
    EXPECT_NEAR(w.z, c.expected_world.z, 1e-4);
    // Setting the world position finds the local one again.
    child.set_local_position({});
    child.set_position(c.expected_world);
    EXPECT_TRUE(ApproximatelyEqual(child.local_position(), c.child_local) ||
                (child.local_position() - c.child_local).Length() < 1e-3f);
    world().Destroy(&parent);
  }
}

TEST_F(ObjectTest, GrandparentChainAndKeepingTheWorldTransform) {
  Object& a = world().CreateObject("a");
  a.set_local_position({1, 0, 0});
  a.set_local_scale({2, 2, 2});
  Object& b = a.AddChild("b");
  b.set_local_euler_angles({0, 0, 90});
  b.set_local_position({1, 0, 0});  // world (3, 0, 0)
  Object& c = b.AddChild("c");
  c.set_local_position({1, 0, 0});  // scaled by 2, turned onto y: world (3, 2, 0)
  Vec3 w = c.position();
  EXPECT_NEAR(w.x, 3, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_NEAR(c.euler_angles().z, 90, 1e-3);
  EXPECT_NEAR(c.lossy_scale().x, 2, 1e-6);

  c.SetParent(nullptr, /*keep_world_transform=*/true);
  EXPECT_NEAR(c.local_position().x, 3, 1e-4);
  EXPECT_NEAR(c.local_position().y, 2, 1e-4);
  EXPECT_NEAR(c.local_euler_angles().z, 90, 1e-3);
  EXPECT_NEAR(c.local_scale().x, 2, 1e-5);
  c.SetParent(&b);  // without keeping: local values stay, world moves
  EXPECT_NEAR(c.local_position().x, 3, 1e-4);
}

TEST_F(ObjectTest, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0},  {0, 0, 133},
                        {10, 20, 30}, {80, 200, 300}, {350, 10, 5}};
  for (Vec3 e : cases) {
    Vec3 back = Quat::FromEuler(e).ToEuler();
    EXPECT_LT(AngleBetween(Quat::FromEuler(back), Quat::FromEuler(e)), 0.01f)
        << e.x << "," << e.y << "," << e.z;
  }
  Vec3 e = Quat::FromEuler({10, 20, 30}).ToEuler();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
  // Local Euler angles keep the values set (a 400 degree turn is not folded).
  Object& o = world().CreateObject("o");
  o.set_local_euler_angles({0, 0, 400});
  EXPECT_EQ(o.local_euler_angles().z, 400);
  EXPECT_NEAR(o.euler_angles().z, 40, 1e-3);
}

TEST_F(ObjectTest, WorldTeardownRunsDestroyHooks) {
  std::vector<std::string> log;
  {
    TestWorld other;
    Object& o = other->CreateObject("o");
    o.AddComponent<Probe>(&log, "p");
    o.AddChild("c").AddComponent<Probe>(&log, "q");
  }
  EXPECT_THAT(log, ElementsAre("p.Awake", "p.OnEnable", "q.Awake", "q.OnEnable", "p.OnDisable",
                               "q.OnDisable", "p.OnDestroy", "q.OnDestroy"));
}

}  // namespace
}  // namespace platform::engine::testing
