// The subject card: opening for a new, changed, copied or transport-participant subject.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubSluc.h"
#include "fDASubUForm.h"
#include "uSlucParams.h"

// Opens the subject card as a modal dialog and, once it closes, may go on to the merge of two
// subjects. Otevri builds the card, p_Priprav points its single-row data set at the subject and
// leaves it in edit or insert state, and the result goes back through the caller's id and
// parameters. Handlers registered by Install let other code reach the card without calling the
// form class directly, and the merge is reached through a global handler in the same way.
// Preparation must succeed before the dialog runs, because the dialog works on the data set opened
// there.
TDAOtevriSlouceniSubjektu DA_OtevriSlouceniSubjektuHandler;

bool DA_OtevriSlouceniSubjektu(qint64& pIdA, qint64& pIdB, const TSlucParams& pParams,
                               const TCisSubEvent& pCisSubEvent, db::Database* pDb, bool pPrehled,
                               db::Database* pDbFile) {
    // With no handler registered the call reports false and leaves both ids as they were.
    if (!DA_OtevriSlouceniSubjektuHandler) return false;
    return DA_OtevriSlouceniSubjektuHandler(pIdA, pIdB, pParams, pCisSubEvent, pDb, pPrehled, pDbFile);
}

namespace {

// Every column the card writes to SUBJEKT, apart from the key ID_SUB. Insert, update and parameter
// lists are all built from this one array, so a column missing here is read by the select but not
// saved.
const char* const kSloupce[] = {
    "ID_SUBSID", "ID_SUBNAD",  "KOD_PRO",    "TYPSUB",     "TYPZAR",     "NAZEV1",        "NAZEV2",     "PRIJMENI",
    "JMENO",     "TITULP",     "TITULZ",     "ULICE",      "OBEC",       "PSC",           "NUTS2",      "NUTS3",
    "NUTS4",     "NUTS5",      "KOD_STAT",   "KOD_OKEC",   "ICO",        "DIC",           "SIPO",       "KOD_BAN",
    "UCET",      "IBAN",       "NAZBAN",     "RC1",        "RC2",        "OBCANKA",       "TEL",        "FAX",
    "MAIL",      "WEB",        "POZN",       "NAZEV1F",    "NAZEV2F",    "ULICEF",        "OBECF",      "PSCF",
    "ZNAK",      "POCETPROV",  "SBERKOMUN",  "KOD_INTER",  "UCETOSNODB", "OZNEVID",       "ZARMIMO",    "IMPORT",
    "ZANIK",     "SOURX",      "SOURY",      "PRUKAZTYP",  "DATNAROZ",   "ID_SAPSUBJEKT", "IDENTBEZIC", "SPAROVAN",
    "AIFO",      "AKTISZR",    "VARSYM",     "SYMSPEC",    "ICZ",        "PREDAVAJICI",   "ZMENIL",     "DAT_ZMEN",
    "INFO_ZMEN", "PROG_ZMEN",  "ICP",        "INTERNI_ICP", "EF_AKTIVNI", "EF_FORMAT",    "EF_ADRESA",  "IMPORTOVAL",
    "ED_AKTIVNI", "ED_FORMAT", "ED_ADRESA",  "ICS",        "ICOB",       "EXT_IDENT"};

// Shared by the select and the refresh, so a refreshed row has the same columns as the opened one.
// The left join keeps subjects that have no SUB_PO row; their ID_SUBPO is null.
QString selectSubjektu() {
    return QStringLiteral("select\nSUB_PO.ID_SUBPO,\nSUBJEKT.*\nfrom SUBJEKT\nleft join SUB_PO on SUB_PO.ID_SUB = SUBJEKT.ID_SUB");
}

// Builds all five statements for one subject. For an id with no row, such as that of a new
// subject, the select comes back empty but still supplies the columns.
void nastavPrikazy(db::DataSet& pSet, qint64 pId) {
    pSet.setSelectSql(selectSubjektu() + QStringLiteral("\nwhere SUBJEKT.ID_SUB =") + QString::number(pId));
    pSet.setRefreshSql(selectSubjektu() + QStringLiteral("\nwhere SUBJEKT.ID_SUB = :OLD_ID_SUB"));
    pSet.setDeleteSql(QStringLiteral("delete from SUBJEKT where ID_SUB = :OLD_ID_SUB"));
    QStringList sl, par, upd;
    // Each column yields three pieces: ICO gives "ICO" and ":ICO" for the insert and "ICO = :ICO"
    // for the update.
    for (const char* c : kSloupce) {
        const QString s = QString::fromLatin1(c);
        sl << s;
        par << QLatin1Char(':') + s;
        upd << s + QStringLiteral(" = :") + s;
    }
    // ID_SUB is put in front by hand because the array leaves it out; the update therefore does
    // not change the key and only uses it to find the row.
    pSet.setInsertSql(QStringLiteral("insert into SUBJEKT (ID_SUB, ") + sl.join(QStringLiteral(", ")) +
                      QStringLiteral(")\nvalues (:ID_SUB, ") + par.join(QStringLiteral(", ")) + QLatin1Char(')'));
    pSet.setUpdateSql(QStringLiteral("update SUBJEKT set ") + upd.join(QStringLiteral(", ")) +
                      QStringLiteral("\nwhere ID_SUB = :OLD_ID_SUB"));
}

// Needs an open data set, since it looks columns up by name; a column that is not found gives a
// negative index and is skipped.
void nastavPole(db::DataSet& pSet) {
    const int ico = pSet.fieldIndex(QStringLiteral("ICO"));
    // Eight zero placeholders keep the leading zeros of a numeric ICO, so 123456 shows as
    // 00123456.
    if (ico >= 0) pSet.field(ico).displayFormat = QStringLiteral("00000000");
    for (const char* f : {"SOURX", "SOURY"}) {
        const int i = pSet.fieldIndex(QString::fromLatin1(f));
        if (i >= 0) pSet.field(i).displayFormat = QStringLiteral("#,##0.00");
    }
    const int dn = pSet.fieldIndex(QStringLiteral("DATNAROZ"));
    if (dn >= 0) pSet.field(dn).displayFormat = QStringLiteral("dd.mm.yyyy");
    // ID_SUBPO comes from the joined table and is in none of the write statements. The read-only
    // flag also makes the copy loop and the beforePost loop pass over it.
    const int po = pSet.fieldIndex(QStringLiteral("ID_SUBPO"));
    if (po >= 0) pSet.field(po).readOnly = true;
}

}  // namespace

void TfrmDASubU::Install() {
    DA_OtevriSubjektHandler = [](qint64& pId, TSubParam& pParam) { return Otevri(pId, pParam); };
    // The card offers the merge of subjects through the merge form.
    TfrmDASubSluc::Install();
}

// Returns false only when a copy cannot get its new id or its KOD_PRO; in that case the user has
// already seen the message. Other paths return true with the row ready for editing.
bool TfrmDASubU::p_Priprav(qint64& pId, const TSubParam& pParam) {
    fvParam = pParam;
    pDb = pParam.pDbMain;
    if (!pDb->connected()) pDb->open();
    db::Transaction* t = pDb->defaultTransaction();
    // Left open for the card's data set.
    if (!t->active()) t->start();
    if (!pSet) {
        pSet = std::make_unique<db::DataSet>(t);
        pSet->setName(QStringLiteral("pSet"));
    }
    // The set must be closed before it gets another transaction and other statements.
    if (pSet->active()) pSet->close();
    pSet->setTransaction(t);
    nastavPrikazy(*pSet, pId);
    // Both callbacks are attached before the set is opened, so they are in place for the append or
    // insert further down. The flags start at 0 rather than null.
    pSet->onNewRecord = [](db::DataSet& s) {
        for (const char* f : {"SBERKOMUN", "ZARMIMO", "PREDAVAJICI", "EF_AKTIVNI", "ED_AKTIVNI"})
            if (s.fieldIndex(QString::fromLatin1(f)) >= 0) s.setValue(QString::fromLatin1(f), 0);
        s.setValue(QStringLiteral("ZMENIL"), QStringLiteral("USER"));
        s.setValue(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
    };
    // Capturing this is sound because the card owns the data set. Empty texts are turned to null
    // first, so pSetBeforePost already sees the cleaned row. Only zero-length text counts: a
    // single space is kept.
    pSet->beforePost = [this](db::DataSet& s) {
        // An empty text is stored as null.
        for (int i = 0; i < s.fieldCount(); ++i) {
            const db::DataSetField& f = s.field(i);
            if (f.readOnly || f.calculated) continue;
            if ((f.type == db::FieldType::VarChar || f.type == db::FieldType::Char) && !s.value(i).isNull() &&
                s.value(i).toString().isEmpty())
                s.setValue(i, QVariant());
        }
        pSetBeforePost();
    };
    pSet->open();
    nastavPole(*pSet);

    if (pParam.pKopieSubjektu) {
        // Copy of the subject in the row.
        const auto chyba = [] {
            RIdiro::DA_MessageBox(QStringLiteral("Chyba při pořizování subjektu."), RIdiro::rsUpozorneni(),
                                  RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
            return false;
        };
        // The id and the KOD_PRO are both obtained before append, so a failure leaves no
        // half-filled new row behind.
        const qint64 noveId = DAdbtlm::DA_GetNewId(pDb, QStringLiteral("SUBJEKT"));
        pId = noveId;
        if (noveId < 1) return chyba();
        qint32 kodPro = 0;
        const QString typ = pSet->asString(QStringLiteral("TYPSUB"));
        // Only kinds F and M get the next KOD_PRO for their ICO; a copy of any other kind keeps
        // the initial 0 and is stored with "0".
        if (typ == QLatin1String("F") || typ == QLatin1String("M")) {
            if (!DA_DalsiKodProvozu(static_cast<qint32>(pSet->asInt64(QStringLiteral("ICO"))), pDb, kodPro)) return chyba();
        }
        // The values are taken out before append, because append makes the new blank row current
        // and the source row could no longer be read.
        QVariantList hodnoty;
        for (int i = 0; i < pSet->fieldCount(); ++i) hodnoty << pSet->value(i);
        pSet->append();
        for (int i = 0; i < pSet->fieldCount(); ++i) {
            const db::DataSetField& f = pSet->field(i);
            // The key is skipped here and set from the new id below. The other writable values
            // replace the defaults given by onNewRecord.
            if (f.readOnly || f.calculated || f.name == QLatin1String("ID_SUB")) continue;
            pSet->setValue(i, hodnoty.at(i));
        }
        pSet->setValue(QStringLiteral("ID_SUB"), noveId);
        // The links to other subjects and the identifiers below belong to the source subject, so
        // the copy starts without them. This has to follow the loop, which has just filled them
        // in.
        pSet->setValue(QStringLiteral("ID_SUBSID"), QVariant());
        pSet->setValue(QStringLiteral("ID_SUBNAD"), QVariant());
        pSet->setValue(QStringLiteral("KOD_PRO"), QString::number(kodPro));
        for (const char* f : {"ICZ", "ICP", "INTERNI_ICP", "ICS", "ICOB"}) pSet->setValue(QString::fromLatin1(f), QVariant());
        return true;
    }

    // A positive id edits the existing row; zero or a negative id starts a new one.
    if (pId > 0) {
        pSet->edit();
    } else {
        pSet->insert();
        if (!pParam.pPredvyplnitObec.isEmpty()) pSet->setValue(QStringLiteral("OBEC"), pParam.pPredvyplnitObec);
        // A prefilled document number wins over a participant: when both are given, the
        // participant is not read.
        if (!pParam.pPredvyplneniPrukaz.isEmpty()) {
            pSet->setValue(QStringLiteral("TYPSUB"), QStringLiteral("O"));
            pSet->setValue(QStringLiteral("OBCANKA"), pParam.pPredvyplneniPrukaz);
        } else if (pParam.pIdUcastnik > 0) {
            db::Query q(t);
            q.setSql(QStringLiteral("select * from ELP_UCASTNIK where ELU_ID = :ELU_ID"));
            q.setParam(QStringLiteral("ELU_ID"), pParam.pIdUcastnik);
            q.execQuery();
            if (!q.eof()) {
                const QString icoText = q.asString(QStringLiteral("ELU_ICO")).trimmed();
                const qint64 ico = q.asInt64(QStringLiteral("ELU_ICO"));
                QString typ;
                // This one ICO gives kind O directly and skips both lookups; the comparison uses
                // the trimmed text.
                if (icoText == QLatin1String("90000000")) {
                    typ = QStringLiteral("O");
                } else {
                    typ = QStringLiteral("F");
                    // The kind is F unless something proves M. A stored subject with the same ICO
                    // and KOD_PRO 0 decides first: M is taken over, F ends the search, and only
                    // when neither is found is DUNSEL asked, where FORMA 801 gives M.
                    const QString sidlo = DIdedi::DA_SqlGetString(
                        QStringLiteral("select TYPSUB from SUBJEKT where (ICO=:ICO) and (KOD_PRO='0') and (TYPSUB in ('F', "
                                       "'M'))"),
                        pDb, QString(), nullptr, {{QStringLiteral("ICO"), ico}});
                    if (sidlo == QLatin1String("M")) {
                        typ = QStringLiteral("M");
                    } else if (sidlo != QLatin1String("F") && pParam.pDbDunsel) {
                        try {
                            if (DAdunsel::DunselPripojit(pParam.pDbDunsel, true) &&
                                DIdedi::DA_SqlGetString(QStringLiteral("select FORMA from DUNSEL where (ICO=:ICO)"),
                                                        pParam.pDbDunsel, QString(), nullptr,
                                                        {{QStringLiteral("ICO"), ico}})
                                        .trimmed() == QLatin1String("801"))
                                typ = QStringLiteral("M");
                        } catch (const std::exception&) {
                            // The register is not reachable: the kind stays a firm.
                            DAlog::DA_LogCaught(DAlog::lcSubjects(),
                                                QStringLiteral("Druh subjektu nelze ověřit v DUNSEL"));
                        }
                    }
                }
                pSet->setValue(QStringLiteral("TYPSUB"), typ);
                // Zero or a negative number is not written, so ICO stays unfilled.
                if (ico > 0) pSet->setValue(QStringLiteral("ICO"), ico);
                // ELU_ICZ has priority, and ELU_ICP is used only when it is null. The format of
                // the ICP text then picks the column: ICP if it passes the check, INTERNI_ICP
                // otherwise.
                if (!q.isNull(QStringLiteral("ELU_ICZ"))) {
                    pSet->setValue(QStringLiteral("ICZ"), q.asString(QStringLiteral("ELU_ICZ")));
                } else if (!q.isNull(QStringLiteral("ELU_ICP"))) {
                    const QString icp = q.asString(QStringLiteral("ELU_ICP"));
                    pSet->setValue(RIdiro::DA_IsIcpFormat(icp) ? QStringLiteral("ICP") : QStringLiteral("INTERNI_ICP"), icp);
                }
                const std::pair<const char*, const char*> kopie[] = {{"NAZEV1", "ELU_NAZEV"}, {"ULICE", "ELU_ULICE"},
                                                                     {"OBEC", "ELU_OBEC"},     {"PSC", "ELU_PSC"},
                                                                     {"NUTS5", "ELU_ZUJ"},     {"TEL", "ELU_TEL"}};
                // Null source columns are passed over, which keeps a value set earlier, such as
                // the prefilled OBEC.
                for (const auto& [cil, zdroj] : kopie)
                    if (!q.isNull(QString::fromLatin1(zdroj)))
                        pSet->setValue(QString::fromLatin1(cil), q.asString(QString::fromLatin1(zdroj)));
                // KOD_PRO 0 marks the seat, the same value the lookup above searches for. These
                // buttons are set only when the participant row was found.
                if (pParam.pPrednastavSidlo) {
                    cbPodleIczIcp->setChecked(false);
                    cbPodleIczIcp->setVisible(false);
                    pSet->setValue(QStringLiteral("KOD_PRO"), QStringLiteral("0"));
                    btnSid->setChecked(true);
                } else {
                    btnPro->setChecked(true);
                }
            }
        }
    }
    // Applies to both edited and new subjects, after the other prefills, so its values win. An
    // empty item clears its field to null instead of leaving the old value. A copy has returned
    // earlier and does not get here.
    if (pParam.pPredvyplnDaty.pPrevypln) {
        const TPredvyplnDaty& d = pParam.pPredvyplnDaty;
        if (pSet->state() == db::DataSetState::Browse) pSet->edit();
        const std::pair<const char*, const QString*> hodnoty[] = {{"JMENO", &d.pJmeno}, {"PRIJMENI", &d.pPrijmeni},
                                                                  {"ULICE", &d.pUlice}, {"OBEC", &d.pObec},
                                                                  {"NUTS5", &d.pZuj},   {"PSC", &d.pPsc}};
        for (const auto& [pole, v] : hodnoty)
            pSet->setValue(QString::fromLatin1(pole), v->isEmpty() ? QVariant() : QVariant(*v));
        pSet->setValue(QStringLiteral("TYPSUB"), QStringLiteral("O"));
        pSet->setValue(QStringLiteral("PRUKAZTYP"), d.pTyp.isEmpty() ? QVariant() : QVariant(d.pTyp));
        pSet->setValue(QStringLiteral("OBCANKA"),
                       pParam.pPredvyplneniPrukaz.isEmpty() ? QVariant() : QVariant(pParam.pPredvyplneniPrukaz));
        fvTryClose = d.pTryClose;
    }
    return true;
}

// On acceptance the caller's id is replaced by the ID_SUB of the saved row, which is how a new
// subject's id gets out. The result tells only whether the card was accepted; the merge does not
// affect it.
bool TfrmDASubU::Otevri(qint64& pId, TSubParam& pParam) {
    TfrmDASubU karta(QApplication::activeWindow());
    // The card frees its data set with itself, on every path out of here.
    if (!karta.p_Priprav(pId, pParam)) return false;
    bool vysledek = false;
    if (karta.exec() == QDialog::Accepted) {
        pId = karta.pSet->asInt64(QStringLiteral("ID_SUB"));
        pParam.pModiMaZuzu = karta.fvModiMaZuzu;
        vysledek = true;
    }
    // The merge is offered only if the card asked for it and the program code is OLM in any letter
    // case.
    if (karta.fvOtevriSlouceniSubjektu && pParam.pKodProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0) {
        try {
            bool pokracovat = true;
            // The question appears only for type 4 with at least one matching SUBSPIS row;
            // otherwise the merge goes on without asking.
            if (pParam.pRegAppTyp == 4 &&
                DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBSPIS where ID_SUB = :ID_SUB and (TYPUCAST "
                                                      "= 'A' or PROVOZUJE = 1)"),
                                       pParam.pDbMain, nullptr, 0, {{QStringLiteral("ID_SUB"), pId}}) > 0)
                pokracovat = RIdiro::DA_BoxQuestYesNo(QStringLiteral("Pozor, může dojít k porušení vazby adresy se "
                                                                     "spisem.\r\nPřejete si pokračovat?")) == RIdiro::IDYES;
            if (pokracovat) {
                // Proposes as second subject the kind B row with the same NUTS5 and the lowest id:
                // of 40 and 17 it takes 17. The fallback passed to the lookup is -1.
                qint64 idB = DIdedi::DA_SqlGetInt64(
                    QStringLiteral("select first 1 ID_SUB from SUBJEKT where TYPSUB = 'B' and NUTS5 = :NUTS5 order by ID_SUB"),
                    pParam.pDbMain, nullptr, -1,
                    {{QStringLiteral("NUTS5"), karta.pSet->asString(QStringLiteral("NUTS5"))}});
                TSlucParams sp;
                sp.uRegIco = pParam.pRegIco;
                // Only the low byte is kept to fit the narrower field: 4 stays 4, while 260 would
                // also become 4.
                sp.uRegAppTyp = static_cast<quint8>(pParam.pRegAppTyp & 0xFF);
                sp.uKodProg = pParam.pKodProg;
                sp.uUserLogin = pParam.pUserLogin;
                sp.uSid2Pro = false;
                sp.uVysledekB = true;
                // The merge takes its ids by reference, so it gets a local copy and cannot change
                // the id returned to the caller.
                qint64 idA = pId;
                DA_OtevriSlouceniSubjektu(idA, idB, sp, pParam.pSlucCisSubEvent, pParam.pDbMain, true, pParam.pDbFile);
            }
        } catch (const std::exception&) {
            // The subject is saved; a merge that fails only ends the offer.
            DAlog::DA_LogCaught(DAlog::lcSubjects(),
                                QStringLiteral("Nabídka sloučení subjektu %1 skončila chybou").arg(pId));
        }
    }
    return vysledek;
}
