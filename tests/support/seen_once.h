#pragma once
// The suite runs with LITATKO_SEEN_ONCE=1 (set before any test), so the game's binary and the
// in-process scenes take every show-once hint and tutorial page as already shown and earlier
// flows stay as they were. A test of those hints holds a FirstVisit for its run.
namespace test {

// While it lives the variable is unset, for this process and the binaries it starts.
class FirstVisit {
public:
    FirstVisit();
    ~FirstVisit();
    FirstVisit(const FirstVisit&) = delete;
    FirstVisit& operator=(const FirstVisit&) = delete;
};

}  // namespace test
