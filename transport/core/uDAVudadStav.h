// uDAVudadStav: the states of a transport sheet.
//
// A sheet keeps its local state as a small number in ELP_STAV; SEPNO reports a finer
// state of its own. TVudadStav owns both state tables and every conversion between
// stored number, state, display text, icon and SEPNO state, and draws the state cell
// of transport grids. No other code compares stored state numbers with literals.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

class QPainter;
class TAColumn;
class TADBGrid20;

// Local state; the ordinal is not the stored value (see TVudadStav::VurevIndex).
enum class TStavVUREVTyp { szNil, szOhlaseno, szNeohlaseno, szZruseno, szPotvrzeno, szStornovano };

// One row of the local state table.
struct TStavPrepravyVUREV {
    quint16 StavVUREV = 0;  // the value stored in ELP_STAV
    QString StavVUREVText;
    TStavVUREVTyp StavVUREVTyp = TStavVUREVTyp::szNil;
    int StavVurevIkona = -1;  // index into imgList16; -1 none
};

// How one state is shown.
struct TStavVurevZobrazeni {
    QString Text;
    QString TextShort;
    int Ikona = -1;
    QString Pismeno;
    void Clear();
};

class TVudadStav {
  public:
    TVudadStav() = delete;

    // Images of imgList16 used by the display besides those of the table.
    static constexpr int IkonaNeniProSepno = 258;
    static constexpr int IkonaProSepno = 314;
    static constexpr int IkonaSpecialni = 349;
    static constexpr int IkonaVykricnik = 345;

    // The type of the first row whose stored value is pStav; szNil when none.
    static TStavVUREVTyp VurevStav(int pStav);
    // A field value: nullptr = the field is missing; a null value gives szNil.
    static TStavVUREVTyp VurevStav(const QVariant* pStav);
    // The stored value of the first row of the type (0 for szNil).
    static quint16 VurevIndex(TStavVUREVTyp pStav);
    static QString VurevText(int pStav);
    static QString VurevText(TStavVUREVTyp pStav);
    // The five rows of real states, in table order.
    static QList<TStavPrepravyVUREV> VurevStavy();
    // The stored local value for a SEPNO state code (0 when unknown).
    static quint16 SepnoToVurev(int pStav);
    // The same for a SEPNO state name, compared without regard to case.
    static quint16 SepnoToVurev(const QString& pStav);
    // The codes of the SEPNO states of a local state, in table order.
    static QVector<int> VurevToSepnoStavy(TStavVUREVTyp pStavVurev);
    // For each stored value in order, the SEPNO codes of its state, concatenated.
    static QVector<int> VurevStavyToSepnoStavy(const QVector<int>& pStavyVurev);

    static TStavVurevZobrazeni StavVurevZobrazeni(int pStav, bool pSablona, bool pSepnoNe, bool pKSynchronizaci,
                                                  bool pSpec);
    // From the fields of a transport row (nullptr = missing field). pKSynchronizaci and
    // pSpec may be missing; the other three must be given, else the result stays cleared.
    static TStavVurevZobrazeni StavVurevZobrazeni(const QVariant* pStav, const QVariant* pSablona,
                                                  const QVariant* pSepnoNe, const QVariant* pKSynchronizaci,
                                                  const QVariant* pSpec);

    // Draws the state cell ("cStav") of a transport grid into pCanvas. pRow is the data
    // row of the cell (0-based); -1 takes the row under the cell rectangle.
    static void IkonaStavu(QPainter& pCanvas, TAColumn* pColumn, TADBGrid20* pGrid, const QRect& pRect,
                           bool pJenTextove, bool pShortText, bool pVykricnik, int pRow = -1);

    // The places where IkonaStavu draws; exposed for the state cell's users and tests.
    struct TKresleni {
        bool Zobrazit = false;  // the display was computed
        TStavVurevZobrazeni Zobrazeni;
        bool Vykricnik = false;
        QString Text;        // text mode: what is written
        QPoint TextPos;      // text mode: where
        QPoint IkonaPos;     // icon mode: where the state icon goes (Ikona >= 0)
        QPoint VykricnikPos; // where the mark goes when shown
    };
    static TKresleni KresleniStavu(const QVariant* pStav, const QVariant* pSablona, const QVariant* pSepnoNe,
                                   const QVariant* pKSynchronizaci, const QVariant* pSpec, int pColumnWidth,
                                   const QRect& pRect, bool pJenTextove, bool pShortText, bool pVykricnik);
};
