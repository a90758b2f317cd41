// fDASubFiltr: "Filtrování subjektů" - narrows the subject table by IČO, name or
// facility identifier before the subject look-up opens, and skips the look-up when
// exactly one subject matches.
//
// The fixed and the optional filter are conditions of the program; what the user types
// is a value bound to the statement (the count and the look-up), never statement text.
#pragma once

#include <QDialog>
#include <QVariantMap>

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace db {
class Database;
}

class TfrmDASubFiltr : public QDialog {
    Q_OBJECT
  public:
    enum class TDruh { dIco = 0, dNazev = 1, dIdentifikator = 2 };

    TfrmDASubFiltr(const QString& pFiltrPevny, const QString& pFiltrVolitelny, const QString& pPrefixTab,
                   bool pNezobrazovatSidla, QWidget* pParent = nullptr);

    // pFiltrPevny, pFiltrVolitelny: conditions on SUBJEKT (may be empty); pPrefixTab: the
    // table alias of the columns (an identifier, may be empty); pSFiltrem: show the dialog,
    // else the look-up opens at once. True with the chosen subject in pIdSub.
    static bool Open(qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                     const QString& pPrefixTab, bool pSFiltrem, bool pNezobrazovatSidla);

    // The condition of the chosen kind for the typed text, its value in pParams.
    static QString Podminka(TDruh pDruh, const QString& pText, const QString& pPrefixTab, QVariantMap& pParams);
    // The count and, unless exactly one subject matches while the dialog shows, the
    // subject look-up on the narrowest filter that matches something.
    static bool p_Vyber(qint64& pIdSub, const QString& pFiltrPevny, const QString& pFiltrVolitelny,
                        const QString& pPrefixTab, const QString& pPodminka, const QVariantMap& pParams,
                        bool pDialog, bool pNezobrazovatSidla);

    TDruh Druh() const;
    qint64 IdSub = 0;

    QRadioButton* rbIco;
    QRadioButton* rbNazev;
    QRadioButton* rbIdentifikator;
    QLineEdit* edtIco;
    QLineEdit* edtNazev;
    QLineEdit* edtIdentifikator;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void p_Povol();
    QLineEdit* p_Pole() const;
    QString FFiltrPevny, FFiltrVolitelny, FPrefixTab;
    bool FNezobrazovatSidla;
};
