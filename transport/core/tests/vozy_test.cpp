// The vehicle code-book: the list's filters, the edit dialog's checks and save, and the
// list print.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "DAFormatSettings.h"
#include "DARodivReport.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "TransportDb.h"
#include "fEVuzL.h"
#include "fEVuzLU.h"
#include "uDAVuzTisk.h"
#include "uGlobalEventHandler.h"

namespace {

// Subjects 10 and 11 share ID_SUBSID 10 and one IČO, so they form one carrier with a seat and a
// second place, while subject 20 stands alone. One vehicle belongs to each of the three. The
// filter and print tests compare against exactly this split, so another row here changes their
// expected lists.
class Vozy : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        // Stands in for the user: the text goes to boxy and the answer is taken from the front of
        // odpovedi. With no answer prepared, DA_DefaultAnswer derives one from the box's flags.
        // The lambda holds this, so it must not stay installed after the fixture is gone.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int f) {
            boxy << text;
            return odpovedi.isEmpty() ? RIdiro::DA_DefaultAnswer(f) : odpovedi.takeFirst();
        };
        d.t.exec(QStringLiteral(
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (10, 10, '0', "
            "'Doprava Alfa', 12345678, '500001');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (11, 10, '2', "
            "'Doprava Alfa - dílna', 12345678, '500002');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, NUTS5) VALUES (20, 20, '0', "
            "'Beta', 87654321, '500003');"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, TARA, NOSNOST, ID_SUB) VALUES ('1A11111', 'Tahač', 7.5, 20, "
            "10);"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, TARA, NOSNOST, ID_SUB) VALUES ('2B22222', 'Návěs', 6, 24, 11);"
            "INSERT INTO VUZ (KOD_SPZ, POPIS, TARA, NOSNOST, ID_SUB) VALUES ('3C33333', 'Cisterna', 9, 18, "
            "20)"));
        // Committed, so that a rollback in the tested code cannot take the test data away with it.
        d.commit();
    }
    // The hooks outlive the fixture object. Left in place, the message box hook would write into a
    // destroyed boxy during a later test, and OnExec would answer for a dialog it was not written
    // for.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmEVuzL::OnExec = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // Collects the plates in the data set's own order, so a comparison with a list checks the
    // sorting as well as the filter. It moves the cursor and leaves it behind the last row; a test
    // that needs a current record has to locate it again.
    static QStringList spz(db::DataSet* s) {
        QStringList r;
        for (s->first(); !s->eof(); s->next()) r << s->asString(QStringLiteral("KOD_SPZ"));
        return r;
    }
    TransportDb d;
    // Texts of the message boxes in the order shown. They pile up during a test, so a test that
    // checks several rounds clears the list itself.
    QStringList boxy;
    QList<int> odpovedi;
};

TEST_F(Vozy, FiltersByCarrierSeatAndAll) {
    {
        // Carrier 0 stands for no carrier: the vehicles of both carriers are listed and the two
        // filter boxes have nothing to offer, so they stay hidden.
        TfrmEVuzL f(d.db());
        f.Priprav(0, true, QString(), QString());
        f.Otevri();
        // A child widget reports isVisible() as true only once its window is shown. Without this
        // call the checks for hidden boxes would pass for the wrong reason.
        f.show();
        EXPECT_EQ(spz(f.DataSet()), QStringList({"1A11111", "2B22222", "3C33333"}));
        EXPECT_FALSE(f.chkFiltr->isVisible());
        EXPECT_FALSE(f.chkCeleIco->isVisible());
        EXPECT_FALSE(f.btnTisk->isEnabled());
        EXPECT_EQ(f.lblInfo->text(), QStringLiteral("Zobrazeny vozy všech subjektů"));
    }
    TfrmEVuzL f(d.db());
    f.Priprav(11, true, QStringLiteral("/tmp"), QStringLiteral("2B22222"));
    f.Otevri();
    f.show();
    EXPECT_TRUE(f.chkFiltr->isVisible());
    // Subject 11 leads to its seat through ID_SUBSID, which gives 10. The whole IČO is the
    // starting state, so the vehicle of subject 10 is listed too.
    EXPECT_EQ(f.IdDoprSid(), 10);
    EXPECT_EQ(spz(f.DataSet()), QStringList({"1A11111", "2B22222"}));
    EXPECT_EQ(f.lblInfo->text(), QStringLiteral("Zobrazeny vozy všech subjektů s IČO 12345678"));
    // Only the carrier itself.
    f.chkCeleIco->click();
    EXPECT_TRUE(f.chkFiltr->isChecked());
    EXPECT_EQ(spz(f.DataSet()), QStringList({"2B22222"}));
    // The label carries the name of the seat, subject 10, while the one remaining row belongs to
    // subject 11.
    EXPECT_EQ(f.lblInfo->text(), QStringLiteral("Zobrazeny vozy subjektu Doprava Alfa"));
    // Whole IČO again, then unfiltered: that clears the whole IČO too.
    f.chkCeleIco->click();
    f.chkFiltr->click();
    EXPECT_FALSE(f.chkCeleIco->isChecked());
    EXPECT_EQ(spz(f.DataSet()).size(), 3);
}

TEST_F(Vozy, OpenFormGivesTheChosenVehicle) {
    // Takes the place of the modal loop, and its return value serves as the dialog's result. By
    // now the form already stands on the plate passed in, which is what the check inside relies
    // on.
    TfrmEVuzL::OnExec = [](TfrmEVuzL& f) {
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("KOD_SPZ")), QStringLiteral("3C33333"));
        return int(QDialog::Accepted);
    };
    QString kod = QStringLiteral("3C33333"), popis;
    qint64 id = 0;
    double tara = 0, nosnost = 0;
    // kod works both ways: it says where to stand and brings back the choice. The other references
    // are filled from the chosen row, here 'Cisterna', subject 20, 9 and 18.
    ASSERT_TRUE(TfrmEVuzL::OpenForm(d.db(), kod, popis, id, tara, nosnost, QString(), false));
    EXPECT_EQ(popis, QStringLiteral("Cisterna"));
    EXPECT_EQ(id, 20);
    EXPECT_DOUBLE_EQ(tara, 9);
    EXPECT_DOUBLE_EQ(nosnost, 18);

    TfrmEVuzL::OnExec = [](TfrmEVuzL&) { return int(QDialog::Rejected); };
    kod = QStringLiteral("X");
    EXPECT_FALSE(TfrmEVuzL::OpenForm(d.db(), kod, popis, id, tara, nosnost, QString(), false));
    // After a rejected dialog the caller's plate stays as it was, even though no vehicle X exists.
    EXPECT_EQ(kod, QStringLiteral("X"));
}

TEST_F(Vozy, NewVehicleOfACarrierAndADuplicatePlate) {
    TfrmEVuzL l(d.db());
    l.Priprav(10, false, QString(), QString());
    l.Otevri();
    // Plates are stored as the edit normalises them.
    const QString cizi = RIdiro::DA_FormatSpz(QStringLiteral("9X99999"), QLatin1Char('/'));
    const QString nova = RIdiro::DA_FormatSpz(QStringLiteral("4D44444"), QLatin1Char('/'));
    d.t.exec(QStringLiteral("INSERT INTO VUZ (KOD_SPZ, POPIS, ID_SUB) VALUES ('%1', 'Cizí', 20)").arg(cizi));
    d.commit();
    // The dialog edits the data set's current record, so the new row has to be opened before the
    // dialog is built.
    l.DataSet()->append();
    {
        TfrmEVuzLU f(l.DataSet(), 10);
        EXPECT_EQ(f.edtPopis->text(), QStringLiteral("<nákladní vůz>"));
        EXPECT_EQ(f.edtDopravce->text(), QStringLiteral("Doprava Alfa"));
        // The prefilled description and carrier do not count as a change by the user.
        EXPECT_FALSE(f.Modified());
        // The plate belongs to subject 20 while the new vehicle is for subject 10, so the
        // duplicate check reaches across carriers. The lower-case x matches thanks to the
        // normalising.
        f.edtSpz->setText(QStringLiteral("9x99999"));
        EXPECT_FALSE(f.Uloz());
        EXPECT_EQ(boxy, QStringList({"Vůz se zadaným RZ již v databázi existuje."}));
        // The input stays and can be saved under another plate.
        EXPECT_EQ(f.edtPopis->text(), QStringLiteral("<nákladní vůz>"));
        f.edtSpz->setText(QStringLiteral("4D44444"));
        // The separator comes from the system format, so the text is a valid number under a comma
        // as well as a point. Either way 1.25 must be stored.
        f.edtTara->setText(QStringLiteral("1") + DAFormatSettings::SystemFormat().DecimalSeparator +
                           QStringLiteral("25"));
        EXPECT_TRUE(f.Uloz());
    }
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ID_SUB from VUZ where KOD_SPZ = '%1'").arg(nova)), 10);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select TARA from VUZ where KOD_SPZ = '%1'").arg(nova)).toDouble(),
              1.25);
}

TEST_F(Vozy, ChecksInOrder) {
    TfrmEVuzL l(d.db());
    l.Priprav(0, false, QString(), QString());
    l.Otevri();
    l.DataSet()->append();
    TfrmEVuzLU f(l.DataSet(), 0);
    // Each row repairs the field refused before it and breaks the next one, which proves the
    // order: plate, description, tare, load, subject. A single blank counts as an empty
    // description. The last row has valid numbers and fails just because the dialog was opened
    // with subject 0.
    const struct {
        const char *spz, *popis, *tara, *nosnost;
        const char* hlaska;
    } pripady[] = {{"", "x", "", "", "Není vyplněna RZ!"},
                   {"5E55555", " ", "", "", "Není vyplněn popis!"},
                   {"5E55555", "x", ",", "", "Tára musí být platné desetinné číslo!"},
                   {"5E55555", "x", "1", ",", "Nosnost musí být platné desetinné číslo!"},
                   {"5E55555", "x", "1", "2", "Není vyplněn subjekt!"}};
    for (const auto& p : pripady) {
        boxy.clear();
        f.edtSpz->setText(QString::fromUtf8(p.spz));
        f.edtPopis->setText(QString::fromUtf8(p.popis));
        // setText() does not pass through the validator, so a lone comma gets into the edit and
        // the check in Uloz() has to catch it.
        f.edtTara->setText(QString::fromUtf8(p.tara));
        f.edtNosnost->setText(QString::fromUtf8(p.nosnost));
        EXPECT_FALSE(f.Uloz());
        EXPECT_EQ(boxy, QStringList{QString::fromUtf8(p.hlaska)});
    }
    // A number with an exponent cannot be typed.
    QString t = QStringLiteral("1e3");
    int pos = 3;
    // Invalid, unlike Intermediate, makes the edit refuse the keystroke itself.
    EXPECT_EQ(f.edtTara->validator()->validate(t, pos), QValidator::Invalid);
}

TEST_F(Vozy, F9InTheCarrierPicksASubject) {
    // Replaces the subject look-up; the choice goes back through the reference.
    TGeh::OnLovSubjekt = [](qint64& pIdSub, const QString&, bool, bool, bool, const QVariantMap&) {
        pIdSub = 11;
    };
    TfrmEVuzL l(d.db());
    l.Priprav(0, false, QString(), QString());
    l.Otevri();
    l.DataSet()->append();
    TfrmEVuzLU f(l.DataSet(), 0);
    EXPECT_TRUE(f.edtDopravce->text().isEmpty());
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the event may live on the stack and the hook can
    // be removed on the next line.
    QCoreApplication::sendEvent(f.edtDopravce, &f9);
    TGeh::OnLovSubjekt = nullptr;
    EXPECT_EQ(f.IdSub(), 11);
    EXPECT_EQ(f.edtDopravce->text(), QStringLiteral("Doprava Alfa - dílna"));
    EXPECT_EQ(f.edtIco->text(), QStringLiteral("12345678"));
    EXPECT_EQ(f.edtProvoz->text(), QStringLiteral("2"));
    EXPECT_EQ(f.edtZuj->text(), QStringLiteral("500002"));
    EXPECT_TRUE(f.Modified());
    // Drops the appended record, which this test never saves.
    l.DataSet()->cancel();
}

TEST_F(Vozy, RenamingAPlateUpdatesTheOldRow) {
    TfrmEVuzL l(d.db());
    l.Priprav(0, false, QString(), QString());
    l.Otevri();
    ASSERT_TRUE(l.DataSet()->locate(QStringLiteral("KOD_SPZ"), QStringLiteral("1A11111")));
    l.DataSet()->edit();
    {
        TfrmEVuzLU f(l.DataSet(), 0);
        EXPECT_EQ(f.edtIco->text(), QStringLiteral("12345678"));
        EXPECT_EQ(f.edtProvoz->text(), QStringLiteral("0"));
        f.edtSpz->setText(QStringLiteral("1a 1111-9"));
        EXPECT_TRUE(f.Modified());
        // Storno asks; Yes saves.
        odpovedi << RIdiro::IDYES;
        // With a change pending, reject() asks first. Yes goes through the save, and the dialog
        // then ends as Accepted instead of Rejected.
        f.reject();
        EXPECT_EQ(boxy, QStringList({"Uložit změny?"}));
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    const QString nova = RIdiro::DA_FormatSpz(QStringLiteral("1a 1111-9"), QLatin1Char('/'));
    // Still three rows, the old plate gone and 'Tahač' under the new one: the row was updated, not
    // inserted again beside the old one.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VUZ")), 3);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VUZ where KOD_SPZ = '1A11111'")), 0);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select POPIS from VUZ where KOD_SPZ = '%1'").arg(nova)),
              QStringLiteral("Tahač"));
}

TEST_F(Vozy, DeleteAsksFirst) {
    TfrmEVuzL l(d.db());
    l.Priprav(0, false, QString(), QString());
    l.Otevri();
    ASSERT_TRUE(l.DataSet()->locate(QStringLiteral("KOD_SPZ"), QStringLiteral("3C33333")));
    odpovedi << RIdiro::IDNO;
    l.Smaz();
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VUZ")), 3);
    odpovedi << RIdiro::IDYES;
    // There is no second locate(), so the refused deletion must have left the cursor on 3C33333.
    l.Smaz();
    EXPECT_EQ(boxy, QStringList({"Opravdu si přejete smazat vybraný záznam ?",
                                 "Opravdu si přejete smazat vybraný záznam ?"}));
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from VUZ where KOD_SPZ = '3C33333'")), 0);
}

TEST_F(Vozy, ListPrintsTheColumns) {
    TfrmEVuzL l(d.db());
    l.Priprav(10, true, QString(), QString());
    l.Otevri();
    TRodivReport r;
    report::DataSetSource data(nullptr, QStringLiteral("setVozy"));
    // The report's files are looked for in the Tisk directory beside the test program, so the
    // build has to put them there.
    TDAVuzTisk::Priprav(r, data, l.DataSet(),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/Tisk"));
    report::PreparedReport p;
    r.PrepareInto(p, false);
    ASSERT_EQ(p.pageCount(), 1);
    // 'sídlo' and 'Tára [t]' appear in none of the inserted rows, so they have to come from the
    // report itself. 'Doprava Alfa - dílna' and 500002 show that the second place is printed with
    // its own data.
    const QStringList texty = p.pageTexts(0);
    for (const char* t :
         {"1A11111", "2B22222", "Doprava Alfa - dílna", "12345678", "sídlo", "500002", "Tára [t]"})
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t)))
            << t << " " << texty.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("3C33333")));
}

}  // namespace
