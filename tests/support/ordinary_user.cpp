/*
 * Runs a check in a forked child that has given up root, and carries the verdict back over a pipe.
 * The child sends at most one message, a kind byte followed by text, and exits; the parent reads
 * to the end of the pipe, reaps the child and sorts the text by that byte. Silence with exit
 * status 0 means the checks held.
 */
#include "tests/support/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace test {
namespace {

constexpr uid_t kNobody = 65534;
constexpr char kSkip = 'S';
constexpr char kFail = 'F';

// A write may take only part of the message or be interrupted, so the loop goes on from where it
// stopped.
void Send(int fd, char kind, const std::string& text) {
    std::string message = kind + text;
    const char* p = message.data();
    std::size_t left = message.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= std::size_t(n);
    }
}

// lchown changes a symbolic link itself, not its target, which may lie outside dir. Empty on
// success.
std::string GiveAway(const std::filesystem::path& dir) {
    std::error_code ec;
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return std::strerror(errno);
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (::lchown(it->path().c_str(), kNobody, kNobody) != 0) return std::strerror(errno);
    return ec ? ec.message() : std::string();
}

// Empty when the process now runs as an ordinary user.
std::string BecomeNobody(const std::filesystem::path& dir) {
    if (::geteuid() != 0) return {};
    if (std::string why = GiveAway(dir); !why.empty()) return "cannot give the test directory away: " + why;
    // The uid goes last: without root the process could no longer change its groups or gid.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return std::string("cannot become the user nobody: ") + std::strerror(errno);
    if (::geteuid() == 0) return "still root after setuid";
    return {};
}

std::string ReadAll(int fd) {
    std::string text;
    char buf[512];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buf, std::size_t(n));
    }
}

}  // namespace

ChildOutcome AsOrdinaryUser(const std::filesystem::path& dir, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {.skipped = {}, .failure = "pipe failed"};
    // Output still buffered would be copied into the child and could appear twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (std::string why = BecomeNobody(dir); !why.empty()) {
            Send(fds[1], kSkip, why);
            _exit(0);
        }
        std::string failure;
        try {
            failure = body();
        } catch (const std::exception& e) {
            failure = std::string("exception: ") + e.what();
        }
        if (!failure.empty()) Send(fds[1], kFail, failure);
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return {.skipped = {}, .failure = "fork failed"};
    }
    // Reading comes before waitpid: a child whose message overfills the pipe blocks until someone
    // reads, so waiting first would hang both.
    std::string message = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildOutcome outcome;
    if (!message.empty() && message[0] == kSkip) outcome.skipped = message.substr(1);
    else if (!message.empty()) outcome.failure = message.substr(1);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.failure = "the child ended with status " + std::to_string(status);
    return outcome;
}

}  // namespace test
