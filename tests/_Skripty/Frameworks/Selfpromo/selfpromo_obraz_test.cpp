// The promotion list and the campaign banner drawn by the GL backend under SDL's offscreen
// driver, in the real menu scene, from a loopback server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/net/reachability.h"
#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/selfpromo.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_world.h"
#include "tests/support/offscreen_gl.h"

namespace {

using hra::SelfPromoManager;

// The icons' pictures are pure red, the banner pure blue: nothing else of the menu is.
bool Cervena(eng::Color c) { return c.r > 0.8f && c.g < 0.15f && c.b < 0.15f; }
// The limits tolerate small rounding but leave out blended edges: blue mixed half and half with
// white is about (0.5, 0.5, 1) and is not counted. The counts are therefore slightly lower than
// the drawn area.
bool Modra(eng::Color c) { return c.b > 0.8f && c.r < 0.15f && c.g < 0.15f; }

// The predicate's bool is added as 0 or 1, so the result is the number of matching pixels.
int Pocet(const eng::Texture2D& obraz, bool (*barva)(eng::Color)) {
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) n += barva(obraz.GetPixel(x, y));
    return n;
}

// The world and a server with fixed answers: three games sharing one red picture, and one campaign
// with a blue banner. Menu() must run before Snimek(), since it installs the backend that draws
// the picture.
class SelfPromoObraz : public ::testing::Test {
protected:
    SelfPromoObraz()
        : server([](httplib::Server& s) {
              // The handlers capture nothing and build the picture addresses from the request's
              // Host header, so the port need not be known while the server is being constructed.
              s.Get("/selfpromo/selfpromo.txt", [](const httplib::Request& q, httplib::Response& r) {
                  const std::string base = "http://" + q.get_header_value("Host");
                  std::string feed;
                  // The lines are tagged VR because the list test runs with a headset set, where
                  // untagged games are left out.
                  for (const char* hra : {"Sky Racer", "Deep Dive", "Cube Run"})
                      feed += base + "/red.png;" + hra + ";A game;https://example.org/x;x;x;VR\n";
                  r.set_content(feed, "text/plain");
              });
              s.Get("/selfpromo/kampan/kampan.txt", [](const httplib::Request& q, httplib::Response& r) {
                  // The second link is empty, but its separator stays, so the line still has its
                  // five fields.
                  r.set_content("c1;http://" + q.get_header_value("Host") + "/blue.png;https://example.org/dl;;Sky Racer\n",
                                "text/plain");
              });
              s.Get("/red.png", [](const httplib::Request&, httplib::Response& r) {
                  r.set_content(test::PngBytes(64, 64, {1, 0, 0, 1}), "image/png");
              });
              s.Get("/blue.png", [](const httplib::Request&, httplib::Response& r) {
                  r.set_content(test::PngBytes(400, 200, {0, 0, 1, 1}), "image/png");
              });
          }) {
        // Has to come before Menu() creates the backend, so that the offscreen driver is the one
        // it finds.
        test::UseOffscreenGl();
        SelfPromoManager::NovyProces();
        SelfPromoManager::adresaServeru = server.Url("");
        eng::OverrideReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        eng::InputSystem::Install();
    }
    ~SelfPromoObraz() override {
        eng::ShutdownInput();
        SelfPromoManager::NovyProces();
        SelfPromoManager::adresaServeru.clear();
        eng::OverrideReachability(std::nullopt);
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    }

    // Loads the menu drawn by the GL backend; false when there is none.
    bool Menu() {
        auto backend = eng::CreateGlBackend({});
        if (!backend) return false;
        // The backend is in place before the scene is built, so the menu is drawn by it from its
        // first frame.
        eng::RenderServer::Get().UseBackend(std::move(backend));
        tw.Register("Menu", scenes::BuildMenu);
        tw.Load("Menu");
        return true;
    }
    // Asks for a screenshot, runs one frame so that it is drawn and written, then reads the file
    // back. Null means that the request was refused. If LITATKO_TEST_SHOT is set, the file is also
    // copied to the path it names, for looking at by eye.
    std::shared_ptr<eng::Texture2D> Snimek(const char* jmeno) {
        std::string soubor = tw.dataDir().File(jmeno);
        if (!eng::RequestScreenshot(soubor)) return nullptr;
        tw.Step();
        if (const char* kopie = std::getenv("LITATKO_TEST_SHOT")) std::system(("cp " + soubor + " " + kopie).c_str());
        return eng::Texture2D::FromFile(soubor);
    }

    test::LoopbackServer server;
    test::TestWorld tw;
};

TEST_F(SelfPromoObraz, TheListShowsEachGamesPicture) {
    // The headset does two things here: it admits the VR-tagged games and keeps the campaign away,
    // which would otherwise open over the menu.
    hra::VR_System::_vr = hra::VR_System::VR::OculusQuest;
    ASSERT_TRUE(Menu()) << "no GL backend under SDL's offscreen driver (EGL with Mesa)";
    tw.StepSeconds(0.5);
    SelfPromoManager::instance->Proved();
    ASSERT_TRUE(test::StepUntil(tw, [] { return SelfPromoManager::VypsaneHry().size() == 3; }));
    tw.StepSeconds(0.5);
    auto obraz = Snimek("seznam.png");
    // Three icons of 96 x 96 are 27,648 pixels at the reference size. The limit below is 12,000,
    // about 43 percent, so the test still passes with the window drawn at roughly two thirds of
    // the reference width and height.
    ASSERT_TRUE(obraz);
    // Three icons of 96 x 96 pixels on a 1280 x 720 reference, drawn at the window's scale.
    EXPECT_GT(Pocet(*obraz, Cervena), 3 * 4000);
}

TEST_F(SelfPromoObraz, OnAPhoneTheCampaignBannerCoversTheMenu) {
    hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    ASSERT_TRUE(Menu()) << "no GL backend under SDL's offscreen driver (EGL with Mesa)";
    // ZobrazenaKampan() stays empty until a campaign is shown, so the wait covers both the feed
    // and the banner download, with no button pressed.
    ASSERT_TRUE(test::StepUntil(tw, [] { return !SelfPromoManager::ZobrazenaKampan().empty(); }));
    tw.StepSeconds(0.5);
    auto obraz = Snimek("kampan.png");
    ASSERT_TRUE(obraz);
    const int modrych = Pocet(*obraz, Modra);
    // The picture is twice as wide as it is high. Spread over a 1280 x 720 canvas with its
    // proportions kept, it would be 1280 x 640, about 89 percent of the area; a third leaves room
    // for whatever is drawn over it.
    EXPECT_GT(modrych, obraz->width() * obraz->height() / 3) << "the banner, as wide as the canvas";
}

}  // namespace
