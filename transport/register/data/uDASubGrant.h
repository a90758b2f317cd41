// uDASubGrant: the grants of the logged-in user on evident subjects and on the age of
// records: the IČO mask, the establishment-code mask, the partner switch, the evident
// designation and the allowed age in days, read once from the settings table (section
// "Evidence Grant" of the user and the program) and kept until p_DeinicializacePrav.
#pragma once

#include <QDate>
#include <QString>

class TDASubGrant {
  public:
    TDASubGrant() = delete;

    static QString UzivIC();
    static QString UzivPro();
    static QString UzivEvidOzn();
    static int UzivExp();
    static bool UzivPart();

    // Forgets the grants, so that the next question reads them again.
    static void p_DeinicializacePrav();
    // Whether the user may work with the subject of that IČO and establishment code.
    static bool p_SubControl(const QString& pIco, const QString& pPro, bool pShowMsg);
    // Whether the user may create, change or delete a record of that date.
    static bool p_DateControl(const QDate& pDatum, bool pShowMsg);

    // The mask rules (for the checks above).
    static bool IcoMimoMasku(const QString& pIco, const QString& pMaska);
    static bool IcoRovnoMasce(const QString& pIco, const QString& pMaska);
    static bool ProvozVyhovuje(const QString& pPro, const QString& pMaska);
};
