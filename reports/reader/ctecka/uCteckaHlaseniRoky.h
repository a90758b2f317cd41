// uCteckaHlaseniRoky: the edition readers of 2015 to 2024 (2022 is read by the 2021
// reader) and their form tables.
//
// An edition reader's report builder makes the year's data module, recognises the form
// of the copied report file, makes the print-form class of that form and edition with
// the listed datasets of the module, lets it load the report and fill the listed print
// form. The print-form classes live in the print-form folders above this one: they are
// installed here by edition and form code (p_InstalujFormular), and only the pairs of
// the form tables can be installed. A pair without an installed class is a form that
// the edition cannot show.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dReporty.h"
#include "uCteckaHlaseni.h"
#include "uHlaseni.h"

// Makes the print-form object for the report file with the module's datasets (in the
// order of the form table), as THlaseniBasic::Vytvor does (its loader run).
using TFormularFactory =
    std::function<std::unique_ptr<THlaseni>(const QString& pCesta, const QList<TfrxDBDataset*>& pDatasety)>;

// One row of an edition's form table.
struct TFormularRadek {
    TDSMzpKod Kod;
    QString Trida;         // the print-form class ("THlaseni_F_OBL_RV_2019")
    QString Report;        // the print form of the module ("repOBL_RV")
    QStringList Datasety;  // the module's datasets handed to the class, in order
};

class TCteckaHlaseniRok : public TCteckaHlaseni {
  public:
    TCteckaHlaseniRok(int pRok, const QString& pSourceFile, const QString& pVyslednySoubor,
                      TDSFormat pVyslednyFormat);
    ~TCteckaHlaseniRok() override;

    int Rok() const { return m_rok; }
    TDSMzpVerze p_GetMzpVerze() override;
    void p_VytvorReport(report::Report*& pReport);

    THlaseni* Hlaseni() const { return FHlaseni.get(); }
    TdmReporty* Reporty() const { return FReporty.get(); }

    // The version value the edition reports (DS2021 also for 2023 and 2024).
    static TDSMzpVerze VerzeRoku(int pRok);
    // The row of the reader's table for the code; false when the edition has none.
    static bool p_FormularRadek(int pRokCtecky, TDSMzpKod pKod, TFormularRadek& pRadek);
    // Installs the print-form class of an edition reader's form; false (nothing
    // installed) when the pair is not in the reader's form table.
    static bool p_InstalujFormular(int pRokCtecky, TDSMzpKod pKod, TFormularFactory pFactory);
    // Removes every installed print-form class.
    static void p_OdinstalujFormulare();

  protected:
    std::unique_ptr<THlaseni> FHlaseni;
    std::unique_ptr<TdmReporty> FReporty;

  private:
    int m_rok;
};

class TCteckaHlaseni2015 : public TCteckaHlaseniRok {
  public:
    TCteckaHlaseni2015(const QString& s, const QString& v, TDSFormat f) : TCteckaHlaseniRok(2015, s, v, f) {}
    // The reporter's IČO of section 1, else its identifier of the portal.
    QString GetExportOhlasovatelIc() const override;
    // The year of section 1.
    QString GetExportRok() const override;
};
#define DS_CTECKA_ROKU(Y)                                                  \
    class TCteckaHlaseni##Y : public TCteckaHlaseniRok {                   \
      public:                                                              \
        TCteckaHlaseni##Y(const QString& s, const QString& v, TDSFormat f) \
            : TCteckaHlaseniRok(Y, s, v, f) {}                             \
    };
DS_CTECKA_ROKU(2016)
DS_CTECKA_ROKU(2017)
DS_CTECKA_ROKU(2018)
DS_CTECKA_ROKU(2019)
DS_CTECKA_ROKU(2020)
DS_CTECKA_ROKU(2021)
DS_CTECKA_ROKU(2023)
DS_CTECKA_ROKU(2024)
#undef DS_CTECKA_ROKU
