/*
 * Composes the subject and body of the notification sent to the other party of a transport after
 * an action in SEPNO. Ucastnici decides which side is the evident and which the partner; the
 * evident's record then feeds both texts. The body can end with a fixed-width table of car wrecks,
 * read from the whole stored record.
 */
#include "uNotifikacePartnerovi.h"

#include "DAFormatSettings.h"

#include <QLocale>

namespace {

const QString cVrak = QStringLiteral("160104");

// Pads but never cuts: "160104" at width 13 gets seven spaces, while a longer text shifts the
// columns after it. Blank text becomes the placeholder, so a column isn't left empty.
QString sloupec(const QString& pText, int pSirka) {
    const QString t = pText.trimmed().isEmpty() ? QStringLiteral("<neuvedeno>") : pText;
    return t.leftJustified(pSirka, QLatin1Char(' '));
}

}  // namespace

void TNotifikacePartnerovi::Ucastnici(db::Database* pDb, const TPreprava& pPreprava, TUcastnik& pVlastni,
                                      TUcastnik& pPartner) {
    const bool odesilatel = pPreprava.EvidentJeOdesilatel(pDb);
    pVlastni.Load(pDb, odesilatel ? pPreprava.ODESILATEL : pPreprava.PRIJEMCE);
    pPartner.Load(pDb, odesilatel ? pPreprava.PRIJEMCE : pPreprava.ODESILATEL);
}

QString TNotifikacePartnerovi::Predmet(const TUcastnik& pVlastni) {
    return QStringLiteral("Notifikace modulu VUREV ") + pVlastni.Ico8() + QLatin1Char('/') + pVlastni.IczIcp();
}

QString TNotifikacePartnerovi::Telo(db::Database* pDb, qint64 pIdPre, const TUcastnik& pVlastni, const QString& pAkce,
                                    const QDateTime& pCas, bool pVraky) {
    TPreprava p;
    p.Load(pDb, pIdPre);
    // One arg call with all six texts substitutes them in a single pass, so a "%1" inside a name
    // stays as it is.
    QString t = QStringLiteral("Automatická notifikace modulu VUREV: \r\nIČOL: %1\r\nAkce: %2\r\n"
                               "Datum a čas provedení akce v SEPNO: %3\r\nNázev evidenta: %4\r\nIČO evidenta: %5\r\n"
                               "Identifikátor evidenta: %6")
                    .arg(p.ICOL, pAkce, DAFormatSettings::DateTimeToStr(pCas), pVlastni.NAZEV,
                         pVlastni.Ico8(), pVlastni.IczIcp());
    // The cheap exit: the full record with its wastes is loaded only if the table is wanted and
    // the transport holds the wreck code.
    if (!pVraky || !p.ObsahujeKodOdpadu(pDb, cVrak)) return t;
    t += QStringLiteral("\r\n\r\nInformace o počtu kusů, značce a kategorii autovraků\r\n\r\n"
                        "katalog.č. | hmotnost (t) | počet kusů | tovární značka | kategorie vozidla (O/V)\r\n") +
         QString(81, QLatin1Char('-'));
    // Loading places and their waste lists may each be null. Without loading places the body ends
    // after the table heading.
    TPrepravaStruct st;
    st.LoadFromDB(pDb, pIdPre);
    if (!st.Nakladky) return t;
    for (const TUcastnikOdpady& n : *st.Nakladky) {
        if (!n.Odpady) continue;
        for (const TPreOdpad& o : *n.Odpady) {
            if (o.KOD_ODP.trimmed().compare(cVrak, Qt::CaseInsensitive) != 0) continue;
            const QString druh = o.VRAK_DRUH == QLatin1String("V")   ? QStringLiteral("V - Vybrané")
                                 : o.VRAK_DRUH == QLatin1String("O") ? QStringLiteral("O - Ostatní")
                                                                     : QStringLiteral("<neuvedeno>");
            // The widths match the heading with its " | " separators: 13 + 15 + 13 + 17 is 58, and
            // the last caption's 23 characters make the 81 dashes.
            t += QStringLiteral("\r\n") + sloupec(o.KOD_ODP, 13) + sloupec(DAFormatSettings::FormatFloat(o.MNOZSTVI, 6), 15) +
                 sloupec(QString::number(o.POCET_KUSU), 13) + sloupec(o.VRAK_ZNACKA, 17) + druh;
        }
    }
    return t;
}
