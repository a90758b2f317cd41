#!/usr/bin/env python3
"""bench_against (what ./run bench --against REV runs once REV's programs are built): this
tree's whole waits beside another tree's, at the smallest sizes. The two trees are two
build folders whose datasety is a wrapper that notes which tree ran what and then runs
this build's datasety, so that the test sees what the bench started, in which order:
every measure (the print, the import, the export) runs both trees' programs round by
round, taking turns in going first, on the same input; each ends in one verdict line of
this tree / REV against 1.10 with its rounds' spread, and the bench is held to two
processors. Building REV itself (./run's git archive and its own ./run build) takes a
whole build and is not run here.

  python3 scripts/tests/bench_against_test.py BUILD/bin/bench_against BUILD
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

BENCH = None
BUILD = None

WRAPPER = """#!/bin/sh
echo "{side} $1" >> "$NERTA_AGAINST_LOG"
exec "{datasety}" "$@"
"""

# The measures, their datasety command and their rounds (bench/Measure.h: seven, eleven
# where the work waits for the disc).
MEASURES = [
    ("print of the report into PDF (datasety tisk)", "tisk", 7),
    ("import of the report (datasety import)", "import", 11),
    ("export of 10 records (datasety export prod)", "export", 7),
]


def interleaved(rounds):
    """The sides of `rounds` rounds of two sides, round r starting with side r mod 2."""
    out = []
    for r in range(rounds):
        out += ["this", "other"] if r % 2 == 0 else ["other", "this"]
    return out


class BenchAgainst(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        datasety = os.path.join(BUILD, "tests", "datasety")
        trees = {}
        for side in ("this", "other"):
            tree = os.path.join(d, side)
            os.makedirs(os.path.join(tree, "tests"))
            w = os.path.join(tree, "tests", "datasety")
            with open(w, "w") as f:
                f.write(WRAPPER.format(side=side, datasety=datasety))
            os.chmod(w, 0o700)
            trees[side] = tree
        # This tree's benches make the inputs (bench_against runs BUILD/bin's makers).
        os.symlink(os.path.join(BUILD, "bin"), os.path.join(trees["this"], "bin"))
        cls.log = os.path.join(d, "runs.log")
        home = os.path.join(d, "home")
        os.makedirs(home)
        env = dict(os.environ, NERTA_AGAINST_LOG=cls.log, TMPDIR=home, HOME=home, XDG_CONFIG_HOME=home,
                   XDG_CACHE_HOME=home, XDG_DATA_HOME=home, XDG_STATE_HOME=home, FIREBIRD_LOCK=home,
                   FIREBIRD_TMP=home, TOLMARK_REGISTRY=home, QT_QPA_PLATFORM="offscreen")
        env.pop("NERTA_BENCH_CPUS", None)
        env.pop("NERTA_BENCH_HELD", None)
        cls.result = subprocess.run([BENCH, "--this", trees["this"], "--other", trees["other"], "--name", "REVIZE",
                                  "--print", "1", "--import", "10", "--export", "10"],
                                 env=env, capture_output=True, text=True, timeout=1500)
        with open(cls.log) as f:
            cls.runs = [line.split() for line in f if line.strip()]

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def output(self):
        return self.result.stdout + self.result.stderr

    def test_no_work_failed_and_the_bench_was_held(self):
        # 0 within the goals, 1 a goal missed, 3 noisy: the figures of a loaded machine may
        # say any of them; 2 is work that failed.
        self.assertIn(self.result.returncode, (0, 1, 3), self.output())
        self.assertNotIn("FAILED ", self.result.stdout)
        self.assertTrue(self.result.stdout.startswith("held to processors "), self.output())

    def test_each_measure_runs_both_trees_round_by_round_taking_turns(self):
        for what, command, rounds in MEASURES:
            with self.subTest(what):
                sides = [side for side, c in self.runs if c == command]
                # Measured once, or again (at most twice more) when the rounds spread wide:
                # each measurement is its rounds interleaved.
                self.assertIn(len(sides), [rounds * 2 * k for k in (1, 2, 3)], sides)
                times = len(sides) // (rounds * 2)
                self.assertEqual(sides, interleaved(rounds) * times)
                again = self.result.stdout.count("%s: the rounds spread" % what)
                self.assertEqual(again, times - 1, self.result.stdout)
        # One measure after the other: the print's runs, then the import's, then the export's.
        commands = [c for _, c in self.runs]
        order = [c for i, c in enumerate(commands) if i == 0 or commands[i - 1] != c]
        self.assertEqual(order, ["tisk", "import", "export"])

    def test_each_measure_ends_in_one_verdict_of_this_tree_over_rev(self):
        verdicts = [l for l in self.result.stdout.splitlines() if l.startswith("VERDICT ")]
        self.assertEqual(len(verdicts), len(MEASURES), self.result.stdout)
        for (what, _, rounds), line in zip(MEASURES, verdicts):
            with self.subTest(what):
                m = re.fullmatch(
                    r"VERDICT bench_against \| (.*) \(this tree / REVIZE\): (\d+\.\d{3}) \(rounds (\d+\.\d{3})"
                    r"\u2013(\d+\.\d{3}), (\d+) of (\d+) over, best (\d+\.\d{3}), medians (\d+\.\d{3})\), "
                    r"goal <= 1\.10: (OK|OVER|NOISY)", line)
                self.assertIsNotNone(m, line)
                self.assertEqual(m.group(1), what)
                value, lo, hi = float(m.group(2)), float(m.group(3)), float(m.group(4))
                self.assertLessEqual(lo, value)
                self.assertLessEqual(value, hi)
                self.assertEqual(int(m.group(6)), rounds)
                # The verdict follows the rule of bench/Measure.h from its own figures.
                over, best = int(m.group(5)), float(m.group(7))
                if value > 1.10 or best > 1.10 or 2 * over > rounds:
                    self.assertEqual(m.group(9), "OVER", line)
                elif over == 0:
                    self.assertEqual(m.group(9), "OK", line)
        summary = self.result.stdout.strip().splitlines()[-1]
        self.assertTrue(summary.startswith("bench_against: 3 verdicts"), summary)


if __name__ == "__main__":
    BENCH = os.path.abspath(sys.argv.pop(1))
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main()
