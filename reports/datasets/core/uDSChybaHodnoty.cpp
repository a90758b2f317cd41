// uDSChybaHodnoty: which parameter the engine refused, in Czech.
#include "uDSChybaHodnoty.h"

#include <QRegularExpression>
#include <cmath>

#include "DAFormatSettings.h"
#include "Db.h"

namespace {

// The beginning of a long text, as it can be shown in a box.
QString zacatek(const QString& pText) {
    // A text of 40 characters is returned whole; one of 41 is cut to its first 40 and gets the
    // ellipsis.
    return pText.size() <= 40 ? pText : pText.left(40) + QStringLiteral("…");
}

}  // namespace

// Recognises the error by phrases in pChyba and takes the offending values from the parameters
// still bound in pDotaz. An error that fits no case, or for which no parameter qualifies, comes
// back unchanged.
QString DS_ChybaHodnoty(const QString& pSoubor, const QString& pChyba, const db::Query& pDotaz) {
    // A parameter the query does not have gives an empty text, so the message is still built.
    const auto hodnota = [&](const char* pParametr) {
        const QString jmeno = QString::fromLatin1(pParametr);
        return pDotaz.hasParam(jmeno) ? pDotaz.param(jmeno).toString() : QString();
    };
    QStringList co;
    static const QRegularExpression delka(QStringLiteral("expected length (\\d+)"));
    const QRegularExpressionMatch m = delka.match(pChyba);
    if (pChyba.contains(QLatin1String("string right truncation")) && m.hasMatch()) {
        const int max = m.captured(1).toInt();
        // Only the limit is read from the error, so every text parameter above it is listed. With
        // a limit of 5, "12345" is passed over and "123456" is reported.
        for (const QString& p : pDotaz.paramNames()) {
            const QVariant v = pDotaz.param(p);
            if (v.typeId() == QMetaType::QString && v.toString().size() > max)
                co << QStringLiteral("text '%1' pole %2 je delší než %3 znaků, které do něj lze uložit")
                          .arg(zacatek(v.toString()), p)
                          .arg(max);
        }
    } else if (pChyba.contains(QLatin1String("numeric value is out of range"))) {
        // The number of the largest magnitude is the one beyond the column's range.
        QString pole;
        // Lies below any magnitude, so even a lone 0 is picked.
        double nejvetsi = -1;
        for (const QString& p : pDotaz.paramNames()) {
            const QVariant v = pDotaz.param(p);
            if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float) continue;
            // Infinity and NaN count as the largest magnitude, since NaN would otherwise lose
            // every comparison. Of -5000, 20 and 300 the first is chosen, by its absolute value;
            // on a tie the earlier parameter stays.
            const double a = std::isfinite(v.toDouble()) ? std::fabs(v.toDouble()) : HUGE_VAL;
            if (a > nejvetsi) {
                nejvetsi = a;
                pole = p;
            }
        }
        if (!pole.isEmpty())
            co << QStringLiteral("číslo %1 pole %2 je mimo rozsah, který lze do databáze uložit")
                      .arg(DAFormatSettings::FloatToStr(pDotaz.param(pole).toDouble()), pole);
    } else if (pChyba.contains(QLatin1String("E_SUB_DUPL_ICO"), Qt::CaseInsensitive)) {
        // The database's own rule: one subject of an IČO and establishment code.
        co << QStringLiteral("subjekt s IČO %1 a provozem %2 je v databázi již uložen pod jiným číslem; importujte "
                             "hlášení do databáze, která tento subjekt neobsahuje, například do nově založené")
                  .arg(hodnota("ICO"), hodnota("KOD_PRO"));
    } else if (pChyba.contains(QLatin1String("E_SUB_DUPL_TYPBZUJ"), Qt::CaseInsensitive)) {
        co << QStringLiteral("subjekt občané obce v ZÚJ %1 je v databázi již uložen")
                  .arg(hodnota("NUTS5"));
    }
    if (co.isEmpty()) return pChyba;
    // The three texts go into one arg() call, which replaces all places in a single pass; a "%1"
    // inside the file name or the error text is therefore left alone.
    return QStringLiteral("Soubor '%1': %2.\r\n\r\nPůvodní hlášení:\r\n%3").arg(pSoubor, co.join(QStringLiteral("; ")), pChyba);
}
