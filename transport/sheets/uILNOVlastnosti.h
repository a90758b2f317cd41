// uILNOVlastnosti: the hazardous properties HP 1 to HP 15 of a waste and their hazard
// pictograms, as chapter 6 of an identification sheet lists them.
//
// A sheet keeps its properties in IDLIST.SYMBOL as a list of items separated by
// commas: the property's list number n (not its HP number), or n followed by a
// parenthesised pair "HP-pictogram": HP 4 (n = 9) names its chosen pictogram ("9(4-5)"),
// HP 15 (n = 17) the property whose pictogram stands for it ("17(6-6)").
//
// The pictograms are the nine pictures of the set "IlnoSymboly" (resource prefix
// ":/IlnoSymboly/"), each large ("clp_%d_gif", about 720 pixels, for printing) and small
// ("clp_small_%d_gif", 46 pixels, for forms).
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPainter;
class QRect;

struct TNebezpecnaVlastnost {
    int HP = 0;
    QString Popis;
    int ListIndex = 0;
    QList<int> ImgIndexy;

    void Clear();
    void Fill(int pHP, int pListIndex, const QString& pPopis, const QList<int>& pImgIndexy);
};

class TILNOVlastnosti {
  public:
    TILNOVlastnosti();

    // A copy of the row of that HP; false and a cleared record when there is none.
    bool GetVlastnost(int pHP, TNebezpecnaVlastnost& pVlastnost) const;
    // "HP 3 Hořlavé"; empty for an HP outside the table.
    QString HPPopis(int pHP) const;
    int IndexPodleHP(int pHP) const;     // -1 when none
    int HPPodleIndexu(int pIndex) const;  // -1 when none
    QString SymbolResName(int pImgIndex, bool pMalaVelikost) const;
    // The small picture of the HP's first pictogram (nothing without one or an image).
    void ZobrazSymbol(int pHP, QLabel* pImg) const;
    void ZobrazActualSymbol(int Actual, QLabel* pImg) const;
    // A pictogram choice box: one item per pictogram of the HP (HP 15: of every
    // property), with the code "HP-pictogram"; the item of pHPImgPreset selected.
    void NaplnComboIndexySymbolu(int pHP, QComboBox* pCombo, const QString& pHPImgPreset) const;
    // Draws item Index of such a box into Rect.
    void ComboOnDrawSymbol(int pComboHP, QComboBox* Control, int Index, QPainter& pPainter, const QRect& Rect) const;

    // One item of the list: its list number and pair (-1 when missing; HP 4 and HP 15
    // get their defaults 4-4 and 4-5).
    void ParsePoleSymbol(const QString& pText, int& pIndex, int& pNextHP, int& pImg) const;
    // "HP-pictogram" or a lone HP.
    void ParseHpImg(const QString& pText, int& pHP, int& pImg) const;
    // The trimmed non-empty items; none (nullptr) when there are none.
    std::unique_ptr<QStringList> ParseSymboly(const QString& pSymboly) const;
    // The distinct list numbers above 0 in first-seen order; nullptr when none.
    std::unique_ptr<QList<int>> GetIndexyFromSymboly(const QString& pSymboly) const;
    // The distinct pictograms of the sheet in first-seen order; nullptr when none.
    std::unique_ptr<QList<int>> GetUnikatniImgIndexyFromSymboly(const QString& pSymboly) const;
    // "HP n name" per described item ("<b>HP n</b> name" with tags; HP 15 followed by
    // " (HP m)"); nullptr when none.
    std::unique_ptr<QStringList> GetPopisyFromSymboly(const QString& pSymboly, bool pHtmlTagy) const;

    // "HP " followed by 1 to 15 gets a no-break space after "HP".
    static void HPKodyTvrdeMezery(QString& pText);
    // The descriptions for three print columns (five, five and the rest, each line
    // ended by CR LF) and all of them joined by ", ".
    static void NebezpecneVlastnostiTextoveRadky(const QString& pSymboly, QString& pSl1, QString& pSl2,
                                                 QString& pSl3, QString& pSlVse, bool pHtmlTagy);

    // Gives the picture of pictogram pImgIndex in either size (empty: none). Unset:
    // the resources of the set "IlnoSymboly".
    using TNacteniSymbolu = std::function<QImage(int pImgIndex, bool pMalaVelikost)>;
    static QImage NactiSymbol(int pImgIndex, bool pMalaVelikost);
    // The sheet's n-th pictogram (large) for a template picture named with n
    // ("Symbol3"); false and an empty picture otherwise.
    static bool NactiObrazekNaTPicture(const QString& pNazevImgKomponenty, const QString& pSymboly,
                                       QImage& pPicture, const TNacteniSymbolu& pNacteni = {});
    // All pictograms of the sheet in one picture, in the layout of pRezim (0, 1 or 2;
    // any other leaves the picture empty). The result carries nothing.
    static bool MergeSymbolyNaTPicture(const QString& pSymboly, QImage& pPicture, quint16 pRezim,
                                       const TNacteniSymbolu& pNacteni = {});

  private:
    QList<TNebezpecnaVlastnost> FVlastnosti;
};
