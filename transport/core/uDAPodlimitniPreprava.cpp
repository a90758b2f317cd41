/*
 * Adds up the points of the wastes in one transport and decides whether the total stays within
 * 1,000. Vypocitat loads the wastes, sums quantity and points into four category totals and sets
 * the two flags. The totals and text methods read those stored results, so Vypocitat has to run
 * first; until then the total is 0 and the answer is NE.
 */
#include "uDAPodlimitniPreprava.h"

#include <QLocale>
#include <cmath>

#include "DAFormatSettings.h"
#include "uDAVudadTridy.h"

// The quantities and points as "# ##0.##": at most two decimals, no trailing zeros, the
// decimal comma and the thousands space.
QString TPodlimitniPreprava::TKgLtBody::KtgLtAsString() const { return DAFormatSettings::FormatFloatTrimmed(KgLt, 2, true); }
QString TPodlimitniPreprava::TKgLtBody::BodyAsString() const { return DAFormatSettings::FormatFloatTrimmed(Body, 2, true); }

TPodlimitniPreprava::TPodlimitniPreprava(db::Database* pDB, qint64 pIdPrepravy) : FDB(pDB), FIdPrepravy(pIdPrepravy) {}

// In category 1 the substance decides: 10 kg of UN 1005 give 200 points, 10 kg of a number not
// listed give 500. Category 4 and unknown categories give 0.
double TPodlimitniPreprava::Nasobitel(const QString& pKategorie, const QString& pUnCislo) {
    if (pKategorie == QLatin1String("1")) {
        static const QStringList cUn20{QStringLiteral("0081"), QStringLiteral("0082"), QStringLiteral("0084"),
                                       QStringLiteral("0241"), QStringLiteral("0331"), QStringLiteral("0332"),
                                       QStringLiteral("0482"), QStringLiteral("1005"), QStringLiteral("1017")};
        return cUn20.contains(pUnCislo) ? 20 : 50;
    }
    if (pKategorie == QLatin1String("2")) return 3;
    if (pKategorie == QLatin1String("3")) return 1;
    return 0;
}

void TPodlimitniPreprava::Vypocitat() {
    // The sums are built with +=, so without this reset a second call would double them.
    Ktg1.Clear();
    Ktg2.Clear();
    Ktg3.Clear();
    Ktg4.Clear();
    JePodlimitni = false;
    ObsahujeKategorii0 = false;
    const auto odpady = TPrepravaClass::OdpadyPrepravy(FDB, FIdPrepravy);
    // When the wastes cannot be had, the transport stays marked as not exempt.
    if (!odpady) return;
    // A separate first pass, so that one waste of category 0 ends the calculation before anything
    // is summed. The transport is then not exempt and its totals remain 0.
    for (const TPreOdpad& o : *odpady) {
        if (!o.ADR_UNCISLO.isEmpty() && o.ADR_PREP_KTG == QLatin1String("0")) {
            ObsahujeKategorii0 = true;
            return;
        }
    }
    for (const TPreOdpad& o : *odpady) {
        const QString ktg = o.ADR_PREP_KTG;
        if (ktg.isEmpty() || ktg == QLatin1String("-1") || !o.ADR_TISK) continue;
        // Litres per piece times the number of pieces take precedence; otherwise MNOZSTVI is
        // multiplied by 1000, so 0.25 counts as 250.
        const double mnozstvi = o.POCET_LT > 0 ? o.POCET_LT * o.ADR_POCET_KUSU : o.MNOZSTVI * 1000;
        TKgLtBody* cil = nullptr;
        if (ktg == QLatin1String("1")) cil = &Ktg1;
        else if (ktg == QLatin1String("2")) cil = &Ktg2;
        else if (ktg == QLatin1String("3")) cil = &Ktg3;
        else if (ktg == QLatin1String("4")) cil = &Ktg4;
        if (!cil) continue;
        cil->KgLt += mnozstvi;
        cil->Body += mnozstvi * Nasobitel(ktg, o.ADR_UNCISLO);
    }
    const double celkem = CelkemBodu();
    // At a total of 1000 this allows 1e-12, a few rounding steps of a double, so a sum meant to be
    // exactly 1000 still passes. A transport without counted wastes has 0 points and passes too.
    const double tolerance = 1e-15 * std::min(std::fabs(celkem), 1000.0);
    JePodlimitni = celkem < 1000 || std::fabs(celkem - 1000) <= tolerance;
}

double TPodlimitniPreprava::CelkemBodu() const { return Ktg1.Body + Ktg2.Body + Ktg3.Body + Ktg4.Body; }

QString TPodlimitniPreprava::CelkemBoduAsString() const {
    return DAFormatSettings::FormatFloatTrimmed(CelkemBodu(), 2, true);
}

QString TPodlimitniPreprava::PodlimitniAnoNe() const {
    return JePodlimitni ? QStringLiteral("ANO") : QStringLiteral("NE");
}
