// A text's translation table: the entry Proved applies against the one the code callers get,
// the overrides it applies, and the delayed run.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using J = eng::SystemLanguage;
using hra::GUILokalizaceManager;
using hra::GUILokalizaceText;
using Zaznam = GUILokalizaceText::Lokalizace;

// Tests a translation table attached to a text: which entry is picked, what it changes and when it
// runs. Pro builds one entry, with size 0 meaning no override, and Tabulka attaches a list of them
// to a fresh canvas text without running it. A test sets the static soucasnyJazyk, then calls
// Proved, which writes into the table's targets, or VratLokalizaci and VratVelikost, which hand a
// value back to the caller. The two routes can pick different entries from the same table. The
// fixture resets the language afterwards because it is shared by all tables.
Zaznam Pro(std::vector<J> jazyky, std::string text, int velikost = 0) {
    Zaznam z;
    z.jazyk = std::move(jazyky);
    z.lokalizovanyText = std::move(text);
    z.velikostOverride = velikost;
    return z;
}

class LokalizaceText : public uitest::UiTest {
protected:
    ~LokalizaceText() override { GUILokalizaceManager::soucasnyJazyk = J::English; }
    // A table on a canvas text reading "puvodni", not yet run.
    GUILokalizaceText* Tabulka(std::vector<Zaznam> zaznamy) {
        eng::Text* t = eng::DefaultControls::CreateText(root(), "puvodni");
        auto* l = t->gameObject().AddComponent<GUILokalizaceText>();
        // The object is already active, so the automatic run is turned off to leave the text at
        // "puvodni" until a test calls for it.
        l->autoProved = false;
        l->lokalizace = std::move(zaznamy);
        l->text = t;
        return l;
    }
};

// Proved lets an entry for the language win over every catch-all; the code callers take the
// first entry that fits, catch-all or not.
TEST_F(LokalizaceText, ProvedAndVratLokalizaciChooseTheirEntries) {
    // With the catch-all A before Czech B, Proved writes B while VratLokalizaci returns A. With
    // two catch-alls and German, Proved ends on the last, C, and VratLokalizaci on the first, A.
    // When nothing fits, the text stays as it was, the caller gets its own fallback and the size
    // is 0.
    const struct {
        std::vector<Zaznam> zaznamy;
        J jazyk;
        const char* provedeno;
        const char* vraceno;
        int velikost;
    } cases[] = {
        {{Pro({J::Unknown}, "A", 10), Pro({J::Czech}, "B", 20)}, J::Czech, "B", "A", 10},
        {{Pro({J::Czech}, "B", 20), Pro({J::Unknown}, "A", 10)}, J::Czech, "B", "B", 20},
        {{Pro({J::Czech}, "B", 20), Pro({J::Unknown}, "A", 10)}, J::German, "A", "A", 10},
        {{Pro({J::Unknown}, "A", 10), Pro({J::Slovak, J::Unknown}, "C", 30)}, J::German, "C", "A", 10},
        {{Pro({J::Slovak, J::Czech}, "S", 5)}, J::Czech, "S", "S", 5},
        {{Pro({J::Czech}, "B"), Pro({J::Slovak}, "S")}, J::German, "puvodni", "fallback", 0},
        {{}, J::Czech, "puvodni", "fallback", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zaznamy.size() << " entries, " << eng::LanguageName(c.jazyk));
        GUILokalizaceManager::soucasnyJazyk = c.jazyk;
        GUILokalizaceText* l = Tabulka(c.zaznamy);
        l->Proved();
        EXPECT_EQ(l->text->text(), c.provedeno);
        EXPECT_EQ(l->VratLokalizaci("fallback"), c.vraceno);
        // The size follows the entry VratLokalizaci picks, not the one Proved applied: in the
        // first case it is 10 although B carries 20.
        EXPECT_EQ(l->VratVelikost(), c.velikost);
        // Holds after a run even in the last two cases, where no entry fitted and the text was
        // left alone.
        EXPECT_TRUE(l->Prelozeno());
    }
}

// Sizes 0 and -3 leave the text at 14, while 1 is already applied. Line spacing 0.01 leaves it at
// 1, while 0.02 is applied.
TEST_F(LokalizaceText, SizeAndSpacingApplyAboveTheirThresholdsOnBothUiTexts) {
    const struct {
        int velikost;
        float mezera;
        int ocekavanaVelikost;
        float ocekavanaMezera;
    } cases[] = {{0, 0.01f, 14, 1}, {-3, 0.005f, 14, 1}, {1, 0.02f, 1, 0.02f}, {40, 1.5f, 40, 1.5f}};
    GUILokalizaceManager::soucasnyJazyk = J::Czech;
    for (const auto& c : cases) {
        Zaznam z = Pro({J::Czech}, "B", c.velikost);
        z.lineSpaceOverride = c.mezera;
        GUILokalizaceText* l = Tabulka({z});
        l->textMeshPro = eng::DefaultControls::CreateText(root(), "rich");
        l->Proved();
        for (eng::Text* t : {l->text.get(), l->textMeshPro.get()}) {
            EXPECT_EQ(t->fontSize(), c.ocekavanaVelikost) << c.velikost;
            EXPECT_FLOAT_EQ(t->lineSpacing(), c.ocekavanaMezera) << c.mezera;
        }
    }
}

// An empty string is a translation like any other: it clears the targets rather than counting as a
// missing entry.
TEST_F(LokalizaceText, AnEmptyEntryEmptiesEveryTargetAndSwapsItsObjects) {
    GUILokalizaceManager::soucasnyJazyk = J::Japanese;
    Zaznam z = Pro({J::Japanese}, "");
    z.lokalizovany = eng::GameObject::Create("Obrazek JP", root());
    // Starts hidden, so the check below can only pass if Proved switched it on. The other two
    // objects start visible for the same reason.
    z.lokalizovany->SetActive(false);
    z.schovej = eng::GameObject::Create("Schovej", root());
    z.puvodni = eng::GameObject::Create("Obrazek EN", root());
    GUILokalizaceText* l = Tabulka({z});
    l->textMeshPro = eng::DefaultControls::CreateText(root(), "rich");
    l->textMesh = eng::GameObject::Create("Svet")->AddComponent<eng::TextMesh>();
    // Given some content first, so that the empty result proves a write.
    l->textMesh->SetText("mesh");
    l->Proved();
    EXPECT_EQ(l->text->text(), "");
    EXPECT_EQ(l->textMeshPro->text(), "");
    EXPECT_EQ(l->textMesh->text(), "");
    EXPECT_EQ(l->NastavText(), "");
    EXPECT_TRUE(z.lokalizovany->activeSelf());
    EXPECT_FALSE(z.schovej->activeSelf());
    EXPECT_FALSE(z.puvodni->activeSelf());
}

// The canvas text takes the font; the rich text keeps its own and the log says so in red.
TEST_F(LokalizaceText, AFontOverrideChangesTheCanvasTextOnlyAndIsLoggedForTheRichText) {
    GUILokalizaceManager::soucasnyJazyk = J::Russian;
    Zaznam z = Pro({J::Russian}, "ПРИВЕТ");
    z.fontOverride = eng::Font::Bold;
    GUILokalizaceText* l = Tabulka({z});
    l->Proved();
    EXPECT_EQ(l->text->font(), eng::Font::Bold);
    EXPECT_FALSE(tw.log().Contains("Font override"));
    l->textMeshPro = eng::DefaultControls::CreateText(root(), "rich");
    // A table may lack a canvas text; the second Proved then works on the rich text alone.
    l->text = nullptr;
    l->Proved();
    EXPECT_EQ(l->textMeshPro->font(), eng::Font::Regular);
    EXPECT_EQ(l->textMeshPro->text(), "ПРИВЕТ");
    EXPECT_TRUE(tw.log().Contains("<color=red>GUILokalizaceText: Font override"));
}

// Two delayed runs asked for within the wait run once, in real time also at time scale 0.
TEST_F(LokalizaceText, ProvedCekejTwiceWithinItsWaitRunsOnce) {
    GUILokalizaceManager::soucasnyJazyk = J::Czech;
    GUILokalizaceText* l = Tabulka({Pro({J::Czech}, "B")});
    eng::Time::SetTimeScale(0);
    // Runs at 2 s. The call made at 1 s neither restarts the wait, or the text would still be
    // "puvodni" at 2.05 s, nor queues a run of its own at 3 s.
    l->ProvedCekej(2);
    tw.StepSeconds(1);
    l->ProvedCekej(2);
    EXPECT_EQ(l->text->text(), "puvodni");
    tw.StepSeconds(1.05);
    EXPECT_EQ(l->text->text(), "B");
    // A marker that any further run would overwrite; the next 2.5 s reach well past the 3 s mark.
    l->text->SetText("znovu");
    tw.StepSeconds(2.5);
    EXPECT_EQ(l->text->text(), "znovu") << "the second call was dropped";
    l->ProvedCekej(0.5f);
    tw.StepSeconds(0.6);
    EXPECT_EQ(l->text->text(), "B") << "once the wait is over a new one may start";
    // The time scale is global, so it is put back for the tests that follow.
    eng::Time::SetTimeScale(1);
}

TEST_F(LokalizaceText, AutoProvedRunsAtCreation) {
    GUILokalizaceManager::soucasnyJazyk = J::Slovak;
    eng::Text* t = eng::DefaultControls::CreateText(root(), "PLAY");
    // Switched off while the table is filled in, since the automatic run happens on activation and
    // would otherwise find no entries. No step follows, so the text must change within SetActive
    // itself.
    t->gameObject().SetActive(false);
    auto* l = t->gameObject().AddComponent<GUILokalizaceText>();
    l->lokalizace = {Pro({J::Slovak}, "HRAJ")};
    l->text = t;
    t->gameObject().SetActive(true);
    EXPECT_EQ(t->text(), "HRAJ");
}

}  // namespace
