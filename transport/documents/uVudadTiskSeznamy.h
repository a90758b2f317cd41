// The overview of wastes by loading place ("Přehled odpadů z VUREV za Místa nakládky")
// over the transports the register shows, or over its marked ones.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

#include "Db.h"
#include "uDAVudadZaznamy.h"
#include "uVudadTisk.h"

// The register's condition over its transports (ELP_PREPRAVA P, the marks as
// ELP_PREPRAVA_VYBER V): "and ..." conditions of its period, mode and user filter
// (empty: none) with the parameters of its own. The evident's condition is always
// added by the print itself; :pDATUM_OD, :pDATUM_DO, :pUserLogin and :pID_SUB are
// bound by the print.
struct TVudadTiskPodminka {
    QString Sql;
    QList<QPair<QString, QVariant>> Params;
};

// What the options dialog answered.
struct TVudadTiskPreOdpNaklVolby {
    bool VurevVse = true;    // every displayed transport, else the marked ones
    bool OdpVse = true;      // every loading place, else the chosen participant
    bool NaklSamStr = false; // each loading place on its own page
    TUcastnik Ucastnik;      // the chosen participant (cleared: none)
};

class TVudadTisk_PreOdpNakl : public TVudadTisk {
  public:
    TVudadTisk_PreOdpNakl();
    ~TVudadTisk_PreOdpNakl() override;

    // False when the options dialog is cancelled; with a PDF path the file is written
    // silently (the options dialog still asks).
    static bool Tisk(db::DataSet* pSetHlavicka, qint64 pIdEvid, const QDate& pOd, const QDate& pDo, bool pFiltr,
                     const TVudadTiskPodminka& pPodminka, const QString& pExportPdfPath = QString());

    // The options dialog with the statement listing the loading places' participants;
    // TfrmPreOdpNakl::OpenForm unless set.
    static std::function<bool(db::Database* pDB, const QString& pSql, TVudadTiskPreOdpNaklVolby& pVolby)> OnVolby;

    bool Proved() override;
    void PripravReport() override;

    qint64 pIdEvid = 0;
    QDate pOd, pDo;
    bool pFiltr = false;
    TVudadTiskPodminka FPodminka;
    TVudadTiskPreOdpNaklVolby FVolby;

  private:
    // The joins and conditions shared by the statements (from "from ELP_NAKLADKA N").
    QString Spojeni() const;
    void NastavParametry(db::Query& q) const;
    void NactiData();

    std::unique_ptr<report::MemTable> FNakl;  // "frxSetPreOdpNakl"
    std::unique_ptr<report::MemTable> FOdp;   // "frxSetPreOdp"
};

// The list of notification sheets of the transports the register shows (A4 landscape):
// one row per transport with the names of its loading places on separate lines.
// What both lists of the register share: the header data set they read (not change),
// the head's evident and period, and a run of their own template.
class TVudadTisk_SeznamRegistru : public TVudadTisk {
  public:
    qint64 pIdEvid = 0;
    QDate pOd, pDo;
    bool pFiltr = false;

  protected:
    explicit TVudadTisk_SeznamRegistru(const QString& pNazevReportu) : FNazevReportu(pNazevReportu) {}
    // Runs a print of the list T over the register's header data set; false without it.
    template <class T>
    static bool Spust(db::DataSet* pSetHlavicka, qint64 pIdEvid, const QDate& pOd, const QDate& pDo, bool pFiltr,
                      const QString& pExportPdfPath) {
        if (!pSetHlavicka) return false;
        T tisk;
        TVudadTiskBezi bezi(tisk);
        tisk.FDB = pSetHlavicka->database();
        tisk.FHlavickaRegistru = pSetHlavicka;
        tisk.pIdEvid = pIdEvid;
        tisk.pOd = pOd;
        tisk.pDo = pDo;
        tisk.pFiltr = pFiltr;
        tisk.FExportPdfPath = pExportPdfPath;
        return tisk.Proved();
    }
    // The template of the list, printed once (no run over the marked transports).
    bool ProvedSeznam();
    // Gives pTabulka every column of the header data set, then those of pDalsi it lacks
    // (the register's calculated columns); returns the header's column names.
    QStringList PoleHlavicky(report::MemTable& pTabulka, std::initializer_list<const char*> pDalsi) const;

    db::DataSet* FHlavickaRegistru = nullptr;

  private:
    QString FNazevReportu;
};

class TVudadTisk_SeznamPreListu : public TVudadTisk_SeznamRegistru {
  public:
    TVudadTisk_SeznamPreListu();
    ~TVudadTisk_SeznamPreListu() override;

    // The header data set is read, not changed: its rows are copied with the names of
    // the loading places added. With a PDF path the file is written silently.
    static bool Tisk(db::DataSet* pSetHlavicka, qint64 pIdEvid, const QDate& pOd, const QDate& pDo, bool pFiltr,
                     const QString& pExportPdfPath = QString());

    bool Proved() override;
    void PripravReport() override;

  private:
    std::unique_ptr<report::MemTable> FSeznam;  // "frxSetSeznamPreListu"
};

// The same list with the loading places and wastes of every transport, their totals
// per loading place and per transport.
class TVudadTisk_SeznamPreListuOdp : public TVudadTisk_SeznamRegistru {
  public:
    TVudadTisk_SeznamPreListuOdp();
    ~TVudadTisk_SeznamPreListuOdp() override;

    // The register's data sets are read, not changed (the loading places and wastes of
    // every listed transport are read by its key).
    static bool Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetNakl, db::DataSet* pSetOdp, qint64 pIdEvid,
                     const QDate& pOd, const QDate& pDo, bool pFiltr, const QString& pExportPdfPath = QString());

    bool Proved() override;
    void PripravReport() override;

  private:
    std::unique_ptr<report::MemTable> FPre, FNakl, FOdp;
};

// The head of both lists: the evident, the period, the date of print and the filtered
// note.
void VudadTiskHlavickaSeznamu(TVudadTisk& pTisk, report::Report* pReport, qint64 pIdEvid, const QDate& pOd,
                              const QDate& pDo, bool pFiltr);
