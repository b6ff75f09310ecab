#!/usr/bin/env bash
# End-to-end runs of the built program: core_end_to_end.sh CASE DUNVEL ROMDIR
# CASE: run | bad-sets | command-line | signals
set -u
case_name=$1
dunvel=$2
roms=$3
tmp=$(mktemp -d /tmp/dunvel-e2e-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0
missing_line="error: missing ROM files; see docs/running.md for the expected set"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS EXPECTED_STDERR_FILE -- ARGS...: runs the program and compares.
expect() {
  local status=$1 expected=$2; shift 3
  "$dunvel" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  [[ $got == "$status" ]] || fail "$* -> status $got, expected $status"
  if ! diff -u "$expected" "$tmp/err"; then fail "$* -> unexpected standard error"; fi
}

# A copy of the test ROM set as links; a case then replaces or removes files.
fresh_set() {
  rm -rf "$tmp/set" && mkdir "$tmp/set"
  for f in "$roms"/*; do ln -s "$f" "$tmp/set/$(basename "$f")"; done
}

case $case_name in
run)
  "$dunvel" --rom-path "$roms" --headless --frames 300 --screenshot 299:"$tmp/last.png" \
    --wav "$tmp/a.wav" --dump-misses "$tmp/misses.txt" >"$tmp/out" 2>"$tmp/err"
  status=$?
  cat "$tmp/err"
  [[ $status == 0 ]] || fail "test ROM set: status $status"
  grep -qx "\[stravik\] dunvel: [0-9]* recompiled entry points.*" "$tmp/err" || fail "no banner"
  grep -qx "\[stravik\] frame 299 -> $tmp/last.png" "$tmp/err" || fail "no screenshot line"
  [[ -s "$tmp/last.png" ]] || fail "no screenshot file"
  grep -q "^\[exec\] native blocks" "$tmp/err" || fail "no statistics"
  [[ -f "$tmp/misses.txt" ]] || fail "no miss file"
  # The same run in the interpreter alone.
  "$dunvel" --rom-path "$roms" --headless --frames 200 --interp >"$tmp/out" 2>"$tmp/err"
  status=$?
  [[ $status == 0 ]] || fail "--interp: status $status"
  grep -q "recompiled entry points, interpreter only$" "$tmp/err" || fail "--interp banner"
  # No frame at all still starts and shuts down.
  "$dunvel" --rom-path "$roms" --headless --frames 0 >"$tmp/out" 2>"$tmp/err" || fail "--frames 0"
  ;;
bad-sets)
  # Missing files: one line per file, then the summary, in loading order.
  fresh_set; rm "$tmp/set/583-c5.c5" "$tmp/set/583-s1.s1"
  printf 'error: cannot open %s\nerror: cannot open %s\n%s\n' "$tmp/set/583-c5.c5" "$tmp/set/583-s1.s1" "$missing_line" >"$tmp/want"
  expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  # A program ROM shorter than its layout row.
  fresh_set; rm "$tmp/set/583-p2.sp2"; head -c 1048576 /dev/zero >"$tmp/set/583-p2.sp2"
  printf 'error: 583-p2.sp2 is smaller than the layout expects\n%s\n' "$missing_line" >"$tmp/want"
  expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  # Short or empty system files, an empty fix ROM, a sprite pair of unequal
  # sizes: a line naming the file and what was expected, then the summary.
  while IFS='|' read -r name size line; do
    fresh_set; rm "$tmp/set/$name"; head -c "$size" /dev/zero >"$tmp/set/$name"
    printf '%s\n%s\n' "$line" "$missing_line" >"$tmp/want"
    expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  done <<'EOF'
sytl.sytl|131071|error: sytl.sytl is 131071 bytes; at least 131072 expected
sy-zt.zt|65535|error: sy-zt.zt is 65535 bytes; at least 65536 expected
sya1.sya1|0|error: sya1.sya1 is empty
583-s1.s1|0|error: 583-s1.s1 is empty
583-m1.m1|0|error: 583-m1.m1 is empty
583-c2.c2|4194303|error: 583-c1.c1 is 4194304 bytes but 583-c2.c2 is 4194303: the two files of a sprite pair must be the same size
EOF
  # A folder in place of a file.
  fresh_set; rm "$tmp/set/583-m1.m1"; mkdir "$tmp/set/583-m1.m1"
  printf 'error: cannot open %s: not a regular file\n%s\n' "$tmp/set/583-m1.m1" "$missing_line" >"$tmp/want"
  expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  # A system ROM under 128 KB.
  fresh_set; rm "$tmp/set/sy-r2.sy1"; head -c 65536 /dev/zero >"$tmp/set/sy-r2.sy1"
  printf 'error: sy-r2.sy1 is not a 128 KB system ROM\n' >"$tmp/want"
  expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  # A missing sample ROM: its line alone.
  fresh_set; rm "$tmp/set/583-v2.v2"
  printf 'error: cannot open %s\n' "$tmp/set/583-v2.v2" >"$tmp/want"
  expect 1 "$tmp/want" -- --rom-path "$tmp/set" --headless --frames 1
  # The system files come from --bios-path; the game's files stay in --rom-path.
  mkdir "$tmp/bios"; fresh_set
  for f in sy-r2.sy1 sytl.sytl sya1.sya1 sy-zt.zt; do mv "$tmp/set/$f" "$tmp/bios/alt.$f"; done
  mv "$tmp/bios/alt.sy-r2.sy1" "$tmp/bios/other.sy1"
  for f in sytl.sytl sya1.sya1 sy-zt.zt; do mv "$tmp/bios/alt.$f" "$tmp/bios/$f"; done
  "$dunvel" --rom-path "$tmp/set" --bios-path "$tmp/bios" --bios other.sy1 --headless --frames 2 \
    >"$tmp/out" 2>"$tmp/err" || { cat "$tmp/err"; fail "--bios-path and --bios"; }
  ;;
command-line)
  "$dunvel" --help >"$tmp/out" 2>"$tmp/usage"; [[ $? == 0 ]] || fail "--help status"
  [[ $(wc -l <"$tmp/usage") == 16 ]] || fail "usage is not 16 lines"
  head -1 "$tmp/usage" | grep -qx "usage: $dunvel \[options\]" || fail "usage first line"
  [[ -s "$tmp/out" ]] && fail "usage on the standard output"
  # A bad command line: one line naming the option and the value, then the usage.
  { echo "error: --frames needs a value"; cat "$tmp/usage"; } >"$tmp/want"
  expect 2 "$tmp/want" -- --frames
  { echo "error: unknown option '--bogus'"; cat "$tmp/usage"; } >"$tmp/want"
  expect 2 "$tmp/want" -- --bogus --help
  { echo "error: --screenshot '12.png' is not N:FILE"; cat "$tmp/usage"; } >"$tmp/want"
  expect 2 "$tmp/want" -- --screenshot 12.png
  expect 0 "$tmp/usage" -- -h --bogus
  # The input script is read before the ROM set.
  printf '10 coin\n20 Start\n' >"$tmp/script.txt"
  printf '%s:2: unknown button '"'"'Start'"'"'\n' "$tmp/script.txt" >"$tmp/want"
  expect 1 "$tmp/want" -- --input "$tmp/script.txt" --rom-path "$tmp/nowhere"
  printf 'error: cannot open %s\n' "$tmp/none.txt" >"$tmp/want"
  expect 1 "$tmp/want" -- --input "$tmp/none.txt" --rom-path "$tmp/nowhere"
  # A WAV file that cannot be created ends the start-up.
  "$dunvel" --rom-path "$roms" --headless --frames 1 --wav "$tmp/no/such/dir/a.wav" >"$tmp/out" 2>"$tmp/err"
  status=$?
  [[ $status == 1 ]] || fail "unwritable WAV: status $status"
  grep -qx "error: cannot write $tmp/no/such/dir/a.wav: No such file or directory" "$tmp/err" || { cat "$tmp/err"; fail "unwritable WAV: message"; }
  grep -q "^\[stravik\]" "$tmp/err" && fail "unwritable WAV: ran anyway"
  ;;
signals)
  # SIGINT as soon as the banner shows (the handlers are in place from then on,
  # even before the frame loop starts); SIGTERM once the frame loop runs.
  for sig in INT TERM; do
    rm -f "$tmp/a.wav"
    "$dunvel" --rom-path "$roms" --headless --wav "$tmp/a.wav" --dump-misses "$tmp/m.txt" \
      >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    # Signal once the run is in its frame loop (the banner comes just before it).
    for _ in $(seq 200); do
      grep -q "^\[stravik\] dunvel" "$tmp/err" && break
      sleep 0.1
    done
    [[ $sig == TERM ]] && sleep 0.5
    kill -"$sig" "$pid"
    wait "$pid"
    status=$?
    [[ $status == 0 ]] || fail "SIG$sig: status $status"
    grep -q "^\[exec\] native blocks" "$tmp/err" || fail "SIG$sig: no statistics at shutdown"
    # The WAV header was completed: RIFF size = file size - 8.
    size=$(stat -c %s "$tmp/a.wav")
    riff=$(od -An -t u4 -j 4 -N 4 "$tmp/a.wav" | tr -d ' ')
    [[ $riff == $((size - 8)) ]] || fail "SIG$sig: WAV header not completed ($riff for $size bytes)"
  done
  ;;
*)
  fail "unknown case $case_name" ;;
esac

if [[ $failures != 0 ]]; then echo "$failures failure(s)"; exit 1; fi
echo "ok"
