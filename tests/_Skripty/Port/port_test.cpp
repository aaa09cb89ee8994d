// Distribution ports: what a port changes with and without the port store, the store's index
// checked, the headset store's port applied at creation, and the partner billboards' placement.
#include <gtest/gtest.h>

#include "_Skripty/Port/DroselPozicovani.h"
#include "_Skripty/Port/PortOvladac.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::PortManager;

// The pointers describe the objects of the latest Port() call. A test that makes several ports
// must save what it needs from an earlier one.
class Porty : public ::testing::Test {
protected:
    // A port with one object of each list, one rectangle and one of each textured kind.
    PortManager* Port(const char* jmeno = "oculus") {
        eng::GameObject* go = eng::GameObject::Create(jmeno);
        go->SetActive(false);
        auto* p = go->AddComponent<PortManager>();
        ukaz = eng::GameObject::Create("Ukaz");
        // Every object starts in the opposite of the state the port should give it, so an
        // untouched object can be told from a changed one.
        ukaz->SetActive(false);
        schovej = eng::GameObject::Create("Schovej");
        objekt = eng::GameObject::Create("Objekt");
        objekt->SetActive(false);
        rect = eng::DefaultControls::CreateRect("Odznak misto", nullptr);
        renderer = eng::GameObject::Create("Plocha")->AddComponent<eng::MeshRenderer>();
        raw = eng::GameObject::Create("Odznak")->AddComponent<eng::RawImage>();
        raw->gameObject().SetActive(false);
        p->zobraz = {ukaz};
        p->schovej = {schovej};
        p->GUITransform = {{rect, {10, 20, 0}}};
        p->objekt = {objekt};
        p->meshRenderer = {renderer};
        p->rawImage = {raw};
        go->SetActive(true);
        return p;
    }
    // Fills the store with separate textures. They are told apart by pointer, so their content
    // does not matter.
    void Zasobnik(int textur) {
        auto* z = eng::GameObject::Create("Zasobnik")->AddComponent<hra::PortZasobnik>();
        for (int i = 0; i < textur; ++i) z->texture.push_back(std::make_shared<eng::Texture2D>(4, 4));
    }

    test::TestWorld tw;
    eng::GameObject *ukaz = nullptr, *schovej = nullptr, *objekt = nullptr;
    eng::RectTransform* rect = nullptr;
    eng::MeshRenderer* renderer = nullptr;
    eng::RawImage* raw = nullptr;
};

TEST_F(Porty, WhatAPortChangesByStoreAndIndex) {
    struct Pripad {
        const char* popis;
        bool aktivni;
        int textur, index;
        bool zmeny, objekt, textura, zaznam;
    };
    // A count of -1 means no store is made. With two textures only indexes 0 and 1 are valid, so 2
    // and -1 must skip the textures and write a log line, while the object list is still switched
    // on.
    const Pripad pripady[] = {
        {"switched off: nothing", false, 2, 1, false, false, false, false},
        {"with the store", true, 2, 1, true, true, true, false},
        {"without a store: objects and rectangles only", true, -1, 0, true, false, false, false},
        {"an index past the store's list skips the textures", true, 2, 2, true, true, false, true},
        {"a negative index too", true, 2, -1, true, true, false, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // Removes the store left by the previous row at once, so that a row without a store really
        // has none.
        if (hra::PortZasobnik::instance) eng::DestroyImmediate(&hra::PortZasobnik::instance->gameObject());
        if (c.textur >= 0) Zasobnik(c.textur);
        PortManager* p = Port();
        p->aktivni = c.aktivni;
        p->textureIndex = c.index;
        // Clears what earlier rows logged, or their out-of-range line would count for this row
        // too.
        tw.log().Clear();
        p->Proved();
        EXPECT_EQ(ukaz->activeSelf(), c.zmeny);
        EXPECT_EQ(schovej->activeSelf(), !c.zmeny);
        EXPECT_EQ(rect->anchoredPosition() == eng::Vector2(10, 20), c.zmeny);
        EXPECT_EQ(objekt->activeSelf(), c.objekt);
        EXPECT_EQ(raw->gameObject().activeSelf(), c.textura);
        // Entry 1 is read only in the row that expects a texture, which also sets index 1. In the
        // other rows the store may be absent or the index invalid, so null is expected.
        const eng::TexturePtr ocekavana = c.textura ? hra::PortZasobnik::instance->texture[1] : nullptr;
        EXPECT_EQ(raw->texture2D(), ocekavana);
        EXPECT_EQ(renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr, ocekavana);
        EXPECT_EQ(tw.log().Contains("mimo zasobnik"), c.zaznam);
        // A port counts as carried out whenever it was switched on, even if its textures were
        // skipped.
        EXPECT_EQ(p->Provedeno(), c.aktivni);
    }
}

TEST_F(Porty, AnObjectListedToShowAndToHideEndsHidden) {
    PortManager* p = Port();
    // The object is active at the start and now sits in both lists. It ends hidden only if the
    // hide list is applied after the show list.
    p->zobraz.push_back(schovej);
    p->Proved();
    EXPECT_FALSE(schovej->activeSelf());
}

TEST_F(Porty, TheHeadsetStorePortIsAppliedAtCreationTheOthersByTheirOwnSwitch) {
    PortManager* oculus = Port("oculus");
    // Saved before the second Port() call overwrites ukaz.
    eng::GameObject* oculusUkaz = ukaz;
    PortManager* jiny = Port("viveport");
    eng::GameObject* go = eng::GameObject::Create("Porty");
    go->SetActive(false);
    auto* o = go->AddComponent<hra::PortOvladac>();
    o->oculus = oculus;
    o->viveportPortManager = jiny;
    // Activating the controller applies its headset port within this call, which is why the checks
    // come before any frame is stepped.
    go->SetActive(true);
    EXPECT_TRUE(oculus->Provedeno());
    EXPECT_TRUE(oculusUkaz->activeSelf());
    tw.Step();
    EXPECT_FALSE(jiny->Provedeno());
    PortManager* sam = Port("pelko");
    // Set after the port is already active. That is early enough, because the switch is read in
    // the port's first frame, which has not run yet.
    sam->autoProved = true;
    EXPECT_FALSE(sam->Provedeno()) << "not before its first frame";
    tw.Step();
    EXPECT_TRUE(sam->Provedeno());
}

TEST(Billboardy, ShownOnlyAlongXUprightFromEitherSideAndNotOnThinObjects) {
    test::TestWorld tw;
    struct Pripad {
        const char* popis;
        float yaw, x, meritkoZ;
        bool viditelny, otoceny;
    };
    // Yaw 270 points along -x and 90 along +x. At 271 the direction is still almost exactly on the
    // axis (x about -0.9998), while at 315 it has dropped to about -0.71 and the billboard is
    // hidden.
    const Pripad pripady[] = {
        {"facing -x", 270, -5, 1, true, false},
        {"facing +x", 90, -5, 1, true, false},
        {"1 degree off x", 271, -5, 1, true, false},
        {"facing z", 0, -5, 1, false, false},
        {"45 degrees", 315, -5, 1, false, false},
        {"at positive x: turned upside down", 90, 5, 1, true, true},
        {"thin", 270, -5, 0.5f, false, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        eng::GameObject* stena = eng::GameObject::Create("Stena");
        stena->transform().SetLocalPosition({c.x, 0, 0});
        stena->transform().SetLocalEulerAngles({0, c.yaw, 0});
        stena->transform().SetLocalScale({1, 1, c.meritkoZ});
        // The billboard is a child of the wall, so the half turn is checked on its local z angle,
        // apart from the wall's yaw.
        eng::GameObject* billboard = eng::GameObject::Create("Billboard", &stena->transform());
        stena->AddComponent<hra::DroselPozicovani>()->billboardy = {&billboard->transform()};
        tw.Step();
        EXPECT_EQ(billboard->activeSelf(), c.viditelny);
        EXPECT_NEAR(billboard->transform().localEulerAngles().z, c.otoceny ? 180 : 0, 1e-3f);
    }
}

}  // namespace
