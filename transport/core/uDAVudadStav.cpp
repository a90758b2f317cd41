/*
 * Turns the number stored in ELP_STAV into a state with its text, letter and icon, matches it with
 * SEPNO codes, and paints the state cell of a transport grid. Two constant tables hold the facts,
 * and the conversions are first-match searches over them. For a cell, control runs from
 * IkonaStavu, which fetches the field values, through KresleniStavu, which works out positions
 * without painting, to StavVurevZobrazeni, which picks text and icon; IkonaStavu then paints the
 * result. Along this path a null pointer means a missing field and a null variant an empty one.
 */
#include "uDAVudadStav.h"

#include <QLocale>
#include <QPainter>
#include <array>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "DAlog.h"
#include "Db.h"
#include "dTlmImgList.h"

namespace {

using enum TStavVUREVTyp;

// Built on first use and shared afterwards, so pointers to its rows stay valid between calls. Row
// 0 stands for no state: empty text and icon -1. Numbers and types are unique, so a search by
// either has one possible answer.
const std::array<TStavPrepravyVUREV, 6>& lokalniStavy() {
    static const std::array<TStavPrepravyVUREV, 6> t = {{
        {0, QString(), szNil, -1},
        {1, QStringLiteral("Neohlášeno"), szNeohlaseno, 314},
        {2, QStringLiteral("Ohlášeno"), szOhlaseno, 252},
        {3, QStringLiteral("Potvrzeno"), szPotvrzeno, 272},
        {4, QStringLiteral("Zrušeno"), szZruseno, 274},
        {5, QStringLiteral("Stornováno"), szStornovano, 344},
    }};
    return t;
}

struct TSepnoStav {
    int Kod;
    const char* Nazev;
    TStavVUREVTyp Stav;
};

// Several codes share one local state, so the way back is one to many: szOhlaseno covers codes 3
// to 9. Codes 0 and 1 map to szNil, and szNeohlaseno has no code. SepnoToVurev also matches by
// Nazev, so editing a name changes which texts are recognised.
const std::array<TSepnoStav, 13>& sepnoStavy() {
    static const std::array<TSepnoStav, 13> t = {{
        {0, "Koncept", szNil},
        {1, "Smazáno", szNil},
        {2, "Stornovaná", szStornovano},
        {3, "Před zahájením", szOhlaseno},
        {4, "Zahájená", szOhlaseno},
        {5, "Hlášená po zahájení vinou výpadku", szOhlaseno},
        {6, "Hlášená po zahájení vinou ohlašovatele", szOhlaseno},
        {7, "Hlášená po zahájení - překročena lhůta", szOhlaseno},
        {8, "Ukončená", szOhlaseno},
        {9, "Ukončená - překročena lhůta", szOhlaseno},
        {10, "Zrušená", szZruseno},
        {11, "Zrušená - překročena lhůta", szZruseno},
        {12, "Potvrzená", szPotvrzeno},
    }};
    return t;
}

// Gives nullptr for a number outside the table, which callers must check. The comparison is made
// in int, so 65537 is not cut down to 1.
const TStavPrepravyVUREV* radekStavu(int pStav) {
    for (const auto& r : lokalniStavy())
        if (int(r.StavVUREV) == pStav) return &r;
    return nullptr;
}

bool jeNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

const QString kNeniProSepno = QStringLiteral("(není určeno pro SEPNO)");
const QString kJeProSepno = QStringLiteral("(je určeno pro SEPNO)");

// Half of a width rounded to the nearest whole number, halves to the even one.
int polovinaKSude(int pSirka) {
    // Rounds down below zero too, where plain division would round towards it: 7 gives 3 and -7
    // gives -4.
    const int dolu = pSirka >= 0 ? pSirka / 2 : -((-pSirka + 1) / 2);
    if (pSirka % 2 == 0) return dolu;
    // Only odd widths get here, and dolu and dolu + 1 are equally near: 5 gives 2, 7 gives 4.
    return (dolu % 2 == 0) ? dolu : dolu + 1;
}

}  // namespace

void TStavVurevZobrazeni::Clear() {
    Text.clear();
    TextShort.clear();
    Ikona = -1;
    Pismeno.clear();
}

TStavVUREVTyp TVudadStav::VurevStav(int pStav) {
    const TStavPrepravyVUREV* r = radekStavu(pStav);
    return r ? r->StavVUREVTyp : szNil;
}

// A value that does not convert to a number ends as szNil, so the result does not tell it from a
// null, a missing field or a stored 0.
TStavVUREVTyp TVudadStav::VurevStav(const QVariant* pStav) {
    if (!pStav || jeNull(*pStav)) return szNil;
    bool ok = false;
    const int v = pStav->toInt(&ok);
    return ok ? VurevStav(v) : szNil;
}

// Searches the table instead of casting, because ordinals and stored numbers differ: szOhlaseno
// has ordinal 1 but is stored as 2.
quint16 TVudadStav::VurevIndex(TStavVUREVTyp pStav) {
    for (const auto& r : lokalniStavy())
        if (r.StavVUREVTyp == pStav) return r.StavVUREV;
    return 0;
}

QString TVudadStav::VurevText(int pStav) {
    const TStavPrepravyVUREV* r = radekStavu(pStav);
    return r ? r->StavVUREVText : QString();
}

QString TVudadStav::VurevText(TStavVUREVTyp pStav) {
    for (const auto& r : lokalniStavy())
        if (r.StavVUREVTyp == pStav) return r.StavVUREVText;
    return QString();
}

QList<TStavPrepravyVUREV> TVudadStav::VurevStavy() {
    QList<TStavPrepravyVUREV> out;
    for (const auto& r : lokalniStavy())
        if (r.StavVUREVTyp != szNil) out.append(r);
    return out;
}

// Goes through the local type: code 10 is szZruseno, which is stored as 4. Codes 0 and 1 are known
// yet also give 0, like an unknown code.
quint16 TVudadStav::SepnoToVurev(int pStav) {
    for (const auto& s : sepnoStavy())
        if (s.Kod == pStav) return VurevIndex(s.Stav);
    return 0;
}

// Both sides are upper-cased by the same locale and must then match in full, blanks included.
// "zahájená" finds code 4, thus szOhlaseno and the result 2.
quint16 TVudadStav::SepnoToVurev(const QString& pStav) {
    const QLocale loc;
    const QString hledany = loc.toUpper(pStav);
    for (const auto& s : sepnoStavy())
        if (loc.toUpper(QString::fromUtf8(s.Nazev)) == hledany) return VurevIndex(s.Stav);
    return 0;
}

QVector<int> TVudadStav::VurevToSepnoStavy(TStavVUREVTyp pStavVurev) {
    QVector<int> out;
    // Without this exit szNil would match the rows of codes 0 and 1 and return them.
    if (pStavVurev == szNil) return out;
    for (const auto& s : sepnoStavy())
        if (s.Stav == pStavVurev) out.append(s.Kod);
    return out;
}

// Stored values 4 and 3 give 10, 11, 12. A repeated value repeats its codes; an unknown one, or 1,
// adds nothing.
QVector<int> TVudadStav::VurevStavyToSepnoStavy(const QVector<int>& pStavyVurev) {
    QVector<int> out;
    for (int v : pStavyVurev) out += VurevToSepnoStavy(VurevStav(v));
    return out;
}

// Builds the display in layers: the template or table text, the SEPNO remark for szNeohlaseno,
// pSpec, and last the synchronisation note. Later layers replace or extend earlier ones, so their
// order matters. A number outside the table leaves the result cleared unless pSablona is set.
TStavVurevZobrazeni TVudadStav::StavVurevZobrazeni(int pStav, bool pSablona, bool pSepnoNe, bool pKSynchronizaci,
                                                   bool pSpec) {
    TStavVurevZobrazeni z;
    z.Clear();
    // A template shows as szNeohlaseno whatever pStav holds, and neither pSpec nor pKSynchronizaci
    // affects it.
    if (pSablona) {
        z.TextShort = VurevText(szNeohlaseno);
        if (pSepnoNe) {
            z.Text = z.TextShort + QLatin1Char(' ') + kNeniProSepno;
            z.Ikona = IkonaNeniProSepno;
            z.Pismeno = QStringLiteral("-");
        } else {
            z.Text = z.TextShort + QLatin1Char(' ') + kJeProSepno;
            z.Ikona = IkonaProSepno;
        }
    } else if (const TStavPrepravyVUREV* r = radekStavu(pStav)) {
        z.Ikona = r->StavVurevIkona;
        z.TextShort = r->StavVUREVText;
        z.Text = r->StavVUREVText;
        if (r->StavVUREVTyp == szNeohlaseno) {
            if (pSepnoNe) {
                z.Text += QLatin1Char(' ') + kNeniProSepno;
                z.Ikona = IkonaNeniProSepno;
                z.Pismeno = QStringLiteral("-");
            } else {
                z.Text += QLatin1Char(' ') + kJeProSepno;
                z.Ikona = IkonaProSepno;
            }
        }
        // Overrides the text and icon chosen above, even for stored 0, whose row has neither.
        if (pSpec) {
            z.Text = QStringLiteral("Speciální VUREV");
            z.TextShort = z.Text;
            z.Ikona = IkonaSpecialni;
            z.Pismeno = QStringLiteral("-");
        }
        // Has to follow the pSpec step, which would overwrite the note. TextShort does not carry
        // it.
        if (r->StavVUREVTyp == szOhlaseno && pKSynchronizaci)
            z.Text += QStringLiteral(", změny nejsou synchronizovány v SEPNO!");
    }
    // Applies where no "-" was set: "Potvrzeno" gives "P". Stored 0 without pSpec has no text, so
    // its letter stays empty.
    if (z.Pismeno.isEmpty() && !z.Text.isEmpty()) z.Pismeno = z.Text.left(1).toUpper();
    return z;
}

TStavVurevZobrazeni TVudadStav::StavVurevZobrazeni(const QVariant* pStav, const QVariant* pSablona,
                                                   const QVariant* pSepnoNe, const QVariant* pKSynchronizaci,
                                                   const QVariant* pSpec) {
    TStavVurevZobrazeni z;
    if (!pStav || !pSablona || !pSepnoNe) return z;
    bool ok = false;
    // A null state counts as stored 0, while a value that is present but not a number returns the
    // cleared display below.
    const int stav = jeNull(*pStav) ? 0 : pStav->toInt(&ok);
    if (!jeNull(*pStav) && !ok) return z;
    const bool sablona = !jeNull(*pSablona) && pSablona->toBool();
    const bool sepnoNe = !jeNull(*pSepnoNe) && pSepnoNe->toBool();
    const bool kSync = pKSynchronizaci && !jeNull(*pKSynchronizaci) && pKSynchronizaci->toBool();
    // Compared as text, unlike the other flags, so only exactly "1" counts.
    const bool specialni = pSpec && !jeNull(*pSpec) && pSpec->toString() == QStringLiteral("1");
    return StavVurevZobrazeni(stav, sablona, sepnoNe, kSync, specialni);
}

// Needs no painter, so the layout can be computed on its own. Zobrazit says only that the three
// required fields exist; a state that is not a number still sets it, with an empty display.
TVudadStav::TKresleni TVudadStav::KresleniStavu(const QVariant* pStav, const QVariant* pSablona,
                                                const QVariant* pSepnoNe, const QVariant* pKSynchronizaci,
                                                const QVariant* pSpec, int pColumnWidth, const QRect& pRect,
                                                bool pJenTextove, bool pShortText, bool pVykricnik) {
    TKresleni k;
    if (!pStav || !pSablona || !pSepnoNe) return k;
    k.Zobrazit = true;
    k.Zobrazeni = StavVurevZobrazeni(pStav, pSablona, pSepnoNe, pKSynchronizaci, pSpec);
    // The mark follows the flag in any state, whereas the note in the text is limited to
    // szOhlaseno.
    k.Vykricnik = pVykricnik && pKSynchronizaci && !jeNull(*pKSynchronizaci) && pKSynchronizaci->toBool();
    const int y = pRect.top();
    if (pJenTextove) {
        k.Text = pShortText ? k.Zobrazeni.TextShort : k.Zobrazeni.Text;
        // With the mark shown, the text starts 7 pixels further right to make room for it.
        k.TextPos = QPoint(pRect.left() + (k.Vykricnik ? 10 : 3), y + 2);
        k.VykricnikPos = QPoint(pRect.left() - 3, y + 1);
    } else {
        // For width 103 and left edge 20 the half is 52, so the icon starts at 64 and the mark at
        // 76.
        const int w = polovinaKSude(pColumnWidth);
        k.IkonaPos = QPoint(pRect.left() + w - 8, y);
        k.VykricnikPos = QPoint(pRect.left() + w + 4, y + 1);
    }
    return k;
}

void TVudadStav::IkonaStavu(QPainter& pCanvas, TAColumn* pColumn, TADBGrid20* pGrid, const QRect& pRect,
                            bool pJenTextove, bool pShortText, bool pVykricnik, int pRow) {
    try {
        if (!pColumn || !pGrid) return;
        if (pColumn->FieldName().compare(QStringLiteral("cStav"), Qt::CaseInsensitive) != 0) return;
        // Uses the brush already set on pCanvas. It runs before the data checks, so a cell without
        // data still gets its background.
        pCanvas.fillRect(pRect, pCanvas.brush());
        db::DataSet* ds = pGrid->DataSet();
        if (!ds || !ds->active()) return;
        int row = pRow;
        // A negative pRow is replaced by the row under the centre of the cell and, failing that,
        // by the current record, whose number is lowered by one to become 0-based.
        if (row < 0) row = pGrid->indexAt(pRect.center()).row();
        if (row < 0) row = ds->recNo() - 1;
        if (row < 0) return;
        // The returned pointer refers to the caller's variant, so each field needs its own
        // variable that lives until KresleniStavu returns.
        auto hodnota = [&](const char* pJmeno, QVariant& pOut) -> const QVariant* {
            const int fi = ds->fieldIndex(QString::fromLatin1(pJmeno));
            if (fi < 0) return nullptr;
            pOut = ds->valueAt(row, fi);
            return &pOut;
        };
        QVariant vStav, vSablona, vSepnoNe, vKSync, vSpec;
        const QVariant* stav = hodnota("ELP_STAV", vStav);
        const QVariant* sablona = hodnota("ELP_SABLONA", vSablona);
        const QVariant* sepnoNe = hodnota("ELP_SEPNO_NE", vSepnoNe);
        const QVariant* kSync = hodnota("ELP_K_SYNCHRONIZACI", vKSync);
        const QVariant* specialni = hodnota("ELP_SPEC", vSpec);
        const TKresleni k = KresleniStavu(stav, sablona, sepnoNe, kSync, specialni, pColumn->Width(), pRect, pJenTextove, pShortText, pVykricnik);
        if (!k.Zobrazit) return;
        TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
        if (pJenTextove) {
            pCanvas.drawText(QRect(k.TextPos, QPoint(pRect.right(), pRect.bottom())), Qt::AlignLeft | Qt::AlignTop,
                             k.Text);
        } else if (k.Zobrazeni.Ikona >= 0) {
            img->Draw(pCanvas, k.IkonaPos.x(), k.IkonaPos.y(), k.Zobrazeni.Ikona);
        }
        // Drawn last, so the mark stays on top where it meets the text or icon.
        if (k.Vykricnik) img->Draw(pCanvas, k.VykricnikPos.x(), k.VykricnikPos.y(), IkonaVykricnik);
    } catch (...) {
        // A failure while drawing leaves the cell as far as it was drawn.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Stav přepravy nelze nakreslit"));
    }
}
