// fDAVudadParamsCopy: "Kopírování parametrů" - an administrator copies all module
// parameters of one user to another user (or to every user), or those of one storage
// place (evident) to another (or to every one). Global parameters are never copied,
// nor the evident's SEPNO account in the subject parameters.
#pragma once

#include <QStringList>
#include <functional>

#include "ADialog.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace db {
class Database;
}

class TfrmDAVudadParamsCopy : public TADialog {
    Q_OBJECT
  public:
    TfrmDAVudadParamsCopy(qint64 pIdSub, const QString& pUziv, db::Database* pDb, QWidget* pParent = nullptr);

    // For a logged-in administrator shows the dialog and returns true when a copy was
    // started (even one that then failed); for anyone else false without a window.
    static bool p_Copy(qint64 pIdSub, const QString& pUziv, db::Database* pDb);
    // Tests answer the shown dialog here instead of the modal loop.
    static std::function<void(TfrmDAVudadParamsCopy& pForm)> OnExecModal;

    int exec() override;
    // "Kopíruj".
    void p_Kopiruj();
    bool Kopie() const { return fvKopie; }

    QRadioButton *rbSklMisto, *rbUzivatel;
    QComboBox *boxZdrojSklM, *boxCilSklM, *boxZdrojUziv, *boxCilUziv;
    QPushButton *btnCopy, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    qint64 fvIdSub;
    QString fvUziv;
    db::Database* fvDb;
    bool fvKopie = false;
    QStringList fvList_Zdroj, fvList_Cil;

    void Druh();
};
