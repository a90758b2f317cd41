// fIszrParamsRequest: asks, before a base-registers query, for its reason and purpose and
// for the agenda and activity role under which it is made. The choices become the current
// values of the request header at once (the reason when the window closes).
#pragma once

#include <QDialog>

#include "DAiszr.h"

class QComboBox;
class QLineEdit;

class TfrmIszrParamsRequest : public QDialog {
    Q_OBJECT
  public:
    TfrmIszrParamsRequest(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram, const QString& pRoleDefault,
                          QWidget* pParent = nullptr);

    QLineEdit* edtDuvod;
    QComboBox* cmbAgenda;
    QComboBox* cmbRole;

    void done(int pResult) override;

    // The code between the first "[" and the first "]" of a combo text.
    static QString KodZTextu(const QString& pText);
    static bool Zeptej(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram, const QString& pRoleDefault);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_NaplnRole();

    QString m_roleDefault;
    DAiszr::TUserAgendaArray m_agendy;
};
