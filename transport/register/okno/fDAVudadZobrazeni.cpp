// The display of the register: the calculated fields of its data sets, the icons and
// the fonts of the header grid and the hints of its state and warning columns.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAStornoInfo.h"
#include "fDAVudad.h"
#include "uDAPodlimitniPreprava.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadTerminy.h"
#include "uDAVudadTridy.h"

namespace {

// Null and never-set variants count alike as missing; zero and false count as values, so the
// callers can tell an absent flag from one that is off.
bool prazdne(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// A null field comes out as an empty string, so a test such as text(s, "ELP_SABLONA") == "1" is
// simply false for a record without the value.
QString text(const db::DataSet& pSet, const char* pPole) {
    return prazdne(pSet.value(QLatin1String(pPole))) ? QString()
                                                     : pSet.value(QLatin1String(pPole)).toString();
}

// An empty number is returned at once and never reaches the padding with zeros, so a party without
// a number shows a blank and not a row of zeros.
QString ico8(const QString& pIco) {
    return pIco.isEmpty() ? QString() : RIdiro::DA_PadLeft(u'0', pIco, 8);
}

void nastav(db::DataSet& pSet, const char* pPole, const QVariant& pHodnota) {
    pSet.setValue(QLatin1String(pPole), pHodnota);
}

// Draws one icon of the 16 pixel list at the left of the cell, or nothing when the list is missing
// or does not know the index. The icon is centred vertically: a cell 20 pixels high gives an
// offset of (20 - 16) / 2 = 2, and one lower than 16 pixels lets it stick out evenly above and
// below.
void ikona(QPainter& pCanvas, const QRect& pRect, int pIndex) {
    TImageList* img = dTlmImgList::dmTlmImgList()->imgList16;
    if (!img || !img->ValidIndex(pIndex)) return;
    const QPixmap p = img->GetIcon(pIndex).pixmap(16, 16);
    pCanvas.drawPixmap(pRect.left() + 1, pRect.top() + (pRect.height() - 16) / 2, p);
}

// The row under a group of the detail page that steps through the records of pSet:
// previous, next and the count of the others (pPocet; its clicks reach pOkno's event
// filter), hidden until there are more. pJmeno names its parts: pnl<pJmeno>Scroll,
// btn<pJmeno>Prev, btn<pJmeno>Next and lbl<pJmeno>Scroll.
QWidget* listovani(QWidget* pRodic, QObject* pOkno, const QString& pJmeno, db::DataSet* pSet, QLabel*& pPocet) {
    auto* pnl = new QWidget(pRodic);
    pnl->setObjectName(QStringLiteral("pnl%1Scroll").arg(pJmeno));
    auto* l = new QHBoxLayout(pnl);
    l->setContentsMargins(0, 0, 0, 0);
    auto* btnPrev = new QToolButton(pnl);
    btnPrev->setObjectName(QStringLiteral("btn%1Prev").arg(pJmeno));
    btnPrev->setArrowType(Qt::LeftArrow);
    auto* btnNext = new QToolButton(pnl);
    btnNext->setObjectName(QStringLiteral("btn%1Next").arg(pJmeno));
    btnNext->setArrowType(Qt::RightArrow);
    // pPocet is a reference to the caller's pointer, so this label ends up in the form's member,
    // through which the form can still reach it after this function returns.
    pPocet = new QLabel(QStringLiteral("+ další..."), pnl);
    pPocet->setObjectName(QStringLiteral("lbl%1Scroll").arg(pJmeno));
    pPocet->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the click has to come as an event through the filter.
    pPocet->installEventFilter(pOkno);
    l->addWidget(btnPrev);
    l->addWidget(btnNext);
    l->addWidget(pPocet, 1);
    pnl->hide();
    // The handlers keep the bare pointer pSet, so the data set has to live as long as the buttons
    // can be clicked. A closed set is left alone, because there is no record to step from.
    guard::connect(DAlog::lcTransport(), btnPrev, &QToolButton::clicked, pOkno, [pSet] {
        if (pSet->active()) pSet->prior();
    });
    guard::connect(DAlog::lcTransport(), btnNext, &QToolButton::clicked, pOkno, [pSet] {
        if (pSet->active()) pSet->next();
    });
    return pnl;
}

}  // namespace

// Builds the vehicle text of one carrier from the kind of transport and the numbers that kind
// uses; numbers belonging to another kind are ignored even when filled. A missing or unknown kind
// gives an empty text. For kind 5 with the tractor "1A1", the wagon "V7" and the rest blank the
// result is "1A1 (tažný vůz), V7 (vagón)".
QString TfrmDAVudad::OznaceniDopravy(const QVariant& pDruh, const QString& pTaz, const QString& pNaves,
                                     const QString& pPrives, const QString& pVagon, const QString& pVodLet) {
    if (prazdne(pDruh)) return QString();
    QStringList casti;
    auto pridej = [&](const QString& pHodnota, const char* pPripona) {
        // The trimming serves this test alone: a number of spaces only is dropped and leaves no
        // stray comma, while a filled one is added exactly as stored.
        if (pHodnota.trimmed().isEmpty()) return;
        casti << pHodnota + u' ' + QString::fromUtf8(pPripona);
    };
    switch (pDruh.toInt()) {
        case 1:
            pridej(pTaz, "");
            pridej(pNaves, "(návěs)");
            pridej(pPrives, "(přívěs)");
            break;
        case 2:
            pridej(pVagon, "");
            break;
        case 3:
        case 4:
            pridej(pVodLet, "");
            break;
        case 5:
            // Kind 5 may use every number at once, so here the tractor, the wagon and the water or
            // air number carry a suffix too, which the single kinds above leave out.
            pridej(pTaz, "(tažný vůz)");
            pridej(pNaves, "(návěs)");
            pridej(pPrives, "(přívěs)");
            pridej(pVagon, "(vagón)");
            pridej(pVodLet, "(vodní/letecká)");
            break;
        default:
            break;
    }
    return casti.join(QStringLiteral(", "));
}

// Packs both warnings into two characters: the first says the deadline is near, the second that it
// has passed. Near only gives "10", passed only "01", both "11" and neither "00". HintVystrahy and
// the drawing of the cVystraha column read the characters by position, so the order must stay the
// same in all three.
QString TfrmDAVudad::VystrahaText(bool pBliziSe, bool pVyprsel) {
    return QString(pBliziSe ? u'1' : u'0') + QString(pVyprsel ? u'1' : u'0');
}

// Tells whether the transport number is drawn bold, which happens when the announcing party is
// somebody other than the keeper of this register. Only the text "1" selects the sender; any other
// value, an empty one included, compares the recipient. The numbers are compared as they come,
// without padding, so "123" and "00000123" count as different.
bool TfrmDAVudad::IcolTucne(const QString& pOhlasovatel, const QString& pOdesIco, const QString& pPrijIco,
                            const QString& pIcoEvidenta) {
    if (pOhlasovatel.trimmed() == QLatin1String("1")) return pOdesIco != pIcoEvidenta;
    return pPrijIco != pIcoEvidenta;
}

// The passed deadline is tested first because it outranks the near one: "11" gives the hint about
// the exceeded term. Text shorter than two characters is no problem, since mid and left then
// return what there is, and an empty warning gives no hint.
QString TfrmDAVudad::HintVystrahy(const QString& pVystraha) {
    if (pVystraha.mid(1, 1) == QLatin1String("1")) return QStringLiteral("Překročen termín zákonné lhůty");
    if (pVystraha.left(1) == QLatin1String("1")) return QStringLiteral("Blíží se termín zákonné lhůty");
    return QString();
}

namespace {

// A field of a data set as the register shows it: a calculated field (type and width)
// or a field of the select (pTyp Unknown), its label and its display format.
struct TPole {
    // Has to equal the name used by the onCalcFields handlers or the select, because the name is
    // the only link between a table row and its field.
    const char* jmeno;
    db::FieldType typ;
    // Length of a text field; the dates, times, flags and numbers have 0 here.
    int sirka;
    // Read as UTF-8 because of the Czech letters. An empty string keeps whatever label the field
    // already has, and an empty format works the same way.
    const char* popisek;
    const char* format;
};

using db::FieldType;
// cVybrane marks a row for a field that the select itself returns: popisPoli does not add it as a
// calculated field and only sets its label and format.
constexpr FieldType cText = FieldType::VarChar, cDatum = FieldType::Date, cCas = FieldType::Timestamp,
                    cVybrane = FieldType::Unknown;

// The calculated names here are the ones the header handler in pripravPole writes, so a new
// calculated field needs both a row in this table and a line there. The cVybrane rows at the end
// only give formats to columns of the select.
const TPole cPoleHlavicky[] = {
    {"cOdesIco", cText, 20, "Odesílatel IČO", ""},
    {"cOdesIczIcp", cText, 100, "Odesílatel Identifikátor", ""},
    {"cOdesLblIczIcp", cText, 100, "", ""},
    {"cPrijIco", cText, 20, "Příjemce IČO", ""},
    {"cPrijIczIcp", cText, 100, "Příjemce Identifikátor", ""},
    {"cPrijLblIczIcp", cText, 100, "", ""},
    {"cPredanoDopravci", cCas, 0, "", "dd.mm.yyyy hh:nn:ss"},
    {"cPredanoPrijemci", cCas, 0, "", "dd.mm.yyyy hh:nn:ss"},
    {"cOhlasIco", cText, 20, "", ""},
    {"cOhlasIczIcp", cText, 100, "", ""},
    {"cOhlasZuj", cText, 6, "", ""},
    {"cOhlasNazev", cText, 255, "", ""},
    {"cOhlasLblIczIcp", cText, 100, "", ""},
    {"cOhlasTyp", cText, 20, "", ""},
    {"cDatumZruseniStorno", cDatum, 0, "", "dd.mm.yyyy"},
    {"cDatumPotvrzeni", cDatum, 0, "", "dd.mm.yyyy"},
    {"cDatumOhlaseni", cDatum, 0, "", "dd.mm.yyyy"},
    {"cDatumPotvrzeniZruseni", cCas, 0, "Datum potvrzení / zrušení", "dd.mm.yyyy"},
    {"cKyvadlo", FieldType::Boolean, 0, "", ""},
    {"cICOLDetail", cText, 90, "", ""},
    {"cIspop", cText, 3, "Ispop Ano/Ne", ""},
    {"cStav", cText, 200, "Stav", ""},
    {"cStavText", cText, 200, "Stav", ""},
    {"cStavPismeno", cText, 1, "", ""},
    {"cVystraha", cText, 2, "Výstraha", ""},
    {"cTypOdesilatele", cText, 100, "", ""},
    {"c_Prilohy", FieldType::BigInt, 0, "", ""},
    {"cNakladky", cText, 1000, "", ""},
    {"ELP_DATCAS_EVIDENCE", cVybrane, 0, "", "dd.mm.yyyy hh:nn"},
    {"ELP_DATUM_PREDANI", cVybrane, 0, "", "dd.mm.yyyy"},
    {"ELP_DATUM_PREVZETI", cVybrane, 0, "", "dd.mm.yyyy"},
    {"ELP_DATCAS_OHLASENI", cVybrane, 0, "", "dd.mm.yyyy"},
};
const TPole cPoleOdpNakl[] = {
    {"cIczIcp", cText, 100, "Místo nakládky (Identifikátor)", ""},
    {"cIczIcpNakladka", cText, 100, "", ""},
    {"cLblIczIcpNakladka", cText, 100, "", ""},
    {"cIcoNakladka", cText, 20, "Místo nakládky (IČO)", ""},
    {"cKtg", cText, 10, "KTG", ""},
    {"ELO_MNOZSTVI", cVybrane, 0, "", "0.########"},
};
// cKtg and ELO_MNOZSTVI appear in the table of the wastes with loading places too; the tables
// serve different data sets, so a change of width or format has to be made in both.
const TPole cPoleOdpady[] = {
    {"cKtg", cText, 10, "KTG", ""},
    {"cNazevTisk", cText, 1000, "", ""},
    {"cNazevTiskKtg", cText, 1000, "", ""},
    {"cKodOdpAKtg", cText, 15, "", ""},
    {"ELO_MNOZSTVI", cVybrane, 0, "", "0.########"},
};
const TPole cPoleNakladky[] = {
    {"cIczIcpNakladka", cText, 100, "Identifikátor", ""},
    {"cIcoNakladka", cText, 20, "IČO", ""},
    {"cNakladkaTisk", cText, 200, "", ""},
};
const TPole cPoleDopravcu[] = {
    {"cIczIcpDopravce", cText, 100, "", ""},
    {"cLblIczIcpDopravce", cText, 100, "", ""},
    {"cIcoDopravce", cText, 20, "IČO", ""},
    {"cDruhDopravy", cText, 100, "Druh dopravy", ""},
    {"cOznaceniDopravyDetail", cText, 200, "", ""},
    {"cZpusobPrepravy", cText, 20, "", ""},
};

// Adds the calculated fields of the table to pSet and, after every opening (after
// what the set did on opening before), gives its fields their labels and formats.
template <size_t N>
void popisPoli(db::DataSet& pSet, const TPole (&pPole)[N]) {
    // The fields are added right away, while labels and formats wait for the opening, when the
    // fields of the select can be found as well.
    for (const TPole& p : pPole)
        if (p.typ != cVybrane) pSet.addCalculatedField(QString::fromLatin1(p.jmeno), p.typ, p.sirka);
    // The earlier handler is copied before the member is overwritten, so it still runs, and runs
    // first. The new handler refers to the table without copying it, which works because the
    // tables are constants that live as long as the program. A second call for the same set would
    // add one more link to the chain.
    auto puvodni = pSet.afterOpen;
    pSet.afterOpen = [puvodni, &pPole](db::DataSet& s) {
        if (puvodni) puvodni(s);
        for (const TPole& p : pPole) {
            const int i = s.fieldIndex(QLatin1String(p.jmeno));
            // A select that does not return some column of the table is allowed; its row is
            // skipped.
            if (i < 0) continue;
            if (*p.popisek) s.field(i).displayName = QString::fromUtf8(p.popisek);
            if (*p.format) s.field(i).displayFormat = QString::fromLatin1(p.format);
        }
    };
}

// Cuts the time off, so 5 March 14:20 becomes 5 March. A missing value stays null and does not
// turn into an invalid date.
QVariant datumZ(const QVariant& v) {
    return prazdne(v) ? QVariant() : QVariant(v.toDateTime().date());
}

}  // namespace

// Connects the data sets of the register with their calculated fields and the header grid with its
// drawing and hints. The handlers are only stored here and run later, when the sets open,
// calculate or paint, so this form, FData and its database have to outlive them. A set that is
// already open gets its labels only at its next opening. The grid must exist before the call.
void TfrmDAVudad::pripravPole() {
    db::DataSet* h = FData->setHlavicka();
    popisPoli(*h, cPoleHlavicky);
    h->onCalcFields = [this](db::DataSet& s) {
        // The padded numbers and the identifiers are worked out once, because the fields of the
        // announcing party below take over the same values.
        const QString odesIco = ico8(text(s, "ODES_ICO")), prijIco = ico8(text(s, "PRIJ_ICO"));
        const QString odesIczIcp = TDAVudad::ShowIczNeboIcp(text(s, "ODES_ICZ"), text(s, "ODES_ICP"));
        const QString prijIczIcp = TDAVudad::ShowIczNeboIcp(text(s, "PRIJ_ICZ"), text(s, "PRIJ_ICP"));
        nastav(s, "cOdesIco", odesIco);
        nastav(s, "cOdesIczIcp", odesIczIcp);
        nastav(s, "cOdesLblIczIcp", odesIczIcp);
        nastav(s, "cPrijIco", prijIco);
        nastav(s, "cPrijIczIcp", prijIczIcp);
        nastav(s, "cPrijLblIczIcp", prijIczIcp);
        // The first filled date wins, in the order confirmation, cancellation, storno. A transport
        // confirmed on 3 May and stornoed on 9 May therefore shows 3 May in this column.
        QVariant datum;
        for (const char* p : {"ELP_DATCAS_POTVRZENI", "ELP_DATCAS_ZRUSENI", "ELP_DATCAS_STORNOVANI"})
            if (prazdne(datum) && !prazdne(s.value(QLatin1String(p)))) datum = s.value(QLatin1String(p));
        nastav(s, "cDatumPotvrzeniZruseni", datum);
        // The five values are kept in local variables because StavVurevZobrazeni takes their
        // addresses; a temporary has no address to pass.
        const QVariant stav = s.value(QStringLiteral("ELP_STAV")),
                       sablona = s.value(QStringLiteral("ELP_SABLONA")),
                       sepnoNe = s.value(QStringLiteral("ELP_SEPNO_NE")),
                       kSync = s.value(QStringLiteral("ELP_K_SYNCHRONIZACI")),
                       specialni = s.value(QStringLiteral("ELP_SPEC"));
        const TStavVurevZobrazeni zobrazeni =
            TVudadStav::StavVurevZobrazeni(&stav, &sablona, &sepnoNe, &kSync, &specialni);
        nastav(s, "cStav", zobrazeni.Text);
        // The same text goes to two fields on purpose: the display text of cStav is blanked at the
        // end of this method for the icon column, while the detail page shows cStavText, which
        // stays readable.
        nastav(s, "cStavText", zobrazeni.Text);
        nastav(s, "cStavPismeno", zobrazeni.Pismeno);
        // The states come from FTerminy by the id of the transport and are read anew at each
        // calculation of the record; a null id is looked up as 0.
        const TStavyTerminu st = FTerminy->StavyTerminu(s.value(QStringLiteral("ELP_ID")).toLongLong());
        nastav(s, "cVystraha",
               VystrahaText(st.contains(TStavTerminu::stBliziSe), st.contains(TStavTerminu::stVyprsel)));
        const bool sepnoNeAno = text(s, "ELP_SEPNO_NE") == QLatin1String("1");
        nastav(s, "cIspop", sepnoNeAno ? QStringLiteral("Ne") : QStringLiteral("Ano"));
        // Later assignments override earlier ones: a template shows "šablona" even when it is also
        // excluded from Ispop, an excluded transport shows "ispop ne", and only the remaining ones
        // show their real number. Swapping the two conditions would change what a template shows.
        QString icol = text(s, "ELP_ICOL");
        if (sepnoNeAno) icol = QStringLiteral("ispop ne");
        if (text(s, "ELP_SABLONA") == QLatin1String("1")) icol = QStringLiteral("šablona");
        nastav(s, "cICOLDetail", icol);
        // The announcing party: the sender (1 and any other value but 0), the recipient
        // (0), nobody (null).
        const QVariant ohl = s.value(QStringLiteral("ELP_OHLASOVATEL"));
        // The null test has to come before toInt, which turns null into 0, and 0 means the
        // recipient here.
        const bool ohlasuje = !prazdne(ohl);
        const bool odesilatel = ohlasuje && ohl.toInt() != 0;
        nastav(s, "cOhlasTyp", !ohlasuje    ? QString()
                               : odesilatel ? QStringLiteral("Odesílatel")
                                            : QStringLiteral("Příjemce"));
        // Picks the sender's or the recipient's value by the flags above, so that all the cOhlas
        // fields describe the same party; without an announcer it gives an empty text.
        auto ohlasovatel = [&](const QString& pOdes, const QString& pPrij) {
            return !ohlasuje ? QString() : odesilatel ? pOdes : pPrij;
        };
        nastav(s, "cOhlasIco", ohlasovatel(odesIco, prijIco));
        nastav(s, "cOhlasIczIcp", ohlasovatel(odesIczIcp, prijIczIcp));
        nastav(s, "cOhlasLblIczIcp", ohlasovatel(odesIczIcp, prijIczIcp));
        nastav(s, "cOhlasZuj", ohlasovatel(text(s, "ODES_ZUJ"), text(s, "PRIJ_ZUJ")));
        nastav(s, "cOhlasNazev", ohlasovatel(text(s, "ODES_NAZEV"), text(s, "PRIJ_NAZEV")));
        nastav(s, "cKyvadlo", text(s, "ELP_KYVADLO") == QLatin1String("1"));
        nastav(s, "c_Prilohy", s.value(QStringLiteral("PRILOHY")));
        nastav(s, "cTypOdesilatele",
               TTypOdesilateleClass::TypOdesilateleText(s.value(QStringLiteral("ELP_TYP_ODESILATELE"))));
        // Joins a date field and a time field into one moment. Without the date the result is null
        // even if the time is filled; without the time it is midnight, so 3 May alone gives 3 May
        // 00:00:00.
        auto spoj = [&](const char* pDatum, const char* pCas) -> QVariant {
            const QVariant d = s.value(QLatin1String(pDatum));
            if (prazdne(d)) return QVariant();
            const QVariant c = s.value(QLatin1String(pCas));
            return QDateTime(d.toDate(), prazdne(c) ? QTime(0, 0) : c.toTime());
        };
        nastav(s, "cPredanoDopravci", spoj("ELP_DATUM_PREDANI", "ELP_CAS_PREDANI"));
        nastav(s, "cPredanoPrijemci", spoj("ELP_DATUM_PREVZETI", "ELP_CAS_PREVZETI"));
        const QVariant storno = s.value(QStringLiteral("ELP_DATCAS_STORNOVANI"));
        // Storno has priority over cancellation here; the cancellation date is used only when
        // there is no storno date.
        nastav(s, "cDatumZruseniStorno",
               datumZ(prazdne(storno) ? s.value(QStringLiteral("ELP_DATCAS_ZRUSENI")) : storno));
        nastav(s, "cDatumPotvrzeni", datumZ(s.value(QStringLiteral("ELP_DATCAS_POTVRZENI"))));
        nastav(s, "cDatumOhlaseni", datumZ(s.value(QStringLiteral("ELP_DATCAS_OHLASENI"))));
    };

    // Fills the number and the identifier from the ELU_ fields, which the loading places and the
    // carriers share. The list lets one identifier go into several fields of the same record. It
    // captures nothing, so each handler below can keep its own copy.
    auto ucastnik = [](db::DataSet& s, const char* pIco, std::initializer_list<const char*> pIczIcp) {
        nastav(s, pIco, ico8(text(s, "ELU_ICO")));
        const QString iczIcp = TDAVudad::ShowIczNeboIcp(text(s, "ELU_ICZ"), text(s, "ELU_ICP"));
        for (const char* p : pIczIcp) nastav(s, p, iczIcp);
    };
    db::Database* dbs = FData->DB();
    // Works out the category from the record being calculated. The database pointer is captured by
    // value because the handlers run long after this method has returned. A set that uses it has
    // to supply all five fields read here; they are passed on as variants, so nulls stay nulls.
    auto ktg = [dbs](const db::DataSet& s) {
        return TPreOdpadClass::Ktg(dbs, s.value(QStringLiteral("ELO_KOD_ODP")), s.value(QStringLiteral("KTL_KTG")),
                                   s.value(QStringLiteral("ELO_KTG")), s.value(QStringLiteral("ELP_SEPNO_NE")),
                                   s.value(QStringLiteral("ELP_DATUM_PREDANI")));
    };
    db::DataSet* on = FData->setOdpNakl();
    popisPoli(*on, cPoleOdpNakl);
    on->onCalcFields = [ucastnik, ktg](db::DataSet& s) {
        ucastnik(s, "cIcoNakladka", {"cIczIcp", "cIczIcpNakladka", "cLblIczIcpNakladka"});
        nastav(s, "cKtg", ktg(s));
    };
    db::DataSet* o = FData->setOdpady();
    popisPoli(*o, cPoleOdpady);
    o->onCalcFields = [ktg](db::DataSet& s) {
        const QString kategorie = ktg(s);
        // The last argument is true when the parameters have not been created yet and otherwise
        // follows their TiskUpresneni setting.
        const QString nazev = TPreOdpadClass::NazevTisk(text(s, "KTL_NAZEV"), text(s, "ELO_UPRESNENI"),
                                                        !gVudadParams || gVudadParams->TiskUpresneni.Value());
        nastav(s, "cKtg", kategorie);
        nastav(s, "cNazevTisk", nazev);
        nastav(s, "cNazevTiskKtg", TPreOdpadClass::NazevTiskKtg(nazev, kategorie));
        // The code is combined with the stored ELO_KTG, not with the category worked out above, so
        // cKtg and this field may show different categories.
        nastav(s, "cKodOdpAKtg", TPreOdpadClass::KodOdpaduAKtg(text(s, "ELO_KOD_ODP"), text(s, "ELO_KTG"),
                                                               text(s, "ELP_SEPNO_NE") == QLatin1String("1")));
    };
    db::DataSet* n = FData->setNakladka();
    popisPoli(*n, cPoleNakladky);
    n->onCalcFields = [ucastnik](db::DataSet& s) {
        // Has to run before the printed text is put together, because NakladkaTisk reads the
        // padded number and the identifier back from the record. In the opposite order it would
        // get values that are not yet filled for this record.
        ucastnik(s, "cIcoNakladka", {"cIczIcpNakladka"});
        nastav(s, "cNakladkaTisk",
               TNakladkaClass::NakladkaTisk(text(s, "ELU_NAZEV"), text(s, "ELU_OBEC"), text(s, "cIcoNakladka"),
                                            text(s, "cIczIcpNakladka")));
    };
    db::DataSet* d = FData->setDopravci();
    popisPoli(*d, cPoleDopravcu);
    d->onCalcFields = [ucastnik](db::DataSet& s) {
        ucastnik(s, "cIcoDopravce", {"cIczIcpDopravce", "cLblIczIcpDopravce"});
        // Tested for null before toInt, which would otherwise pass kind 0 to DruhDopravy.
        // OznaceniDopravy gets the variant itself and makes the same test on its own.
        const QVariant druh = s.value(QStringLiteral("ELD_DRUH_DOPRAVY"));
        nastav(s, "cDruhDopravy",
               prazdne(druh) ? QString() : TDopravaClass::DruhDopravy(druh.toInt(), TVurevTiskLang::lngCz));
        nastav(s, "cOznaceniDopravyDetail",
               OznaceniDopravy(druh, text(s, "ELD_REG_ZNAC_TAZ_VOZU"), text(s, "ELD_REG_CIS_NAVESU"),
                               text(s, "ELD_REG_ZNAC_PRIVESU"), text(s, "ELD_CIS_ZEL_VAGONU"),
                               text(s, "ELD_CIS_VOD_LET_ZASILKY")));
        // Spaces and letter case do not matter, so " k" counts as K. Any code other than K and V
        // leaves the field empty.
        const QString zp = text(s, "ELD_ZPUSOB_PREPRAVY").trimmed().toUpper();
        nastav(s, "cZpusobPrepravy",
               zp == QLatin1String("K")   ? QStringLiteral("kusová")
               : zp == QLatin1String("V") ? QStringLiteral("volně ložená")
                                          : QString());
    };

    // The header grid draws icons for the state, the warnings, the links and the attachments.
    grdHlavicka->OnDrawText = [this](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                     TGridDrawState state, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        db::DataSet* ds = g.DataSet();
        const QString pole = column->FieldName();
        // The row is found from the middle of the painted cell, since the grid paints many rows
        // while the data set stands on one. Values are therefore read by row through valueAt;
        // value() would give the current record for every line.
        const int row = g.rowAt(rect.center().y());
        // An unknown row or a missing column gives an invalid variant, which becomes an empty text
        // or 0 in the branches below, so they draw no icon for it.
        auto hodnota = [&](const char* p) {
            const int fi = ds->fieldIndex(QLatin1String(p));
            return (row < 0 || fi < 0) ? QVariant() : ds->valueAt(row, fi);
        };
        if (pole == QLatin1String("cVystraha")) {
            provedDefault = false;
            // Each character of the warning decides about its own icon: "11" passes 50 and 51,
            // "10" passes 50 and -1, "00" passes -1 twice.
            const QString v = hodnota("cVystraha").toString();
            dTlmImgList::p_Calc(&g, canvas, rect, column, state, v.left(1) == QLatin1String("1") ? 50 : -1,
                                v.mid(1, 1) == QLatin1String("1") ? 51 : -1);
        } else if (pole == QLatin1String("c_Prilohy")) {
            provedDefault = false;
            if (hodnota("PRILOHY").toLongLong() > 0) ikona(canvas, rect, 13);
        } else if (pole == QLatin1String("OLM")) {
            provedDefault = false;
            if (hodnota("OLM").toLongLong() == 1) ikona(canvas, rect, 272);
        } else if (pole == QLatin1String("BRASA")) {
            provedDefault = false;
            // Local copies are needed because the drawing function takes the values by address.
            const QVariant b = hodnota("BRASA"), id = hodnota("ELP_ID");
            dTlmImgList::p_Dcc16_VudadStatus(&g, canvas, rect, column, state, QStringLiteral("BRASA"), &b,
                                             &id, &id);
        } else if (pole == QLatin1String("ELP_ICOL")) {
            // Only the bold case is drawn here. Otherwise provedDefault is left as it came and the
            // number remains for the grid to draw in its normal font.
            const QVariant ohl = hodnota("ELP_OHLASOVATEL");
            if (IcolTucne(prazdne(ohl) ? QString() : ohl.toString(), hodnota("ODES_ICO").toString(),
                          hodnota("PRIJ_ICO").toString(), FIcoEvidenta)) {
                provedDefault = false;
                // The painter is shared by the cells, so its state is saved and restored; without
                // this the bold font would carry over to whatever is painted next.
                canvas.save();
                QFont f = canvas.font();
                f.setBold(true);
                canvas.setFont(f);
                g.p_DrawText(canvas, hodnota("ELP_ICOL").toString(), rect, column);
                canvas.restore();
            }
        } else if (pole == QLatin1String("cStav")) {
            provedDefault = false;
            TVudadStav::IkonaStavu(canvas, column, &g, rect, false, false, true, row);
        }
    };
    // The hint is read from the current record of the set, and from the value of the field, since
    // the display text of both columns is emptied just below. Other columns keep the hint they
    // came with.
    grdHlavicka->OnCustomHint = [](TATlmDbGrid& g, const QString& pPole, QString& pHint) {
        db::DataSet* ds = g.DataSet();
        if (!ds || !ds->active() || ds->isEmpty()) return;
        if (pPole == QLatin1String("cStav")) pHint = ds->value(QStringLiteral("cStav")).toString();
        if (pPole == QLatin1String("cVystraha"))
            pHint = HintVystrahy(ds->value(QStringLiteral("cVystraha")).toString());
    };
    // The state, the warnings and the batch link show as icons only.
    auto popis = h->afterOpen;
    // This goes on top of the handler installed by popisPoli, so it must be set after that call
    // and has to call it; otherwise the header would lose its labels and formats. The empty text
    // affects only the display: the values stay in the record for drawing and hints.
    h->afterOpen = [popis](db::DataSet& s) {
        if (popis) popis(s);
        for (const char* p : {"cStav", "cVystraha", "OLM"})
            if (int i = s.fieldIndex(QLatin1String(p)); i >= 0)
                s.field(i).onGetText = [](const db::DataSet&, int, int, const QVariant&) {
                    return QString();
                };
    };
}

// ---------------------------------------------------------------------------
// The detail page "Detail VUREV": read-only fields of the current transport, its
// current waste with the loading place and its current carrier.

void TfrmDAVudad::vytvorDetail() {
    // Builds the page once, with no data in it. Edits made by the helper below are registered in
    // FDetail under "set.field", and obnovDetail later fills them by that key. The members created
    // here are used by obnovDetail and ZobrazPodlimitni without a null test, so this method has to
    // run before either of them.
    auto* hlavni = new QHBoxLayout(tsDetail);
    hlavni->setContentsMargins(4, 2, 4, 2);
    auto pole = [this](QWidget* pRodic, const QString& pKlic, int pSirka = 0) {
        auto* e = new QLineEdit(pRodic);
        // The dot of the key is replaced in a copy: "setHlavicka.ELP_ICOL_S" gives the object name
        // "ed_setHlavicka_ELP_ICOL_S", while the map keeps the key with its dot.
        e->setObjectName(QStringLiteral("ed_") + QString(pKlic).replace(u'.', u'_'));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background: #e8e8e8;"));
        if (pSirka > 0) e->setMaximumWidth(pSirka);
        // A key may be used for one edit only. Inserting it again would replace the entry, and the
        // earlier edit would stay on the page without ever being filled.
        FDetail.insert(pKlic, e);
        return e;
    };
    auto skupina = [&](const QString& pTitulek) {
        auto* g = new QGroupBox(pTitulek, tsDetail);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(1);
        hlavni->addWidget(g, 1);
        return std::make_pair(g, l);
    };
    // Takes two columns of the grid, the label in c and the edit in c + 1, so a second pair in the
    // same row has to start at c + 2.
    auto radek = [&](QGridLayout* l, int r, int c, const QString& pPopis, const QString& pKlic) {
        l->addWidget(new QLabel(pPopis, l->parentWidget()), r, c);
        l->addWidget(pole(l->parentWidget(), pKlic), r, c + 1);
    };
    // These prefixes have to match the ones in obnovDetail, which uses them to find the data set
    // of each edit.
    const QString H = QStringLiteral("setHlavicka."), O = QStringLiteral("setOdpNakl."),
                  D = QStringLiteral("setDopravci.");
    // Základní údaje
    auto [g1, l1] = skupina(QStringLiteral("Základní údaje"));
    // Two label and field pairs a row; the shuttle flag is a check box of its own.
    const struct {
        // A null field name marks the shuttle flag, which becomes a check box.
        const char *popis, *pole;
    } zaklad[] = {{"Datum vložení", "ELP_DATCAS_EVIDENCE"},
                  {"Zahájení přepravy", "cPredanoDopravci"},
                  {"Ukončení přepravy", "cPredanoPrijemci"},
                  {"Interní číslo", "ELP_INTERNI_CISLO"},
                  {"IČOL", "cICOLDetail"},
                  {"Typ odesílatele", "cTypOdesilatele"},
                  {"Stav", "cStavText"},
                  {"Datum ohlášení", "cDatumOhlaseni"},
                  {"Datum potvrzení", "cDatumPotvrzeni"},
                  {"Datum zrušení / storno", "cDatumZruseniStorno"},
                  {"Ohlašovatel", "cOhlasTyp"},
                  {"Kyvadlová přeprava", nullptr},
                  {"Počet jízd", "ELP_KYVADLO_POCET"}};
    // The running index gives both the row and the pair: item 11, the shuttle flag, lands in row
    // 11 / 2 = 5 and column (11 % 2) * 2 = 2. The check box still advances the index, so the
    // following items keep their places.
    int i = 0;
    for (const auto& z : zaklad) {
        if (z.pole) {
            radek(l1, i / 2, (i % 2) * 2, QString::fromUtf8(z.popis), H + QLatin1String(z.pole));
        } else {
            // Not part of FDetail, because it shows a flag and not a text; obnovDetail sets it
            // separately. It is disabled, so the user cannot change it.
            chbKyvadlo = new QCheckBox(QString::fromUtf8(z.popis), g1);
            chbKyvadlo->setObjectName(QStringLiteral("chbKyvadlo"));
            chbKyvadlo->setEnabled(false);
            l1->addWidget(chbKyvadlo, i / 2, (i % 2) * 2, 1, 2);
        }
        ++i;
    }
    // Rounded up so that a half-filled last row is not overwritten: 13 items take rows 0 to 6 and
    // the next free row is 7.
    int r = (i + 1) / 2;
    // The headings share their order with the two field lists below; a column added or moved here
    // has to be changed in all three, and the loops' count of 6 with them.
    const char* sloupce[] = {"IČO", "Identifikátor", "ZÚJ", "Obec", "Ulice", "Název"};
    auto* ucastnici = new QWidget(g1);
    auto* lu = new QGridLayout(ucastnici);
    lu->setContentsMargins(0, 0, 0, 0);
    lu->setVerticalSpacing(1);
    for (int c = 0; c < 6; ++c) lu->addWidget(new QLabel(QString::fromUtf8(sloupce[c]), ucastnici), 0, c + 1);
    const char* odes[] = {"cOdesIco", "cOdesLblIczIcp", "ODES_ZUJ", "ODES_OBEC", "ODES_ULICE", "ODES_NAZEV"};
    const char* prij[] = {"cPrijIco", "cPrijLblIczIcp", "PRIJ_ZUJ", "PRIJ_OBEC", "PRIJ_ULICE", "PRIJ_NAZEV"};
    lu->addWidget(new QLabel(QStringLiteral("Odesílatel"), ucastnici), 1, 0);
    lu->addWidget(new QLabel(QStringLiteral("Příjemce"), ucastnici), 2, 0);
    for (int c = 0; c < 6; ++c) {
        lu->addWidget(pole(ucastnici, H + QLatin1String(odes[c])), 1, c + 1);
        lu->addWidget(pole(ucastnici, H + QLatin1String(prij[c])), 2, c + 1);
    }
    l1->addWidget(ucastnici, r++, 0, 1, 4);
    // obnovDetail hides this whole row through the parent of pnlNahrada, so that panel must remain
    // a direct child of this widget.
    auto* duvody = new QWidget(g1);
    auto* ld = new QHBoxLayout(duvody);
    ld->setContentsMargins(0, 0, 0, 0);
    lblDuvodZruseni = new QLabel(QStringLiteral("Důvod Zrušení"), duvody);
    btnDuvodZruseni = new QToolButton(duvody);
    btnDuvodZruseni->setObjectName(QStringLiteral("btnDuvodZruseni"));
    btnDuvodZruseni->setText(QStringLiteral("..."));
    ld->addWidget(lblDuvodZruseni);
    ld->addWidget(btnDuvodZruseni);
    pnlNahrada = new QWidget(duvody);
    pnlNahrada->setObjectName(QStringLiteral("pnlNahrada"));
    pnlNahrada->setStyleSheet(QStringLiteral("background: silver;"));
    auto* ln = new QHBoxLayout(pnlNahrada);
    ln->setContentsMargins(2, 0, 2, 0);
    ln->addWidget(new QLabel(QStringLiteral("IČOL Náhrady"), pnlNahrada));
    ln->addWidget(pole(pnlNahrada, H + QStringLiteral("ELP_ICOL_S")));
    btnDuvodStorna = new QToolButton(pnlNahrada);
    btnDuvodStorna->setObjectName(QStringLiteral("btnDuvodStorna"));
    btnDuvodStorna->setText(QStringLiteral("Důvod Storna"));
    ln->addWidget(btnDuvodStorna);
    pnlStorno = new QWidget(duvody);
    pnlStorno->setObjectName(QStringLiteral("pnlStorno"));
    auto* ls = new QHBoxLayout(pnlStorno);
    ls->setContentsMargins(2, 0, 2, 0);
    ls->addWidget(new QLabel(QStringLiteral("IČOL Storna"), pnlStorno));
    ls->addWidget(pole(pnlStorno, H + QStringLiteral("ELP_ICOL_N")));
    btnDuvodNahrady = new QToolButton(pnlStorno);
    btnDuvodNahrady->setObjectName(QStringLiteral("btnDuvodNahrady"));
    btnDuvodNahrady->setText(QStringLiteral("Důvod Náhrady"));
    ls->addWidget(btnDuvodNahrady);
    ld->addWidget(pnlNahrada);
    ld->addWidget(pnlStorno);
    ld->addStretch(1);
    l1->addWidget(duvody, r++, 0, 1, 4);
    l1->setRowStretch(r, 1);
    // The first group was added first, so it has index 0. Set to 3 against 1 and 1 of the groups
    // added later, it gets about three fifths of the spare width.
    hlavni->setStretch(0, 3);
    db::DataSet* hl = FData->setHlavicka();
    // The handlers check the record again at the moment of the click, because the set may have
    // been closed or emptied since the button was last refreshed. The button shows by ELP_DUVOD_Z,
    // but the window opens only if ELP_DATCAS_ZRUSENI is filled too.
    guard::connect(DAlog::lcTransport(), btnDuvodZruseni, &QToolButton::clicked, this, [hl] {
        if (hl->active() && !hl->isEmpty() && !hl->isNull(QStringLiteral("ELP_DATCAS_ZRUSENI")))
            TfrmDAStornoInfo::OpenForm(
                false, TDAZruseniPrepravy::DuvodAsString(hl->value(QStringLiteral("ELP_DUVOD_Z"))),
                hl->asString(QStringLiteral("ELP_KOMENTAR_Z")), true);
    });
    guard::connect(DAlog::lcTransport(), btnDuvodStorna, &QToolButton::clicked, this, [hl] {
        if (hl->active() && !hl->isEmpty() && !hl->isNull(QStringLiteral("ELP_ICOL_S")))
            TfrmDAStornoInfo::OpenForm(false, hl->asString(QStringLiteral("ELP_DUVOD_S")),
                                       hl->asString(QStringLiteral("ELP_KOMENTAR_S")), false);
    });
    // Works with the _N fields and passes true as the first argument; the storno button above uses
    // the _S fields and passes false.
    guard::connect(DAlog::lcTransport(), btnDuvodNahrady, &QToolButton::clicked, this, [hl] {
        if (hl->active() && !hl->isEmpty() && !hl->isNull(QStringLiteral("ELP_ICOL_N")))
            TfrmDAStornoInfo::OpenForm(true, hl->asString(QStringLiteral("ELP_DUVOD_N")),
                                       hl->asString(QStringLiteral("ELP_KOMENTAR_N")), false);
    });

    // Odpad a místo nakládky
    auto [g2, l2] = skupina(QStringLiteral("Odpad a místo nakládky"));
    const struct {
        // A null field name marks the waste, which is put together from three fields in the loop
        // below.
        const char *popis, *pole;
    } odpad[] = {{"IČO", "cIcoNakladka"},
                 {"Identifikátor", "cLblIczIcpNakladka"},
                 {"ZÚJ", "ELU_ZUJ"},
                 {"Obec", "ELU_OBEC"},
                 {"Ulice", "ELU_ULICE"},
                 {"Název", "ELU_NAZEV"},
                 {"Odpad", nullptr},
                 {"Upřesnění názvu", "ELO_UPRESNENI"},
                 {"Množství (t)", "ELO_MNOZSTVI"},
                 {"Počet (ks)", "ELO_POCET_KUSU"}};
    auto nadpis = [](QGroupBox* pSkupina, const QString& pText) {
        auto* l = new QLabel(pText, pSkupina);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    l2->addWidget(nadpis(g2, QStringLiteral("Místo nakládky")), 0, 0, 1, 2);
    // Row 0 holds the heading. The items take rows 1 to 10, the waste being in row 7, which leaves
    // 11 for the scroll row and 12 for the empty stretch.
    i = 1;
    for (const auto& z : odpad) {
        if (z.pole) {
            radek(l2, i++, 0, QString::fromUtf8(z.popis), O + QLatin1String(z.pole));
            continue;
        }
        // The waste: its code, its category and its catalogue name in one row.
        l2->addWidget(new QLabel(QString::fromUtf8(z.popis), g2), i, 0);
        auto* kod = new QWidget(g2);
        auto* lk = new QHBoxLayout(kod);
        lk->setContentsMargins(0, 0, 0, 0);
        lk->setSpacing(2);
        lk->addWidget(pole(kod, O + QStringLiteral("ELO_KOD_ODP"), 60));
        lk->addWidget(pole(kod, O + QStringLiteral("cKtg"), 36));
        // The two short edits before it have a fixed maximum width, so the catalogue name takes
        // the rest of the row.
        lk->addWidget(pole(kod, O + QStringLiteral("KTL_NAZEV")), 1);
        l2->addWidget(kod, i++, 1);
    }
    pnlOdpScroll = listovani(g2, this, QStringLiteral("Odp"), FData->setOdpNakl(), lblOdpadyPocet);
    l2->addWidget(pnlOdpScroll, i++, 0, 1, 2);
    l2->setRowStretch(i, 1);

    // Doprava
    auto [g3, l3] = skupina(QStringLiteral("Doprava"));
    const struct {
        const char *popis, *pole;
    } doprava[] = {{"IČO", "cIcoDopravce"}, {"Identifikátor", "cLblIczIcpDopravce"},
                   {"ZÚJ", "ELU_ZUJ"},      {"Obec", "ELU_OBEC"},
                   {"Ulice", "ELU_ULICE"},  {"Název", "ELU_NAZEV"}};
    l3->addWidget(nadpis(g3, QStringLiteral("Dopravce")), 0, 0, 1, 2);
    i = 1;
    // The ELU_ names are the same as in the waste group; the set prefix in the key keeps the two
    // groups apart in FDetail.
    for (const auto& z : doprava) radek(l3, i++, 0, QString::fromUtf8(z.popis), D + QLatin1String(z.pole));
    lblDopravci = new QLabel(QStringLiteral("RZ"), g3);
    lblDopravci->setObjectName(QStringLiteral("lblRZ"));
    l3->addWidget(lblDopravci, i, 0);
    l3->addWidget(pole(g3, D + QStringLiteral("cOznaceniDopravyDetail")), i++, 1);
    radek(l3, i++, 0, QStringLiteral("Druh"), D + QStringLiteral("cDruhDopravy"));
    radek(l3, i++, 0, QStringLiteral("Způsob přepravy"), D + QStringLiteral("cZpusobPrepravy"));
    l3->addWidget(new QLabel(QStringLiteral("Podlimitní"), g3), i, 0);
    // Created directly and not through the helper, so it is not in FDetail and the refresh loop
    // does not overwrite it; ZobrazPodlimitni decides its text.
    edtPodlimitni = new QLineEdit(QStringLiteral("Ano"), g3);
    edtPodlimitni->setObjectName(QStringLiteral("edtPodlimitni"));
    edtPodlimitni->setReadOnly(true);
    edtPodlimitni->setFocusPolicy(Qt::NoFocus);
    edtPodlimitni->setAlignment(Qt::AlignCenter);
    edtPodlimitni->setStyleSheet(QStringLiteral("background: #e8e8e8;"));
    l3->addWidget(edtPodlimitni, i++, 1);
    pnlDopravaScroll = listovani(g3, this, QStringLiteral("Doprava"), FData->setDopravci(), lblDopravciPocet);
    l3->addWidget(pnlDopravaScroll, i++, 0, 1, 2);
    l3->setRowStretch(i, 1);
}

// Shows whether the current transport is below the limit. Without a header record, or while
// another page is in front, it returns and leaves the old text as it is, so it has to be called
// again when the detail page comes to the front.
void TfrmDAVudad::ZobrazPodlimitni() {
    db::DataSet* h = FData->setHlavicka();
    if (!h->active() || h->isEmpty() || pcDetail->currentWidget() != tsDetail) return;
    db::DataSet* d = FData->setDopravci();
    // The calculation makes sense only for transport kind 1 carried in pieces ("K", in either
    // case), judged by the current carrier record. A closed or empty set of carriers counts as no.
    const bool kusova = d->active() && !d->isEmpty() &&
                        d->asString(QStringLiteral("ELD_DRUH_DOPRAVY")).trimmed() == QLatin1String("1") &&
                        d->asString(QStringLiteral("ELD_ZPUSOB_PREPRAVY"))
                                .trimmed()
                                .compare(QLatin1String("K"), Qt::CaseInsensitive) == 0;
    if (!kusova) {
        edtPodlimitni->clear();
        return;
    }
    // The result is worked out for the whole transport by its id, and Vypocitat has to run before
    // PodlimitniAnoNe is asked for it.
    TPodlimitniPreprava p(FData->DB(), FData->IdPrepravy());
    p.Vypocitat();
    edtPodlimitni->setText(p.PodlimitniAnoNe());
}

// Brings the detail page in line with the current records of the three sets. It is meant to be
// repeated after each move to another record, and it also clears the page when a set is closed or
// empty.
void TfrmDAVudad::obnovDetail() {
    ZobrazPodlimitni();
    db::DataSet* h = FData->setHlavicka();
    const bool radek = h->active() && !h->isEmpty();
    // The record is tested first, so isNull is not called on a closed or empty header, and
    // everything that depends on a field is then hidden, disabled or unchecked.
    auto nastaveno = [&](const char* p) { return radek && !h->isNull(QLatin1String(p)); };
    pnlNahrada->setVisible(nastaveno("ELP_ICOL_S"));
    btnDuvodStorna->setEnabled(nastaveno("ELP_ICOL_S"));
    pnlStorno->setVisible(nastaveno("ELP_ICOL_N"));
    btnDuvodNahrady->setEnabled(nastaveno("ELP_ICOL_N"));
    chbKyvadlo->setChecked(radek && h->value(QStringLiteral("cKyvadlo")).toBool());
    btnDuvodZruseni->setVisible(nastaveno("ELP_DUVOD_Z"));
    lblDuvodZruseni->setVisible(nastaveno("ELP_DUVOD_Z"));
    // The row of the reasons and the replacing numbers shows only with one of them.
    pnlNahrada->parentWidget()->setVisible(nastaveno("ELP_ICOL_S") || nastaveno("ELP_ICOL_N") ||
                                           nastaveno("ELP_DUVOD_Z"));
    const struct {
        const char* predpona;
        db::DataSet* set;
    } sety[] = {
        {"setHlavicka.", h}, {"setOdpNakl.", FData->setOdpNakl()}, {"setDopravci.", FData->setDopravci()}};
    // The prefixes differ from each other, so one set at most fits a key. For
    // "setDopravci.ELU_OBEC" the first 12 characters are cut off and the field ELU_OBEC of the
    // carriers remains.
    for (auto it = FDetail.cbegin(); it != FDetail.cend(); ++it) {
        for (const auto& s : sety) {
            if (!it.key().startsWith(QLatin1String(s.predpona))) continue;
            const QString pole = it.key().mid(int(qstrlen(s.predpona)));
            QString t;
            // The display text brings the formats set in popisPoli, such as dates without the
            // time. If the set has no record or no such field, the text stays empty and is still
            // written, which removes what the previous transport left there.
            if (s.set->active() && !s.set->isEmpty() && s.set->fieldIndex(pole) >= 0) t = s.set->displayText(pole);
            it.value()->setText(t);
            // Setting a text moves the cursor to its end, and a long name would then show only its
            // tail; going back to 0 shows it from the beginning.
            it.value()->setCursorPosition(0);
        }
    }
}
