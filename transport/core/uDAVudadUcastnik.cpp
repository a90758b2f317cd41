// The transport participant TUcastnik.
#include <QLocale>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadZaznamy.h"

namespace {

void zapisParametry(db::Query& q, const TUcastnik& u) {
    TDAVudad::WriteParam(q, QStringLiteral("ELU_ICO"), u.ICO, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_ICZ"), u.ICZ, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_ICP"), u.ICP, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_NAZEV"), u.NAZEV, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_ULICE"), u.ULICE, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_OBEC"), u.OBEC, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_PSC"), u.PSC, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_ZUJ"), u.ZUJ, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_TEL"), u.TEL, 14);
    TDAVudad::WriteParam(q, QStringLiteral("ELU_IDSUB"), u.IDSUB);
}

const QString cSloupce = QStringLiteral(
    "ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_TEL, ELU_IDSUB");

bool stejneBezVelikosti(const QString& a, const QString& b) {
    const QLocale loc;
    return loc.toUpper(a) == loc.toUpper(b);
}

}  // namespace

bool TUcastnik::Load(db::Database* pDB, qint64 pId) {
    Clear();
    DIdedi::TDASqlQry q(pDB, QStringLiteral("select * from ELP_UCASTNIK where ELU_ID = :ID"), nullptr,
                        {{QStringLiteral("ID"), pId}});
    const bool nalezen = !q.fvQry->eof();
    if (nalezen) {
        LoadFromQuery(*q.fvQry);
        const int i = q.fvQry->fieldIndex(QStringLiteral("ELU_IDSUB"));
        if (i >= 0 && q.fvQry->isNull(i)) IDSUB = -1;
    }
    q.Free();
    return nalezen;
}

bool TUcastnik::LoadFromQuery(const db::Query& pQuery) {
    VudadDb::Cteni c{pQuery};
    c.cislo("ELU_ID", ID);
    c.cislo("ELU_IDSUB", IDSUB);
    c.text("ELU_ICO", ICO);
    c.text("ELU_ICZ", ICZ);
    c.text("ELU_ICP", ICP);
    c.text("ELU_NAZEV", NAZEV);
    c.text("ELU_ULICE", ULICE);
    c.text("ELU_OBEC", OBEC);
    c.text("ELU_PSC", PSC);
    c.text("ELU_ZUJ", ZUJ);
    c.text("ELU_TEL", TEL);
    _Loaded = true;
    return c.vse;
}

qint64 TUcastnik::Insert(db::Database* pDB) {
    auto q = VudadDb::Dotaz(pDB, VudadDb::InsertSql(QStringLiteral("ELP_UCASTNIK"), cSloupce.split(QStringLiteral(", ")),
                                                    QStringLiteral("ELU_ID")));
    zapisParametry(*q, *this);
    ID = VudadDb::VlozAVratId(*q);
    return ID;
}

bool TUcastnik::Update(db::Database* pDB) const {
    auto q = VudadDb::Dotaz(pDB, VudadDb::UpdateSql(QStringLiteral("ELP_UCASTNIK"), cSloupce.split(QStringLiteral(", ")),
                                                    QStringLiteral("ELU_ID")));
    zapisParametry(*q, *this);
    q->setParam(QStringLiteral("KLIC"), ID);
    q->execQuery();
    return true;
}

void TUcastnik::Delete(db::Database* pDB) {
    auto q = VudadDb::Dotaz(pDB, QStringLiteral("delete from ELP_UCASTNIK where ELU_ID = :ID"));
    q->setParam(QStringLiteral("ID"), ID);
    q->execQuery();
    Clear();
}

void TUcastnik::IdSubSetNull(db::Database* pDB, bool pCommit) const {
    auto q = VudadDb::Dotaz(pDB, QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = null where ELU_ID = :ID"));
    q->setParam(QStringLiteral("ID"), ID);
    q->execQuery();
    q.reset();
    if (pCommit) VudadDb::CommitRetaining(pDB);
}

void TUcastnik::FillFromTSubjekt(const DAdbtlm::TSubjekt& pSubjekt) {
    Clear();
    ID = -1;
    IDSUB = pSubjekt.uIdSub;
    ICO = pSubjekt.IcoAsString();
    TDAVudad::GetIczIcp(pSubjekt, ICZ, ICP);
    NAZEV = pSubjekt.uNazev1;
    ULICE = pSubjekt.uUlice;
    OBEC = pSubjekt.uObec;
    PSC = pSubjekt.uPSC;
    ZUJ = pSubjekt.uNUTS5;
    TEL = pSubjekt.uTel;
    if (pSubjekt.uTypSub == QLatin1String("X")) {
        ICO = pSubjekt.uIdentifikator.left(10);
        ICP = pSubjekt.uInterniIcp;
    }
    _Loaded = true;
}

void TUcastnik::WriteToTSubjekt(DAdbtlm::TSubjekt& pSubjekt) const {
    pSubjekt.Clear();
    pSubjekt.uIdSub = IDSUB;
    pSubjekt.uICO = IcoAsInt();
    pSubjekt.uIcz = ICZ;
    pSubjekt.uIcp = ICP;
    pSubjekt.uNazev1 = NAZEV;
    pSubjekt.uUlice = ULICE;
    pSubjekt.uObec = OBEC;
    pSubjekt.uPSC = PSC;
    pSubjekt.uNUTS5 = ZUJ;
    pSubjekt.uTel = TEL;
}

QString TUcastnik::Ico8() const {
    if (ICO.trimmed().isEmpty()) return QString();
    return ICO.trimmed().rightJustified(8, QLatin1Char('0'));
}

qint32 TUcastnik::IcoAsInt() const {
    bool ok = false;
    const qint32 v = ICO.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString TUcastnik::IczIcp() const { return ICP.trimmed().isEmpty() ? ICZ : ICP; }

bool TUcastnik::MaVyplneneIcs() const { return RIdiro::DA_IsIcsFormat(ICZ); }

bool TUcastnik::SubjektMaVyplneneICZ(db::Database* pDB) const {
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(pDB, s, IDSUB)) return false;
    QString icz;
    return TDAVudad::SubjektMaICZ(s, icz) && !ICZ.isEmpty();
}

bool TUcastnik::IdentickyJako(const TUcastnik& pUcastnik) const {
    return stejneBezVelikosti(ICO, pUcastnik.ICO) && stejneBezVelikosti(ICZ, pUcastnik.ICZ) &&
           stejneBezVelikosti(ICP, pUcastnik.ICP) && stejneBezVelikosti(NAZEV, pUcastnik.NAZEV) &&
           stejneBezVelikosti(ULICE, pUcastnik.ULICE) && stejneBezVelikosti(OBEC, pUcastnik.OBEC) &&
           stejneBezVelikosti(PSC, pUcastnik.PSC) && stejneBezVelikosti(ZUJ, pUcastnik.ZUJ);
}

bool TUcastnik::StejnyObcanJako(const TUcastnik& pUcastnik) const {
    return JeObcanemBezIc() && pUcastnik.JeObcanemBezIc() && ICO == pUcastnik.ICO && ICP == pUcastnik.ICP &&
           NAZEV == pUcastnik.NAZEV && ULICE == pUcastnik.ULICE && ZUJ == pUcastnik.ZUJ;
}

bool TUcastnik::JeVListu_ByIdSub(const QList<TUcastnik>* pList) const {
    if (!pList) return false;
    for (const auto& u : *pList)
        if (u.IDSUB == IDSUB) return true;
    return false;
}

bool TUcastnik::JeVListu_ByKlicoveUdaje(const QList<TUcastnik>* pList) const {
    if (!pList) return false;
    for (const auto& u : *pList)
        if (u.ICO == ICO && u.ICZ == ICZ && u.ICP == ICP && u.ZUJ == ZUJ) return true;
    return false;
}
