// The --record video recorder: raw frames piped into an ffmpeg child process.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"

extern char** environ;

int recorder_active() { return fe.recorder_pipe >= 0; }

int recorder_start(const char* path) {
    char size[32], scale[64];
    snprintf(size, sizeof size, "%dx%d", kPictureWidth, kPictureHeight);
    snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * kPictureWidth, 2 * kPictureHeight);
    // ffmpeg would take a name that begins with "-" for an option and one with a
    // colon ("take:1.mp4") for a protocol: its file protocol names the file
    // whatever it holds.
    std::string output = std::string("file:") + path;
    const char* argv[] = {"ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra",
                          "-s", size, "-r", "59.185606", "-i", "-", "-vf", scale, "-c:v", "libx264",
                          "-pix_fmt", "yuv420p", "-crf", "18", output.c_str(), nullptr};

    // A reader that goes away must not kill the run: writes then fail with EPIPE.
    signal(SIGPIPE, SIG_IGN);

    // Both ends close on exec; the child gets the read end as its standard input
    // only, so it sees end of file as soon as the write end here is closed.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "ffmpeg", &actions, &attr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    fe.recorder_pipe = fds[1];
    fe.recorder_pid = pid;
    fe.recorder_failed = 0;
    return 0;
}

// Writes to the pipe with SIGPIPE held back: a recorder that went away is
// reported by EPIPE here, and its signal is taken off again, so that it is not
// mistaken for the loss of the standard error stream (which ends the run).
static ssize_t write_to_recorder(const uint8_t* p, size_t n) {
    sigset_t pipe_set, old_set;
    sigemptyset(&pipe_set);
    sigaddset(&pipe_set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_set, &old_set);
    ssize_t written = write(fe.recorder_pipe, p, n);
    int saved = errno;
    // The reader may also go while a write is part done: the write then
    // returns what it wrote, and the signal is pending all the same.
    sigset_t pending;
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
        const timespec no_wait = {0, 0};
        sigtimedwait(&pipe_set, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &old_set, nullptr);
    errno = saved;
    return written;
}

void recorder_frame(const uint32_t* framebuffer) {
    if (fe.recorder_pipe < 0) return;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(framebuffer);
    size_t left = static_cast<size_t>(kPicturePitch) * kPictureHeight;
    while (left > 0) {
        ssize_t n = write_to_recorder(p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fprintf(stderr, "warning: ffmpeg stopped reading; recording ended\n");
            fe.recorder_failed = 1;
            recorder_close();
            return;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

void recorder_close() {
    if (fe.recorder_pipe < 0) return;
    close(fe.recorder_pipe);
    fe.recorder_pipe = -1;
    int status = 0;
    pid_t got;
    while ((got = waitpid(fe.recorder_pid, &status, 0)) < 0 && errno == EINTR) {
    }
    fe.recorder_pid = 0;
    // An ffmpeg that ends in failure has not written a usable video either.
    if (got > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        if (!fe.recorder_failed) fprintf(stderr, "warning: ffmpeg failed; the recording is incomplete\n");
        fe.recorder_failed = 1;
    }
}

int recorder_failed() { return fe.recorder_failed; }
