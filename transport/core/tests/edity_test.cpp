// The participant form helpers: differences from the linked subject and the subject
// shortcut.
#include <gtest/gtest.h>

#include "ColourContrast.h"

#include <QApplication>

#include "AEdit.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "TransportDb.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// The exact tooltip text a marked edit must carry; oznacene() compares it whole, so a change of
// wording in the form code has to be repeated here.
const QString kHint = QStringLiteral("Údaj na VUREV neodpovídá aktuálnímu údaji na vybraném subjektu");
// Exactly 60 characters long. Subject 1 stores it followed by B and firma() sends it followed by
// C, so the two streets first differ at character 61.
const QString kUlice = QString(60, u'A');

class Edity : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each subject takes another path: 1 has an ICO, 2 is of type O with ICO 0, and 3 has ICO
        // 0 but carries IDENTBEZIC and INTERNI_ICP. In the SHORTCUTSUB rows NAZEV is the digit and
        // VALUE_I the subject id: 3 leads to subject 1, 5 holds NULL, 6 points at the absent id
        // 99, and 4 belongs to another user.
        d.t.exec(QStringLiteral(
                     "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, KOD_PRO, NAZEV1, ULICE, OBEC, PSC, NUTS5, TEL) VALUES "
                     "(1, 'F', 12345678, 'CZA00123', 'Firma a.s.', '%1B', 'Praha', '11000', '554782', '123');\n"
                     "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, ULICE, OBEC, PSC, NUTS5) VALUES "
                     "(2, 'O', 0, 'Jan Novák', 'Krátká 2', 'Brno', '60200', '582786');\n"
                     "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, IDENTBEZIC, INTERNI_ICP, OBEC) VALUES "
                     "(3, 'X', 0, 'Spolek', 'SP-77', 'int-5', 'Kolín');\n"
                     "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, VALUE_I) VALUES "
                     "('NOVAK', 'OLM', 'SHORTCUTSUB', '3', 1);\n"
                     "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, VALUE_I) VALUES "
                     "('NOVAK', 'OLM', 'SHORTCUTSUB', '5', NULL);\n"
                     "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, VALUE_I) VALUES "
                     "('NOVAK', 'OLM', 'SHORTCUTSUB', '6', 99);\n"
                     "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, VALUE_I) VALUES "
                     "('JINY', 'OLM', 'SHORTCUTSUB', '4', 1);\n")
                     .arg(kUlice));
        program(QStringLiteral("OLM"));
        // The loop variable is a reference to the pointer, so the array itself is filled. okno is
        // the parent and deletes the edits.
        for (auto*& e : edits) e = new TAEdit(&okno);
        // One read-only edit among editable ones lets the tests compare the two ways of colouring.
        edits[7]->SetReadOnly(true);
    }
    void TearDown() override { TGeh::p_Clear(); }
    void program(const QString& pKod) {
        // Clearing first lets a test switch programs halfway, after SetUp has already initialised
        // one.
        TGeh::p_Clear();
        // The user name given here must match UZIV in the seeded rows, or no shortcut is found.
        TGeh::p_InicializationMini(
            pKod, [this](db::Database*& pDb) { pDb = d.db(); }, [](QString& s) { s = QStringLiteral("NOVAK"); });
    }
    // Ico, IczIcp, Tel, Nazev, Ulice, Obec, Psc, Zuj
    void porovnej(const TUcastnik& u) {
        TDAVudad::ZvyrazneniRozdiluSubjektu(d.db(), u, edits[0], edits[1], edits[2], edits[3], edits[4], edits[5],
                                            edits[6], edits[7]);
    }
    // Gives one character per edit in array order, X for marked, so "XXX..XXX" means that only the
    // name (3) and the street (4) are unmarked.
    QString oznacene() {
        QString s;
        for (TAEdit* e : edits) {
            const bool cervene = e->palette().color(QPalette::Base) == QColor(255, 166, 166);
            // Colour and hint must come and go together; an edit with just one of them fails here,
            // whatever string the test expects.
            EXPECT_EQ(cervene, e->toolTip() == kHint);
            s += cervene ? u'X' : u'.';
        }
        return s;
    }
    bool zkratka(int pKey, Qt::KeyboardModifiers pShift, DAdbtlm::TSubjekt& pSub) {
        // The argument order differs from the one in porovnej(): Zuj (7) comes third and Tel (2)
        // last.
        return TDAVudad::SubShortCutGetValues(d.db(), pKey, pShift, pSub, edits[0], edits[1], edits[7], edits[3],
                                              edits[4], edits[5], edits[6], edits[2]);
    }
    TransportDb d;
    QWidget okno;
    TAEdit* edits[8] = {};
};

// Matches subject 1 except for the blanks around the name and the end of the street, two
// differences that must not be marked.
TUcastnik firma() {
    TUcastnik u;
    u.IDSUB = 1;
    u.ICO = QStringLiteral("12345678");
    u.ICZ = QStringLiteral("CZA00123");
    u.NAZEV = QStringLiteral(" Firma a.s. ");
    u.ULICE = kUlice + QStringLiteral("C");  // differs after the 60th character only
    u.OBEC = QStringLiteral("Praha");
    u.PSC = QStringLiteral("11000");
    u.ZUJ = QStringLiteral("554782");
    u.TEL = QStringLiteral("123");
    return u;
}

TEST_F(Edity, DifferencesFromTheLinkedSubjectAreMarked) {
    TUcastnik u = firma();
    porovnej(u);
    EXPECT_EQ(oznacene(), QStringLiteral("........"));

    u.ICO = QStringLiteral("12345679");
    // ICZ still equals the stored KOD_PRO, so the mark on edit 1 comes from ICP alone.
    u.ICP = QStringLiteral("P1");
    u.TEL = QStringLiteral("999");
    u.OBEC = QStringLiteral("Praha 1");
    // A trailing blank is enough to mark the postcode, unlike the blanks around the name.
    u.PSC = QStringLiteral("11000 ");
    u.ZUJ = QStringLiteral("500001");
    porovnej(u);
    EXPECT_EQ(oznacene(), QStringLiteral("XXX..XXX"));
    // A read-only edit that differs is written in grey that reads on the light red (the
    // contrast text needs); an editable one keeps its colour.
    const QColor sede = edits[7]->palette().color(QPalette::Text);
    EXPECT_LT(sede.hsvSaturation(), 20) << "grey";
    EXPECT_NE(sede, QApplication::palette(edits[7]).color(QPalette::WindowText));
    EXPECT_GE(DAcolor::contrast(sede, edits[7]->palette().color(QPalette::Base)), 4.5);
    // Edit 6 is marked as well, which shows that the grey text depends on being read-only and not
    // on the mark.
    EXPECT_EQ(edits[6]->palette().color(QPalette::Text), QApplication::palette(edits[6]).color(QPalette::WindowText));

    // Not linked: every edit back to the normal look.
    u.IDSUB = -1;
    // The values still differ from subject 1, so the marks vanish because of the id alone.
    porovnej(u);
    EXPECT_EQ(oznacene(), QStringLiteral("........"));
    // The normal background of a read-only edit is the button colour.
    EXPECT_EQ(edits[7]->palette().color(QPalette::Base), QApplication::palette(edits[7]).color(QPalette::Button));
}

TEST_F(Edity, CitizensAndSubjectsWithoutIcoCompareTheirOwnWay) {
    TUcastnik u;
    u.IDSUB = 2;
    u.ICO = QStringLiteral("1");
    u.ICZ = QStringLiteral("CZA99999");
    u.NAZEV = QStringLiteral("Někdo jiný");
    u.ULICE = QStringLiteral("Krátká 2");
    u.OBEC = QStringLiteral("Brno-střed");
    u.PSC = QStringLiteral("60200");
    u.ZUJ = QStringLiteral("582786");
    u.TEL = QStringLiteral("777");  // the subject has no telephone
    porovnej(u);
    // Only the town is marked: for this subject the differing ICO, ICZ and name are passed over,
    // and so is a telephone with no stored counterpart.
    EXPECT_EQ(oznacene(), QStringLiteral(".....X.."));

    TUcastnik x;
    x.IDSUB = 3;
    // Without an ICO the edit is compared with IDENTBEZIC, and ICP with INTERNI_ICP, both
    // regardless of case: "sp-77" equals "SP-77".
    x.ICO = QStringLiteral("sp-77");
    x.ICP = QStringLiteral("INT-5");
    x.NAZEV = QStringLiteral("Spolek");
    x.OBEC = QStringLiteral("Kolín");
    porovnej(x);
    EXPECT_EQ(oznacene(), QStringLiteral("........"));
    x.ICO = QStringLiteral("5");
    x.ICP = QStringLiteral("INT-6");
    x.NAZEV = QStringLiteral("Spolek 2");
    porovnej(x);
    EXPECT_EQ(oznacene(), QStringLiteral("XX.X...."));
}

TEST_F(Edity, TheSubjectShortcutFillsTheEditsFromTheStoredSubject) {
    DAdbtlm::TSubjekt s;
    // Stops the test on failure, since the checks below read what this call filled in.
    ASSERT_TRUE(zkratka(Qt::Key_3, Qt::ControlModifier, s));
    EXPECT_EQ(s.uIdSub, 1);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("12345678"));
    EXPECT_EQ(edits[1]->text(), QStringLiteral("CZA00123"));
    EXPECT_EQ(edits[7]->text(), QStringLiteral("554782"));
    EXPECT_EQ(edits[3]->text(), QStringLiteral("Firma a.s."));
    EXPECT_EQ(edits[5]->text(), QStringLiteral("Praha"));
    EXPECT_EQ(edits[2]->text(), QStringLiteral("123"));
    // The address in the tooltip holds the whole stored street, all 61 characters.
    EXPECT_EQ(edits[0]->toolTip(), QStringLiteral("Adresa: %1B, Praha, 11000").arg(kUlice));

    // The keypad digit works like the main row; Shift, other keys and other rows do not.
    EXPECT_TRUE(zkratka(Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, s));
    EXPECT_FALSE(zkratka(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, s));
    EXPECT_EQ(s.uIdSub, 0);  // cleared on every call
    EXPECT_FALSE(zkratka(Qt::Key_3, Qt::AltModifier, s));
    EXPECT_FALSE(zkratka(Qt::Key_0, Qt::ControlModifier, s));
    EXPECT_FALSE(zkratka(Qt::Key_A, Qt::ControlModifier, s));
    EXPECT_FALSE(zkratka(Qt::Key_4, Qt::ControlModifier, s));  // another user's digit
    EXPECT_FALSE(zkratka(Qt::Key_5, Qt::ControlModifier, s));  // no subject stored
    EXPECT_FALSE(zkratka(Qt::Key_6, Qt::ControlModifier, s));  // the subject is gone
    EXPECT_EQ(s.uIdSub, 0);

    program(QStringLiteral("BRASA"));
    // User and key are the ones that worked under OLM, so the program code alone makes the call
    // fail.
    EXPECT_FALSE(zkratka(Qt::Key_3, Qt::ControlModifier, s));
}

}  // namespace
