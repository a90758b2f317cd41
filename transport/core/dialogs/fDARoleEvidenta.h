// fDARoleEvidenta: "Role evidenta" - when the sender and the recipient of a transport
// both carry the evident's identification, the user chooses the evident's role.
#pragma once

#include <QDialog>

#include "uDAVudad.h"

class QLineEdit;
class QRadioButton;
class QPushButton;
struct TUcastnik;

class TfrmDARoleEvidenta : public QDialog {
    Q_OBJECT
  public:
    TfrmDARoleEvidenta(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, QWidget* pParent = nullptr);

    // True when confirmed; pRole (upOdesilatel or upPrijemce) is set only then.
    static bool OpenForm(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, TUcastnikPrepravy& pRole);
    TUcastnikPrepravy Role() const;

    QRadioButton* rbOdesilatel;
    QRadioButton* rbPrijemce;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    // Read-only rows of the sender [0] and the recipient [1]: IČO, ZÚJ, identifier,
    // name, street, town, postcode, telephone.
    QList<QLineEdit*> edtOdesilatel;
    QList<QLineEdit*> edtPrijemce;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
