// uDSOdlozeneBilance: the lines of an import kept apart until they can be stored.
// A report lists its wastes before the partners their lines name, and a line is stored
// with its partner's subject: the import's one walk of the file gives each line here,
// and once the subjects are stored it takes them back in the file's order, a part at a
// time. The lines lie in a work file of their own (in a private folder of the user's
// temporary folder, removed with the object), so that what the import holds does not
// grow with them: a report of a million lines is never held whole.
//
//     TOdlozeneBilance bilance;
//     bilance.Pridej(radek);                       // every line as the walk reads it
//     bilance.Projdi([&](const TDS2012Odpad& r) { return uloz(r); });
//
// TOdlozeneZaznamy is the work file for records of another kind (a composting report's
// quantities): a class over it writes and reads its record through the stream.
//
// Raises DAerror::Exception with the Czech reason when the work file cannot be made,
// written or read back (a full disc included).
#pragma once

#include <QDataStream>
#include <QTemporaryFile>
#include <functional>

#include "uDS2012Zaznamy.h"

class TOdlozeneZaznamy {
  public:
    TOdlozeneZaznamy();
    ~TOdlozeneZaznamy();
    TOdlozeneZaznamy(const TOdlozeneZaznamy&) = delete;
    TOdlozeneZaznamy& operator=(const TOdlozeneZaznamy&) = delete;

    qint64 Pocet() const { return m_pocet; }

  protected:
    // One record written by pZapis.
    void pridej(const std::function<void(QDataStream&)>& pZapis);
    // The records from the first, in the order they were given, each read by pKazdy from
    // the stream; pKazdy's false stops (false).
    bool projdi(const std::function<bool(QDataStream&)>& pKazdy);

  private:
    [[noreturn]] void chyba(const QString& pCo) const;
    QTemporaryFile m_soubor;
    QDataStream m_zapis;
    qint64 m_pocet = 0;
};

class TOdlozeneBilance : public TOdlozeneZaznamy {
  public:
    void Pridej(const TDS2012Odpad& pRadek);
    // The lines from the first, in the order they were given; pKazdy's false stops (false).
    bool Projdi(const std::function<bool(const TDS2012Odpad&)>& pKazdy);
};
