/*
 * Builds a time-stamped path, requests a screenshot at the end of the frame and checks afterwards
 * that the file exists. Proved starts this as a routine, with scene events fired before and after
 * the shot.
 */
#include "_Skripty/Managery/ScreenshotManager.h"

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/render/screenshot.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The configured name as a plain file name: no directory of it is followed.
std::string JmenoSouboru(const std::string& nazev) {
    // Only the last path part survives: "a/Shot" gives "Shot", while "a/" gives an empty name and
    // falls back to "Screen".
    std::string jmeno = std::filesystem::path(nazev).filename().string();
    if (jmeno.empty() || jmeno == "." || jmeno == "..") {
        eng::LogErrorf("<color=red>Screenshot: nazev souboru \"{}\" nelze pouzit, pouzit \"Screen\"</color>", eng::Excerpt(nazev));
        return "Screen";
    }
    return jmeno;
}

}  // namespace

std::string ScreenshotManager::Cesta() {
    const std::tm t = mistniCas ? mistniCas() : eng::LocalTimeNow();
    char razitko[32];
    std::strftime(razitko, sizeof razitko, "%d-%m-%Y-%H-%M-%S", &t);
    const std::string soubor = JmenoSouboru(nastaveni.nazevSouboru) + "_" + razitko + ".png";
    const std::string cesta = (std::filesystem::path(eng::Application::persistentDataPath()) / soubor).string();
    if (cestaVystup) cestaVystup->SetText(cesta);
    return cesta;
}

void ScreenshotManager::Proved() { StartRoutine(Zachyt()); }

void ScreenshotManager::Antialiasing() {
    eng::QualitySettings::SetAntiAliasing(eng::QualitySettings::antiAliasing() == 8 ? 0 : 8);
}

eng::Routine ScreenshotManager::Zachyt() {
    const std::string cesta = Cesta();
    eng::Logf("Screenshot: cesta {}", cesta);
    metody.predScreenshotem.Invoke();
    // Remembers whether this routine raised the setting, so that a level which was already on is
    // left alone afterwards.
    const bool zvyseno = eng::QualitySettings::antiAliasing() == 0 && nastaveni.autoAntialiasing;
    if (zvyseno) eng::QualitySettings::SetAntiAliasing(8);
    co_await eng::EndOfFrame{};
    std::error_code ec;
    // The stamp is exact to the second, so a name can repeat. Without this removal an old file
    // would pass the existence test below.
    std::filesystem::remove(cesta, ec);
    const bool pozadano = eng::RequestScreenshot(cesta, nastaveni.velikost);
    // The wait gives the write time to finish; a file that appears later than this counts as not
    // saved.
    co_await eng::WaitRealSeconds(1);
    const bool ulozeno = pozadano && std::filesystem::exists(cesta, ec);
    if (zvyseno) eng::QualitySettings::SetAntiAliasing(0);
    // Fires on failure as well, so whatever the first event hid can be shown again.
    metody.poScreenshotu.Invoke();
    if (!ulozeno) {
        eng::LogErrorf("<color=red>Screenshot nebyl ulozen: {}</color>", cesta);
        co_return;
    }
    ulozene.push_back(std::filesystem::path(cesta).filename().string());
    eng::Log("Screenshot ulozen");
}

}  // namespace hra
