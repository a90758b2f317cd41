// What the transport services need of the transport register, which lies above them:
// its window while it is open, its selection and parameter forms, the notification
// sheet print, the legal deadlines, the identification-sheet list and the deletion
// window. The register fills gVudadRegistr when it starts; the services call the
// routines of TVudadRegistr, which answer as when no register is open (false,
// nothing, -1, an empty value) while a hook is unset.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;
struct TIdentifikacniList;  // the register's identification sheet

namespace db {
class Database;
class DataSet;
}  // namespace db

// The register window's current list query: its text and its parameters (name, value).
struct TVurevSql {
    QString Sql;
    QList<QPair<QString, QVariant>> Params;
};

struct TVudadRegistrHooks {
    // The register window (one instance while the register is open).
    std::function<bool()> OknoOtevreno;
    std::function<qint64()> IdSubEvid;                      // FIdSubEvid, the evident shown
    std::function<bool()> MemoryKontrolaShody;              // FMemoryKontrolaShody
    std::function<void(bool)> NastavMemoryKontrolaShody;
    std::function<void()> ObnovaDat;                        // action aRefr
    std::function<db::DataSet*()> Hlavicka;                 // setHlavicka (with column ODES_ZUJ)
    std::function<db::DataSet*()> Dopravci;                 // setDopravci
    std::function<QWidget*()> GridOdpady;                   // grdOdpady
    std::function<QWidget*()> GridNakladka;                 // grdNakladka
    std::function<TVurevSql()> VurevSql;                    // FVurevSql
    std::function<QList<int>()> Archivy;                    // FArchivy
    // OznacitPodleIdPre: nullptr only removes the user's marks.
    std::function<void(const QList<qint64>* pIdPre)> OznacitPodleIdPre;

    // TVudadTisk_OhlasovaciList.Tisk: the current row's sheet into the PDF file.
    std::function<bool(db::DataSet* pHlavicka, db::DataSet* pDopravci, const QString& pPdf, QWidget* pGridNakladka,
                       QWidget* pGridOdpady)>
        TiskOhlasovaciList;
    // TfrmDAVudadL.OpenForm: one of the evident's transports, limited by the filter.
    std::function<bool(db::Database* pDb, qint64 pIdEvid, qint64& pId, const QString& pFiltr)> VyberPrepravu;
    // TfrmDAVudadParams.OpenForm on the page of that caption.
    std::function<void(const QString& pStranka, bool pIPresZakaz, int pGSU)> OtevriParametry;
    // TVudadTerminy: the transports of the correction deadline coming for one transport
    // (NajdiProPrepravu, BliziciSe(dtOprava)); excluding a transport from that check.
    std::function<QList<qint64>(db::Database* pDb, qint64 pIdPrepravy)> BliziciSeOpravy;
    std::function<void(db::Database* pDb, qint64 pIdPrepravy)> VyjmoutZKontrolyProOpravu;
    // TfrmIdLL.OpenForm.
    std::function<bool(db::Database* pDb, bool pSablony, const QDate& pDatum, TIdentifikacniList& pList)>
        VyberIdentifikacniList;
    // TfrmSmazaniZruseni.p_Open.
    std::function<bool(qint64 pId, db::Database* pDb)> SmazaniZruseni;
};

extern TVudadRegistrHooks gVudadRegistr;

namespace TVudadRegistr {

bool OknoOtevreno();
qint64 IdSubEvid();  // -1 without the window
bool MemoryKontrolaShody();
void NastavMemoryKontrolaShody(bool pAno);
void ObnovaDat();
db::DataSet* Hlavicka();
db::DataSet* Dopravci();
QWidget* GridOdpady();
QWidget* GridNakladka();
TVurevSql VurevSql();
QList<int> Archivy();
void OznacitPodleIdPre(const QList<qint64>* pIdPre);

bool TiskOhlasovaciList(db::DataSet* pHlavicka, db::DataSet* pDopravci, const QString& pPdf, QWidget* pGridNakladka,
                        QWidget* pGridOdpady);
bool VyberPrepravu(db::Database* pDb, qint64 pIdEvid, qint64& pId, const QString& pFiltr);
void OtevriParametry(const QString& pStranka, bool pIPresZakaz = false, int pGSU = -1);
QList<qint64> BliziciSeOpravy(db::Database* pDb, qint64 pIdPrepravy);
void VyjmoutZKontrolyProOpravu(db::Database* pDb, qint64 pIdPrepravy);
bool VyberIdentifikacniList(db::Database* pDb, bool pSablony, const QDate& pDatum, TIdentifikacniList& pList);
bool SmazaniZruseni(qint64 pId, db::Database* pDb);

}  // namespace TVudadRegistr
