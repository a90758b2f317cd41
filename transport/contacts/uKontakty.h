// uKontakty: a contact person of a subject (SUB_KON) as the other forms read it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace db {
class DataSet;
}

struct TKontaktniOsoba {
    qint64 IdSub = 0;
    qint64 IdKon = 0;
    QString Prijmeni;
    QString Jmeno;
    QString TitPred;
    QString TitZa;
    QString Tel1;
    QString Fax;
    QString Mail1;

    // Empties the seven texts (the keys stay).
    void Init();
    void Fill(const QString& pJmeno, const QString& pPrijmeni, const QString& pTitulPred, const QString& pTitulZa);
    // The same four from the fields JMENO, PRIJMENI, TITULP and TITULZ of the current
    // record (a missing field gives an empty part).
    void Fill(const db::DataSet& pDataSet);
    // Title before, first name, surname and title after joined by blanks, trimmed.
    QString CeleJmenoSTituly() const;
};

class TKontakty {
  public:
    TKontakty() = delete;
    // Clears pKontakt and reads the SUB_KON row of that key on the environment's main
    // database (no database raises); true when found.
    static bool GetKontakt(qint64 pIdKon, TKontaktniOsoba& pKontakt);
};
