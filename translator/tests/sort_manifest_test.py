#!/usr/bin/env python3
"""translator/sort_manifest.py keeps every line, moves each row with its comments,
gathers the held-elsewhere addresses, and refuses what it cannot read.

usage: sort_manifest_test.py <sort_manifest.py> <scratch dir>
"""
import os
import subprocess
import sys

SCRIPT, SCRATCH = sys.argv[1:3]
os.makedirs(SCRATCH, exist_ok=True)
failures = []

UNSORTED = """\
# header comment
quarter 1 1 routines=3 fixed=4 banked=0 system=0

# group heading
# second routine
routine_002000 entries=002000,002004 stretch=002000-002010 exits=002004
held-elsewhere 00300A,003008
routine_000100 entries=000100 stretch=000100-000110  # inline note

# loop heads
held-elsewhere 003008
# first of all
routine_000010 entries=000012,000010 stretch=000010-000020
# trailing note
"""

SORTED = """\
# header comment
quarter 1 1 routines=3 fixed=4 banked=0 system=0

# first of all
routine_000010 entries=000012,000010 stretch=000010-000020
routine_000100 entries=000100 stretch=000100-000110  # inline note
# group heading
# second routine
routine_002000 entries=002000,002004 stretch=002000-002010 exits=002004

# loop heads
held-elsewhere 003008
held-elsewhere 00300A

# trailing note
"""


def run(name, text, args=(), expect_status=0, expect_text=None, expect_message=None):
    path = os.path.join(SCRATCH, name + '.txt')
    with open(path, 'w') as f:
        f.write(text)
    r = subprocess.run([sys.executable, SCRIPT] + list(args) + [path], capture_output=True, text=True)
    with open(path) as f:
        after = f.read()
    if r.returncode != expect_status:
        failures.append('%s: exit %d, expected %d\n%s' % (name, r.returncode, expect_status, r.stderr))
    if expect_text is not None and after != expect_text:
        failures.append('%s: got\n%s' % (name, after))
    if expect_message and expect_message not in r.stderr:
        failures.append('%s: no "%s" in\n%s' % (name, expect_message, r.stderr))


run('sorts', UNSORTED, expect_text=SORTED)
run('sorted stays', SORTED, expect_text=SORTED)
run('check refuses unsorted', UNSORTED, ['--check'], 1, UNSORTED, 'is not sorted')
run('check passes sorted', SORTED, ['--check'], 0, SORTED)
run('unknown line', 'quarter 1 1\nroutine_000010 entries=000010 stretch=000010-000012\nbogus 1\n', [], 1,
    expect_message='line.txt:3: unknown line')
run('row without entries', 'quarter 1 1\nroutine_000010 stretch=000010-000012\n', [], 1,
    expect_message='routine_000010 has no readable entries=')
run('no quarter line', 'routine_000010 entries=000010 stretch=000010-000012\n', [], 1,
    expect_message='no quarter line')

for f in failures:
    print(f)
print('%d failure(s)' % len(failures))
sys.exit(1 if failures else 0)
