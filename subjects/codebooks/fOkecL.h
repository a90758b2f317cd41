// fOkecL: the CZ-NACE classification (table OKEC), "CZ-NACE (dříve OKEČ)".
//
// Opened by the CZ-NACE look-up (DAdbtlm::DA_GetLovOkec); not edited here. With
// FJenSkupiny only the sections (codes that are not all digits) are listed. The
// statement is built before every opening in the list's current order (by name
// until the user sorts by another column). Prints with "okec.pts" (from the opener's
// folder, else from "Tisk" beside the program).
#pragma once

#include "fCisL.h"

class TfrmOkecL : public TfrmCisL {
    Q_OBJECT
  public:
    explicit TfrmOkecL(QWidget* pParent = nullptr);
    db::DataSet* setOkecL() const { return Seznam(); }
    TADBGrid20* grdOkecL() const { return Mrizka(); }

    bool FJenSkupiny = false;

    // The statement the next opening uses.
    QString SelectSql() const;

  protected:
    void Otevri() override;
    bool NastavVstup(const QString& pName, const QVariant& pValue) override;
    void Zobrazeni() override;
};
