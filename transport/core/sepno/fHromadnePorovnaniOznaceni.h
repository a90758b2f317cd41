// fHromadnePorovnaniOznaceni: "Označení záznamů k synchronizaci" - which comparison
// states of the shown rows are to be marked.
#pragma once

#include <QDialog>

#include "uDAHromadnePorovnani.h"

class QCheckBox;
class QKeyEvent;
class QPushButton;

class TfrmHromadnePorovnaniOznaceni : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmHromadnePorovnaniOznaceni(QWidget* pParent = nullptr);
    // pStavy in: the states that occur (the others disabled); out: the ticked ones.
    static bool OpenForm(TStavyHromPor& pStavy);
    void p_Nastav(const TStavyHromPor& pStavy);
    TStavyHromPor p_Vybrane() const;

    QCheckBox* chkNestazene;
    QCheckBox* chkNesynchronizovane;
    QCheckBox* chkSynchronizovane;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
