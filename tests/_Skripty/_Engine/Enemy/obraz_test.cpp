// The menu scene's run drawn by the GL backend under SDL's offscreen driver: enemies and a trap
// ahead of the machine, and the cockpit display's trap panel with its icon and fill.
#include <cstdlib>

#include "_Skripty/_Engine/Bonusy/Past.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace menubeh {
namespace {

int Pocet(const eng::Texture2D& obraz, int x0, int y0, int x1, int y1, bool (*barva)(eng::Color)) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, obraz.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, obraz.width()); ++x) n += barva(obraz.GetPixel(x, y));
    return n;
}

// The front enemy's dark red body, the trap's violet, the trap panel's magenta.
bool Cervena(eng::Color c) { return c.r > 0.15f && c.r > 2.5f * c.g && c.r > 2.5f * c.b; }
bool Fialova(eng::Color c) { return c.b > 0.3f && c.r > 0.25f && c.g < 0.5f * std::min(c.r, c.b); }

class Obraz : public MenuBeh {
protected:
    Obraz() {
        test::UseOffscreenGl();
    }
};

TEST_F(Obraz, EnemiesAndATrapAheadAndTheTrapPanelInTheCockpit) {
    auto backend = eng::CreateGlBackend({});
    ASSERT_TRUE(backend) << "no GL backend under SDL's offscreen driver (EGL with Mesa)";
    eng::RenderServer::Get().UseBackend(std::move(backend));
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    Uklid();
    Duch();
    tw.StepSeconds(1);
    eng::Vector3 m = PoziceStroje();
    Enemak(m + eng::Vector3(-4, 2, 30));
    Enemak(m + eng::Vector3(4, 2, 34));
    Pujc<hra::Past>(Pasti().past.pollManager.get(), m + eng::Vector3(0, 4, 26));
    Pasti().AktivujNahodnouPast(Past::PretocHorizontalne);
    tw.StepSeconds(1);
    std::string soubor = tw.dataDir().File("nepratele.png");
    ASSERT_TRUE(eng::RequestScreenshot(soubor));
    tw.Step();
    auto obraz = eng::Texture2D::FromFile(soubor);
    ASSERT_TRUE(obraz);
    if (const char* kopie = std::getenv("LITATKO_TEST_SHOT")) std::system(("cp " + soubor + " " + kopie).c_str());

    EXPECT_GT(Pocet(*obraz, 320, 300, 960, 600, Cervena), 300) << "the enemies ahead, above the machine";
    EXPECT_GT(Pocet(*obraz, 480, 360, 800, 660, Fialova), 150) << "the trap ahead";
    // The trap panel, where the camera sees it.
    eng::Camera* kamera = eng::Camera::main();
    auto& panel = hra::EngineKokpit::instance->past;
    eng::Vector3 ikona = kamera->WorldToScreenPoint(panel.ikonka->transform().position());
    eng::Vector3 pruh = kamera->WorldToScreenPoint(panel.progress->transform().position());
    int ix = int(ikona.x), iy = int(ikona.y), px = int(pruh.x), py = int(pruh.y);
    EXPECT_GT(Pocet(*obraz, ix - 20, iy - 20, ix + 20, iy + 20, Fialova), 60) << "the mirrored-steering icon";
    // About 0.8 screen pixels to one of the canvas's: the bar is some 120 wide, filled to 0.8.
    int vlevo = Pocet(*obraz, px - 55, py - 3, px - 10, py + 3, Fialova);
    int vpravo = Pocet(*obraz, px + 42, py - 3, px + 58, py + 3, Fialova);
    EXPECT_GT(vlevo, 40) << "the fill's left part";
    EXPECT_LT(vpravo, vlevo / 4) << "four fifths of the effect left: the right end is empty";
}

}  // namespace
}  // namespace menubeh
