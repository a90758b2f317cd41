#include "uDAVudadRegistr.h"

TVudadRegistrHooks gVudadRegistr;

namespace TVudadRegistr {

// The window's members count only while the window is open.
static bool okno() { return gVudadRegistr.OknoOtevreno && gVudadRegistr.OknoOtevreno(); }

bool OknoOtevreno() { return okno(); }

qint64 IdSubEvid() { return okno() && gVudadRegistr.IdSubEvid ? gVudadRegistr.IdSubEvid() : -1; }

bool MemoryKontrolaShody() {
    return okno() && gVudadRegistr.MemoryKontrolaShody ? gVudadRegistr.MemoryKontrolaShody() : false;
}

void NastavMemoryKontrolaShody(bool pAno) {
    if (okno() && gVudadRegistr.NastavMemoryKontrolaShody) gVudadRegistr.NastavMemoryKontrolaShody(pAno);
}

void ObnovaDat() {
    if (okno() && gVudadRegistr.ObnovaDat) gVudadRegistr.ObnovaDat();
}

db::DataSet* Hlavicka() { return okno() && gVudadRegistr.Hlavicka ? gVudadRegistr.Hlavicka() : nullptr; }
db::DataSet* Dopravci() { return okno() && gVudadRegistr.Dopravci ? gVudadRegistr.Dopravci() : nullptr; }
QWidget* GridOdpady() { return okno() && gVudadRegistr.GridOdpady ? gVudadRegistr.GridOdpady() : nullptr; }
QWidget* GridNakladka() { return okno() && gVudadRegistr.GridNakladka ? gVudadRegistr.GridNakladka() : nullptr; }
TVurevSql VurevSql() { return okno() && gVudadRegistr.VurevSql ? gVudadRegistr.VurevSql() : TVurevSql(); }
QList<int> Archivy() { return okno() && gVudadRegistr.Archivy ? gVudadRegistr.Archivy() : QList<int>(); }

void OznacitPodleIdPre(const QList<qint64>* pIdPre) {
    if (okno() && gVudadRegistr.OznacitPodleIdPre) gVudadRegistr.OznacitPodleIdPre(pIdPre);
}

bool TiskOhlasovaciList(db::DataSet* pHlavicka, db::DataSet* pDopravci, const QString& pPdf, QWidget* pGridNakladka,
                        QWidget* pGridOdpady) {
    return gVudadRegistr.TiskOhlasovaciList &&
           gVudadRegistr.TiskOhlasovaciList(pHlavicka, pDopravci, pPdf, pGridNakladka, pGridOdpady);
}

bool VyberPrepravu(db::Database* pDb, qint64 pIdEvid, qint64& pId, const QString& pFiltr) {
    return gVudadRegistr.VyberPrepravu && gVudadRegistr.VyberPrepravu(pDb, pIdEvid, pId, pFiltr);
}

void OtevriParametry(const QString& pStranka, bool pIPresZakaz, int pGSU) {
    if (gVudadRegistr.OtevriParametry) gVudadRegistr.OtevriParametry(pStranka, pIPresZakaz, pGSU);
}

QList<qint64> BliziciSeOpravy(db::Database* pDb, qint64 pIdPrepravy) {
    return gVudadRegistr.BliziciSeOpravy ? gVudadRegistr.BliziciSeOpravy(pDb, pIdPrepravy) : QList<qint64>();
}

void VyjmoutZKontrolyProOpravu(db::Database* pDb, qint64 pIdPrepravy) {
    if (gVudadRegistr.VyjmoutZKontrolyProOpravu) gVudadRegistr.VyjmoutZKontrolyProOpravu(pDb, pIdPrepravy);
}

bool VyberIdentifikacniList(db::Database* pDb, bool pSablony, const QDate& pDatum, TIdentifikacniList& pList) {
    return gVudadRegistr.VyberIdentifikacniList && gVudadRegistr.VyberIdentifikacniList(pDb, pSablony, pDatum, pList);
}

bool SmazaniZruseni(qint64 pId, db::Database* pDb) {
    return gVudadRegistr.SmazaniZruseni && gVudadRegistr.SmazaniZruseni(pId, pDb);
}

}  // namespace TVudadRegistr
