/*
 * Offers overloads for a text, a number or both, which all end in one private sender. Callers go
 * through instance, which is null until Awake has run and again after that object is destroyed.
 */
#pragma once
// The one place the game sends analytics events through.
#include <string>

#include "engine/core/world.h"
#include "engine/platform/analytics.h"

namespace hra {

class OzmoAnalyticsManager : public eng::Component {
public:
    static inline OzmoAnalyticsManager* instance = nullptr;

    void Udalost(const std::string& jmenoUdalosti, const std::string& nazevPolozky, const std::string& polozka);
    void Udalost(const std::string& jmenoUdalosti, const std::string& nazevBodu, int body);
    void Udalost(const std::string& jmenoUdalosti, const std::string& nazevBodu, float body);
    void Udalost(const std::string& jmenoUdalosti, const std::string& nazevPolozky, const std::string& polozka,
                 const std::string& nazevBodu, int body);
    void Udalost(const std::string& jmenoUdalosti, const std::string& nazevPolozky, const std::string& polozka,
                 const std::string& nazevBodu, float body);

    void Awake() override;

    void OnDestroy() override {
        // If a later Awake has already replaced instance, destroying the older object must not
        // clear the newer one.
        if (instance == this) instance = nullptr;
    }

private:
    void OdesliUdalost(const std::string& jmenoUdalosti, const eng::AnalyticsValues& data);
};

}  // namespace hra
