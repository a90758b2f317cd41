// fIszrSeznamOsob: the persons the population register gave for one query, when there are
// several: the user picks one; the residence addresses can be read from the address
// register for all of them first, or for the chosen one when the list closes.
#pragma once

#include <QDialog>
#include <QDomElement>
#include <optional>
#include <vector>

#include "uServiceEgon.h"

class QAction;
class QTableWidget;
class QToolBar;

class TfrmIszrSeznamOsob : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIszrSeznamOsob(QWidget* pParent = nullptr);

    // The persons (elements of the caller's answer) and the call context of the address
    // queries; one row per person.
    void Fill(const std::vector<QDomElement>& pOsoby, TIszrVolani* pVolani);
    // Reads the residence address of every person ("Načíst adresy").
    void NactiAdresy();
    // The person of the current row and its address answer (the address read now when
    // the addresses were not loaded); false without a current row.
    bool Potvrd();

    // The columns of the list.
    enum TSloupec { colJmeno, colPrijmeni, colDatumNarozeni, colDokladCislo, colDokladTyp, colAdresa, colPocet };
    QTableWidget* grdSeznam;
    QToolBar* tlbSeznam;
    QAction* aNactiAdresy;

    QDomElement FOsoba;
    std::optional<TEgonOdpoved> FAdresa;

    // The row of the grid that shows the person of that position; -1 when none.
    int RadekOsoby(int pIndex) const;
    // The itemised address of an address answer; null when it holds none.
    static QDomElement PolozkovaAdresa(const TEgonOdpoved& pOdpoved);

    // The persons list behind TServiceEgon::SeznamObyvatel (headless: cancelled).
    static bool Zeptej(const TEgonOdpoved& pOdpoved, TIszrVolani* pVolani, QDomElement& pOsoba, QDomElement& pAdresa);

    void done(int pResult) override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    std::optional<TEgonOdpoved> ctiAdresu(int pIndex) const;

    std::vector<QDomElement> fvOsoby;
    TIszrVolani* fvVolani = nullptr;
    std::vector<std::optional<TEgonOdpoved>> fvAdresy;
};
