/*
 * Start hides the share buttons and replaces the texts with their translations. Proved runs the
 * callbacks, then logs the message in the editor or hands it to an Android send intent elsewhere.
 */
#include "_Skripty/Managery/SdileniManager.h"

#include "engine/platform/android_intent.h"
#include "engine/platform/application.h"
#include "engine/util/log.h"

namespace hra {

void SdileniManager::Start() {
    // Sharing is off on every platform (a TV, iOS, VR and the rest alike).
    SchovejTlacitka();
    eng::Log("<color=white>SdileniManager: Deaktivovano pomoci symbolu</color>");
    // The results overwrite the configured texts, so Zprava and Proved read the translated ones
    // without a further lookup.
    text.predmet = GUILokalizaceText::Preloz(lokalizace.predmet.get(), text.predmet);
    text.titulek = GUILokalizaceText::Preloz(lokalizace.titulek.get(), text.titulek);
    text.zpravy = GUILokalizaceText::Preloz(lokalizace.zpravy.get(), text.zpravy);
}

void SdileniManager::SchovejTlacitka() {
    for (const auto& b : tlacitka)
        if (b) b->SetActive(false);
}

std::string SdileniManager::Zprava() const { return pridejOdkaz ? text.zpravy + " " + odkazAndroid : text.zpravy; }

void SdileniManager::Proved() {
    if (metody.HasSceneListeners()) metody.Invoke();
    if (metoda) metoda();
    // Built after both callbacks, so a change they make to the text or the link still reaches the
    // message.
    const std::string zprava = Zprava();
    // The editor run ends here, before any intent is created.
    if (eng::Application::isEditor()) {
        eng::Logf("<color=white>SdileniManager: {}</color>", zprava);
        return;
    }
    eng::AndroidIntent intent;
    intent.action = eng::AndroidIntent::ACTION_SEND;
    intent.type = "text/plain";
    intent.PutExtra(eng::AndroidIntent::EXTRA_SUBJECT, text.predmet);
    intent.PutExtra(eng::AndroidIntent::EXTRA_TITLE, text.titulek);
    intent.PutExtra(eng::AndroidIntent::EXTRA_TEXT, zprava);
    eng::AndroidActivity::StartActivity(intent);
}

}  // namespace hra
