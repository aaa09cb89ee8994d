/*
 * Packs the various forms of event call into one list of named values and hands it to
 * OdesliUdalost, which passes it to the analytics service and then logs it. A new form of event
 * needs only another overload that builds such a list.
 */
#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"

#include "engine/platform/application.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {

void OzmoAnalyticsManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void OzmoAnalyticsManager::Udalost(const std::string& jmeno, const std::string& nazevPolozky,
                                   const std::string& polozka) {
    OdesliUdalost(jmeno, {{nazevPolozky, polozka}});
}

void OzmoAnalyticsManager::Udalost(const std::string& jmeno, const std::string& nazevBodu, int body) {
    // Numbers travel as float, the one numeric type the sender unpacks, so an int beyond
    // 16,777,216 may lose its last digits.
    OdesliUdalost(jmeno, {{nazevBodu, float(body)}});
}

void OzmoAnalyticsManager::Udalost(const std::string& jmeno, const std::string& nazevBodu, float body) {
    OdesliUdalost(jmeno, {{nazevBodu, body}});
}

void OzmoAnalyticsManager::Udalost(const std::string& jmeno, const std::string& nazevPolozky,
                                   const std::string& polozka, const std::string& nazevBodu, int body) {
    OdesliUdalost(jmeno, {{nazevPolozky, polozka}, {nazevBodu, float(body)}});
}

void OzmoAnalyticsManager::Udalost(const std::string& jmeno, const std::string& nazevPolozky,
                                   const std::string& polozka, const std::string& nazevBodu, float body) {
    OdesliUdalost(jmeno, {{nazevPolozky, polozka}, {nazevBodu, body}});
}

void OzmoAnalyticsManager::OdesliUdalost(const std::string& jmeno, const eng::AnalyticsValues& data) {
    // Runs in the editor stay out of the statistics but still reach the log below.
    if (!eng::Application::isEditor()) eng::Analytics::CustomEvent(jmeno, data);
    for (const auto& [nazev, hodnota] : data) {
        // Each value is logged on its own line; one that is neither float nor string would make
        // std::get throw.
        std::string text = std::holds_alternative<float>(hodnota) ? eng::ToString(std::get<float>(hodnota))
                                                                   : std::get<std::string>(hodnota);
        eng::Logf("OAM: {} [{}] [{}]", jmeno, nazev, text);
    }
}

}  // namespace hra
