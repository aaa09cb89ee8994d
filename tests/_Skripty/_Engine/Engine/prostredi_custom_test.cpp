// The custom environment: loading the stored slots, stepping a slot through the templates,
// the derived on state with its toggle and texts, the previews and crosses, and the mended
// empty template list and short look.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "_Skripty/_Engine/Blok/BlokNahled.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "scenes/menu/menu.h"
#include "tests/support/test_world.h"

namespace {

using hra::CustomBlokPanel;
using hra::EngineProstrediCustom;

// Slots in the small test scene, and also the default length of the look, so each slot has a place
// unless a test asks for fewer.
constexpr int kSlotu = 3;

// Builds a small custom environment by hand. SetUp makes two templates, Vyrob wires slots, look,
// toggle and labels around them and starts the component, which reads the stored slot indices as
// it starts. Prefs must therefore be written before Vyrob. Tests then step slots through
// NastavBlok or flip the toggle, and OcekavejStav compares the on state in the places that show
// it.
class VlastniProstredi : public ::testing::Test {
protected:
    void SetUp() override {
        tw.Register("Custom", [] {});
        tw.Load("Custom");
        for (const char* jmeno : {"Tunel", "Most"}) {
            eng::GameObject* go = eng::GameObject::Create(jmeno);
            go->AddComponent<hra::Blok>();
            // Each template gets a texture of its own, so a filled slot has a preview to show.
            go->AddComponent<hra::BlokNahled>()->nahled = std::make_shared<eng::Texture2D>(4, 4);
            sablony.push_back(&go->transform());
        }
    }

    // Slots 0..2 over the templates {none, Tunel, Most}; the look has `mist` entries.
    EngineProstrediCustom* Vyrob(std::optional<std::vector<eng::Transform*>> bloky = std::nullopt, int mist = kSlotu) {
        eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        eng::GameObject* go = eng::GameObject::Create("EngineProstrediCustom");
        // Inactive while the fields are wired; otherwise the component would wake with no look,
        // slots or toggle. Activation comes after the last assignment.
        go->SetActive(false);
        auto* c = go->AddComponent<EngineProstrediCustom>();
        c->prostredi = eng::GameObject::Create("Vzhled Custom")->AddComponent<hra::ProstrediVzhled>();
        c->prostredi->prostredi.resize(std::size_t(mist));
        // Only nullopt brings in the default list. An empty vector stays empty, which is how a
        // test asks for no templates at all. The null at index 0 stands for no segment.
        for (eng::Transform* b : bloky.value_or(std::vector<eng::Transform*>{nullptr, sablony[0], sablony[1]}))
            c->bloky.emplace_back(b);
        for (int i = 0; i < kSlotu; ++i) {
            auto* slot = eng::DefaultControls::CreateRect("Slot", canvas)->gameObject().AddComponent<CustomBlokPanel>();
            // Ties the panel to its place in the look and to its stored key.
            slot->indexPozice = i;
            slot->nahled = eng::DefaultControls::CreateRect("Nahled", &slot->transform())->gameObject().AddComponent<eng::RawImage>();
            slot->krizek = eng::GameObject::Create("Krizek", &slot->transform());
            c->tlacitka.emplace_back(slot);
        }
        eng::Toggle* t = eng::DefaultControls::CreateToggle(canvas, "Custom track on", "Custom track on");
        auto* nastaveni = t->gameObject().AddComponent<hra::GUIToggleNastaveni_V2>();
        nastaveni->klic = "CustomTrackOn";
        nastaveni->komponenty.toggle = t;
        // Flipping the toggle runs both listeners: the setting's own Proved is added first, then
        // the environment's. A test's SetIsOn thus takes the same path as a click.
        t->onValueChanged.AddSceneListener(nastaveni, [](hra::GUIToggleNastaveni_V2& g, bool) { g.Proved(); });
        t->onValueChanged.AddSceneListener(c, [](EngineProstrediCustom& e, bool) { e.NastavAktivituToggle(); });
        c->toggleAktivni = nastaveni;
        c->customizedVarovani = eng::GameObject::Create("Varovani");
        c->customizedPopisek = eng::GameObject::Create("Popisek");
        go->SetActive(true);
        // One frame, so that start-up work is done before the caller looks at the result.
        tw.Step();
        return c;
    }
    // Gives the name of the template the look holds for the slot, or an empty string for no
    // segment.
    static std::string Sablona(const EngineProstrediCustom& c, int slot) {
        const hra::Blok* b = c.prostredi->prostredi[std::size_t(slot)].blok.get();
        return b ? b->gameObject().name() : "";
    }
    // The toggle and the warning follow the on state, while the label shows the opposite, so
    // exactly one of the two objects is visible.
    static void OcekavejStav(const EngineProstrediCustom& c, bool aktivni) {
        EXPECT_EQ(c.aktivni, aktivni);
        EXPECT_EQ(c.toggleAktivni->VratToggle()->isOn(), aktivni) << "the toggle follows";
        EXPECT_EQ(c.customizedVarovani->activeSelf(), aktivni);
        EXPECT_EQ(c.customizedPopisek->activeSelf(), !aktivni);
    }

    test::TestWorld tw;
    std::vector<eng::Transform*> sablony;
};

TEST_F(VlastniProstredi, TheStoredSlotsLoadClampedIntoTheList) {
    // Stored indices are clamped to 0..2: 9 becomes 2, Most, and -3 becomes 0, no segment. One
    // filled slot is enough to turn the environment on.
    struct Case {
        const char* co;
        std::vector<std::optional<int>> ulozeno;
        std::vector<const char*> vzhled;
        bool aktivni;
    } cases[] = {
        {"nothing stored: index 0, no segment", {std::nullopt, std::nullopt, std::nullopt}, {"", "", ""}, false},
        {"one slot", {std::nullopt, 2, std::nullopt}, {"", "Most", ""}, true},
        {"beyond the list: the last", {9, 1, 0}, {"Most", "Tunel", ""}, true},
        {"below 0: the first", {-3, std::nullopt, std::nullopt}, {"", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        // A missing key is a case of its own, so values left by the previous round must go.
        eng::Prefs::DeleteAll();
        for (int i = 0; i < kSlotu; ++i)
            if (c.ulozeno[std::size_t(i)]) eng::Prefs::SetInt(EngineProstrediCustom::Klic(i), *c.ulozeno[std::size_t(i)]);
        EngineProstrediCustom* custom = Vyrob();
        for (int i = 0; i < kSlotu; ++i) {
            EXPECT_EQ(Sablona(*custom, i), c.vzhled[std::size_t(i)]) << i;
            const CustomBlokPanel& slot = *custom->tlacitka[std::size_t(i)];
            // An empty slot shows its cross over a black image without texture; a filled one hides
            // the cross and shows the preview untinted, in white.
            const bool prazdny = std::string(c.vzhled[std::size_t(i)]).empty();
            EXPECT_EQ(slot.krizek->activeSelf(), prazdny);
            EXPECT_EQ(slot.nahled->texture2D() == nullptr, prazdny);
            EXPECT_EQ(slot.nahled->color(), prazdny ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1));
        }
        OcekavejStav(*custom, c.aktivni);
        // Removed at once, so the next round's component does not start beside this one.
        eng::DestroyImmediate(&custom->gameObject());
    }
}

TEST_F(VlastniProstredi, SteppingStaysInTheListAndDerivesTheStateAfterEachStep) {
    EngineProstrediCustom* c = Vyrob();
    CustomBlokPanel& slot = *c->tlacitka[1];
    // The middle slot starts at 0. A step down there and a step up at 2 both leave the index in
    // place, and the stored value, the look and the on state must agree after each step.
    struct Krok {
        int posun;
        int ulozeno;
        const char* sablona;
        bool aktivni;
    } kroky[] = {
        {-1, 0, "", false}, {1, 1, "Tunel", true}, {1, 2, "Most", true}, {1, 2, "Most", true},
        {-1, 1, "Tunel", true}, {-1, 0, "", false}, {-1, 0, "", false},
    };
    for (const Krok& k : kroky) {
        slot.NastavBlok(k.posun);
        EXPECT_EQ(eng::Prefs::GetInt("UlozeneCustom_1"), k.ulozeno);
        EXPECT_EQ(Sablona(*c, 1), k.sablona);
        OcekavejStav(*c, k.aktivni);
    }
}

TEST_F(VlastniProstredi, TheToggleHoldsUntilTheNextDerivation) {
    eng::Prefs::SetInt("UlozeneCustom_0", 1);
    EngineProstrediCustom* c = Vyrob();
    OcekavejStav(*c, true);
    // Turning the toggle off by hand overrides the derived state without emptying the slots.
    c->toggleAktivni->VratToggle()->SetIsOn(false);
    OcekavejStav(*c, false);
    EXPECT_EQ(Sablona(*c, 0), "Tunel") << "the slots stay";
    // A step of 0 changes no slot but still derives the state again, and Tunel in slot 0 turns it
    // back on.
    c->tlacitka[2]->NastavBlok(0);
    OcekavejStav(*c, true);
    // Fetched while the component still exists, because the way to the toggle leads through it.
    // The flip below then happens with the component gone.
    eng::Toggle* toggle = c->toggleAktivni->VratToggle();
    eng::DestroyImmediate(&c->gameObject());
    toggle->SetIsOn(false);
    // The new component goes by the filled slot, not by the toggle last having been off.
    EXPECT_TRUE(Vyrob()->aktivni) << "derived again at the next start";
}

TEST_F(VlastniProstredi, AnEmptyListLeavesEverySlotEmptyAndAShortLookFillsWhatItHas) {
    eng::Prefs::SetInt("UlozeneCustom_0", 1);
    EngineProstrediCustom* prazdny = Vyrob(std::vector<eng::Transform*>{});
    OcekavejStav(*prazdny, false);
    EXPECT_TRUE(prazdny->tlacitka[0]->krizek->activeSelf());
    EXPECT_TRUE(tw.log().Contains("zadne bloky"));
    // With no templates there is no range to step in, so the call must leave the stored 1 alone;
    // the second half of the test relies on that value to get Tunel.
    prazdny->tlacitka[0]->NastavBlok(1);
    EXPECT_EQ(eng::Prefs::GetInt("UlozeneCustom_0"), 1) << "nothing stored";
    OcekavejStav(*prazdny, false);
    eng::DestroyImmediate(&prazdny->gameObject());

    eng::Prefs::SetInt("UlozeneCustom_2", 2);
    // The look has places for slots 0 and 1 only. Slot 2 is logged and skipped, and the look is
    // not enlarged to fit it.
    EngineProstrediCustom* kratky = Vyrob(std::nullopt, 2);
    EXPECT_EQ(Sablona(*kratky, 0), "Tunel");
    EXPECT_EQ(kratky->prostredi->prostredi.size(), 2u);
    EXPECT_TRUE(tw.log().Contains("slot 2 nema kam"));
    EXPECT_FALSE(kratky->tlacitka[2]->krizek->activeSelf()) << "its panel still shows the choice";
}

// In the game's scene every choosable template has a preview of its own.
TEST(VlastniProstrediMenu, EachTemplateHasItsOwnPreview) {
    test::TestWorld tw;
    tw.Register("Menu", scenes::BuildMenu);
    tw.Load("Menu");
    EngineProstrediCustom* c = EngineProstrediCustom::instance;
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->tlacitka.size(), 6u);
    // At least five templates beside the empty one; with fewer than two the pair comparison below
    // would pass without comparing anything.
    ASSERT_GT(c->bloky.size(), 5u);
    EXPECT_EQ(c->bloky[0], nullptr) << "index 0 is no segment";
    std::vector<std::vector<std::uint8_t>> obrazky;
    for (std::size_t i = 1; i < c->bloky.size(); ++i) {
        auto* n = c->bloky[i]->GetComponent<hra::BlokNahled>();
        ASSERT_TRUE(n && n->nahled) << c->bloky[i]->name();
        // The pixels are compared rather than the texture pointers, so two textures with the same
        // picture count as a duplicate.
        obrazky.push_back(n->nahled->pixels());
    }
    // Each pair is compared once. Picture a belongs to template a + 1, because index 0 has no
    // picture.
    for (std::size_t a = 0; a < obrazky.size(); ++a)
        for (std::size_t b = a + 1; b < obrazky.size(); ++b)
            EXPECT_NE(obrazky[a], obrazky[b]) << c->bloky[a + 1]->name() << " and " << c->bloky[b + 1]->name();
}

}  // namespace
