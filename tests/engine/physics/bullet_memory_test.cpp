// Bullet's memory recycled by block size: a freed block serves the next request of its size, at
// the alignment asked for, and sizes beyond the recycled range still work. Fresh blocks come
// from the span reserved up front, and the heap serves once it is used up.
#include <gtest/gtest.h>

#include <bullet/LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/bullet_memory.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace {

bool Aligned(const void* p, std::uintptr_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

class BulletMemoryTest : public ::testing::Test {
protected:
    // The physics world installs the recycling before it makes any Bullet object.
    void SetUp() override { eng::World::Current().Get<eng::PhysicsWorld>(); }
    test::TestWorld tw;
};

TEST_F(BulletMemoryTest, AFreedBlockServesTheNextRequestOfItsSize) {
    void* a = btAlignedAlloc(40, 16);
    std::memset(a, 0xab, 40);
    btAlignedFree(a);
    EXPECT_EQ(btAlignedAlloc(48, 16), a) << "40 and 48 bytes share a size";
    void* b = btAlignedAlloc(200, 16);
    EXPECT_NE(b, a) << "another size takes another block";
    void* c = btAlignedAlloc(40, 16);
    EXPECT_NE(c, a) << "a block in use is not handed out twice";
    btAlignedFree(c);
    btAlignedFree(b);
    btAlignedFree(a);
}

struct Request {
    std::size_t size;
    int alignment;
};

class BulletMemorySizes : public BulletMemoryTest, public ::testing::WithParamInterface<Request> {};

TEST_P(BulletMemorySizes, EveryBlockIsAlignedAndWholeTwice) {
    for (int round = 0; round < 2; ++round) {
        void* p = btAlignedAlloc(GetParam().size, GetParam().alignment);
        ASSERT_TRUE(p);
        EXPECT_TRUE(Aligned(p, std::uintptr_t(GetParam().alignment < 16 ? 16 : GetParam().alignment)));
        std::memset(p, 0x5a, GetParam().size);
        btAlignedFree(p);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, BulletMemorySizes,
                         ::testing::Values(Request{1, 16}, Request{16, 16}, Request{17, 4},
                                           Request{eng::detail::BulletMemory::kRecycledUpTo, 16},
                                           Request{eng::detail::BulletMemory::kRecycledUpTo + 1, 16},
                                           Request{100000, 16}, Request{96, 64}, Request{0, 16}));

TEST_F(BulletMemoryTest, FreeingNothingDoesNothing) { btAlignedFree(nullptr); }

using eng::detail::BulletMemory;

// The largest recycled size: nothing in a small world asks for it, so its first block is fresh.
TEST_F(BulletMemoryTest, AFreshBlockIsCutFromTheSpanAndAFreedOneIsNotCutAgain) {
    std::size_t left = BulletMemory::SpanLeft();
    ASSERT_GE(left, BulletMemory::kRecycledUpTo + 16);
    void* a = btAlignedAlloc(BulletMemory::kRecycledUpTo, 16);
    EXPECT_LE(BulletMemory::SpanLeft(), left - BulletMemory::kRecycledUpTo);
    std::memset(a, 0x11, BulletMemory::kRecycledUpTo);
    left = BulletMemory::SpanLeft();
    btAlignedFree(a);
    EXPECT_EQ(btAlignedAlloc(BulletMemory::kRecycledUpTo, 16), a);
    EXPECT_EQ(BulletMemory::SpanLeft(), left) << "a freed block serves again without a new cut";
    btAlignedFree(a);
}

TEST_F(BulletMemoryTest, OnceTheSpanIsUsedUpFreshBlocksComeFromTheHeap) {
    std::vector<void*> blocks;
    while (BulletMemory::SpanLeft() > BulletMemory::kRecycledUpTo)
        blocks.push_back(btAlignedAlloc(BulletMemory::kRecycledUpTo, 16));
    // The small rest still serves small blocks, then it is gone.
    while (BulletMemory::SpanLeft() >= 48) blocks.push_back(btAlignedAlloc(32, 16));
    std::size_t left = BulletMemory::SpanLeft();
    for (std::size_t size : {std::size_t(32), std::size_t(4000), BulletMemory::kRecycledUpTo}) {
        void* p = btAlignedAlloc(size, 16);
        ASSERT_TRUE(p);
        EXPECT_TRUE(Aligned(p, 16));
        std::memset(p, 0x22, size);
        blocks.push_back(p);
    }
    EXPECT_EQ(BulletMemory::SpanLeft(), left);
    for (void* p : blocks) btAlignedFree(p);
}

// A recycled block stays on the heap, so only its poisoning lets AddressSanitizer see misuse.
class BulletMemoryMisuse : public BulletMemoryTest {
protected:
    void SetUp() override {
#ifndef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "needs AddressSanitizer";
#endif
        BulletMemoryTest::SetUp();
        block = static_cast<volatile char*>(btAlignedAlloc(40, 16));
    }
    volatile char* block = nullptr;
};

TEST_F(BulletMemoryMisuse, WritingAFreedBlockIsReported) {
    btAlignedFree(const_cast<char*>(block));
    EXPECT_DEATH(block[20] = 1, "use-after-poison");
}

TEST_F(BulletMemoryMisuse, WritingPastTheSizeAskedForIsReported) {
    EXPECT_DEATH(block[40] = 1, "use-after-poison");
    btAlignedFree(const_cast<char*>(block));
}

}  // namespace
