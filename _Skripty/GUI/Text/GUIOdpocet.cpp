/*
 * Proved starts a routine that shows the objects, subtracts unscaled time and lets Zapis write the
 * rest, then fires metody and hides the objects again.
 */
#include "_Skripty/GUI/Text/GUIOdpocet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hra {

void GUIOdpocet::Proved(float casOverride) {
    // A positive override is stored in cas, so later calls without one use it too.
    if (casOverride > 0) cas = casOverride;
    StartRoutine(Odpocet());
}

eng::Routine GUIOdpocet::Odpocet() {
    if (text && !text->gameObject().activeSelf()) text->gameObject().SetActive(true);
    if (pomocny && !pomocny->activeSelf()) pomocny->SetActive(true);
    float t = cas;
    while (true) {
        t -= eng::Time::unscaledDeltaTime();
        Zapis(t);
        if (t <= 0) break;
        co_await eng::NextFrame();
    }
    metody.Invoke();
    if (text) text->gameObject().SetActive(false);
    if (pomocny) pomocny->SetActive(false);
}

// The number to the decimals asked for, halves to the even digit, without a heap string.
void GUIOdpocet::Zapis(float t) {
    if (!text) return;
    const int mist = std::clamp(pocetDesetinnychMist, 0, 6);
    const double nasobek = std::pow(10.0, mist);
    const double zaokrouhleno = std::nearbyint(double(t) * nasobek) / nasobek;
    // At no decimals -0.4 rounds to negative zero, which would print as "-0"; a plain zero is
    // printed instead.
    std::snprintf(buf_, sizeof buf_, "%.*f", mist, zaokrouhleno == 0 ? 0.0 : zaokrouhleno);
    if (text->text() != buf_) text->SetText(buf_);
}

}  // namespace hra
