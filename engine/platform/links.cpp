/*
 * Checks a web address, records it in a service of the current world and, while a process-wide
 * switch is on, starts the desktop's opener on it. The record is made before the launch, so a
 * launch that fails still leaves the address listed and OpenURL still returns true.
 */
#include "engine/platform/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/util/log.h"

extern char** environ;

namespace eng {
namespace {

bool desktopOpener = false;

struct OpenedLinks : Service {
    std::vector<std::string> urls;
    static OpenedLinks& Get() { return World::Current().Get<OpenedLinks>(); }
};

}  // namespace

bool Links::IsPlainWebAddress(const std::string& url) {
    if (url.size() > Links::kMaxUrlBytes || !IsWebAddress(url)) return false;
    // Read as unsigned, UTF-8 bytes from 0x80 up pass; as signed values they would be negative and
    // refused here.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

namespace {

// The address goes to the opener as its one argument; no shell ever sees it.
void HandToDesktop(const std::string& url) {
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno.
    if (int err = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ); err != 0) {
        LogWarningf("The desktop's opener cannot be started for {}: error {}", url, err);
        return;
    }
    // The exited child stays a zombie until someone waits for it; a thread of its own does so
    // without holding up the caller.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

bool Links::OpenURL(const std::string& url) {
    if (!IsPlainWebAddress(url)) {
        LogWarningf("Not a web address, not opened: \"{}\"", Excerpt(url));
        return false;
    }
    OpenedLinks::Get().urls.push_back(url);
    if (desktopOpener) HandToDesktop(url);
    return true;
}

const std::vector<std::string>& Links::openedUrls() { return OpenedLinks::Get().urls; }

void Links::UseDesktopOpener(bool on) { desktopOpener = on; }

}  // namespace eng
