// fSubL: the simple subject list TfrmSubL ("Subjekty").
//
// An older, plain list that works directly on table SUBJEKT: the framework's simple
// subject picker (DAdbtlm::DA_GetLovSubjekt) creates it through the handler that
// Install puts in place, gives it its statement and filter, shows it when more than
// one subject qualifies and reads the chosen row from setSubjekt. Subjects are
// inserted and changed in the edit form TfrmSubLU (fSubLU), which posts through the
// list's data set; the list never commits.
#pragma once

#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <functional>

class QAction;
class QCheckBox;
class QPushButton;
class TADBGrid;

namespace db {
class DataSet;
class Database;
}  // namespace db

class TfrmSubL : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSubL(QWidget* pParent = nullptr);
    ~TfrmSubL() override;

    // Makes the framework's simple subject picker open this list; programs call it once.
    static void Install();
    // Called when a list has been shown (the modal loop runs); the tests work the list
    // through it. Empty in the programs.
    static std::function<void(TfrmSubL&)> OnShown;

    // Reads a setting of the warehouse program (TLM$PARAMS, program code "BRASA"):
    // pValue := pDefault, then the stored text replaces it when it is not empty.
    // Nothing happens when the section, the name or the user is empty.
    static void p_CtiNastaveni(db::Database* pDb, const QString& pSekce, const QString& pNazev, QString& pValue,
                               const QString& pDefault, const QString& pUser);
    // The calculated column c_ICORC of a row: the IČO in eight digits for a firm or
    // municipality, "RC1/RC2" for a person with both parts of the birth number.
    static QString IcoRcText(const QString& pTypSub, const QVariant& pIco, const QString& pRc1, const QString& pRc2);

    // --- Fields set by the caller
    bool fvReadOnly = false;
    bool fvInterKodL = false;
    QString fvQry;              // the SELECT with one "%1" for the WHERE text
    QString fvWhere;            // the caller's filter, beginning with "where"
    QVariantMap fvWhereParams;  // its parameter values
    // --- Read from the settings when the list is shown
    bool fvDICNotNullL = false;
    QString fvFirstKodProL;
    QString fvInterKodNameL;

    // --- Controls and data
    db::DataSet* setSubjekt;
    TADBGrid* ADBGrid;
    QCheckBox* boxFilter;
    QAction *aIns, *aUpd, *aDel, *aRefr, *aFind, *aOk;
    QPushButton *btnOK, *btnStorno;

    // Gives the data set its database (default transaction) and its write statements.
    void p_NastavDatabazi(db::Database* pDb);
    // Insert, change and delete enabled unless fvReadOnly.
    void p_NastavAkce();

    // --- Action routines
    void aInsExecute();
    void aUpdExecute();
    void aDelExecute();
    void aRefrExecute();
    void aFindExecute();
    void boxFilterClick();

  protected:
    void showEvent(QShowEvent* pEvent) override;

  private:
    void p_Edituj(bool pNovy);
    void p_Otevri(const QString& pWhere, const QVariantMap& pParams);
    bool m_shown = false;
};
