// DATypZarizeni: the facility-type codes of the register of waste facilities (column
// ZRZ_MOBILNITYP) grouped into the sets the system asks about, with lists for SQL IN
// conditions.
#pragma once

#include <QString>

namespace db {
class DataSet;
}

namespace DATypZarizeni {

class TDATypZarizeni {
  public:
    TDATypZarizeni() = delete;

    // Integer form: the code is in the set. Text form: the text as an integer (-999 when
    // it is none). Field form: false without a data set or field or for NULL, else the
    // field's text through the text form.
    static bool Je_SberAVykup(int pKod);
    static bool Je_SberAVykup(const QString& pKod);
    static bool Je_SberAVykup(const db::DataSet* pDataSet, const QString& pFieldName);
    static bool Je_Sber541(int pKod);
    static bool Je_Sber541(const QString& pKod);
    static bool Je_Sber541(const db::DataSet* pDataSet, const QString& pFieldName);
    static bool Je_MechanickeProcesy(int pKod);
    static bool Je_Zpracovani(int pKod);
    static bool Je_MechanickeZpracovani541(int pKod);
    static bool Je_Zpracovani541(int pKod);

    static QString SberAVykup_CommaSeparated();     // "0, 5, 6, 9, 10"
    static QString Zpracovani_CommaSeparated();     // "1, 2, 3, 4, 7, 8, 11, 12, 13"
    static QString Sber541_CommaSeparated();        // "9, 10"
    static QString Zpracovani541_CommaSeparated();  // "11, 12, 13"

    static int KodZTextu(const QString& pKod);      // the integer, -999 when none
};

}  // namespace DATypZarizeni
