// fStatL: the list of states (table STAT), "Státy".
//
// Opened by the state look-up (DAdbtlm::DA_GetLovStat); the list is not edited here:
// insert, change and delete stay hidden and disabled. The column "Člen EU" is a check
// box, ticked for a member state.
#pragma once

#include "fCisL.h"

class TfrmStatL : public TfrmCisL {
    Q_OBJECT
  public:
    explicit TfrmStatL(QWidget* pParent = nullptr);
    db::DataSet* setStat() const { return Seznam(); }
    TADBGrid20* grdStat() const { return Mrizka(); }

  protected:
    void Zobrazeni() override;
};
