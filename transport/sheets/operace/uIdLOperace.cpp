/*
 * Carries out the commands that add, change and delete sheets on the data set the list window
 * lends in TIdLSeznam. New and edited sheets go through the modal editor on the list's current
 * record, while copies run the list's own insert statement in its transaction, with parameters
 * taken from a source row. After a change the window is told through its callbacks to reload, to
 * leave template mode or to count again. PredUlozenim has to be attached by Pripoj before posting;
 * the copies do not pass through it and set the stamps themselves.
 */
#include "uIdLOperace.h"

#include <QApplication>
#include <QDateTime>
#include <memory>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fIdLU.h"
#include "fIdLUsmall.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

namespace TIdLOperace {

std::function<qint64(db::Database*)> NovyKlic;

namespace {

const QString kChybaKlice = QStringLiteral("Chyba při pořizování identifikačního listu.");

// A closed or empty list has no current record, so commands on one sheet end quietly here.
bool maRadek(db::DataSet* pSet) {
    return pSet && pSet->active() && !pSet->isEmpty();
}

qint64 novyKlic(db::Database* pDb) {
    return NovyKlic ? NovyKlic(pDb) : DAdbtlm::DA_GetNewId(pDb, QStringLiteral("IDLIST"));
}

bool otazka(const QString& pText) {
    return RIdiro::DA_MessageBox(pText, QStringLiteral("Dotaz"),
                                 RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) == RIdiro::IDYES;
}

// The callbacks of the list are optional; an unset one is skipped, since calling an empty
// std::function throws.
void obnov(TIdLSeznam& s) {
    if (s.Obnov) s.Obnov();
}
void prepocitej(TIdLSeznam& s) {
    if (s.PrepocitejPocet) s.PrepocitejPocet();
}
bool rezimSablon(TIdLSeznam& s) {
    return s.RezimSablon && s.RezimSablon();
}

// The list's insert statement over the list's transaction.
std::unique_ptr<db::Query> vlozeni(TIdLSeznam& s) {
    // Copies depend on the insert text of the list, so its absence is reported in words before a
    // statement is prepared.
    if (s.setIdL->insertSql().trimmed().isEmpty())
        throw DAerror::Exception(
            QStringLiteral("Seznam identifikačních listů nemá příkaz pro vložení záznamu."));
    auto q = std::make_unique<db::Query>(s.setIdL->transaction());
    q->setSql(s.setIdL->insertSql());
    q->prepare();
    return q;
}

// Every parameter from the source's field of the same name (none: null), then the
// fields of a new own sheet.
template <typename Zdroj>
void vyplnKopii(db::Query& q, const Zdroj& pHodnota, qint64 pId, const QString& pPripona) {
    // Every parameter is set on each call, because KopieZeSablon reuses one prepared query and a
    // value of the previous template must not stay in it. The lines below then override what a
    // copy may not inherit, so they have to come second.
    for (const QString& p : q.paramNames()) q.setParam(p, pHodnota(p));
    const auto nastav = [&q](const char* pJmeno, const QVariant& v) {
        // The insert text belongs to the list and need not name all these columns.
        if (q.hasParam(QLatin1String(pJmeno))) q.setParam(QLatin1String(pJmeno), v);
    };
    nastav("ID_IDL", pId);
    nastav("POPIS", PopisKopie(pHodnota(QStringLiteral("POPIS")), pPripona));
    nastav("SABLONA", 0);
    nastav("ID_SAB", QVariant());
    nastav("DAT_ZMEN", QDateTime::currentDateTime());
    nastav("ZMENIL", TGeh::UserLogin(false).left(40));
}

// After new sheets: own sheets shown, standing on pId.
void naNovy(TIdLSeznam& s, qint64 pId) {
    // Leaving template mode reloads the list by itself, so a separate refresh is needed just in
    // the other case. The key is located after the reload, which would lose the position.
    if (rezimSablon(s) && s.VypniSablony)
        s.VypniSablony();
    else
        obnov(s);
    if (s.setIdL->active()) s.setIdL->locate(QStringLiteral("ID_IDL"), pId);
    prepocitej(s);
}

}  // namespace

// "Oleje" with "kopie" gives "Oleje (kopie)". The limit applies to the whole text, so a
// description of 58 characters keeps just the space and the opening bracket of the suffix.
QString PopisKopie(const QVariant& pPopis, const QString& pPripona) {
    const QString stary = pPopis.isNull() ? QString() : pPopis.toString();
    if (stary.isEmpty()) return pPripona.left(60);
    return (stary + QStringLiteral(" (") + pPripona + QLatin1Char(')')).left(60);
}

void PredUlozenim(db::DataSet& pSet) {
    // Values can be set just while a record is being edited or inserted; in other states there is
    // nothing to stamp.
    if (pSet.state() != db::DataSetState::Edit && pSet.state() != db::DataSetState::Insert) return;
    if (pSet.fieldIndex(QStringLiteral("DAT_ZMEN")) >= 0)
        pSet.setValue(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
    if (pSet.fieldIndex(QStringLiteral("ZMENIL")) >= 0)
        pSet.setValue(QStringLiteral("ZMENIL"), TGeh::UserLogin(false).left(40));
    const int sablona = pSet.fieldIndex(QStringLiteral("SABLONA"));
    // The abort exception leaves beforePost and so stops the post. Nova sets SABLONA to 0 in
    // advance, which lets new sheets pass.
    if (sablona >= 0 && pSet.value(sablona).toLongLong() == 1) {
        RIdiro::DA_BoxWarn(
            QStringLiteral(" Z programu OLM8 nelze vkládat šablony! Tuto činnost smí provádět pouze "
                           "firma Tolmark s.r.o."));
        throw DAerror::EAbort();
    }
}

void Pripoj(TIdLSeznam& pSeznam) {
    // Assigns the handler outright, so a beforePost set earlier on this data set is replaced.
    if (pSeznam.setIdL) pSeznam.setIdL->beforePost = [](db::DataSet& s) { PredUlozenim(s); };
}

namespace {
// The editor over the list's current record, set up as the list is.
void nastavEditor(TfrmIdLU& pEditor, TIdLSeznam& s) {
    pEditor.fvDateFrom = s.DatumOd;
    pEditor.FPresSablonu = s.PresSablonu;
    pEditor.FPridelSub = s.PridelSub;
    pEditor.FHelp = s.Napoveda;
    pEditor.FLovUpresneni = s.LovUpresneni;
}
}  // namespace

void Nova(TIdLSeznam& s) {
    if (!s.setIdL) return;
    TfrmIdLU editor(s.setIdL, QApplication::activeWindow());
    nastavEditor(editor, s);
    if (s.PresSablonu) {
        QString kod, ktg;
        // Leaving the small dialog ends the command before append, so there is no half-made record
        // to cancel.
        if (!TfrmIdLUsmall::OpenForm(s.setIdL->database(), kod, ktg)) return;
        editor.Predvyplnit(kod, ktg);
    }
    s.setIdL->append();
    // Sheets made here are the user's own, also in template mode.
    if (s.setIdL->fieldIndex(QStringLiteral("SABLONA")) >= 0) s.setIdL->setValue(QStringLiteral("SABLONA"), 0);
    editor.fvSabl = rezimSablon(s);
    editor.FValidaceOdpadu = s.ValidaceOdpadu;  // new sheets only
    try {
        editor.exec();
    } catch (...) {
        // An exception would leave the list in insert state, so the record is cancelled before the
        // exception goes on to the caller.
        if (s.setIdL->state() == db::DataSetState::Insert) s.setIdL->cancel();
        throw;
    }
    // The editor posts or cancels the record; nothing is left half inserted.
    if (s.setIdL->state() == db::DataSetState::Insert) s.setIdL->cancel();
    obnov(s);
    prepocitej(s);
}

void Uprav(TIdLSeznam& s) {
    if (!maRadek(s.setIdL)) return;
    TfrmIdLU editor(s.setIdL, QApplication::activeWindow());
    nastavEditor(editor, s);
    // The record goes into edit state for templates too; fvSabl tells the editor which kind it
    // has. An edit still open when the editor closes is cancelled below.
    s.setIdL->edit();
    editor.fvSabl = rezimSablon(s);
    try {
        editor.exec();
    } catch (...) {
        if (s.setIdL->state() == db::DataSetState::Edit) s.setIdL->cancel();
        throw;
    }
    if (s.setIdL->state() == db::DataSetState::Edit) s.setIdL->cancel();
    obnov(s);
}

void Smaz(TIdLSeznam& s) {
    if (!maRadek(s.setIdL)) return;
    // The count is taken again just when the deletion reports success, not after the user
    // declines.
    if (DIdedi::DA_DeleteRecord(*s.setIdL, QStringLiteral("Přejete si smazat vybraný identifikační list?"),
                                true))
        prepocitej(s);
}

void Kopie(TIdLSeznam& s) {
    if (!maRadek(s.setIdL)) return;
    if (!otazka(QStringLiteral("Bude vytvořena kopie identifikačního listu.\r\n\r\nPřejete si pokračovat?")))
        return;
    db::DataSet& zdroj = *s.setIdL;
    // The key is fetched before the insert is built, so a failure ends with a warning and nothing
    // written.
    const qint64 id = novyKlic(zdroj.database());
    if (id <= 0) {
        RIdiro::DA_BoxWarn(kChybaKlice);
        return;
    }
    auto q = vlozeni(s);
    vyplnKopii(
        *q,
        [&zdroj](const QString& pPole) {
            // A parameter without a field of that name in the list becomes null.
            const int i = zdroj.fieldIndex(pPole);
            return i < 0 ? QVariant() : zdroj.value(i);
        },
        id, QStringLiteral("kopie"));
    q->execQuery();
    // Committing with the transaction kept alive stores the copy before naNovy reloads the list.
    zdroj.transaction()->commitRetaining();
    naNovy(s, id);
    RIdiro::DA_BoxInfo(QStringLiteral("Kopie identifikačního listu byla úspěšně vytvořena."));
}

void KopieZeSablon(TIdLSeznam& s) {
    if (!s.setIdL) return;
    if (!otazka(
            QStringLiteral("Chcete provést import identifikačních listů z označených šablon identifikačních "
                           "listů?\r\n\r\nPřejete si pokračovat?")))
        return;
    db::Transaction* t = s.setIdL->transaction();
    db::TransactionGuard guard(t);
    // The marked templates, read whole before the first insert.
    QList<QVariantMap> sablony;
    {
        db::Query q(t);
        q.setSql(
            QStringLiteral("select I.* from IDLIST I join IDLIST_VYBER V on V.ID_IDL = I.ID_IDL "
                           "where V.UZIV = :UZIV and I.SABLONA = 1 order by I.ID_IDL"));
        q.setParam(QStringLiteral("UZIV"), TGeh::UserLogin(false));
        for (q.execQuery(); !q.eof(); q.next()) {
            QVariantMap radek;
            // Names are stored in upper case and looked up the same way, so the case used in the
            // insert text does not matter.
            for (int i = 0; i < q.fieldCount(); ++i) radek.insert(q.fieldInfo(i).name.toUpper(), q.value(i));
            sablony << radek;
        }
    }
    if (sablony.isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral(
            "Nebyla označena žádná označená šablona. Žádný identifikační list nebude naimportován."));
        return;
    }
    auto q = vlozeni(s);
    // A run that cannot finish leaves nothing of itself behind.
    DIdedi::DA_SqlExec(QStringLiteral("SAVEPOINT IDL_IMPORT"), s.setIdL);
    qint64 prvni = 0;
    const int pocet = int(sablony.size());
    try {
        for (int i = 0; i < pocet; ++i) {
            const int radek = i + 1;
            // Percent of the current row: with three templates the steps show 33, 66 and 100. The
            // list is not empty here, so the division has a divisor.
            DAwait::DA_WaitShow(
                QStringLiteral("Import identifikačního listu (%1 z %2)").arg(radek).arg(pocet), QString(),
                quint8(radek * 100 / pocet));
            const qint64 id = novyKlic(s.setIdL->database());
            if (id <= 0) {
                DAwait::DA_WaitClose();
                // One missing key takes back the copies already inserted as well; the import is
                // all or nothing.
                DIdedi::DA_SqlExec(QStringLiteral("ROLLBACK TO SAVEPOINT IDL_IMPORT"), s.setIdL);
                RIdiro::DA_BoxWarn(kChybaKlice);
                return;
            }
            const QVariantMap& sablona = sablony[i];
            vyplnKopii(
                *q, [&sablona](const QString& pPole) { return sablona.value(pPole.toUpper()); }, id,
                QStringLiteral("kopie ze šablony"));
            q->execQuery();
            // Remembers the first new sheet, on which the list stands afterwards.
            if (prvni == 0) prvni = id;
            DAwait::DA_WaitClose();
        }
    } catch (...) {
        DAwait::DA_WaitClose();
        DIdedi::DA_SqlExec(QStringLiteral("ROLLBACK TO SAVEPOINT IDL_IMPORT"), s.setIdL);
        throw;
    }
    guard.commitRetaining();
    naNovy(s, prvni);
    RIdiro::DA_BoxInfo(
        QStringLiteral("Import z označených šablon identifikačních listů byl úspěšně proveden."));
}

void SmazVse(TIdLSeznam& s) {
    if (!s.setIdL || !s.setIdL->active()) return;
    if (RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Přejete si smazat všechny zobrazené identifikační listy?")) != RIdiro::IDYES)
        return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
            "Budou smazány všechy zobrazené identifikační listy!\r\nOpravdu si přejete pokračovat?")) !=
        RIdiro::IDYES)
        return;
    DAwait::DA_WaitShow(QStringLiteral("Probíhá mazání identifikačních listů ..."), QString());
    bool chyba = false;
    try {
        s.setIdL->first();
        // The loop advances by deleting: the row that remove takes away makes room for the next
        // one until the set is empty.
        while (!s.setIdL->isEmpty()) {
            s.setIdL->remove();
            // Lets the wait window repaint during a long run.
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        chyba = true;
        DAwait::DA_WaitClose();
        RIdiro::DA_BoxWarn(
            DAerror::DA_ErrorMessage(QStringLiteral("Chyba při mazání identifikačních listů!"), e));
    }
    DAwait::DA_WaitClose();
    // What was deleted stays deleted, also after an error.
    if (s.setIdL->transaction()->active()) s.setIdL->transaction()->commitRetaining();
    // After an error the count is not refreshed, though the sheets deleted before it are committed
    // above.
    if (!chyba) prepocitej(s);
}

void HromadneDoplneni(TIdLSeznam& s, bool pPuvodce) {
    if (!s.setIdL) return;
    const qint64 pocet = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select count(*) from IDLIST_VYBER where UZIV = :UZIV"), s.setIdL, nullptr, 0,
        DIdedi::TDASqlParams{{QStringLiteral("UZIV"), TGeh::UserLogin(false)}});
    if (pocet <= 0) {
        RIdiro::DA_BoxInfo(QStringLiteral("Nebyl označen žádný identifikační list!"));
        return;
    }
    // The dialogs belong to the window and come in as a callback; the marks themselves are read by
    // user name from IDLIST_VYBER.
    if (s.HromadneDoplneni) s.HromadneDoplneni(pPuvodce, s.IdSub);
    obnov(s);
}

}  // namespace TIdLOperace
