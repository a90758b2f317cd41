// uDAVudadEditace: what the register does around the transport editor: the check
// against SEPNO before an edit (an announced record may be edited only while it agrees
// with SEPNO, or after the warning of an edit without check, once per transport), the
// step after the editor closed and the marking for synchronisation when SEPNO data
// changed.
#pragma once

#include <QString>

#include "uDANakladkaOdpUlozeni.h"
#include "uDAVudadZaznamy.h"

class TfrmDAVudad;
class QWidget;

namespace db {
class DataSet;
}

class TVudadEditace {
  public:
    explicit TVudadEditace(TfrmDAVudad* pOkno) : FOkno(pOkno) {}

    // False: the command stops. pMuzeUlozit false: the editor opens read-only.
    bool KontrolaPredEditaci(bool pInsert, bool pBezKontroly, bool& pMuzeUlozit, bool pEditaceOdpadu);
    // 0 editable, 1 read-only, 2 stop.
    int SynchronizaceSepnoPredEditaci();
    void PoEditaci(bool pUlozeno, QWidget* pGrid, bool pRefresh, qint64 pKlic, const QString& pKlicPole,
                   db::DataSet* pDataSet);
    bool OznacZmenuProSepno(bool pUlozeno, qint64 pIdPre);
    // The waste editor's parameters every register command starts from: the evident, the
    // header set and the host's look-ups.
    static TfrmDANakladkaOdpUParams ParametryEditoruOdpadu(TfrmDAVudad* pOkno);

    // The register's commands of the transport: new (with its follow-ups: the loading
    // place of a stationary sender, the carrier and the waste when the user asked for
    // them to open automatically), edit, edit without check.
    void NovaPreprava();
    void UpravitPrepravu(bool pBezKontroly);
    // A new loading place (pAutomaticky: opened right after a new transport); a sender
    // of the stationary kind has one loading place only; pBezKontroly: without the
    // synchronisation with SEPNO before it).
    void NovaNakladka(bool pAutomaticky, bool pBezKontroly = false);

    TPrepravaStruct FPreOld;

  private:
    TfrmDAVudad* FOkno;
};
