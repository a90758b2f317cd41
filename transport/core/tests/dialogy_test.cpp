// The subject filter before the subject look-up, and the cancellation-reason dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "DAdbtlm.h"
#include "DASubSluzbyTransport.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDASubFiltr.h"
#include "fDAZruseniDuvod.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"

namespace {

// Runs the subject filter dialog and the cancellation-reason dialog against a test database, with
// message boxes and the subject look-up replaced by hooks. SetUp installs the hooks and four
// subjects. A test queues the user's clicks through naFiltru or a timer and then calls the modal
// opener, which blocks until those clicks close the dialog. The look-up hook counts its calls,
// keeps the filter it was given and answers with lovOdpoved, so a test sets that answer before
// opening. TearDown clears the message-box hook, which captures the fixture.
class Dialogy : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return RIdiro::IDOK;
        };
        // The look-up records what it was given and answers lovOdpoved.
        TGeh::OnLovSubjekt = [this](qint64& pIdSub, const QString& pFiltr, bool, bool, bool,
                                    const QVariantMap& pParams) {
            ++lovu;
            lovFiltr = pFiltr;
            // The filter must run with its values: count what it selects.
            try {
                // The filter goes into the statement as text and its values through pParams, so a
                // filter that does not fit its parameters shows up here as a failed statement.
                lovPocet = DIdedi::DA_SqlGetInt64(
                    QStringLiteral("select count(*) from SUBJEKT") +
                        (pFiltr.isEmpty() ? QString() : QStringLiteral(" where ") + pFiltr),
                    d.db(), nullptr, -1, pParams);
            } catch (const std::exception&) {
                // A failed statement ends as -1, which no count can give, so it can be told from a
                // filter that runs and selects nothing (0).
                lovPocet = -1;
            }
            pIdSub = lovOdpoved;
        };
        // Rows 1 and 2 have eight-digit IČOs beginning with 123 while row 4 has the bare number
        // 123; rows 1 and 4 share the name prefix Alfa; row 2 carries an apostrophe.
        d.t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, ICZ) VALUES (1, 'F', 12345678, 'Alfa', 'CZA00001');"
            "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1) VALUES (2, 'F', 12399999, 'O''Neil a syn');"
            "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1, KOD_PRO) VALUES (3, 'O', 0, 'Novák', 'xx5');"
            "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NAZEV1) VALUES (4, 'M', 123, 'Alfa druhá');"));
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TDAVudad::OnSubFiltr = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // Runs pAction on the filter dialog as soon as it shows.
    void naFiltru(std::function<void(TfrmDASubFiltr*)> pAction) {
        // The zero timer fires once an event loop runs, which here is the loop of the modal dialog
        // opened afterwards, so naFiltru has to be called before the opener. A failed ASSERT
        // leaves just this lambda, not the test.
        QTimer::singleShot(0, [pAction] {
            auto* f = qobject_cast<TfrmDASubFiltr*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            pAction(f);
            // A dialog still open after the action would block the opener for good, so it is
            // cancelled.
            if (f->isVisible()) f->reject();
        });
    }
    TransportDb d;
    QStringList boxes;
    int lovu = 0;
    QString lovFiltr;
    qint64 lovPocet = -1;
    qint64 lovOdpoved = 0;
};

}  // namespace

TEST_F(Dialogy, OneMatchIsTakenWithoutTheLookUp) {
    DASubSluzbyTransport::Install();
    naFiltru([](TfrmDASubFiltr* f) {
        f->rbNazev->setChecked(true);
        // Leading spaces and letter case do not matter: the text finds "O'Neil a syn", and its
        // apostrophe has to arrive in the query as data.
        f->edtNazev->setText(QStringLiteral("  o'neil"));
        f->btnOk->click();
    });
    qint64 id = 0;
    EXPECT_TRUE(TDAVudad::LovSubjektFM(id, QString(), true, false));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(lovu, 0);
    // The kind is remembered for the user.
    EXPECT_EQ(DAdbtlm::DA_ReadDbParamInt(d.db(), QStringLiteral("NOVAK"), QStringLiteral("TLM"),
                                         QStringLiteral("SUBJEKT"), QStringLiteral("FILTR"), -1),
              1);
    // This dialog is constructed but not run: the remembered kind is already chosen and its field
    // open for typing, while the IČO field is closed.
    TfrmDASubFiltr znovu(QString(), QString(), QString(), false);
    EXPECT_TRUE(znovu.rbNazev->isChecked());
    EXPECT_TRUE(znovu.edtNazev->isEnabled());
    EXPECT_FALSE(znovu.edtIco->isEnabled());
}

TEST_F(Dialogy, NoMatchFallsBackToTheFixedFilters) {
    naFiltru([](TfrmDASubFiltr* f) {
        f->rbIco->setChecked(true);
        // No IČO in the table begins with 999, so the typed condition is dropped and the look-up
        // gets the fixed and the optional filter joined by AND. Rows 1, 2 and 4 pass both; row 3
        // is of type O.
        f->edtIco->setText(QStringLiteral("999"));
        f->btnOk->click();
    });
    lovOdpoved = 4;
    qint64 id = 0;
    EXPECT_TRUE(TfrmDASubFiltr::Open(id, QStringLiteral("(TYPSUB in ('F', 'M'))"), QStringLiteral("ICO > 100"),
                                     QString(), true, false));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(lovu, 1);
    EXPECT_EQ(lovFiltr, QStringLiteral("(TYPSUB in ('F', 'M')) AND ICO > 100"));
    EXPECT_EQ(lovPocet, 3);
    // The optional filter matching nothing too: the fixed one alone.
    naFiltru([](TfrmDASubFiltr* f) {
        f->rbIco->setChecked(true);
        f->edtIco->setText(QStringLiteral("999"));
        f->btnOk->click();
    });
    // An eight-digit IČO cannot exceed 99999999, so the optional filter is dropped as well. The
    // count is 3 again, so it is the filter text that tells this step from the previous one.
    EXPECT_TRUE(TfrmDASubFiltr::Open(id, QStringLiteral("(TYPSUB in ('F', 'M'))"), QStringLiteral("ICO > 99999999"),
                                     QString(), true, false));
    EXPECT_EQ(lovFiltr, QStringLiteral("(TYPSUB in ('F', 'M'))"));
    EXPECT_EQ(lovPocet, 3);
}

TEST_F(Dialogy, SeveralMatchesOpenTheLookUpWithTheTypedValueBound) {
    // A typed text, its kind and the number of subjects its condition must select. The identifier
    // kind looks at more than one column: "cza" finds ICZ CZA00001 of row 1 and "XX" finds KOD_PRO
    // xx5 of row 3. The last text would change the statement if it were spliced in; as a bound
    // value it matches no name.
    struct Pripad {
        TfrmDASubFiltr::TDruh druh;
        const char* text;
        qint64 pocet;
    } pripady[] = {
        {TfrmDASubFiltr::TDruh::dIco, "00123", 2},  // leading zeros dropped: 8-digit IČOs beginning 123
        {TfrmDASubFiltr::TDruh::dNazev, " alfa", 2},
        {TfrmDASubFiltr::TDruh::dIdentifikator, "cza", 1},
        {TfrmDASubFiltr::TDruh::dIdentifikator, "XX", 1},
        {TfrmDASubFiltr::TDruh::dNazev, "x') or (1=1", 0},
    };
    for (const Pripad& c : pripady) {
        QVariantMap params;
        const QString w = TfrmDASubFiltr::Podminka(c.druh, QString::fromUtf8(c.text), QString(), params);
        // The comparison ignores case so that an upper-cased copy of the typed text in the
        // condition is caught too.
        EXPECT_FALSE(w.contains(QString::fromUtf8(c.text).trimmed(), Qt::CaseInsensitive)) << w.toStdString();
        EXPECT_EQ(DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBJEKT where ") + w, d.db(), nullptr,
                                         -1, params),
                  c.pocet)
            << c.text;
    }
    // Through the dialog: two matches open the look-up on them.
    naFiltru([](TfrmDASubFiltr* f) {
        f->rbIco->setChecked(true);
        f->edtIco->setText(QStringLiteral("00123"));
        f->btnOk->click();
    });
    lovOdpoved = 1;
    qint64 id = 0;
    // Two matches leave the choice to the look-up, whose answer 1 becomes the result.
    EXPECT_TRUE(TfrmDASubFiltr::Open(id, QString(), QString(), QStringLiteral("S"), true, false));
    EXPECT_EQ(lovPocet, -1);  // the alias belongs to the look-up's statement, not to this count
    EXPECT_TRUE(lovFiltr.contains(QStringLiteral("S.ICO")));
    EXPECT_EQ(id, 1);
}

TEST_F(Dialogy, WithoutTheDialogTheLookUpAlwaysOpens) {
    lovOdpoved = 0;
    qint64 id = 0;
    // With the fifth argument false no filter dialog shows, so no action is queued. The look-up
    // answers 0, which counts as nothing chosen and makes Open return false.
    EXPECT_FALSE(TfrmDASubFiltr::Open(id, QStringLiteral("(TYPSUB = 'O')"), QString(), QString(), false, true));
    EXPECT_EQ(lovu, 1);
    EXPECT_EQ(lovPocet, 1);
    // An empty field is refused and the dialog stays.
    naFiltru([this](TfrmDASubFiltr* f) {
        f->rbNazev->setChecked(true);
        f->edtNazev->setText(QStringLiteral("   "));
        f->btnOk->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyplňte filtrační podmínku!")});
    });
    // The refused dialog is cancelled by naFiltru, and a cancelled dialog must not go on to the
    // look-up: the counter stays at 1.
    EXPECT_FALSE(TfrmDASubFiltr::Open(id, QString(), QString(), QString(), true, false));
    EXPECT_EQ(lovu, 1);
    // A table alias that is no identifier never reaches a statement.
    EXPECT_ANY_THROW(TfrmDASubFiltr::Open(id, QString(), QString(), QStringLiteral("S; drop"), false, false));
}

TEST_F(Dialogy, CancellationReason) {
    TZruseniParams p;
    p.Komentar = QStringLiteral("beze změny");
    QTimer::singleShot(0, [this] {
        auto* f = qobject_cast<TfrmDAZruseniDuvod*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->rbJiny->setChecked(true);
        // Spaces and a line break count as an empty comment.
        f->mmKomentar->setPlainText(QStringLiteral("  \n "));
        f->btnOk->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Není vyplněn komentář!\r\nJako důvod zrušení přepravy je zvolen "
                                                    "\"Jiný důvod\".\r\nU tohoto důvodu je povinný komentář.")});
        f->btnStorno->click();
    });
    EXPECT_FALSE(TfrmDAZruseniDuvod::OpenForm(p));
    EXPECT_EQ(p.Komentar, QStringLiteral("beze změny"));

    // Queued after the first dialog has closed, as an earlier timer would fire inside that one.
    // The reason preselected here is rbNerealizovana, not the one chosen before the cancel.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmDAZruseniDuvod*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->rbNerealizovana->isChecked());
        f->mmKomentar->setPlainText(QStringLiteral(" pozn. "));
        f->btnOk->click();
    });
    EXPECT_TRUE(TfrmDAZruseniDuvod::OpenForm(p));
    EXPECT_TRUE(p.Nerealizovana);
    EXPECT_FALSE(p.Jiny);
    // The comment is stored as typed, with its outer spaces.
    EXPECT_EQ(p.Komentar, QStringLiteral(" pozn. "));
}
