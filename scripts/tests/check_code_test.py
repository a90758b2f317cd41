#!/usr/bin/env python3
"""scripts/check-code on small checkouts of its own: what it must flag, what it must
leave alone. Each case is a few files written into a temporary folder; the expected
findings are "path:line" and a word of the message.

  python3 scripts/tests/check_code_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-code")


def run_check(files):
    """The findings (lines "path:line: text") and the exit code of check-code over a
    checkout made of files {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        r = subprocess.run([sys.executable, "-B", CHECK, root], capture_output=True, text=True)
        return [l for l in r.stdout.splitlines() if l.strip()], r.returncode


# (name, files, expected findings as (path:line, fragment)); none expected: the
# snippet must pass.
CASES = [
    # --- must flag
    ("class defined in two headers",
     {"a/A.h": "#pragma once\nclass TDup {\n  int x;\n};\n", "b/B.h": "#pragma once\n\nclass TDup {};\n"},
     [("a/A.h:2", "TDup"), ("b/B.h:3", "TDup")]),
    ("typedef struct in two headers",
     {"a/A.h": "typedef struct {\n  int x;\n} TBod;\n", "b/B.h": "typedef struct TBodTag { int y; } TBod, *PBod;\n"},
     [("a/A.h:3", "TBod"), ("b/B.h:1", "TBod")]),
    ("typedef struct in a header and in a .cpp file",
     {"a/A.h": "typedef struct { int x; } TZaznam;\n", "b/B.cpp": "#include \"A.h\"\ntypedef struct {\n int y;\n} TZaznam;\n"},
     [("a/A.h:1", "TZaznam"), ("b/B.cpp:4", "TZaznam")]),
    ("global struct in two .cpp files",
     {"a/A.cpp": "struct TRadek {\n  int a;\n};\nvoid f() {}\n", "b/B.cpp": "void g() {}\nstruct TRadek { double b; };\n"},
     [("a/A.cpp:1", "TRadek"), ("b/B.cpp:2", "TRadek")]),
    ("global enum in a header and a .cpp file",
     {"a/A.h": "enum class TStav { a, b };\n", "b/B.cpp": "enum class TStav : int { c };\n"},
     [("a/A.h:1", "TStav"), ("b/B.cpp:1", "TStav")]),
    ("throw ::std::runtime_error",
     {"a/A.cpp": "void f() {\n  throw ::std::runtime_error(\"x\");\n}\n"},
     [("a/A.cpp:2", "std::runtime_error")]),
    ("other std exceptions",
     {"a/A.cpp": "void f(int i) {\n  if (i) throw std::out_of_range(\"i\");\n  throw std :: logic_error(\"l\");\n}\n",
      "b/B.h": "inline void g() { throw std::invalid_argument(\"g\"); }\n"},
     [("a/A.cpp:2", "std::out_of_range"), ("a/A.cpp:3", "std::logic_error"), ("b/B.h:1", "std::invalid_argument")]),
    ("handlers connected or handed to Qt without the guard",
     {"a/A.cpp": "void TfrmA::init() {\n  connect(btnOk, &QPushButton::clicked, this, &TfrmA::ok);\n"
                 "  QObject::connect(aTisk, &QAction::triggered, this,\n    [this] { tisk(); });\n"
                 "  if (x) return connect(t, &QTimer::timeout, [] {});\n}\n",
      "b/B.cpp": "void f(QObject* o, QMenu* m) {\n  QTimer::singleShot(0, o, [o] { o->deleteLater(); });\n"
                 "  QTimer::singleShot(10, [] { g(); });\n"
                 "  QMetaObject::invokeMethod(o, [] { g(); }, Qt::QueuedConnection);\n"
                 "  m->addAction(QStringLiteral(\"Tisk\"), o, [] { g(); });\n}\n"},
     [("a/A.cpp:2", "guard::connect"), ("a/A.cpp:3", "QObject::connect"), ("a/A.cpp:5", "guard::connect"),
      ("b/B.cpp:2", "QTimer::singleShot"), ("b/B.cpp:3", "QTimer::singleShot"),
      ("b/B.cpp:4", "invokeMethod"), ("b/B.cpp:5", "addAction")]),
    ("handlers handed over in the other forms Qt takes them",
     {"c/C.cpp": "void f(QObject* o, QMenu* m, QToolBar* t, QTimer* tm, QWidget* w) {\n"
                 "  QTimer::singleShot(0, Qt::PreciseTimer, o, [o] { g(); });\n"
                 "  QTimer::singleShot(5, Qt::CoarseTimer, [] { g(); });\n"
                 "  QTimer::singleShot(0, o, &TfrmA::obnov);\n"
                 "  m->addAction(ikona, QStringLiteral(\"Tisk\"), o, [] { g(); }, QKeySequence(Qt::Key_F5));\n"
                 "  m->addAction(QStringLiteral(\"Tisk\"), [] { g(); });\n"
                 "  t->addAction(ikona, QStringLiteral(\"Tisk\"), o, &TfrmA::tisk);\n"
                 "  w->addAction(QStringLiteral(\"Tisk\"), QKeySequence::Print, o, std::bind(&TfrmA::tisk, o));\n"
                 "  tm->callOnTimeout([] { g(); });\n"
                 "  tm->callOnTimeout(o, &TfrmA::obnov, Qt::QueuedConnection);\n"
                 "  new QShortcut(QKeySequence(Qt::Key_F12), w, [] { g(); });\n"
                 "  QShortcut s(QKeySequence(Qt::Key_F2), w, o, [] { g(); }, Qt::WindowShortcut);\n"
                 "  auto k = std::make_unique<QShortcut>(QKeySequence(Qt::Key_F3), w, &TfrmA::obnov);\n"
                 "  btn->connect(btn, &QPushButton::clicked, o, [] { g(); });\n"
                 "  o->connect(a, SIGNAL(triggered()), o, SLOT(tisk()));\n"
                 "  w.connect(\n      cb, &QComboBox::activated, [] { g(); });\n}\n"},
     [("c/C.cpp:2", "QTimer::singleShot"), ("c/C.cpp:3", "QTimer::singleShot"), ("c/C.cpp:4", "QTimer::singleShot"),
      ("c/C.cpp:5", "addAction"), ("c/C.cpp:6", "addAction"), ("c/C.cpp:7", "addAction"), ("c/C.cpp:8", "addAction"),
      ("c/C.cpp:9", "callOnTimeout"), ("c/C.cpp:10", "callOnTimeout"), ("c/C.cpp:11", "QShortcut"),
      ("c/C.cpp:12", "QShortcut"), ("c/C.cpp:13", "QShortcut"), ("c/C.cpp:14", "guard::connect"),
      ("c/C.cpp:15", "guard::connect"), ("c/C.cpp:16", "guard::connect")]),
    ("XML parsed outside the guarded readers",
     {"a/A.cpp": "void f(const QByteArray& b, QIODevice* d) {\n  QDomDocument doc;\n  doc.setContent(b);\n"
                 "  QXmlStreamReader r(b);\n  QXmlStreamReader s;\n  s.addData(b);\n"
                 "  auto* p = new QXmlStreamReader(d);\n  auto u = std::make_unique<QXmlStreamReader>(d);\n"
                 "  if (QXmlStreamReader(b).readNextStartElement()) {}\n  xmlDocPtr x = xmlReadMemory(0, 0, 0, 0, 0);\n"
                 "  pDoc->setContent(b, true);\n"
                 "  QXmlStreamReader t(b);  // xml-own-text:\n}\n",
      "platform/report/Other.cpp": "void g(QDomDocument& d, const QByteArray& b) { d.setContent(b); }\n"},
     [("a/A.cpp:3", "hlídané"), ("a/A.cpp:4", "hlídané"), ("a/A.cpp:5", "hlídané"), ("a/A.cpp:7", "hlídané"),
      ("a/A.cpp:8", "hlídané"), ("a/A.cpp:9", "hlídané"), ("a/A.cpp:10", "hlídané"), ("a/A.cpp:11", "hlídané"),
      ("a/A.cpp:12", "hlídané"), ("platform/report/Other.cpp:1", "hlídané")]),
    # An edit's or a memo's text stored into a data set's field or by an insert or an
    # update, its limit naming no column (a bare setMaxLength, a helper without a column,
    # none at all); each edit told once, at its first store.
    ("edits stored without their column's length",
     {"a/F.cpp": "void TfrmF::init() {\n  edtPopis->setMaxLength(40);\n  edtPozn = edit(80);\n}\n"
                 "void TfrmF::uloz() {\n  set->setValue(QStringLiteral(\"POPIS\"), edtPopis->text().trimmed());\n"
                 "  set->setValue(QStringLiteral(\"POZN\"), text(edtPozn->text()));\n"
                 "  set->setValue(QStringLiteral(\"POPIS2\"), edtPopis->text());\n}\n"
                 "void TfrmF::zapis(db::Query& q) {\n"
                 "  q.setSql(QStringLiteral(\"update SUBJEKT set EF_ADRESA = :ADRESA where ID_SUB = :ID\"));\n"
                 "  q.setParam(QStringLiteral(\"ADRESA\"), edtAdresa->text().isEmpty() ? QVariant() : "
                 "QVariant(edtAdresa->text()));\n"
                 "  q.setSql(QStringLiteral(\"insert into POZNAMKA (TEXT) values (:TEXT)\"));\n"
                 "  q.setParam(QStringLiteral(\"TEXT\"), memText->toPlainText());\n}\n"},
     [("a/F.cpp:6", "edtPopis se ukládá bez délky"), ("a/F.cpp:7", "edtPozn se ukládá bez délky"),
      ("a/F.cpp:12", "edtAdresa se ukládá bez délky"), ("a/F.cpp:14", "memText se ukládá bez délky")]),
] + [
    # Qt's connect in every form it can be reached by: each a checkout of its own, the
    # finding on the line where the form starts.
    ("connect form: " + name, {"a/A.cpp": "void TfrmA::init() {\n" + body + "}\n"},
     [("a/A.cpp:%d" % (line + 1), fragment) for line, fragment in found])
    for name, body, found in [
        ("plain call", "  connect(btn, &QPushButton::clicked, this, &TfrmA::ok);\n", [(1, "guard::connect")]),
        ("QObject::connect alone on its line",
         "  QObject::connect(\n      btn, &QPushButton::clicked,\n      this, [this] { ok(); });\n",
         [(1, "QObject::connect")]),
        ("::QObject::connect", "  ::QObject::connect(a, &QAction::triggered, [] {});\n", [(1, "QObject::connect")]),
        ("QWidget::connect", "  QWidget::connect(a, &QAction::triggered, this, &TfrmA::ok);\n",
         [(1, "QWidget::connect")]),
        ("another Qt class", "  QAbstractButton::connect(btn, &QAbstractButton::clicked, [] {});\n",
         [(1, "QAbstractButton::connect")]),
        ("this->connect", "  this->connect(btn, &QPushButton::clicked, this, &TfrmA::ok);\n",
         [(1, "this->connect")]),
        ("this -> connect with blanks", "  this -> connect (btn, &QPushButton::clicked, [] {});\n",
         [(1, "this->connect")]),
        ("(*this).connect", "  (*this).connect(btn, &QPushButton::clicked, [] {});\n", [(1, "this->connect")]),
        ("connect split from its bracket", "  connect\n      (btn, &QPushButton::clicked, [] {});\n",
         [(1, "guard::connect")]),
        ("qualifier split from connect", "  QObject\n      ::connect(btn, &QPushButton::clicked, [] {});\n",
         [(1, "QObject::connect")]),
        ("blanks and a comment before the bracket", "  QObject :: connect /* k */ (btn, &QPushButton::clicked, [] {});\n",
         [(1, "QObject::connect")]),
        ("using QObject::connect, then a plain call",
         "  using QObject::connect;\n  connect(btn, &QPushButton::clicked, [] {});\n",
         [(1, "QObject::connect"), (2, "guard::connect")]),
        ("the function's address", "  auto c = &QObject::connect;\n  c(btn, &QPushButton::clicked, this, &TfrmA::ok);\n",
         [(1, "QObject::connect")]),
        ("the qualified name in brackets", "  (QObject::connect)(btn, &QPushButton::clicked, [] {});\n",
         [(1, "QObject::connect")]),
        ("the plain name in brackets", "  (connect)(btn, &QPushButton::clicked, [] {});\n", [(1, "guard::connect")]),
        ("template arguments", "  QObject::connect<void (QPushButton::*)(bool)>(btn, &QPushButton::clicked, [] {});\n"
                               "  connect<void (QAction::*)(bool)>(a, &QAction::triggered, [] {});\n",
         [(1, "QObject::connect"), (2, "guard::connect")]),
        ("a member call naming QObject", "  btn->QObject::connect(btn, &QPushButton::clicked, [] {});\n",
         [(1, "QObject::connect")]),
        ("returned", "  if (x) return connect(t, &QTimer::timeout, [] {});\n", [(1, "guard::connect")]),
    ]
] + [
    # --- must not flag
    # Stored edits whose limits name their columns (SetMaxLength in another file of the
    # folder, a helper given the column on the line that makes the edit), a data-aware
    # edit, a look-up's parameter, numbers, a marked store, a form under platform/.
    ("edits stored with their column's length, and what stores no text",
     {"a/FForm.cpp": "void TfrmF::vytvor() {\n"
                     "  uAKomponenty::SetMaxLength(edtPopis, 40, QStringLiteral(\"VUZ.POPIS\"));\n"
                     "  edtPozn = edit(80, QStringLiteral(\"VUZ.POZN\"));\n}\n",
      "a/F.h": "class TfrmF {\n  TADBEdit* edtNazev = nullptr;\n  TADBEdit *edtUlice, *edtObec;\n};\n",
      "a/F.cpp": "void TfrmF::uloz(db::Query& q) {\n  set->setValue(QStringLiteral(\"POPIS\"), edtPopis->text());\n"
                 "  set->setValue(QStringLiteral(\"POZN\"), text(edtPozn->text()));\n"
                 "  set->setValue(QStringLiteral(\"NAZEV1\"), edtNazev->text());\n"
                 "  set->setValue(QStringLiteral(\"OBEC\"), edtObec->text());\n"
                 "  set->setValue(QStringLiteral(\"TARA\"), hodnota(edtTara->text()));\n"
                 "  set->setValue(QStringLiteral(\"ICO\"), edtIco->text().trimmed().toLongLong());\n"
                 "  q.setSql(QStringLiteral(\"select NAZEV from BANKA where KOD_BAN = :KOD_BAN\"));\n"
                 "  q.setParam(QStringLiteral(\"KOD_BAN\"), edtBanka->text());\n"
                 "  // delka-sloupce: both address edits hold their columns' lengths (FForm.cpp)\n"
                 "  q.setSql(QStringLiteral(\"update SUBJEKT set ED_ADRESA = :A\"));\n"
                 "  q.setParam(QStringLiteral(\"A\"), adresa->text());  // delka-sloupce: FForm.cpp\n"
                 "  fvParams->NotifUSmtp.setValue(edtSmtp->text());\n}\n",
      "platform/db/G.cpp": "void g() { set->setValue(QStringLiteral(\"X\"), edtX->text()); }\n"},
     []),
    ("XML in the guarded readers, the program's own texts marked, readers passed on",
     {"framework/files/DAXmlSoubor.cpp": "void f(QIODevice* g) {\n  QXmlStreamReader r(g);\n  QDomDocument d;\n"
                                         "  d.setContent(g);\n}\n",
      "platform/report/ReportTemplate.cpp": "void f(const QByteArray& b) { QDomDocument d; d.setContent(b); }\n",
      "stateclients/web/SoapClient.cpp": "bool f(const QByteArray& b) { QXmlStreamReader x(b); return x.atEnd(); }\n",
      "a/A.cpp": "bool ctiTelo(QXmlStreamReader& r, const QXmlStreamReader* q);\nclass QXmlStreamReader;\n"
                 "void f(const QByteArray& b) {\n"
                 "  QXmlStreamReader r(b);  // xml-own-text: the request this program just wrote\n"
                 "  // doc.setContent(b);\n  const char* t = \"QXmlStreamReader x(b);\";\n"
                 "  if (r.tokenType() == QXmlStreamReader::StartElement) {}\n"
                 "  lay->setContentsMargins(0, 0, 0, 0);\n}\n",
      "x/tests/x_test.cpp": "void f(const QByteArray& b) { QDomDocument d; d.setContent(b); QXmlStreamReader r(b); }\n"},
     []),
    ("guarded handlers, other APIs' connect, declarations, slots by name",
     {"a/A.cpp": "void TfrmA::init() {\n  guard::connect(DAlog::lcTransport(), btn, &QPushButton::clicked, this, &TfrmA::ok);\n"
                 "  disconnect(FSpojeni);\n  sock->connect(adresa);\n  db.connect();\n"
                 "  // connect(btn, &QPushButton::clicked, this, &TfrmA::ok);\n"
                 "  const char* t = \"connect(a, b, c, d)\";\n"
                 "  QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcTransport(), [this] { obnov(); }));\n"
                 "  QMetaObject::invokeMethod(this, \"obnov\", Qt::QueuedConnection);\n"
                 "  QTimer::singleShot(0, &loop, guard::wrap(&loop, DAlog::lcTransport(), [&] { loop.quit(); }));\n"
                 "  menu->addAction(QStringLiteral(\"Tisk\"));\n  menu->addAction(aTisk);\n}\n"
                 "bool TSpojeni::connect(const QString& a) { return true; }\n"
                 "QMetaObject::Connection connect(int a);\n"
                 "int g(int fd) { return ::connect(fd, nullptr, 0) + spojeni.connect(1) + p->connect(); }\n"
                 "void h(QLocalSocket& s) { s.connectToServer(QStringLiteral(\"x\")); QObject::disconnect(c); }\n"
                 "QMetaObject::Connection TSpojeni::connectAll();\n"},
     []),
    ("the other forms with their handlers guarded, and what names no handler",
     {"c/C.cpp": "void f(QObject* o, QMenu* m, QTimer* tm, QWidget* w) {\n"
                 "  QTimer::singleShot(0, Qt::PreciseTimer, o, guard::wrap(o, DAlog::lcTransport(), [] { g(); }));\n"
                 "  QTimer::singleShot(0, o, SLOT(obnov()));\n"
                 "  QTimer::singleShot(0, Qt::PreciseTimer, o, \"obnov\");\n"
                 "  m->addAction(ikona, QStringLiteral(\"Tisk\"), o, guard::wrap(o, DAlog::lcTransport(), [] { g(); }));\n"
                 "  m->addAction(ikona, QStringLiteral(\"Tisk\"));\n  addAction(aTisk);\n"
                 "  tm->callOnTimeout(guard::wrap(tm, DAlog::lcTransport(), [] { g(); }));\n"
                 "  tm->callOnTimeout(o, guard::wrap(o, DAlog::lcTransport(), [] { g(); }), Qt::QueuedConnection);\n"
                 "  auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), w);\n"
                 "  QShortcut s(QKeySequence(Qt::Key_F2), w, guard::wrap(w, DAlog::lcTransport(), [] { g(); }));\n"
                 "  sock->connect(adresa, 80, QIODevice::ReadWrite);\n  db.connect(a, b, c);\n}\n"
                 "QAction* TfrmA::addAction(const QString& text, const QObject* r);\n"},
     []),
    ("types of anonymous and named namespaces, members defined outside",
     {"a/A.cpp": "namespace {\nstruct TRadek { int a; };\n}\nstruct TObal::TVnitrni {\n int b;\n};\n",
      "b/B.cpp": "namespace {\nstruct TRadek { int c; };\n}\nnamespace ns {\nstruct TRadek {};\n}\n",
      "c/C.h": "class TObal {\n struct TVnitrni;\n};\n"},
     []),
    ("aliases and plain typedefs in .cpp files",
     {"a/A.cpp": "using TSeznam = int;\ntypedef long TCislo;\n", "b/B.cpp": "using TSeznam = int;\ntypedef long TCislo;\n"},
     []),
    ("a header included by many is one definition",
     {"a/A.h": "#pragma once\nstruct TJeden { int x; };\n", "b/B.cpp": "#include \"A.h\"\nvoid f() { TJeden j; }\n",
      "c/C.cpp": "#include \"A.h\"\nvoid g() { TJeden j{}; (void)j; }\n"},
     []),
    ("throws that are no standard exception, texts and comments",
     {"a/A.cpp": "void f() {\n  // throw std::runtime_error(\"in a comment\");\n  const char* t = \"throw std::logic_error\";\n"
                 "  throw DAerror::Exception(QStringLiteral(\"x\"));\n  throw std::bad_alloc();\n}\n"
                 "void g() { try { f(); } catch (...) { throw; } }\n"},
     []),
    ("platform raises its own errors, tests and bench are not product code",
     {"platform/db/D.cpp": "void f() { throw std::runtime_error(\"db\"); }\n",
      "platform/report/P.cpp": "void f() { connect(a, &QAction::triggered, this, [] {}); }\n",
      "x/tests/w_test.cpp": "void f() { QObject::connect(a, &QAction::triggered, [] { throw 1; }); }\n",
      "x/tests/t_test.cpp": "struct TDup {};\nvoid f() { throw std::logic_error(\"t\"); }\n",
      "y/tests/u_test.cpp": "struct TDup {};\n",
      "bench/b.cpp": "void f() { throw std::out_of_range(\"b\"); }\n"},
     []),
]


class CheckCode(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                findings, rc = run_check(files)
                self.assertEqual(rc, 1 if expected else 0, "\n".join(findings))
                self.assertEqual(len(findings), len(expected), "\n".join(findings))
                for where, fragment in expected:
                    self.assertTrue(any(f.startswith(where + ":") and fragment in f for f in findings),
                                    "%s (%s) not among:\n%s" % (where, fragment, "\n".join(findings)))


if __name__ == "__main__":
    unittest.main()
