// uDAVudadSepnoAkce: how the register prepares, starts and follows the SEPNO actions
// on the current transport or on the marked ones (announce, correct, confirm over the
// marks; cancel and void on the current one), the comparison with SEPNO, the new
// record by IČOL and the deadline check. The operation classes do the exchange.
#pragma once

#include <QDate>
#include <functional>
#include <memory>

#include "uDAVudadStav.h"

class TfrmDAVudad;
class TVudadKomunikace;
class TDAVudadVyber;
struct TPreprava;

namespace db {
class DataSet;
}

class TVudadSepnoAkce {
  public:
    explicit TVudadSepnoAkce(TfrmDAVudad* pOkno) : FOkno(pOkno) {}

    // A new operation object of the action's kind for a transport.
    using TVyroba = std::function<std::unique_ptr<TVudadKomunikace>(qint64 pIdPre)>;

    // ProvedAkciSepno: pStavRadku is the state a marked row must have to take part
    // (szNil: the action never runs over the marks); pResetPoNavazani resets the edit
    // memory after the follow-up (a correction).
    void ProvedAkciSepno(const TVyroba& pVyroba, bool pOhlaseni, TStavVUREVTyp pStavRadku, bool pResetPoNavazani);
    // An announce of the header's current row may go on: a record whose last
    // state-changing call had an unknown outcome (not announced, marked for
    // synchronisation) asks whether to announce it all the same; false unless Yes.
    // The single announce and the announce over the marks ask through it.
    static bool OhlaseniProblemovehoPovoleno(const db::DataSet& pHlavicka);
    // One operation: the municipality-code check, the run, the follow-up of links.
    bool ProvedJednuAkci(TVudadKomunikace& pAkce, bool pBezPotvrzeni, bool pResetPoNavazani);

    // Whether the transport's date of the filter's kind ("Z" start, "U" end) lies in the
    // period.
    static bool ZaznamVObdobi(const TPreprava& pPreprava, const QString& pKodFiltrDatum, const QDate& pOd,
                              const QDate& pDo);

    // The range dialog (tests set their own): confirmed, for the marks, without confirmations.
    static std::function<bool(const TDAVudadVyber& pVyber, TVudadKomunikace* pAkce, bool& pZaOznacene,
                              bool& pVolba1)>
        OnRozsah;

  private:
    TfrmDAVudad* FOkno;
};
