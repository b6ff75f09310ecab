#!/usr/bin/env python3
"""Hostile and careless use of the built program, case by case from tables.

usage: robustness.py GROUP DUNVEL ROMDIR
GROUP: command-line | rom-sets | files | full-disk | signals | native

Every case runs under a time limit (a hang is a failure) and checks the exit
status, the message on the standard error stream and what became of the
output files.

command-line  numbers that are not whole decimal numbers in range, missing
              values, two outputs naming one file, unusable input scripts and
              output paths, OV_RTC values that are not dates.
rom-sets      a FIFO or a folder in place of each ROM file, a system ROM that
              is a device, a sample ROM too large to load.
files         special files, links and permissions of the output files, the
              --record path as ffmpeg sees it.
full-disk     the WAV file, a screenshot and the miss file on a full file
              system (a small tmpfs): the message, status 1 and the older file
              left as it was.
signals       SIGINT, SIGTERM, SIGHUP, SIGQUIT and a closed standard error
              stream during a run with --wav, --record and --dump-misses: the
              run shuts down and every output is complete.
native        a ROM set whose code differs from the native routines': the
              start-up warning, and --verify ending with status 1.

Exit status 0 on success, 1 on failure, 77 when the group cannot run here.
"""
import os
import signal
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from e2e import check, failures, png_decode  # noqa: E402

SKIP = 77
LIMIT = 60          # seconds for any one run
MISSING = "error: missing ROM files; see docs/running.md for the expected set"
FRAME_RANGE = "a whole number from 0 to 9223372036854775807"
ROM_FILES = ["583-p1.p1", "583-p2.sp2", "sy-r2.sy1", "sytl.sytl", "sya1.sya1", "sy-zt.zt"] + \
    ["583-c%d.c%d" % (i, i) for i in range(1, 9)] + ["583-s1.s1", "583-m1.m1", "583-v1.v1", "583-v2.v2", "583-v3.v3"]

def run(dunvel, args, env=None, timeout=LIMIT, stdin=None):
    """Runs the program; returns (status, stderr text), status None after a hang."""
    try:
        p = subprocess.run([dunvel] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                           timeout=timeout, stdin=subprocess.DEVNULL if stdin is None else stdin)
    except subprocess.TimeoutExpired as e:
        check(False, "%s: no end after %d s" % (" ".join(args), timeout))
        return None, (e.stderr or b"").decode(errors="replace")
    return p.returncode, p.stderr.decode(errors="replace")


def expect(dunvel, args, status, first_line, env=None, timeout=LIMIT, contains=None):
    got, err = run(dunvel, args, env=env, timeout=timeout)
    what = " ".join(args)
    check(got == status, "%s -> status %s, expected %d\n%s" % (what, got, status, err))
    lines = err.splitlines()
    if first_line is not None:
        check(lines[:1] == [first_line], "%s -> first line %r, expected %r" % (what, lines[:1], first_line))
    if contains is not None:
        check(contains in lines, "%s -> no line %r in\n%s" % (what, contains, err))
    return err


def wav_ok(path):
    """A complete WAV file: the header's sizes agree with the file's length."""
    data = open(path, "rb").read()
    if len(data) < 44 or data[:4] != b"RIFF" or data[8:16] != b"WAVEfmt ":
        return False
    riff, = struct.unpack("<I", data[4:8])
    size, = struct.unpack("<I", data[40:44])
    return riff == len(data) - 8 and size == len(data) - 44 and size > 0


def miss_file_ok(path):
    lines = open(path).read().splitlines()
    values = [int(x, 16) for x in lines]
    return all(len(x) >= 6 and x == x.upper() for x in lines) and values == sorted(set(values))


def rom_copy(roms, tmp, name="set"):
    """A copy of the test ROM set as links, to break one file of."""
    d = os.path.join(tmp, name)
    shutil.rmtree(d, ignore_errors=True)
    os.mkdir(d)
    for f in os.listdir(roms):
        os.symlink(os.path.join(os.path.abspath(roms), f), os.path.join(d, f))
    return d


def no_temporary_files(folder, what):
    left = [f for f in os.listdir(folder) if f.startswith(".")]
    check(not left, "%s: temporary files left in %s: %r" % (what, folder, left))


# --- groups -----------------------------------------------------------------

def group_command_line(dunvel, roms, tmp):
    base = ["--rom-path", roms, "--headless", "--frames", "2"]
    fifo = os.path.join(tmp, "fifo")
    os.mkfifo(fifo)
    out = os.path.join(tmp, "out.wav")
    comment = os.path.join(tmp, "long-comment.txt")
    with open(comment, "w") as f:
        f.write(("# " + "." * 400 + " 1 coin\n") * 3 + "2 start" + " " * 5000 + "# x\n")
    rows = [
        # arguments, status, first line of the standard error stream
        (["--frames", "abc"], 2, "error: --frames 'abc' is not " + FRAME_RANGE),
        (["--frames", ""], 2, "error: --frames '' is not " + FRAME_RANGE),
        (["--frames", "0x10"], 2, "error: --frames '0x10' is not " + FRAME_RANGE),
        (["--frames", "10abc"], 2, "error: --frames '10abc' is not " + FRAME_RANGE),
        (["--frames", "-1"], 2, "error: --frames '-1' is not " + FRAME_RANGE),
        (["--frames", "9" * 30], 2, "error: --frames '%s' is not %s" % ("9" * 30, FRAME_RANGE)),
        (["--scale", "0"], 2, "error: --scale '0' is not a whole number from 1 to 16"),
        (["--scale", "1e9"], 2, "error: --scale '1e9' is not a whole number from 1 to 16"),
        (["--screenshot", "x:a.png"], 2, "error: --screenshot 'x:a.png': the frame is not " + FRAME_RANGE),
        (["--screenshot", "5:"], 2, "error: --screenshot '5:' is not N:FILE"),
        (["--wav"], 2, "error: --wav needs a value"),
        (["--frames=3"], 2, "error: unknown option '--frames=3'"),
        (["--wav", out, "--dump-misses", out], 2,
         "error: --wav '%s' and --dump-misses '%s' name the same file" % (out, out)),
        (["--wav", out, "--screenshot", "1:" + os.path.join(tmp, ".", "out.wav")], 2,
         "error: --wav '%s' and --screenshot '%s/./out.wav' name the same file" % (out, tmp)),
        (["--screenshot", "1:" + out, "--screenshot", "2:" + out], 2,
         "error: --screenshot '%s' and --screenshot '%s' name the same file" % (out, out)),
        (["--input", tmp], 1, "error: cannot open %s: not a regular file" % tmp),
        (["--input", "/dev/zero"], 1, "error: cannot open /dev/zero: not a regular file"),
        (["--input", fifo], 1, "error: cannot open %s: not a regular file" % fifo),
        (["--wav", os.path.join(tmp, "no", "a.wav")], 1,
         "error: cannot write %s/no/a.wav: No such file or directory" % tmp),
        (["--dump-misses", tmp], 1, "error: cannot write %s: Is a directory" % tmp),
        (["--screenshot", "1:" + fifo], 1, "error: cannot write %s: not a regular file" % fifo),
        (["--record", fifo], 1, "error: cannot write %s: not a regular file" % fifo),
    ]
    for args, status, line in rows:
        expect(dunvel, base + args if status != 2 else args, status, line, timeout=20)
    check(stat.S_ISFIFO(os.stat(fifo).st_mode), "the FIFO was replaced")
    check(not os.path.exists(out), "a refused run wrote " + out)

    # A comment longer than any buffer stays a comment: the run is that of
    # a script with "2 start" alone.
    env = dict(os.environ, OV_RTC="2024-03-12 10:20:30")
    shots = []
    for name, script in (("long", comment), ("short", os.path.join(tmp, "short.txt"))):
        if name == "short":
            with open(script, "w") as f:
                f.write("2 start\n")
        shot = os.path.join(tmp, name + ".png")
        expect(dunvel, ["--rom-path", roms, "--headless", "--frames", "40", "--input", script,
                        "--screenshot", "39:" + shot], 0, None, env=env)
        shots.append(open(shot, "rb").read() if os.path.exists(shot) else b"")
    check(shots[0] == shots[1] and shots[0], "a long comment changed the run")

    # OV_RTC that is not a date and time: one warning, and the run goes on.
    for value in ("yesterday", "2020-02-30", "123:456:789", "2024-3-12 25:00:00", "2024-3"):
        env = dict(os.environ, OV_RTC=value)
        err = expect(dunvel, base, 0, None, env=env)
        warning = ("warning: OV_RTC '%s' is not a date and time YEAR-MONTH-DAY HOUR:MINUTE:SECOND; "
                   "using the host clock" % value)
        check(err.splitlines().count(warning) == 1, "OV_RTC=%r: %r" % (value, err))


def group_rom_sets(dunvel, roms, tmp):
    fast = 10  # refusals come at once; nothing waits on a FIFO
    for name in ROM_FILES:
        d = rom_copy(roms, tmp)
        path = os.path.join(d, name)
        os.remove(path)
        os.mkfifo(path)
        line = "error: cannot open %s: not a regular file" % path
        err = expect(dunvel, ["--rom-path", d, "--headless", "--frames", "1"], 1, line, timeout=fast)
        if name.startswith("583-v"):
            check(err.splitlines() == [line], "%s: %r" % (name, err))
        else:
            check(err.splitlines() == [line, MISSING], "%s: %r" % (name, err))
        os.remove(path)
        os.mkdir(path)
        expect(dunvel, ["--rom-path", d, "--headless", "--frames", "1"], 1, line, timeout=fast)
    # The system ROM from a device that never ends.
    d = rom_copy(roms, tmp)
    expect(dunvel, ["--rom-path", d, "--bios-path", "/dev", "--bios", "zero", "--headless"], 1,
           "error: cannot open /dev/zero: not a regular file", timeout=fast)
    # A sample ROM far larger than memory: the allocation failure is named.
    overcommit = "0"
    if os.path.exists("/proc/sys/vm/overcommit_memory"):
        overcommit = open("/proc/sys/vm/overcommit_memory").read().strip()
    if overcommit != "1":
        d = rom_copy(roms, tmp)
        path = os.path.join(d, "583-v2.v2")
        os.remove(path)
        huge = 1 << 40
        with open(path, "wb") as f:
            f.truncate(huge)
        # (An allocator built to check memory may warn on its own first.)
        expect(dunvel, ["--rom-path", d, "--headless", "--frames", "1"], 1, None, timeout=fast,
               contains="error: out of memory loading %s (%d bytes)" % (path, huge))
    else:
        print("note: memory overcommit is unlimited here; the oversized ROM case is left out")


def group_files(dunvel, roms, tmp):
    run_args = ["--rom-path", roms, "--headless", "--frames", "30"]
    real = os.path.join(tmp, "real")
    os.mkdir(real)
    # Links are followed: the link stays, its target gets the new file and
    # keeps its permissions.
    targets = {}
    for kind, name, old in (("--wav", "a.wav", b"old"), ("--dump-misses", "m.txt", b"000100\n"),
                            ("--screenshot", "s.png", b"old")):
        target = os.path.join(real, name)
        with open(target, "wb") as f:
            f.write(old)
        os.chmod(target, 0o640)
        link = os.path.join(tmp, "link-" + name)
        os.symlink(os.path.join("real", name), link)
        targets[kind] = (target, link)
    args = run_args + ["--wav", targets["--wav"][1], "--dump-misses", targets["--dump-misses"][1],
                       "--screenshot", "29:" + targets["--screenshot"][1]]
    expect(dunvel, args, 0, None)
    for kind, (target, link) in targets.items():
        check(os.path.islink(link), "%s: the link was replaced" % kind)
        check(stat.S_IMODE(os.stat(target).st_mode) == 0o640, "%s: permissions %o" % (
            kind, stat.S_IMODE(os.stat(target).st_mode)))
    check(wav_ok(targets["--wav"][0]), "the WAV file behind the link is not complete")
    check(miss_file_ok(targets["--dump-misses"][0]) and b"000100" in open(targets["--dump-misses"][0], "rb").read(),
          "the miss file behind the link did not merge")
    try:
        png_decode(targets["--screenshot"][0])
    except Exception as e:  # noqa: BLE001
        check(False, "the screenshot behind the link: %s" % e)
    no_temporary_files(real, "links")

    # --record's path reaches ffmpeg as a file name.
    if shutil.which("ffmpeg") and shutil.which("ffprobe"):
        for name in ("-take.mp4", "take:1.mp4", "file:x.mp4"):
            expect(dunvel, run_args + ["--record", name], 0, None)
            made = os.path.join(tmp, name)
            got = ""
            if check(os.path.exists(made), "--record %s: no file %s" % (name, made)):
                p = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-show_entries",
                                    "stream=nb_read_frames", "-of", "csv=p=0", "file:" + made],
                                   stdout=subprocess.PIPE, timeout=LIMIT)
                got = p.stdout.decode().strip()
            check(got == "30", "--record %s: %r frames" % (name, got))
    else:
        print("note: ffmpeg not installed; the --record names are left out")


def mount_small_tmpfs(folder, size):
    if os.geteuid() != 0:
        return False
    return subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%s" % size, "tmpfs", folder],
                          stderr=subprocess.DEVNULL).returncode == 0


def group_full_disk(dunvel, roms, tmp):
    disk = os.path.join(tmp, "disk")
    os.mkdir(disk)
    if not mount_small_tmpfs(disk, "256k"):
        print("SKIP: no small file system can be mounted here")
        sys.exit(SKIP)
    try:
        rows = [
            # option, the file's name, the value the option takes
            ("--wav", "a.wav", lambda p: ["--wav", p]),
            ("--screenshot", "s.png", lambda p: ["--screenshot", "60:" + p]),
            ("--dump-misses", "m.txt", lambda p: ["--dump-misses", p]),
        ]
        for option, name, value in rows:
            path = os.path.join(disk, name)
            old = b"000100\n" if option == "--dump-misses" else b"the older file"
            with open(path, "wb") as f:
                f.write(old)
            # Fill the disk, leaving a little room for small files.
            filler = os.path.join(disk, "filler")
            fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
            try:
                while os.write(fd, b"\0" * 4096) > 0:
                    pass
            except OSError:
                pass
            os.close(fd)
            expect(dunvel, ["--rom-path", roms, "--headless", "--frames", "200"] + value(path), 1, None,
                   contains="error: cannot write %s: No space left on device" % path)
            check(open(path, "rb").read() == old, "%s: the older file was changed" % option)
            os.remove(filler)
            os.remove(path)
            no_temporary_files(disk, option)
    finally:
        subprocess.run(["umount", disk])


def group_signals(dunvel, roms, tmp):
    have_ffmpeg = shutil.which("ffmpeg") is not None
    for sig in ("INT", "TERM", "HUP", "QUIT", "PIPE"):
        wav, misses, video = (os.path.join(tmp, sig + ext) for ext in (".wav", ".txt", ".mp4"))
        args = [dunvel, "--rom-path", roms, "--headless", "--wav", wav, "--dump-misses", misses]
        if have_ffmpeg:
            args += ["--record", video]
        p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        banner = p.stderr.readline().decode(errors="replace")
        check(banner.startswith("[stravik] dunvel:"), "SIG%s: banner %r" % (sig, banner))
        time.sleep(0.5)
        if sig == "PIPE":
            # The reader of the standard error stream goes away; the next line
            # the program writes (its statistics at the end of the run, which
            # a frame limit would bring) meets a closed pipe. Here the run is
            # also asked to stop, so that it writes.
            p.stderr.close()
            p.send_signal(signal.SIGTERM)
        else:
            p.send_signal(getattr(signal, "SIG" + sig))
        try:
            status = p.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            check(False, "SIG%s: no end" % sig)
            continue
        if sig != "PIPE":
            rest = p.stderr.read().decode(errors="replace")
            check("[exec] native blocks" in rest, "SIG%s: no statistics at shutdown:\n%s" % (sig, rest))
        check(status == 0, "SIG%s: status %s" % (sig, status))
        check(os.path.exists(wav) and wav_ok(wav), "SIG%s: the WAV file is not complete" % sig)
        check(os.path.exists(misses) and miss_file_ok(misses), "SIG%s: no valid miss file" % sig)
        if have_ffmpeg:
            q = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=width", "-of", "csv=p=0", video],
                               stdout=subprocess.PIPE, timeout=LIMIT)
            check(q.stdout.decode().strip() == "640", "SIG%s: the video is not readable" % sig)
        no_temporary_files(tmp, "SIG" + sig)

    # SIGPIPE proper: the standard error stream is a pipe whose reader has
    # gone when the statistics are written at the end of the run.
    wav, misses = os.path.join(tmp, "pipe.wav"), os.path.join(tmp, "pipe.txt")
    r, w = os.pipe()
    p = subprocess.Popen([dunvel, "--rom-path", roms, "--headless", "--frames", "120", "--wav", wav,
                          "--dump-misses", misses], stdout=subprocess.DEVNULL, stderr=w)
    os.close(w)
    os.read(r, 1)   # the banner has begun
    os.close(r)
    try:
        status = p.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        p.kill()
        status = None
    check(status == 0, "closed standard error stream: status %s" % status)
    check(os.path.exists(wav) and wav_ok(wav), "closed standard error stream: the WAV file is not complete")
    check(os.path.exists(misses) and miss_file_ok(misses), "closed standard error stream: no valid miss file")


def group_native(dunvel, roms, tmp):
    # The routine entered at $0070C8 runs natively on the test ROM set: its
    # first instruction word becomes NOP ($4E71) in a copy of the program ROM
    # (its file holds the bytes of each word swapped). Two native routines
    # hold that word: the one entered there and the one entered on the width
    # table at $0070A8 in front of it.
    d = rom_copy(roms, tmp)
    p1 = os.path.join(d, "583-p1.p1")
    data = bytearray(open(os.path.realpath(p1), "rb").read())
    os.remove(p1)
    data[0x70C8], data[0x70C9] = 0x71, 0x4E
    with open(p1, "wb") as f:
        f.write(data)
    warning = ("warning: the ROM set's code differs from the code of 2 native routines; "
               "--verify compares them with the interpreter")
    err = expect(dunvel, ["--rom-path", d, "--headless", "--frames", "60", "--verify"], 1, warning)
    check("[verify] MISMATCH in block entered at $0070C8" in err, "no mismatch reported:\n" + err)
    # The same set in the interpreter alone: no native routine, no warning.
    err = expect(dunvel, ["--rom-path", d, "--headless", "--frames", "5", "--interp"], 0, None)
    check(not any(line.startswith("warning:") for line in err.splitlines()), "--interp warned:\n" + err)
    # The unchanged set: no warning, and a clean --verify ends with status 0.
    err = expect(dunvel, ["--rom-path", roms, "--headless", "--frames", "60", "--verify"], 0, None)
    check(not any(line.startswith("warning:") for line in err.splitlines()), "the test ROM set warned:\n" + err)


GROUPS = {"command-line": group_command_line, "rom-sets": group_rom_sets, "files": group_files,
          "full-disk": group_full_disk, "signals": group_signals, "native": group_native}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in GROUPS:
        print(__doc__)
        return 2
    group, dunvel, roms = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    tmp = tempfile.mkdtemp(prefix="dunvel-robust-")
    cwd = os.getcwd()
    os.chdir(tmp)
    try:
        GROUPS[group](dunvel, roms, tmp)
    finally:
        os.chdir(cwd)
        shutil.rmtree(tmp, ignore_errors=True)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
