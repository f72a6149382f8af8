/*
 * Pins down how the node tree behaves on the headless harness: component hooks, lookup, sibling
 * order, transforms, singletons and destruction. Awake, and the enable hooks on activation, run
 * inside the call that causes them, while Start, Update and actual removal wait for a frame to be
 * advanced. Destroy() works in two steps: the object drops out of lookups at once and is taken
 * down in the next frame. The lifecycle tests compare a shared journal, so order matters as well
 * as number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

// Writes every lifecycle hook it hears into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
  std::vector<std::string>& _journal;
  std::string _name;
};

TEST(NodeLifecycle, HooksRunInTheGamesOrder) {
  std::vector<std::string> journal;  // outlives the harness, whose teardown still reports
  Harness harness;
  Node& node = harness.scene().AddChild("Panel");
  node.AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  harness.advanceFrames(2);
  node.SetActive(false);
  node.SetActive(true);
  node.Destroy();
  // Awake, OnEnable, Start and two Updates make 5; switching off and on adds OnDisable and
  // OnEnable. Destroy() has added nothing so far.
  EXPECT_EQ(journal.size(), 7u) << "destruction waits for the frame's destroy point";
  // This frame brings OnDisable and OnDestroy but no third Update. Start was not repeated either
  // when the node was switched back on.
  harness.advanceFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST(NodeLifecycle, TemplateComponentsWakeOnlyOnceTheWholeCopyIsBuilt) {
  std::vector<std::string> journal;  // outlives the harness, whose teardown still reports
  Harness harness;
  Template reel("Reel", [&](Node& root) {
    root.AddComponent<Recorder>(journal, "first");
    journal.push_back("built first");
    root.AddChild("Symbol").AddComponent<Recorder>(journal, "child");
  });
  Node& copy = reel.Instantiate(harness.scene());
  EXPECT_EQ(copy.name(), "Reel");
  // On an active node first.Awake would come from inside AddComponent(), ahead of "built first".
  // Here the note comes first, and each component then gets Awake and OnEnable together, parent
  // before child.
  EXPECT_EQ(journal, (std::vector<std::string>{"built first", "first.Awake", "first.OnEnable", "child.Awake",
                                               "child.OnEnable"}));
}

TEST(NodeLifecycle, InactiveParentHoldsBackAwakeUntilActivated) {
  std::vector<std::string> journal;  // outlives the harness, whose teardown still reports
  Harness harness;
  Node& parent = harness.scene().AddChild("Popup");
  parent.SetActive(false);
  Node& child = parent.AddChild("Button");
  child.AddComponent<Recorder>(journal, "b");
  EXPECT_TRUE(journal.empty());
  // activeSelf is the child's own flag and stays true; activeInHierarchy also needs the parent to
  // be active, and that is what the hooks wait for.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST(NodeTree, FindsChildrenByNameAndPath) {
  Harness harness;
  Node& panel = harness.scene().AddChild("Panel");
  Node& spin = panel.AddChild("Bottom").AddChild("Spin");
  EXPECT_EQ(harness.scene().Find("Panel/Bottom/Spin"), &spin);
  EXPECT_EQ(panel.Find("Bottom/Spin"), &spin);
  EXPECT_EQ(panel.FindInDescendants("Spin"), &spin);
  EXPECT_EQ(panel.Find("Spin"), nullptr) << "a plain name looks at direct children only";
  EXPECT_EQ(harness.scene().Find("Panel/Missing"), nullptr);
}

TEST(NodeTree, SiblingOrderCanBeChanged) {
  Harness harness;
  Node& root = harness.scene();
  Node& a = root.AddChild("a");
  Node& b = root.AddChild("b");
  Node& c = root.AddChild("c");
  a.SetAsLastSibling();
  EXPECT_EQ(&root.GetChild(0), &b);
  EXPECT_EQ(&root.GetChild(2), &a);
  c.SetSiblingIndex(0);
  EXPECT_EQ(c.GetSiblingIndex(), 0);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  // An index past the end is brought down to the last place. The order went from a, b, c to b, c,
  // a, then c, b, a, and is now c, a, b.
  b.SetSiblingIndex(99);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
}

TEST(NodeTree, MovingANodeUnderItsOwnChildIsRefused) {
  Harness harness;
  Node& a = harness.scene().AddChild("a");
  Node& b = a.AddChild("b");
  b.SetParent(harness.scene());
  EXPECT_EQ(b.parent(), &harness.scene());
  a.SetParent(b);  // b is no longer a's child, so this is fine
  EXPECT_EQ(a.parent(), &b);
  // Would close a loop, a under b under a, cut off from the scene. The call changes nothing, so b
  // keeps the scene as its parent.
  b.SetParent(a);
  EXPECT_EQ(b.parent(), &harness.scene()) << "b stays put: a lies below it";
}

TEST(NodeTransform, AnchorsPivotAndParentsMakeTheWorldPosition) {
  Harness harness;
  // The scene root spans the design space from (0,0) to (1280,720).
  Node& panel = harness.scene().AddChild("Panel");
  panel.setAnchors({0, 0}, {0, 0});
  panel.setPivot({0, 0});
  panel.setSizeDelta({400, 200});
  panel.setAnchoredPosition({100, 50});
  EXPECT_EQ(panel.worldPosition(), (Vec2{100, 50}));

  Node& label = panel.AddChild("Label");  // centred anchors and pivot
  label.setSizeDelta({40, 20});
  // The panel's centre: (100, 50) plus half of (400, 200). The rectangle starts half the label's
  // size before that, at (280, 140).
  EXPECT_EQ(label.worldPosition(), (Vec2{300, 150}));
  EXPECT_EQ(label.worldRect(), (Rect{{280, 140}, {40, 20}}));

  Node& bar = panel.AddChild("Bar");
  bar.StretchToParent();
  EXPECT_EQ(bar.size(), (Vec2{400, 200}));
  bar.setSize({200, 200});
  // A stretched node's size is the parent's plus sizeDelta, so 200 wide in a 400 wide parent needs
  // -200, and the full height needs 0.
  EXPECT_EQ(bar.sizeDelta(), (Vec2{-200, 0}));

  panel.setLocalScale({2, 2});
  // Scaling works from the panel's pivot at (100, 50): the label lies (200, 100) from it, doubled
  // to (400, 200).
  EXPECT_EQ(label.worldPosition(), (Vec2{500, 250}));
  label.setWorldPosition({300, 150});
  EXPECT_EQ(label.localPosition(), (Vec2{100, 50}));
}

TEST(NodeTransform, RotatedRectangleContainsOnlyItsOwnPoints) {
  Harness harness;
  Node& bar = harness.scene().AddChild("Bar");
  bar.setSizeDelta({200, 20});
  bar.setLocalRotation(90);
  const Vec2 centre = bar.worldPosition();
  // After the quarter turn the bar reaches 100 up and down but 10 to either side, so 90 is inside
  // on one axis and outside on the other. worldRect() is the upright box around the turned shape.
  EXPECT_TRUE(bar.ContainsWorldPoint(centre + Vec2{0, 90}));
  EXPECT_FALSE(bar.ContainsWorldPoint(centre + Vec2{90, 0}));
  EXPECT_NEAR(bar.worldRect().size.y, 200, 1e-3);
}

// A node scaled to nothing on either axis (a pop-up before it grows) covers no point at all,
// not even the one its flattened transform would map onto its own origin.
TEST(NodeTransform, ANodeScaledToNothingContainsNoPoint) {
  struct Case {
    Vec2 scale;
    bool containsItsCentre;
  };
  for (const Case c : {Case{{1, 1}, true}, Case{{0, 0}, false}, Case{{0, 1}, false}, Case{{1, 0}, false}}) {
    Harness harness;
    Node& box = harness.scene().AddChild("Box");
    box.setSizeDelta({100, 100});
    box.setLocalScale(c.scale);
    const Vec2 centre = box.worldPosition();
    EXPECT_EQ(box.ContainsWorldPoint(centre), c.containsItsCentre) << c.scale.x << " x " << c.scale.y;
    EXPECT_FALSE(box.ContainsWorldPoint({5, 5})) << c.scale.x << " x " << c.scale.y;
  }
}

class KoManager : public Singleton<KoManager> {
 public:
  int wakes = 0;

 protected:
  void OnSingletonAwake() override { ++wakes; }
};

TEST(NodeSingleton, LaterDuplicateDestroysItselfAndTheFirstIsKept) {
  Harness harness;
  Node& first = harness.scene().AddChild("Managers");
  KoManager& manager = first.AddComponent<KoManager>();
  EXPECT_EQ(KoManager::instance(), &manager);
  // The first manager's node has moved from the scene to the engine's kept root, so the Find() in
  // the scene below does not meet it.
  EXPECT_EQ(first.parent(), &harness.engine().keptRoot());

  Node& second = harness.scene().AddChild("Managers");
  second.AddComponent<KoManager>();
  EXPECT_TRUE(second.destroyRequested());
  EXPECT_EQ(KoManager::instance(), &manager);
  harness.advanceFrames(1);
  EXPECT_EQ(harness.scene().Find("Managers"), nullptr);
  EXPECT_EQ(manager.wakes, 1);
}

TEST(NodeSingleton, InstanceIsClearedWhenItsEngineGoes) {
  {
    Harness harness;
    harness.scene().AddChild("Managers").AddComponent<KoManager>();
    EXPECT_NE(KoManager::instance(), nullptr);
  }
  EXPECT_EQ(KoManager::instance(), nullptr);
}

TEST(NodeDestroy, HandleReportsTheNodeGoneAtOnceAndLookupsSkipIt) {
  Harness harness;
  Node& parent = harness.scene().AddChild("Parent");
  Node& child = parent.AddChild("Child");
  const NodeRef ref = child.ref();
  parent.Destroy();
  // The ref is to the child, though Destroy() was called on the parent: a node counts as gone as
  // soon as the one above it is.
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(harness.scene().Find("Parent"), nullptr);
  harness.advanceFrames(1);
  EXPECT_EQ(harness.scene().childCount(), 0u);
}

TEST(NodeDestroy, OnDestroyMayDestroyOtherNodes) {
  class Chain : public Component {
   public:
    explicit Chain(Node* next) : _next(next) {}

   protected:
    // Asks for another node's removal in the middle of the destroy pass. One frame must clear
    // both, even though last stands before first among the siblings.
    void OnDestroy() override {
      if (_next) _next->Destroy();
    }

   private:
    Node* _next;
  };
  Harness harness;
  Node& last = harness.scene().AddChild("last");
  Node& first = harness.scene().AddChild("first");
  first.AddComponent<Chain>(&last);
  first.Destroy();
  harness.advanceFrames(1);
  EXPECT_EQ(harness.scene().childCount(), 0u);
}

TEST(NodeComponents, TypedLookupFindsOwnParentAndChildComponents) {
  class Marker : public Component {};
  Harness harness;
  Node& parent = harness.scene().AddChild("Parent");
  Marker& onParent = parent.AddComponent<Marker>();
  Node& child = parent.AddChild("Child");
  Marker& onChild = child.AddComponent<Marker>();
  EXPECT_EQ(parent.GetComponent<Marker>(), &onParent);
  // The search starts at the node itself, so the child's own marker is found before the parent's.
  EXPECT_EQ(child.GetComponentInParent<Marker>(), &onChild);
  EXPECT_EQ(parent.GetComponentsInChildren<Marker>().size(), 2u);
  child.SetActive(false);
  EXPECT_EQ(parent.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(parent.GetComponentsInChildren<Marker>(true).size(), 2u);
  onParent.Destroy();
  // No frame has been advanced: a component, like a node, leaves the lookups as soon as its
  // destruction is asked for.
  EXPECT_EQ(parent.GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace reelhall::platform
