/*
 * Decides whether the logged-in user may switch to a subject or touch a record of a given date,
 * from grants kept in the settings table. The grants sit in one function-local struct that the
 * first question fills; later questions are answered from memory until p_DeinicializacePrav resets
 * it. p_SubControl finds the subject in the database and then applies the mask rules to its codes.
 * p_DateControl needs no database row and compares the date with today's date less the allowed
 * days.
 */
#include "uDASubGrant.h"

#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudadHodiny.h"
#include "uGlobalEventHandler.h"

namespace {

// Nacteno tells grants not read yet from grants that were read and merely hold their defaults.
struct TGranty {
    bool Nacteno = false;
    QString IC, Provoz, EvidOzn;
    int Expirace = 0;
    bool Partner = false;
};

TGranty& granty() {
    static TGranty g;
    return g;
}

const QString& sekce() {
    static const QString s = QStringLiteral("Evidence Grant");
    return s;
}

// Nacteno is set last, so a read that throws leaves it false and the next question reads all the
// values again.
void nacti() {
    TGranty& g = granty();
    if (g.Nacteno) return;
    db::Database* db = TGeh::Database(true);
    const QString uziv = TGeh::UserLogin(false);
    const QString prog = TGeh::KodProg(false);
    // Without a stored value both masks consist of x alone, which p_SubControl takes as no
    // restriction.
    g.IC = DAdbtlm::DA_ReadDbParamString(db, uziv, prog, sekce(), QStringLiteral("IC"),
                                         QStringLiteral("xxxxxxxx"));
    g.Provoz = DAdbtlm::DA_ReadDbParamString(db, uziv, prog, sekce(), QStringLiteral("Provoz"),
                                             QStringLiteral("xxxxxxxxxxxx"));
    g.Expirace = DAdbtlm::DA_ReadDbParamInt(db, uziv, prog, sekce(), QStringLiteral("Expirace"), 0);
    g.Partner = DAdbtlm::DA_ReadDbParamBool(db, uziv, prog, sekce(), QStringLiteral("Partner"), false);
    g.EvidOzn = DAdbtlm::DA_ReadDbParamString(db, uziv, prog, sekce(), QStringLiteral("EvidOzn"), QString());
    g.Nacteno = true;
}

}  // namespace

QString TDASubGrant::UzivIC() {
    // The comma operator runs the loading first and then returns the value; the getters below work
    // the same way.
    return nacti(), granty().IC;
}
QString TDASubGrant::UzivPro() {
    return nacti(), granty().Provoz;
}
QString TDASubGrant::UzivEvidOzn() {
    return nacti(), granty().EvidOzn;
}
int TDASubGrant::UzivExp() {
    return nacti(), granty().Expirace;
}
bool TDASubGrant::UzivPart() {
    return nacti(), granty().Partner;
}

void TDASubGrant::p_DeinicializacePrav() {
    // A fresh struct also has Nacteno false, which is what makes the next getter read the table
    // again.
    granty() = TGranty();
}

// True when at least one digit of the mask differs from the IČO; positions of the mask without a
// digit never count. Mask 12xxxxxx gives false for 12345678 and true for 13345678, because of the
// second place.
bool TDASubGrant::IcoMimoMasku(const QString& pIco, const QString& pMaska) {
    if (pMaska.isEmpty()) return true;
    // Padding on the left lines up the last digits: 123456 becomes xx123456. Longer input is not
    // cut, so it fails the size check below.
    const QString ico = pIco.rightJustified(8, u'x');
    const QString maska = pMaska.rightJustified(8, u'x');
    if (ico.size() != 8 || maska.size() != 8) return false;
    for (int i = 0; i < 8; ++i)
        if (maska[i].isDigit() && maska[i] != ico[i]) return true;
    return false;
}

// Here x is no wildcard but a zero: mask xx123456 becomes 00123456 and equals the IČO 123456,
// which is padded to the same text.
bool TDASubGrant::IcoRovnoMasce(const QString& pIco, const QString& pMaska) {
    if (pMaska.isEmpty()) return true;
    QString maska = pMaska;
    maska.replace(u'x', u'0');
    return maska.rightJustified(8, u'0') == pIco.rightJustified(8, u'0');
}

// A space or x in the mask accepts any character there. Mask 12 is padded to ten x and 12, so it
// accepts each code of up to twelve characters that ends in 12.
bool TDASubGrant::ProvozVyhovuje(const QString& pPro, const QString& pMaska) {
    if (pMaska.isEmpty()) return true;
    const QString pro = pPro.rightJustified(12, u'x');
    const QString maska = pMaska.rightJustified(12, u'x');
    if (pro.size() != 12 || maska.size() != 12) return false;
    for (int i = 0; i < 12; ++i)
        if (maska[i] != u' ' && maska[i] != u'x' && maska[i] != pro[i]) return false;
    return true;
}

// Only a subject found in SUBJEKT can be refused. An empty IČO or one without a matching row
// passes before the grants are even loaded.
bool TDASubGrant::p_SubControl(const QString& pIco, const QString& pPro, bool pShowMsg) {
    if (pIco.isEmpty()) return true;
    db::Database* db = TGeh::Database(true);
    bool ok = false;
    const qint64 ico = pIco.trimmed().toLongLong(&ok);
    if (!ok) return true;  // no subject can have such an IČO
    const qint64 id = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and KOD_PRO = :KOD_PRO"), db,
        nullptr, 0, {{QStringLiteral("ICO"), ico}, {QStringLiteral("KOD_PRO"), pPro}});
    if (id == 0) return true;
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(db, s, id)) return true;
    nacti();
    const TGranty& g = granty();
    // The check for empty keeps an unset designation from matching a subject that has none either.
    if (!g.EvidOzn.isEmpty() && g.EvidOzn == s.uOznEvid) return true;
    // This must come before the mask rules, as IcoRovnoMasce would read a mask of x alone as
    // 00000000 and refuse ordinary subjects.
    if (g.IC.compare(QLatin1String("xxxxxxxx"), Qt::CaseInsensitive) == 0 &&
        g.Provoz.compare(QLatin1String("xxxxxxxxxxxx"), Qt::CaseInsensitive) == 0)
        return true;
    // The partner switch opens subjects whose IČO lies outside the mask, whatever their
    // establishment. The user's own IČO needs a matching establishment code as well.
    const bool povoleno = (g.Partner && IcoMimoMasku(pIco, g.IC)) ||
                          (IcoRovnoMasce(pIco, g.IC) && ProvozVyhovuje(pPro, g.Provoz));
    if (!povoleno && pShowMsg)
        RIdiro::DA_BoxInfo(QStringLiteral("Nemáte oprávnění nastavit aktivní subjekt %1!")
                               .arg(QStringLiteral("'%1' (IČO: %2, Provoz: %3)").arg(s.uNazev1, pIco, pPro)));
    return povoleno;
}

// An allowance of 0 means no limit, and a negative one refuses every date without a message. With
// 30 days and today 31 March the limit is 1 March: a record of 2 March passes, one of 1 March does
// not.
bool TDASubGrant::p_DateControl(const QDate& pDatum, bool pShowMsg) {
    const int exp = UzivExp();
    if (exp == 0) return true;
    if (exp < 0) return false;
    const QDate limit = TVudadHodiny::Dnes().addDays(-exp);
    if (pDatum > limit) return true;
    if (pShowMsg)
        RIdiro::DA_BoxInfo(
            QStringLiteral("Nemáte oprávnění pořizovat, měnit a mazat záznamy s datumem starším než %1!")
                .arg(DAFormatSettings::DateToStr(limit)));
    return false;
}
