// uXmlObalka: the XML envelope of the electronic annual reports of 2009 to 2011.
//
// An envelope (root F_ODPHLAS_S or F_ODPHLAS_U, also in lower case) describes the
// report and its sender in its element "popis"; its attribute "mzp_verze" names the
// envelope version.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

enum TVerzeObalky : quint8 {
    verMZP_ODPADY_2011_A_S,
    verMZP_ODPADY_2011_A_U,
    verMZP_ODPADY_2010_B_S,
    verMZP_ODPADY_2010_B_U,
    verMZP_ODPADY_2009_A_S,
    verMZP_ODPADY_2009_A_U,
    verUnknow
};

class TXmlObalka {
  public:
    virtual ~TXmlObalka() = default;

    virtual void NactiSoubor(const QString& pFileName) = 0;
    virtual void NaplnFormular(QWidget* pForm) = 0;

    // The version of a file's envelope; verUnknow for anything else (never raises).
    static TVerzeObalky GetVerzeObalky(const QString& pFileName);
    // "MZP_ODPADY_2011_A_S" ...; "neznámá verze" for verUnknow.
    static QString GetPopisVerze(TVerzeObalky pVerze);
};
