#include "engine/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

namespace eng::detail {
namespace {

// Sizes up to 1 KiB in steps of 16 bytes, larger ones in powers of two: a tree rebuild's list
// of leaves changes its size a little each time.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallUpTo = 1024;
constexpr std::size_t kSmallClasses = kSmallUpTo / kStep;
constexpr std::size_t kClasses = kSmallClasses + std::bit_width(BulletMemory::kRecycledUpTo / kSmallUpTo) - 1;

std::size_t SizeClass(std::size_t size) {
    if (size <= kSmallUpTo) return (size + kStep - 1) / kStep;
    return kSmallClasses + std::bit_width((size - 1) / kSmallUpTo);
}

std::size_t ClassSize(std::size_t sizeClass) {
    if (sizeClass <= kSmallClasses) return sizeClass * kStep;
    return kSmallUpTo << (sizeClass - kSmallClasses);
}

// Just before every block handed out; 16 bytes keep the block on operator new's alignment.
struct alignas(16) Header {
    void* raw;
    // 1..kClasses for a recycled block, 0 for one freed to the heap.
    std::size_t sizeClass;
};
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= alignof(Header));

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[kClasses] = {};

// The reserved span, cut from the front; its start keeps it reachable for the leak checker.
char* spanStart = nullptr;
char* spanNext = nullptr;
std::size_t spanLeft = 0;

void ReserveSpan() {
    spanStart = spanNext = static_cast<char*>(::operator new(BulletMemory::kSpan));
    spanLeft = BulletMemory::kSpan;
    ASAN_POISON_MEMORY_REGION(spanNext, spanLeft);
}

// Fresh memory for a recycled block: from the span while it lasts. Every cut is a multiple of
// 16 bytes, so blocks keep operator new's alignment.
void* Fresh(std::size_t bytes) {
    if (bytes > spanLeft) return ::operator new(bytes);
    void* raw = spanNext;
    spanNext += bytes;
    spanLeft -= bytes;
    ASAN_UNPOISON_MEMORY_REGION(raw, bytes);
    return raw;
}

void* Place(void* raw, std::size_t alignment, std::size_t sizeClass) {
    auto at = reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header);
    at = (at + alignment - 1) & ~(std::uintptr_t(alignment) - 1);
    auto* header = reinterpret_cast<Header*>(at) - 1;
    header->raw = raw;
    header->sizeClass = sizeClass;
    return reinterpret_cast<void*>(at);
}

// Under AddressSanitizer a freed block, and a block's slack past the size asked for, are off
// limits as the heap's own would be. Only the link stays open: the leak checker ignores pointers
// in poisoned memory and would take the rest of the list for leaked.
void* HandOut(void* block, std::size_t size, std::size_t sizeClass) {
    ASAN_POISON_MEMORY_REGION(block, ClassSize(sizeClass));
    ASAN_UNPOISON_MEMORY_REGION(block, std::max(size, sizeof(FreeBlock)));
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    std::size_t align = alignment > int(kStep) ? std::size_t(alignment) : kStep;
    std::size_t sizeClass = size <= BulletMemory::kRecycledUpTo ? SizeClass(size) : 0;
    if (align > kStep || sizeClass == 0) return Place(::operator new(sizeof(Header) + size + align), align, 0);
    if (FreeBlock* block = freeLists[sizeClass - 1]) {
        freeLists[sizeClass - 1] = block->next;
        return HandOut(block, size, sizeClass);
    }
    return HandOut(Place(Fresh(sizeof(Header) + ClassSize(sizeClass)), kStep, sizeClass), size, sizeClass);
}

void Free(void* block) {
    if (!block) return;
    const Header& header = *(static_cast<Header*>(block) - 1);
    if (header.sizeClass == 0) {
        ::operator delete(header.raw);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists[header.sizeClass - 1];
    freeLists[header.sizeClass - 1] = free;
    ASAN_POISON_MEMORY_REGION(free + 1, ClassSize(header.sizeClass) - sizeof(FreeBlock));
}

}  // namespace

BulletMemory::BulletMemory() {
    static const bool installed = [] {
        ReserveSpan();
        btAlignedAllocSetCustomAligned(Allocate, Free);
        return true;
    }();
    (void)installed;
}

std::size_t BulletMemory::SpanLeft() { return spanLeft; }

}  // namespace eng::detail
