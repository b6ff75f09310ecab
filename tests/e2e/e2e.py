#!/usr/bin/env python3
"""End-to-end runs of the built program on the test ROM set.

usage: e2e.py CASE DUNVEL ROMDIR
CASE: wav | record | screenshot | window | input | native

wav         a headless run with --wav: the header is complete and the spectrum
            holds the FM note (440 Hz), the SSG tone (880 Hz) and, while it
            lasts, the ADPCM-A burst (660 Hz).
record      --record with the real ffmpeg: frame count, size and rate of the
            video, and its content against --screenshot of the same frame; a
            recording that fails ends the run with status 1.
screenshot  --screenshot files pass pngcheck and decode to the picture.
window      the program in a window under Xvfb (SDL's X11 driver): the window,
            grabbed with ffmpeg's x11grab, shows the --scale'd picture.
input       an --input script reaches the game program, which shows the held
            controls on fix row 28 of the picture.
native      the game program calls the rebuilt sprite chain placement, which
            runs as native code: --verify checks every native block against
            the interpreter without a mismatch, --dump-misses writes the
            interpreted entries sorted, and the picture of a native run is
            that of an interpreter-only (--interp) run.

Exit status 0 on success, 1 on failure, 77 when a tool the case needs
(ffmpeg, ffprobe, pngcheck, xvfb-run) is not installed.
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
WIDTH, HEIGHT = 320, 224
RATE = 55555
FRAME_RATE = 59.185606
FRAMES_PER_FRAME = 4000000 / 72 / FRAME_RATE  # sample frames per video frame, 938.67

failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
        print("FAIL: " + msg)
    return cond


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        sys.exit(SKIP)


def run_dunvel(dunvel, roms, args, env=None, timeout=60):
    cmd = [dunvel, "--rom-path", roms] + args
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, timeout=timeout)
    err = p.stderr.decode(errors="replace")
    check(p.returncode == 0, "%s -> status %d\n%s" % (" ".join(cmd), p.returncode, err))
    return err


# --- PNG ------------------------------------------------------------------

def png_decode(path):
    """Returns (width, height, rows of RGB bytes); checks every chunk's CRC."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        ctype, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(ctype + body) != crc:
            raise ValueError("%s: bad CRC in %s" % (path, ctype))
        if ctype == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif ctype == b"IDAT":
            idat += body
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(path + ": not 8-bit RGB")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 0xFF
            elif ftype == 2:
                line[i] = (line[i] + b) & 0xFF
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        prev = line
        rows.append(bytes(line) if bpp == 3 else bytes(v for k, v in enumerate(line) if k % 4 != 3))
    return w, h, rows


def rgb_at(rows, x, y):
    return tuple(rows[y][3 * x:3 * x + 3])


def picture_difference(a, b):
    """Mean absolute difference per channel of two pictures of equal size."""
    total = sum(sum(abs(p - q) for p, q in zip(ra, rb)) for ra, rb in zip(a, b))
    return total / (len(a) * len(a[0]))


# --- WAV ------------------------------------------------------------------

def goertzel(samples, freq):
    """Amplitude of the component at freq in samples (a single DFT bin)."""
    w = 2 * math.pi * freq / RATE
    coeff = 2 * math.cos(w)
    s1 = s2 = 0.0
    for v in samples:
        s1, s2 = v + coeff * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return 2 * math.sqrt(max(power, 0.0)) / len(samples)


def peak(samples, lo, hi):
    """The frequency of the strongest 1 Hz bin from lo to hi."""
    return max(range(lo, hi + 1), key=lambda f: goertzel(samples, f))


def case_wav(dunvel, roms, tmp):
    frames = 300
    wav = os.path.join(tmp, "a.wav")
    run_dunvel(dunvel, roms, ["--headless", "--frames", str(frames), "--wav", wav])
    data = open(wav, "rb").read()
    if not check(len(data) >= 44, "WAV file shorter than its header"):
        return
    (riff, riff_size, wave, fmt, fmt_size, pcm, channels, rate, byte_rate, align, bits, tag,
     data_size) = struct.unpack("<4sI4s4sIHHIIHH4sI", data[:44])
    check((riff, wave, fmt, tag) == (b"RIFF", b"WAVE", b"fmt ", b"data"), "WAV chunk names")
    check((fmt_size, pcm, channels, rate, byte_rate, align, bits) == (16, 1, 2, RATE, 4 * RATE, 4, 16),
          "WAV format: %r" % ((fmt_size, pcm, channels, rate, byte_rate, align, bits),))
    check(data_size == len(data) - 44, "data size %d, file holds %d bytes" % (data_size, len(data) - 44))
    check(riff_size == len(data) - 8, "RIFF size %d, file is %d bytes" % (riff_size, len(data)))
    n = (len(data) - 44) // 4
    check(abs(n - frames * FRAMES_PER_FRAME) <= 2 * FRAMES_PER_FRAME,
          "%d sample frames for %d video frames" % (n, frames))
    pcm_samples = struct.unpack("<%dh" % (2 * n), data[44:44 + 4 * n])
    left, right = pcm_samples[0::2], pcm_samples[1::2]

    # The game sends its sound command right after boot: sound within 20 frames.
    onset = next((k for k, v in enumerate(left) if abs(v) > 100), n)
    if not check(onset < 20 * FRAMES_PER_FRAME, "sound starts at sample frame %d" % onset):
        return
    second = RATE
    early = (onset + second // 20, onset + second * 35 // 100)  # the ADPCM-A burst lasts 0.66 s
    late = (onset + 3 * second // 2, onset + 5 * second // 2)
    if not check(late[1] <= n, "the run is too short for the late window"):
        return
    off = (330, 550, 770, 990, 1100)  # none of the three sounds, nor their harmonics
    for name, channel in (("left", left), ("right", right)):
        for window, present, absent in ((early, (440, 660, 880), ()), (late, (440, 880), (660,))):
            seg = channel[window[0]:window[1]]
            noise = max(goertzel(seg, f) for f in off)
            print("%s %d-%d: %s" % (name, window[0], window[1], ", ".join(
                "%d Hz %.0f" % (f, goertzel(seg, f)) for f in present + absent + off)))
            for f in present:
                a = goertzel(seg, f)
                check(a > 200 and a > 20 * noise,
                      "%s %d-%d: %d Hz amplitude %.0f, off-tone %.0f" % (name, window[0], window[1], f, a, noise))
            for f in absent:
                a = goertzel(seg, f)
                check(a < 5 * max(noise, 2.0),
                      "%s %d-%d: %d Hz amplitude %.0f after the burst ended" % (name, window[0], window[1], f, a))
    # The peaks sit on the expected frequencies: FM 439.97 Hz, SSG 880.28 Hz, ADPCM-A 660 Hz.
    seg = left[late[0]:late[0] + second]
    check(peak(seg, 430, 450) == 440, "FM note peak at %d Hz" % peak(seg, 430, 450))
    check(peak(seg, 870, 890) == 880, "SSG tone peak at %d Hz" % peak(seg, 870, 890))
    seg = left[early[0]:early[1]]
    check(abs(peak(seg, 640, 680) - 660) <= 3, "ADPCM-A peak at %d Hz" % peak(seg, 640, 680))


# --- video file and screenshots ---------------------------------------------

def ffprobe(path, entries):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                          "-show_entries", "stream=" + ",".join(entries), "-of", "default=nw=1", path],
                         stdout=subprocess.PIPE, timeout=60).stdout.decode()
    return dict(line.split("=", 1) for line in out.split() if "=" in line)


def video_frame(path, index):
    """Frame index of the video, brought back to 320x224, as rows of RGB bytes."""
    raw = subprocess.run(["ffmpeg", "-loglevel", "error", "-i", path, "-vf",
                          "select=eq(n\\,%d),scale=%d:%d:flags=neighbor" % (index, WIDTH, HEIGHT),
                          "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                         stdout=subprocess.PIPE, timeout=60).stdout
    if len(raw) != WIDTH * HEIGHT * 3:
        return None
    return [raw[y * WIDTH * 3:(y + 1) * WIDTH * 3] for y in range(HEIGHT)]


def case_record(dunvel, roms, tmp):
    need("ffmpeg", "ffprobe")
    frames = 90
    out_dir = os.path.join(tmp, "out dir")
    os.mkdir(out_dir)
    video = os.path.join(out_dir, "run; 'one'.mp4")  # one argument, whatever it holds
    shot = os.path.join(tmp, "f60.png")
    run_dunvel(dunvel, roms, ["--headless", "--frames", str(frames), "--record", video,
                              "--screenshot", "60:" + shot])
    if not check(os.path.getsize(video) > 0 if os.path.exists(video) else False, "no video file"):
        return
    info = ffprobe(video, ["nb_read_frames", "width", "height", "r_frame_rate", "avg_frame_rate"])
    check(info.get("nb_read_frames") == str(frames), "video frames: %s" % info.get("nb_read_frames"))
    # The recorder doubles the 320x224 picture (nearest neighbour).
    check((info.get("width"), info.get("height")) == (str(2 * WIDTH), str(2 * HEIGHT)),
          "video size %sx%s" % (info.get("width"), info.get("height")))
    for key in ("r_frame_rate", "avg_frame_rate"):
        num, _, den = info.get(key, "0/1").partition("/")
        rate = float(num) / float(den or 1) if float(den or 1) else 0
        check(abs(rate - FRAME_RATE) < 0.01, "%s %s" % (key, info.get(key)))
    # Video frame k is the picture of frame k: frame 60 matches its screenshot.
    _, _, expected = png_decode(shot)
    got = video_frame(video, 60)
    if check(got is not None, "frame 60 not read back from the video"):
        diff = picture_difference(got, expected)
        check(diff < 6, "video frame 60 differs from the screenshot of frame 60 by %.1f per channel" % diff)
        first = video_frame(video, 0)
        check(first is not None and picture_difference(first, expected) > 3 * diff + 5,
              "video frame 0 is as close to frame 60 as frame 60 itself")

    # A recording that fails (ffmpeg knows no container for the name and stops
    # reading) lets the run go on to its end, which then reports status 1.
    late_shot = os.path.join(tmp, "after the failure.png")
    p = subprocess.run([dunvel, "--rom-path", roms, "--headless", "--frames", str(frames), "--record",
                        os.path.join(tmp, "clip.no-such-container"), "--screenshot", "80:" + late_shot],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    err = p.stderr.decode(errors="replace")
    check(p.returncode == 1, "a failed recording ended with status %d\n%s" % (p.returncode, err))
    check("warning: ffmpeg stopped reading; recording ended\n" in err, "no warning for the failed recording:\n" + err)
    check(os.path.exists(late_shot), "the run did not go on after the recording failed")


def case_screenshot(dunvel, roms, tmp):
    need("pngcheck")
    paths = [os.path.join(tmp, name) for name in ("f0.png", "f150.png", "f150 again.png")]
    err = run_dunvel(dunvel, roms, ["--headless", "--frames", "151", "--screenshot", "0:" + paths[0],
                                    "--screenshot", "150:" + paths[1], "--screenshot", "150:" + paths[2],
                                    "--screenshot", "151:" + os.path.join(tmp, "never.png")])
    for frame, path in ((0, paths[0]), (150, paths[1]), (150, paths[2])):
        check("[stravik] frame %d -> %s\n" % (frame, path) in err, "no screenshot line for " + path)
        p = subprocess.run(["pngcheck", "-v", path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        check(p.returncode == 0, "pngcheck %s:\n%s" % (path, p.stdout.decode(errors="replace")))
        check(os.path.getsize(path) == 215347, "%s is %d bytes" % (path, os.path.getsize(path)))
    check(not os.path.exists(os.path.join(tmp, "never.png")), "a screenshot of a frame that never ran")
    w, h, f150 = png_decode(paths[1])
    check((w, h) == (WIDTH, HEIGHT), "screenshot size %dx%d" % (w, h))
    check(png_decode(paths[2])[2] == f150, "two screenshots of one frame differ")
    # The picture: dark blue backdrop above the palette split, dark green below it.
    check(rgb_at(f150, 319, 0) == (0x04, 0x04, 0x65), "backdrop above the split: %r" % (rgb_at(f150, 319, 0),))
    check(rgb_at(f150, 319, 223) == (0x04, 0x55, 0x04), "backdrop below the split: %r" % (rgb_at(f150, 319, 223),))
    check(png_decode(paths[0])[2] != f150, "frame 0 already shows the finished picture")


# --- window -----------------------------------------------------------------

SCREEN_W, SCREEN_H, SCALE = 1024, 768, 2


def case_window(dunvel, roms, tmp):
    need("xvfb-run", "Xvfb", "xauth", "ffmpeg")
    for attempt in range(3):
        p = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (SCREEN_W, SCREEN_H),
                            sys.executable, os.path.abspath(__file__), "window-inner", dunvel, roms, tmp],
                           stderr=subprocess.PIPE, timeout=90)
        err = p.stderr.decode(errors="replace")
        sys.stderr.write(err)
        # Another X server may take the display number that -a picked: try again.
        if "Xvfb failed to start" not in err:
            break
    check(p.returncode == 0, "window run under Xvfb: status %d" % p.returncode)


def case_window_inner(dunvel, roms, tmp):
    # SDL's disk audio driver writes what reaches the audio device into a file.
    device_out = os.path.join(tmp, "device.raw")
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=device_out)
    ref = os.path.join(tmp, "f120.png")
    frames = 300  # five seconds at the machine's frame rate
    wav = os.path.join(tmp, "window.wav")
    proc = subprocess.Popen([dunvel, "--rom-path", roms, "--frames", str(frames), "--scale", str(SCALE),
                             "--screenshot", "120:" + ref, "--wav", wav], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    start = time.monotonic()
    while not os.path.exists(ref) and proc.poll() is None and time.monotonic() - start < 30:
        time.sleep(0.05)
    time.sleep(0.3)  # the screenshot is written before the frame is shown
    grab = subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0",
                           "-video_size", "%dx%d" % (SCREEN_W, SCREEN_H), "-i", os.environ["DISPLAY"],
                           "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                          stdout=subprocess.PIPE, timeout=30).stdout
    still_running = proc.poll() is None
    try:
        _, err = proc.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        proc.kill()
        _, err = proc.communicate()
    elapsed = time.monotonic() - start
    err = err.decode(errors="replace")
    check(proc.returncode == 0, "windowed run: status %s\n%s" % (proc.returncode, err))
    # The window changes nothing of the machine: a headless run of as many frames
    # gives the same sound and the same picture.
    headless_wav, headless_ref = os.path.join(tmp, "headless.wav"), os.path.join(tmp, "headless120.png")
    run_dunvel(dunvel, roms, ["--headless", "--frames", str(frames), "--wav", headless_wav,
                              "--screenshot", "120:" + headless_ref])
    for a, b in ((wav, headless_wav), (ref, headless_ref)):
        same = os.path.exists(a) and os.path.exists(b) and open(a, "rb").read() == open(b, "rb").read()
        check(same, "%s and %s differ" % (os.path.basename(a), os.path.basename(b)))
    if "warning: no sound" in err:
        print("note: SDL has no disk audio driver here; the audio device output is not checked")
    else:
        check_device_audio(device_out, wav, frames)
    check(still_running, "the window had closed before it was grabbed")
    # Paced at 59.19 frames per second, 300 frames take about five seconds.
    check(elapsed > 0.8 * frames / FRAME_RATE, "%d frames took %.2f s: not paced" % (frames, elapsed))
    if not check(len(grab) == SCREEN_W * SCREEN_H * 3, "screen grab of %d bytes" % len(grab)):
        return
    if not check(os.path.exists(ref), "no screenshot of frame 120"):
        return
    _, _, picture = png_decode(ref)

    def screen(x, y):
        return tuple(grab[3 * (y * SCREEN_W + x):3 * (y * SCREEN_W + x) + 3])

    # The window: the bounding box of the two backdrop colours on the screen.
    backdrops = {rgb_at(picture, 319, 0), rgb_at(picture, 319, 223)}
    xs, ys = [], []
    for y in range(0, SCREEN_H):
        row = grab[3 * y * SCREEN_W:3 * (y + 1) * SCREEN_W]
        for x in range(0, SCREEN_W):
            if tuple(row[3 * x:3 * x + 3]) in backdrops:
                xs.append(x)
                ys.append(y)
                break
        for x in range(SCREEN_W - 1, -1, -1):
            if tuple(row[3 * x:3 * x + 3]) in backdrops:
                xs.append(x)
                break
    if not check(xs, "the picture is not on the screen"):
        return
    x0, y0 = min(xs), min(ys)
    w, h = max(xs) - x0 + 1, max(ys) - y0 + 1
    check((w, h) == (SCALE * WIDTH, SCALE * HEIGHT), "window picture %dx%d at (%d, %d)" % (w, h, x0, y0))
    # Every picture pixel fills a SCALE x SCALE block; only the animated sprite may differ.
    different = 0
    for y in range(HEIGHT):
        for x in range(WIDTH):
            want = rgb_at(picture, x, y)
            block = {screen(x0 + SCALE * x + i, y0 + SCALE * y + j) for i in range(SCALE) for j in range(SCALE)
                     if x0 + SCALE * x + i < SCREEN_W and y0 + SCALE * y + j < SCREEN_H}
            if block != {want}:
                different += 1
    print("window picture %dx%d at (%d, %d); %d pixels differ from the screenshot" % (w, h, x0, y0, different))
    check(different < WIDTH * HEIGHT // 100,
          "%d of %d pixels differ between the window and the screenshot" % (different, WIDTH * HEIGHT))


def check_device_audio(path, wav_path, frames):
    """What reached the audio device is the sound of the WAV file: the queue pads
    with silence when it runs low and drops a batch when it runs long, but every
    stretch of sound in between is a verbatim copy."""
    device = open(path, "rb").read() if os.path.exists(path) else b""
    wav = open(wav_path, "rb").read()[44:] if os.path.exists(wav_path) else b""
    block = 128 * 4  # 128 sample frames
    sound = copied = 0
    for pos in range(0, len(device) - block + 1, block):
        piece = device[pos:pos + block]
        if piece.count(0) == block:
            continue
        sound += 1
        copied += wav.find(piece) >= 0
    print("audio device: %d blocks of 128 sample frames with sound, %d of them copies of the WAV's" %
          (sound, copied))
    check(copied >= 0.7 * sound, "only %d of %d blocks of the device's sound come from the WAV" % (copied, sound))
    check(copied * 128 >= 0.5 * frames * FRAMES_PER_FRAME,
          "only %d sample frames of the run's sound reached the audio device" % (copied * 128))


# --- scripted input ---------------------------------------------------------

# Cells of fix row 28 (from column 2) and the control each shows; see testrom/README.md.
# (The blank cell after the test switch lies under a sprite.)
INPUT_ROW_Y = (28 - 2) * 8
INPUT_CELLS = (["p1 " + c for c in "UDLRABCD"] + [None] + ["p2 " + c for c in "UDLRABCD"] + [None]
               + ["start", "select", "start2", "select2", None, "coin", "coin2", "service", None, "test"])


def lit_cells(rows):
    """The controls whose cell on the input row holds anything but the backdrop."""
    backdrop = rgb_at(rows, 319, 223)
    lit = set()
    for k, name in enumerate(INPUT_CELLS):
        x0 = (2 + k) * 8
        if any(rgb_at(rows, x0 + i, INPUT_ROW_Y + j) != backdrop for i in range(8) for j in range(8)):
            lit.add(name or "blank cell %d" % k)
    return lit


def case_input(dunvel, roms, tmp):
    script = os.path.join(tmp, "input.txt")
    with open(script, "w") as f:
        f.write("# held from frame 100 to 140\n")
        f.write("100-140 up+a+c+p2right+p2d+start+coin2+service+test\n")
        f.write("150 b   # one frame: held for six, 150 to 155\n")
        f.write("170-171 coin+select+start2+p2up\n")
    shots = (90, 101, 120, 140, 143, 155, 158, 172, 190)
    args = ["--headless", "--frames", "200", "--input", script]
    for n in shots:
        args += ["--screenshot", "%d:%s" % (n, os.path.join(tmp, "f%d.png" % n))]
    run_dunvel(dunvel, roms, args)
    held = {"p1 U", "p1 A", "p1 C", "p2 R", "p2 D", "start", "coin2", "service", "test"}
    # The game reads the controls of frame j after its vertical blank; picture j + 1 shows them.
    expected = {90: set(), 101: held, 120: held, 140: held, 143: set(), 155: {"p1 B"}, 158: set(),
                172: {"coin", "select", "start2", "p2 U"}, 190: set()}
    for n in shots:
        _, _, rows = png_decode(os.path.join(tmp, "f%d.png" % n))
        got = lit_cells(rows)
        check(got == expected[n], "frame %d shows %s, expected %s" % (n, sorted(got), sorted(expected[n])))


# --- native code -------------------------------------------------------------

def case_native(dunvel, roms, tmp):
    # The calendar clock otherwise follows the host's time, and the boot's
    # clock read with it: a fixed time makes the runs repeat exactly.
    env = dict(os.environ, OV_RTC="2026-01-02 03:04:05")
    frames, shot = 300, 150
    misses = os.path.join(tmp, "misses.txt")
    pictures = {mode: os.path.join(tmp, mode + ".png") for mode in ("verify", "native", "interp")}
    err = run_dunvel(dunvel, roms, ["--headless", "--frames", str(frames), "--verify", "--dump-misses", misses,
                                    "--screenshot", "%d:%s" % (shot, pictures["verify"])], env=env)
    print(err, end="")
    check("[verify] MISMATCH" not in err, "the verified run reports a mismatch")
    checked = [line for line in err.splitlines() if line.startswith("[verify] ")]
    if check(len(checked) == 1, "verify statistics lines: %r" % checked):
        words = checked[0].split()
        check(words[2:4] == ["blocks", "checked,"] and int(words[1]) > 0 and words[4:] == ["0", "mismatches"],
              "verify statistics: " + checked[0])
    native_blocks = [line for line in err.splitlines() if line.startswith("[exec] native blocks ")]
    if check(len(native_blocks) == 1, "exec statistics lines: %r" % native_blocks):
        blocks = int(native_blocks[0].split()[3].rstrip(","))
        check(blocks > 0, "no native block ran: " + native_blocks[0])

    # The miss file: the entries the interpreter ran, "%06X" a line, ascending;
    # the game program's own code is among them, the rebuilt routine's entry not.
    lines = open(misses).read().split("\n") if os.path.exists(misses) else []
    check(lines and lines[-1] == "", "the miss file does not end in a newline")
    listed = lines[:-1]
    check(all(len(a) == 6 and a == a.upper() and all(c in "0123456789ABCDEF" for c in a) for a in listed),
          "miss file lines not in the form %06X: " + repr([a for a in listed if len(a) != 6][:5]))
    addresses = [int(a, 16) for a in listed if len(a) == 6]
    check(addresses == sorted(set(addresses)), "the miss file is not ascending")
    check(0x0F0000 in addresses, "the game program's entry $0F0000 is not listed as a miss")
    check(0x0070C8 not in addresses, "the native routine's entry $0070C8 is listed as a miss")
    check("[exec] %d new entry points; %s now lists %d\n" % (len(addresses), misses, len(addresses)) in err,
          "no miss file line for %d entries" % len(addresses))

    err = run_dunvel(dunvel, roms, ["--headless", "--frames", str(shot + 1), "--screenshot",
                                    "%d:%s" % (shot, pictures["native"])], env=env)
    check("[verify]" not in err, "verify lines without --verify")
    run_dunvel(dunvel, roms, ["--headless", "--frames", str(shot + 1), "--interp", "--screenshot",
                              "%d:%s" % (shot, pictures["interp"])], env=env)
    decoded = {mode: png_decode(path)[2] for mode, path in pictures.items() if os.path.exists(path)}
    if not check(len(decoded) == 3, "screenshots missing: %r" % sorted(set(pictures) - set(decoded))):
        return
    check(decoded["native"] == decoded["interp"], "native and interpreter-only runs give different pictures "
          "(%.2f per channel)" % picture_difference(decoded["native"], decoded["interp"]))
    check(decoded["verify"] == decoded["native"], "verification changes the picture")
    # The full-size emblem chain (four sprites of 16 pixels from x 24, 64 lines
    # from line 40: a disc round (56, 72)) stands where the routine's position
    # words put it: its first and its last sprite are drawn.
    backdrop = rgb_at(decoded["native"], 319, 0)
    for x, y in ((28, 68), (76, 68)):
        check(any(rgb_at(decoded["native"], x + i, y + j) != backdrop for i in range(8) for j in range(8)),
              "no emblem sprite near (%d, %d)" % (x, y))


CASES = {"wav": case_wav, "record": case_record, "screenshot": case_screenshot, "window": case_window,
         "window-inner": case_window_inner, "input": case_input, "native": case_native}


def main():
    if len(sys.argv) != 4 and not (len(sys.argv) == 5 and sys.argv[1] == "window-inner"):
        print(__doc__)
        return 2
    case, dunvel, roms = sys.argv[1], sys.argv[2], sys.argv[3]
    if case not in CASES:
        print(__doc__)
        return 2
    if case == "window-inner":
        CASES[case](dunvel, roms, sys.argv[4])
    else:
        tmp = tempfile.mkdtemp(prefix="dunvel-e2e-")
        try:
            CASES[case](dunvel, roms, tmp)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
