// Opening the files the user names: inputs that must be regular files, and
// output files replaced whole and only when complete.
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
int failures;
// The output files being written: a run that stops short of completing them
// (a fatal stop, an exit) removes their temporary files.
std::vector<output_file*> open_outputs;

void forget(output_file* out) {
    for (size_t i = 0; i < open_outputs.size(); i++)
        if (open_outputs[i] == out) open_outputs.erase(open_outputs.begin() + (long)i);
}

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with its symbolic links followed, also when the last link points to
// a file that does not exist yet. Empty when the links go round in a circle.
std::string follow_links(const char* path) {
    std::string p = path;
    for (int depth = 0; depth < 40; depth++) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char link[PATH_MAX];
        ssize_t n = readlink(p.c_str(), link, sizeof link - 1);
        if (n < 0) return p;
        link[n] = 0;
        p = link[0] == '/' ? std::string(link) : folder_of(p) + "/" + link;
    }
    errno = ELOOP;
    return std::string();
}

std::string system_reason(int error) { return std::strerror(error); }
}  // namespace

int open_regular_input(const char* path, std::string* why) {
    // O_NONBLOCK: opening a FIFO without a writer must not hang; a regular file
    // reads the same either way.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = system_reason(errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *why = "not a regular file";
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool output_path_usable(const char* path, std::string* why) {
    if (!*path) {
        *why = system_reason(ENOENT);
        return false;
    }
    std::string target = follow_links(path);
    if (target.empty()) {
        *why = system_reason(ELOOP);
        return false;
    }
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            *why = S_ISDIR(st.st_mode) ? system_reason(EISDIR) : "not a regular file";
            return false;
        }
        if (access(target.c_str(), W_OK) != 0) {
            *why = system_reason(errno);
            return false;
        }
    } else if (errno != ENOENT) {
        *why = system_reason(errno);
        return false;
    }
    // The temporary file goes beside the target: its folder must take new files.
    std::string folder = folder_of(target);
    if (stat(folder.c_str(), &st) != 0) {
        *why = system_reason(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = system_reason(ENOTDIR);
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        *why = system_reason(errno);
        return false;
    }
    return true;
}

std::string output_identity(const char* path) {
    std::string target = follow_links(path);
    if (target.empty()) target = path;
    struct stat st;
    if (stat(target.c_str(), &st) == 0)
        return std::to_string((unsigned long long)st.st_dev) + ":" + std::to_string((unsigned long long)st.st_ino);
    char real[PATH_MAX];
    std::string folder = folder_of(target);
    if (realpath(folder.c_str(), real)) folder = real;
    return folder + "/" + name_of(target);
}

int output_open(const char* path, output_file* out) {
    out->path = path;
    out->error.clear();
    out->stream = nullptr;
    out->lock_fd = -1;
    std::string why;
    if (!output_path_usable(path, &why)) {
        output_fail(out, why);
        return -1;
    }
    out->target = follow_links(path);
    out->temp = folder_of(out->target) + "/." + name_of(out->target) + ".XXXXXX";
    int fd = mkostemp(out->temp.data(), O_CLOEXEC);
    if (fd < 0) {
        out->temp.clear();
        output_fail(out, system_reason(errno));
        return -1;
    }
    // The new file gets the old one's permissions (and owner, where allowed),
    // or those of any newly created file.
    struct stat st;
    if (stat(out->target.c_str(), &st) == 0) {
        if (fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not the owner's to give away: the file stays ours.
        }
        fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    out->stream = fdopen(fd, "wb");
    if (!out->stream) {
        close(fd);
        output_discard(out);
        output_fail(out, system_reason(ENOMEM));
        return -1;
    }
    static bool at_exit = false;
    if (!at_exit) at_exit = std::atexit(output_abandon_all) == 0;
    open_outputs.push_back(out);
    return 0;
}

void output_abandon_all() {
    for (output_file* out : open_outputs)
        if (!out->temp.empty()) unlink(out->temp.c_str());
    open_outputs.clear();
}

int output_lock(output_file* out) {
    // Writers of one file lock the folder it lives in: the file itself is
    // replaced by every writer, so a lock on it would not hold.
    std::string folder = folder_of(out->target);
    out->lock_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (out->lock_fd < 0) return -1;
    while (flock(out->lock_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(out->lock_fd);
            out->lock_fd = -1;
            return -1;
        }
    }
    return 0;
}

static void release_lock(output_file* out) {
    if (out->lock_fd >= 0) close(out->lock_fd);
    out->lock_fd = -1;
}

void output_fail(output_file* out, const std::string& reason) {
    if (!out->error.empty()) return;
    out->error = reason;
    failures++;
    std::fprintf(stderr, "error: cannot write %s: %s\n", out->path.c_str(), reason.c_str());
}

int output_commit(output_file* out) {
    if (out->stream) {
        if (out->error.empty() && (fflush(out->stream) != 0 || ferror(out->stream)))
            output_fail(out, system_reason(errno ? errno : EIO));
        if (out->error.empty() && fsync(fileno(out->stream)) != 0 && errno != EINVAL)
            output_fail(out, system_reason(errno));
        if (fclose(out->stream) != 0 && out->error.empty()) output_fail(out, system_reason(errno));
        out->stream = nullptr;
    }
    if (out->error.empty() && !out->temp.empty()) {
        // The target may have turned into something else since the start.
        struct stat st;
        if (stat(out->target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            output_fail(out, "not a regular file");
        else if (rename(out->temp.c_str(), out->target.c_str()) != 0)
            output_fail(out, system_reason(errno));
        else
            out->temp.clear();
    }
    output_discard(out);
    return out->error.empty() ? 0 : -1;
}

void output_discard(output_file* out) {
    forget(out);
    if (out->stream) fclose(out->stream);
    out->stream = nullptr;
    if (!out->temp.empty()) unlink(out->temp.c_str());
    out->temp.clear();
    release_lock(out);
}

int output_failures() { return failures; }
