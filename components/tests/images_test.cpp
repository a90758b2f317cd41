/*
 * Reads pictures out of image lists and grabbed widgets and checks them by pixel, by size and by
 * index. Most tests share the one list object behind dmTlmImgList(), so they read it and add
 * nothing to it; tests that need known colours build small lists of their own. A control is given
 * a list and an index, and its picture, glyph count and margin follow from these two. Calling
 * Loaded() changes how a button treats a missing list, so its place among the setters matters. The
 * last test checks the tables that turn codes into list indexes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "ABitBtn.h"
#include "AImage.h"
#include "ASpeedButton.h"
#include "ComponentsTestUtil.h"
#include "dTlmImgList.h"
#include "dTlmImgListSymboly.h"

namespace {

// Converting to ARGB32 lets the alpha be read the same way whatever format the pixmap has. A null
// pixmap gives an image of size 0 x 0, so the loops do not run and the answer is false, the same
// as for a fully transparent picture. Tests that must tell the two apart ask isNull() as well.
bool hasVisiblePixel(const QPixmap& pix) {
    const QImage img = pix.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) return true;
    return false;
}

TEST(TlmImgList, ListsHaveTheirSizesAndTheUsedIcons) {
    TdmTlmImgList* dm = dTlmImgList::dmTlmImgList();
    EXPECT_EQ(dm->objectName(), QStringLiteral("dmTlmImgList"));
    // A second call must give the same object, as the controls keep working with pointers to its
    // lists.
    EXPECT_EQ(dm, dTlmImgList::dmTlmImgList());
    struct {
        TImageList* list;
        int count, size;
    } lists[] = {{dm->imgList16, 374, 16},
                 {dm->imgList16dis, 374, 16},
                 {dm->imgList32, 134, 32},
                 {dm->imgList32dis, 134, 32},
                 {dm->imgList48, 4, 48}};
    for (const auto& l : lists) {
        // A count of 374 makes 0 to 373 the valid indexes, which is why 374 is used further down
        // as the first one past the end.
        EXPECT_EQ(l.list->Count(), l.count) << l.list->objectName().toStdString();
        EXPECT_EQ(l.list->GetBitmap(0).width(), l.size);
    }
    for (int i : {43, 44, 216, 272, 273, 274, 327, 345})
        EXPECT_TRUE(hasVisiblePixel(dm->imgList16->GetBitmap(i))) << i;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(hasVisiblePixel(dm->imgList48->GetBitmap(i))) << i;
    // An index the program does not use keeps an empty picture; one past the end has none.
    EXPECT_FALSE(hasVisiblePixel(dm->imgList16->GetBitmap(4)));
    EXPECT_TRUE(dm->imgList16->GetBitmap(374).isNull());
    EXPECT_EQ(TdmTlmImgList::IconName("imgList48", 3), QStringLiteral("dialog-question"));
    // The disabled twin is the grey picture of the same index.
    const QImage dis = dm->imgList16dis->GetBitmap(43).toImage();
    const QImage normal = dm->imgList16->GetBitmap(43).toImage();
    // QImage compares by content, so this fails if the twin merely repeats the normal picture; the
    // visibility check after it rules out a twin that differs only by being blank.
    EXPECT_NE(dis, normal);
    EXPECT_TRUE(hasVisiblePixel(dm->imgList16dis->GetBitmap(43)));
    EXPECT_EQ(dm->imgList16->DisabledTwin(), dm->imgList16dis);
}

// The symbols the program draws fill their indexes in both sizes, each a picture of
// its own, and the disabled twins show them grey.
TEST(TlmImgList, DrawnSymbolsFillTheirIndexes) {
    TdmTlmImgList* dm = dTlmImgList::dmTlmImgList();
    int count = 0;
    const dTlmImgList::TSymbol* symbols = dTlmImgList::Symboly(count);
    // The call fills in count. With a count of zero the loop would check nothing and the test
    // would still pass, so it stops here.
    ASSERT_GT(count, 0);
    QList<QImage> seen;
    for (int i = 0; i < count; ++i) {
        // This must stay a reference: Symbol() is expected to return the address of this very
        // table entry, and the address of a copy would not match.
        const dTlmImgList::TSymbol& s = symbols[i];
        SCOPED_TRACE(s.name);
        const QPixmap pix = dm->imgList16->GetBitmap(s.index);
        EXPECT_TRUE(hasVisiblePixel(pix));
        EXPECT_EQ(TdmTlmImgList::IconName("imgList16", s.index), QLatin1String(s.name));
        EXPECT_EQ(dTlmImgList::Symbol(s.index), &s);
        const QImage img = pix.toImage();
        // Each picture is compared by content with those of the symbols before it, so two indexes
        // drawn alike are caught at the second one.
        EXPECT_FALSE(seen.contains(img)) << "the same picture as another symbol";
        seen << img;
        EXPECT_NE(dm->imgList16dis->GetBitmap(s.index).toImage(), img);
        EXPECT_TRUE(hasVisiblePixel(dm->imgList16dis->GetBitmap(s.index)));
        // The 32-pixel list is shorter than the 16-pixel one, so a symbol at or above Count32 is
        // checked in the small size alone.
        if (s.index < TdmTlmImgList::Count32) {
            EXPECT_EQ(dm->imgList32->GetBitmap(s.index).width(), 32);
            EXPECT_TRUE(hasVisiblePixel(dm->imgList32->GetBitmap(s.index)));
        }
    }
    // An index of the icon table keeps its file; an index without either has no symbol.
    EXPECT_EQ(dTlmImgList::Symbol(13), nullptr);
    EXPECT_EQ(TdmTlmImgList::IconName("imgList16", 13), QStringLiteral("mail-attachment"));
    EXPECT_EQ(dTlmImgList::Symbol(4), nullptr);
}

// The index and the list may be set in either order, and the picture is worked out again after
// each change.
TEST(AImage, ShowsAnImageOnlyForAnIndexInsideTheList) {
    TImageList* list = dTlmImgList::dmTlmImgList()->imgList48;
    TAImage img;
    EXPECT_TRUE(img.Picture().isNull());
    img.SetImageIndex(2);
    EXPECT_TRUE(img.Picture().isNull()) << "no list yet";
    // The index 2 set earlier was kept while there was no list, so the picture appears without
    // setting it again.
    img.SetImageList(list);
    ASSERT_FALSE(img.Picture().isNull());
    EXPECT_EQ(img.Picture().size(), QSize(48, 48));
    // The list holds four images, indexes 0 to 3, so -1 and 4 are the nearest values outside on
    // either side.
    for (int outside : {-1, 4}) {
        img.SetImageIndex(outside);
        EXPECT_TRUE(img.Picture().isNull()) << outside;
    }
    // An index outside the list leaves the control usable: the next valid one brings a picture
    // back.
    img.SetImageIndex(0);
    EXPECT_FALSE(img.Picture().isNull());
    img.SetImageList(nullptr);
    EXPECT_TRUE(img.Picture().isNull());
}

// An owner with a list "lst" of three images and its twin "lstdis" of one.
struct OwnLists {
    // Members are initialised in the order they are declared, so the owner must stay above the
    // lists that receive its address.
    QObject owner;
    TImageList* lst = new TImageList(16, 16, &owner, QStringLiteral("lst"));
    TImageList* dis = new TImageList(16, 16, &owner, QStringLiteral("lstdis"));
    OwnLists() {
        // The order gives the indexes: 0 is red, 1 is green and 2 is blue.
        for (QColor c : {Qt::red, Qt::green, Qt::blue}) {
            QPixmap p(16, 16);
            p.fill(c);
            lst->Add(p);
        }
        // The twin gets index 0 alone, which leaves 1 and 2 without a disabled picture. Nothing
        // links the two lists here except their common owner and their names.
        QPixmap g(16, 16);
        g.fill(Qt::gray);
        dis->Add(g);
    }
};

TEST(ABitBtn, GlyphTakesTheDisabledTwinWhenItHasTheIndex) {
    // The lists are declared before the button so that the button is destroyed first, while its
    // list still exists.
    OwnLists l;
    TABitBtn b;
    b.SetImages(l.lst);
    b.SetImageIndex(0);
    // Two glyphs mean a normal and a disabled picture: index 0 exists in both lists although only
    // the first was handed to the button.
    EXPECT_EQ(b.NumGlyphs(), 2);
    const QImage normal = b.icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = b.icon().pixmap(16, 16, QIcon::Disabled).toImage();
    // One pixel near the middle is enough, as each picture is filled with a single colour.
    EXPECT_EQ(QColor(normal.pixel(8, 8)), QColor(Qt::red));
    EXPECT_EQ(QColor(disabled.pixel(8, 8)), QColor(Qt::gray));
    b.SetImageIndex(2);
    EXPECT_EQ(b.NumGlyphs(), 1) << "beyond the twin: one image, Qt's own disabled look";
    // The list ends at index 2, so 3 has no picture at all and the icon goes with it.
    b.SetImageIndex(3);
    EXPECT_EQ(b.NumGlyphs(), 0);
    EXPECT_TRUE(b.icon().isNull());

    // The shared list gives its disabled twin too.
    TABitBtn shared;
    shared.SetImages(dTlmImgList::dmTlmImgList()->imgList16);
    shared.SetImageIndex(5);
    EXPECT_EQ(shared.NumGlyphs(), 2);
}

TEST(ABitBtn, AfterLoadingNoListOrNegativeIndexClearsTheGlyph) {
    OwnLists l;
    TABitBtn b;
    b.SetImages(l.lst);
    b.SetImageIndex(1);
    b.SetImages(nullptr);  // before loading the glyph stays
    EXPECT_FALSE(b.icon().isNull());
    EXPECT_EQ(b.ImageIndex(), 1);
    // From here on a missing list or a negative index clears the glyph, where the same
    // SetImages(nullptr) above left both icon and index alone.
    b.Loaded();
    b.SetImages(l.lst);
    b.SetImageIndex(-1);
    EXPECT_TRUE(b.icon().isNull());
    b.SetImageIndex(1);
    EXPECT_FALSE(b.icon().isNull());
    b.SetImages(nullptr);
    EXPECT_TRUE(b.icon().isNull());
    // Removing the list after loading also resets the index, from 1 to -1, so a list set later
    // would need its index set again.
    EXPECT_EQ(b.ImageIndex(), -1);
}

TEST(ASpeedButton, MenuOpensOnlyFromTheDropDownPart) {
    QWidget window;
    auto* b = new TASpeedButton(&window);
    b->SetCaption(QStringLiteral("Tisk"));
    QMenu menu;
    menu.addAction(QStringLiteral("Klasický přehled"));
    b->SetDropdownMenu(&menu);
    b->setGeometry(0, 0, 100, 24);
    int popups = 0;
    bool droppedWhileOpen = false;
    // The handler only records the call and opens no menu itself, so the simulated click can
    // return at once.
    b->OnPopupMenu = [&](QMenu* m, const QPoint& at) {
        ++popups;
        // The dropped state has to be read inside the handler, because it is back to false once
        // the click has been handled.
        droppedWhileOpen = b->Dropped();
        EXPECT_EQ(m, &menu);
        // The menu is placed at the button's lower left corner: with a height of 24 that is the
        // point (0, 23), in screen coordinates.
        EXPECT_EQ(at, b->mapToGlobal(QPoint(0, b->height() - 1)));
    };
    window.show();
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    // The drop-down part is the last 16 pixels of 100, from x = 84 on, so 95 falls in it. Such a
    // click opens the menu and must not count as a click of the button.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(95, 12));
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(droppedWhileOpen);
    EXPECT_FALSE(b->Dropped());
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(80, 12));  // 100 - 16 = 84: not the part
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(clicked.count(), 2);
}

TEST(ASpeedButton, HiddenCaptionKeepsTheNewText) {
    TASpeedButton b;
    EXPECT_TRUE(b.Caption().isEmpty());
    b.SetCaption(QStringLiteral("Staré"));
    b.SetShowCaption(false);
    EXPECT_TRUE(b.Caption().isEmpty());
    // While the caption is hidden a new text goes to the stored one, and Caption() stays empty.
    b.SetCaption(QStringLiteral("Nové"));
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_EQ(b.StoredCaption(), QStringLiteral("Nové"));
    // Hiding an already hidden caption must not store the empty visible text over the kept one.
    b.SetShowCaption(false);
    EXPECT_EQ(b.StoredCaption(), QStringLiteral("Nové"));
    b.SetShowCaption(true);
    EXPECT_EQ(b.Caption(), QStringLiteral("Nové"));
}

TEST(ASpeedButton, GlyphAndMarginFollowTheList) {
    TASpeedButton b;
    b.SetImages(dTlmImgList::dmTlmImgList()->imgList16);
    b.SetImageIndex(8);
    EXPECT_EQ(b.NumGlyphs(), 2);
    b.resize(100, 24);
    // Flat button, glyph left, no caption: (100 - 16) / 2.
    EXPECT_EQ(b.Margin(), 42);
    QMenu menu;
    b.SetDropdownMenu(&menu);
    // The drop-down part takes 16 pixels from the room the glyph is centred in, so the margin
    // falls from 42 to 34.
    EXPECT_EQ(b.Margin(), (100 - 16 - 16) / 2);
    b.Loaded();
    b.SetImageIndex(-1);
    EXPECT_TRUE(b.icon().isNull());
}

}  // namespace

namespace {

// The bounding box of the pure red pixels of a widget's picture.
QRect redBox(QWidget& w) {
    // The widget is rendered without being shown. RGB32 makes every pixel opaque, which the
    // comparison needs because qRgb() carries full alpha. Without a red pixel the box stays empty
    // and its size is 0 x 0.
    const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 0, 0)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

// The glyph is drawn where the margin puts it, for every layout, with and without a
// caption and a drop-down part.
TEST(ASpeedButton, TheGlyphIsDrawnAtItsMargin) {
    // The list stands outside the loop and so outlives each button that points to it.
    TImageList list(16, 16);
    QPixmap red(16, 16);
    // The colour must be exactly the one redBox() searches for; another shade of red would not be
    // found.
    red.fill(QColor(255, 0, 0));
    list.Add(red);
    struct TCase {
        TButtonLayout layout;
        QString caption;
        bool flat;
        bool menu;
        QSize size;
    };
    const TCase cases[] = {
        {TButtonLayout::blGlyphLeft, {}, true, false, {100, 24}},
        {TButtonLayout::blGlyphLeft, "&Nastavení", true, false, {140, 24}},
        {TButtonLayout::blGlyphLeft, "Uložit", false, false, {140, 30}},
        {TButtonLayout::blGlyphRight, "Uložit", true, false, {140, 24}},
        {TButtonLayout::blGlyphRight, "Uložit", true, true, {160, 24}},
        {TButtonLayout::blGlyphTop, "&Nastavení", true, false, {98, 56}},
        {TButtonLayout::blGlyphBottom, "Dolů", false, false, {98, 60}},
        {TButtonLayout::blGlyphLeft, {}, true, true, {60, 24}},
    };
    QMenu menu;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + std::to_string(int(c.layout)));
        TASpeedButton b;
        b.SetImages(&list);
        b.SetImageIndex(0);
        b.SetCaption(c.caption);
        b.SetLayout(c.layout);
        b.SetFlat(c.flat);
        if (c.menu) b.SetDropdownMenu(&menu);
        b.Loaded();
        b.resize(c.size);
        // The margin depends on the button's size, so it is read after the resize.
        const int m = b.Margin();
        const int w = c.menu ? c.size.width() - b.DropdownBtnWidth() : c.size.width();
        const QRect box = redBox(b);
        // The full 16 x 16 shows that nothing clips or covers the glyph; otherwise the edges
        // compared below would mean nothing, so the test stops.
        ASSERT_EQ(box.size(), QSize(16, 16));
        switch (c.layout) {
            case TButtonLayout::blGlyphLeft:
                EXPECT_EQ(box.left(), m);
                break;
            case TButtonLayout::blGlyphRight:
                // QRect::right() is the last column inside the box, hence the - 1. In a width of
                // 140 a right edge at 135 leaves 4 pixels. The gap is measured from the whole
                // button's edge, so it includes a drop-down part.
                EXPECT_EQ(c.size.width() - 1 - box.right(), m);
                break;
            case TButtonLayout::blGlyphTop:
                EXPECT_EQ(box.top(), m);
                // The margin fixes only the vertical place in this layout, and the glyph is
                // centred across: (98 - 16) / 2 = 41.
                EXPECT_EQ(box.left(), (w - 16) / 2);
                break;
            case TButtonLayout::blGlyphBottom:
                EXPECT_EQ(c.size.height() - 1 - box.bottom(), m);
                break;
        }
        // The rectangle the button reports must be where it really paints, not just agree with the
        // margin.
        EXPECT_EQ(box, b.GlyphRect());
        if (!c.caption.isEmpty()) {
            EXPECT_FALSE(b.CaptionRect().intersects(box));
        }
    }
}

TEST(ImgListTables, SmallerListsAndIndexTables) {
    TdmTlmImgList* m = dTlmImgList::dmTlmImgList();
    const struct {
        TImageList* list;
        int w, h, count;
    } lists[] = {{m->imgList33_19, 33, 19, 6}, {m->imgList20, 20, 20, 1}, {m->imgRegistrZarizeni, 16, 16, 16}};
    for (const auto& l : lists) {
        EXPECT_EQ(l.list->Size(), QSize(l.w, l.h)) << l.list->objectName().toStdString();
        ASSERT_EQ(l.list->Count(), l.count) << l.list->objectName().toStdString();
        for (int i = 0; i < l.count; ++i) EXPECT_FALSE(l.list->GetBitmap(i).isNull());
    }
    // Each pair is a sign and its index; 5 and 7 have no picture and give -1.
    const int signs[][2] = {{0, 88}, {1, 91}, {2, 89}, {3, 90}, {4, 92}, {5, -1}, {6, 108}, {7, -1}};
    for (const auto& s : signs) EXPECT_EQ(dTlmImgList::SignImageIndex(s[0]), s[1]) << s[0];
    EXPECT_EQ(dTlmImgList::TypPolImageIndex("O", false, true), 99);
    EXPECT_EQ(dTlmImgList::TypPolImageIndex("O", true, false), 97);
    EXPECT_EQ(dTlmImgList::TypPolImageIndex("S", true, false), 308);
    EXPECT_EQ(dTlmImgList::TypPolImageIndex("S", false, true), 108);
    // An unknown code gives -1 even with both flags set.
    EXPECT_EQ(dTlmImgList::TypPolImageIndex("X", true, true), -1);
    EXPECT_EQ(dTlmImgList::SeatTypeImageIndex("M"), 65);
    EXPECT_EQ(dTlmImgList::SeatTypeImageIndex("F"), 63);
    // Stock movements: the sign wins; else type and phase.
    const QVariant five(5), nul, typO("O"), fazeK("K"), typI("I"), fazeS("S"), empty("");
    // The sign 5 has no picture, yet the result is -1 and not the 89 that type O with phase K
    // gives on the next line: a sign that is present decides alone.
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(&five, &typO, &fazeK), -1);
    // A null QVariant counts as no sign, just as a null pointer does below.
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(&nul, &typO, &fazeK), 89);
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(nullptr, &typI, &fazeS), 88);
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(nullptr, &typO, &fazeS), -1);
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(nullptr, &typO, &empty), -1);
    EXPECT_EQ(dTlmImgList::TypSklPohybuGetIndex(nullptr, nullptr, &fazeS), -1);
    const QVariant n("N"), f2b("B"), f2x("Z"), a("A"), other("W");
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&n, nullptr), 81);
    // The second value refines the first: N alone gives 81, with B it gives 303 and with Z 306.
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&n, &f2b), 303);
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&n, &f2x), 306);
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&n, &empty), 81);
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&a, nullptr), 82);
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(&other, nullptr), -1);
    EXPECT_EQ(dTlmImgList::FazeSklPohybuGetIndex(nullptr, nullptr), -1);
}
