// The operations of the identification-sheet list that change sheets: a new sheet,
// editing (a template is only viewed), deleting, the guard before every post, a copy
// of the current sheet, own sheets from the marked templates, deleting all shown and
// the start of the bulk completion of marked sheets. They work on the list's data
// set and what the list tells them of its state (TIdLSeznam).
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "fIdLU.h"

namespace db {
class Database;
class DataSet;
}  // namespace db

// What the operations need of the list window.
struct TIdLSeznam {
    db::DataSet* setIdL = nullptr;          // the list; its insert text is the copies' statement
    QDate DatumOd;                          // the list's reference date
    qint64 IdSub = 0;                       // the list's subject (bulk completion)
    bool PresSablonu = false;               // "IlnoPresSablonu": new sheets start from a template
    bool PridelSub = false;                 // "IlnoPridelSub": the editor assigns sheets to subjects
    std::function<void()> Napoveda;         // the editor's help
    std::function<bool()> RezimSablon;      // the list shows templates
    std::function<void()> VypniSablony;     // switches template mode off (reloads the list)
    std::function<void()> Obnov;            // the list's refresh (keeps or finds the row)
    std::function<void()> PrepocitejPocet;  // the record count
    TLovUpresneni LovUpresneni;
    TValidaceOdpadu ValidaceOdpadu;
    // The bulk completion dialogs: of the producer (true) or of the person who
    // filled the sheets in (false), for the list's subject.
    std::function<void(bool pPuvodce, qint64 pIdSub)> HromadneDoplneni;
};

namespace TIdLOperace {

// The key of a new sheet; unset: the key procedure of IDLIST (tests fail it here).
extern std::function<qint64(db::Database* pDb)> NovyKlic;

// Puts the guard before every post on the list's data set.
void Pripoj(TIdLSeznam& pSeznam);
// The guard: stamps the change and refuses templates (warning, then a silent abort).
void PredUlozenim(db::DataSet& pSet);

void Nova(TIdLSeznam& pSeznam);
void Uprav(TIdLSeznam& pSeznam);
void Smaz(TIdLSeznam& pSeznam);
void Kopie(TIdLSeznam& pSeznam);
void KopieZeSablon(TIdLSeznam& pSeznam);
void SmazVse(TIdLSeznam& pSeznam);
void HromadneDoplneni(TIdLSeznam& pSeznam, bool pPuvodce);

// The description of a copy: pPripona alone for none, else appended in brackets,
// at most 60 characters.
QString PopisKopie(const QVariant& pPopis, const QString& pPripona);

}  // namespace TIdLOperace
