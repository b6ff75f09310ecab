// Small helpers shared by the verification tests: catching what a call writes
// on the standard error stream, and a scratch directory.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

// Runs fn with the standard error stream sent to a temporary file and returns
// what was written.
inline std::string capture_stderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    char path[] = "/tmp/verify_stderr_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return "<capture failed>";
    int saved = dup(2);
    dup2(fd, 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string out;
    if (FILE* f = fdopen(fd, "r")) {
        std::rewind(f);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    } else {
        close(fd);
    }
    unlink(path);
    return out;
}

inline std::string read_file(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

inline void write_file(const std::string& path, const std::string& text) {
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
}
