/*
 * Checks Czech account numbers and builds IBANs from them by plain text work. The longest path is
 * p_Get: p_UcetCorrect splits and pads the account and tests both parts with p_KontrolniSoucet,
 * then p_Modulo97 supplies the check digits. p_Correct tests a finished IBAN with the same
 * remainder. Nothing is kept between calls, but the account check may stop for a message box.
 */
#include "fCisUcetSubU.h"

#include "DAerror.h"
#include "RIdiro.h"

namespace {

QString bezMezer(const QString& pText) {
    QString s = pText;
    s.remove(QLatin1Char(' '));
    return s;
}

}  // namespace

int TIban::p_Modulo97(const QString& pIban) {
    QString s = bezMezer(pIban);
    if (s.isEmpty()) return 0;
    s = s.mid(4) + s.left(4);
    QString cisla;
    // Letters become two digits, A = 10 to Z = 35, so the moved "CZ00" ends the number as 123500.
    for (const QChar c : s) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            cisla += QString::number(c.unicode() - 'A' + 10);
        else
            cisla += c;
    }
    qint64 zbytek = 0;
    int pos = 0;
    QString kus;
    bool prvni = true;
    while (pos < cisla.size()) {
        const QString zac = prvni ? QString() : QString::number(zbytek);
        // The remainder is put in front of the next piece, which is filled up to nine digits:
        // after remainder 45 come seven new digits. The long number is thus divided without big
        // integers.
        const int pocet = 9 - static_cast<int>(zac.size());
        kus = zac + cisla.mid(pos, pocet);
        pos += pocet;
        prvni = false;
        bool ok = false;
        for (const QChar c : kus)
            if (!c.isDigit() || c.unicode() > '9') return 0;
        const qint64 n = kus.toLongLong(&ok);
        if (!ok) return 0;
        zbytek = n % 97;
    }
    return static_cast<int>(zbytek);
}

bool TIban::p_Correct(const QString& pIban) { return p_Modulo97(pIban) == 1; }

bool TIban::p_KontrolniSoucet(const QString& pCislo) {
    bool ok = false;
    const qint64 hodnota = pCislo.toLongLong(&ok);
    if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(pCislo));
    if (hodnota == 0) return true;
    static const int vahy[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int soucet = 0;
    const int n = static_cast<int>(pCislo.size());
    // The weights run from the last digit to the left: "19" gives 9*1 + 1*2 = 11 and passes.
    for (int i = 0; i < n && i < 10; ++i) {
        const QChar c = pCislo.at(n - 1 - i);
        soucet += (c.unicode() - '0') * vahy[i];
    }
    return soucet % 11 == 0;
}

bool TIban::p_UcetCorrect(const QString& pUcet, QString& pPredcisli, QString& pCisloUctu) {
    pPredcisli.clear();
    pCisloUctu.clear();
    const QString ucet = bezMezer(pUcet);
    const qsizetype pomlcka = ucet.indexOf(QLatin1Char('-'));
    QString predcisli;
    QString cislo;
    if (pomlcka >= 0) {
        predcisli = ucet.left(pomlcka);
        cislo = ucet.mid(pomlcka + 1);
    } else {
        cislo = ucet;
    }
    // Padding does not cut, so a part that is too long keeps its length for the checks below. A
    // missing prefix becomes 000000 and passes the checksum as the value 0.
    predcisli = predcisli.rightJustified(6, QLatin1Char('0'));
    cislo = cislo.rightJustified(10, QLatin1Char('0'));
    pPredcisli = predcisli;
    pCisloUctu = cislo;
    if (predcisli.size() > 6) {
        RIdiro::DA_BoxError(QStringLiteral(
            "Předčíslí může mít maximálně 6 číslic!\r\n\r\nZkontrolujte, zda je správně zadáno. Případné "
            "předčíslí musí být odděleno pomlčkou (např. 123-45678)."));
        return false;
    }
    if (cislo.size() > 10) {
        RIdiro::DA_BoxError(QStringLiteral(
            "Číslo účtu může mít maximálně 10 číslic!\r\n\r\nZkontrolujte, zda je správně zadáno. Případné "
            "předčíslí musí být odděleno pomlčkou (např. 123-45678)."));
        return false;
    }
    if (!p_KontrolniSoucet(predcisli) || !p_KontrolniSoucet(cislo)) {
        return RIdiro::DA_BoxQuestYesNoWarn(
                   QStringLiteral("V čísle účtu %1 neodpovídá kontrolní součet, pravděpodobně není správně "
                                  "zadáno!\r\n\r\n(Případné předčíslí musí být odděleno pomlčkou, např. "
                                  "123-45678.)\r\n\r\nPřejete si zadané číslo účtu přesto uložit?")
                       .arg(ucet)) != RIdiro::IDNO;
    }
    return true;
}

bool TIban::p_UcetCorrect(const QString& pUcet) {
    QString a, b;
    return p_UcetCorrect(pUcet, a, b);
}

QString TIban::p_Get(const QString& pUcet, const QString& pKodBan) {
    const QString banka = pKodBan.trimmed().rightJustified(4, QLatin1Char('0'));
    QString predcisli, cislo;
    if (!p_UcetCorrect(pUcet, predcisli, cislo)) return QString();
    // "00" holds the place of the check digits. Remainder 33 gives 65; remainder 96 gives 2,
    // padded to "02".
    const int zbytek = p_Modulo97(QStringLiteral("CZ00") + banka + predcisli + cislo);
    const QString kontrola = QString::number(98 - zbytek).rightJustified(2, QLatin1Char('0'));
    QString vysledek = QStringLiteral("CZ") + kontrola + banka + predcisli + cislo;
    // Each blank shifts the rest by one, hence the step of 5: 24 characters become 29, with no
    // blank at the end.
    for (int pos = 5; vysledek.size() >= pos; pos += 5) vysledek.insert(pos - 1, QLatin1Char(' '));
    return vysledek;
}
