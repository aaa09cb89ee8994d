// What ray casts and the layout pass keep of a canvas's walk between frames: every writer of
// something the walk sees (local values, activation, parent, sibling order, size and pivot,
// graphics, grids, clips, canvases) must make the next cast hit what a fresh walk hits and the
// next layout pass leave nothing stale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/kept_walk.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using ::testing::IsEmpty;
using eng::Vector2;
using uitest::RectOf;

// A panel of overlapping boxes, a scroll list, a grid and a canvas nested in the outer one.
struct Scene {
    // Back and Front have centres 50 apart on both axes and are 100 wide and high, so they overlap
    // in a 50 by 50 square where sibling order decides which is hit first. Hidden lies at Back's
    // place with its ray cast flag off, and Off starts inactive. Plain has no graphic until a
    // change adds one.
    eng::Image* panel;
    eng::Image* back;
    eng::Image* child;
    eng::Image* front;
    eng::Image* hidden;
    eng::Image* off;
    eng::RectTransform* plain;
    eng::ScrollRect* list;
    eng::GridLayoutGroup* grid;
    eng::RectTransform* gap;
    std::vector<eng::Image*> cells;
    eng::Canvas* inner;
    eng::Text* label;
};

// One way to disturb the scene. The name labels failures through SCOPED_TRACE, and make is run on
// a scene that has just been rebuilt. Set changesHits to false for a change that ends with the
// scene as it began, because the ray cast test otherwise demands that the hits differ.
struct Change {
    const char* name;
    std::function<void()> make;
    bool changesHits = true;
};

class UiKeptWalk : public uitest::UiTest {
protected:
    UiKeptWalk() { Build(); }

    // Clearing s first matters because cells is filled with push_back: on a second Build the new
    // cells would otherwise follow three pointers to destroyed images.
    void Build() {
        s = {};
        s.panel = Box("Panel", root(), {400, 300}, {400, 400});
        s.back = Box("Back", &s.panel->transform(), {100, 100});
        s.child = Box("Child", &s.back->transform(), {50, 50}, {40, 40});
        s.front = Box("Front", &s.panel->transform(), {150, 150});
        s.hidden = Box("Hidden", &s.panel->transform(), {100, 100});
        s.hidden->SetRaycastTarget(false);
        s.off = Box("Off", &s.panel->transform(), {300, 50});
        s.off->gameObject().SetActive(false);
        s.plain = &RectOf(*eng::GameObject::CreateWith<eng::RectTransform>("Plain", &s.panel->transform()));
        uitest::Place(*s.plain, {300, 150}, {100, 100});
        s.list = eng::DefaultControls::CreateScrollView(&s.panel->transform(), "List", {160, 100});
        uitest::Place(RectOf(*s.list), {100, 300}, {160, 100});
        // The row centres are at 180, 120 and 60, so with a height of 50 the rows span 35 to 205.
        // That is 170 units of rows for a view 100 high, which gives the scrolling change
        // something to move.
        for (int i = 0; i < 3; ++i) Box("Row " + std::to_string(i), s.list->content(), {80, 180 - 60.f * float(i)}, {140, 50});
        eng::Image* cells = Box("Cells", &s.panel->transform(), {300, 300}, {160, 160});
        s.grid = cells->gameObject().AddComponent<eng::GridLayoutGroup>();
        s.grid->SetCellSize({60, 60});
        s.grid->SetConstraint(eng::GridConstraint::FixedColumnCount);
        s.grid->SetConstraintCount(2);
        // A cell with nothing drawn in it, so only its own activation tells the grid.
        s.gap = &RectOf(*eng::GameObject::CreateWith<eng::RectTransform>("Gap", &cells->transform()));
        // The centre given here is a placeholder, as the grid decides where its children go. Gap
        // was created before these three and so takes the first cell; switching it off moves each
        // drawn cell up by one place.
        for (int i = 0; i < 3; ++i) s.cells.push_back(Box("Cell " + std::to_string(i), &cells->transform(), {0, 0}));
        s.label = eng::DefaultControls::CreateText(&s.panel->transform(), "12", "Label", {120, 40});
        uitest::Place(RectOf(*s.label), {100, 40}, {120, 40});
        // Nested and full screen, so it is already fitted when the outer canvas goes and it is a root.
        s.inner = eng::DefaultControls::CreateCanvas("Inner");
        s.inner->transform().SetParent(root(), false);
        uitest::Place(RectOf(*s.inner), {800, 600}, {800, 600});
        Box("Inner box", &s.inner->transform(), {100, 150}, {80, 80});
        // Lets the layout settle before a test reads anything, so that later differences come from
        // the change under test.
        tw.Step(2);
    }
    // Panel and Inner are the two top objects that Build makes, so destroying them takes the rest
    // of the scene along. It has to be immediate, since Build runs next and the old boxes would
    // otherwise stand beside the new ones. A change may destroy things below these two but not the
    // two themselves. The outer canvas is not rebuilt, so whatever a change sets on it must be put
    // back separately.
    void Rebuild() {
        eng::DestroyImmediate(&s.panel->gameObject());
        eng::DestroyImmediate(&s.inner->gameObject());
        Build();
    }

    eng::Image* Box(const std::string& name, eng::Transform* parent, Vector2 centre, Vector2 size = {100, 100}) {
        eng::Image* i = eng::DefaultControls::CreateImage(parent, name);
        uitest::Place(RectOf(*i), centre, size);
        return i;
    }

    // Hits at points 20 pixels apart over the panel and the nested canvas's box.
    using Hits = std::vector<std::vector<uitest::CastHit>>;
    // Casts at 21 by 21 points, 441 in all, row by row from the lowest y. The order is fixed, so
    // two results can be compared point by point, including the order, depth, position and
    // distance of the hits at each point. The coordinates are whole numbers that a float holds
    // exactly, so the last row and column at 500 and 600 are included.
    Hits Probe() {
        Hits out;
        for (float y = 100; y <= 500; y += 20)
            for (float x = 200; x <= 600; x += 20) out.push_back(uitest::CastAt(*events, Vector2(x, y)));
        return out;
    }
    // One cast with the kept walks dropped is enough, wherever it points: nothing changes between
    // it and the probe, so the probe's casts work from walks made after the drop.
    Hits FreshProbe() {
        uitest::FreshCastAt(*events, Vector2(0));
        return Probe();
    }

    // Every graphic's geometry version and every grid cell's place: what a layout pass changes.
    std::vector<float> LaidOut() {
        std::vector<float> out;
        // A version moves when a graphic's geometry is made again. The lists are compared whole,
        // so a graphic that comes or goes shows up as well as one that was rebuilt.
        for (eng::Graphic* g : eng::FindObjectsOfType<eng::Graphic>(true)) out.push_back(float(g->geometryVersion()));
        // The cell pointers must still be alive here, so a change passed to ExpectLaidOutAfterEach
        // may move or deactivate a cell but not destroy it.
        for (eng::Image* c : s.cells) {
            eng::Vector3 p = c->transform().localPosition();
            out.insert(out.end(), {p.x, p.y, RectOf(*c).sizeDelta().x});
        }
        return out;
    }

    // Each change on a fresh scene (with what setUp adds to it), then a frame: its layout pass
    // must lay something out and leave nothing stale.
    void ExpectLaidOutAfterEach(const std::vector<Change>& changes, const std::function<void()>& setUp = {}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            Rebuild();
            // Runs after Rebuild because what it adds hangs below objects that Rebuild has just
            // replaced.
            if (setUp) setUp();
            // LeftStale finds stale things by laying them out, so it also brings the scene up to
            // date. Calling it before the snapshot keeps leftovers of the setup from being counted
            // as work done for the change.
            ASSERT_THAT(uitest::LeftStale(), IsEmpty());
            std::vector<float> before = LaidOut();
            c.make();
            // The frame has to come before the next LeftStale, which would otherwise do the pass's
            // work itself and then report it as stale.
            tw.Step();
            EXPECT_THAT(uitest::LeftStale(), IsEmpty());
            EXPECT_NE(LaidOut(), before) << "the pass laid something out";
            // The canvas outlives Rebuild, so a scale of 2 set by one change would carry over into
            // the scenes of the changes after it.
            canvas->GetComponent<eng::CanvasScaler>()->SetScaleFactor(1);
        }
    }

    Scene s{};
};


TEST_F(UiKeptWalk, ACastAfterAnyChangeHitsWhatAFreshWalkHits) {
    using eng::Vector3;
    // The list is made once, but each lambda reads s when it is called, so it acts on the objects
    // of the latest Rebuild and not on those that existed when the list was written.
    const std::vector<Change> changes = {
        {"a moved object", [&] { RectOf(*s.front).SetAnchoredPosition({180, 180}); }},
        {"a moved parent", [&] { RectOf(*s.back).SetAnchoredPosition({60, 70}); }},
        {"a scaled object", [&] { s.back->transform().SetLocalScale(Vector3(1.5f)); }},
        {"a turned object", [&] { s.front->transform().SetLocalRotation(eng::Euler(0, 0, 45)); }},
        {"a deactivated object", [&] { s.front->gameObject().SetActive(false); }},
        {"an activated object", [&] { s.off->gameObject().SetActive(true); }},
        {"a re-parented object", [&] { s.child->transform().SetParent(&s.front->transform(), false); }},
        {"a sibling put last", [&] { s.back->transform().SetAsLastSibling(); }},
        {"a disabled graphic", [&] { s.front->SetEnabled(false); }},
        {"a graphic no longer a target", [&] { s.front->SetRaycastTarget(false); }},
        {"a resized object", [&] { RectOf(*s.front).SetSizeDelta({160, 160}); }},
        {"a moved pivot", [&] { RectOf(*s.front).SetPivot({0, 0}); }},
        {"a new object",
         [&] { uitest::Place(RectOf(*eng::DefaultControls::CreateImage(&s.panel->transform(), "New")), {60, 200}, {60, 60}); }},
        {"a destroyed object", [&] { eng::DestroyImmediate(&s.front->gameObject()); }},
        {"a graphic added", [&] { s.plain->gameObject().AddComponent<eng::Image>(); }},
        {"a graphic removed", [&] { eng::DestroyImmediate(s.front); }},
        {"a scrolled list", [&] { s.list->SetVerticalNormalizedPosition(0); }},
        {"a grown list view", [&] { RectOf(*s.list).SetSizeDelta({160, 180}); }},
        {"a grid's new cell size", [&] { s.grid->SetCellSize({75, 40}); }},
        {"a grid's child deactivated", [&] { s.cells[0]->gameObject().SetActive(false); }},
        {"a grid's undrawn child deactivated", [&] { s.gap->gameObject().SetActive(false); }},
        {"a grid's child put first", [&] { s.cells[2]->transform().SetAsFirstSibling(); }},
        {"an outer canvas off and on while the inner one was walked as a root of its own",
         [&] {
             // While the outer canvas is off, Inner counts as a root. The lookup makes the system
             // walk it in that state, so that a walk kept from then could wrongly be used once
             // Inner is nested again. The scene ends as it began, hence the false below.
             canvas->SetEnabled(false);
             Vector2 centre;
             EXPECT_TRUE(eng::UiSystem::Get().ScreenCentreOf("Inner box", centre));
             canvas->SetEnabled(true);
         },
         false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Rebuild();
        Hits before = Probe();
        // The second probe runs on what the first one kept, and shows that an unchanged scene
        // gives the same hits. It also means that a walk is in place when the change comes.
        ASSERT_EQ(before, Probe());
        c.make();
        // No frame is stepped after the change, so the cast itself has to notice it, a grid's new
        // arrangement included. This probe must come before FreshProbe, which drops the kept
        // walks: the other way round, two fresh walks would be compared.
        Hits after = Probe();
        EXPECT_EQ(after, FreshProbe());
        // A change that no probed point sees would pass the comparison above even with an outdated
        // walk, so the hits must also differ from those before it.
        if (c.changesHits) {
            EXPECT_NE(after, before) << "the change is seen at all";
        }
    }
}

TEST_F(UiKeptWalk, ALayoutPassAfterAnyChangeLeavesNothingStale) {
    const std::vector<Change> changes = {
        {"a new text", [&] { s.label->SetText("345"); }},
        {"a new colour", [&] { s.front->SetColor(eng::Color::red()); }},
        {"a new fill", [&] {
             s.front->SetType(eng::ImageType::Filled);
             s.front->SetFillAmount(0.5f);
         }},
        {"a resized text", [&] { RectOf(*s.label).SetSizeDelta({200, 40}); }},
        {"a text changed while its object was off", [&] {
             // The frames between the steps let passes go by while the object is off, when its
             // text is not laid out. Switching it on again must therefore be enough to get the new
             // text laid out.
             s.label->gameObject().SetActive(false);
             tw.Step();
             s.label->SetText("345");
             tw.Step();
             s.label->gameObject().SetActive(true);
         }},
        {"a text changed while its graphic was off", [&] {
             // The same sequence with the object left active and just the graphic disabled, which
             // is a separate switch with its own setter.
             s.label->SetEnabled(false);
             tw.Step();
             s.label->SetText("345");
             tw.Step();
             s.label->SetEnabled(true);
         }},
        {"an activated object", [&] { s.off->gameObject().SetActive(true); }},
        {"a new object", [&] { eng::DefaultControls::CreateText(&s.back->transform(), "new", "New"); }},
        {"a grid's new cell size", [&] { s.grid->SetCellSize({75, 40}); }},
        {"a grid's child deactivated", [&] { s.cells[0]->gameObject().SetActive(false); }},
        {"a grid's undrawn child deactivated", [&] { s.gap->gameObject().SetActive(false); }},
        {"a grid's child put first", [&] { s.cells[2]->transform().SetAsFirstSibling(); }},
        {"a grid's new child", [&] { eng::DefaultControls::CreateImage(&s.grid->transform(), "Cell 3"); }},
        {"a canvas drawn at a larger scale", [&] { canvas->GetComponent<eng::CanvasScaler>()->SetScaleFactor(2); }},
    };
    ExpectLaidOutAfterEach(changes);
}

// The pass looks only at the child a single change came up through: every mix of changes that
// is more than one, or that began at the parent itself, must still be laid out whole.
TEST_F(UiKeptWalk, ALayoutPassAfterChangesBelowOneParentLeavesNothingStale) {
    // Rebuild destroys both texts along with the panel. addTexts assigns new ones for each change,
    // and the lambdas see them because they capture these variables by reference.
    eng::Text* second = nullptr;
    eng::Text* deep = nullptr;
    auto addTexts = [&] {
        second = eng::DefaultControls::CreateText(&s.panel->transform(), "7", "Second", {120, 40});
        uitest::Place(RectOf(*second), {300, 40}, {120, 40});
        deep = eng::DefaultControls::CreateText(&s.child->transform(), "8", "Deep", {40, 20});
        // Lays the two new texts out now, since the helper asserts that nothing is stale before it
        // makes the change.
        tw.Step();
    };
    const std::vector<Change> changes = {
        {"two texts of one parent in one frame", [&] {
             s.label->SetText("345");
             second->SetText("9");
         }},
        {"one text, and another the next frame", [&] {
             // The frame between the two changes uses up the first one. The next pass must then go
             // to Second and not to the child that the earlier change came up through.
             s.label->SetText("345");
             tw.Step();
             second->SetText("9");
         }},
        {"one text twice in one frame", [&] {
             s.label->SetText("345");
             s.label->SetText("3456");
         }},
        {"a text deep below, then one beside its branch", [&] {
             // Deep sits under Child, which is under Back, so its change reaches the panel through
             // Back, while the label's change a frame later reaches it directly.
             deep->SetText("99");
             tw.Step();
             s.label->SetText("345");
         }},
        {"a text and its parent's colour", [&] {
             s.label->SetText("345");
             s.panel->SetColor(eng::Color::red());
         }},
        {"a text and a sibling switched on", [&] {
             s.label->SetText("345");
             s.off->gameObject().SetActive(true);
         }},
        {"a text moved under another parent and changed", [&] {
             s.label->transform().SetParent(&s.back->transform(), false);
             s.label->SetText("345");
         }},
        {"a text changed, then moved under another parent", [&] {
             // The reverse order of the case above: the text changes while Panel is its parent but
             // is under Back by the time the pass runs, so the pass has to find it along the new
             // path.
             s.label->SetText("345");
             s.label->transform().SetParent(&s.back->transform(), false);
         }},
        {"a text changed while a sibling was switched off and on", [&] {
             // Front is recoloured while it is inactive and comes back in the same frame in which
             // Second changes, so the pass has two children of the panel to deal with.
             s.front->gameObject().SetActive(false);
             tw.Step();
             second->SetText("9");
             s.front->SetColor(eng::Color::red());
             s.front->gameObject().SetActive(true);
         }},
        {"a text switched on after it changed while off and a sibling changed since", [&] {
             // By the time Second is switched on, passes have gone by both for its own change and
             // for the label's. Its new text must still be laid out.
             second->gameObject().SetActive(false);
             tw.Step();
             second->SetText("9");
             tw.Step();
             s.label->SetText("345");
             tw.Step();
             second->gameObject().SetActive(true);
         }},
        {"a text changed after a canvas drawn at a larger scale", [&] {
             // The larger scale gets a frame of its own first, so the text change that follows is
             // a single small one at a scale other than the one the scene was built at.
             canvas->GetComponent<eng::CanvasScaler>()->SetScaleFactor(2);
             tw.Step();
             second->SetText("9");
         }},
    };
    ExpectLaidOutAfterEach(changes, addTexts);
}

}  // namespace
