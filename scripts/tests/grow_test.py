#!/usr/bin/env python3
"""scripts/grow: its judge on toy parsers run as it runs the replay programs (one whose
time grows with the square of its input, one whose memory is thirty times its input, one
linear, one that reports a finding of its target), its judge on a table of measured runs,
the memory goal (4 x the input + 64 MB) and the README's list of roads past it, and its
inflaters' output still of the format inflated and of the size asked for.

  python3 scripts/tests/grow_test.py
"""
import importlib.machinery
import importlib.util
import base64
import json
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
_loader = importlib.machinery.SourceFileLoader("grow", os.path.join(HERE, "..", "grow"))
_spec = importlib.util.spec_from_loader("grow", _loader)
grow = importlib.util.module_from_spec(_spec)
_loader.exec_module(grow)

MB = grow.MB

# The toy parsers: each reads the file named last on its command line.
QUADRATIC = """import sys
data = open(sys.argv[-1], 'rb').read()
for i in range(0, len(data), 1024):
    data.find(b'\\xff', 0, i)
"""
AMPLIFYING = """import sys
data = open(sys.argv[-1], 'rb').read()
copy = bytearray(30 * len(data))
for i in range(0, len(copy), 4096):
    copy[i] = 1
"""
LINEAR = """import sys
data = open(sys.argv[-1], 'rb').read()
for _ in range(8):
    data.count(b'a')
copy = bytes(data) + b'x'
"""

# A target's finding in a run that ended well otherwise (nerta_fuzz::ReportFinding): its
# line, then the finding's exit code; without the line, the code alone.
FINDING = """import sys
sys.stderr.buffer.write('NÁLEZ: odmítnuto až po sestavení stran (více než 50)\\n'.encode('utf-8'))
sys.exit(3)
"""
FINDING_SILENT = """import sys
sys.exit(3)
"""


def run_toy(source, sizes):
    """The verdict of the judge over the toy parser's runs at the sizes, as scripts/grow
    runs a replay program (a child under limits, its time and peak from wait4)."""
    with tempfile.TemporaryDirectory() as work:
        toy = os.path.join(work, "toy.py")
        with open(toy, "w") as f:
            f.write(source)
        program = [sys.executable, "-S", toy]

        def run(n):
            path = os.path.join(work, "vstup")
            with open(path, "wb") as f:
                f.write(b"a" * n)
            r = grow.run_input(program, path, work)
            os.unlink(path)
            return r

        base = run(16)
        runs = [run(n) for n in sizes]
        return grow.judge(base, runs), runs


class ToyParsers(unittest.TestCase):
    SIZES = [1 * MB, 4 * MB, 16 * MB]

    def test_quadratic_time_fails(self):
        (ok, why), runs = run_toy(QUADRATIC, self.SIZES)
        self.assertFalse(ok, [(r.size, r.cpu) for r in runs])
        self.assertIn("čas na bajt", why)

    def test_a_road_of_thirty_times_its_input_fails_the_goal(self):
        # 30 x 4 MB = 120 MB over the start, past 4 x 4 MB + 64 MB = 80 MB.
        (ok, why), runs = run_toy(AMPLIFYING, [4 * MB])
        self.assertFalse(ok, [(r.size, r.peak) for r in runs])
        self.assertIn("nad cíl 80 MB (4x vstup + 64 MB) při 4 MB", why)

    def test_linear_holds(self):
        (ok, why), runs = run_toy(LINEAR, self.SIZES)
        self.assertTrue(ok, (why, [(r.size, r.cpu, r.peak) for r in runs]))

    def test_a_crash_and_the_time_limit_fail(self):
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, "vstup")
            with open(path, "wb") as f:
                f.write(b"x")
            toy = os.path.join(work, "toy.py")
            with open(toy, "w") as f:
                f.write("import os\nos.abort()\n")
            r = grow.run_input([sys.executable, "-S", toy], path, work)
            self.assertEqual(r.failure, "pád (signál 6)")
            with open(toy, "w") as f:
                f.write("while True:\n    pass\n")
            r = grow.run_input([sys.executable, "-S", toy], path, work, cpu_limit=1)
            self.assertEqual(r.failure, "čas > 1 s")
            # Nothing but the toy and the input is left in the work folder.
            self.assertEqual(sorted(os.listdir(work)), ["toy.py", "vstup"])

    def test_a_finding_of_the_target_fails_with_its_line(self):
        (ok, why), runs = run_toy(FINDING, [MB])
        self.assertEqual(runs[0].failure, "odmítnuto až po sestavení stran (více než 50)")
        self.assertFalse(ok)
        self.assertEqual(why, "odmítnuto až po sestavení stran (více než 50) při 1 MB")
        (ok, why), runs = run_toy(FINDING_SILENT, [MB])
        self.assertFalse(ok)
        self.assertEqual(runs[0].failure, "nález cíle (kód 3)")


class Judge(unittest.TestCase):
    def test_table(self):
        R = grow.Run
        base = R(100, 0.2, 50 * MB)
        cases = [
            # (name, runs, holds, fragment of the reason)
            ("linear time", [R(MB, 0.4, 60 * MB), R(8 * MB, 1.8, 90 * MB), R(64 * MB, 13.0, 250 * MB)], True, ""),
            ("quadratic time", [R(MB, 0.3, 60 * MB), R(8 * MB, 2.0, 90 * MB), R(64 * MB, 40.0, 250 * MB)], False,
             "čas na bajt"),
            ("tiny times do not judge", [R(MB, 0.2, 60 * MB), R(8 * MB, 0.21, 60 * MB), R(64 * MB, 0.9, 60 * MB)], True,
             ""),
            # 4 x 8 MB + 64 MB = 96 MB over the seed's 50 MB: 146 MB is the most that holds.
            ("memory at the goal", [R(MB, 0.3, 60 * MB), R(8 * MB, 0.5, 146 * MB)], True, ""),
            ("memory just past the goal", [R(MB, 0.3, 60 * MB), R(8 * MB, 0.5, 147 * MB)], False,
             "nad cíl 96 MB (4x vstup + 64 MB) při 8 MB"),
            ("a road of 30 x its input", [R(MB, 0.3, 50 * MB + 30 * MB), R(8 * MB, 0.8, 50 * MB + 240 * MB)], False,
             "paměť 240 MB (30.0x vstupu) nad cíl 96 MB (4x vstup + 64 MB) při 8 MB"),
            ("a square seen between the two largest sizes only",
             [R(MB, 0.2, 60 * MB), R(8 * MB, 0.3, 90 * MB), R(64 * MB, 6.6, 250 * MB)], False, "čas na bajt"),
            ("a refusal at a size (fast, exit 0)", [R(MB, 0.3, 60 * MB), R(64 * MB, 0.4, 120 * MB)], True, ""),
            ("a crash", [R(MB, 0.3, 60 * MB), R(8 * MB, 0.1, 60 * MB, "pád (signál 11)")], False, "pád"),
            # Linear, but seconds a megabyte: 13 s for 1 MB (a picture of one pixel inflated
            # from 1 MB of data) fails; 1 MB at 5 s holds.
            ("seconds a megabyte", [R(256 * 1024, 3.6, 50 * MB), R(MB, 13.6, 52 * MB)], False,
             "čas 13.6 s na MB vstupu (nejvýš 5 s) při 256 kB"),
            ("five seconds a megabyte", [R(256 * 1024, 1.0, 50 * MB), R(MB, 5.2, 52 * MB)], True, ""),
            # The print target's late refusal: a run as fast as a refusal, its finding fails.
            ("a finding of the target", [R(64 * 1024, 0.4, 70 * MB),
                                         R(MB, 0.2, 66 * MB, "odmítnuto až po sestavení stran (více než 50)")],
             False, "odmítnuto až po sestavení stran (více než 50) při 1 MB"),
        ]
        # An axis that multiplies a count (the iterations of a key derivation) in a file of one
        # size: its time is judged per count, linear holds and a square fails.
        def counted(n, cpu):
            r = R(2600, cpu, 55 * MB)
            r.n, r.counted = n, True
            return r

        cases += [
            ("linear in the count", [counted(2048, 0.21), counted(262144, 1.0), counted(2097152, 7.0)], True, ""),
            ("a square in the count", [counted(2048, 0.21), counted(262144, 1.0), counted(2097152, 50.0)], False,
             "čas na bajt"),
        ]
        for name, runs, holds, fragment in cases:
            ok, why = grow.judge(base, runs)
            self.assertEqual(ok, holds, (name, why))
            self.assertIn(fragment, why, name)

    def test_the_readme_s_roads_past_the_goal(self):
        # A road the README states at 32 x holds at 30 x and fails at 40 x; a road it does
        # not name is judged by the goal, and 30 x fails it.
        readme = """# Nerta
### Roads past the memory goal

Text before the table.

| target | cells | multiple | reason |
|---|---|---|---|
| `tisk` | `uzly/zarizeni-*`, `radky/zarizeni-2024` | 32x | the facility print builds the whole document |
| hlaseni | * | 6,5× | the loader's copy |

## What it needs
| not | the | list | here |
"""
        ex = grow.exceptions_of(readme)
        self.assertEqual([(e.target, e.multiple) for e in ex], [("tisk", 32.0), ("hlaseni", 6.5)])
        facility = grow.goal_of("tisk", "uzly/zarizeni-2024", ex)
        self.assertEqual((facility.per_byte, facility.reason), (32.0, "the facility print builds the whole document"))
        self.assertEqual(grow.goal_of("tisk", "radky/zarizeni-2024", ex).per_byte, 32.0)
        self.assertEqual(grow.goal_of("hlaseni", "znaky", ex).per_byte, 6.5)
        other = grow.goal_of("tisk", "uzly/puvodce-2021", ex)
        self.assertEqual((other.per_byte, other.constant), (4, 64 * MB))
        self.assertEqual(grow.goal_of("pripravena", "uzly/zarizeni-2024", ex).per_byte, 4)
        R = grow.Run
        base = R(100, 0.2, 50 * MB)
        at30 = [R(MB, 0.3, 50 * MB + 30 * MB), R(64 * MB, 8.0, 50 * MB + 30 * 64 * MB)]
        at40 = [R(MB, 0.3, 50 * MB + 40 * MB), R(64 * MB, 9.0, 50 * MB + 40 * 64 * MB)]
        self.assertEqual(grow.judge(base, at30, facility), (True, ""))
        ok, why = grow.judge(base, at40, facility)
        self.assertFalse(ok)
        self.assertIn("nad cíl 2112 MB (32x vstup + 64 MB) při 64 MB", why)
        self.assertFalse(grow.judge(base, at30, other)[0])
        # A list the judge cannot read is an error, not an empty list.
        for bad in ("| t | c | m | r |\n|---|---|---|---|\n| tisk | * | many | why |\n",
                    "| t | c | m | r |\n|---|---|---|---|\n| tisk | * | 8x |\n",
                    "| t | c | m | r |\n|---|---|---|---|\n| tisk | * | 8x | |\n",
                    ""):
            with self.assertRaises(ValueError, msg=bad):
                grow.exceptions_of(("### Roads past the memory goal\n\n" + bad) if bad else "# Nerta\n")
        # The project's own README holds the list and it reads.
        for e in grow.read_exceptions():
            self.assertTrue(e.reason and e.multiple > grow.GOAL_PER_BYTE, e.target)


XML_SEED = (b'<?xml version="1.0" encoding="utf-8"?>\n<hlaseni xmlns="urn:h" rok="2024">'
            b'<odpad kod="170101"><mnozstvi>1,5</mnozstvi></odpad><odpad kod="170102"><mnozstvi>2</mnozstvi></odpad>'
            b'<partner/></hlaseni>\n')


class Inflaters(unittest.TestCase):
    def test_xml_axes_stay_xml_of_the_size(self):
        n = 64 * 1024
        for axis in grow.XML_AXES:
            out = grow.XML_INFLATE(axis, XML_SEED, n)
            self.assertGreaterEqual(len(out), n // 2, axis)
            self.assertLessEqual(len(out), 2 * n + len(XML_SEED), axis)
            root = ET.fromstring(out)
            self.assertEqual(root.tag, "{urn:h}hlaseni", axis)
        repeated = ET.fromstring(grow.XML_INFLATE("prvky", XML_SEED, n))
        self.assertGreater(len(repeated.findall("{urn:h}odpad")), 1000)
        attrs = ET.fromstring(grow.XML_INFLATE("atributy", XML_SEED, n))
        self.assertTrue(all(len(e.attrib) > 100 for e in attrs.iter()))

    def test_other_formats_grow_to_the_size(self):
        n = 256 * 1024
        cases = [
            (grow.json_inflate, b'{"keys":[{"kid":"a","n":"x"}]}', grow.JSON_AXES),
            (grow.ini_inflate, b"[A]\nk=1\n", grow.INI_AXES),
            (grow.reg_inflate, b"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"v\"=\"1\"\r\n",
             grow.REG_AXES),
            (grow.sql_inflate, b"SET TERM ^ ;\nCOMMIT^\n", grow.SQL_AXES),
        ]
        for inflate, seed, axes in cases:
            for axis in axes:
                out = inflate(axis, seed, n)
                self.assertGreaterEqual(len(out), n // 2, (seed, axis))
                self.assertLessEqual(len(out), 3 * n, (seed, axis))
                if inflate is grow.json_inflate and axis != "vnoreni":
                    json.loads(out)

    def test_the_print_target_grows_the_rows_and_their_lists(self):
        # A producers' report: a waste of balance lines (the rows its form prints) beside a
        # partner list of fewer entries.
        seed = (b'<?xml version="1.0"?><F_ODP_PROD version="2022"><sekce1><rok>2021</rok></sekce1><sekce2>'
                b'<odpadSeq><kod>200301</kod>' + b'<bilanceSeq><partnerIndex>1</partnerIndex></bilanceSeq>' * 3 +
                b'</odpadSeq><partnerSeq><partnerIndex>1</partnerIndex></partnerSeq>'
                b'<partnerSeq><partnerIndex>2</partnerIndex></partnerSeq></sekce2></F_ODP_PROD>')
        n = 64 * 1024
        radky = ET.fromstring(grow.tisk_inflate("radky", seed, n))
        odpady = radky.findall("sekce2/odpadSeq")
        self.assertEqual(len(odpady), 1)
        self.assertGreater(len(odpady[0].findall("bilanceSeq")), 1000)
        self.assertEqual(len(radky.findall("sekce2/partnerSeq")), 2)
        skupiny = grow.tisk_inflate("skupiny", seed, n)
        self.assertGreaterEqual(len(skupiny), n // 2)
        self.assertLessEqual(len(skupiny), 2 * n + len(seed))
        odpady = ET.fromstring(skupiny).findall("sekce2/odpadSeq")
        self.assertGreater(len(odpady), 100)
        self.assertTrue(all(len(o.findall("bilanceSeq")) == 3 for o in odpady))
        # Rows in no list of their own (a table of section 7): nothing to grow on that axis.
        with self.assertRaises(ValueError):
            grow.tisk_inflate("skupiny", b"<F_ODPRZ_BAT><sekce7><zaznam/><zaznam/></sekce7></F_ODPRZ_BAT>", n)

    def test_the_new_axes(self):
        n = 256 * 1024
        seed = (b'<?xml version="1.0" encoding="UTF-8"?><F_ODP_PROD version="2022"><sekce1><rok>2021</rok>'
                b'<ohlasovatel><ic>25596641</ic><nazev>Alfa a.s.</nazev></ohlasovatel><poznamka>Bez</poznamka>'
                b'</sekce1><sekce2><odpadSeq><nazev>Kaly</nazev></odpadSeq></sekce2></F_ODP_PROD>')
        # One long value in the head: the reporter's name, nothing else grows.
        head = ET.fromstring(grow.tisk_inflate("hlavicka", seed, n))
        self.assertGreaterEqual(len(head.find("sekce1/ohlasovatel/nazev").text), n - 16)
        self.assertEqual(head.find("sekce1/ohlasovatel/ic").text, "25596641")
        self.assertEqual(head.find("sekce2/odpadSeq/nazev").text, "Kaly")
        # Text and CDATA nodes at the end of the head.
        nodes = grow.tisk_inflate("uzly", seed, n)
        self.assertGreater(nodes.count(b"<![CDATA[c]]>"), n // 20)
        self.assertEqual(ET.fromstring(nodes).find("sekce1/poznamka").text, "Bez")
        self.assertLess(nodes.index(b"<![CDATA["), nodes.index(b"</sekce1>"))
        # Characters outside Windows-1250: the first value of them n bytes long, every
        # other value marked; a seed declared in another encoding is not inflated.
        chars = ET.fromstring(grow.REPORT_INFLATE("znaky", seed, n))
        texts = [e.text for e in chars.iter() if e.text]
        self.assertGreaterEqual(len(texts[0].encode("utf-8")), n - 32)
        self.assertTrue(all(not t.encode("utf-8", "ignore").decode("utf-8").encode("cp1250", "ignore").decode("cp1250") == t
                            for t in texts), texts[1:])
        self.assertEqual(chars.find("sekce1/ohlasovatel/ic").text, "25596641ØΔ")
        with self.assertRaises(ValueError):
            grow.REPORT_INFLATE("znaky", seed.replace(b"UTF-8", b"windows-1250"), n)
        # A picture of 1 x 1 pixels from n bytes of compressed data.
        png = grow.png_padded(n)
        self.assertEqual(png[16:24], b"\0\0\0\1\0\0\0\1")
        self.assertGreaterEqual(len(png), n)
        template = grow.template_inflate(
            "obrazek-data", b'<Report><Page Name="P"><Band Name="B" Kind="Data" Height="20"/></Page></Report>', n)
        pic = ET.fromstring(template).find("Page/Picture")
        self.assertGreaterEqual(len(pic.text), n - 64)
        self.assertTrue(base64.b64decode(pic.text).startswith(b"\x89PNG"))


if __name__ == "__main__":
    unittest.main()
