#!/usr/bin/env python3
"""scripts/bench-hold: a bench run through it (as ./run bench runs every bench) holds the
program whose whole wait it times to the two processors it announces; a bench started
directly holds itself the same way (its shared start runs it again under the script),
and one already held is not run again. The bench is
halvern_bench with a probe in place of Halvern: the probe writes the processors it may
run on and ends, then the bench finds no update done and fails, which does not matter
here. Without the hold the probe would see every processor of the machine.

  python3 scripts/tests/bench_hold_test.py BUILD/bin/halvern_bench
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
HOLD = os.path.join(HERE, "..", "bench-hold")
BENCH = None

PROBE = """#!/bin/sh
grep '^Cpus_allowed_list:' /proc/self/status | cut -f2 > "$NERTA_PROBE_OUT"
"""


def expand(cpus):
    """'0-2,5' -> [0, 1, 2, 5]"""
    out = []
    for part in cpus.strip().split(","):
        lo, _, hi = part.partition("-")
        out += range(int(lo), int(hi or lo) + 1)
    return out


class BenchHold(unittest.TestCase):
    def setUp(self):
        self.allowed = sorted(os.sched_getaffinity(0))
        if len(self.allowed) < 3:
            self.skipTest("fewer than three processors: a hold of two cannot be told from none")
        self.dir = tempfile.TemporaryDirectory()
        d = self.dir.name
        self.probe = os.path.join(d, "probe")
        with open(self.probe, "w") as f:
            f.write(PROBE)
        os.chmod(self.probe, 0o700)
        self.out = os.path.join(d, "probe.out")
        # The bench and the engine it embeds write only into the test's folder.
        self.env = dict(os.environ, NERTA_PROBE_OUT=self.out, TMPDIR=d, HOME=d, XDG_CONFIG_HOME=d,
                        XDG_CACHE_HOME=d, XDG_DATA_HOME=d, XDG_STATE_HOME=d, FIREBIRD_LOCK=d, FIREBIRD_TMP=d,
                        TOLMARK_REGISTRY=d, QT_QPA_PLATFORM="offscreen")
        self.env.pop("NERTA_BENCH_CPUS", None)

    def tearDown(self):
        self.dir.cleanup()

    def run_bench(self, first=None, direct=False):
        env = dict(self.env)
        if first is not None:
            env["NERTA_BENCH_CPUS"] = str(first)
        which = subprocess.run([HOLD, "--which"], env=env, capture_output=True, text=True, check=True).stdout
        start = [] if direct else [HOLD]
        r = subprocess.run(start + [BENCH, "--halvern", self.probe, "--statements", "10", "--large-only",
                                    "--large-mb", "1"], env=env, capture_output=True, text=True, timeout=600)
        self.assertTrue(os.path.exists(self.out), r.stdout + r.stderr)
        with open(self.out) as f:
            seen = expand(f.read())
        return expand(which), r.stdout, seen

    def test_the_bench_and_its_child_run_on_the_two_processors_announced(self):
        for first in (None, self.allowed[1]):
            with self.subTest(NERTA_BENCH_CPUS=first):
                held, out, seen = self.run_bench(first)
                expected = [c for c in self.allowed if c >= (first or 0)][:2]
                self.assertEqual(held, expected)
                self.assertTrue(out.startswith("held to processors %s\n" % ",".join(map(str, expected))), out)
                self.assertEqual(seen, expected, "the bench's child ran on other processors")
                self.assertEqual(out.count("held to processors"), 1, out)
                os.remove(self.out)

    def test_a_bench_started_directly_holds_itself_and_its_child(self):
        # Started from a process that may run on every processor, as a user starts it.
        for first in (None, self.allowed[1]):
            with self.subTest(NERTA_BENCH_CPUS=first):
                held, out, seen = self.run_bench(first, direct=True)
                expected = [c for c in self.allowed if c >= (first or 0)][:2]
                self.assertEqual(held, expected)
                self.assertTrue(out.startswith("held to processors %s\n" % ",".join(map(str, expected))), out)
                self.assertEqual(out.count("held to processors"), 1, "held once, not run again and again")
                self.assertEqual(seen, expected, "the bench started directly ran its child on other processors")
                os.remove(self.out)

    def test_a_bench_whose_hold_cannot_start_ends_with_2(self):
        # The script refuses (fewer than two processors from the first named): the bench
        # does not run on a machine other than the one it would name.
        env = dict(self.env, NERTA_BENCH_CPUS=str(self.allowed[-1]))
        r = subprocess.run([BENCH, "--halvern", self.probe, "--statements", "10", "--large-only", "--large-mb", "1"],
                           env=env, capture_output=True, text=True, timeout=600)
        self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
        self.assertIn("fewer than 2 processors", r.stderr)
        self.assertFalse(os.path.exists(self.out), "the bench ran unheld")

    def test_too_few_processors_from_the_first_refuse(self):
        env = dict(self.env, NERTA_BENCH_CPUS=str(self.allowed[-1]))
        r = subprocess.run([HOLD, "true"], env=env, capture_output=True, text=True)
        self.assertEqual(r.returncode, 2)
        self.assertIn("fewer than 2 processors", r.stderr)


if __name__ == "__main__":
    BENCH = os.path.abspath(sys.argv.pop(1))
    unittest.main()
