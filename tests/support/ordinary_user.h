#pragma once
// Checks of file modes need an ordinary user: root reads and writes every file whatever its mode.
#include <filesystem>
#include <functional>
#include <string>

namespace test {

struct ChildOutcome {
    std::string skipped;  // why it could not run as an ordinary user; empty when it ran
    std::string failure;  // what the body reported, or how the child ended; empty when all held
};

// Runs body in a forked child. Under root the child first becomes the user "nobody" (uid and
// gid 65534, no groups) and dir, with everything in it, is given to that user. The body returns
// "" when its checks hold, else what failed; it must not use the test framework's assertions.
ChildOutcome AsOrdinaryUser(const std::filesystem::path& dir, const std::function<std::string()>& body);

// The body's checks: check(ok, what) adds what to the failures when ok is false.
struct Checks {
    std::string failures;
    void operator()(bool ok, const std::string& what) {
        if (!ok) failures += what + "; ";
    }
};

}  // namespace test
