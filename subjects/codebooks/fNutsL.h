// fNutsL: the territorial units "Území": regions of cohesion (OBLAST, NUTS 2), regions
// (KRAJ, NUTS 3), districts (OKRES, LAU 1) and basic territorial units (ZUJ, LAU 2).
//
// The form shows one level at a time: in tree mode each level lists the children of
// the row chosen above it and the user walks down to the level whose row is returned
// (fvMaxMode); in list mode it shows that level's rows at once. The opener sets the
// fields, shows the form and, after OK, reads the code and NAZEV of the current row of
// the level fvMode.
#pragma once

#include <QString>
#include <memory>

#include "fCisLovBase.h"

class QLabel;
class QPushButton;

namespace db {
class DataSet;
}

class TfrmNutsL : public TfrmCisLovBase {
    Q_OBJECT
  public:
    explicit TfrmNutsL(db::Database* pDb = nullptr, QWidget* pParent = nullptr);
    ~TfrmNutsL() override;

    quint8 fvMode = 2;     // the level shown
    quint8 fvMaxMode = 5;  // the level whose row is returned
    bool fvStrom = false;  // tree mode
    QString fvNuts2, fvNuts3, fvNuts4, fvNuts5;  // codes to position on, updated on leaving a level
    QString fvNazev;  // name sought on level 5 when its code is not found
    QString FFiltr;   // extra condition of the level-5 list (program text of the opener)

    std::unique_ptr<db::DataSet> setNuts2, setNuts3, setNuts4, setNuts5;
    TADBGrid20* grdOblast;
    TADBGrid20* grdKraj;
    TADBGrid20* grdOkres;
    TADBGrid20* grdZuj;
    QLabel* pnlTitle;
    QPushButton* btnPrev;
    QPushButton* btnNext;

    // Switches to a level (2 ... 5).
    void p_SetViewMode(quint8 pMode);
    // The SELECT of a level as the form builds it (the filter included on level 5).
    QString LevelSql(quint8 pLevel) const;
    db::DataSet* LevelSet(quint8 pLevel) const;
    TADBGrid20* LevelGrid(quint8 pLevel) const;
    // The level's caption in the title panel.
    static QString LevelCaption(quint8 pLevel);
    // Inserts a condition into a statement: after the first WHERE, else as a WHERE in
    // front of ORDER BY, else as a last line.
    static QString VlozFiltr(const QString& pSql, const QString& pFiltr);

    // Double-click, Enter, OK: OK on the level fvMaxMode, one level down otherwise.
    void Vyber() override;
    void Predchozi();
    void Dalsi();

    void SetDb(db::Database* pDb) override;
    // TCisLovForm: the form positions itself; the row is read from the level of fvMode.
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return nullptr; }
    TDBGrid* LovMrizka() override { return nullptr; }
    void LovVystupy(TDALovResult& pResult) override;

  protected:
    void Zobrazeni() override;

  private:
    void openLevel(quint8 pLevel);
    void updateButtons();
};
