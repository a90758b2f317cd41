// The ADR transport document: its rows' texts, the quantity column, merged rows, the
// small-quantity rule, the empty container and the variant of the fixed subject,
// written to PDF and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include "DokladyTest.h"
#include "KeptFiles.h"
#include "fDAEmptyKont.h"
#include "uVudadTiskPrepravniDoklad.h"
#include "TestRoot.h"

using namespace doklady;

namespace {

// The tests share one path. preprava() puts a transport in the database, adr() turns its wastes
// into dangerous goods, tisk() prints the document to a PDF and hands back its text, and the
// checks read that text or the rendered page. Settings in params are read by the print, so a test
// changes them before it calls tisk(). A print that opens a dialog needs its answer queued
// beforehand.
class PrepravniDoklad : public TiskDokladu {
  protected:
    // The two wastes of the first loading place as dangerous goods.
    void adr(const QString& pSet1, const QString& pSet2 = QString()) {
        // Both arguments are raw SQL assignments. The first update gives every waste the same ADR
        // values and marks it for printing; the later ones override that for a single waste code,
        // so their order matters. A waste that should stay off the document needs ELO_ADR_TISK = 0
        // in its own argument.
        d->commit();
        d->t.exec(QStringLiteral("UPDATE ELP_ODPADY SET ELO_ADR_TISK = 1, ELO_ADR_NAZEV = 'LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ "
                                 "PROSTŘEDÍ, KAPALNÁ', ELO_ADR_TRIDA = '9', ELO_ADR_BEZP_ZNACKY = '9', "
                                 "ELO_ADR_OBAL_SKUP = 'III', ELO_ADR_KOD_TUNEL = 'E', ELO_ADR_BALENI = 'sud';"));
        d->t.exec(QStringLiteral("UPDATE ELP_ODPADY SET %1 WHERE ELO_KOD_ODP = '190805';").arg(pSet1));
        if (!pSet2.isEmpty()) d->t.exec(QStringLiteral("UPDATE ELP_ODPADY SET %1 WHERE ELO_KOD_ODP = '130205';").arg(pSet2));
        d->commit();
    }
    // A refused print is recorded as a failure together with the message box texts, but the test
    // runs on with an empty string. Callers that go on to read the file therefore check for an
    // empty text first.
    QString tisk(bool pPrazdny = false, bool pSarnik = false) {
        auto ds = seznam();
        const bool ok = pSarnik ? TVudadTisk_PrepravniDoklad::TiskSarnik(ds.get(), nullptr, pPrazdny, pdf())
                                : TVudadTisk_PrepravniDoklad::Tisk(ds.get(), nullptr, pPrazdny, pdf());
        if (!ok) {
            ADD_FAILURE() << "not printed: " << boxes.texts().join(QStringLiteral("; ")).toStdString();
            return QString();
        }
        return pdfText(pdf());
    }
};

}  // namespace

TEST_F(PrepravniDoklad, GoodsColumnByUnNumber) {
    struct Pripad {
        const char* un;
        bool prazdny;
        const char* predmet;
    };
    // Only 3082 on a loaded transport gets the word. The same number for an empty container gets
    // none, nor do 1906, a blank number and 1345 with blanks around it.
    for (const Pripad& c : {Pripad{"1906", false, ""}, Pripad{"3082", false, "ODPAD"}, Pripad{"", false, ""},
                            Pripad{"3082", true, ""}, Pripad{" 1345 ", false, ""}})
        EXPECT_EQ(TVudadTisk_PrepravniDoklad::Predmet(QLatin1String(c.un), c.prazdny), QLatin1String(c.predmet)) << c.un;

    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '1906'"), QStringLiteral("ELO_ADR_UNCISLO = '3082'"));
    const QString t = tisk();
    ASSERT_FALSE(t.isEmpty());
    // One row has 1906 and the other 3082, so exactly one ODPAD is right: two would mean that the
    // rule ignores the number. The word boundaries keep longer words such as ODPADY out of the
    // count.
    EXPECT_EQ(t.count(QRegularExpression(QStringLiteral("\\bODPAD\\b"))), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("UN 1906")));
    EXPECT_TRUE(t.contains(QStringLiteral("UN 3082")));
    EXPECT_TRUE(t.contains(QStringLiteral("Přepravní doklad podle platné dohody ADR")));
    EXPECT_TRUE(t.contains(QStringLiteral("PRO SILNIČNÍ PŘEPRAVU NEBEZPEČNÝCH VĚCÍ")));
    // The tunnel code is stored by adr() as a bare E; the brackets come from the print.
    EXPECT_TRUE(t.contains(QStringLiteral("(E)")));
    EXPECT_EQ(pdfPages(pdf()), 1);
    // Rendering the page at a low resolution proves that the file can be drawn, not just searched
    // for text. QProcess::execute returns a negative number when the tool can't be started, so
    // that fails here as well.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                              pdf(), dir.filePath(QStringLiteral("adr"))}),
              0);
    nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxPrepravniDoklad_adr"));
}

TEST_F(PrepravniDoklad, QuantityOnThreeLinesAndSummed) {
    // Tonnes lose their trailing zeros while litres keep two decimals, and each part stands on its
    // own line, parted by CR LF.
    EXPECT_EQ(TVudadTisk_PrepravniDoklad::Mnozstvi(0.05, 3, 60.0), QStringLiteral("0,05\r\n3 ks\r\n60,00 lt"));
    // Parts that are zero or null drop out together with their line break, so nothing at all gives
    // an empty string and 1.5 t with zero pieces gives just 1,5.
    EXPECT_EQ(TVudadTisk_PrepravniDoklad::Mnozstvi(0.0, QVariant(), QVariant()), QString());
    EXPECT_EQ(TVudadTisk_PrepravniDoklad::Mnozstvi(1.5, 0, QVariant()), QStringLiteral("1,5"));

    params->TiskSoucty.setValue(true);
    preprava();
    // Litres are stored per piece: 3 pieces of 20 lt make the 60,00 lt expected below. The other
    // waste is switched off so that the total equals this one row.
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082', ELO_MNOZSTVI = 0.05, ELO_ADR_POCET_KUSU = 3, ELO_POCET_LT = 20"),
        QStringLiteral("ELO_ADR_TISK = 0"));
    const QStringList radky = tisk().split(QLatin1Char('\n'));
    // Finds the text line on which the goods row starts; the last match wins. It stays -1 when
    // nothing was printed, and the two assertions below stop the test before an index leaves the
    // list.
    int i = -1;
    for (int r = 0; r < radky.size(); ++r)
        if (radky[r].contains(QStringLiteral("UN 3082"))) i = r;
    ASSERT_GE(i, 0);
    ASSERT_LT(i + 2, radky.size());
    EXPECT_TRUE(radky[i].contains(QStringLiteral("0,05"))) << radky[i].toStdString();
    EXPECT_TRUE(radky[i + 1].contains(QStringLiteral("3 ks"))) << radky[i + 1].toStdString();
    EXPECT_TRUE(radky[i + 2].contains(QStringLiteral("60,00 lt"))) << radky[i + 2].toStdString();
    // The total puts tonnes, pieces and litres on one line with slashes, here with the litres as
    // 60 and not 60,00.
    EXPECT_TRUE(radky.join(QLatin1Char('\n')).contains(QStringLiteral("0,05 / 3 / 60")));
}

TEST_F(PrepravniDoklad, IdenticalRowsOfTwoPlacesMerge) {
    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"), QStringLiteral("ELO_ADR_TISK = 0"));
    // The same goods at the second loading place.
    QStringList sloupce;
    // These columns are copied unchanged, so the two rows differ only in the amount and the
    // loading place. A column that counts in the comparison of rows has to be listed here, or the
    // copy would no longer be identical.
    for (const char* c : {"ELO_KOD_ODP", "ELO_KTG", "ELO_POCET_KUSU", "ELO_ADR_UNCISLO", "ELO_ADR_UPRESNENI",
                          "ELO_ADR_VLASTNI_POPIS", "ELO_ADR_TRIDA", "ELO_ADR_BEZP_ZNACKY", "ELO_ADR_KLASIFIKACE",
                          "ELO_ADR_OBAL_SKUP", "ELO_ADR_KOD_TUNEL", "ELO_ADR_BALENI", "ELO_ADR_POCET_KUSU",
                          "ELO_ADR_TISK_VLASTNI_POPIS", "ELO_ADR_ODP21355", "ELO_ADR_NAZEV", "ELO_ADR_TISK", "ELO_POCET_LT"})
        sloupce << QLatin1String(c);
    const QString s = sloupce.join(QStringLiteral(", "));
    // The placeholder stands twice, for the target columns and for the selected ones, and arg()
    // fills both with the same list, which keeps them in step. The highest ELN_ID serves as the
    // second place.
    d->t.exec(QStringLiteral("INSERT INTO ELP_ODPADY (ELO_PORADOVE_CISLO, ELO_MNOZSTVI, ELO_NAKLADKA, %1) SELECT 1, 2.25, "
                             "(SELECT MAX(ELN_ID) FROM ELP_NAKLADKA), %1 FROM ELP_ODPADY WHERE ELO_KOD_ODP = '190805';")
                  .arg(s));
    d->commit();
    // Both passes print the same data, so only the setting can make the difference between one row
    // and two.
    for (bool soucty : {true, false}) {
        params->TiskAdrSouctovatShodne.setValue(soucty);
        const QString t = tisk();
        EXPECT_EQ(t.count(QStringLiteral("UN 3082")), soucty ? 1 : 2) << t.toStdString();
        // The amounts 1.5 and 2.25 add up to 3,75. The pattern can't cross a line break, so the
        // sum must stand on the goods row itself and not in some total further down.
        EXPECT_EQ(t.contains(QRegularExpression(QStringLiteral("UN 3082[^\n]*3,75"))), soucty) << "one row summed";
    }
}

TEST_F(PrepravniDoklad, DangerLabelsOfClassOne) {
    preprava();
    // The label 1.4 and the classification 1.4S overlap, and just the longer one may be printed.
    // The second waste has no label at all, so the print also has to cope with a null there.
    adr(QStringLiteral("ELO_ADR_UNCISLO = '0012', ELO_ADR_TRIDA = '1', ELO_ADR_BEZP_ZNACKY = '1.4', "
                       "ELO_ADR_KLASIFIKACE = '1.4S'"),
        QStringLiteral("ELO_ADR_UNCISLO = '3082', ELO_ADR_BEZP_ZNACKY = NULL"));
    const QString t = tisk();
    EXPECT_TRUE(t.contains(QStringLiteral("1.4S")));
    // In 1.4S a letter follows the 4, so there is no word boundary and no match; only a bare 1.4
    // would be found.
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\b1\\.4\\b(?!S)"))));
}

TEST_F(PrepravniDoklad, SmallQuantityRuleOff) {
    // With the calculation switched off the document still answers the question, with NE, but
    // leaves out the table of categories and the sum of points.
    params->PocitatPodlimitni.setValue(false);
    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"));
    const QString t = tisk();
    EXPECT_TRUE(t.contains(QStringLiteral("Podlimitní množství: NE"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Výpočet za přepravní kategorie")));
    EXPECT_FALSE(t.contains(QStringLiteral("Součet bodů za všechny PK")));
}

TEST_F(PrepravniDoklad, EmptyContainerWordingAskedUntilAutomatic) {
    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"));
    int dialogu = 0;
    // The answer must be queued before the print, because the modal dialog holds up the test. The
    // timer fires in the dialog's own event loop, fills the dialog in and accepts it. Without such
    // a dialog it does nothing, so dialogu counts only dialogs really shown.
    const auto odpovez = [&](bool pAutomaticky) {
        QTimer::singleShot(0, [&dialogu, pAutomaticky] {
            auto* f = qobject_cast<TfrmDAEmptyKont*>(QApplication::activeModalWidget());
            if (!f) return;
            ++dialogu;
            f->cmbADRPrazdny->setCurrentText(QStringLiteral("PRÁZDNÁ NEVYČIŠTĚNÁ CISTERNA"));
            f->chkADRPrazdnyPouzit->setChecked(pAutomaticky);
            f->accept();
        });
    };
    odpovez(true);
    QString t = tisk(true);
    EXPECT_EQ(dialogu, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("PRO PRÁZDNÁ NEVYČIŠTĚNÁ CISTERNA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("POSLEDNÍ NÁKLAD: UN 3082")));
    EXPECT_FALSE(t.contains(QStringLiteral("Kód odp.")));
    // Ticking the box in the dialog stores both the choice and the wording, which the second print
    // relies on.
    EXPECT_TRUE(params->TiskAdrPrazdnyPouzit.Value());
    EXPECT_EQ(params->TiskAdrPrazdnyLast.Value(), QStringLiteral("PRÁZDNÁ NEVYČIŠTĚNÁ CISTERNA"));
    // The next one takes the stored wording without the dialog.
    odpovez(false);
    t = tisk(true);
    // With no dialog to run an event loop, the queued answer may still be waiting. It has to run
    // out here: left pending, it would fire in the dialog opened below and accept it before the
    // cancel comes.
    QApplication::processEvents();
    EXPECT_EQ(dialogu, 1);
    EXPECT_TRUE(t.contains(QStringLiteral("PRO PRÁZDNÁ NEVYČIŠTĚNÁ CISTERNA")));

    // Cancelled, nothing prints and no parameter changes.
    params->TiskAdrPrazdnyPouzit.setValue(false);
    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<TfrmDAEmptyKont*>(QApplication::activeModalWidget())) f->reject();
    });
    // The earlier prints left a file behind; it has to go, or its presence would say nothing about
    // the cancelled print.
    QFile::remove(pdf());
    auto ds = seznam();
    // Calls the print directly, since tisk() would report the expected refusal as a failure.
    EXPECT_FALSE(TVudadTisk_PrepravniDoklad::Tisk(ds.get(), nullptr, true, pdf()));
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_FALSE(params->TiskAdrPrazdnyPouzit.Value());
}

TEST_F(PrepravniDoklad, FixedSubjectStandsForEveryParticipant) {
    // The directory is declared before the guard and so outlives it. The variable is set before
    // the values are written, so that they go to this directory.
    QTemporaryDir reg;
    nerta::testing::EnvGuard env("TOLMARK_REGISTRY", QFile::encodeName(reg.path()));
    // These three values together identify the fixed subject. The SUBJEKT row inserted below
    // carries the same IČO, KOD_PRO and NUTS5, and a change to one side needs the same change on
    // the other.
    registry::writeValues(registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Vudad",
                          {{"SarnikIco", registry::Value::fromString("45678912")},
                           {"SarnikKodPro", registry::Value::fromString("P01")},
                           {"SarnikNuts5", registry::Value::fromString("582786")}});
    preprava();
    d->commit();
    d->t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ICO, KOD_PRO, NUTS5, NAZEV1, OBEC, PSC) VALUES "
                             "(701, 45678912, 'P01', '582786', 'Sběrné suroviny Šárka', 'Brno', '61200');"));
    d->commit();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"));
    // The layout pads its columns with blanks, so runs of them are reduced to one; line breaks
    // stay.
    const QString t = tisk(false, true).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    EXPECT_GE(t.count(QStringLiteral("Sběrné suroviny Šárka")), 5) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Čistírna Žďár")));
    EXPECT_FALSE(t.contains(QStringLiteral("Autodoprava Šťastný")));
    EXPECT_FALSE(t.contains(QStringLiteral("Generováno v programu")));
}

TEST_F(PrepravniDoklad, SmallQuantityTableWhenExempt) {
    params->PocitatPodlimitni.setValue(true);
    // The amount is the same in both passes, only the transport category changes, so the outcome
    // depends on the category alone.
    for (const char* ktg : {"3", "0"}) {
        // The framework calls SetUp once per test, so the second pass calls it by hand to start
        // from fresh data. The switch is set again after it, whatever SetUp leaves there.
        SetUp();
        params->PocitatPodlimitni.setValue(true);
        preprava();
        // 1.5 t and 0.25 t of category 3 (one point a kilogram): 1750 points, not exempt;
        // a small amount is.
        adr(QStringLiteral("ELO_ADR_UNCISLO = '3082', ELO_ADR_PREP_KTG = %1, ELO_MNOZSTVI = 0.2").arg(QLatin1String(ktg)),
            QStringLiteral("ELO_ADR_TISK = 0"));
        const QString t = tisk().replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        const bool vyjimka = QLatin1String(ktg) == QLatin1String("3");
        EXPECT_TRUE(t.contains(vyjimka ? QStringLiteral("Podlimitní množství: ANO") : QStringLiteral("Podlimitní množství: NE")))
            << ktg << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("Výpočet za přepravní kategorie")), vyjimka) << ktg;
        EXPECT_EQ(t.contains(QStringLiteral("Součet bodů za všechny PK")), vyjimka) << ktg;
        if (vyjimka) nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxPrepravniDoklad_podl"));
    }
}

// The goods table runs from the left to the right edge of the blocks above, its header
// without holes: without the own column, with it, and for an empty container, whose
// hidden columns leave no gaps and whose total goes with the hidden quantity column.
TEST_F(PrepravniDoklad, GoodsTableSpansTheWidthOfTheBlocksAbove) {
    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"), QStringLiteral("ELO_ADR_UNCISLO = '1906'"));
    params->TiskSoucty.setValue(true);
    // With the stored wording in use, the empty container case prints without a modal dialog,
    // which nothing here would answer.
    params->TiskAdrPrazdnyPouzit.setValue(true);
    struct Pripad {
        const char* nazev;
        bool vlastni, prazdny;
    };
    // The last case leaves the own column switched on, to show that an empty container hides it
    // all the same.
    for (const Pripad& c : {Pripad{"own column off", false, false}, Pripad{"own column on", true, false},
                            Pripad{"empty container", true, true}}) {
        params->TiskVlastniSloupec.setValue(c.vlastni);
        params->TiskVlastniSloupecText.setValue(QStringLiteral("Vlastní údaj"));
        const QString t = tisk(c.prazdny);
        ASSERT_FALSE(t.isEmpty()) << c.nazev;
        // The headings wrap in their cells.
        EXPECT_EQ(t.contains(QStringLiteral("Vlastní")), c.vlastni && !c.prazdny) << c.nazev;
        EXPECT_EQ(t.contains(QStringLiteral("[ks]/[lt]")), !c.prazdny) << c.nazev;
        // 1.5 t and 0.25 t make 1,75; neither waste has pieces or litres, so the total shows zeros
        // for them.
        EXPECT_EQ(t.contains(QStringLiteral("1,75 / 0 / 0")), !c.prazdny) << c.nazev << "\n" << t.toStdString();
        EXPECT_EQ(t.contains(QRegularExpression(QStringLiteral("\\bCelkem\\b"))), !c.prazdny) << c.nazev;
        const QImage img = pdfObrazek(pdf(), dir.path());
        ASSERT_FALSE(img.isNull()) << c.nazev;
        // The outermost edges of the whole drawing are the measure for both table lines.
        const auto [levy, pravy] = okrajeKresby(img);
        const QList<Slovo> slova = pdfSlova(pdf());
        // The header's top line and the total row's bottom line.
        QList<std::pair<const char*, bool>> radky{{"Pol.", false}};
        if (!c.prazdny) radky.append({"Celkem", true});
        for (const auto& [radek, pod] : radky) {
            const Slovo s = pdfSlovo(slova, QString::fromUtf8(radek));
            ASSERT_GE(s.yMin, 0) << c.nazev << " " << radek;
            const Cara cara = caraU(img, s, pod);
            // A gap in the line would betray a hole between two cells. The ends may differ from
            // the drawing's edges by two pixels, which leaves room for rounding when the page is
            // rendered.
            EXPECT_TRUE(cara.souvisla) << c.nazev << " " << radek;
            EXPECT_LE(qAbs(cara.od - levy), 2) << c.nazev << " " << radek << ": " << cara.od << " / " << levy;
            EXPECT_LE(qAbs(cara.po - pravy), 2) << c.nazev << " " << radek << ": " << cara.po << " / " << pravy;
        }
        nerta::testing::keepPdfPages(
            pdf(), QStringLiteral("frxPrepravniDoklad_%1")
                       .arg(QString::fromUtf8(c.nazev).replace(QLatin1Char(' '), QLatin1Char('_'))));
    }
}

// The document of the fixed subject prints that subject's stamp in the carrier's, the
// sender's and the recipient's picture, whatever the stamp switches say and without
// asking for the participants' subjects; the ordinary document prints none of it.
TEST_F(PrepravniDoklad, FixedSubjectsStampInEveryParticipantsPicture) {
    QTemporaryDir reg;
    nerta::testing::EnvGuard env("TOLMARK_REGISTRY", QFile::encodeName(reg.path()));
    env.set("TMPDIR", QFile::encodeName(dir.path()));
    registry::writeValues(registry::HKEY_LOCAL_MACHINE, "\\Software\\TOLMARK\\Vudad",
                          {{"SarnikIco", registry::Value::fromString("45678912")},
                           {"SarnikKodPro", registry::Value::fromString("P01")},
                           {"SarnikNuts5", registry::Value::fromString("582786")}});
    preprava();
    adr(QStringLiteral("ELO_ADR_UNCISLO = '3082'"));
    // The stamp is found by its colour, so the colour must not occur anywhere else on the page;
    // the ordinary document, where no patch is expected, proves that too.
    const QColor fialova(200, 0, 200);
    subjektSRazitkem(d, 700, QStringLiteral("Sběrné suroviny Šárka"), fialova, dir.path());
    // Gives the subject with the stamp the three identifiers written to the registry above,
    // without which it would not be the fixed subject.
    d->t.exec(QStringLiteral("UPDATE SUBJEKT SET ICO = 45678912, KOD_PRO = 'P01', NUTS5 = '582786' WHERE ID_SUB = 700;"));
    d->commit();
    for (auto* p : {&params->TiskRazitkoEvident, &params->TiskRazitkoPartner, &params->TiskRazitkoDopravce}) p->setValue(false);
    for (bool sarnik : {true, false}) {
        // prirazeni collects the subjects asked for, so it is emptied before each pass.
        prirazeni.clear();
        const QString t = tisk(false, sarnik);
        ASSERT_FALSE(t.isEmpty()) << sarnik;
        EXPECT_EQ(t.contains(QStringLiteral("Sběrné suroviny Šárka")), sarnik);
        const QImage img = pdfObrazekBarevne(pdf(), dir.path());
        ASSERT_FALSE(img.isNull());
        const QList<QRect> s = skvrny(img, fialova);
        if (!sarnik) {
            EXPECT_TRUE(s.isEmpty()) << s.size();
            continue;
        }
        EXPECT_TRUE(prirazeni.isEmpty()) << "no participant's subject asked for";
        // An assertion, because the lines below index all three patches.
        ASSERT_EQ(s.size(), 3);
        // The carrier's on the right of its band; below it the sender's left and the
        // recipient's right of the hand-over.
        const int pul = img.width() / 2;
        EXPECT_GT(s[0].left(), pul);
        EXPECT_LT(s[0].bottom(), qMin(s[1].top(), s[2].top()));
        // The sender's and the recipient's patch may come in either order, so the smaller right
        // edge and the larger left edge are compared: one patch lies wholly in the left half, the
        // other wholly in the right.
        EXPECT_EQ(qMin(s[1].right(), s[2].right()) < pul, true);
        EXPECT_EQ(qMax(s[1].left(), s[2].left()) > pul, true);
        nerta::testing::keepPdfPages(pdf(), QStringLiteral("frxPrepravniDoklad_sarnik_razitka"));
    }
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join(QStringLiteral("; ")).toStdString();
}
