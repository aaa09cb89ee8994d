/*
 * Tests what loading a scene does to the objects, the active scene and the list of loaded scenes.
 * The fixture registers two scenes whose builders each create one object with a component that
 * traces its calls and can ask for another scene from Update. Loads go either through the test
 * world's Load or through SceneManager followed by a Step, since a requested load is carried out
 * at the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/trace.h"
#include "tests/support/test_world.h"

using ::testing::ElementsAre;
using test::Trace;

namespace {

class Loader : public eng::Component {
public:
    std::string next;
    void Update() override {
        Trace().push_back("Update " + name());
        // std::exchange empties next while passing its value on, so the request is made once and
        // not again in later frames.
        if (!next.empty()) eng::SceneManager::LoadScene(std::exchange(next, ""));
    }
    void LateUpdate() override { Trace().push_back("LateUpdate " + name()); }
    void OnDestroy() override { Trace().push_back("OnDestroy " + name()); }
};

class Scenes : public ::testing::Test {
protected:
    // Registration order sets the build index: "One" becomes 0 and "Two" becomes 1.
    void SetUp() override {
        Trace().clear();
        tw.Register("One", [] { eng::GameObject::Create("InOne")->AddComponent<Loader>(); });
        tw.Register("Two", [] { eng::GameObject::Create("InTwo")->AddComponent<Loader>(); });
    }
    // Names come out in the order of the scene manager's indices, which the additive test relies
    // on.
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> out;
        for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) out.push_back(eng::SceneManager::GetSceneAt(i).name);
        return out;
    }
    test::TestWorld tw;
};

TEST_F(Scenes, SingleLoadReplacesAllButKeptObjects) {
    tw.Load("One");
    eng::GameObject* kept = eng::GameObject::Create("Kept");
    eng::DontDestroyOnLoad(kept);
    // The child is not marked itself; it has to survive through its parent. Comparing pointers
    // below shows that the same objects are still there, not new ones of the same name.
    eng::GameObject* child = eng::GameObject::Create("KeptChild", &kept->transform());
    tw.Load("Two");
    EXPECT_EQ(eng::GameObject::Find("InOne"), nullptr);
    EXPECT_NE(eng::GameObject::Find("InTwo"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("Kept"), kept);
    EXPECT_EQ(eng::GameObject::Find("KeptChild"), child);
    EXPECT_EQ(kept->scene().name, "DontDestroyOnLoad");
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Two");
    // The scene that holds kept objects has a name of its own but does not count among the loaded
    // scenes.
    EXPECT_THAT(LoadedNames(), ElementsAre("Two"));
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    tw.Load("One");
    tw.Load("Two", eng::LoadSceneMode::Additive);
    EXPECT_NE(eng::GameObject::Find("InOne"), nullptr);
    EXPECT_NE(eng::GameObject::Find("InTwo"), nullptr);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "One");
    EXPECT_THAT(LoadedNames(), ElementsAre("One", "Two"));
    EXPECT_EQ(eng::GameObject::Find("InTwo")->scene().name, "Two");
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrame) {
    tw.Load("One");
    tw.Step();
    eng::GameObject::Find("InOne")->GetComponent<Loader>()->next = "Two";
    Trace().clear();
    tw.Step();
    // The frame that asks for the load still runs its LateUpdate; InOne is destroyed after that,
    // and InTwo gets no Update in this frame.
    EXPECT_THAT(Trace(), ElementsAre("Update InOne", "LateUpdate InOne", "OnDestroy InOne"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Two");
}

TEST_F(Scenes, UnknownSceneIsReportedAndNothingChanges) {
    tw.Load("One");
    EXPECT_FALSE(eng::SceneManager::LoadScene("Nowhere"));
    // With two scenes registered the valid indices are 0 and 1. Each refused call logs one error,
    // hence the count of 2.
    EXPECT_FALSE(eng::SceneManager::LoadScene(7));
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(tw.log().Contains("\"Nowhere\""));
    // A load takes effect at the end of a frame, so a step is needed to show that neither refused
    // call left one pending.
    tw.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "One");
}

TEST_F(Scenes, BuildIndicesFollowRegistration) {
    EXPECT_EQ(eng::SceneManager::sceneCountInBuildSettings(), 2);
    ASSERT_TRUE(eng::SceneManager::LoadScene(1));
    tw.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Two");
}

TEST_F(Scenes, ObjectsMadeDuringAwakeJoinTheLoadingScene) {
    class Spawner : public eng::Component {
    public:
        // Runs while the scene's builder is still adding components, so the new object must join
        // "Three" and not the scene that was active before.
        void Awake() override { eng::GameObject::Create("Spawned"); }
    };
    tw.Register("Three", [] { eng::GameObject::Create("S")->AddComponent<Spawner>(); });
    tw.Load("Three");
    ASSERT_NE(eng::GameObject::Find("Spawned"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("Spawned")->scene().name, "Three");
}

}  // namespace
