// uTiskIdL: the container labels of hazardous waste ("Označení sběrového prostředku")
// printed from the identification sheets: the warning "NEBEZPEČNÝ ODPAD", the hazard
// pictograms and the property texts, on the full labels also the waste code, name and
// the sheet's additional data. Nine layouts, one class each; each fixes its template,
// the labels per printed sheet and the arrangement of the pictograms. Templates never
// print.
//
// The list's print actions call the class functions p_Tisk of the layouts with the
// list's data set (standing on the current sheet) and its reference date.
#pragma once

#include <QHash>

#include <QDate>
#include <QImage>
#include <QString>
#include <memory>

class QWidget;

namespace db {
class DataSet;
}
namespace report {
class Object;
class Report;
struct Font;
}  // namespace report

class TTiskIdL;

// The nine templates of the labels and the event that fills their pictures and texts.
class TDMTiskIdL {
  public:
    TDMTiskIdL();
    ~TDMTiskIdL();
    // The template of that resource name ("Stitky_3_A7"), loaded at first use.
    report::Report* Sestava(const QString& pNazev);
    // Before each object of each label prints.
    void repStitkyAllBeforePrint(report::Object* pObject);

    TTiskIdL* fvTisk = nullptr;

    // The font size, from pFont's size down in steps of a quarter point to 4 points,
    // at which pText (its "<b>" runs measured as bold, as all of it were) fits
    // pWidth x pHeight report units.
    static double VelikostPismaDoRamecku(const QString& pText, const report::Font& pFont, double pWidth,
                                         double pHeight);

  private:
    std::vector<std::pair<QString, std::unique_ptr<report::Report>>> m_sestavy;
    // The template's font size of each property memo, before it was shrunk to its text.
    QHash<const report::Object*, double> m_velikostPisma;
};

class TTiskIdL {
  public:
    // pSetIdL: the list's data set (may be none); pGrid: the list's grid, focused again
    // at the end (may be none).
    TTiskIdL(db::DataSet* pSetIdL, QWidget* pGrid);
    virtual ~TTiskIdL();
    TTiskIdL(const TTiskIdL&) = delete;
    TTiskIdL& operator=(const TTiskIdL&) = delete;

    // True when the user may not print ("OLM_TISK" of Olm, "BRASA_TISK" of Brasa).
    static bool ZakazTisku();
    // The run: the right, then p_ZacniTisk; an error is warned about. Frees pTisk.
    static void p_ProvedTisk(std::unique_ptr<TTiskIdL> pTisk);
    // Prints or previews the report with the framework's print form; false when the
    // user cancelled or there is no report.
    bool p_TiskniReport(report::Report* pReport);

    virtual void p_ZacniTisk() = 0;
    virtual quint16 RezimSymbolu() const { return 0; }
    // The SYMBOL of the label being printed (empty: none).
    virtual QString SymbolyTisku() const { return QString(); }

    db::DataSet* FDataset = nullptr;
    QWidget* FGrid = nullptr;
    report::Report* FReport = nullptr;
    std::unique_ptr<TDMTiskIdL> FDm;
    QDate FDatum;  // the list's reference date (the catalogue edition of the names)
};

class TTiskIdL_OznaceniZP : public TTiskIdL {
  public:
    TTiskIdL_OznaceniZP(db::DataSet* pSetIdL, QWidget* pGrid, const char* pSestava, quint16 pPocetStitku,
                        quint16 pRezim);
    ~TTiskIdL_OznaceniZP() override;

    void p_ZacniTisk() override;
    quint16 RezimSymbolu() const override { return FRezim; }
    QString SymbolyTisku() const override;

    // The select of the label rows (parameters UZIV and, for the current sheet, IDL).
    static QString SqlStitku(bool pOznacene, int pOpakovani, const QDate& pDatum);
    db::DataSet* SetStitky() const { return FSetStitky.get(); }

    qint64 FIdL = -1;
    bool FOznacene = false;
    bool FJedenVicekrat = false;
    quint16 FPocetStitkuNaListu = 1;

  private:
    bool p_VyberRozsahu();
    void p_OtevriStitky();
    std::unique_ptr<db::DataSet> FSetStitky;
    quint16 FRezim = 0;
};

// The layouts: template, labels per sheet and pictogram arrangement.
#define NERTA_STITEK_IDL(TRIDA)                                                         \
    class TRIDA : public TTiskIdL_OznaceniZP {                                          \
      public:                                                                           \
        TRIDA(db::DataSet* pSetIdL, QWidget* pGrid);                                    \
        static void p_Tisk(db::DataSet* pSetIdL, const QDate& pDatum, QWidget* pGrid = nullptr); \
    };
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_A7)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_A8)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_50_A6)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_50_A7)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_50_500_A5)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_50_500_A6)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A4_v)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A4_s)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A5)
#undef NERTA_STITEK_IDL
