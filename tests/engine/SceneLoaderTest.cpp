/*
 * Builds scenes from YAML, mostly given as text in the test, and checks the objects, component
 * fields and references that result. Files needed by a test, such as shared pieces and pictures,
 * are written beneath a temporary assets root first. The loader turns them into a tree, most tests
 * put that tree into the world, and At finds an object in it by its path. The last test pairs
 * faulty scenes with the start of the error each must raise.
 */
#include "engine/scene/SceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace testing;

// A component with one field of each kind the tests need: a reference to an object, one to a
// component, a list and a map.
struct Probe : Component {
    void Load(Fields& fields) override {
        fields.Optional("target", target);
        fields.Optional("other", other);
        fields.Optional("list", list);
        fields.Optional("map", map);
    }
    // Records whether the reference was already resolved when the component was created.
    void OnCreate() override { createdWithTarget = static_cast<bool>(target); }

    Ref<SceneObject> target;
    Ref<Probe> other;
    std::vector<int> list;
    std::map<std::string, int> map;
    bool createdWithTarget = false;
};

class SceneLoaderTest : public Test {
protected:
    // Runs while the assets member is still alive, as members are destroyed after this body.
    // Removing a folder that no test wrote to is not an error.
    ~SceneLoaderTest() override { std::filesystem::remove_all(assets.Root()); }

    static ComponentTable Table() {
        ComponentTable table;
        AddEngineComponents(table);
        table.Add<Probe>("Probe");
        return table;
    }

    void Write(const std::string& name, const std::string& text) {
        WriteFileAtomically(assets.Root() / name, text, Durability::Cached);
    }

    void Load(const std::string& yaml) { world.ReplaceScene("Test", loader.BuildFromText(yaml)); }

    // The path type merely splits the text at its slashes; each step then goes down to the child
    // of that name.
    SceneObject& At(const std::filesystem::path& path) {
        SceneObject* object = &world.Root();
        for (const auto& step : path)
            object = &object->Child(step.string());
        return *object;
    }

    // The process id keeps test processes that run side by side out of each other's files.
    Assets assets{TempDir() + "yorun-scenes-" + std::to_string(getpid())};
    SceneLoader loader{Table()};
    Clock clock;
    World world;
};

TEST_F(SceneLoaderTest, PiecesAreReadFirstAndOnceAndChangesMergeIntoThem) {
    Write("scenes/shared/base.yaml", "objects: {Town: {Probe: {list: [1, 2], map: {a: 1, b: 2}}, children: {Old: }}}");
    Write("scenes/shared/more.yaml", "include: [shared/base]\nobjects: {Town/Shop: {active: false}}");
    // The base piece arrives twice, directly and through the other piece; reading it twice would
    // clash over Town. In the change the list is replaced as a whole, while the map merges by key:
    // a stays 1, b turns from 2 to 4 and c is added. The target Late is declared further down, so
    // names are resolved after the objects exist. Shop/Late leaves out Town and still lands in
    // Town/Shop.
    Write("scenes/Stage.yaml", R"(
        include: [shared/base, shared/more]
        change:
          Town:
            Probe: {enabled: false, list: [3], map: {b: 4, c: 5}, target: Late}
            children: {Old: {position: [1, 2, 3]}, New: }
        objects:
          Shop/Late:)");
    world.ReplaceScene("Stage", loader.Build("Stage"));

    const Probe& probe = At("Town").Get<Probe>();
    EXPECT_THAT(probe.list, ElementsAre(3));
    EXPECT_THAT(probe.map, ElementsAre(Pair("a", 1), Pair("b", 4), Pair("c", 5)));
    EXPECT_FALSE(probe.IsEnabled());
    EXPECT_EQ(probe.target->Path(), "Town/Shop/Late");
    EXPECT_FALSE(At("Town/Shop").IsActive());
    EXPECT_EQ(At("Town/Old").position, Vec3(1, 2, 3));
    // Old from the base, Shop from the other piece and New from the change.
    EXPECT_THAT(At("Town").Children(), SizeIs(3));

    Load("include: [shared/base]");
    EXPECT_THAT(At("Town").Get<Probe>().list, ElementsAre(1, 2)) << "one scene's change must not reach the next";
}

TEST_F(SceneLoaderTest, ANameIsLookedForNearestFirstAndMayLeaveStepsOut) {
    const std::string town = R"(
        objects:
          Screens: {children: {Screen00: {children: {Board: , Lamp: }}}}
          Views: {children: {Board: {children: {Case: {children: {Lamp: }}}}, Desk: {children: {Board: }}}}
          Controller:
        change: )";
    // Each row holds the object that asks, the name it uses and the path expected. From
    // Views/Desk, Board means its own child, and Lamp the one under Views, which is nearer than
    // the one under Screens. Screens/Board skips Screen00 in between. From Controller, Views/Board
    // means the direct child although Views/Desk/Board would fit with a step left out.
    const std::array<std::string, 3> cases[] = {
        {"Controller", "Case", "Views/Board/Case"},
        {"Controller", "Screens/Board", "Screens/Screen00/Board"},
        {"Controller", "Views/Board", "Views/Board"},
        {"Controller", "Views/Lamp", "Views/Board/Case/Lamp"},
        {"Views/Desk", "Board", "Views/Desk/Board"},
        {"Views/Desk", "Lamp", "Views/Board/Case/Lamp"},
        {"Views/Desk", "Screen00/Lamp", "Screens/Screen00/Lamp"},
        {"Views/Board", "Board", "Views/Board"},
    };
    for (const auto& [from, name, expected] : cases) {
        // The text ends in "change: ", so the braces added here become its value.
        Load(town + "{" + from + ": {Probe: {target: " + name + "}}}");
        EXPECT_EQ(At(from).Get<Probe>().target->Path(), expected) << name << " from " << from;
    }
}

TEST_F(SceneLoaderTest, ACopyRefersToItsOwnChildren) {
    // Box2 takes scale and children from Box1 but keeps its own list, though that is written
    // before the like. Bar/Box1 bears the name of what it copies, and the name must lead to the
    // outer Box1, not to itself.
    Load(R"(
        objects:
          Box1: {scale: [2, 2, 1], Probe: {other: Icon, list: [1]}, children: {Icon: {Probe: }}}
          Box2: {Probe: {list: [2]}, like: Box1}
          Bar:
          Bar/Box1: {like: Box1})");
    EXPECT_EQ(At("Box2").scale, Vec3(2, 2, 1));
    EXPECT_EQ(At("Box2").Get<Probe>().other->Object().Path(), "Box2/Icon");
    EXPECT_EQ(At("Bar/Box1").Get<Probe>().other->Object().Path(), "Bar/Box1/Icon");
    EXPECT_THAT(At("Box2").Get<Probe>().list, ElementsAre(2));
    EXPECT_THAT(At("Box1").Get<Probe>().list, ElementsAre(1));
}

TEST_F(SceneLoaderTest, ArrangeParksUnplacedChildrenWheneverTheyWereAdded) {
    Load(R"(
        objects:
          Views: {arrange: {from: [10, -20], spacing: 5, perRow: 2}, children: {A: , Fixed: {position: [0, 0]}, B: }}
          Views/C:)");
    // Children without a position fill the slots in turn, two to a row. A takes the first at (10,
    // -20), B the second at 10 + 5 = 15, and C, added by path, starts the next row at -20 - 5 =
    // -25. Fixed has a position of its own and uses up no slot.
    EXPECT_EQ(At("Views/A").position, Vec3(10, -20, 0));
    EXPECT_EQ(At("Views/Fixed").position, Vec3(0));
    EXPECT_EQ(At("Views/B").position, Vec3(15, -20, 0));
    EXPECT_EQ(At("Views/C").position, Vec3(10, -25, 0));
}

TEST_F(SceneLoaderTest, APicturesObjectsStandWhereTheyWereDrawnAndCanBeChanged) {
    Write("art/room.json", R"({
        "sprites": [{"name": "Box", "box": [0, 0, 9, 9], "pivot": [740, 760], "opaque": false}],
        "objects": [{"name": "Box", "pivot": [740, 760], "tap": [740, 760, 200, 400], "transparent": true, "objects": [
            {"name": "Lid", "pivot": [640, 960], "tap": [0, 0, 9, 9], "inactive": true, "untappable": true},
            {"name": "Key", "pivot": [640, 960], "unseen": true}]}]})");
    const auto scene = loader.BuildFromText(R"(
        objects:
          View: {position: [50, 0], pictures: [room]}
        change:
          Box: {Collider: {enabled: false}}
          Key: {position: {page: [940, 960]}, SpriteRenderer: {sprite: "room#Box"}})");
    const SceneObject& box = scene->Child("View").Child("Box");
    const SceneObject &lid = box.Child("Lid"), &key = box.Child("Key");

    // Page points become units by (x - 640) / 100 and (960 - y) / 100, so the pivot (740, 760) is
    // (1, 2), moved by the view's 50 to (51, 2).
    EXPECT_EQ(box.WorldPosition(), Vec3(51, 2, 0));
    // The tap area starts at (740, 760) and is 200 by 400, so its middle is (840, 960), or (2, 0)
    // in units. The centre is kept relative to the object at (1, 2), which gives (1, -2).
    EXPECT_EQ(box.Get<Collider>().center, Vec2(1, -2));
    EXPECT_EQ(box.Get<Collider>().size, Vec2(2, 4));
    EXPECT_FALSE(box.Get<Collider>().IsEnabled());
    EXPECT_EQ(box.Get<SpriteRenderer>().sprite.Name(), "Box");
    // The three ways of hiding stay distinct: a transparent object has alpha 0, an unseen one a
    // disabled renderer, and an inactive one is switched off itself.
    EXPECT_EQ(box.Get<SpriteRenderer>().color.a, 0);

    // Positions on the page do not depend on the parent: the lid hangs under the box, yet stands
    // at the view's own origin.
    EXPECT_EQ(lid.WorldPosition(), Vec3(50, 0, 0));
    EXPECT_FALSE(lid.IsActive());
    EXPECT_FALSE(lid.Get<Collider>().IsEnabled());

    EXPECT_EQ(key.WorldPosition(), Vec3(53, 0, 0));
    EXPECT_EQ(key.Get<SpriteRenderer>().sprite, box.Get<SpriteRenderer>().sprite);
    EXPECT_FALSE(key.Get<SpriteRenderer>().IsEnabled());
}

TEST_F(SceneLoaderTest, ATemplateJoinsTheRunningSceneComplete) {
    Write("scenes/shared/spark.yaml", "objects: {Spark: {Probe: {target: Glow}, children: {Glow: }}}");
    Load("objects: {Sky: }");
    const SceneObject& first = loader.Instantiate("shared/spark", At("Sky"));
    const SceneObject& second = loader.Instantiate("shared/spark", At("Sky"));
    EXPECT_TRUE(first.Get<Probe>().createdWithTarget);
    // Both copies have the same path, so the parent's address is compared to tell whether the
    // second one refers to its own Glow.
    EXPECT_EQ(second.Get<Probe>().target->Parent(), &second);
    EXPECT_EQ(second.Path(), "Sky/Spark");
}

TEST_F(SceneLoaderTest, AnotherSceneFolderStillSharesThePieces) {
    Write("scenes/shared/base.yaml", "objects: {Base: }");
    Write("scenes/Main.yaml", "objects: {Game: }");
    // Has the same name as the scene one folder up, and includes a piece that lies outside the
    // samples folder.
    Write("scenes/samples/Main.yaml", "include: [shared/base]");
    SceneLoader samples(Table(), "scenes/samples");
    EXPECT_TRUE(samples.Build("Main")->FindChild("Base"));
    EXPECT_THROW(samples.Build("Missing"), ContentError);
}

TEST_F(SceneLoaderTest, EveryFaultNamesItsFileAndLine) {
    Write("scenes/piece.yaml", "objects:\n  P:\n    Probe: {lst: []}");
    // Lines count from 1, and a leading empty line counts too. Text that came from no file is
    // called "text", whereas a fault in an included piece is reported under the piece's own file.
    // In the last case the copy makes X ambiguous, since A/X and B/X fit equally well.
    const std::pair<std::string, std::string> cases[] = {
        {"objects:\n  A: [1}", "text:2: "},
        {"\nobject:", "text:2: unknown key object"},
        {"include:\n  - none", "text:2: unknown piece none"},
        {"include: [piece]\nchange: {P: {Probe: {list: []}}}", "scenes/piece.yaml:3: unknown field lst"},
        {"objects:\n  A:\n  A:", "text:3: A is given twice"},
        {"objects:\n  A: {children: {B: }}\n  A/B:", "text:3: A/B exists already"},
        {"objects:\n  A/B:", "text:2: unknown object A"},
        {"objects:\n  A:\n    Prob:", "text:3: unknown component Prob"},
        {"objects:\n  A:\n    activ: true", "text:3: unknown key activ"},
        {"objects:\n  A:\n    pictures: [none]", "text:3: unknown picture none"},
        {"objects:\n  A:\n    Probe: {target: B}", "text:3: unknown object B"},
        {"objects:\n  B:\n  A:\n    Probe: {other: B}", "text:4: B has no Probe"},
        {"objects:\n  A:\n  A/B: {like: A}", "text:3: an object cannot be like one that holds it"},
        {"objects:\n  A: {arrange: {from: [0, 0], spacing: 1, perRow: 0}}", "text:2: perRow"},
        {"objects: {A: {children: {X: }}, B: {like: A}}\nchange: {X: }", "text:2: X fits both A/X and B/X"},
    };
    // The parentheses around the lambda keep the comma in its capture list from splitting the
    // macro's argument.
    for (const auto& [yaml, expected] : cases)
        EXPECT_THAT(([&, &yaml = yaml] { loader.BuildFromText(yaml); }),
                    ThrowsMessage<ContentError>(StartsWith(expected)))
            << yaml;
}

} // namespace
} // namespace engine
