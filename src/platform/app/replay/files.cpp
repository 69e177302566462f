/*
 * Writes and reads whole files through POSIX calls, reporting failures as text taken from errno.
 * Writing fills a temporary file and renames it over the target; reading opens first, then checks
 * the opened file itself, so the checks and the data concern the same file.
 */
#include "platform/app/replay/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::replay {
namespace {

// Must be called before any other call that may change errno.
std::string reason() {
    return std::strerror(errno);
}

bool writeAll(int fd, std::string_view text) {
    // write may take only part: of 1000 bytes it may accept 600, and the next round sends the
    // other 400. An interrupted call is repeated.
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         std::string& error) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The temporary file sits in the target's folder because rename cannot cross file systems.
    // mkstemp overwrites the six X's in place, hence the writable, null-terminated copy below.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp makes a new file of its own (O_EXCL), so nothing standing there is followed.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write in " + folder.string() + " (" + reason() + ")";
        return false;
    }
    // mkstemp's file is the owner's alone; a recording is as readable as any file one saves.
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    // Saved now, as close may change errno.
    const std::string why = written ? "" : reason();
    ::close(fd);
    // rename replaces whatever stands at `file`, a symbolic link included, without following it.
    if (!written || ::rename(name.data(), file.c_str()) != 0) {
        error = file.string() + ": " + (written ? reason() : why);
        ::unlink(name.data());
        return false;
    }
    return true;
}

std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& error) {
    error.clear();
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps a named pipe without
    // a writer from blocking the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = errno == ELOOP ? "it is a symbolic link" : reason();
        return std::nullopt;
    }
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) != 0)
        error = reason();
    else if (!S_ISREG(st.st_mode))
        error = "it is not a plain file";
    else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
    else {
        // The size was checked before this allocation. An empty file gives an empty string, not
        // nullopt.
        std::string out(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            // The file ended early or a read failed; the length check below then refuses the
            // partial text.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got == out.size())
            text = std::move(out);
        else
            error = "it could not be read whole";
    }
    ::close(fd);
    return text;
}

}  // namespace platform::replay
