#pragma once
// Counts heap allocations made on this thread while a counter lives. Only the sanitizer build can
// see them (through the sanitizer's malloc hooks); elsewhere available() is false.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace eng::text::testing {

class AllocationCounter {
public:
    AllocationCounter() {
        InstallOnce();
        Counts() = 0;
        Counting() = true;
    }
    ~AllocationCounter() { Counting() = false; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const { return Counts(); }

    static bool available() {
#if defined(__SANITIZE_ADDRESS__)
        return true;
#else
        return false;
#endif
    }

private:
    static bool& Counting() {
        thread_local bool counting = false;
        return counting;
    }
    static long& Counts() {
        thread_local long counts = 0;
        return counts;
    }
    static void InstallOnce() {
#if defined(__SANITIZE_ADDRESS__)
        static const int installed = __sanitizer_install_malloc_and_free_hooks(
            [](const volatile void*, std::size_t) {
                if (Counting()) ++Counts();
            },
            [](const volatile void*) {});
        (void)installed;
#endif
    }
};

}  // namespace eng::text::testing
