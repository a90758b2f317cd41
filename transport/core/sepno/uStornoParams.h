// uStornoParams: the reasons, comment and replacement of a void, as the void dialog
// gives them, with their SEPNO values and the checks before the dialog may close.
#pragma once

#include <QString>
#include <QStringList>

struct TStornoParams {
    QString Komentar;
    bool DuvNerealizovana = false;   // "Přeprava nerealizována"
    bool DuvChybaPotvrzeni = false;  // "Chyba v potvrzení množství nebo kódu odpadu"
    bool DuvChybaDatum = false;      // "Chyba v datu odeslání / přijetí"
    bool DuvChybaIdent = false;      // "Chyba v identifikaci účastníků"
    bool DuvJiny = false;            // "Jiný"
    qint64 IdPrepravy = 0;           // the replacing record; 0 when none

    void Init() { *this = TStornoParams(); }
    bool NejakyDuvod() const { return DuvNerealizovana || DuvChybaPotvrzeni || DuvChybaDatum || DuvChybaIdent || DuvJiny; }
    // The texts of the set reasons joined with "; " (empty when none).
    QString DuvodyAsText() const;
    // The PrepravaStornoDuvod values of the set reasons, in the service's order.
    QStringList DuvodyWS() const;
    // Why the dialog may not close with OK (empty when it may): a reason, a comment
    // and, for a void with replacement, a validated replacement.
    QString ChybaPredUlozenim(bool pSNahradou, bool pNahradaValidovana) const;
};
