// The ADR marking of a vehicle (the drawing by kind of carriage and vehicle type, the
// preselection, what confirming hands back) and the hazard-sign print (the checks, the
// question below 100 mm, and a sign of its true size on a PDF read back at 300 dpi).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "DASubSluzbyTransport.h"
#include "RIdiro.h"
#include "ReportPrint.h"
#include "fDAOznaceniVozidla.h"
#include "fDAPrintImg.h"
#include "fDAVudadU.h"

// The table pins how the drawing's name is built. Vehicles 4, 5 and 6 have a drawing of their own,
// so the kind plays no part: "K" and "V" with 4 both give "A4", and an empty kind with 5 still
// gives "A5". For the others K leads to A1 and V to A2, with the vehicle number as the suffix, so
// "V" with 3 gives "A2_3". A small "k" counts as "K", and the out-of-range 7 falls to the suffix
// 0.
TEST(OznaceniVozidla, TheDrawingFollowsTheKindAndTheVehicle) {
    const struct {
        const char* prep;
        int vuz;
        const char* obrazek;
    } pripady[] = {{"K", 4, "A4"}, {"V", 4, "A4"},     {"", 5, "A5"},     {"V", 6, "A6"},   {"K", 1, "A1_1"},
                   {"k", 2, "A1_2"}, {"V", 3, "A2_3"}, {"K", 0, "A1_0"}, {"V", 7, "A2_0"}};
    for (const auto& p : pripady)
        EXPECT_EQ(TfrmDAOznaceniVozidla::NazevObrazku(QString::fromLatin1(p.prep), p.vuz), QLatin1String(p.obrazek))
            << p.prep << p.vuz;
}

// The radio buttons are indexed from zero while the stored vehicle type counts from one: type 4
// checks rbVuz[3], and a click on rbVuz[1] makes TypVuz() return 2.
TEST(OznaceniVozidla, ATankWithPiecesShowsItsTankMarkingAndAStoredSmallKIsPieces) {
    TfrmDAOznaceniVozidla f;
    f.Nastav(4, QStringLiteral("k"));
    EXPECT_TRUE(f.rbKusy->isChecked());
    EXPECT_TRUE(f.rbVuz[3]->isChecked());
    EXPECT_EQ(f.Obrazek(), QStringLiteral("A4"));
    // The form is not shown here, so isVisible() would be false in any case. isHidden() on a child
    // tells whether the form itself hid the picture.
    EXPECT_FALSE(f.imgOznaceni->isHidden());
    EXPECT_FALSE(f.imgOznaceni->pixmap().isNull());
    f.rbVolne->click();  // bulk: the same tank drawing
    EXPECT_EQ(f.Obrazek(), QStringLiteral("A4"));
    f.rbVuz[1]->click();
    EXPECT_EQ(f.Obrazek(), QStringLiteral("A2_2"));
    EXPECT_EQ(f.TypPrep(), QStringLiteral("V"));
    EXPECT_EQ(f.TypVuz(), 2);
}

// Neither 9 nor "X" matches a button, so the form starts with no kind chosen. Vehicle 1 alone does
// not settle between A1_1 and A2_1, which is why the picture stays hidden and its name empty until
// the click on rbVolne completes the pair.
TEST(OznaceniVozidla, WithoutAKindThePictureStaysAsItWas) {
    TfrmDAOznaceniVozidla f;
    f.Nastav(9, QStringLiteral("X"));
    EXPECT_FALSE(f.rbKusy->isChecked() || f.rbVolne->isChecked());
    f.rbVuz[0]->click();
    EXPECT_TRUE(f.imgOznaceni->isHidden());
    EXPECT_TRUE(f.Obrazek().isEmpty());
    f.rbVolne->click();
    EXPECT_EQ(f.Obrazek(), QStringLiteral("A2_1"));
    EXPECT_FALSE(f.imgOznaceni->isHidden());
}

// OpenForm blocks in its own event loop, so the choice has to be queued before the call. The zero
// timer fires inside that loop, where the dialog is the active modal widget. potvrd has returned
// by then, so the timer's lambda captures pVolba and pOk by value.
TEST(OznaceniVozidla, ConfirmingKeepsWhatWasNotChosen) {
    auto potvrd = [](std::function<void(TfrmDAOznaceniVozidla&)> pVolba, bool pOk) {
        QTimer::singleShot(0, [pVolba, pOk] {
            auto* f = qobject_cast<TfrmDAOznaceniVozidla*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            pVolba(*f);
            (pOk ? f->btnOk : f->btnStorno)->click();
        });
    };
    // Both variables go into OpenForm and come back from it, and they carry over from one round to
    // the next. They start on values that match no button, so a value left alone can be told from
    // one that was chosen.
    quint16 vuz = 0;
    QString prep = QStringLiteral("X");
    potvrd([](TfrmDAOznaceniVozidla& f) { f.rbVuz[2]->click(); }, true);
    EXPECT_TRUE(TfrmDAOznaceniVozidla::OpenForm(vuz, prep));
    EXPECT_EQ(prep, QStringLiteral("X"));  // no kind chosen: the stored one stays
    EXPECT_EQ(vuz, 3);

    potvrd([](TfrmDAOznaceniVozidla& f) { f.rbKusy->click(); }, true);
    EXPECT_TRUE(TfrmDAOznaceniVozidla::OpenForm(vuz, prep));
    EXPECT_EQ(prep, QStringLiteral("K"));
    EXPECT_EQ(vuz, 3);

    // Both clicks differ from the K and 3 confirmed before, so finding those two unchanged proves
    // that btnStorno drops the choices.
    potvrd([](TfrmDAOznaceniVozidla& f) { f.rbVolne->click(); f.rbVuz[5]->click(); }, false);
    EXPECT_FALSE(TfrmDAOznaceniVozidla::OpenForm(vuz, prep));
    EXPECT_EQ(prep, QStringLiteral("K"));
    EXPECT_EQ(vuz, 3);
}

TEST(OznaceniVozidla, TheFolderInstallsTheEditorsMarkingAndSignPrint) {
    // Both hooks are static and may already be set by an earlier test. Clearing them first makes
    // the checks below prove that Install() fills them.
    TfrmDAVudadU::OnOznaceniVozidla = nullptr;
    TfrmDAVudadU::OnTiskZnacek = nullptr;
    DASubSluzbyTransport::Install();
    EXPECT_TRUE(TfrmDAVudadU::OnOznaceniVozidla);
    EXPECT_TRUE(TfrmDAVudadU::OnTiskZnacek);
}

namespace {

// The sign print on an A4 PDF of 1200 dpi; the boxes answered from a list.
class TiskZnacek : public ::testing::Test {
  protected:
    // The print and message hooks are global and the new ones capture this fixture. The two print
    // hooks are kept aside here so that TearDown can put them back before the fixture goes away.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("znacka.pdf"));
        tovarna = report::printing::PrinterFactory;
        dialog = report::printing::PrintDialog;
        // Each call makes a fresh printer that writes to the same file, so vytisteno() reads the
        // page printed last.
        report::printing::PrinterFactory = [this](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            p->setPageSize(QPageSize(QPageSize::A4));
            return p;
        };
        report::printing::PrintDialog = [this](QPrinter&) {
            ++dialogy;
            return potvrditTiskarnu;
        };
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // With no answer queued the box is answered No, so an unexpected question stops the
            // print instead of letting it through.
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
    }
    void TearDown() override {
        report::printing::PrinterFactory = tovarna;
        report::printing::PrintDialog = dialog;
        RIdiro::DA_MessageBoxHook = nullptr;
    }
    // The bounds of the printed (not white) pixels of the page at 300 dpi.
    QRect vytisteno() {
        // The page is rasterised by the external pdftoppm tool. With -singlefile the output is
        // named exactly base.png, without a page number. When the tool is missing or fails the
        // image is null, and the empty rectangle returned makes the size checks fail.
        QProcess p;
        const QString base = dir.filePath(QStringLiteral("strana"));
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                             QStringLiteral("-singlefile"), pdf, base});
        p.waitForFinished(60000);
        QImage img(base + QStringLiteral(".png"));
        if (img.isNull()) return QRect();
        img = img.convertToFormat(QImage::Format_RGB32);
        // The bounds start inverted, so the first printed pixel sets all four. A pixel counts as
        // printed when one of its channels is below 240, which leaves out the near-white ones. If
        // x1 is still -1 at the end, the page was blank.
        int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* r = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (qRed(r[x]) < 240 || qGreen(r[x]) < 240 || qBlue(r[x]) < 240) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
    }
    // The values are passed as text so that the tests can also enter what is not a number, such as
    // "" or "1a".
    void nastav(const char* pLevy, const char* pHorni, const char* pRozmer) {
        f.edtLevy->setText(QString::fromLatin1(pLevy));
        f.edtHorni->setText(QString::fromLatin1(pHorni));
        f.edtRozmer->setText(QString::fromLatin1(pRozmer));
    }

    QTemporaryDir dir;
    QString pdf;
    decltype(report::printing::PrinterFactory) tovarna;
    decltype(report::printing::PrintDialog) dialog;
    int dialogy = 0;
    bool potvrditTiskarnu = true;
    QStringList boxes;
    QList<int> odpovedi;
    TfrmDAPrintImg f;
};

}  // namespace

TEST_F(TiskZnacek, ShowingSetsThePageMaximaAndLoadsTheFirstSign) {
    f.Priprav();
    // An A4 page is 210 x 297 mm; the limits are in whole millimetres and follow from the
    // printer's page size.
    EXPECT_EQ(f.MaxRozmer(), 210);
    EXPECT_EQ(f.MaxHorni(), 297);
    EXPECT_EQ(f.cmbZnacka->count(), 24);
    EXPECT_EQ(f.cmbZnacka->currentIndex(), 0);
    EXPECT_EQ(f.pnlNadpis->text(), f.cmbZnacka->itemText(0));
    EXPECT_TRUE(f.btnTisk->isEnabled());
    f.cmbZnacka->setCurrentIndex(5);
    EXPECT_EQ(f.pnlNadpis->text(), QStringLiteral("2.1 - černý - hořlavé plyny"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TiskZnacek, AHundredMillimetreSignIsAHundredMillimetresOnThePage) {
    f.Priprav();
    nastav("10", "20", "100");
    ASSERT_TRUE(f.Tisk());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogy, 1);
    const QRect r = vytisteno();
    ASSERT_FALSE(r.isNull());
    // At 300 dpi a length in millimetres is divided by 25.4 and multiplied by 300: 100 mm is
    // 1181.1 pixels, 10 mm is 118.1 and 20 mm is 236.2. The tolerance of 2 pixels is about 0.17
    // mm. The offsets are measured from the edge of the paper, so a printer margin added to them
    // would show here.
    EXPECT_NEAR(r.width(), 1181, 2);
    EXPECT_NEAR(r.height(), 1181, 2);
    EXPECT_NEAR(r.left(), 118, 2);  // 10 mm
    EXPECT_NEAR(r.top(), 236, 2);   // 20 mm
}

TEST_F(TiskZnacek, BelowAHundredMillimetresOnlyAYesPrints) {
    f.Priprav();
    nastav("0", "0", "99");
    // No answer is queued yet, so the question gets No, and the printer dialog must not have been
    // reached.
    EXPECT_FALSE(f.Tisk());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Zvolený rozměr značky je menší než nařizuje legislativa.\r\nZnačka by měla mít "
                                       "rozměr minimálně 100 mm.\r\n\r\nPřejete si přesto značku vytisknout?"));
    EXPECT_EQ(dialogy, 0);
    odpovedi << RIdiro::IDYES;
    ASSERT_TRUE(f.Tisk());
    EXPECT_EQ(dialogy, 1);
    EXPECT_NEAR(vytisteno().width(), 1169, 2);  // 99 mm
}

TEST_F(TiskZnacek, ACancelledPrinterDialogPrintsNothing) {
    f.Priprav();
    potvrditTiskarnu = false;
    EXPECT_FALSE(f.Tisk());
    EXPECT_EQ(dialogy, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TiskZnacek, WrongSettingsAreRefusedBeforeThePrinterDialog) {
    f.Priprav();
    const struct {
        const char *levy, *horni, *rozmer, *text;
    } pripady[] = {
        {"0", "0", "", "Zadejte rozměr značky."},
        {"0", "0", "1a", "Zadejte rozměr značky."},
        {"x", "0", "100", "Zadejte odsazení značky od levého okraje stránky."},
        {"0", "", "100", "Zadejte odsazení značky od horního okraje stránky."},
        {"0", "0", "211", "Rozměr značky je větší než šířka stránky."},
        {"211", "0", "100", "Levý okraj je větší než šířka stránky."},
        {"0", "298", "100", "Horní okraj je větší než výška stránky."},
        {"150", "0", "100", "Podle nastavení se značka nevejde na papír, zmenšete rozměr značky, nebo levý okraj."},
        {"0", "250", "100", "Podle nastavení se značka nevejde na papír, zmenšete rozměr značky, nebo horní okraj."},
    };
    for (const auto& p : pripady) {
        boxes.clear();
        nastav(p.levy, p.horni, p.rozmer);
        EXPECT_FALSE(f.Tisk()) << p.text;
        ASSERT_EQ(boxes.size(), 1) << p.text;
        EXPECT_EQ(boxes[0], QString::fromUtf8(p.text));
    }
    // This is checked before the valid case below, which does open the printer dialog.
    EXPECT_EQ(dialogy, 0);
    // 110 + 100 = 210 and 197 + 100 = 297, so a sign that ends exactly on the edge is still
    // accepted.
    nastav("110", "197", "100");  // exactly on the page's edge
    boxes.clear();
    EXPECT_TRUE(f.Tisk());
    EXPECT_TRUE(boxes.isEmpty());
}
