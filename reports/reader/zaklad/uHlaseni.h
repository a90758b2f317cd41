// uHlaseni: the report class every print-form class derives from: importing the data,
// filling the print form, and the helpers that turn report values into the texts of
// the print forms.
//
// Report variables are expressions, so a text that is to print as written is handed
// over quoted: in apostrophes, an apostrophe inside doubled. Most helpers take a flag
// that asks for this quoting. None of the reading helpers raises.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

#include "ReportModel.h"
#include "uBasicHlaseni.h"
#include "uFrxDataset.h"

class QObject;

class THlaseni : public THlaseniBasic {
  public:
    using THlaseniBasic::THlaseniBasic;

    // True when the root is there and has child nodes.
    virtual bool p_ImportDat();
    // Fills the print form from the loaded report.
    virtual void p_VyplnReport(report::Report* pReport) = 0;

    // --- Helpers ----------------------------------------------------------------
    // The first existing child of that name (see TXmlElement::SameName); a null view
    // when there is none.
    static TXmlElement p_ChildElement(const TXmlElement& pNode, const QString& pName);
    static bool p_ChildElementExists(const TXmlElement& pNode, const QString& pName);
    // Every control character replaced by one blank; quoted when asked.
    static QString StripString(const QString& pString, bool pDejDoUvozovek);
    // Apostrophes around the text, inner apostrophes doubled.
    static QString QuotedStr(const QString& pText);

    // The report text of one child element: its value (the default when the parent is
    // null, the child missing, empty or holding elements), control characters made
    // blanks, cut to pMaxLength characters (from the left or the right) when above 0,
    // trimmed and quoted when asked, "&#34^" made a double quote.
    static QString p_VratHodnotuProReport(const TXmlElement& pParentNode, const QString& pNazevNode,
                                          bool pDejDoUvozovek, const QString& pDefaultHodnota,
                                          int pMaxLength = 0, bool pStripLeftToRight = true);
    static QString p_VratCisloText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                   bool pDejDoUvozovek, const QString& pDefaultHodnota, bool pOddelujRady,
                                   int pPocetDesetinnychMist);
    // The report text of an establishment's number ("icp", "icz", "ics", "icob"): the
    // schema writes the number into an inner element of the same name
    // (<icz><icz>CZH00123</icz></icz>), older files as the element's own text; both read.
    static QString p_VratCisloProvozovny(const TXmlElement& pParentNode, const QString& pNazevNode,
                                         bool pDejDoUvozovek);
    static QString p_VratBooleanText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                     const QString& pRetezecAno, const QString& pRetezecNe,
                                     bool pDejDoUvozovek);
    // A number for print: decimal comma, optional blanks between groups of three
    // digits; a text that is no number gives "#CHYBA".
    static QString p_NaformatujCislo(const QString& pVstupniRetezec, bool pOddelujRady,
                                     int pPocetDesetinnychMist, bool pDejDoUvozovek);
    static QString p_NaformatujBoolean(const QString& pVstupniRetezec, const QString& pRetezecAno,
                                       const QString& pRetezecNe, bool pDejDoUvozovek);
    // "ddmmyyyy", or "dd.mm.yyyy" with the date separator of the report format.
    static QString p_NormalizujDatum(const QDateTime& pDatum, bool pBezOddelovace);
    // "yyyy-mm-dd" -> "dd.mm.yyyy"; any other length the empty text.
    static QString p_PrevratDatum(const QString& pDatum, bool pDoUvozovek);
    // Eight characters: shorter numbers padded with zeros, an empty or longer text blanks.
    static QString p_NormalizujIco(const QString& pIco);
    static QString SlozCisloPopisne(const QString& pPopisne, const QString& pOrientacni);
    static QString p_NormalizovatRetezec(const QString& pText);
    // An empty in-memory table of its own attached to each given link (the module frees
    // them).
    static void p_InicializujDatasety(const QList<TfrxDBDataset*>& pDatasetArray,
                                      QObject* pTempSetOwner = nullptr);
    static void p_SkryjVsechnyStranyReportu(report::Report* pReport);
    static void p_VymazPromenneReportu(report::Report* pReport);
    // ceil((rows x row height + fixed height) / 28)
    static int p_VratPocetStran(float pPocetRadku, float pVyskaRadku, float pPevnaVyska);
    static int p_VratPocetStranDatasetu(TfrxDBDataset* pDataset, float pVyskaRadku, float pPevnaVyska);
    // Offers to save a file the report carries (Base64 data) where the user chooses.
    static void p_NabidniUlozeniVlozenehoSouboru(const QString& pFileName, const QString& pFileData);

    // The save dialog of p_NabidniUlozeniVlozenehoSouboru: proposed name, file type
    // name and mask (both empty without an extension); the chosen file, or empty when
    // the user cancels. Set to the system's dialog; tests put their answer here.
    using TUlozitSouborDialog =
        std::function<QString(const QString& pNavrh, const QString& pTypNazev, const QString& pMaska)>;
    static TUlozitSouborDialog UlozitSouborDialog;
};
