#include "uDSOdlozeneBilance.h"

#include "DAerror.h"
#include "RIdiro.h"

namespace {

// The fields of a line as the walk reads it (the identifiers are given when it is stored).
void zapis(QDataStream& s, const TDS2012Odpad& r) {
    s << r.idSub << r.idSubP << r.kodOdp << r.ktg << r.kodNakl << r.mnPlus << r.mnMinus << r.upres << r.znackaAuta
      << r.vrakPocet << r.vrakDruh << r.elSkupina << r.osvedceni << r.partnerIndex;
}

void cti(QDataStream& s, TDS2012Odpad& r) {
    s >> r.idSub >> r.idSubP >> r.kodOdp >> r.ktg >> r.kodNakl >> r.mnPlus >> r.mnMinus >> r.upres >> r.znackaAuta >>
        r.vrakPocet >> r.vrakDruh >> r.elSkupina >> r.osvedceni >> r.partnerIndex;
}

}  // namespace

TOdlozeneBilance::TOdlozeneBilance() {
    QString dir = RIdiro::DA_GetTempDir();
    if (dir.isEmpty()) chyba(RIdiro::DA_GetTempDirError());
    RIdiro::DA_DirCheckSlash(dir);
    dir += QStringLiteral("DSimport/");
    QString proc;
    if (!RIdiro::DA_EnsurePrivateDir(dir, &proc)) chyba(proc);
    m_soubor.setFileTemplate(dir + QStringLiteral("bilance_XXXXXX"));
    if (!m_soubor.open()) chyba(m_soubor.errorString());
    m_zapis.setDevice(&m_soubor);
    m_zapis.setVersion(QDataStream::Qt_6_4);
}

TOdlozeneBilance::~TOdlozeneBilance() = default;

void TOdlozeneBilance::chyba(const QString& pCo) const {
    throw DAerror::Exception(QStringLiteral("Pracovní soubor importu bilancí nelze použít: %1").arg(pCo));
}

void TOdlozeneBilance::Pridej(const TDS2012Odpad& pRadek) {
    zapis(m_zapis, pRadek);
    if (m_zapis.status() != QDataStream::Ok) chyba(m_soubor.errorString());
    ++m_pocet;
}

bool TOdlozeneBilance::Projdi(const std::function<bool(const TDS2012Odpad&)>& pKazdy) {
    if (!m_soubor.flush() || !m_soubor.seek(0)) chyba(m_soubor.errorString());
    QDataStream s(&m_soubor);
    s.setVersion(QDataStream::Qt_6_4);
    bool cely = true;
    for (qint64 n = 0; n < m_pocet; ++n) {
        TDS2012Odpad r;
        r.Init();
        cti(s, r);
        if (s.status() != QDataStream::Ok) chyba(m_soubor.errorString());
        if (!pKazdy(r)) {
            cely = false;
            break;
        }
    }
    // The next lines are given after those there.
    if (!m_soubor.seek(m_soubor.size())) chyba(m_soubor.errorString());
    m_zapis.resetStatus();
    return cely;
}
