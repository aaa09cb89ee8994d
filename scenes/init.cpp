#include "scenes/init.h"

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace scenes {
namespace {

// Stands in for the start-up sequence until the system object exists.
class HandOverToMenu : public eng::Component {
public:
    void Start() override {
        eng::Log("Init: nacitam Menu");
        eng::SceneManager::LoadScene("Menu");
    }
};

}  // namespace

void BuildInit() {
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    system->AddComponent<HandOverToMenu>();
}

}  // namespace scenes
