// The world files: what they build, and what is refused.
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "fixture.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/loading/assets.hpp"
#include "platform/loading/texts.hpp"
#include "platform/loading/world_files.hpp"
#include "platform/scene/calls.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// An asset that can be named, as in `dye: pale`, or written in place with `like`, which takes over
// the fields of another dye.
class Dye : public Asset {
public:
    FIELD(int, depth);
    FIELD(std::vector<int>, stripes);
};

// Carries a field of each sort these tests need: free data, a number, references to an object, a
// component and an asset, and a list of calls.
class Gadget : public Component {
public:
    // Takes whatever is written, so a test can read a worked-out expression back from it as text.
    FIELD(Value, data);
    // The default shows in later checks: a gadget added with nothing written has 7, and one `Grow`
    // makes it 8.
    FIELD(int, size, 7);
    FIELD(Ref<Object>, target);
    FIELD(Ref<Gadget>, twin);
    FIELD(Ref<Dye>, dye);
    FIELD(Calls, calls);
    // Shows that a component written to by both a prefab and its use is loaded once, not once for
    // each.
    int timesLoaded = 0;

    void onLoaded() override {
        ++timesLoaded;
        // The loader reports this as a refusal at the entry's own line, which the case `{Gadget:
        // {size: -1}}` relies on.
        if (size < 0) throw std::invalid_argument("too small");
    }
};

// Its reference is filled by name just like those of the singleton it extends.
class Cellar : public Extension {
public:
    FIELD(Ref<Object>, trapdoor);
};

// The reference fields are named after what should fill them. Where the scene writes nothing, the
// loader looks for an object of the field's name, or for an asset in the case of `woad`. Renaming
// a field therefore changes what the scenes below must contain.
class Workshop : public Component {
public:
    FIELD(Ref<Object>, door);
    FIELD(Ref<Object>, window);
    FIELD(Ref<Gadget>, clock);
    FIELD(Ref<Gadget>, lathe);
    FIELD(Ref<Dye>, woad);
    FIELD(std::vector<Ref<Gadget>>, tools);
    FIELD(int, total);
};

REGISTER(Dye) { type.folder("dyes"); }

REGISTER(Gadget) {
    type.operation("Grow", [](Gadget& gadget) { ++gadget.size; });
    type.operation("Move", [](Gadget& gadget, Vec3 to) { gadget.object().setPosition(to); });
    // The parameter is a reference, so the name in `{Aim: No.1}` is looked up as the scene loads,
    // and an unknown one is refused there.
    type.operation("Aim", [](Gadget& gadget, Ref<Object> target) { gadget.target = target; });
}

REGISTER(Workshop) {
    type.singleton();
    type.extension<Cellar>();
    // Adds a product, so `[2, 3]` leaves 6 only if both arguments arrive.
    type.operation("Add", [](Workshop& workshop, int a, int b) { workshop.total += a * b; });
}

// Files shared by most of the tests below. In `lamp` the names may refer to ones written later: a
// height of 4 gives top 5, half 2.5 and twice 10, which is how high the bulb hangs. The shade
// appears only above height 4. `odd.yaml` holds mistakes on purpose; they do no harm until one of
// its dyes is asked for, so the other tests can load with it present.
const World::Files library = {
    {"prefabs/things.yaml", R"(
lamp:
  params: {top: $(height + 1), height: 4, title: required, extra: null, dye: null}
  let: {twice: $(half * 4), half: $(top / 2)}
  object:
    name: Lamp_$title
    id: lamp$title
    Gadget: {size: $height, dye: $dye, target: Bulb}
    children:
      - {name: Bulb, at: [0, $twice, 0]}
      - {name: Shade, if: $(height > 4)}
      - $extra
tall_lamp:
  params: {title: Tall}
  object: {use: lamp, title: $title, height: 9}
pair:
  objects: [{name: A}, {name: B}]
endless:
  object: {use: endless}
circular:
  params: {a: $b, b: $a}
  object: {name: $a}
tree:
  params: {n: 0}
  object:
    children: [{each: 2, do: {use: tree, n: $(n - 1)}, if: $(n > 0)}]
)"},
    {"dyes/plain.yaml", "woad: {depth: $(1 + 2), stripes: [9, {each: 2, do: $i}]}\npale: {like: woad, depth: 1}"},
    {"dyes/more/odd.yaml", "loop: {like: loop}\nspotted: {spots: 1}"},
    {"parts/row.yaml", "- {each: $count, do: {name: Post$i}}"},
    {"parts/self.yaml", "- include: parts/self.yaml"},
    {"parts/twice.yaml", "- {each: 2, do: {include: parts/twice.yaml, with: {n: $(n - 1)}}, if: $(n > 0)}"},
};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) text += piece;
    return text;
}

/// Nine levels of ten aliases each: a few hundred bytes that stand for ten thousand million values.
std::string aliasBomb() {
    // The anchor names the first list `l0`; nine zeros with commas and a last one without make
    // ten.
    std::string text = "[&l0 [" + repeated("0, ", 9) + "0]";
    for (int level = 1; level < 9; ++level) {
        // For level 1 this adds `, &l1 [*l0, *l0, ... *l0]`, again nine with a comma and one
        // without. The text grows by one short list a level while what it stands for grows
        // tenfold.
        text += fmt::format(", &l{} [{}*l{}]", level, repeated(fmt::format("*l{}, ", level - 1), 9), level - 1);
    }
    return text + "]";
}

/// Seven variables, each a list of ten of the one before: a short entry that holds a hundred million values.
std::string sharingBomb() {
    std::string lets = "a: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]";
    for (char name = 'b'; name <= 'h'; ++name) {
        lets += fmt::format(", {}: \"$([{}{}])\"", name, repeated(std::string(1, name - 1) + ", ", 9), name - 1);
    }
    // `each` over a list with one empty map runs its body once and brings in no variables of its
    // own; it is there to give the `let` a place to stand.
    return "{each: [{}], let: {" + lets + "}, do: {material: {tint: $h}}}";
}

/// A `let` of a0 to aN, each written as a(n - 1) between `before` and `after`, and an entry that calls aN `last`.
std::string chain(int variables, std::string_view before, std::string_view after, std::string_view use) {
    std::string lets = "a0: 1";
    // With "$(" before and " + 1)" after, two variables give `a0: 1, a1: $(a0 + 1), a2: $(a1 +
    // 1)`. Asking for the last one makes the loader work its way down through every one before it.
    for (int n = 1; n <= variables; ++n) lets += fmt::format(", a{}: {}a{}{}", n, before, n - 1, after);
    std::string entry(use);
    // The search starts from the front each time and ends because the text put in, such as `a98`,
    // does not contain "last" itself.
    for (std::size_t at; (at = entry.find("last")) != std::string::npos;) {
        entry.replace(at, 4, fmt::format("a{}", variables));
    }
    return "{each: [{}], let: {" + lets + "}, do: " + entry + "}";
}

std::vector<std::string> namesOf(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    // Keeps the order of the list, so the `ElementsAre` checks cover the order of children as well
    // as their names.
    for (const Object* object : objects) names.push_back(object->name);
    return names;
}

TEST(Loading, WorksOutValues) {
    // Some results are less than obvious. `%` takes the sign of the divisor, so -1 % 4 is 3. `and`
    // stops at a false left side and gives that value, so `order and 1 / order` is 0 instead of a
    // division by zero. Angles are in degrees: 45 + 1 + 1 + 2 + 0.5 is 49.5, and `floor` makes it
    // 49. `007` and `3rd` stay text. The last row, with 150 brackets and 41 sums, is deep but
    // still under the limit of 200 levels.
    const std::pair<std::string, std::string> cases[] = {
        {"$(1 + 2 * 3 - -4 / 2)", "9"},
        {"$(10 - 3 - 2)", "5"},
        {"$(-1 % 4)", "3"},
        {"$(v * 2 + vec(1, 0, 0))", "[3, 4, 6]"},
        {"$(v.y + v[2] + m.k)", "10"},
        {"$(v.x < 2 and not order ? 'a' : 'b')", "a"},
        {"$(m.absent or v == [1, 2, 3])", "true"},
        {"$(order and 1 / order)", "0"},
        {"$(floor(atan2(1, 1) + sin(90) + cos(0) + sqrt(4) + abs(-0.5)))", "49"},
        {"$(min(3, 1, 2) + max(v) + length([3, 4]) + count(v))", "12"},
        {"$(join(reverse(v), 0, null))", "[3, 2, 1, 0]"},
        {"$(noise(1) == noise(1) and noise(1) != noise(2) and noise(3) < 1)", "true"},
        {"'No$(0.1 + 0.2)_$order.x costs $$v or 5$'", "No0.3_0.x costs $v or 5$"},
        {"{key$order: 1, gone: $(null), kept: {if: true, a: 1}, off: {if: $order}}", "{key0: 1, kept: {a: 1}}"},
        {"[0, {each: $v, as: n, let: {d: $(n * 2)}, do: [[$i, $d]]}]", "[0, [0, 2], [1, 4], [2, 6]]"},
        {"{each: 2, index: row, do: {each: [a, b], do: $item$row}}", "[a0, b0, a1, b1]"},
        {"[{if: $order, do: [1, 2]}, {if: $v, do: [3, 4]}]", "[3, 4]"},
        {"[&base {a: 1, b: 2}, {<<: *base, b: 3}]", "[{a: 1, b: 2}, {a: 1, b: 3}]"},
        {"[1.50, '1.50', 007, -.5, 1e2, 3rd, ~, 'null']", "[1.5, 1.50, 007, -0.5, 100, 3rd, nothing, null]"},
        {"$(" + repeated("(", 150) + "1" + repeated(")", 150) + " + 1" + repeated(" + 1", 40) + ")", "42"},
    };
    for (const auto& [written, expected] : cases) {
        // An expression may hold commas, brackets and quotes that YAML would read as its own
        // inside a flow map, so it is wrapped in double quotes. The other rows are already YAML
        // and go in as they stand.
        const std::string data = written.starts_with('$') ? '"' + written + '"' : written;
        // The keys of a map item become variables, which is where `v`, `m` and `order` come from.
        World world("- each: [{v: [1, 2, 3], m: {k: 5}, order: 0}]\n  do: {name: G, Gadget: {data: " + data + "}}");
        EXPECT_EQ(named<Gadget>("G").data.toString(), expected) << written;
    }
}

TEST(Loading, ExpandsPrefabsWithTheirArguments) {
    World world(R"(
- each: [{height: 2}]
  do:
    use: lamp
    title: Porch
    id: porch
    at: [3, 0, 9]
    extra: [[{name: Moth$height}], {name: $$title}, {use: pair}]
    Gadget: {enabled: false}
    children: [{name: Hook}]
- {use: tall_lamp, dye: pale}
)",
                library);
    Object& porch = named("porch");
    // The id given at the use is added to the one the prefab gives, `lamp$title`, and both lead to
    // the same object.
    EXPECT_EQ(&porch, &named("lampPorch"));
    // Arguments are worked out where they are written: `Moth$height` sees the 2 of the surrounding
    // `each`, not the lamp's own 4. The nested lists in `extra` are flattened, `$$` leaves a plain
    // dollar sign, and the children written at the use come last.
    EXPECT_THAT(namesOf(porch.children()), ElementsAre("Bulb", "Moth2", "$title", "A", "B", "Hook"));
    const Gadget& gadget = porch.get<Gadget>();
    // The porch stands at [3, 0, 9] and the bulb 10 above it.
    EXPECT_THAT(gadget.target->position(), IsNear(Vec3(3, 10, 9)));
    EXPECT_EQ(gadget.size, 4);
    EXPECT_FALSE(gadget.enabled());
    // The `enabled: false` at the use is merged into the prefab's gadget, which keeps its size of
    // 4 and is loaded as one component.
    EXPECT_EQ(gadget.timesLoaded, 1);

    const Gadget& tall = named<Gadget>("Lamp_Tall");
    // Here the height is 9, so the shade is built.
    EXPECT_THAT(namesOf(tall.object().children()), ElementsAre("Bulb", "Shade"));
    // Both lamps have a `Bulb`, yet the name is not ambiguous: each lamp finds the one inside
    // itself.
    EXPECT_EQ(tall.target->parent(), &tall.object());
    // `tall_lamp` declares no `dye`, so the argument is handed on to the lamp it uses.
    EXPECT_EQ(tall.dye->depth, 1);
}

TEST(Loading, EditsWhatIsWrittenElsewhereAndBuildsTheSameAgain) {
    // The first edit comes before the fence that makes Post1, so edits must be able to reach
    // objects written later. It also gives the post the id by which the third entry finds it, and
    // the latch that the fourth entry reaches by its path. An empty `Gadget:` adds the component
    // with its defaults.
    World world(R"(
- {edit: Post1, id: gate, sphere: 2, Gadget: {size: 1, data: {a: 1}}, children: [{name: Latch}]}
- {name: Fence, children: [{include: parts/row.yaml, with: {count: 2}}]}
- {edit: gate, Gadget: {data: {b: 2}}, Renderer: {enabled: false}, children: [{name: Hinge}]}
- {edit: Fence/Post1/Latch, active: false, Gadget: }
)",
                library);
    // The second run checks a rebuilt world: edits that had changed the stored entries for good
    // would show here as a second latch or hinge. Objects are looked up afresh in each run, since
    // a restart replaces them.
    for (int run = 0; run < 2; ++run, world.restart()) {
        EXPECT_THAT(namesOf(named("Fence").children()), ElementsAre("Post0", "Post1"));
        EXPECT_THAT(namesOf(named("gate").children()), ElementsAre("Latch", "Hinge"));
        // Maps under the same field are merged key by key, so the second edit adds `b` and leaves
        // `a` as it was.
        EXPECT_EQ(named<Gadget>("gate").data.toString(), "{a: 1, b: 2}");
        EXPECT_EQ(named<Gadget>("gate").size, 1);
        // One gadget and one renderer: `sphere` brings in the renderer, and the later `Renderer`
        // block changes that same one.
        EXPECT_EQ(named("gate").components().size(), 2U);
        EXPECT_EQ(named<Renderer>("gate").shape, Shape::Sphere);
        EXPECT_FALSE(named<Renderer>("gate").enabled());
        EXPECT_FALSE(named("Latch").activeSelf());
        EXPECT_EQ(named<Gadget>("Latch").size, 7);
    }
}

TEST(Loading, PlacesObjectsAfterWhatTheyDependOn) {
    // Each object is written before the one it depends on, so none of them can be placed in file
    // order.
    World world(R"(
- {name: Shelf, at: [50, 0, 0], yaw: 10, children: [{name: Copy, pose_of: Rider, at: [0, 1, 0], pitch: 20}]}
- {name: Rider, parent: Lift, at: [0, 0, 1], children: [{name: Hat}]}
- {name: Lift, at: [5, 0, 0], turn: [0, 90, 0], scale: 2, layer: 8}
)");
    // Lift turns the local offset [0, 0, 1] to point along x and doubles it, so Rider ends at 5 +
    // 2 = 7.
    EXPECT_THAT(named("Rider").position(), IsNear(Vec3(7, 0, 0)));
    // `pose_of` takes Rider's place and turn in the world, and neither Shelf's offset of 50 nor
    // its yaw of 10 shows. The offset of 1 upwards is not doubled by Lift's scale.
    EXPECT_THAT(named("Copy").position(), IsNear(Vec3(7, 1, 0)));
    EXPECT_THAT(named("Copy").euler(), IsNear(Vec3(20, 90, 0)));
    // The layer passes down from Lift through Rider, although Rider is written outside it.
    EXPECT_EQ(named("Hat").layer, 8);
}

TEST(Loading, BindsSingletonFields) {
    // Sets the ways of filling a field against each other: what is written in the component, a
    // `bind` on the object, and an object that merely has the field's name. The objects called
    // window and lathe are there to lose.
    World world(R"(
- {name: Saw, Gadget: {}, bind: [Workshop.tools, Workshop.lathe]}
- {name: Shop, Workshop: {tools: [Drill], window: Drill}}
- {name: Drill, Gadget: {}, id: trapdoor}
- {name: door, active: false}
- {name: window}
- {name: clock}
- {name: lathe, Gadget: {}}
)",
                library);
    Workshop& shop = instance<Workshop>();
    // Stops the test here on a wrong size, since the next line reads the second item.
    ASSERT_EQ(shop.tools.size(), 2U);
    // Binding to a list adds to what is written there, so Saw comes after Drill.
    EXPECT_EQ(shop.tools[1]->name(), "Saw");
    EXPECT_EQ(shop.lathe->name(), "Saw");
    EXPECT_EQ(shop.window->name, "Drill");
    // An inactive object is found by name as well as an active one.
    EXPECT_EQ(shop.door->name, "door");
    // Found by the id `trapdoor`, as no object has that name.
    EXPECT_EQ(shop.extension<Cellar>().trapdoor->name, "Drill");
    EXPECT_EQ(shop.woad->depth, 3);
    // An object called clock exists but has no gadget, and a field nobody wrote is then left empty
    // without a refusal.
    EXPECT_FALSE(shop.clock);
}

TEST(Loading, AimsCalls) {
    // A call is aimed by what stands before its last dot: `Grow` at the button itself, `...Grow`
    // at its parent `..`, and `../No.1.SetActive` at the sibling No.1, whose own name holds a dot.
    World world(R"(
- {Workshop: {}}
- name: Box
  Gadget: {}
  children:
    - name: Button
      Gadget:
        calls: [Grow, ...Grow, {Move: [1, 2, 3]}, {Workshop.Add: [2, 3]}, {../No.1.SetActive: false}, {Aim: No.1}]
    - {name: No.1}
)");
    Gadget& button = named<Gadget>("Button");
    run(button.calls);
    // Only the plain `Grow` lands here; the one aimed at the parent raises Box from 7 to 8
    // instead.
    EXPECT_EQ(button.size, 8);
    EXPECT_EQ(named<Gadget>("Box").size, 8);
    EXPECT_THAT(button.object().position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_EQ(instance<Workshop>().total, 6);
    EXPECT_EQ(button.target->name, "No.1");
    // Setting No.1 inactive does not keep the later `Aim` from referring to it.
    EXPECT_FALSE(button.target->activeSelf());
}

TEST(Loading, SharesAssets) {
    World world("[{each: [1, 1, 2], do: {name: G$i, Gadget: {dye: {like: pale, depth: $item}}}}]", library);
    // Two dyes written in place with the same content become one shared asset. G2 asks for another
    // depth and gets its own.
    EXPECT_EQ(named<Gadget>("G0").dye, named<Gadget>("G1").dye);
    EXPECT_EQ(named<Gadget>("G2").dye->depth, 2);
    // The stripes come down from woad by way of pale: a 9, then the indices 0 and 1 of the inner
    // `each`.
    EXPECT_THAT(named<Gadget>("G2").dye->stripes, ElementsAre(9, 0, 1));
    EXPECT_EQ(findAsset<Dye>("woad"), findAsset<Dye>("woad"));
    EXPECT_EQ(findAsset<Dye>("madder"), nullptr);
    // Loading everything reaches the mistakes in `odd.yaml` that the lookups above leave alone.
    EXPECT_THROW(loadAllAssets(), BadValue);
}

TEST(Loading, GivesWordingsByLanguage) {
    World world("", {{"texts/menu.yaml", "play: {English: Play, Russian: Играть}\nok: OK"}});
    EXPECT_EQ(wording("play", "Russian"), "Играть");
    // A language with no wording of its own falls back to English.
    EXPECT_EQ(wording("play", "French"), "Play");
    // A plain text instead of a map serves for every language.
    EXPECT_EQ(wording("ok", "Russian"), "OK");
    // An unknown key gives an empty text and reports a fault, so a missing wording does not stop
    // the game.
    EXPECT_EQ(wording("quit", "English"), "");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("quit")));
}

TEST(Loading, RefusesMistakesAtTheirLine) {
    // Pairs an entry with a part of the message it must give. The NUL case states its length of 19
    // because a string made from a bare literal would end at the NUL. Seventy nested scales of 1e5
    // are each within bounds but multiply to 1e350, more than a double holds. Towards the end, `b`
    // has 30,000 items, so 39 sums make 1,170,000 values on the way to a tag that is one number.
    const std::pair<std::string, const char*> cases[] = {
        {"{name: a]", "not valid YAML"},
        {"{name: a, name: b}", "written twice"},
        {"*nowhere", "no anchor"},
        {"just a text", "expected a map"},
        {"{colour: red}", "no key 'colour'"},
        {"{Gizmo: {}}", "no component 'Gizmo'"},
        {"{Gadget: {sise: 1}}", "no field 'sise'"},
        {"{Gadget: {size: '1'}}", "expected a whole number"},
        {"{Gadget: {size: -1}}", "too small"},
        {"{layer: 32}", "0 to 31"},
        {"{id: shop}", "is taken"},
        {"{name: $nobody}", "no variable 'nobody'"},
        {"{name: $(1 +)}", "expected a value"},
        {"{name: $(1 / 0)}", "not a finite number"},
        {"{name: $(tan(1))}", "no function 'tan'"},
        {"{name: '$(vec(1, 2, 3)[3])'}", "no item 3"},
        {"{at: '$([1, 2] + [1, 2, 3])'}", "differ in length"},
        {"{if: height > 2}", "a condition is written"},
        {"{each: -1, do: []}", "cannot repeat"},
        {"{use: lump}", "no prefab 'lump'"},
        {"{use: lamp}", "'title' is required"},
        {"{use: lamp, title: a, dye: madder}", "no Dye 'madder'"},
        {"{use: pair, at: 1}", "no root object"},
        {"{include: ../main.yaml}", "no file"},
        {"{edit: Nobody}", "no object 'Nobody'"},
        {"{Gadget: {target: shop/Nobody}}", "no object 'shop/Nobody'"},
        {"{Gadget: {target: Twin}}", "ambiguous"},
        {"{Gadget: {twin: shop}}", "has no Gadget"},
        {"{name: P, parent: C, children: [{name: C}]}", "under itself"},
        {"[{name: P, pose_of: Q}, {name: Q, pose_of: P}]", "depends on itself"},
        {"{bind: Workshop.total}", "not a reference field"},
        {"{bind: Workshop.tools}", "has no Gadget"},
        {"{bind: Smithy.door}", "no singleton 'Smithy'"},
        {"[{bind: Workshop.door}, {bind: Workshop.door}]", "already bound"},
        {"{Gadget: {calls: Shrink}}", "no operation 'Shrink'"},
        {"{Gadget: {calls: Workshop.Grow}}", "no operation 'Grow'"},
        {"{Gadget: {calls: Nobody.Grow}}", "no object or singleton"},
        {"{Gadget: {calls: {Workshop.Add: 1}}}", "takes 2"},
        {"{Gadget: {calls: {Workshop.Add: [1, many]}}}", "many"},
        {"{Gadget: {calls: {Aim: Nobody}}}", "no object 'Nobody'"},
        // Outside text that would take the loader down, or keep it busy for ever.
        {"{at: \"$(vec(" + repeated("(", 10'000) + "1" + repeated(")", 10'000) + ", 0, 0))\"}", "200 levels deep"},
        {"{name: $(1" + repeated(" - 1", 300) + ")}", "200 levels deep"},
        {"{name: $(" + repeated("not ", 300) + "true)}", "200 levels deep"},
        {"{Gadget: {data: " + aliasBomb() + "}}", "more than 1000000 values"},
        {"{Gadget: {data: [&deep " + repeated("[", 190) + repeated("]", 190) + ", [[[[[[[[[[*deep]]]]]]]]]]]}}",
         "nested too deeply"},
        {"{at: [0, 1e308, 0]}", "'at' must lie within"},
        {"{material: {glow: 1e300}}", "'glow' must lie within 1000 of 0"},
        {"{material: {color: [1, 1, -1e300]}}", "'color' must lie within 1000 of 0"},
        {"{scale: 1e308}", "'scale' must lie within"},
        {"{scale: 1e400}", "the number 1e400 is too large or too small for the game to hold"},
        {"{Gadget: {data: [1, -1e-400]}}", "the number -1e-400 is too large or too small"},
        {"{Light: {intensity: 1e308}}", "'intensity' must lie within 1000 of 0"},
        {"{Light: {range: -1e300}}", "'range' must lie within 1000 of 0"},
        {repeated("{scale: 1e5, children: [", 70) + "{name: Leaf}" + repeated("]}", 70), "not finite"},
        {std::string("{name: a}\0{name: b}", 19), "NUL byte"},
        {"{children: {each: 10000, do: {each: 10000, do: {name: $i}}}}", "more than 1000000 objects"},
        {sharingBomb(), "more than 1000000 objects"},
        {"[{name: E, Gadget: {data: [" + repeated("0, ", 19) + "0]}}, {each: 100000, do: {edit: E, tag: e$i}}]",
         "more than 1000000 objects"},
        {"{each: [{t: " + repeated("t", 10'000) + "}], do: {Gadget: {data: {each: 20000, do: $t$i}}}}",
         "more than 1000000 objects"},
        {"{name: " + repeated("n", 1'001) + "}", "a name is longer than 1000 bytes"},
        {"{" + repeated("k", 1'001) + ": 1}", "a key is longer than 1000 bytes"},
        {"{Gadget: {data: " + repeated("t", 100'001) + "}}", "a text is longer than 100000 bytes"},
        {"{each: [{t: " + repeated("t", 60'000) + "}], do: {Gadget: {data: $t$t}}}", "a text is longer"},
        // What is made on the way to a small value counts too.
        {"{each: [{}], let: {b: [" + repeated("0, ", 999) + "0]}, do: {tag: '$(count(join(b" + repeated(", b", 999) +
             ")))'}}",
         "more than 1000000 objects"},
        {"{each: [{}], let: {b: [" + repeated("0, ", 29'999) + "0]}, do: {tag: '$(count(b" + repeated(" + b", 39) +
             "))'}}",
         "more than 1000000 objects"},
        {"{each: [{}], let: {b: [" + repeated("0, ", 29'999) + "0]}, do: {tag: '$(count(b)" +
             repeated(" + count(reverse(b))", 39) + ")'}}",
         "more than 1000000 objects"},
    };
    for (const auto& [entry, reason] : cases) {
        const std::string text =
            fmt::format("- [{{id: shop, Workshop: }}, {{each: 2, do: {{name: Twin}}}}]\n- {}\n", entry);
        EXPECT_THAT(World::refusal(text, library), AllOf(StartsWith("main.yaml:2: "), HasSubstr(reason))) << entry;
    }
}

// Names that print alike but are spelled apart, "é" whole or as "e" and an accent, are told apart by their letters.
TEST(Loading, TellsApartNamesThatDifferOnlyInHowTheirLettersAreComposed) {
    // "é" is the single U+00E9 in the first and "e" followed by U+0301 in the second, so the bytes
    // differ while the print does not.
    const std::string whole = "caf\xC3\xA9", parted = "cafe\xCC\x81";
    const std::string shortI = "\xD0\xB9",
                      iAndBreve = "\xD0\xB8\xD0\xB8\xCC\x86";  // "й" whole, then "ий" as "и" and a breve
    const std::string told =
        "; there is one with U+00E9 where this has U+0065 U+0301, and the two differ only in how "
        "their letters are composed";
    // The prefab, the dye and the included file all use the whole spelling, and the cases ask for
    // the parted one.
    const World::Files files = {{"prefabs/a.yaml", whole + ": {object: {name: P}}"},
                                {"dyes/a.yaml", whole + ": {depth: 1}"},
                                {"parts/" + whole + ".yaml", "- {name: Q}"}};
    // In the case with "й", both names begin with the same "и", and the message must skip it and
    // name the letters only from where the two part. The last two cases differ in more than
    // composition, by another accent or by none, and must get no such hint.
    const struct {
        std::string scene, refusal;
    } cases[] = {
        {"- {name: " + whole + "}\n- {Gadget: {target: " + parted + "}}", "there is no object '" + parted + "'" + told},
        {"- {id: " + whole + "}\n- {edit: " + parted + "}", "to edit" + told},
        {"- {name: " + whole + "}\n- {Gadget: {calls: " + parted + ".Grow}}",
         "no object or singleton '" + parted + "'" + told},
        {"- {use: " + parted + "}", "there is no prefab '" + parted + "'" + told},
        {"- {Gadget: {dye: " + parted + "}}", "there is no Dye '" + parted + "'" + told},
        {"- {include: parts/" + parted + ".yaml}", told},
        // The other way about, and with the marks where the letters part.
        {"- {name: " + parted + "}\n- {Gadget: {target: " + whole + "}}",
         "there is one with U+0065 U+0301 where this has U+00E9"},
        {"- {name: \xD0\xB8" + shortI + "}\n- {Gadget: {target: " + iAndBreve + "}}",
         "there is one with U+0439 where this has U+0438 U+0306"},
        // Names that differ in more, or that are plain, are only not there.
        {"- {name: caf\xC3\xA8}\n- {Gadget: {target: " + parted + "}}", "there is no object 'cafe\xCC\x81'"},
        {"- {name: " + whole + "}\n- {Gadget: {target: cafe}}", "there is no object 'cafe'"},
    };
    for (const auto& [scene, refusal] : cases) {
        const std::string refused = World::refusal(scene, files);
        EXPECT_THAT(refused, HasSubstr(refusal)) << scene;
        // A match on part of the message would let a needless hint through, so this also requires
        // the code points to be absent where none are expected.
        EXPECT_EQ(refused.find("U+") != std::string::npos, refusal.find("U+") != std::string::npos) << refused;
    }
}

// Each limit, met and then just passed: a count of a million, lengths of a thousand and a hundred thousand bytes.
TEST(Loading, TakesWhatMeetsALimitAndRefusesWhatPassesIt) {
    // Holds 999 zeros, which with the list itself makes a thousand values, and leaves the outer
    // bracket open for the aliases that follow.
    const std::string thousandValues = "[&t [" + repeated("0, ", 998) + "0]";
    const struct {
        // Writes an entry whose size grows with the number it is given.
        std::function<std::string(int)> entry;
        // The largest number still accepted. For the first two rows, 33,333 times ten at three
        // each is 999,990, and one more makes 1,000,020. For the aliases, 998 copies beside the
        // first come to about 999,000, and one more copy passes the million.
        int meets;
        const char* reason;
    } cases[] = {
        // Each of these counts three.
        {[](int n) { return fmt::format("{{children: {{each: 10, do: {{each: {}, do: {{}}}}}}}}", n); }, 33'333,
         "more than 1000000 objects"},
        {[](int n) { return fmt::format("{{Gadget: {{data: {{each: 10, do: {{each: {}, do: 0}}}}}}}}", n); }, 33'333,
         "more than 1000000 objects"},
        {[&](int n) { return "{Gadget: {data: " + thousandValues + repeated(", *t", n) + "]}}"; }, 998,
         "more than 1000000 values"},
        {[](int n) { return chain(n, "\"$(", " + 1)\"", "{name: $last}"); }, 98, "nests more than 200 levels deep"},
        // However an object comes under another, the tree is as deep as that.
        {[](int n) {
             return fmt::format(
                 "[{{name: E1}}, {{each: {}, do: {{edit: 'E$(i + 1)', children: [{{name: "
                 "'E$(i + 2)'}}]}}}}]",
                 n - 1);
         },
         100, "more than 100 levels deep in the scene's tree"},
        {[](int n) {
             return fmt::format("[{{name: P1}}, {{each: {}, do: {{name: 'P$(i + 2)', parent: 'P$(i + 1)'}}}}]", n - 1);
         },
         100, "more than 100 levels deep in the scene's tree"},
        {[](int n) { return "{name: " + repeated("n", n) + "}"; }, 1'000, "a name is longer than 1000 bytes"},
        {[](int n) { return "{Gadget: {data: {" + repeated("k", n) + ": 1}}}"; }, 1'000,
         "a key is longer than 1000 bytes"},
        {[](int n) { return "{Gadget: {data: " + repeated("t", n) + "}}"; }, 100'000,
         "a text is longer than 100000 bytes"},
    };
    for (const auto& [entry, meets, reason] : cases) {
        // An empty answer means the scene was accepted.
        const auto refusal = [&](int n) { return World::refusal("- " + entry(n) + "\n", library); };
        EXPECT_EQ(refusal(meets), "") << reason;
        // One step further must fail, so a limit that is moved either way breaks one of these two
        // checks.
        EXPECT_THAT(refusal(meets + 1), HasSubstr(reason));
    }
}

TEST(Loading, QuotesOnlyAShortPartOfALongLine) {
    const std::string deep = repeated("(", 10'000) + "1" + repeated(")", 10'000);
    // The part quoted depends on when the mistake is found: a reading error shows the text around
    // the place it stopped, a later one shows the start. In the rows of "ж", which takes two
    // bytes, the "x" in front shifts the letters by one, so a cut made at a fixed byte count would
    // split a letter in one row or the other.
    const struct {
        std::string entry;
        const char* quote;
    } cases[] = {
        // Around where the reading stopped.
        {"{at: \"$(vec(" + deep + ", 0, 0))\"}", "in ...(((((((((("},
        {"{name: \"$(1 2 '" + repeated("x", 10'000) + "')\"}", "expected ')' before '2 'xxxxx"},
        {"{name: \"$(1 + '" + repeated("x", 10'000) + "' + )\"}", "xxxxx' + ) at main.yaml:1"},
        // From its start, where the mistake is only found by working it out.
        {"{name: \"$('" + repeated("x", 10'000) + "' + nobody)\"}", "in $('xxxxx"},
        {"{layer: '" + repeated("many ", 2'000) + "'}", "found \"many many "},
        {"{use: " + repeated("x", 10'000) + "}", "there is no prefab 'xxxxx"},
        {"{Gadget: {target: " + repeated("x", 10'000) + "}}", "there is no object 'xxxxx"},
        {"{scale: [" + repeated("0, ", 50'000) + "0]}", "expected 3 numbers, found [0, 0, 0"},
        {"{material: {color: '#" + repeated("f", 90'000) + "'}}", "found #ffff"},
        {"{material: {blend: " + repeated("b", 90'000) + "}}", "'bbbb"},
        {"{" + repeated("k", 1'000) + ": 1}", "no key 'kkkk"},
        {"{Gadget: {calls: Grow" + repeated("x", 10'000) + "}}", "has no operation 'Growxxxx"},
        // Whole letters, wherever the cut falls.
        {"{use: x" + repeated("ж", 5'000) + "}", "there is no prefab 'xжжж"},
        {"{name: \"$(1 2 '" + repeated("ж", 5'000) + "')\"}", "expected ')' before '2 'жж"},
    };
    for (const auto& [entry, quote] : cases) {
        const std::string refusal = World::refusal("- " + entry, library);
        EXPECT_THAT(refusal, AllOf(StartsWith("main.yaml:1: "), HasSubstr(quote))) << refusal;
        // The long entries run to ten thousand bytes or more, so a message that quoted one whole
        // would be far past this.
        EXPECT_LT(refusal.size(), 200U) << refusal;
        // A letter cut in half would leave bytes that are not valid UTF-8.
        EXPECT_TRUE(isUtf8(refusal)) << refusal;
    }
}

TEST(Loading, RefusesWhatNestsTooDeeply) {
    const std::string tooDeep = "nests more than 200 levels deep";
    // The deep value is sent down different paths: plain sums, a scale, a merge by an edit, a
    // comparison and a nested `each`. Any of these could otherwise follow it down without a bound.
    const struct {
        std::string entry;
        const char* detail;
    } cases[] = {
        // Each variable works out the one before it, and each adds to what the last one holds.
        {chain(1'000, "\"$(", " + 1)\"", "{name: $last}"), "in $(a"},
        {chain(300, "\"$([[", "]])\"", "{name: N, scale: $last}"), "in $([[a"},
        {chain(300, "{k: {k: $", "}}", "[{name: M, Gadget: {data: $last}}, {edit: M, Gadget: {data: $last}}]"),
         "in $a"},
        {chain(300, "\"$([", "])\"", "{name: I, if: '$(last == last)'}"), "in $([a"},
        {chain(300, "{each: 1, do: [$", "]}", "{name: E, Gadget: {data: $last}}"), "in $a"},
    };
    for (const auto& [entry, detail] : cases) {
        const std::string refusal = World::refusal("- {}\n- " + entry, library);
        EXPECT_THAT(refusal, AllOf(StartsWith("main.yaml:2: "), HasSubstr(tooDeep), HasSubstr(detail))) << refusal;
        EXPECT_LT(refusal.size(), 1'000U) << refusal;
    }
    // As deep as that is still read.
    World world("- " + chain(30, "\"$([", "])\"", "{name: D, Gadget: {data: $last}}"));
    // `a0` is a bare number of depth 0, and each of the thirty variables after it adds one list.
    EXPECT_EQ(named<Gadget>("D").data.depth(), 30);
}

// What follows one after another but holds nothing more than one level: many edits of one object, and prefabs that
// each use the next.
TEST(Loading, TakesLongRowsThatNestNoDeeper) {
    std::string prefabs;
    // Each prefab is nothing but a use of the next, from p0 to p64, and only the last one makes a
    // named object.
    for (int n = 0; n < 64; ++n) prefabs += fmt::format("p{}: {{object: {{use: p{}}}}}\n", n, n + 1);
    // The 210 edits outnumber the 200 levels allowed for nesting, so counting every edit as a
    // level would refuse this.
    World world("- {name: C}\n- {each: 210, do: {edit: C, id: c$i, children: [{name: C$i}]}}\n- use: p0",
                {{"prefabs/row.yaml", prefabs + "p64: {object: {name: Last}}"}});
    EXPECT_EQ(named<Object>("C").children().size(), 210U);
    // The id from the last edit leads to the object all of them changed.
    EXPECT_EQ(scene().lookUp("c209"), &named<Object>("C"));
    EXPECT_NE(scene().lookUp("Last"), nullptr);
}

// The line that takes an object too deep is blamed, whether a child, an edit or a `parent` takes it there.
TEST(Loading, RefusesATreeTooDeepAtTheLineThatPassesTheLimit) {
    const auto rows = [](std::string_view first, std::string_view row) {
        std::string text = fmt::format(fmt::runtime(first), 1) + "\n";
        for (int n = 2; n <= 2'500; ++n) text += fmt::format(fmt::runtime(row), n, n - 1) + "\n";
        return text;
    };
    const std::string tooDeep = "more than 100 levels deep in the scene's tree";
    const struct {
        std::string scene;
        World::Files files;
        const char* place;
    } cases[] = {
        {rows("- {{name: E{}}}", "- {{edit: E{1}, children: [{{name: E{0}}}]}}"), {}, "main.yaml:101: "},
        {rows("- {{name: P{}}}", "- {{name: P{}, parent: P{}}}"), {}, "main.yaml:101: "},
        // The parent is written later than its child, and the chain goes through a prefab.
        {"- {name: A, parent: B}\n- {use: deep}\n",
         {{"prefabs/deep.yaml", "deep:\n  object:\n    name: B\n    parent: Z99\n"},
          {"parts/z.yaml", "- {name: Z1}\n- {each: 98, do: {name: 'Z$(i + 2)', parent: 'Z$(i + 1)'}}"}},
         "main.yaml:1: "},
    };
    for (const auto& [scene, files, place] : cases) {
        // The table is const, so the files are copied into a map of their own for the call.
        World::Files all = files;
        std::string text = scene;
        // Goes on the end, which leaves the line numbers of the scene as they were.
        if (all.contains("parts/z.yaml")) text += "- include: parts/z.yaml\n";
        EXPECT_THAT(World::refusal(text, all), AllOf(StartsWith(place), HasSubstr(tooDeep)));
    }
}

/// A map of `count` keys, key0 to keyN, each given `value`.
std::string manyKeys(std::string_view key, int count, std::string_view value) {
    std::string map = "{";
    // Two keys "k" with the value 1 give `{k0: 1, k1: 1}`.
    for (int n = 0; n < count; ++n) map += fmt::format("{}{}{}: {}", n ? ", " : "", key, n, value);
    return map + "}";
}

TEST(Loading, TakesTimeInProportionToTheFile) {
    std::string lets;  // Each variable adds two others, down to those that are 1.
    for (int n = 0; n < 50'000; ++n) {
        // The sums form a tree: a0 adds a1 and a2, a1 adds a3 and a4, and so on. Fifty thousand
        // variables are then only about fifteen sums deep, where a simple chain would run into the
        // limit on nesting. The comma left at the end is allowed in a YAML flow map.
        lets += 2 * n + 2 < 50'000 ? fmt::format("a{}: $(a{} + a{}), ", n, 2 * n + 1, 2 * n + 2)
                                   : fmt::format("a{}: 1, ", n);
    }
    // In the row with the prefab, `substr(1)` drops the opening brace so that the keys carry on
    // the map begun by `{use: long, `.
    const struct {
        std::string scene;
        World::Files files;
        const char* refusal;
    } cases[] = {
        {"- {each: [{}], let: {" + lets + "}, do: {name: N$a0}}", {}, ""},
        {"- {name: P, Gadget: {data: " + manyKeys("k", 40'000, "1") +
             "}}\n- {edit: P, Gadget: {data: " + manyKeys("k", 40'000, "2") + "}}",
         {},
         ""},
        {"- " + manyKeys("Part", 60'000, "{}"), {}, "there is no component 'Part0'"},
        {"- {use: long, " + manyKeys("p", 40'000, "2").substr(1),
         {{"prefabs/long.yaml", "long: {params: " + manyKeys("p", 40'000, "1") + ", object: {name: L}}"}},
         ""},
    };
    for (const auto& [scene, files, refusal] : cases) {
        // A steady clock is not moved by changes to the system's time.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(World::refusal(scene, files), HasSubstr(refusal));
        // The bound is generous for work that grows with the size of the file, but not for work
        // that grows with its square: 60,000 keys compared pair by pair would take 3,600,000,000
        // steps.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
    }
}

TEST(Loading, RefusesFilesTooLargeToRead) {
    // To YAML this is one long comment, so only the size can be at fault. With a line break and a
    // dash it comes to 1,000,001 bytes. In the second case each file is short enough by itself,
    // but nine of them make 8,999,991 bytes, while eight would stay at 7,999,992.
    const std::string large(999'999, '#');
    const struct {
        World::Files files;
        const char* refusal;
    } cases[] = {
        // Never used, but a prefab's file is read whole.
        {{{"prefabs/huge.yaml", large + "\n-"}},
         "prefabs/huge.yaml is 1000001 bytes long, and a world file may be at most"},
        {{{"a.yaml", large},
          {"b.yaml", large},
          {"c.yaml", large},
          {"d.yaml", large},
          {"e.yaml", large},
          {"f.yaml", large},
          {"g.yaml", large},
          {"h.yaml", large},
          {"i.yaml", large}},
         "the world's files come to more than 8000000 bytes with "},
    };
    for (const auto& [files, refusal] : cases) EXPECT_THAT(World::refusal("- {}", files), StartsWith(refusal));
}

// A world file that cannot be read is named, whatever stands under its name.
TEST(Loading, RefusesAWorldFileThatIsNoFile) {
    const struct {
        const char* name;
        // Puts something other than an ordinary file at the path it is given.
        std::function<void(const std::string&)> plant;
        const char* refusal;
    } cases[] = {
        {"prefabs/loop.yaml", [](const std::string& at) { std::filesystem::create_symlink(at, at); },
         "prefabs/loop.yaml is a link that leads back to itself, not a file that can be read"},
        {"prefabs/gone.yaml", [](const std::string& at) { std::filesystem::create_symlink(at + ".none", at); },
         "prefabs/gone.yaml is a link to nothing, not a file"},
        {"prefabs/pipe.yaml", [](const std::string& at) { plantOddFile(at, "a FIFO"); },
         "prefabs/pipe.yaml is a FIFO, not a file"},
        {"scenes.yaml", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "scenes.yaml is a device, not a file"},
    };
    for (const auto& [name, plant, refusal] : cases) {
        const TemporaryFolder world;
        world.write("scenes.yaml", "- {name: Main, file: main.yaml}");
        world.write("main.yaml", "- {name: A}");
        // Makes the `prefabs` folder the links need, and in it a folder whose name ends like a
        // world file; the refusal must still be about the planted one.
        std::filesystem::create_directories(world.path() + "/prefabs/more.yaml");
        // A link cannot be made where a file already stands, as `scenes.yaml` does in the last
        // case. For the other names there is nothing to remove, which is no error.
        std::filesystem::remove(world.path() + "/" + name);
        plant(world.path() + "/" + name);
        // `open` alone must refuse: `/dev/zero` has no end, so it has to be recognised before
        // anything tries to read it whole.
        EXPECT_THAT([&] { WorldFiles::open(world.path()); }, testing::ThrowsMessage<BadValue>(StartsWith(refusal)));
    }
}

TEST(Loading, RefusesAStartThatShowsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "main.yaml:1: the scene makes no objects"},
        {"~", "main.yaml:1: the scene makes no objects"},
        {"[{each: 0, do: {name: A}}]", "main.yaml:1: the scene makes no objects"},
        {"- {name: A}", "main.yaml has no main camera"},
        {"- Camera: {main: false}", "main.yaml has no main camera"},
        {"- Camera: {main: true}", ""},
    };
    for (const auto& [scene, refusal] : cases) {
        // Both folders are declared before the engine and so outlive it.
        const TemporaryFolder world;
        const TemporaryFolder data;
        world.write("scenes.yaml", "- {name: Main, file: main.yaml}");
        world.write("main.yaml", scene);
        Engine game({.worldFolder = world.path(), .dataFolder = data.path()});
        // Stays empty when the scene loads, as it should for the one with a main camera.
        std::string refused;
        try {
            game.loadSceneNow(0);
        } catch (const BadValue& error) {
            refused = error.what();
        }
        EXPECT_THAT(refused, StartsWith(refusal)) << scene;
    }
}

TEST(Loading, TracesMistakesIntoOtherFiles) {
    // The places in `things.yaml` leave out the line, so the prefabs there can be moved about
    // freely. `tree` and `twice.yaml` double at each step: forty steps are few enough for the
    // limits on depth, but would make 2^40 entries, so the count has to stop them.
    const struct {
        const char* scene;
        const char* place;
        const char* detail;
    } cases[] = {
        {"\n- {use: circular}", "prefabs/things.yaml:", "'circular' used at main.yaml:2"},
        {"- {use: lamp, title: a}\n- {edit: Bulb, name: Gone, parent: Nobody}", "main.yaml:2", "'lamp' used at"},
        {"- {use: endless}", "prefabs/things.yaml:", "200 levels deep"},
        {"- include: parts/self.yaml", "parts/self.yaml:1", "200 levels deep"},
        {"- {use: tree, n: 40}", "prefabs/things.yaml:", "more than 1000000 objects"},
        {"- {include: parts/twice.yaml, with: {n: 40}}", "parts/twice.yaml:1", "more than 1000000 objects"},
        {"- include: parts/row.yaml", "parts/row.yaml:1", "included at main.yaml:1"},
        {"- Gadget: {dye: loop}", "dyes/more/odd.yaml:1", "leads back to itself"},
        {"- Gadget: {dye: spotted}", "dyes/more/odd.yaml:2", "no field 'spots'"},
        {"- {each: 2, do: {name: door}}\n- Workshop:", "main.yaml:2", "'door' is ambiguous"},
    };
    for (const auto& row : cases) {
        // The message must begin with the place of the mistake itself and only then tell which
        // entry led there.
        EXPECT_THAT(World::refusal(row.scene, library), AllOf(StartsWith(row.place), HasSubstr(row.detail)));
    }
    // The second definition is blamed and the first one named, which also fixes the order in which
    // the two files are read.
    EXPECT_THAT(World::refusal("- use: a", {{"prefabs/a.yaml", "a: {}"}, {"prefabs/b.yaml", "a: {}"}}),
                StartsWith("prefabs/b.yaml:1: 'a' is already defined at prefabs/a.yaml:1"));
}

}  // namespace
}  // namespace quendral
