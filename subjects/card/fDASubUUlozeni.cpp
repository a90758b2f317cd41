// The subject card: writing the row with its satellites, the failures of the writes,
// closing and the duplicate checks the save calls.
//
// Everything the save writes into the card's database runs in the database's default
// transaction and is committed once at the end (with retaining). A failure anywhere
// rolls the whole save back and the card stays open with the user's input.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "DASubSluzby.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fDASubUForm.h"
#include "fDASubUInterni.h"
#include "uGlobalEventHandler.h"

using RIdiro::DA_BoxQuestYesNo;
using RIdiro::DA_BoxWarn;
using RIdiro::IDYES;

namespace {

// Turns an empty input into an invalid QVariant so that the column gets NULL instead of an empty
// string. The text is not trimmed, so a single space is still stored as a value.
QVariant textNeboNull(const QString& pText) { return pText.isEmpty() ? QVariant() : QVariant(pText); }

// Firebird error codes looked up with hasCode. The first one starts the single retry in p_Uloz;
// the second one marks exceptions raised inside the database, which p_ChybaZapisu then tells apart
// by the name in their message.
constexpr intptr_t kIscUniqueKeyViolation = 335544665;
constexpr intptr_t kIscExceptionRaised = 335544517;

}  // namespace

// ---------------------------------------------------------------------------
// Closing

bool TfrmDASubU::FormCloseQuery(int pResult) {
    // Focus leaves the edited field first, so that its leave handling can run before the values
    // are read.
    RIdiro::DA_SafeSetFocus(btnOK);
    int vysledek = pResult;
    // fvTryClose works once: it turns whatever result came in into an accepted one, so the card
    // goes through the save, and it is cleared at once so that the next attempt follows its own
    // result again.
    if (fvTryClose) {
        fvTryClose = false;
        vysledek = QDialog::Accepted;
    }
    // p_Uloz handles the failures of the writes itself. This catch is for what is thrown before
    // them, such as by the checks in p_Kontroly; returning false then keeps the card open.
    const auto uloz = [this] {
        try {
            return p_Uloz();
        } catch (const std::exception& e) {
            DA_BoxWarn(DAerror::DA_GetExceptionText(e));
            return false;
        }
    };
    if (vysledek == QDialog::Accepted) return uloz();
    // Without changes the card closes with no question. Yes saves, No goes on to the discard
    // below, and any other answer leaves the card open.
    if (fvModi) {
        const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
        if (odpoved == IDYES) return uloz();
        if (odpoved != RIdiro::IDNO) return false;
    }
    try {
        // Only a record being inserted or edited has something to cancel. A failing cancel is
        // logged and does not stop the closing.
        if (pSet && pSet->state() != db::DataSetState::Browse && pSet->state() != db::DataSetState::Inactive)
            pSet->cancel();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Změny subjektu nelze zrušit"));
    }
    m_ukladani = false;
    return true;
}

// Stamps the current record with the user, the time and the program. Each column is looked up
// first, because setting a field that the data set lacks must not break the post. PRENOS only gets
// its 0 when it is NULL, so an existing value survives, and the program code is cut to 6
// characters.
void TfrmDASubU::pSetBeforePost() {
    db::DataSet& s = *pSet;
    if (s.fieldIndex(QStringLiteral("PRENOS")) >= 0 && s.isNull(QStringLiteral("PRENOS")))
        s.setValue(QStringLiteral("PRENOS"), 0);
    if (s.fieldIndex(QStringLiteral("ZMENIL")) >= 0) s.setValue(QStringLiteral("ZMENIL"), textNeboNull(fvParam.pUserLogin));
    if (s.fieldIndex(QStringLiteral("DAT_ZMEN")) >= 0) s.setValue(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
    if (s.fieldIndex(QStringLiteral("PROG_ZMEN")) >= 0)
        s.setValue(QStringLiteral("PROG_ZMEN"), textNeboNull(TGeh::KodProg(false).left(6)));
}

// ---------------------------------------------------------------------------
// The save

bool TfrmDASubU::p_Uloz() {
    m_ukladani = false;
    pSet->updateRecord();
    // p_Zapis sets fields directly, which needs a record in editing, even when the user has
    // changed nothing.
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
    TSubUlozeni u;
    // p_Kontroly fills u with the decisions for the write, such as whether this is an insert and
    // which seat was chosen. A second pass of p_Zapis uses the same u, so the user is not asked
    // the same things again.
    if (!p_Kontroly(u)) return false;

    // The user's input, to give it back when a write fails after the post.
    QVariantList hodnoty;
    // The copy is taken after the checks but before p_Zapis, so it holds the input without the key
    // and seat links that p_Zapis puts in.
    for (int i = 0; i < pSet->fieldCount(); ++i) hodnoty << pSet->value(i);
    // 0 stands for a record that has no key yet; p_ObnovPoChybe turns it back into NULL.
    const qint64 idPred = pSet->isNull(QStringLiteral("ID_SUB")) ? 0 : pSet->asInt64(QStringLiteral("ID_SUB"));

    db::Transaction* t = pDb->defaultTransaction();
    bool opakovano = false;
    // The loop runs at most twice: once normally and once more after a duplicate key, which
    // opakovano guards.
    for (;;) {
        try {
            p_Zapis(u);
            m_ukladani = true;
            break;
        } catch (const std::exception& e) {
            try {
                if (t->active()) t->rollbackRetaining();
            } catch (const std::exception&) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
            // Browse means that the post went through and a later step failed, so the record has
            // to be reopened with the input. If the post itself did not finish, the record is
            // still in editing and keeps its values.
            if (pSet->state() == db::DataSetState::Browse) p_ObnovPoChybe(hodnoty, u.vkladani, idPred);
            // The cast gives nullptr for anything but a database error, so other exceptions skip
            // the retry and go straight to p_ChybaZapisu.
            const auto* fb = dynamic_cast<const db::FbError*>(&e);
            if (fb && fb->hasCode(kIscUniqueKeyViolation) && !opakovano) {
                // The generator lags behind the table: set it past the highest key in
                // use and write the whole row with its satellites once more.
                opakovano = true;
                try {
                    // With a highest key of 500 the generator is set to 501 and the row takes 501,
                    // so the next subject gets a higher number. A result of 0 is treated as 1,
                    // which gives the row key 2.
                    qint64 max = DIdedi::DA_SqlGetInt64(QStringLiteral("SELECT MAX(ID_SUB) FROM SUBJEKT"), pDb);
                    if (max == 0) max = 1;
                    DIdedi::DA_SqlExec(QStringLiteral("SET GENERATOR GEN_SUBJEKT TO %1").arg(max + 1), pDb);
                    // p_Zapis draws a key only when ID_SUB is NULL, so the second pass keeps this
                    // one. It must be set after p_ObnovPoChybe, which puts the earlier key or NULL
                    // back.
                    pSet->setValue(QStringLiteral("ID_SUB"), max + 1);
                    continue;
                } catch (const std::exception& e2) {
                    // When the generator cannot be moved, this newer failure is the one shown, and
                    // the save ends with the card open.
                    DA_BoxWarn(DAerror::DA_GetExceptionText(e2));
                    return false;
                }
            }
            // True comes back only when the user chose to go on to merging subjects. The card may
            // then close although nothing was written.
            m_ukladani = p_ChybaZapisu(e, u);
            return m_ukladani;
        }
    }
    return true;
}

// Writes the subject in one pass and reports a failure only by throwing; the rollback belongs to
// p_Uloz. Since p_Uloz may call it twice with the same pU, whatever is added before the commit
// must be undone by a rollback and give the same result when repeated.
void TfrmDASubU::p_Zapis(const TSubUlozeni& pU) {
    db::DataSet& s = *pSet;
    const auto txt = [&](const char* f) { return s.asString(QString::fromLatin1(f)); };
    const auto set = [&](const char* f, const QVariant& v) { s.setValue(QString::fromLatin1(f), v); };
    db::Transaction* t = pDb->defaultTransaction();
    // Not the guard: the save ends it as described above.
    if (!t->active()) t->start();
    const bool firmaObec = btnFirma->isChecked() || btnObec->isChecked();

    // 1.
    if (pU.vkladani && s.isNull(QStringLiteral("ID_SUB"))) {
        // A key below 1 counts as a failure. The exception ends in p_Uloz, which rolls back and
        // shows the text.
        const qint64 id = DAdbtlm::DA_GetNewId(pDb, QStringLiteral("SUBJEKT"));
        if (id < 1) throw DAerror::Exception(QStringLiteral("Chyba při pořizování subjektu."));
        set("ID_SUB", id);
    }
    // Read only after the key has been assigned, because the satellite rows and the seat links
    // below all use this number.
    const qint64 idSub = s.asInt64(QStringLiteral("ID_SUB"));
    // 2. Seat links.
    if (firmaObec && btnPro->isChecked()) {
        // A newly chosen seat wins over the remembered one: noveSidlo 70 gives 70 in both links,
        // noveSidlo 0 with fvMemIdNad 40 gives 40, and with neither both links are NULL. In the
        // other branch the subject points to itself, and the condition ID_SUB <> ID_SUBSID used in
        // the queries relies on that to pick out establishments.
        if (pU.noveSidlo > 0) {
            set("ID_SUBSID", pU.noveSidlo);
            set("ID_SUBNAD", pU.noveSidlo);
        } else if (fvMemIdNad < 1) {
            set("ID_SUBSID", QVariant());
            set("ID_SUBNAD", QVariant());
        } else {
            set("ID_SUBSID", fvMemIdNad);
            set("ID_SUBNAD", fvMemIdNad);
        }
    } else {
        set("ID_SUBSID", idSub);
        set("ID_SUBNAD", idSub);
    }
    // 3. Electronic documents.
    if (p_Vid(tsEf)) {
        set("EF_AKTIVNI", grpElFakturace->isChecked() ? 1 : 0);
        set("EF_FORMAT", p_ElFormat(true));
        set("EF_ADRESA", textNeboNull(edtElFakturaceAdresa->text()));
        set("ED_AKTIVNI", grpElDokumenty->isChecked() ? 1 : 0);
        set("ED_FORMAT", p_ElFormat(false));
        set("ED_ADRESA", textNeboNull(edtElDokumentyAdresa->text()));
    }
    // 4. - 6.
    set("VARSYM", textNeboNull(edtVarSym->text()));
    // p_NastavTyp shows either pnlUcet or pnlUcetSingle. When pnlUcet is hidden its inputs say
    // nothing about the account, so UCET and KOD_BAN stay as the record has them.
    if (p_Vid(pnlUcet)) {
        set("UCET", textNeboNull(p_UcetCislo()));
        set("KOD_BAN", textNeboNull(p_UcetKodBanky()));
    }
    set("PREDAVAJICI", chkPredavajici->isChecked() ? 1 : 0);
    // 7. Kind of the establishments.
    if (!pU.vkladani && firmaObec && btnSid->isChecked()) {
        // The same parameters serve the count and the update. Counting first means that the update
        // and the message come only when some establishment has another kind: a seat changed from
        // F to M moves its F establishments to M, and a later save finds none and stays silent.
        const DIdedi::TDASqlParams par = {{QStringLiteral("TYPSUB"), txt("TYPSUB")}, {QStringLiteral("ID_SUB"), idSub}};
        if (DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBJEKT where (ID_SUB <> ID_SUBSID) and (TYPSUB <> "
                                                  ":TYPSUB) and (ID_SUBSID = :ID_SUB)"),
                                   pDb, nullptr, 0, par) > 0) {
            DIdedi::DA_SqlExec(QStringLiteral("update SUBJEKT set TYPSUB = :TYPSUB where ID_SUBSID = :ID_SUB and ID_SUB <> ID_SUBSID"),
                               pDb, par);
            RIdiro::DA_BoxInfo(QStringLiteral("U podřízených provozoven byl nastaven typ subjektu podle sídla na ") +
                               (btnFirma->isChecked() ? QStringLiteral("Firmu") : QStringLiteral("Obec")) + QLatin1Char('.'));
        }
    }
    // 8.
    DIdedi::DA_CheckRequiredFields(s);
    // 10. The row (the documents of step 9 follow it, so that they find their subject).
    s.post();
    // 9.
    if (btnObcan->isChecked() && fvDoklady) p_ZapisDoklady();
    // 11.
    if (pU.ucetZadan) {
        // The bank's name is copied into the account row, so a later change in BANKA does not
        // alter it. The row is inserted after the post because it refers to the subject's key.
        const QString kodBan = edtKodBan->text().trimmed();
        const QString nazban = DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV from BANKA where KOD_BAN = :KOD_BAN"),
                                                       pDb, QString(), nullptr, {{QStringLiteral("KOD_BAN"), kodBan}});
        DIdedi::DA_SqlExec(QStringLiteral("insert into SUB_UCET (ID_SUB, KOD_BAN, UCET, NAZBAN) values (:ID_SUB, :KOD_BAN, "
                                          ":UCET, :NAZBAN)"),
                           pDb,
                           {{QStringLiteral("ID_SUB"), idSub},
                            {QStringLiteral("KOD_BAN"), edtKodBan->text()},
                            {QStringLiteral("UCET"), edtUcet->text()},
                            {QStringLiteral("NAZBAN"), nazban}});
    }
    // 12. Hand-over person.
    if (p_Vid(tsSklad)) {
        // Delete and insert replace the link whether or not one existed. With fvIdPredavajici
        // below 1 only the delete runs, which is how the hand-over person is removed.
        DIdedi::DA_SqlExec(QStringLiteral("delete from SUB_PO where ID_SUB = :ID_SUB"), pDb, {{QStringLiteral("ID_SUB"), idSub}});
        if (fvIdPredavajici >= 1)
            DIdedi::DA_SqlExec(QStringLiteral("insert into SUB_PO (ID_SUB, ID_SUBPO) values (:ID_SUB, :ID_SUBPO)"), pDb,
                               {{QStringLiteral("ID_SUB"), idSub}, {QStringLiteral("ID_SUBPO"), fvIdPredavajici}});
    }
    // 14. The subject leaves its operating unit.
    if (pU.opustitSkupinu > 0) SubSluzby::VyjmoutSubjektZeSkupiny(idSub, pU.opustitSkupinu, pDb, false);
    // 15. Per-subject values.
    if (p_Vid(edtNadoby))
        DAdbtlm::DA_WriteSubParam(pDb, idSub, fvParam.pKodProg, QStringLiteral("PrijemkaMulti"), QStringLiteral("Nadoba"),
                                  edtNadoby->text(), false, false);
    // The data box settings may live in another database than the card. In the same database they
    // are written now and share the single commit; in another one they wait until the subject is
    // committed, so that they never describe a subject that was rolled back.
    const bool schrankaJinde = p_DbCiselniky() != pDb;
    // Id, certificate and subject line are written only when they differ from the values in
    // fvDSId, fvDSCertifikat and fvDSVec. The password is written on each call, encrypted with
    // KlicDatoveSchranky, so whoever reads it needs the same key. pCommit must be false inside the
    // card's transaction, or the save could no longer be rolled back as a whole.
    const auto zapisSchranku = [&](bool pCommit) {
        db::Database* d = p_DbCiselniky();
        const QString sekce = QStringLiteral("DatSchranky");
        if (edtID->text() != fvDSId)
            DAdbtlm::DA_WriteSubParam(d, idSub, QStringLiteral("TLM"), sekce, QStringLiteral("Id"), edtID->text(), pCommit, false);
        if (edtCertifikat->text() != fvDSCertifikat)
            DAdbtlm::DA_WriteSubParam(d, idSub, QStringLiteral("TLM"), sekce, QStringLiteral("Certifikat"),
                                      edtCertifikat->text(), pCommit, false);
        if (edtVec->text() != fvDSVec)
            DAdbtlm::DA_WriteSubParam(d, idSub, QStringLiteral("TLM"), sekce, QStringLiteral("Vec"), edtVec->text(), pCommit,
                                      false);
        DAdbtlm::DA_WriteSubParam(d, idSub, QStringLiteral("TLM"), sekce, QStringLiteral("Heslo"),
                                  ZIRiraz::DA_Encrypt(edtHeslo->text(), SubUInterni::KlicDatoveSchranky), pCommit, false);
    };
    if (p_Vid(tsDatSchr) && !schrankaJinde) zapisSchranku(false);
    // 16. Only for a changed subject.
    if (!pU.vkladani) {
        p_PrepisProvozVParam();
        // Only a changed kind letter, for example F to M, removes the subject's OLM parameters
        // whose section starts with LIST5. Its other parameters stay.
        if (p_TypSub() != fvOldTypSub)
            DIdedi::DA_SqlExec(QStringLiteral("delete from SUB_PARAMS where ID_SUB = :ID_SUB and KOD_PROG = 'OLM' and SEKCE like "
                                              "'LIST5%'"),
                               pDb, {{QStringLiteral("ID_SUB"), idSub}});
        // Establishments carry the seat's NAZEV1, so a change on the seat is copied to the rows
        // that point to it. The seat's own row is left out because it was posted above.
        if (pU.sidloZmeneno)
            DIdedi::DA_SqlExec(QStringLiteral("update SUBJEKT set NAZEV1 = :NAZEV1 where ID_SUBSID = :ID_SUB and ID_SUB <> ID_SUBSID"),
                               pDb, {{QStringLiteral("NAZEV1"), txt("NAZEV1")}, {QStringLiteral("ID_SUB"), idSub}});
    }
    // 13. One commit for the whole subject.
    t->commitRetaining();

    // What lives outside the card's database (or is the user's own setting) follows the
    // commit; a failure there does not undo the saved subject.
    try {
        // Here the write has to commit by itself, since the commit above covers only the card's
        // database.
        if (p_Vid(tsDatSchr) && schrankaJinde) zapisSchranku(true);
        DAdbtlm::DA_WriteDbParamString(pDb, fvParam.pUserLogin, fvParam.pKodProg, QStringLiteral("SUBJEKTY"),
                                       QStringLiteral("LastSubInsTyp"), p_TypSub());
    } catch (const std::exception& e) {
        // The exception must not leave this method: p_Uloz would treat it as a failed save and
        // give the input back for another try, although the subject is already committed.
        DA_BoxWarn(QStringLiteral("Subjekt byl uložen, ale nepodařilo se uložit jeho nastavení.\r\n\r\n") +
                   DAerror::DA_GetExceptionText(e));
    }
}

void TfrmDASubU::p_ObnovPoChybe(const QVariantList& pHodnoty, bool pVkladani, qint64 pIdPred) {
    // The row was posted before the failure; the rollback took it back out of the
    // database, so the data set gets the row into editing again with the input.
    try {
        // A failed insert no longer has a row to return to, so the data set is reopened and a new
        // record started. An existing row is read again after the rollback and put back into
        // editing.
        if (pVkladani) {
            pSet->close();
            pSet->open();
            pSet->insert();
        } else {
            pSet->refreshRecord();
            pSet->edit();
        }
        const int idIdx = pSet->fieldIndex(QStringLiteral("ID_SUB"));
        // Values are matched by position, which holds because both lists come from the same data
        // set. Read-only and calculated fields cannot take a value and are passed over.
        for (int i = 0; i < pSet->fieldCount() && i < pHodnoty.size(); ++i) {
            if (pSet->field(i).readOnly || pSet->field(i).calculated) continue;
            try {
                // The key is not taken from the copied list but from pIdPred: 120 is put back as
                // 120, while 0 becomes NULL, so the next save of a new subject draws a fresh key.
                pSet->setValue(i, i == idIdx ? (pIdPred > 0 ? QVariant(pIdPred) : QVariant()) : pHodnoty.at(i));
            } catch (const std::exception&) {
                // One field that refuses its value is logged and the loop goes on, so the rest of
                // the input still returns.
                DAlog::DA_LogCaught(DAlog::lcSubjects(),
                                    QStringLiteral("Hodnotu pole %1 nelze převzít").arg(pSet->field(i).name));
            }
        }
    } catch (const std::exception& e) {
        DA_BoxWarn(DAerror::DA_GetExceptionText(e));
    }
}

// Translates a failed write into a message the user can act on. False keeps the card open; true is
// returned only after the user agrees to merge. The named cases must stay before the general
// message at the end, and an abort is passed over in silence.
bool TfrmDASubU::p_ChybaZapisu(const std::exception& pE, const TSubUlozeni& pU) {
    if (DAerror::DA_IsAbort(pE)) return false;
    const QString zprava = DAerror::DA_ExceptionMessage(pE);
    const auto* fb = dynamic_cast<const db::FbError*>(&pE);
    // The database exception is recognised by its name in the message text, so renaming it in the
    // database would send this case to the general message.
    if (fb && fb->hasCode(kIscExceptionRaised) && zprava.toUpper().contains(QLatin1String("E_SUB_DUPL_ICO"))) {
        // Facility code 0 belongs to a seat, so the text speaks of two seats; with a code such as
        // 3 it speaks of two subjects with the same IČO and facility.
        const QString sablona = edtKodPro->text().trimmed() == QLatin1String("0")
                                    ? QStringLiteral("Subjekt s IČO %1 a provozem %2 již existuje!\r\n\r\nNelze zadat dvě "
                                                     "sídla subjektu.")
                                    : QStringLiteral("Subjekt s IČO %1 a provozem %2 již existuje!\r\n\r\nNelze zadat dva "
                                                     "subjekty se shodným IČO a provozem.");
        DA_BoxWarn(sablona.arg(edtIco->text(), edtKodPro->text()));
        // The cursor goes to the facility code when the user can change it, otherwise to the IČO.
        p_Fokus(p_Vid(edtKodPro) && edtKodPro->isEnabled() ? static_cast<QWidget*>(edtKodPro) : edtIco);
        return false;
    }
    if (fb && fb->hasCode(kIscExceptionRaised) && zprava.toUpper().contains(QLatin1String("E_SUB_DUPL_TYPBZUJ"))) {
        // Merging is offered only in OLM and only for an existing subject. Declining it shows no
        // further message; the focus moves to the ZÚJ code and the card stays open.
        if (!pU.vkladani && fvParam.pKodProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0) {
            if (DA_BoxQuestYesNo(QStringLiteral("Subjekt %1 již existuje.\r\nChcete přejít na sloučení subjektů?")
                                     .arg(edtNazev1->text())) == IDYES) {
                // The flag tells whoever opened the card to go on with the merge. The edits are
                // dropped first, because returning true lets the card close without saving them.
                fvOtevriSlouceniSubjektu = true;
                try {
                    pSet->cancel();
                } catch (const std::exception&) {
                    DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Úpravy subjektu nelze zrušit"));
                }
                return true;
            }
        } else {
            DA_BoxWarn(QStringLiteral("Subjekt občané obce nesmí být 2x v jedné ZÚJ!."));
        }
        p_Fokus(edtZujKod);
        return false;
    }
    // All three words must appear together for a validation error on the seat link. A mention of
    // ID_SUBNAD is enough on its own.
    const bool validace = zprava.contains(QLatin1String("Validation"), Qt::CaseInsensitive) &&
                          zprava.contains(QLatin1String("error"), Qt::CaseInsensitive) &&
                          zprava.contains(QLatin1String("ID_SUBSID"), Qt::CaseInsensitive);
    if (validace || zprava.toUpper().contains(QLatin1String("ID_SUBNAD"))) {
        DA_BoxWarn(FIsImport ? QStringLiteral("Nelze změnit sídlo na provoz.\r\nPro založení nové provozovny použijte funkci "
                                              "Změna sídla na provoz (Ctrl+F4).")
                             : QStringLiteral("Nelze změnit sídlo na provoz.\r\nPro založení nové provozovny použijte funkci "
                                              "Insert (nový záznam) nebo F2 (kopie záznamu)."));
        p_Fokus(edtZujKod);
        return false;
    }
    DA_BoxWarn(DAerror::DA_GetExceptionText(pE));
    return false;
}

// ---------------------------------------------------------------------------
// Duplicate checks and references of the facility code

bool TfrmDASubU::p_KontrolaDuplicityProvozu(int pPocetZnakuUlice, int pPocetZnakuObce) {
    // True means that the save may go on. Only an establishment of a company or municipality is
    // checked; seats and the other kinds pass at once.
    if (!((btnFirma->isChecked() || btnObec->isChecked()) && btnPro->isChecked())) return true;
    // A count of 0 or less compares the whole text.
    const int nu = pPocetZnakuUlice > 0 ? pPocetZnakuUlice : 60;
    const int no = pPocetZnakuObce > 0 ? pPocetZnakuObce : 48;
    try {
        db::Query q(pDb->defaultTransaction());
        // Only the two lengths are placed into the SQL text; the user's values go in as
        // parameters. With nu = 5 the streets "Dlouhá 12" and "Dlouhá 7" both shorten to "DLOUH"
        // and count as the same.
        q.setSql(QStringLiteral("select * from subjekt where ICO = :ICO and KOD_PRO <> :PROVOZ\r\n and upper(substring(Ulice "
                                "from 1 for %1)) = upper(cast(:ULICE as Varchar(48))) and upper(substring(Obec from 1 for "
                                "%2)) = upper(cast(:OBEC as Varchar(48)))")
                     .arg(nu)
                     .arg(no));
        q.setParam(QStringLiteral("ICO"), edtIco->text().trimmed().toLongLong());
        // The old facility code leaves the edited establishment's own stored row out of the
        // search, even when the user has just changed the code.
        q.setParam(QStringLiteral("PROVOZ"), fvOldProv);
        q.setParam(QStringLiteral("ULICE"), edtUlice->text().left(nu));
        q.setParam(QStringLiteral("OBEC"), edtObec->text().left(no));
        q.execQuery();
        if (q.eof()) return true;
        // No stops here. Otherwise the found establishments are listed and a second question
        // decides, where only Yes lets the save continue.
        if (DA_BoxQuestYesNo(QStringLiteral("Na zvolené adrese již provozovna tohoto subjektu existuje, přejete si pokračovat "
                                            "v ukládání?")) == RIdiro::IDNO)
            return false;
        QString seznam = QStringLiteral("Byly nalezeny následující provozovny s duplicitní adresou:");
        // The query already stands on its first row after the eof test, so the loop reads before
        // it moves.
        for (; !q.eof(); q.next())
            seznam += QStringLiteral("\r\nProvoz %1, %2, %3")
                          .arg(q.asString(QStringLiteral("KOD_PRO")), q.asString(QStringLiteral("ULICE")),
                               q.asString(QStringLiteral("OBEC")));
        seznam += QStringLiteral("\r\n\r\nPřejete si přesto subjekt uložit?");
        return DA_BoxQuestYesNo(seznam) == IDYES;
    } catch (const std::exception&) {
        // A check that cannot be made is logged and does not block the save.
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Provozy se shodnou adresou nelze zjistit"));
        return true;
    }
}

bool TfrmDASubU::p_KontrolaDuplicityObcana(int pPocetZnaku) {
    if (!btnObcan->isChecked()) return true;
    const int n = pPocetZnaku > 0 ? pPocetZnaku : 60;
    // One length applies to all four columns, and all four must match: with n = 3 the surnames
    // "Novák" and "Novotný" are equal, but the first name, street and town still have to agree.
    // Coalesce lets a NULL column equal an empty text; a comparison with NULL would never find the
    // row.
    const QString sql =
        QStringLiteral("select * from subjekt where (1=1) and (ID_SUB <> :ID_SUB)\r\nand (upper(substring(coalesce(JMENO,    '') "
                       "from 1 for %1)) = upper(cast(:JMENO    as Varchar(40))))\r\nand (upper(substring(coalesce(PRIJMENI, '') "
                       "from 1 for %1)) = upper(cast(:PRIJMENI as Varchar(40))))\r\nand (upper(substring(coalesce(ULICE,    '') "
                       "from 1 for %1)) = upper(cast(:ULICE    as Varchar(60))))\r\nand (upper(substring(coalesce(OBEC,     '') "
                       "from 1 for %1)) = upper(cast(:OBEC     as Varchar(48))))")
            .arg(n);
    try {
        db::Query q(pDb->defaultTransaction());
        q.setSql(sql);
        // Leaves the edited citizen out, who would otherwise be reported as a duplicate of
        // himself.
        q.setParam(QStringLiteral("ID_SUB"), pSet->asInt64(QStringLiteral("ID_SUB")));
        q.setParam(QStringLiteral("JMENO"), pSet->asString(QStringLiteral("JMENO")).left(n));
        q.setParam(QStringLiteral("PRIJMENI"), pSet->asString(QStringLiteral("PRIJMENI")).left(n));
        q.setParam(QStringLiteral("ULICE"), pSet->asString(QStringLiteral("ULICE")).left(n));
        q.setParam(QStringLiteral("OBEC"), pSet->asString(QStringLiteral("OBEC")).left(n));
        q.execQuery();
        if (q.eof()) return true;
        return DA_BoxQuestYesNo(QStringLiteral("Občan s tímto jménem a adresou již existuje, přejete si pokračovat v "
                                               "ukládání?")) == IDYES;
    } catch (const std::exception& e) {
        // Unlike the check of establishments, a failure is shown here together with the SQL text.
        // The save still goes on.
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e) + QStringLiteral("\r\n\r\n") + sql);
        return true;
    }
}

// Other records refer to a facility as IČO#code in PARAM. For IČO 12345678 and a change from 1 to
// 2, each value equal to 12345678#1 becomes 12345678#2. This runs before the commit of p_Zapis, so
// a rollback takes it back too.
void TfrmDASubU::p_PrepisProvozVParam() {
    const QString novy = edtKodPro->text();
    if (novy == fvOldProv) return;
    bool ok = false;
    // The number form drops leading zeros, so 00001234 is searched for as 1234, and a text that is
    // not a number gives 0.
    qint64 ico = edtIco->text().trimmed().toLongLong(&ok);
    if (!ok) ico = 0;
    try {
        DIdedi::DA_SqlExec(QStringLiteral("update PARAM set HODNOTA = :NOVA where HODNOTA = :STARA"), pDb,
                           {{QStringLiteral("NOVA"), QString::number(ico) + QLatin1Char('#') + novy},
                            {QStringLiteral("STARA"), QString::number(ico) + QLatin1Char('#') + fvOldProv}});
    } catch (const std::exception&) {
        // Failing to rewrite the references is only logged; nothing is thrown, so p_Zapis goes on
        // to its commit.
        DAlog::DA_LogCaught(DAlog::lcSubjects(),
                            QStringLiteral("Odkazy na číslo provozu v PARAM nelze přepsat"));
    }
}
