/*
 * Turns the reason flags of a void into display text and service values, and picks the message
 * that keeps the dialog open. DuvodyAsText and DuvodyWS test the flags in the same order, so the
 * nth text and the nth value belong to the same reason; a new reason goes into both at the same
 * place.
 */
#include "uStornoParams.h"

QString TStornoParams::DuvodyAsText() const {
    QStringList t;
    if (DuvNerealizovana) t << QStringLiteral("Přeprava nerealizována");
    if (DuvChybaPotvrzeni) t << QStringLiteral("Chyba v potvrzení množství nebo kódu odpadu");
    if (DuvChybaDatum) t << QStringLiteral("Chyba v datu odeslání / přijetí");
    if (DuvChybaIdent) t << QStringLiteral("Chyba v identifikaci účastníků");
    if (DuvJiny) t << QStringLiteral("Jiný");
    return t.join(QStringLiteral("; "));
}

QStringList TStornoParams::DuvodyWS() const {
    QStringList d;
    if (DuvNerealizovana) d << QStringLiteral("PrepravaNerealizovana");
    if (DuvChybaPotvrzeni) d << QStringLiteral("ChybaMnozstviKod");
    if (DuvChybaDatum) d << QStringLiteral("ChybaData");
    if (DuvChybaIdent) d << QStringLiteral("ChybaIdentifikaceUcastniku");
    if (DuvJiny) d << QStringLiteral("Jiny");
    return d;
}

// The first failed check wins: with a reason, a comment and pSNahradou, an IdPrepravy of 0 asks
// for a VUREV whatever pNahradaValidovana says.
QString TStornoParams::ChybaPredUlozenim(bool pSNahradou, bool pNahradaValidovana) const {
    if (!NejakyDuvod()) return QStringLiteral("Vyberte důvod stornování přepravy.");
    if (Komentar.trimmed().isEmpty()) return QStringLiteral("Vyplňte komentář.");
    if (pSNahradou) {
        if (IdPrepravy <= 0) return QStringLiteral("Vyberte VUREV pro náhradu.");
        if (!pNahradaValidovana)
            return QStringLiteral("Nahrazující OL neprošel validací, či obsahuje chyby zabraňující ohlášení. "
                                  "Validujte OL či odstraňte chyby.");
    }
    return QString();
}
