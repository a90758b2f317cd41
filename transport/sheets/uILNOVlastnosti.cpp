/*
 * Keeps the fixed table of properties HP 1 to HP 15 and turns the item list of a sheet into list
 * numbers, pictograms, descriptions and pictures. Text passes from ParseSymboly, which splits it
 * at commas, to ParsePoleSymbol for one item and ParseHpImg for its bracketed pair; the row is
 * then found through HPPodleIndexu and GetVlastnost. The static methods that take a sheet's list
 * build a temporary object for this. Two numberings meet here and must not be mixed: HP 4, for
 * example, has list number 9.
 */
#include "uILNOVlastnosti.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>

#include "RIdiro.h"
#include "uComboHelper.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper has to stay outside the
// unnamed one below.
static void initIlnoSymbolyResources() { Q_INIT_RESOURCE(ilnosymboly); }

namespace {

struct Radek {
    int hp;
    int index;
    const char16_t* popis;
    QList<int> obrazky;
};

// Built once, on the first call. The order within obrazky matters: the first number is the one
// ZobrazSymbol shows and the one used when an item names no pictogram. List numbers 4 and 6 belong
// to no row.
const QList<Radek>& tabulka() {
    static const QList<Radek> t{
        {1, 1, u"Výbušné", {1}},
        {2, 2, u"Oxidující", {2}},
        {3, 3, u"Hořlavé", {3}},
        {4, 9, u"Dráždivé pro kůži a pro oči", {5, 4}},
        {5, 7, u"Toxicita pro specifické cílové orgány / Toxicita při vdechnutí", {7}},
        {6, 5, u"Akutní toxicita", {6}},
        {7, 10, u"Karcinogenní", {7}},
        {8, 8, u"Žíravé", {4}},
        {9, 15, u"Infekční", {8}},
        {10, 12, u"Toxické pro reprodukci", {7}},
        {11, 11, u"Mutagenní", {7}},
        {12, 14, u"Uvolňování akutně toxického plynu", {6}},
        {13, 16, u"Senzibilizující", {7}},
        {14, 13, u"Ekotoxický", {9}},
        {15, 17, u"Následně nebezpečný", {}},
    };
    return t;
}

// Writes pCislo when the text passes the integer check; after a false result the caller must not
// use it, because it is then either untouched or the leftover of a failed conversion. The ok flag
// catches digits that do not fit an int.
bool celeCislo(const QString& pText, int& pCislo) {
    const QString t = pText.trimmed();
    if (t.isEmpty() || !RIdiro::DA_IsInteger(t)) return false;
    bool ok = false;
    pCislo = t.toInt(&ok);
    return ok;
}

// v / 2 rounded to the nearest whole number, halves to the even neighbour.
int polovinaNaSude(int v) {
    // 45 gives 22, since 22.5 goes down to the even 22; 51 gives 26, since 25.5 goes up from the
    // odd 25.
    const int cela = v / 2;
    if (v % 2 == 0) return cela;
    return cela % 2 == 0 ? cela : cela + 1;
}

}  // namespace

void TNebezpecnaVlastnost::Clear() {
    HP = 0;
    Popis.clear();
    ListIndex = 0;
    ImgIndexy.clear();
}

void TNebezpecnaVlastnost::Fill(int pHP, int pListIndex, const QString& pPopis, const QList<int>& pImgIndexy) {
    Clear();
    HP = pHP;
    ListIndex = pListIndex;
    Popis = pPopis;
    ImgIndexy = pImgIndexy;
}

TILNOVlastnosti::TILNOVlastnosti() {
    for (const Radek& r : tabulka()) {
        TNebezpecnaVlastnost v;
        v.Fill(r.hp, r.index, QString::fromUtf16(r.popis), r.obrazky);
        FVlastnosti << v;
    }
}

// Scans the rows in table order. An HP of -1, as HPPodleIndexu returns for an unknown list number,
// matches no row, so callers can chain the two without a check in between.
bool TILNOVlastnosti::GetVlastnost(int pHP, TNebezpecnaVlastnost& pVlastnost) const {
    for (const TNebezpecnaVlastnost& v : FVlastnosti)
        if (v.HP == pHP) {
            pVlastnost = v;
            return true;
        }
    pVlastnost.Clear();
    return false;
}

QString TILNOVlastnosti::HPPopis(int pHP) const {
    TNebezpecnaVlastnost v;
    if (!GetVlastnost(pHP, v)) return QString();
    return QStringLiteral("HP %1 %2").arg(v.HP).arg(v.Popis);
}

int TILNOVlastnosti::IndexPodleHP(int pHP) const {
    for (const TNebezpecnaVlastnost& v : FVlastnosti)
        if (v.HP == pHP) return v.ListIndex;
    return -1;
}

// The reverse of IndexPodleHP: list number 9 gives HP 4 and 17 gives HP 15.
int TILNOVlastnosti::HPPodleIndexu(int pIndex) const {
    for (const TNebezpecnaVlastnost& v : FVlastnosti)
        if (v.ListIndex == pIndex) return v.HP;
    return -1;
}

QString TILNOVlastnosti::SymbolResName(int pImgIndex, bool pMalaVelikost) const {
    return (pMalaVelikost ? QStringLiteral("clp_small_%1_gif") : QStringLiteral("clp_%1_gif")).arg(pImgIndex);
}

QImage TILNOVlastnosti::NactiSymbol(int pImgIndex, bool pMalaVelikost) {
    initIlnoSymbolyResources();
    const QString jmeno = (pMalaVelikost ? QStringLiteral("clp_small_%1_gif") : QStringLiteral("clp_%1_gif")).arg(pImgIndex);
    QImage i;
    // The resource name ends in "_gif" without a file suffix, so the format is named explicitly
    // and the data is read as PNG. A failed load leaves the image null, which the callers test
    // for.
    i.load(QStringLiteral(":/IlnoSymboly/") + jmeno, "PNG");
    return i;
}

void TILNOVlastnosti::ZobrazSymbol(int pHP, QLabel* pImg) const {
    if (!pImg) return;
    TNebezpecnaVlastnost v;
    // An unknown HP or one without pictograms (HP 15) leaves the label as it was; the label is
    // cleared only further on, when the picture itself cannot be loaded.
    if (!GetVlastnost(pHP, v) || v.ImgIndexy.isEmpty()) return;
    ZobrazActualSymbol(v.ImgIndexy.first(), pImg);
}

void TILNOVlastnosti::ZobrazActualSymbol(int Actual, QLabel* pImg) const {
    if (!pImg) return;
    const QImage i = NactiSymbol(Actual, true);
    if (i.isNull())
        pImg->clear();
    else
        pImg->setPixmap(QPixmap::fromImage(i));
}

void TILNOVlastnosti::NaplnComboIndexySymbolu(int pHP, QComboBox* pCombo, const QString& pHPImgPreset) const {
    if (!pCombo) return;
    // Has to come before clear(), which removes the items together with the data they carry.
    TComboHelper::p_FreeComboObjects(pCombo);
    pCombo->clear();
    TNebezpecnaVlastnost v;
    if (!GetVlastnost(pHP, v)) return;
    if (!v.ImgIndexy.isEmpty()) {
        for (int p : v.ImgIndexy) TComboHelper::p_AddItem(pCombo, QString(), QStringLiteral("%1-%2").arg(v.HP).arg(p));
    } else {
        // Only HP 15 has no pictogram of its own, so it offers those of the whole table: 15 items
        // from "1-1" to "14-9", with pictogram 7 repeated under different HP numbers.
        for (const TNebezpecnaVlastnost& r : FVlastnosti)
            for (int p : r.ImgIndexy)
                TComboHelper::p_AddItem(pCombo, QString(), QStringLiteral("%1-%2").arg(r.HP).arg(p));
    }
    // Qt selects the first item by itself when an empty box is filled. Resetting to -1 keeps the
    // box unselected when the preset matches no code.
    pCombo->setCurrentIndex(-1);
    for (int i = 0; i < pCombo->count(); ++i)
        if (TComboHelper::p_GetKODOnIndex(pCombo, i).compare(pHPImgPreset, Qt::CaseInsensitive) == 0) {
            pCombo->setCurrentIndex(i);
            break;
        }
}

void TILNOVlastnosti::ComboOnDrawSymbol(int pComboHP, QComboBox* Control, int Index, QPainter& pPainter,
                                        const QRect& Rect) const {
    if (!Control) return;
    int hp = -1, img = -1;
    ParseHpImg(TComboHelper::p_GetKODOnIndex(Control, Index), hp, img);
    // A code without a pictogram part is not painted at all, not even its background.
    if (img < 0) return;
    pPainter.fillRect(Rect, Control->palette().brush(QPalette::Base));
    const QImage obrazek = NactiSymbol(img, true);
    // The picture is a square with the height of the row as its side.
    const int h = Rect.height();
    if (pComboHP == 15) {
        const QFontMetrics fm(pPainter.font());
        const int y = Rect.top() + (h - fm.height()) / 2;
        pPainter.drawText(QRect(Rect.left() + 2, y, Rect.width() - h - 3, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("HP %1").arg(hp));
        // right() is the last pixel column, not the one after it. In a row 100 wide and 20 high
        // starting at 0, the picture begins at 99 - 20 - 1 = 78.
        if (!obrazek.isNull()) pPainter.drawImage(QRect(Rect.right() - h - 1, Rect.top(), h, h), obrazek);
    } else if (!obrazek.isNull()) {
        pPainter.drawImage(QRect(Rect.left(), Rect.top(), h, h), obrazek);
    }
}

// "4-5" gives 4 and 5, a lone "7" gives 7 and -1, and text without a whole number before the
// hyphen gives -1 for both. The lone number is tried first, so the hyphen is looked for only when
// the whole text is not an integer.
void TILNOVlastnosti::ParseHpImg(const QString& pText, int& pHP, int& pImg) const {
    pHP = -1;
    pImg = -1;
    int c = 0;
    if (celeCislo(pText, c)) {
        pHP = c;
        return;
    }
    const int pomlcka = pText.indexOf(QLatin1Char('-'));
    if (pomlcka < 0) return;
    if (!celeCislo(pText.left(pomlcka), c)) return;
    pHP = c;
    const QString zbytek = pText.mid(pomlcka + 1);
    pImg = qRound(RIdiro::DA_TextToFloatLoose(zbytek));  // no number reads as 0
}

void TILNOVlastnosti::ParsePoleSymbol(const QString& pText, int& pIndex, int& pNextHP, int& pImg) const {
    pIndex = -1;
    pNextHP = -1;
    pImg = -1;
    int c = 0;
    if (celeCislo(pText, c)) {
        pIndex = c;
    } else {
        const int zavorka = pText.indexOf(QLatin1Char('('));
        if (zavorka >= 0 && celeCislo(pText.left(zavorka), c)) {
            pIndex = c;
            const int konec = pText.indexOf(QLatin1Char(')'), zavorka + 1);
            // For "17(6-6)" the brackets stand at 2 and 6, so mid(3, 3) yields "6-6". Without a
            // closing bracket the pair is empty and both its numbers stay -1; text after the
            // closing bracket is ignored.
            const QString par = konec < 0 ? QString() : pText.mid(zavorka + 1, konec - zavorka - 1);
            ParseHpImg(par, pNextHP, pImg);
        }
    }
    const int hp = HPPodleIndexu(pIndex);
    // Both numbers are replaced together, so half a pair never survives: "17(6)" has no pictogram
    // and becomes 4 and 5, not 6 and 5. Other properties keep -1, and their pictogram is then
    // taken from the table.
    if (hp == 4 && (pNextHP < 1 || pImg < 1)) {
        pNextHP = 4;
        pImg = 4;
    } else if (hp == 15 && (pNextHP < 1 || pImg < 1)) {
        pNextHP = 4;
        pImg = 5;
    }
}

// A non-null result holds at least one item. The methods built on this one keep the same rule,
// which is why MergeSymbolyNaTPicture may call first() after testing just the pointer.
std::unique_ptr<QStringList> TILNOVlastnosti::ParseSymboly(const QString& pSymboly) const {
    auto l = std::make_unique<QStringList>();
    for (const QString& s : pSymboly.split(QLatin1Char(','))) {
        const QString t = s.trimmed();
        if (!t.isEmpty()) *l << t;
    }
    if (l->isEmpty()) return nullptr;
    return l;
}

std::unique_ptr<QList<int>> TILNOVlastnosti::GetIndexyFromSymboly(const QString& pSymboly) const {
    const auto polozky = ParseSymboly(pSymboly);
    if (!polozky) return nullptr;
    auto l = std::make_unique<QList<int>>();
    for (const QString& p : *polozky) {
        int index, hp, img;
        ParsePoleSymbol(p, index, hp, img);
        // The number is not checked against the table: 4 is kept here although it has no row,
        // while the pictogram and description lists drop it.
        if (index > 0 && !l->contains(index)) *l << index;
    }
    if (l->isEmpty()) return nullptr;
    return l;
}

std::unique_ptr<QList<int>> TILNOVlastnosti::GetUnikatniImgIndexyFromSymboly(const QString& pSymboly) const {
    const auto polozky = ParseSymboly(pSymboly);
    if (!polozky) return nullptr;
    auto l = std::make_unique<QList<int>>();
    for (const QString& p : *polozky) {
        int index, dalsiHp, img;
        ParsePoleSymbol(p, index, dalsiHp, img);
        TNebezpecnaVlastnost v;
        if (!GetVlastnost(HPPodleIndexu(index), v)) continue;
        // The pictogram named in the item wins over the first one of the row.
        // "1,9(4-5),17(6-6),10" yields 1, 5, 6 and 7.
        int obrazek = img > 0 ? img : (v.ImgIndexy.isEmpty() ? -1 : v.ImgIndexy.first());
        if (obrazek > 0 && !l->contains(obrazek)) *l << obrazek;
    }
    if (l->isEmpty()) return nullptr;
    return l;
}

std::unique_ptr<QStringList> TILNOVlastnosti::GetPopisyFromSymboly(const QString& pSymboly, bool pHtmlTagy) const {
    const auto polozky = ParseSymboly(pSymboly);
    if (!polozky) return nullptr;
    auto l = std::make_unique<QStringList>();
    for (const QString& p : *polozky) {
        int index, dalsiHp, img;
        ParsePoleSymbol(p, index, dalsiHp, img);
        TNebezpecnaVlastnost v;
        if (!GetVlastnost(HPPodleIndexu(index), v)) continue;
        QString s = pHtmlTagy ? QStringLiteral("<b>HP %1</b> %2").arg(v.HP).arg(v.Popis)
                              : QStringLiteral("HP %1 %2").arg(v.HP).arg(v.Popis);
        // dalsiHp is filled for HP 15 even when the item has no pair, because ParsePoleSymbol
        // supplies 4. Unlike the pictograms, repeated descriptions are kept.
        if (v.HP == 15) s += QStringLiteral(" (HP %1)").arg(dalsiHp);
        *l << s;
    }
    if (l->isEmpty()) return nullptr;
    return l;
}

void TILNOVlastnosti::HPKodyTvrdeMezery(QString& pText) {
    // The round for 1 also changes "HP 10" to "HP 15", as it matches their beginning; the later
    // rounds then find nothing left to replace, and the result is the same.
    for (int n = 1; n <= 15; ++n)
        pText.replace(QStringLiteral("HP %1").arg(n), QStringLiteral("HP\u00A0%1").arg(n));
}

void TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(const QString& pSymboly, QString& pSl1, QString& pSl2,
                                                       QString& pSl3, QString& pSlVse, bool pHtmlTagy) {
    pSl1.clear();
    pSl2.clear();
    pSl3.clear();
    pSlVse.clear();
    const TILNOVlastnosti t;
    const auto popisy = t.GetPopisyFromSymboly(pSymboly, pHtmlTagy);
    if (!popisy) return;
    for (int i = 0; i < popisy->size(); ++i) {
        // Twelve descriptions are spread as five, five and two.
        QString& cil = i < 5 ? pSl1 : (i < 10 ? pSl2 : pSl3);
        cil += popisy->at(i) + QStringLiteral("\r\n");
    }
    pSlVse = popisy->join(QStringLiteral(", "));
    for (QString* s : {&pSl1, &pSl2, &pSl3, &pSlVse}) HPKodyTvrdeMezery(*s);
}

bool TILNOVlastnosti::NactiObrazekNaTPicture(const QString& pNazevImgKomponenty, const QString& pSymboly,
                                             QImage& pPicture, const TNacteniSymbolu& pNacteni) {
    pPicture = QImage();
    // Takes the part after the last dot or slash, so digits earlier in the component's name cannot
    // be read as its number.
    const QString posledni = pNazevImgKomponenty.section(QRegularExpression(QStringLiteral("[./\\\\]")), -1);
    const int n = RIdiro::DA_TextToIntLoose(posledni);
    const TILNOVlastnosti t;
    const auto obrazky = t.GetUnikatniImgIndexyFromSymboly(pSymboly);
    // n counts from 1 over the distinct pictograms, not over the items of the list.
    if (!obrazky || n < 1 || n > obrazky->size()) return false;
    pPicture = pNacteni ? pNacteni(obrazky->at(n - 1), false) : NactiSymbol(obrazky->at(n - 1), false);
    return !pPicture.isNull();
}

bool TILNOVlastnosti::MergeSymbolyNaTPicture(const QString& pSymboly, QImage& pPicture, quint16 pRezim,
                                             const TNacteniSymbolu& pNacteni) {
    pPicture = QImage();
    const TILNOVlastnosti t;
    const auto obrazky = t.GetUnikatniImgIndexyFromSymboly(pSymboly);
    if (!obrazky || pRezim > 2) return false;
    const auto nacti = [&pNacteni](int pImg) { return pNacteni ? pNacteni(pImg, false) : NactiSymbol(pImg, false); };
    // The first picture sets the cell size for the whole canvas, so the merge fails without it. A
    // later picture that cannot be loaded just leaves its place empty.
    QImage prvni = nacti(obrazky->first());
    if (prvni.isNull()) return false;
    const int w = prvni.width();
    const int h = prvni.height();
    QList<QPoint> pozice;
    QSize platno;
    switch (pRezim) {
    case 0:
        // With pictures of 720 by 720 the canvas is 2880 by 1092: the lower row starts at 360 + 12
        // = 372 and ends at 1092. The layouts hold 7, 6 and 5 pictures; further ones are left out.
        platno = QSize(4 * w, polovinaNaSude(3 * h) + 12);
        for (int i = 0; i < 4; ++i) pozice << QPoint(i * w, 0);
        for (int i = 4; i < 7; ++i) pozice << QPoint(w / 2 + (i - 4) * w, h / 2 + 12);
        break;
    case 1:
        platno = QSize(2 * w, polovinaNaSude(5 * h) + 36);
        pozice << QPoint(0, 0) << QPoint(w, 0) << QPoint(0, h + 24) << QPoint(w, h + 24) << QPoint(w / 2, h / 2 + 12)
               << QPoint(w / 2, h + h / 2 + 36);
        break;
    default:
        platno = QSize(3 * w, polovinaNaSude(3 * h) + 12);
        for (int i = 0; i < 3; ++i) pozice << QPoint(i * w, 0);
        for (int i = 3; i < 5; ++i) pozice << QPoint(w / 2 + (i - 3) * w, h / 2 + 12);
        break;
    }
    QImage vysledek(platno, QImage::Format_RGB32);
    vysledek.fill(Qt::white);
    {
        QPainter p(&vysledek);
        // The cells of neighbouring rows overlap. A bitwise AND with white changes nothing, so the
        // white corners of one picture do not erase the picture drawn beneath them.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < obrazky->size() && i < pozice.size(); ++i) {
            const QImage o = i == 0 ? prvni : nacti(obrazky->at(i));
            if (o.isNull()) continue;
            // Transparent parts have to become white before the AND, which works on the plain
            // colour bits.
            QImage bezPruhlednosti(o.size(), QImage::Format_RGB32);
            bezPruhlednosti.fill(Qt::white);
            {
                QPainter b(&bezPruhlednosti);
                b.drawImage(0, 0, o);
            }
            p.drawImage(QRect(pozice[i], QSize(w - 1, h - 1)), bezPruhlednosti);
        }
    }
    pPicture = vysledek;
    return true;
}
