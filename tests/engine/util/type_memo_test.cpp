#include "engine/util/type_memo.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Other : Base {};
struct Target : Base {};
struct Derived : Target {};
// Target second in the bases: a cast must move the pointer.
struct Mixed : Other, Target {};
// Base twice over: from either Base the cast reaches the one Target, moving each pointer by
// different bytes.
struct Twice : Other, Derived {};

// Remembered answers stay dynamic_cast's, pointer included, however the types come in turn.
TEST(MemoCast, GivesDynamicCastsAnswerOnEveryRepeat) {
    std::vector<std::unique_ptr<Base>> objects;
    objects.push_back(std::make_unique<Other>());
    objects.push_back(std::make_unique<Target>());
    objects.push_back(std::make_unique<Derived>());
    objects.push_back(std::make_unique<Base>());
    auto mixed = std::make_unique<Mixed>();
    Other* mixedAsOther = mixed.get();
    Twice twice;
    for (int round = 0; round < 3; ++round) {
        for (const auto& o : objects) EXPECT_EQ(eng::MemoCast<Target>(o.get()), dynamic_cast<Target*>(o.get()));
        EXPECT_EQ(eng::MemoCast<Target>(mixedAsOther), static_cast<Target*>(mixed.get()));
        for (Base* side : {static_cast<Base*>(static_cast<Other*>(&twice)), static_cast<Base*>(static_cast<Derived*>(&twice))})
            EXPECT_EQ(eng::MemoCast<Target>(side), dynamic_cast<Target*>(side)) << static_cast<void*>(side);
        EXPECT_EQ(eng::MemoCast<Derived>(objects[1].get()), nullptr);
        EXPECT_EQ(eng::MemoCast<Target>(static_cast<Base*>(nullptr)), nullptr);
    }
}

template <int N>
struct Many : std::conditional_t<N % 3 == 0, Target, Other> {};

template <int... N>
std::vector<std::unique_ptr<Base>> MakeMany(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Base>> objects;
    (objects.push_back(std::make_unique<Many<N>>()), ...);
    return objects;
}

// More types than the memo has room for, whose remembered slots collide: every answer, of the
// remembered ones and of those past the room, is still dynamic_cast's.
TEST(MemoCast, ManyTypesPastItsRoomStillCastRight) {
    const std::vector<std::unique_ptr<Base>> objects = MakeMany(std::make_integer_sequence<int, 90>{});
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Base* o = objects[i].get();
            ASSERT_EQ(eng::MemoCast<Target>(o), dynamic_cast<Target*>(o)) << "type " << i << ", round " << round;
            ASSERT_EQ(eng::MemoCast<Other>(o), dynamic_cast<Other*>(o)) << "type " << i << ", round " << round;
        }
}

}  // namespace
