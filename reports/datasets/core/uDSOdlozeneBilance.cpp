/*
 * Writes import records to a temporary work file and plays them back in the order they were added.
 * TOdlozeneZaznamy holds the file, the write stream and the record count, while TOdlozeneBilance
 * supplies the fields of one line. Writing and reading share the file's one position, so projdi
 * rewinds before reading and goes back to the end afterwards.
 */
#include "uDSOdlozeneBilance.h"

#include "DAerror.h"
#include "RIdiro.h"

TOdlozeneZaznamy::TOdlozeneZaznamy() {
    QString dir = RIdiro::DA_GetTempDir();
    if (dir.isEmpty()) chyba(RIdiro::DA_GetTempDirError());
    RIdiro::DA_DirCheckSlash(dir);
    dir += QStringLiteral("DSimport/");
    QString proc;
    if (!RIdiro::DA_EnsurePrivateDir(dir, &proc)) chyba(proc);
    m_soubor.setFileTemplate(dir + QStringLiteral("bilance_XXXXXX"));
    if (!m_soubor.open()) chyba(m_soubor.errorString());
    m_zapis.setDevice(&m_soubor);
    // projdi must set the same version, since the stream's encoding of types depends on it.
    m_zapis.setVersion(QDataStream::Qt_6_4);
}

TOdlozeneZaznamy::~TOdlozeneZaznamy() = default;

void TOdlozeneZaznamy::chyba(const QString& pCo) const {
    throw DAerror::Exception(QStringLiteral("Pracovní soubor importu bilancí nelze použít: %1").arg(pCo));
}

void TOdlozeneZaznamy::pridej(const std::function<void(QDataStream&)>& pZapis) {
    pZapis(m_zapis);
    if (m_zapis.status() != QDataStream::Ok) chyba(m_soubor.errorString());
    // Counted only after a good write, as projdi reads by this count and not to the end of the
    // file.
    ++m_pocet;
}

// pKazdy must not add records during the walk: the write would move the position being read.
bool TOdlozeneZaznamy::projdi(const std::function<bool(QDataStream&)>& pKazdy) {
    if (!m_soubor.flush() || !m_soubor.seek(0)) chyba(m_soubor.errorString());
    QDataStream s(&m_soubor);
    s.setVersion(QDataStream::Qt_6_4);
    bool cely = true;
    for (qint64 n = 0; n < m_pocet; ++n) {
        const bool dal = pKazdy(s);
        // Tested before dal, so a failed read raises and is not taken for a requested stop.
        if (s.status() != QDataStream::Ok) chyba(m_soubor.errorString());
        if (!dal) {
            cely = false;
            break;
        }
    }
    // The next records are given after those there.
    if (!m_soubor.seek(m_soubor.size())) chyba(m_soubor.errorString());
    m_zapis.resetStatus();
    return cely;
}

// The fields of a line as the walk reads it (the identifiers are given when it is stored).
void TOdlozeneBilance::Pridej(const TDS2012Odpad& r) {
    pridej([&r](QDataStream& s) {
        // Projdi must read these fields in the same order and types.
        s << r.idSub << r.idSubP << r.kodOdp << r.ktg << r.kodNakl << r.mnPlus << r.mnMinus << r.upres
          << r.znackaAuta << r.vrakPocet << r.vrakDruh << r.elSkupina << r.osvedceni << r.partnerIndex;
    });
}

bool TOdlozeneBilance::Projdi(const std::function<bool(const TDS2012Odpad&)>& pKazdy) {
    return projdi([&pKazdy](QDataStream& s) {
        TDS2012Odpad r;
        r.Init();
        s >> r.idSub >> r.idSubP >> r.kodOdp >> r.ktg >> r.kodNakl >> r.mnPlus >> r.mnMinus >> r.upres >>
            r.znackaAuta >> r.vrakPocet >> r.vrakDruh >> r.elSkupina >> r.osvedceni >> r.partnerIndex;
        // A record that did not read is not given (the walk raises for it).
        return s.status() != QDataStream::Ok || pKazdy(r);
    });
}
