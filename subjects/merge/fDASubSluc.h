// fDASubSluc: the merge of two subjects that stand for one partner: the form
// "Sloučení dvou subjektů" and the engine DA_SloucitSubjekty.
//
// The user picks subjects A and B, chooses which one stays (the result) and, on the
// overview, which agendas of the merged subject are carried over; the engine then
// moves every record of the chosen agendas to the result subject and deletes the
// merged subject unless it is kept.
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include "uSlucParams.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace db {
class Database;
class Query;
}  // namespace db

// Merges the merged subject into the result subject (see uDASlouceni.h); true when
// the merge was committed.
bool DA_SloucitSubjekty(db::Database* pDb, db::Database* pDbFile, const TSlucParams& pParams, qint64 pIdVysl,
                        qint64 pIdSluc, bool pNemazat, bool pBezDotazu, bool pProgress);

class TfrmDASubSluc : public QDialog {
    Q_OBJECT
  public:
    TfrmDASubSluc(qint64 pIdA, qint64 pIdB, const TSlucParams& pSlucParam, const TCisSubEvent& pCisSub,
                  db::Database* pDB, db::Database* pDBFile);
    ~TfrmDASubSluc() override;

    // The default picker: the environment's subject look-up filtered by the IČO.
    void p_OtevriDefCisSubjektu(int pIco, bool pLov, qint64& pIdSub, bool& pOk, db::Query* pQry);

    // Installs the form as the merge launcher of the subject card.
    static void Install();

    // Handlers.
    void FormCreate();
    void FormShow();
    void btnSubBClick(QObject* pSender);
    void edtIcoAKeyDown(QObject* pSender);  // F9 in an IČO field
    void boxVyslClick();
    void chkPrenestIczIcpClick();
    void cbOtherTabsClick();
    void btnSlucClick();

    // State.
    db::Database* fvDBFile = nullptr;
    db::Database* fvDB = nullptr;
    TSlucParams fvSlucParams;
    qint64 fvPrehledMemory = -1;
    bool fvPrehledNoChange = true;
    TCisSubEvent fvCisSubEvent;
    qint64 fvIdSubA = 0;
    qint64 fvIdSubB = 0;
    bool fvOk = false;
    bool fvPovolPrehled = true;

    bool vysledekB() const;
    qint64 idVysledny() const { return vysledekB() ? fvIdSubB : fvIdSubA; }
    qint64 idSlucovany() const { return vysledekB() ? fvIdSubA : fvIdSubB; }
    bool prehledViditelny() const;
    // The overview row with that table list; none when missing.
    QTreeWidgetItem* radekPrehledu(const QString& pTabulka) const;

    // Controls.
    QTabWidget* pageConSlu = nullptr;
    QWidget* tabParametry = nullptr;
    QWidget* tabPrehled = nullptr;
    QLineEdit *edtIcoA, *edtIczIcpA, *edtProA, *edtZujA, *edtNazA, *edtUliA, *edtObeA;
    QLineEdit *edtIcoB, *edtIczIcpB, *edtProB, *edtZujB, *edtNazB, *edtUliB, *edtObeB;
    QLineEdit *edtIcoV, *edtIczIcpV, *edtProV, *edtZujV, *edtNazV, *edtUliV, *edtObeV;
    QPushButton *btnSubA, *btnSubAIcB, *btnSubB, *btnSubBIcA;
    QButtonGroup* boxVysl = nullptr;
    QRadioButton *rbA, *rbB;
    QCheckBox* chkNemazat = nullptr;
    QCheckBox* chkPrenestIczIcp = nullptr;
    QTreeWidget* listPrehled = nullptr;
    QCheckBox* cbOtherTabs = nullptr;
    QPushButton* btnSluc = nullptr;
    QPushButton* btnStorno = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;  // FormKeyDown
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    void p_NactiSubjekt(qint64 pIdSub, bool pRadekA);
    void p_NastavPrenosIdentifikatoru();
    void p_NaplnPrehled(qint64 pIdSub);
    void p_NastavNemazat();
    void p_NastavSirky();  // name and street boxes wide enough for both subjects' texts
    bool p_JeTabulkaProgramu(const QString& pProgram) const;
    void prehledZmenen(QTreeWidgetItem* pItem, int pColumn);
    void nastavViditelnostPrehledu(bool pViditelny);
    bool fvPrehledZobrazen = false;
};

// Opens the merge form; afterwards pIdA is the subject chosen as the result and pIdB
// the other one. True when a merge was done.
bool DA_OtevriSlouceniSubjektuForm(qint64& pIdA, qint64& pIdB, const TSlucParams& pSlucParams,
                                   const TCisSubEvent& pCisSub, db::Database* pDb, bool pPovolPrehled,
                                   db::Database* pDbFile);
