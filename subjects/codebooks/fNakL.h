// fNakL: the waste handling codes (table NAKLODP), "Kódy nakládání".
//
// The codes are filtered by the record group (first letter A, B, C or all), by
// whether the handling adds the waste to the holder (PLUS) and whether it is done
// with a partner (PARTNER), and by the eight international codes. The opener
// (DAdbtlm::DA_GetLovNakl...) sets the filter fields; every change of a control
// copies all controls into them and rebuilds the list, keeping the position on the
// corresponding code of the new group. In multi-select mode the user marks codes
// (Ctrl+A all, a click as the anchor and Shift-click for the block, Ctrl-click to
// toggle).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "fCisL.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TADBGrid;

class TfrmNakL : public TADialog, public TCisLovForm {
    Q_OBJECT
  public:
    explicit TfrmNakL(QWidget* pParent = nullptr);
    ~TfrmNakL() override;

    // The eight international handling codes.
    static const QStringList MeziStatniKody;

    QChar fvSkup = QLatin1Char(' ');
    bool fvPlusAno = true;
    bool fvPlusNe = true;
    bool fvPartAno = true;
    bool fvPartNe = true;
    bool fvMeziStat = true;
    bool fvMulti = false;
    int fvStart = 0;
    int fvEnd = 0;

    QRadioButton* btnVse;
    QRadioButton* btnA;
    QRadioButton* btnB;
    QRadioButton* btnC;
    QCheckBox* boxPlusAno;
    QCheckBox* boxPlusNe;
    QCheckBox* boxPartNe;
    QCheckBox* boxPartAno;
    QCheckBox* boxMeziStat;
    TADBGrid* grdNakL;
    QPlainTextEdit* memNakText;
    QLabel* txtTip;
    QLabel* imgTip;
    QPushButton* btnOk;
    QPushButton* btnStorno;

    db::DataSet* setNakL() const { return fvSet.get(); }
    TCisOznaceni& Oznaceni() { return fvOznaceni; }

    // Rebuilds and reopens the list from the filter fields.
    void p_SetQuery();
    // The statement p_SetQuery builds from the filter fields.
    QString SelectSql() const;
    // A left press in the grid on the current record (after the grid moved to it).
    void MysStisk(Qt::KeyboardModifiers pShift);
    void OznacVse();
    bool Potvrd();
    void Zrus();

    // TCisLovForm
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return fvSet.get(); }
    TDBGrid* LovMrizka() override;
    void LovRazeni(int) override {}
    int LovZobraz() override { return exec(); }
    void LovVystupy(TDALovResult& pResult) override;

    int exec() override;
    static std::function<int(TfrmNakL& pForm)> OnExecModal;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void Zobrazeni() override;
    void ZmenaFiltru(QObject* pSender);
    void ZobrazFiltry();
    void PopisKodu();

    db::Database* fvDb = nullptr;
    std::unique_ptr<db::DataSet> fvSet;
    TCisOznaceni fvOznaceni;
    bool fvZobrazuje = false;
};
