/*
 * Publishes the store that woke last as the shared instance and finds its transforms by a linear
 * name search.
 */
#include "_Skripty/Port/PortZasobnik.h"

namespace hra {

void PortZasobnik::Awake() {
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    instance = this;
}

eng::Transform* PortZasobnik::VratTransform(std::string_view jmeno) const {
    for (const auto& t : transform)
        if (t && t->name() == jmeno) return t.get();
    return nullptr;
}

}  // namespace hra
