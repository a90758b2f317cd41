// The subject list TfrmDASubL and the framework's full subject look-up DA_GetLovSubOlm:
// statements, display, actions through the card, marks, the register actions, and a
// subject found, picked and returned offscreen.
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>

#include "GridFitTestUtil.h"
#include "ADBGrid20.h"
#include "DAdunsel.h"
#include "SubjektKartaTestUtil.h"
#include "fDASubL.h"
#include "fDUNSELIczIcpBase.h"
#include "uGlobalEventHandler.h"
#include "uOznacovaniSubjektu.h"
#include "../../framework/tests/fixtures/DunselDb.h"

using subtest::Boxes;

namespace {

// The product database with the list's environment (user NOVAK, program OLM), the
// installed list form, and a card that records its calls instead of showing.
struct Seznam {
    // The hooks set here are process-wide, so two of these objects cannot live side by side: the
    // second would take over the handlers and the first one's destructor would clear them. The
    // transaction is started before any test inserts its rows.
    Seznam() {
        d.t.transaction().start();
        db::Database* db = &d.db();
        TGeh::p_InicializationMini(QStringLiteral("OLM"), [db](db::Database*& pDb) { pDb = db; },
                                   [](QString& pLogin) { pLogin = QStringLiteral("NOVAK"); });
        TfrmDASubL::Install();
        // Stands in for the subject card. The id is recorded as it arrives, before karta may
        // replace it through the reference, so an insert appears in karty as -1 even when a new id
        // is handed back. With no karta set the answer is false, which the list takes as a card
        // closed without saving.
        DA_OtevriSubjektHandler = [this](qint64& pId, TSubParam& pParam) {
            karty << pId;
            posledni = pParam;
            return karta ? karta(pId, pParam) : false;
        };
    }
    // The hooks hold lambdas that capture this object or locals of a test. Left in place, they
    // would be called in the next test with references to variables that are gone.
    ~Seznam() {
        TfrmDASubL::OnExecModal = nullptr;
        DA_OtevriSubjektHandler = nullptr;
        DAdbtlm::DA_SubLFormHandler = nullptr;
        DAdunsel::SetDunselInfoHandler(nullptr);
        TGeh::p_Clear();
    }
    // A row of SUBJEKT (a seat unless pSid names another one).
    void sub(qint64 pId, qint32 pIco, const QString& pKodPro, const QString& pTyp, const QString& pNazev,
             const QString& pObec = QStringLiteral("Brno"), qint64 pSid = 0) {
        // Zero means that the row is its own seat. The same number goes into ID_SUBSID and
        // ID_SUBNAD, so sub(3, ..., "Brno", 1) stores row 3 with 1 in both. The texts are pasted
        // between apostrophes, so a name containing an apostrophe would break the statement.
        const qint64 sid = pSid > 0 ? pSid : pId;
        d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, ICO, KOD_PRO, TYPSUB, NAZEV1, OBEC) "
                                "VALUES (%1, %2, %2, %3, '%4', '%5', '%6', '%7')")
                     .arg(pId)
                     .arg(sid)
                     .arg(pIco)
                     .arg(pKodPro, pTyp, pNazev, pObec));
    }
    // A list prepared as the look-up prepares it, with the base statement.
    std::unique_ptr<TfrmDASubL> seznam() {
        // The list is returned without its rows loaded. A test first changes what it needs, such
        // as the register database or the statement, and then calls aRefrExecute to read the data.
        auto f = std::make_unique<TfrmDASubL>();
        f->setLov->setTransaction(d.db().defaultTransaction());
        f->fvUserLogin = QStringLiteral("NOVAK");
        f->fvParamInsSub = TSubParam::Create(&d.db());
        f->fvParamInsSub.pKodProg = QStringLiteral("OLM");
        return f;
    }
    QList<qint64> ids(db::DataSet& pSet) {
        QList<qint64> l;
        for (int r = 0; r < pSet.recordCount(); ++r)
            l << pSet.valueAt(r, pSet.fieldIndex(QStringLiteral("ID_SUB"))).toLongLong();
        // Sorting makes the comparisons depend on which subjects are listed and not on the order
        // in which the list shows them.
        std::sort(l.begin(), l.end());
        return l;
    }
    // Passes on only the arguments that the tests vary and keeps the other switches off and the
    // extra condition empty. A test that needs such a condition calls DA_GetLovSubOlm itself.
    bool lookup(DAdbtlm::TSubjekt& pSub, DAdbtlm::TSubArray& pIds, DAdbtlm::TLovSubPar& pPar, bool pOnlyLov = false,
                bool pMulti = false, bool pSkrytSidla = false, db::Database* pDunsel = nullptr) {
        return DAdbtlm::DA_GetLovSubOlm(&d.db(), pDunsel, pSub, pIds, pOnlyLov, pPar, pMulti, false, QString(), false,
                                        false, false, pSkrytSidla, false);
    }
    static DAdbtlm::TLovSubPar par() {
        DAdbtlm::TLovSubPar p;
        // Init must come before the login is set, because it empties UserLogin together with the
        // other members.
        p.Init();
        p.UserLogin = QStringLiteral("NOVAK");
        return p;
    }
    subtest::Db d;
    // Ids in the order of the card calls. A test that goes through several cases with one fixture
    // clears the list between them.
    QList<qint64> karty;
    // Parameters of the latest card call only; an earlier call's values are overwritten.
    TSubParam posledni;
    // Decides how the card ends: true for saved, false for not saved. It may also write a new id
    // into its first argument, which is how a test simulates an insert or a copy.
    std::function<bool(qint64&, TSubParam&)> karta;
};

}  // namespace

// --- The full look-up, end to end ------------------------------------------------

TEST(SeznamSubjektu, IcoWithTwoRowsOpensFilteredListAndReturnsThePick) {
    Boxes b;
    Seznam s;
    s.sub(1, 12345679, "0", "Z", "Alfa");
    // The second row with the same IČO makes the direct search ambiguous, and that is what forces
    // the list to open. Row 3 has another IČO and must stay out of the filtered list.
    s.sub(2, 12345679, "0", "Z", "Beta");
    s.sub(3, 11111111, "0", "F", "Jiná");
    int volani = 0;
    TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
        ++volani;
        EXPECT_TRUE(f.chkFiltr->isChecked());
        EXPECT_TRUE(f.chkFiltr->isEnabled());
        EXPECT_EQ(s.ids(*f.setLov), (QList<qint64>{1, 2}));
        // Moves to the second match before OK is pressed, so the returned subject proves that the
        // current row is taken and not simply the first one.
        EXPECT_TRUE(f.setLov->locate(QStringLiteral("ID_SUB"), 2));
        f.btnOk->click();
        // What this hook returns takes the place of the dialog's modal result, so the click on OK
        // has to come before result() is read.
        return f.result();
    };
    DAdbtlm::TSubjekt sub;
    sub.uICO = 12345679;
    sub.uKodPro = QStringLiteral("0");
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    ASSERT_TRUE(s.lookup(sub, ids, p));
    EXPECT_EQ(volani, 1);
    EXPECT_EQ(sub.uIdSub, 2);
    EXPECT_EQ(sub.uNazev1, QStringLiteral("Beta"));
    EXPECT_EQ(sub.uTypSub, QStringLiteral("Z"));
    // In single selection the pick comes back in the subject alone and the array of ids stays
    // empty.
    EXPECT_TRUE(ids.isEmpty());
}

TEST(SeznamSubjektu, CancelledListReturnsFalse) {
    Boxes b;
    Seznam s;
    s.sub(1, 12345679, "0", "F", "Alfa");
    TfrmDASubL::OnExecModal = [](TfrmDASubL& f) {
        f.btnStorno->click();
        return f.result();
    };
    DAdbtlm::TSubjekt sub;
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    // The last argument asks for the list straight away. The only subject in the table is
    // therefore not returned as a direct match, and cancelling leaves the id at 0.
    EXPECT_FALSE(s.lookup(sub, ids, p, true));
    EXPECT_EQ(sub.uIdSub, 0);
}

TEST(SeznamSubjektu, DirectSearchWithOneMatchReturnsWithoutTheList) {
    Boxes b;
    Seznam s;
    s.sub(1, 12345679, "0", "F", "Alfa");
    s.sub(2, 22222222, "0", "F", "Beta");
    s.sub(100000000, 33333333, "0", "F", "Velké ID");
    int volani = 0;
    TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
        ++volani;
        // Nobody closes the dialog here, so its result is still 0, which equals QDialog::Rejected.
        // If the list opens at all, the look-up ends as cancelled.
        return int(f.result());
    };
    // The expected value is uIdSub after the look-up. The name "BET" finds "Beta", so case is
    // ignored and the beginning of a name is enough. Id 100000001 does not exist: the list opens
    // once, is rejected, and the id that was passed in is reset to 0.
    struct Case {
        qint64 id;
        qint32 ico;
        const char* nazev;
        bool found;
        qint64 expected;
    } cases[] = {
        {0, 12345679, "", true, 1},     {0, 0, "BET", true, 2},         {100000000, 0, "", true, 100000000},
        {100000001, 0, "", false, 0},   {0, 44444444, "", false, 0},
    };
    for (const Case& c : cases) {
        // The hook counts into one variable shared by all the cases, so each case starts again
        // from zero.
        volani = 0;
        DAdbtlm::TSubjekt sub;
        sub.uIdSub = c.id;
        sub.uICO = c.ico;
        sub.uNazev1 = QString::fromUtf8(c.nazev);
        DAdbtlm::TSubArray ids;
        DAdbtlm::TLovSubPar p = Seznam::par();
        EXPECT_EQ(s.lookup(sub, ids, p), c.found) << c.id << " " << c.ico;
        // A direct match must not open the list, while a search without a match must open it
        // exactly once.
        EXPECT_EQ(volani, c.found ? 0 : 1) << c.id << " " << c.ico;
        EXPECT_EQ(sub.uIdSub, c.expected) << c.id << " " << c.ico;
    }
}

TEST(SeznamSubjektu, HiddenSeatIsFoundInTheRelaxedSearchAfterTheQuestion) {
    Seznam s;
    // The seat has an IČO but none of the facility or site identifiers, so a search with hidden
    // seats skips it at first.
    s.sub(1, 12345679, "0", "F", "Sídlo bez IČP");
    for (int odpoved : {RIdiro::IDYES, RIdiro::IDNO}) {
        // A new recorder for each answer keeps the question from the first pass out of the check
        // in the second one.
        Boxes b;
        b.defaultAnswer = odpoved;
        int volani = 0;
        TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
            ++volani;
            // The list opens with the hiding of seats switched on and with the filter active, as
            // the caller asked, even though the subject in question is such a seat.
            EXPECT_TRUE(f.chkNeSidla->isChecked());
            EXPECT_TRUE(f.chkFiltr->isChecked());
            return int(QDialog::Rejected);
        };
        DAdbtlm::TSubjekt sub;
        sub.uICO = 12345679;
        DAdbtlm::TSubArray ids;
        DAdbtlm::TLovSubPar p = Seznam::par();
        const bool r = s.lookup(sub, ids, p, false, false, true);
        // The question must appear for both answers. Only the answer decides whether the seat is
        // returned or the list opens.
        EXPECT_TRUE(b.any(QStringLiteral("Nalezený subjekt 'Sídlo bez IČP' je typ Sídlo bez vyplněného IČP/IČZ.")));
        if (odpoved == RIdiro::IDYES) {
            EXPECT_TRUE(r);
            EXPECT_EQ(sub.uIdSub, 1);
            EXPECT_EQ(volani, 0);
        } else {
            // Declined: the user picks in the list, which shows the subject.
            EXPECT_FALSE(r);
            EXPECT_EQ(volani, 1);
        }
    }
}

TEST(SeznamSubjektu, FilterByMunicipalityListsItsSubjectsAndLaterOnes) {
    Boxes b;
    Seznam s;
    // The filter value is "Brno", yet this row has "Brno-Líšeň" and is expected in the list: a
    // municipality matches by its beginning and need not be equal.
    s.sub(1, 11111111, "0", "F", "Brněnská", "Brno-Líšeň");
    s.sub(2, 22222222, "0", "F", "Pražská", "Praha");
    s.sub(3, 33333333, "1", "F", "Provoz v Brně", "Brno", 1);
    TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
        EXPECT_TRUE(f.chkFiltr->isChecked());
        EXPECT_EQ(s.ids(*f.setLov), (QList<qint64>{1, 3}));
        // Row 4 lies in Ostrava and does not match the filter, but it was inserted while the list
        // was open and has to show after a refresh. Otherwise a user who adds a subject in a
        // filtered list would not see it. Row 2 stays hidden, so the filter itself is still in
        // force.
        s.sub(4, 44444444, "0", "F", "Nová", "Ostrava");
        f.aRefrExecute();
        EXPECT_EQ(s.ids(*f.setLov), (QList<qint64>{1, 3, 4}));
        return int(QDialog::Rejected);
    };
    DAdbtlm::TSubjekt sub;
    sub.uObec = QStringLiteral("Brno");
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    // Makes the look-up use the municipality as the filter of the list. The two matching subjects
    // are then offered there for picking.
    p.LovSubFilter = true;
    EXPECT_FALSE(s.lookup(sub, ids, p));
}

TEST(SeznamSubjektu, MultiSelectReturnsTheSelectedRowsOrTheCurrentOne) {
    Boxes b;
    Seznam s;
    for (int i = 1; i <= 4; ++i) s.sub(i, 10000000 + i, "0", "F", QStringLiteral("Firma %1").arg(i));
    for (bool vybrat : {true, false}) {
        TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
            EXPECT_TRUE(f.pnlInfoMultiselect->isVisibleTo(&f));
            f.setLov->locate(QStringLiteral("ID_SUB"), 2);
            QItemSelectionModel* sm = f.grdSub->selectionModel();
            // Moving to a row can leave it selected in the grid. The selection is cleared so that
            // it holds exactly the rows chosen below, or none in the second pass.
            sm->clearSelection();
            if (vybrat) {
                // These are grid positions, not ids. With the four rows shown in the order of
                // their ids, positions 3, 0 and 1 are the subjects 4, 1 and 2.
                for (int row : {3, 0, 1})
                    sm->select(f.grdSub->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            f.btnOk->click();
            return f.result();
        };
        DAdbtlm::TSubjekt sub;
        DAdbtlm::TSubArray ids;
        DAdbtlm::TLovSubPar p = Seznam::par();
        ASSERT_TRUE(s.lookup(sub, ids, p, true, true));
        if (vybrat) {
            EXPECT_EQ(ids.size(), 3);
            // Compared as sets, because the order in which the selected rows are returned is not
            // part of what is checked.
            EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()), (QSet<qint64>{4, 1, 2}));
        } else {
            // With nothing selected, OK returns the current row, which is the subject 2 located
            // above.
            EXPECT_EQ(ids, (DAdbtlm::TSubArray{2}));
        }
    }
}

TEST(SeznamSubjektu, MissingSubjectFromTheRegister) {
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    // The register keeps the IČO as text, while SUBJEKT keeps it as a number. The look-up has to
    // convert between the two.
    reg.exec(QStringLiteral("INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
                            "('12345679', 'Z registru', 'Hlavní 1', 'Brno', '60200', '582786', '38110', '112')"));
    Seznam s;
    // Case 0 declines the search in the register, case 1 accepts it but closes the card unsaved,
    // and case 2 accepts it and saves. The saving case must be last: it leaves the subject in the
    // table, and a later pass would find it directly without asking.
    for (int pripad = 0; pripad < 3; ++pripad) {
        Boxes b;
        s.karty.clear();
        if (pripad == 0) b.answer(QStringLiteral("DUNSEL?"), RIdiro::IDNO);
        // Captures the case number by reference and is set again in each pass, so that only case 2
        // reports a saved card.
        s.karta = [&](qint64&, TSubParam&) { return pripad == 2; };
        int volani = 0;
        TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
            ++volani;
            EXPECT_FALSE(f.chkFiltr->isChecked());
            return int(QDialog::Rejected);
        };
        DAdbtlm::TSubjekt sub;
        sub.uICO = 12345679;
        DAdbtlm::TSubArray ids;
        DAdbtlm::TLovSubPar p = Seznam::par();
        // The question about the register needs both this switch and the register database passed
        // to the look-up below.
        p.DunselFind = true;
        const bool r = s.lookup(sub, ids, p, false, false, false, &reg.db());
        EXPECT_TRUE(b.any(QStringLiteral("Subjekt s IČO '12345679' nebyl v databázi nalezen, přejete si subjekt "
                                         "vyhledat v databázi DUNSEL?")));
        // No test row with this IČO is inserted beforehand, so the count shows only what the
        // register search left behind.
        const qint64 pocet = s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ICO = 12345679"));
        if (pripad == 0) {
            // No: the unfiltered list.
            EXPECT_EQ(volani, 1);
            EXPECT_FALSE(r);
            EXPECT_TRUE(s.karty.isEmpty());
        } else if (pripad == 1) {
            // The card is not saved: the inserted subject is deleted again.
            EXPECT_FALSE(r);
            EXPECT_EQ(volani, 0);
            ASSERT_EQ(s.karty.size(), 1);
            // The card opened for a subject taken from the register is asked to preset the IČZ.
            EXPECT_TRUE(s.posledni.pPrednastavitICZ);
            EXPECT_EQ(pocet, 0);
        } else {
            EXPECT_TRUE(r);
            EXPECT_EQ(volani, 0);
            EXPECT_EQ(pocet, 1);
            EXPECT_EQ(sub.uNazev1, QStringLiteral("Z registru"));
            // The subject is written before its card opens, so the card already receives a real
            // id. The look-up must return that same id, not one from a second insert.
            EXPECT_EQ(sub.uIdSub, s.karty.value(0));
        }
    }
}

// --- The register actions ----------------------------------------------------------

TEST(SeznamSubjektu, RegisterInsertSetsTheKindByLegalFormAndRefusesADuplicate) {
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    reg.exec(QStringLiteral(
        "INSERT INTO DUNSEL (ICO, NAZEV, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES ('00012345', 'Obec Lhota', 'Lhota', "
        "'60200', '582786', '84110', '801');"
        "INSERT INTO DUNSEL (ICO, NAZEV, OBEC, FORMA) VALUES ('00054321', 'Firma s.r.o.', 'Brno', '112')"));
    Boxes b;
    Seznam s;
    // Equals the register's '00054321' once the leading zeros are dropped. This makes the second
    // case a duplicate.
    s.sub(7, 54321, "0", "F", "Už tu je");
    auto f = s.seznam();
    f->fvDbDunsel = &reg.db();
    f->aRefrExecute();
    f->p_NastavAkce();
    // The id column is only a flag: 1 expects an insert, 0 a refusal. For '00012345' the kind M
    // follows from the legal form 801. In the second case F is the kind of row 7, which was there
    // before and must stay as it is.
    struct Case {
        const char* ico;
        qint64 id;
        const char* typ;
    } cases[] = {{"00012345", 1, "M"}, {"00054321", 0, "F"}};
    for (const Case& c : cases) {
        b.texts.clear();
        // The search goes by the number alone. The name is cleared because both values are members
        // of the form and one from the previous case could otherwise take part in the search.
        f->fvIco = QString::fromLatin1(c.ico);
        f->fvNazev.clear();
        const qint64 id = f->p_DunselFind();
        EXPECT_EQ(id > 0, c.id > 0) << c.ico;
        // Turns the register's text into the value stored in SUBJEKT, for example "00012345" into
        // "12345".
        const QString ico = QString::number(QString::fromLatin1(c.ico).toInt());
        // One row is right in both cases: the new subject was written once, or the existing one
        // was not doubled.
        EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ICO = %1").arg(ico)), 1) << c.ico;
        EXPECT_EQ(s.d.t.scalar(QStringLiteral("SELECT TYPSUB FROM SUBJEKT WHERE ICO = %1").arg(ico)),
                  QString::fromLatin1(c.typ));
        if (c.id == 0) {
            // After the refusal the list stands on the subject that already has the IČO, so the
            // user sees which one is meant.
            EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ICO")), ico.toLongLong()) << c.ico;
            EXPECT_EQ(b.texts, QStringList{QStringLiteral("Subjekt se zvoleným IČO již v databázi existuje!")});
            EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 7);
        } else {
            EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join(QStringLiteral(" | ")).toStdString();
            // A subject taken from the register is its own seat and its own superior, has the
            // product code 0 and carries the login of the user who inserted it. For id 8 the text
            // would be "8/8/0/NOVAK".
            EXPECT_EQ(s.d.t.scalar(QStringLiteral("SELECT ID_SUBSID || '/' || ID_SUBNAD || '/' || KOD_PRO || '/' || "
                                                  "ZMENIL FROM SUBJEKT WHERE ID_SUB = %1")
                                       .arg(id)),
                      QStringLiteral("%1/%1/0/NOVAK").arg(id));
        }
    }
    // Without the insert right nothing is written.
    f->aIns->setEnabled(false);
    reg.exec(QStringLiteral("INSERT INTO DUNSEL (ICO, NAZEV, FORMA) VALUES ('00077777', 'Bez práva', '112')"));
    b.texts.clear();
    f->fvIco = QStringLiteral("00077777");
    // The right is read from the state of the insert action. The subject is in the register and
    // would be inserted if the action were enabled.
    EXPECT_EQ(f->p_DunselFind(), 0);
    EXPECT_TRUE(b.any(QStringLiteral("Nemáte právo na vložení subjektu.")));
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ICO = 77777")), 0);
}

TEST(SeznamSubjektu, FacilityDetailOfTheRegister) {
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    Seznam s;
    s.sub(1, 12345679, "0", "F", "Bez zařízení");
    // The helper that inserts rows does not write the IČZ, so it is added afterwards. The list is
    // loaded only after this, since it would otherwise hold the old value.
    s.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZB00009' WHERE ID_SUB = 1"));
    auto f = s.seznam();
    f->aRefrExecute();
    // No register: its information window, no facility window.
    int info = 0;
    // Replaces the information window by a counter. The same counter later proves that the window
    // does not come up again once a register is connected.
    DAdunsel::SetDunselInfoHandler([&](bool) { ++info; });
    {
        Boxes b;
        f->aShowZarizVargExecute();
        EXPECT_EQ(info, 1);
        EXPECT_TRUE(b.texts.isEmpty());
    }
    // A facility the register does not know: the detail tells so.
    {
        Boxes b;
        f->fvDbDunsel = &reg.db();
        f->aShowZarizVargExecute();
        EXPECT_EQ(info, 1);
        ASSERT_EQ(b.texts.size(), 1);
        // Only the beginning and the end of the message are compared. The end matters most, as it
        // shows that the IČZ of the current row was used for the search.
        EXPECT_TRUE(b.texts.first().startsWith(QStringLiteral("Pro tento subjekt nebylo v databázi DUNSEL ")))
            << b.texts.first().toStdString();
        EXPECT_TRUE(b.texts.first().endsWith(QStringLiteral("nalezeno zařízení s IČZ CZB00009")));
    }
}

// --- Statements ----------------------------------------------------------------------

TEST(SeznamSubjektu, SeatsWithoutIdentifierAreLeftOut) {
    Boxes b;
    Seznam s;
    // Only this row may disappear. Row 2 is not a seat, row 3 is a citizen and stays although it
    // has no identifier at all, and row 4 is a seat that has an identifier.
    s.sub(1, 11111111, "0", "F", "Sídlo bez identifikátoru");
    s.sub(2, 11111111, "1", "F", "Provoz", "Brno", 1);
    s.sub(3, 0, "0", "O", "Občan");
    s.sub(4, 22222222, "0", "F", "Sídlo s IČS");
    s.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET ICS = 'CSA00001' WHERE ID_SUB = 4"));
    auto f = s.seznam();
    // The statement ends with an ordering on purpose. A condition simply appended to it would
    // stand after "order by" and give invalid SQL, so it has to be put in before it.
    const QString puvodni = TfrmDASubL::BaseSelect() + QStringLiteral("\r\norder by NAZEV1");
    f->setLov->setSelectSql(puvodni);
    f->SetNeSidla(true);
    // Rewrites only the text of the statement. The rows change when the refresh runs it.
    f->p_UpravSqlPodleFiltruNaSidla();
    const QString sql = f->setLov->selectSql();
    EXPECT_LT(sql.indexOf(QStringLiteral("(Coalesce(SUB.ICOB, '') <> '')")), sql.indexOf(QStringLiteral("order by")));
    f->aRefrExecute();
    EXPECT_EQ(s.ids(*f->setLov), (QList<qint64>{2, 3, 4}));
    f->SetNeSidla(false);
    f->aRefrExecute();
    EXPECT_EQ(s.ids(*f->setLov), (QList<qint64>{1, 2, 3, 4}));
    QString bezZlomu = f->setLov->selectSql();
    QString ocekavano = puvodni;
    // Line breaks are left out of the comparison, because adding and removing the condition may
    // change them. Everything else must return to the original text, or repeated switching would
    // slowly alter the statement.
    EXPECT_EQ(bezZlomu.remove(QStringLiteral("\r\n")), ocekavano.remove(QStringLiteral("\r\n")));
}

TEST(SeznamSubjektu, HandOverSubjectsFollowTheBox) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Běžný");
    s.sub(2, 22222222, "0", "F", "Předávající");
    s.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET PREDAVAJICI = 1 WHERE ID_SUB = 2"));
    auto f = s.seznam();
    // The condition is written here in capitals, unlike the one used further down. That difference
    // is what the first half of the test relies on.
    f->setLov->setSelectSql(TfrmDASubL::BaseSelect() + QStringLiteral(" AND (COALESCE(PREDAVAJICI,0) <> 1)"));
    f->p_NastavAkce();
    EXPECT_TRUE(f->SkryteSubViditelne());
    // The test ignores case, the replacement takes the text written exactly so: nothing
    // to replace here.
    f->chkShowSkryteSub->setChecked(true);
    const QString velke = f->setLov->selectSql();
    f->p_UpravSqlPodlePredavajici();
    EXPECT_EQ(f->setLov->selectSql(), velke);
    f->setLov->setSelectSql(TfrmDASubL::BaseSelect() + QStringLiteral(" and (coalesce(PREDAVAJICI,0) <> 1)"));
    f->aRefrExecute();
    EXPECT_EQ(s.ids(*f->setLov), (QList<qint64>{1, 2}));
    // The condition gives way to this SQL comment, which does not affect the result and marks the
    // statement as listing hand-over subjects too.
    EXPECT_TRUE(f->setLov->selectSql().contains(QStringLiteral("/*i predavajici*/")));
    f->chkShowSkryteSub->setChecked(false);
    f->aRefrExecute();
    // Clearing the box must bring the condition back, so that row 2 is left out again after the
    // refresh.
    EXPECT_EQ(s.ids(*f->setLov), (QList<qint64>{1}));
    // Without hand-over subjects in the table the box is hidden and the statement stays.
    s.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET PREDAVAJICI = 0"));
    f->p_NastavAkce();
    EXPECT_FALSE(f->SkryteSubViditelne());
}

TEST(SeznamSubjektu, CalculatedIcoAndFacilityTexts) {
    Boxes b;
    Seznam s;
    s.sub(1, 4567, "0", "F", "Firma");
    s.sub(2, 0, "CZB00001", "Z", "Cizí", "Wien");
    s.sub(3, 0, "0", "X", "Bez IČO");
    // Two different kinds of an absent IČO are prepared: row 2 keeps 0 and gets a foreign country,
    // while row 3 has NULL and no country given.
    s.d.t.exec(QStringLiteral("UPDATE SUBJEKT SET KOD_STAT = 'AT', ICZ = 'CZB00001' WHERE ID_SUB = 2;"
                              "UPDATE SUBJEKT SET ICO = NULL WHERE ID_SUB = 3"));
    auto f = s.seznam();
    f->aRefrExecute();
    struct Case {
        qint64 id;
        const char *ico, *sidlo, *ident;
    } cases[] = {{1, "00004567", "sídlo", ""}, {2, "AT", "CZB00001", "CZB00001"}, {3, "CZ", "sídlo", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(f->setLov->locate(QStringLiteral("ID_SUB"), c.id));
        EXPECT_EQ(f->setLov->asString(QStringLiteral("cIco")), QString::fromUtf8(c.ico)) << c.id;
        EXPECT_EQ(f->setLov->asString(QStringLiteral("cSidlo")), QString::fromUtf8(c.sidlo)) << c.id;
        EXPECT_EQ(f->setLov->asString(QStringLiteral("cIczIcp")), QString::fromUtf8(c.ident)) << c.id;
    }
}

// --- Actions -------------------------------------------------------------------------

TEST(SeznamSubjektu, EmptyListDoesNothing) {
    Boxes b;
    Seznam s;
    auto f = s.seznam();
    f->aRefrExecute();
    ASSERT_TRUE(f->setLov->isEmpty());
    // Each of these actions works on the current row, and there is none. They must return before
    // asking a question, opening the card or writing a mark, because a record id read here would
    // be meaningless.
    f->aUpdExecute();
    f->aCopyExecute();
    f->aDelExecute();
    f->aSubVybExecute();
    EXPECT_TRUE(s.karty.isEmpty());
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_VYBER")), 0);
}

TEST(SeznamSubjektu, DeleteGivesCzechTextsAndClearsTheCallersSubject) {
    Boxes b;
    Seznam s;
    // Prepares the tables and keys that refer to subjects. It has to run before the inserts into
    // SUBSPIS and SKL_MISTO below, which are what block the deletion.
    s.d.t.exec(fixtures::productDbSeznamSubjektuKlice());
    s.sub(1, 11111111, "0", "F", "Na spisu");
    s.sub(2, 22222222, "0", "F", "Skladové místo");
    s.sub(3, 33333333, "0", "F", "Volný");
    s.d.t.exec(QStringLiteral("INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB) VALUES (1, 1);"
                              "INSERT INTO SKL_MISTO (ID_SKL_MISTO, ID_SUB) VALUES (1, 2)"));
    auto f = s.seznam();
    // The subject that the caller had current. It is the one deleted last, and the id must then be
    // cleared so that the caller is not left holding a subject that no longer exists.
    f->fvAktIdSub = 3;
    f->aRefrExecute();
    struct Case {
        qint64 id;
        const char* text;
    } cases[] = {
        {1, "Chyba při mazání subjektu!\r\nSubjekt je uveden jako účastník na spisech v programu VARG8!"},
        {2, "Chyba při mazání subjektu!\r\nSubjekt je ve skladu odpadů použit jako skladové místo!"},
        {3, ""},
    };
    for (const Case& c : cases) {
        b.texts.clear();
        ASSERT_TRUE(f->setLov->locate(QStringLiteral("ID_SUB"), c.id));
        f->aDelExecute();
        ASSERT_GE(b.texts.size(), 1);
        EXPECT_EQ(b.texts.first(), QStringLiteral("Přejete si smazat vybraný subjekt?"));
        // An empty text means that the deletion succeeds: the question is the only box and the row
        // is gone. Otherwise a second box gives the reason and the row stays.
        if (*c.text) {
            ASSERT_EQ(b.texts.size(), 2);
            EXPECT_EQ(b.texts.last(), QString::fromUtf8(c.text));
        } else {
            EXPECT_EQ(b.texts.size(), 1);
        }
        EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUBJEKT WHERE ID_SUB = %1").arg(c.id)), *c.text ? 1 : 0);
    }
    EXPECT_EQ(f->fvAktIdSub, 0);
}

TEST(SeznamSubjektu, InsertChangeAndCopyPositionOnTheSavedSubject) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    s.sub(2, 22222222, "0", "F", "Beta");
    // Plays a saving card. For an insert it creates row 10, for a copy row 11, and returns the new
    // id through the reference. A change leaves the id alone. The list has only this id to know
    // where to stand afterwards.
    s.karta = [&](qint64& pId, TSubParam& pParam) {
        if (pId == -1 || pParam.pKopieSubjektu) {
            const qint64 novy = pId == -1 ? 10 : 11;
            s.sub(novy, 0, "0", "O", QStringLiteral("Nový %1").arg(novy));
            pId = novy;
        }
        return true;
    };
    auto f = s.seznam();
    f->fvParamInsSub.pSubSidPro = QStringLiteral("SUB");
    f->aRefrExecute();
    f->aInsExecute();
    // The list asks for a new subject with the id -1. The recorded value is the one from before
    // the card replaced it with 10.
    EXPECT_EQ(s.karty.last(), -1);
    EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 10);
    // The parameters prepared on the form reach the card, including the database that the card is
    // to work with.
    EXPECT_EQ(s.posledni.pSubSidPro, QStringLiteral("SUB"));
    EXPECT_EQ(s.posledni.pDbMain, &s.d.db());
    f->setLov->locate(QStringLiteral("ID_SUB"), 2);
    f->aUpdExecute();
    EXPECT_EQ(s.karty.last(), 2);
    EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 2);
    f->setLov->locate(QStringLiteral("ID_SUB"), 1);
    f->aCopyExecute();
    EXPECT_TRUE(b.any(QStringLiteral("Bude vytvořena kopie subjektu.\r\n\r\nPřejete si pokračovat?")));
    EXPECT_TRUE(s.posledni.pKopieSubjektu);
    EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 11);
    // F5 on another row positions on the copy again.
    f->setLov->locate(QStringLiteral("ID_SUB"), 2);
    f->aRefrExecute();
    EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 11);
}

TEST(SeznamSubjektu, MarksOfTheUser) {
    Boxes b;
    Seznam s;
    for (int i = 1; i <= 3; ++i) s.sub(i, 10000000 + i, "0", "F", QStringLiteral("Firma %1").arg(i));
    // Marks are kept for each user. The one of JINY must neither show in the list of NOVAK nor be
    // touched by his actions.
    s.d.t.exec(QStringLiteral("INSERT INTO SUB_VYBER (ID_SUB, UZIV) VALUES (1, 'NOVAK');"
                              "INSERT INTO SUB_VYBER (ID_SUB, UZIV) VALUES (2, 'JINY')"));
    auto f = s.seznam();
    f->aRefrExecute();
    // Reads the mark from the list's own data after moving to the row. The check therefore changes
    // the current row, and a step that depends on the position has to locate its row first.
    auto oznac = [&](qint64 id) {
        f->setLov->locate(QStringLiteral("ID_SUB"), id);
        return !f->setLov->isNull(QStringLiteral("OZNAC"));
    };
    EXPECT_TRUE(oznac(1));
    EXPECT_FALSE(oznac(2));
    // The single mark switches and moves on.
    f->setLov->locate(QStringLiteral("ID_SUB"), 1);
    // The position is taken before the action so that the move to the next row can be measured
    // against it.
    const int radek = f->setLov->recNo();
    f->aSubVybExecute();
    EXPECT_EQ(f->setLov->recNo(), radek + 1);
    EXPECT_FALSE(oznac(1));
    // Marking all leaves the marked ones marked and returns to the current row.
    f->aSubVybExecute();  // the next row (2) gets a mark
    f->setLov->locate(QStringLiteral("ID_SUB"), 3);
    f->aSubOznVseExecute();
    EXPECT_EQ(f->setLov->asInt64(QStringLiteral("ID_SUB")), 3);
    // Marking all must add only the marks that are not there yet. Switching each row instead would
    // remove the existing ones and the count would be lower than 3.
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_VYBER WHERE UZIV = 'NOVAK'")), 3);
    EXPECT_TRUE(oznac(1) && oznac(2) && oznac(3));
    // A marked row is drawn yellow, the text yellow when the row is drawn as selected.
    EXPECT_TRUE(f->VzhledRadku(0, false).ZlutePozadi);
    // Row 0 is marked, so it needs a sign that survives selection: the selection colour covers the
    // background, and the text takes over the yellow.
    EXPECT_TRUE(f->VzhledRadku(0, true).ZlutyText);
    f->aSubOdOznExecute();
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_VYBER WHERE UZIV = 'NOVAK'")), 0);
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM SUB_VYBER WHERE UZIV = 'JINY'")), 1);
    EXPECT_FALSE(f->VzhledRadku(0, false).ZlutePozadi);
}

TEST(SeznamSubjektu, MarkingErrorGivesItsContext) {
    Boxes b;
    Seznam s;
    // Without the procedure the statement fails in the database. The helper turns the failure into
    // a box and the return value false, so no exception reaches the caller.
    s.d.t.exec(QStringLiteral("DROP PROCEDURE SUBJEKT_VYBER"));
    db::Query q(s.d.db().defaultTransaction());
    EXPECT_FALSE(TOznacovaniSubjektu::p_OznacOdznacSubjekt(1, QStringLiteral("NOVAK"), q));
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts.first().startsWith(QStringLiteral("Chyba při označování subjektu!\r\n\r\n")));
}

// A list without the subject's identifier: the current subject cannot be told, which
// leaves a line in the subjects' log; the marking itself fails with its box.
TEST(SeznamSubjektu, MarkingTheShownWithoutIdentifierLogsAndTells) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    db::DataSet ds(s.d.db().defaultTransaction());
    ds.setSelectSql(QStringLiteral("SELECT NAZEV1 FROM SUBJEKT"));
    ds.open();
    db::Query q(s.d.db().defaultTransaction());
    // Must be static: a Qt message handler is a plain function pointer, so the lambda may not
    // capture a local variable. It is cleared because a static keeps its contents when the test is
    // repeated in one run.
    static QStringList zaznam;
    zaznam.clear();
    const QtMessageHandler puvodni =
        qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            const QString kategorie = QString::fromLatin1(c.category);
            // Keeps only warnings from the program's own log categories, so that messages of Qt
            // itself cannot change the count.
            if (t == QtWarningMsg && kategorie.startsWith(QLatin1String("nerta."))) zaznam << kategorie + QLatin1Char('|') + m;
        });
    const bool ok = TOznacovaniSubjektu::p_OznacZobrazeneSubjekty(QStringLiteral("NOVAK"), ds, q);
    // The former handler is put back right after the call and before the checks, so that a failed
    // check cannot leave the test's handler installed.
    qInstallMessageHandler(puvodni);
    EXPECT_FALSE(ok);
    ASSERT_EQ(zaznam.size(), 1) << zaznam.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(zaznam.first().startsWith(QStringLiteral("nerta.subjects|Aktuální subjekt nelze zjistit: ")))
        << zaznam.first().toStdString();
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_TRUE(b.texts.first().startsWith(QStringLiteral("Chyba při označování zobrazených subjektů!\r\n\r\n")));
}

TEST(SeznamSubjektu, BillingAddressIsWrittenAtOnce) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    // This hook is not cleared by the fixture, so the test resets it itself after the action. The
    // subject has no billing address yet, and the editor therefore has to receive an empty one.
    DAdbtlm::DA_EditAdresaHandler = [](db::Database*, DAdbtlm::TDAAdresa& a) {
        EXPECT_TRUE(a.Nazev1.isEmpty());
        a = {QStringLiteral("Fakturace"), QStringLiteral("Účtárna"), QStringLiteral("Dlouhá 5"),
             QStringLiteral("Brno"), QStringLiteral("60200")};
        return true;
    };
    auto f = s.seznam();
    f->aRefrExecute();
    f->aFaktAdrExecute();
    DAdbtlm::DA_EditAdresaHandler = nullptr;
    // In SQL a concatenation with NULL is NULL, so a single unwritten column would empty the whole
    // text. The user is checked as well, since the address is written without going through the
    // card.
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("SELECT NAZEV1F || '|' || NAZEV2F || '|' || ULICEF || '|' || OBECF || '|' "
                                          "|| PSCF || '|' || ZMENIL FROM SUBJEKT WHERE ID_SUB = 1")),
              QStringLiteral("Fakturace|Účtárna|Dlouhá 5|Brno|60200|NOVAK"));
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join(QStringLiteral(" | ")).toStdString();
}

TEST(SeznamSubjektu, FilterCancelRestoresTheBaseListOnce) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    s.sub(2, 22222222, "0", "F", "Beta");
    TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
        EXPECT_EQ(s.ids(*f.setLov), (QList<qint64>{2}));
        // A real click is used so that the list reacts as it does to a user. The filter can only
        // be dropped: the box is disabled afterwards and the given condition cannot be switched on
        // again.
        f.chkFiltr->click();
        EXPECT_FALSE(f.chkFiltr->isChecked());
        EXPECT_FALSE(f.chkFiltr->isEnabled());
        EXPECT_EQ(s.ids(*f.setLov), (QList<qint64>{1, 2}));
        // Subject 2 stays current although the list was read again and now has another row in
        // front of it.
        EXPECT_EQ(f.setLov->asInt64(QStringLiteral("ID_SUB")), 2);
        return int(QDialog::Rejected);
    };
    DAdbtlm::TSubjekt sub;
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    // Called directly because the condition has to be passed as text. The list is requested at
    // once, so the single matching subject is not returned without it.
    EXPECT_FALSE(DAdbtlm::DA_GetLovSubOlm(&s.d.db(), nullptr, sub, ids, true, p, false, false,
                                          QStringLiteral("SUB.ICO = 22222222"), false, false, false, false, false));
}

TEST(SeznamSubjektu, FirstLayoutSaveStoresTheWindowState) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    auto f = s.seznam();
    // Returns at once, so exec() runs the form's opening and closing steps, including the saving
    // of the layout, without waiting for a user.
    TfrmDASubL::OnExecModal = [](TfrmDASubL& f) { return int(f.result()); };
    f->exec();
    QString ulozeno;
    // The form's name may be stored as written or in capitals. Both are tried and the first one
    // that gives a value is used.
    for (const QString& n : {QStringLiteral("frmDASubL"), QStringLiteral("FRMDASUBL")}) {
        ulozeno = DAdbtlm::DA_ReadDbParam(&s.d.db(), QStringLiteral("NOVAK"), QStringLiteral("OLM"),
                                          QStringLiteral("DESIGN"), n, QString(), false, true);
        if (!ulozeno.isEmpty()) break;
    }
    EXPECT_TRUE(ulozeno.startsWith(QStringLiteral("(self.WindowsState-"))) << ulozeno.toStdString();
    // The box of hand-over subjects is stored beside it.
    EXPECT_EQ(s.d.count(QStringLiteral("SELECT COUNT(*) FROM TLM$PARAMS WHERE SEKCE = 'DESIGN' AND NAZEV = "
                                       "'SUBLPREDAVAJICI'")),
              1);
}

TEST(SeznamSubjektu, WithoutTheListTheLookUpTellsSo) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    s.sub(2, 11111111, "0", "Z", "Beta");
    // Has to follow the fixture, whose constructor installs the list. The two subjects with one
    // IČO make the list necessary; with a single match the look-up would succeed without it.
    DAdbtlm::DA_SubLFormHandler = nullptr;
    DAdbtlm::TSubjekt sub;
    sub.uICO = 11111111;
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    EXPECT_FALSE(s.lookup(sub, ids, p));
    EXPECT_EQ(b.texts, QStringList{QStringLiteral("Výběr \"Subjekty\" není v tomto programu k dispozici.")});
}

TEST(SeznamSubjektu, ParametersInitToTheirDefaults) {
    DAdbtlm::TLovSubPar p;
    // Each member is first given a value other than its default, so that one forgotten by Init
    // would be noticed.
    p.LovSubFilter = p.DunselFind = p.HideColumnProvoz = true;
    p.UserLogin = QStringLiteral("x");
    p.AktIdSub = 5;
    p.ParamInsSub.pKodProg = QStringLiteral("OLM");
    p.Init();
    EXPECT_FALSE(p.LovSubFilter || p.DunselFind || p.HideColumnProvoz);
    EXPECT_TRUE(p.UserLogin.isEmpty());
    EXPECT_EQ(p.AktIdSub, 0);
    EXPECT_TRUE(p.ParamInsSub.pKodProg.isEmpty());
    // Init also clears the nested card parameters, including the database. A caller has to set
    // them again after it.
    EXPECT_EQ(p.ParamInsSub.pDbMain, nullptr);
    EXPECT_EQ(p.ParamInsSub.pKontrolaDuplicitnichObcanuPocetZnaku, -1);
}

// After the card closes, saved or not, the keys go to the grid again (the control the
// user opened the card from keeps no focus).
TEST(SeznamSubjektu, FocusReturnsToTheGridWhenTheCardCloses) {
    Boxes b;
    Seznam s;
    s.sub(1, 11111111, "0", "F", "Alfa");
    auto f = s.seznam();
    f->show();
    f->aRefrExecute();
    for (const bool ulozeno : {false, true}) {
        SCOPED_TRACE(ulozeno);
        s.karta = [&](qint64&, TSubParam&) {
            // The card takes the keys while it is open.
            f->chkFiltr->setFocus();
            return ulozeno;
        };
        // The focus is moved away from the grid before each action. Otherwise the check would pass
        // even if the list did nothing.
        f->chkFiltr->setFocus();
        f->aUpdExecute();
        // focusWidget() names the child that takes the keys when the window is active. It can
        // therefore be checked offscreen, where the window need not be activated.
        EXPECT_EQ(f->focusWidget(), f->grdSub);
        f->chkFiltr->setFocus();
        f->aInsExecute();
        EXPECT_EQ(f->focusWidget(), f->grdSub);
    }
}

// The columns fit their values: the name, not the supplementary name or the street that
// have the same declared size, gets the room, so the names of the rows shown are whole;
// the empty mark and the one-letter kind keep the width of their titles.
TEST(SeznamSubjektu, ColumnsFitTheirValues) {
    Boxes b;
    Seznam s;
    const char* const nazvy[] = {"Autoservis Šťastný, Benešov u Prahy", "Technické služby města Valašské Meziříčí",
                                 "Zemědělské družstvo Štěpánov nad Svratkou", "Univerzita Palackého v Olomouci",
                                 "Městský úřad Česká Třebová – odbor životního prostředí", "Obec Lhota"};
    int id = 1;
    for (const char* n : nazvy) {
        // The supplementary name and the street are the same in all the rows and fairly short or
        // plain, while the names differ in length. Widths taken from the declared sizes alone
        // would treat them alike.
        s.d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, ICO, KOD_PRO, TYPSUB, NAZEV1, "
                                  "NAZEV2, OBEC, ULICE) VALUES (%1, %1, %1, %2, '0', 'F', '%3', 'Provozovna Dlouhá', "
                                  "'Brno', 'Nábřeží Kapitána Jaroše 1000/7')")
                       .arg(id)
                       .arg(10000000 + id)
                       .arg(QString::fromUtf8(n)));
        ++id;
    }
    int checked = 0;
    TfrmDASubL::OnExecModal = [&](TfrmDASubL& f) {
        f.show();
        QApplication::processEvents();
        // Widths are read only after the pending events have run. The second round handles what
        // the first one may have queued.
        QApplication::processEvents();
        TADBGrid20* g = f.grdSub;
        db::DataSet& ds = *f.setLov;
        const QFontMetrics fm(g->font()), hfm(g->horizontalHeader()->font());
        // A hidden column counts as not found, so the null result has to be tested before use.
        auto column = [g](const char* pField) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (g->AColumn(i)->FieldName() == QLatin1String(pField) && g->AColumn(i)->Visible()) return g->AColumn(i);
            return static_cast<TAColumn*>(nullptr);
        };
        for (const char* narrow : {"ZNAK", "TYPSUB"}) {
            TAColumn* c = column(narrow);
            if (!c) {
                ADD_FAILURE() << narrow << " not shown";
                // The hook returns a value, and the fatal checks of the test library work only in
                // functions returning void. Failures are therefore recorded and the rest is
                // skipped by hand.
                continue;
            }
            // The title is measured in the font of the grid and in that of its header, and the
            // wider result counts, as the two fonts may differ.
            const int title = std::max(fm.horizontalAdvance(c->Title()), hfm.horizontalAdvance(c->Title()));
            EXPECT_GE(c->Width(), title + 8) << narrow;
            // The upper bound allows for the title, its margins and the sort arrow, but at least
            // 40 pixels, with 2 for rounding. A very short title may thus have a column up to 42
            // pixels wide.
            EXPECT_LE(c->Width(), std::max(40, title + 6 + SipkaWidth + 3) + 2) << narrow << " is wider than its title";
        }
        TAColumn* nazev = column("NAZEV1");
        TAColumn* nazev2 = column("NAZEV2");
        EXPECT_TRUE(nazev && nazev2);
        if (nazev && nazev2) {
            EXPECT_GT(nazev->Width(), nazev2->Width());
            checked += expectShownValuesFit(g, ds.fieldIndex(QStringLiteral("NAZEV1")), nazev->Width(), fm);
        }
        return int(QDialog::Rejected);
    };
    DAdbtlm::TSubjekt sub;
    DAdbtlm::TSubArray ids;
    DAdbtlm::TLovSubPar p = Seznam::par();
    s.lookup(sub, ids, p);
    // One for each of the six names. The number also fails the test if the hook never ran or the
    // name column was not found, when the checks inside would have been skipped silently.
    EXPECT_EQ(checked, 6);
}
