// A button pressed by its keys while the component is enabled, and never without a binding.
#include "_Skripty/GUI/Komponenty/GUIOnClickTlacitko_V2.h"
#include "tests/engine/ui/ui_test.h"

namespace {

class KlavesaTlacitka : public uitest::UiTest {
protected:
    hra::GUIOnClickTlacitko_V2* Tlacitko(bool sKlavesou) {
        eng::Button* b = MakeButton("Right", {400, 300});
        b->onClick.AddListener([this] { ++stisky; });
        // Bound before it wakes, as a scene builder binds it.
        b->gameObject().SetActive(false);
        auto* onClick = b->gameObject().AddComponent<hra::GUIOnClickTlacitko_V2>();
        if (sKlavesou) onClick->klavesa.AddKey(eng::Key::Right);
        onClick->tlacitko = b;
        b->gameObject().SetActive(true);
        tw.Step();
        return onClick;
    }
    int stisky = 0;
};

TEST_F(KlavesaTlacitka, TheKeyPressesTheButtonOnlyWhileEnabled) {
    hra::GUIOnClickTlacitko_V2* onClick = Tlacitko(true);
    Key(eng::Key::Right);
    EXPECT_EQ(stisky, 1);
    Key(eng::Key::Left);
    EXPECT_EQ(stisky, 1);
    onClick->gameObject().SetActive(false);
    Key(eng::Key::Right);
    EXPECT_EQ(stisky, 1) << "a hidden panel's button does not answer its key";
    onClick->gameObject().SetActive(true);
    Key(eng::Key::Right);
    EXPECT_EQ(stisky, 2);
}

TEST_F(KlavesaTlacitka, WithoutABindingNothingIsPressed) {
    Tlacitko(false);
    Key(eng::Key::Right);
    Key(eng::Key::Return);
    EXPECT_EQ(stisky, 0);
}

}  // namespace
