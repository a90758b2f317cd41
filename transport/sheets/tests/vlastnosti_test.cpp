// Hazardous properties of the sheets: reading the stored property list, the texts
// and pictograms it gives, the choice boxes and the composed pictogram picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "uComboHelper.h"
#include "uILNOVlastnosti.h"

namespace {

// One stored item with the three numbers expected from it: its index, its HP code and its
// pictogram. -1 in all three stands for an item whose index cannot be read.
struct Polozka {
    const char* text;
    int index, hp, img;
};

// The functions under test return a null pointer when there is nothing to list. It is turned into
// {-99}, which equals no expected list, so a missing result fails the comparison instead of being
// dereferenced and cannot pass for an empty list.
QList<int> seznam(const std::unique_ptr<QList<int>>& l) { return l ? *l : QList<int>{-99}; }

}  // namespace

TEST(IlnoVlastnosti, ItemsReadWithTheDefaultsOfHp4AndHp15) {
    const TILNOVlastnosti t;
    // An item is written index(hp-pictogram), and the brackets are optional. Without them, or when
    // they are incomplete, the defaults hold: "17(6)" and "17(" both give 4 and 5, as plain "17"
    // does, and "9(4-x)" gives 4 and 4. Complete brackets win, as in "17(6-6)". Without a readable
    // index the brackets do not count either, so "x(1-1)" gives -1 throughout.
    for (const Polozka& p : {Polozka{"9", 9, 4, 4}, Polozka{"17", 17, 4, 5}, Polozka{"17(6-6)", 17, 6, 6},
                             Polozka{"9(4-5)", 9, 4, 5}, Polozka{"17(6)", 17, 4, 5}, Polozka{"1(3-3)", 1, 3, 3},
                             Polozka{"9(4-x)", 9, 4, 4}, Polozka{"17(", 17, 4, 5}, Polozka{"(", -1, -1, -1},
                             Polozka{"x(1-1)", -1, -1, -1}}) {
        SCOPED_TRACE(p.text);
        // The three numbers have no starting value, so ParsePoleSymbol must write all of them for
        // every item, the unreadable ones included.
        int index, hp, img;
        t.ParsePoleSymbol(QString::fromLatin1(p.text), index, hp, img);
        EXPECT_EQ(index, p.index);
        EXPECT_EQ(hp, p.hp);
        EXPECT_EQ(img, p.img);
    }
    // The index of an item is not its HP code: index 9 stands for HP 4 and index 17 for HP 15.
    // Indexes 4 and 6 are not used and give -1.
    EXPECT_EQ(t.HPPodleIndexu(9), 4);
    EXPECT_EQ(t.HPPodleIndexu(4), -1);
    EXPECT_EQ(t.HPPodleIndexu(6), -1);
    EXPECT_EQ(t.IndexPodleHP(15), 17);
    EXPECT_EQ(t.HPPopis(3), QStringLiteral("HP 3 Hořlavé"));
    EXPECT_TRUE(t.HPPopis(16).isEmpty());
    EXPECT_EQ(t.SymbolResName(8, true), QStringLiteral("clp_small_8_gif"));

    const auto polozky = t.ParseSymboly(QStringLiteral(" 1 , , 3 "));
    ASSERT_TRUE(polozky);
    // Spaces around an item are cut off and empty items are dropped. When nothing remains, the
    // next check expects a null pointer rather than an empty list.
    EXPECT_EQ(*polozky, QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_FALSE(t.ParseSymboly(QStringLiteral(" , ")));
    // A repeated index is listed once, and the brackets play no part in it.
    EXPECT_EQ(seznam(t.GetIndexyFromSymboly(QStringLiteral("1,9(4-5),1,17(6-6)"))), QList<int>({1, 9, 17}));
}

TEST(IlnoVlastnosti, PictogramsAndTextsOfASheet) {
    const TILNOVlastnosti t;
    EXPECT_EQ(seznam(t.GetUnikatniImgIndexyFromSymboly(QStringLiteral("5,12"))), QList<int>({6, 7}));
    EXPECT_EQ(seznam(t.GetUnikatniImgIndexyFromSymboly(QStringLiteral("7,10,16"))), QList<int>({7}));
    // Four items give three pictograms: 1 gives 1, 9(4-5) gives 5, and both 5 and 17(6-6) give 6,
    // which is listed once.
    EXPECT_EQ(seznam(t.GetUnikatniImgIndexyFromSymboly(QStringLiteral("1,9(4-5),5,17(6-6)"))), QList<int>({1, 5, 6}));
    // Unreadable items and the unused numbers 4 and 6 give nothing and break nothing.
    EXPECT_FALSE(t.GetUnikatniImgIndexyFromSymboly(QStringLiteral("4,6")));
    // The damaged list still gives the defaults of its two readable indexes, pictogram 4 for item
    // 9 and 5 for item 17; the empty item and the lone bracket are skipped.
    EXPECT_EQ(seznam(t.GetUnikatniImgIndexyFromSymboly(QStringLiteral("9(4-x),,(,17("))), QList<int>({4, 5}));

    const auto popisy = t.GetPopisyFromSymboly(QStringLiteral("17(6-6)"), false);
    ASSERT_TRUE(popisy);
    // The code chosen in the brackets is added behind the text of HP 15, so the reader sees which
    // property may follow.
    EXPECT_EQ(*popisy, QStringList{QStringLiteral("HP 15 Následně nebezpečný (HP 6)")});
    const auto tucne = t.GetPopisyFromSymboly(QStringLiteral("3,3"), true);
    ASSERT_TRUE(tucne);
    // The texts keep repeated items, unlike the lists of indexes and pictograms above, which hold
    // each value once.
    EXPECT_EQ(*tucne, QStringList({QStringLiteral("<b>HP 3</b> Hořlavé"), QStringLiteral("<b>HP 3</b> Hořlavé")}));
    EXPECT_FALSE(t.GetPopisyFromSymboly(QStringLiteral("4"), false));
}

TEST(IlnoVlastnosti, HardSpacesAndThePrintColumns) {
    // Only a number from 1 up gets the hard space, which keeps it on the line of its "HP". "HP 0"
    // and "HP x" stay as they are; "HP 16" is changed although there is no such property.
    QString s = QStringLiteral("HP 1, HP 16, HP 0, HP x");
    TILNOVlastnosti::HPKodyTvrdeMezery(s);
    EXPECT_EQ(s, QStringLiteral("HP\u00A01, HP\u00A016, HP 0, HP x"));

    QString s1, s2, s3, vse;
    // Eleven items fill the columns in the order given: five lines in the first, five in the
    // second and the last item, HP 11, in the third. Each line ends with a line break, hence the
    // count of 5.
    TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(QStringLiteral("1,2,3,9,7,5,10,8,15,12,11"), s1, s2, s3, vse,
                                                      false);
    EXPECT_EQ(s1.count(QStringLiteral("\r\n")), 5);
    EXPECT_EQ(s2.count(QStringLiteral("\r\n")), 5);
    EXPECT_EQ(s3, QStringLiteral("HP\u00A011 Mutagenní\r\n"));
    EXPECT_TRUE(s1.startsWith(QStringLiteral("HP\u00A01 Výbušné\r\nHP\u00A02 Oxidující\r\n")));
    // The same eleven texts in one line, joined by ten commas.
    EXPECT_EQ(vse.count(QStringLiteral(", HP\u00A0")), 10);
    EXPECT_FALSE(vse.contains(QStringLiteral("HP ")));

    // The strings still hold the result of the call before, so this also checks that they are
    // emptied when no item gives a text.
    TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(QStringLiteral("4,6"), s1, s2, s3, vse, true);
    EXPECT_TRUE(s1.isEmpty() && s2.isEmpty() && s3.isEmpty() && vse.isEmpty());
}

TEST(IlnoVlastnosti, ChoiceBoxesOfPictograms) {
    const TILNOVlastnosti t;
    QComboBox c;
    // The codes are written hp-pictogram. For HP 4 there are two, 4-5 first, and the given code
    // 4-4 is preselected at index 1.
    t.NaplnComboIndexySymbolu(4, &c, QStringLiteral("4-4"));
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(TComboHelper::p_GetKODOnIndex(&c, 0), QStringLiteral("4-5"));
    EXPECT_EQ(c.currentIndex(), 1);

    // The box is filled again for HP 15; the old entries must go, or the list of codes below would
    // begin with those of HP 4. HP 4 appears in it twice, once for each of its pictograms, so 6-6
    // stands at index 6.
    t.NaplnComboIndexySymbolu(15, &c, QStringLiteral("6-6"));
    QStringList kody;
    for (int i = 0; i < c.count(); ++i) kody << TComboHelper::p_GetKODOnIndex(&c, i);
    EXPECT_EQ(kody.join(QLatin1Char(',')),
              QStringLiteral("1-1,2-2,3-3,4-5,4-4,5-7,6-6,7-7,8-4,9-8,10-7,11-7,12-6,13-7,14-9"));
    EXPECT_EQ(c.currentIndex(), 6);
    // A code that is not in the list selects nothing, rather than the first entry.
    t.NaplnComboIndexySymbolu(15, &c, QStringLiteral("99-1"));
    EXPECT_EQ(c.currentIndex(), -1);
    t.NaplnComboIndexySymbolu(16, &c, QString());
    EXPECT_EQ(c.count(), 0);

    // An item is drawn with its small pictogram: at the left, or for HP 15 at the
    // right after the text.
    t.NaplnComboIndexySymbolu(15, &c, QString());
    // A white canvas the size of the item lets single pixels tell where something was drawn.
    QImage obraz(200, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        t.ComboOnDrawSymbol(15, &c, 13, p, QRect(0, 0, 200, 20));  // 13-7, the health hazard
    }
    // The square of the pictogram is 178..197: white in its corner, drawn in its middle.
    EXPECT_EQ(obraz.pixelColor(179, 1), QColor(Qt::white));
    EXPECT_NE(obraz.pixelColor(188, 10), QColor(Qt::white));
    // Between the text at the left and the pictogram at the right the background must stay clear.
    EXPECT_EQ(obraz.pixelColor(160, 10), QColor(Qt::white));
    // Any pixel that is not white counts as text. The exact shape depends on the font of the
    // machine and is not compared.
    bool text = false;
    for (int x = 2; x < 30; ++x)
        for (int y = 0; y < 20; ++y) text = text || obraz.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(text);
}

TEST(IlnoVlastnosti, ThePictogramsAreThereInBothSizes) {
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const QImage velky = TILNOVlastnosti::NactiSymbol(i, false);
        const QImage maly = TILNOVlastnosti::NactiSymbol(i, true);
        EXPECT_EQ(velky.size(), QSize(720, 720));
        EXPECT_EQ(maly.size(), QSize(46, 46));
        // The pictogram is a diamond, so the corner of its square is white, while its red border
        // runs close to the top edge in the middle.
        EXPECT_EQ(velky.pixelColor(5, 5), QColor(Qt::white));
        EXPECT_GT(velky.pixelColor(360, 20).red(), 200);  // the red border
        EXPECT_LT(velky.pixelColor(360, 20).green(), 40);
    }
    QLabel l;
    TILNOVlastnosti().ZobrazSymbol(9, &l);
    // The label takes the small size, 46 × 46, not the 720 × 720 one.
    EXPECT_EQ(l.pixmap().size(), QSize(46, 46));
}

namespace {

// 45 × 45 test pictograms: a diamond of the pictogram's grey on white.
QImage testovaci(int pImg) {
    // The grey is 20 times the number, from 20 for pictogram 1 to 180 for pictogram 9, so the
    // colour of one pixel names the pictogram drawn there and is never mistaken for the white
    // ground. No pen is set, because an outline would add a second colour.
    QImage i(45, 45, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(pImg * 20, pImg * 20, pImg * 20));
    p.drawPolygon(QPolygon({QPoint(22, 0), QPoint(44, 22), QPoint(22, 44), QPoint(0, 22)}));
    return i;
}

}  // namespace

TEST(IlnoVlastnosti, PictogramsComposeIntoOnePicture) {
    QList<int> nactene;
    // Takes the place of loading the real pictograms and notes the order in which they are asked
    // for. The size flag is ignored, so the pictures are 45 × 45 in each mode.
    const auto nacti = [&nactene](int pImg, bool) {
        nactene << pImg;
        return testovaci(pImg);
    };
    QImage obraz;
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2,3"), obraz, 0, nacti);
    // The canvas depends on the mode and not on the three pictograms given: mode 0 is four
    // pictograms wide (4 × 45 = 180), mode 1 two (90) and mode 2 three (135).
    EXPECT_EQ(obraz.size(), QSize(180, 80));
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2,3"), obraz, 1, nacti);
    EXPECT_EQ(obraz.size(), QSize(90, 148));
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2,3"), obraz, 2, nacti);
    EXPECT_EQ(obraz.size(), QSize(135, 80));

    // Eight pictograms in mode 0: seven are drawn, the second row in the gaps of the first.
    nactene.clear();
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2,3,9(4-5),5,8,15,13"), obraz, 0, nacti);
    // The loader is called seven times for eight items, so the one left out is not even loaded.
    EXPECT_EQ(nactene, QList<int>({1, 2, 3, 5, 6, 4, 8}));
    EXPECT_EQ(obraz.pixelColor(22, 22), QColor(20, 20, 20));
    EXPECT_EQ(obraz.pixelColor(45 + 22, 22), QColor(40, 40, 40));
    // The second row starts half a pictogram to the right (22) and half a pictogram plus 12 down
    // (34). Its first centre is therefore at 22 + 22 and 34 + 22, and grey 120 is 6 × 20.
    EXPECT_EQ(obraz.pixelColor(22 + 22, 22 + 12 + 22), QColor(120, 120, 120));  // position 4: pictogram 6
    EXPECT_EQ(obraz.pixelColor(0, 79), QColor(Qt::white));
    // Where two diamonds meet, the bitwise AND keeps the darker one visible.
    const QColor styk = obraz.pixelColor(44, 34);
    // The point (44, 34) is the top tip of the first diamond in the second row and at the same
    // time lies in the white corner of pictogram 1. With plain copying the picture drawn later
    // would cover the other with its white corner.
    EXPECT_NE(styk, QColor(Qt::white));

    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2"), obraz, 3, nacti);
    // An unknown mode gives an empty image and does not keep the picture of the call before. The
    // same holds below for a list without any pictogram.
    EXPECT_TRUE(obraz.isNull());
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("4"), obraz, 0, nacti);
    EXPECT_TRUE(obraz.isNull());
}

TEST(IlnoVlastnosti, ATemplatePictureTakesTheSheetsNthPictogram) {
    QImage obraz;
    // The number after "Symbol" at the end of the name chooses the pictogram, and the page name in
    // front does not matter. Items 1, 5 and 12 give pictograms 1, 6 and 7, so the second is 6, in
    // the large size.
    EXPECT_TRUE(TILNOVlastnosti::NactiObrazekNaTPicture(QStringLiteral("Page1.Symbol2"), QStringLiteral("1,5,12"),
                                                        obraz));
    EXPECT_EQ(obraz.size(), QSize(720, 720));
    EXPECT_EQ(obraz, TILNOVlastnosti::NactiSymbol(6, false));
    // There is no fourth pictogram, so the call returns false and clears the image. A name without
    // a number, checked below, ends the same way.
    EXPECT_FALSE(TILNOVlastnosti::NactiObrazekNaTPicture(QStringLiteral("Symbol4"), QStringLiteral("1,5,12"), obraz));
    EXPECT_TRUE(obraz.isNull());
    EXPECT_FALSE(TILNOVlastnosti::NactiObrazekNaTPicture(QStringLiteral("Symbol"), QStringLiteral("1,5,12"), obraz));
    EXPECT_TRUE(obraz.isNull());
}

TEST(IlnoVlastnosti, TheRealPictogramsComposeWithTheirNeighboursVisible) {
    QImage obraz;
    // No loader is passed, so the real large pictograms are used. The height is one pictogram,
    // half of another and the gap of 12: 720 + 360 + 12 = 1092.
    TILNOVlastnosti::MergeSymbolyNaTPicture(QStringLiteral("1,2,3,9(4-5),5"), obraz, 0);
    ASSERT_EQ(obraz.size(), QSize(4 * 720, 1080 + 12));
    // The fifth pictogram (6, the skull) sits in the gap below the first two: its red
    // border shows where the white corners of the first row lie.
    const QColor vrchol = obraz.pixelColor(720, 360 + 12 + 20);
    // The sampled point is 20 pixels below the top tip of the fifth pictogram, whose square starts
    // at 360 across and 372 down. White here would mean that the corners of the first row had
    // covered it.
    EXPECT_GT(vrchol.red(), 200);
    EXPECT_LT(vrchol.green(), 60);
    // The first row's own borders stay where the second row's corners overlap them.
    const QColor hrana = obraz.pixelColor(360, 20);
    EXPECT_GT(hrana.red(), 200);
    EXPECT_LT(hrana.green(), 60);
    // Right of the last drawn pictogram of the second row the canvas stays white.
    EXPECT_EQ(obraz.pixelColor(4 * 720 - 5, 1080), QColor(Qt::white));
}
