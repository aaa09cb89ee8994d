/*
 * Gets the store's key from its file, or makes a random one and stores it. ReadKey() sorts the
 * file into one of four states, and LoadOrMakeKeyFile() acts on that: use it, leave it alone, move
 * it aside, or create it. Each way out leaves key filled, with a random key when nothing could be
 * read or stored.
 */
#include "engine/store/key_file.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/store/store_files.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Absent and Damaged lead to a new key file; Unreadable must not, because the file may still hold
// a good key.
enum class ReadResult { Read, Absent, Unreadable, Damaged };

ReadResult Unreadable(const std::string& path, std::string_view why) {
    LogErrorf("Protected store: key file \"{}\" cannot be read ({}); it is left as it is and protected values "
              "changed in this run are kept for this run only",
              path, why);
    return ReadResult::Unreadable;
}

// Reads one byte more than the key, so a longer file is seen as damaged too.
ReadResult ReadKey(const std::string& path, std::span<unsigned char> key, std::size_t& size) {
    // O_NONBLOCK keeps the open from hanging on a FIFO with no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Absent;
        return Unreadable(path, std::strerror(errno));
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that is
    // read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Unreadable(path, "not a regular file");
    }
    // 077 covers the group and other bits: mode 0644 leaves 044 and is tightened, 0600 leaves 0.
    // Reading goes on even if the change fails.
    if ((st.st_mode & 077) != 0) {
        if (::fchmod(fd, S_IRUSR | S_IWUSR) == 0)
            LogWarningf("Protected store: key file \"{}\" was open to others (mode {:o}); its mode is now 600", path,
                        st.st_mode & 0777);
        else
            LogErrorf("Protected store: key file \"{}\" is open to others (mode {:o}) and cannot be made private: {}",
                      path, st.st_mode & 0777, std::strerror(errno));
    }
    std::vector<unsigned char> bytes(key.size() + 1);
    size = 0;
    // read() may return fewer bytes than asked for, so it repeats until the end of the file or a
    // full buffer. For a 32-byte key the buffer holds 33, and a longer file stops at size 33.
    while (size < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close() may overwrite errno.
            int err = errno;
            ::close(fd);
            return Unreadable(path, std::strerror(err));
        }
        if (n == 0) break;
        size += std::size_t(n);
    }
    ::close(fd);
    if (size != key.size()) return ReadResult::Damaged;
    std::memcpy(key.data(), bytes.data(), key.size());
    // sodium_memzero is used because a plain memset on a buffer about to be freed may be optimised
    // away.
    sodium_memzero(bytes.data(), bytes.size());
    return ReadResult::Read;
}

// True only when the path has been freed for a new file; on false the caller must not create one.
bool MoveAside(const std::string& path, std::size_t size) {
    std::string target = DamagedName(path);
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        LogErrorf("Protected store: key file \"{}\" is damaged ({} bytes) and cannot be moved aside to \"{}\": {}; "
                  "it is left as it is",
                  path, size, target, std::strerror(errno));
        return false;
    }
    LogErrorf("Protected store: key file \"{}\" is damaged ({} bytes); moved it aside to \"{}\"; protected values "
              "made with it cannot be read",
              path, size, target);
    return true;
}

}  // namespace

KeyFileResult LoadOrMakeKeyFile(const std::string& path, std::span<unsigned char> key) {
    // sodium_init() returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) LogError("Protected store: libsodium cannot start");
    // A second pass reads the key of another game that made it between our read and our write.
    for (int pass = 0; pass < 3; ++pass) {
        std::size_t size = 0;
        switch (ReadKey(path, key, size)) {
            case ReadResult::Read: return KeyFileResult::Read;
            case ReadResult::Unreadable:
                // The caller still gets a usable key, but values encrypted with it cannot be read
                // in a later run.
                randombytes_buf(key.data(), key.size());
                return KeyFileResult::Unreadable;
            case ReadResult::Damaged:
                if (!MoveAside(path, size)) {
                    randombytes_buf(key.data(), key.size());
                    return KeyFileResult::Unreadable;
                }
                // The damaged file is out of the way, so this goes on to make a key just as for an
                // absent one.
                break;
            case ReadResult::Absent: break;
        }
        randombytes_buf(key.data(), key.size());
        std::string error;
        std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
        switch (CreateFileWhole(path, bytes, &error)) {
            case CreateResult::Created: return KeyFileResult::Made;
            // Someone else's file is there now: the continue starts the next pass, where ReadKey()
            // replaces the key just made with the stored one.
            case CreateResult::Exists: continue;
            case CreateResult::Failed:
                LogErrorf("Protected store: key file \"{}\" cannot be written ({}); protected values last only this run",
                          path, error);
                // key keeps the random bytes made above, for this run.
                return KeyFileResult::Unwritable;
        }
    }
    LogErrorf("Protected store: key file \"{}\" keeps changing; protected values last only this run", path);
    // Reached when every pass ended with the file moved aside or absent and then present again at
    // creation.
    randombytes_buf(key.data(), key.size());
    return KeyFileResult::Unwritable;
}

}  // namespace eng
