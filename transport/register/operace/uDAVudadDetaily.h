// uDAVudadDetaily: the register's commands on the details of a transport (loading
// places, wastes, carriers) and their deletes with the renumbering that follows, the
// copies of records and templates, the bulk comparison with SEPNO and the checks of
// the participants against their subjects.
#pragma once

#include <memory>

class TfrmDAVudad;
class TVudadEditace;

namespace db {
class DataSet;
}

class TVudadDetaily {
  public:
    TVudadDetaily(TfrmDAVudad* pOkno, std::shared_ptr<TVudadEditace> pEditace)
        : FOkno(pOkno), FEditace(std::move(pEditace)) {}

    // The detail family a delete works on.
    enum class TDetail { dtNakladka, dtOdpad, dtOdpNakl, dtDopravce };

    // The inserts and edits of the details; pBezKontroly: the variant "(bez kontroly)",
    // which skips the synchronisation with SEPNO before the edit (an announced transport
    // asks its warning instead, once per transport).
    void OdpadNakladkaIns(bool pBezKontroly = false);
    void OdpadNakladkaUpd(bool pBezKontroly = false);
    void NakladkaUpd(bool pBezKontroly = false);
    void OdpadIns(bool pBezKontroly = false);
    void OdpadUpd(bool pBezKontroly = false);
    void DopravceIns(bool pBezKontroly = false);
    void DopravceUpd(bool pBezKontroly = false);

    // Deletes the current row of a detail family; true when it was deleted.
    bool SmazDetail(TDetail pDetail, bool pBezKontroly);

    // A copy of the current record (pInverzne: a template from a record or the other way
    // round) or, pHromadne, records from every marked template.
    void KopieZaznamu(bool pInverzne, bool pHromadne);

    void HromadnePorovnani();
    void PorovnaniSubjektu();
    void PorovnaniSubjektuHromadne();
    void KontrolaZmenenychSubjektu();

  private:
    TfrmDAVudad* FOkno;
    std::shared_ptr<TVudadEditace> FEditace;
};
