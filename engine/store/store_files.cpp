/*
 * Creates a file so that its name appears only with the full contents behind it, and finds a free
 * name for setting a damaged file aside. Creation writes a temporary file beside the target, syncs
 * it, moves it into place without replacing an existing file, then syncs the directory. The moving
 * step can be swapped through one process-wide pointer, which has no lock.
 */
#include "engine/store/store_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself, so a dangling symbolic link also counts as a taken name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames without replacing: a key another game has just made must not be overwritten.
int PlaceWithoutReplacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without that rename: a hard link fails the same way on an existing name.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}

PlaceFileStep placeStep = nullptr;

bool WriteAll(int fd, std::string_view bytes) {
    // write may accept only part of the bytes, so the rest goes round again; an interrupted call
    // is repeated.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// Makes the new directory entry durable where possible; a failure here is ignored, so the file
// still counts as created.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string DamagedName(const std::string& path, std::span<const std::string_view> companions) {
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    // The time stamp stays fixed while the suffix grows: base, base-2, base-3, until neither the
    // name nor the name plus a companion suffix is found.
    for (int n = 2;; ++n) {
        bool taken = Exists(target);
        for (std::string_view suffix : companions) taken = taken || Exists(target + std::string(suffix));
        if (!taken) return target;
        target = base + "-" + std::to_string(n);
    }
}

void SetPlaceFileStepForTests(PlaceFileStep step) { placeStep = step; }

CreateResult CreateFileWhole(const std::string& path, std::string_view bytes, std::string* error) {
    fs::path parent = fs::path(path).parent_path();
    std::string dir = parent.empty() ? "." : parent.string();
    std::string temp = path + ".new-XXXXXX";
    // mkstemp creates exclusively with mode 0600.
    int fd = ::mkstemp(temp.data());
    auto fail = [&](const char* step) {
        if (error) *error = std::string(step) + ": " + std::strerror(errno);
        return CreateResult::Failed;
    };
    if (fd < 0) return fail("cannot create a temporary file");
    bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close and unlink may change errno, which the failure message needs.
    int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        errno = writeErrno;
        return fail("cannot write the temporary file");
    }
    int placed = (placeStep ? placeStep : PlaceWithoutReplacing)(temp.c_str(), path.c_str());
    int placeErrno = errno;
    if (placed != 0) ::unlink(temp.c_str());
    errno = placeErrno;
    // The name was already taken: the existing file stays as it is, and error is not set.
    if (placed != 0 && placeErrno == EEXIST) return CreateResult::Exists;
    if (placed != 0) return fail("cannot rename the temporary file into place");
    SyncDirectory(dir);
    return CreateResult::Created;
}

}  // namespace eng
