// Opening the files the user names: inputs that must be regular files, and
// output files replaced whole and only when complete.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Opens path for reading when it is a regular file, without blocking on
// anything else (a FIFO, a device). Returns the descriptor, or -1 with *why set
// to the reason ("not a regular file" or the system's text).
int open_regular_input(const char* path, std::string* why);

// Whether path can name an output file: a new path in an existing folder, or an
// existing regular file (symbolic links followed) that may be written. Returns
// true, or false with *why set to the reason.
bool output_path_usable(const char* path, std::string* why);

// The file a path names once symbolic links are followed, for telling whether
// two paths name the same file: "dev:inode" for an existing file, else the
// folder's real path and the name.
std::string output_identity(const char* path);

// An output file written beside its target and moved over it when complete:
// the target (symbolic links followed) is replaced only when every byte was
// written, keeps its permissions, and is never a special file.
struct output_file {
    std::string path;     // as the user gave it, for messages
    std::string target;   // where the file goes, links followed
    std::string temp;     // the temporary file beside it
    FILE* stream = nullptr;
    std::string error;    // the reason the write failed, empty while all is well
    int lock_fd = -1;     // held by output_lock until commit or discard
};

// Creates the temporary file for path. Returns 0, or -1 with out->error set.
int output_open(const char* path, output_file* out);
// Takes the lock that writers of the same file share (until commit or
// discard); 0, or -1 when the folder cannot be locked.
int output_lock(output_file* out);
// Records a failed write: the first reason stays and is reported as
// "error: cannot write PATH: reason", and the run is counted as failed.
void output_fail(output_file* out, const std::string& reason);
// Completes the file: flushes, syncs and renames it over the target. Returns 0,
// or -1 with out->error set, the temporary file removed and the target untouched.
int output_commit(output_file* out);
// Gives up the file: the temporary file is removed, the target untouched.
void output_discard(output_file* out);
// Removes the temporary files of every output file still being written (at
// exit, and before a fatal stop): their targets stay as they were.
void output_abandon_all();

// The number of output files that could not be written in this run.
int output_failures();
