#include "tests/support/seen_once.h"

#include <cstdlib>

namespace test {
namespace {

constexpr const char* kPromenna = "LITATKO_SEEN_ONCE";

// Before main: every test, and every child process of one, sees it.
const bool kNastaveno = setenv(kPromenna, "1", 1) == 0;

}  // namespace

FirstVisit::FirstVisit() { unsetenv(kPromenna); }
FirstVisit::~FirstVisit() { setenv(kPromenna, "1", 1); }

}  // namespace test
