// The subject card: identity documents of a citizen and their duplicate check.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "ADBEdit.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "fDASubUSezDokladu.h"
#include "uComboHelper.h"

// Keeps a citizen's identity documents as an in-memory list, fvDoklady, from loading through
// editing to saving. The list is filled from SUBJEKT_DOKLADY on demand, brought in line with the
// card's own document fields, edited in a separate dialog and written back by p_ZapisDoklady. A
// null fvDoklady means not loaded, and the methods that synchronise, flag and write then return at
// once. Rows carry their pending work as flags: ZMENA for an update, SMAZAT for a delete, ID 0 for
// an insert. The duplicate check stands apart: it queries the database and does not touch the
// list.
bool TfrmDASubU::p_InicializujDoklady() {
    if (fvDoklady) return true;
    fvDoklady = std::make_unique<std::vector<TDokladRadek>>();
    fvDokladySort = 0;
    try {
        db::Query q(pDb->defaultTransaction());
        p_NactiDoklady(q);
    } catch (...) {
        // A half-filled list must not survive: a non-null fvDoklady counts as loaded, so the next
        // call would return true without reading again.
        fvDoklady.reset();
        throw;
    }
    return true;
}

// Replaces the content of fvDoklady, which must already exist, with the rows stored for the
// subject in pSet. Unsaved edits in the list are lost.
void TfrmDASubU::p_NactiDoklady(db::Query& pQry) {
    fvDoklady->clear();
    // Left open: a reader leaves the transaction to its owner.
    if (!pQry.transaction()->active()) pQry.transaction()->start();
    pQry.setSql(QStringLiteral("select * from SUBJEKT_DOKLADY where ID_SUB = :ID_SUB Order by ID"));
    pQry.setParam(QStringLiteral("ID_SUB"), pSet->asInt64(QStringLiteral("ID_SUB")));
    pQry.execQuery();
    for (; !pQry.eof(); pQry.next()) {
        TDokladRadek r;
        // Numbers run on from fvDokladySort, starting at 1 after p_InicializujDoklady sets it to
        // 0; they tell apart rows that have no database ID yet.
        r.ID_SORT = ++fvDokladySort;
        r.ID = pQry.asInt64(QStringLiteral("ID"));
        r.PRUKAZCISLO = pQry.asString(QStringLiteral("PRUKAZCISLO"));
        r.PRUKAZTYP = pQry.asString(QStringLiteral("PRUKAZTYP"));
        r.AKTIVNI = pQry.asInt64(QStringLiteral("AKTIVNI")) != 0;
        r.VYCHOZI = pQry.asInt64(QStringLiteral("VYCHOZI")) != 0;
        const QDate od = pQry.asDate(QStringLiteral("PLATNOSTOD"));
        const QDate d = pQry.asDate(QStringLiteral("PLATNOSTDO"));
        // A date counts as set when it is later than 30 December 1899: 1899-12-30 itself is left
        // out and the field stays invalid, which p_ZapisDoklady writes as null.
        if (od.isValid() && od > QDate(1899, 12, 30)) r.PLATNOSTOD = od;
        if (d.isValid() && d > QDate(1899, 12, 30)) r.PLATNOSTDO = d;
        r.INFO_ZMEN = pQry.asString(QStringLiteral("INFO_ZMEN"));
        fvDoklady->push_back(r);
    }
    pQry.close();
}

// Carries the number and type shown on the card into the default document, the first row with
// VYCHOZI and AKTIVNI that is not marked SMAZAT. Without such a row a new one is added, unless
// both fields are blank. Blank fields do overwrite an existing default row.
void TfrmDASubU::p_SynchronizujDoklady() {
    if (!fvDoklady) return;
    const QString cislo = edtObcanka->text();
    const QString typ = boxTypPrukazu->currentText();
    TDokladRadek* vychozi = nullptr;
    for (TDokladRadek& r : *fvDoklady) {
        if (r.SMAZAT) continue;
        if (r.VYCHOZI && r.AKTIVNI) {
            vychozi = &r;
            break;
        }
    }
    if (vychozi) {
        // ZMENA is set on a real difference, so opening the list without changing anything causes
        // no update.
        if (vychozi->PRUKAZCISLO != cislo || vychozi->PRUKAZTYP != typ) {
            vychozi->PRUKAZCISLO = cislo;
            vychozi->PRUKAZTYP = typ;
            vychozi->INFO_ZMEN = QStringLiteral("sub-edit");
            vychozi->ZMENA = true;
        }
    } else if (!(cislo.trimmed().isEmpty() && typ.trimmed().isEmpty())) {
        TDokladRadek r;
        r.ID = 0;
        r.ID_SORT = ++fvDokladySort;
        r.PRUKAZCISLO = cislo;
        r.PRUKAZTYP = typ;
        // EDITUJI marks this row as the one p_SetVychozi must leave as default; ID 0 makes
        // p_ZapisDoklady insert it.
        r.VYCHOZI = r.AKTIVNI = r.EDITUJI = true;
        r.INFO_ZMEN = QStringLiteral("sub-insert");
        fvDoklady->push_back(r);
        p_SetVychozi();
    }
    p_PrepocitejDuplicity();
}

// Keeps VYCHOZI on rows whose EDITUJI is set and clears it on the rest, marking those for update.
// EDITUJI is reset in the same pass, so a caller sets it right before the call; with no row so
// marked, no default remains.
void TfrmDASubU::p_SetVychozi() {
    if (!fvDoklady) return;
    for (TDokladRadek& r : *fvDoklady) {
        if (!r.EDITUJI && r.VYCHOZI) {
            r.VYCHOZI = false;
            r.ZMENA = true;
        }
        r.EDITUJI = false;
    }
}

// Compares number and type exactly, without the trimming and lower-casing of
// p_CheckDuplicitaDokladu. Rows marked SMAZAT are passed over. A row is measured against those
// before it, so if rows 1 and 3 are equal, row 3 gets the flag.
void TfrmDASubU::p_PrepocitejDuplicity() {
    if (!fvDoklady) return;
    std::vector<TDoklad> videne;
    for (TDokladRadek& r : *fvDoklady) {
        if (r.SMAZAT) continue;
        videne.push_back(TDoklad{r.ID_SORT, r.PRUKAZCISLO, r.PRUKAZTYP});
        r.DUPLICITA = false;
        for (const TDoklad& d : videne)
            if (d.IdSort != r.ID_SORT && d.PrukazCislo == r.PRUKAZCISLO && d.PrukazTyp == r.PRUKAZTYP) r.DUPLICITA = true;
    }
}

// Writes the list to the database in two passes, deletes first, then updates and inserts. pSet
// must already hold the final OBCANKA and PRUKAZTYP, since they decide whether the default
// document is deleted.
void TfrmDASubU::p_ZapisDoklady() {
    if (!fvDoklady) return;
    fvDokladyFiltr = false;
    const qint64 idSub = pSet->asInt64(QStringLiteral("ID_SUB"));
    // Null in both fields means the citizen has no document; btnSeznamPrukazuClick stores empty
    // text as null, so this test sees it.
    const bool bezDokladu = pSet->isNull(QStringLiteral("OBCANKA")) && pSet->isNull(QStringLiteral("PRUKAZTYP"));
    std::vector<TDokladRadek> zustava;
    for (const TDokladRadek& r : *fvDoklady) {
        if (r.ID > 0 && (r.SMAZAT || (r.VYCHOZI && bezDokladu))) {
            DIdedi::DA_SqlExec(QStringLiteral("delete from SUBJEKT_DOKLADY where ID = :ID"), pDb, {{QStringLiteral("ID"), r.ID}});
            continue;
        }
        zustava.push_back(r);
    }
    *fvDoklady = zustava;
    const auto datum = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    for (const TDokladRadek& r : *fvDoklady) {
        const DIdedi::TDASqlParams par = {
            {QStringLiteral("PRUKAZCISLO"), r.PRUKAZCISLO}, {QStringLiteral("PRUKAZTYP"), r.PRUKAZTYP},
            {QStringLiteral("AKTIVNI"), r.AKTIVNI ? 1 : 0},  {QStringLiteral("VYCHOZI"), r.VYCHOZI ? 1 : 0},
            {QStringLiteral("PLATNOSTOD"), datum(r.PLATNOSTOD)}, {QStringLiteral("PLATNOSTDO"), datum(r.PLATNOSTDO)},
            {QStringLiteral("INFO_ZMEN"), r.INFO_ZMEN},       {QStringLiteral("ID"), r.ID},
            {QStringLiteral("ID_SUB"), idSub}};
        if (r.ID > 0 && r.ZMENA) {
            DIdedi::TDASqlParams p = par;
            // The update has no :ID_SUB and the insert no :ID, so the unused entry is taken out of
            // the shared set.
            p.remove(QStringLiteral("ID_SUB"));
            DIdedi::DA_SqlExec(QStringLiteral("update SUBJEKT_DOKLADY set PRUKAZCISLO = :PRUKAZCISLO, PRUKAZTYP = :PRUKAZTYP, "
                                              "AKTIVNI = :AKTIVNI, VYCHOZI = :VYCHOZI, PLATNOSTOD = :PLATNOSTOD, PLATNOSTDO = "
                                              ":PLATNOSTDO, INFO_ZMEN = :INFO_ZMEN where ID = :ID"),
                               pDb, p);
        } else if (r.ID == 0 && !r.SMAZAT) {
            DIdedi::TDASqlParams p = par;
            p.remove(QStringLiteral("ID"));
            DIdedi::DA_SqlExec(QStringLiteral("insert into SUBJEKT_DOKLADY (ID_SUB, PRUKAZCISLO, PRUKAZTYP, AKTIVNI, VYCHOZI, "
                                              "PLATNOSTOD, PLATNOSTDO, INFO_ZMEN) values (:ID_SUB, :PRUKAZCISLO, :PRUKAZTYP, "
                                              ":AKTIVNI, :VYCHOZI, :PLATNOSTOD, :PLATNOSTDO, :INFO_ZMEN)"),
                               pDb, p);
        }
    }
}

// Looks for the same document in the database and returns the number of rows found, or 0 when
// nothing was found, the number or type is blank, or the user chose to save anyway. A pIdVynechat
// above 0 leaves that subject out of the search, so that its own stored document is not counted.
int TfrmDASubU::p_CheckDuplicitaDokladu(db::Query& pQry, const QString& pDoklad, const QString& pTypDokladu,
                                        bool pPovolitDuplicitu, qint64 pIdVynechat, bool pShowInfo, bool pSaveToFile,
                                        const QString& pFullFileName, const QString& pDotazTypText) {
    // Spaces and case do not matter: "AB 123 456" becomes "ab123456", and the SQL puts PRUKAZCISLO
    // through matching steps. Both sides must change together or matches are lost.
    QString cislo = pDoklad.trimmed();
    cislo.remove(QLatin1Char(' '));
    cislo = cislo.toLower();
    const QString typ = pTypDokladu.trimmed().toLower();
    if (cislo.isEmpty() || typ.isEmpty()) return 0;
    QString sql = QStringLiteral(
        "select D.*, S.NAZEV1 as NAZEV, S.ID_SUB as SUB_ID_SUB from SUBJEKT_DOKLADY D left join SUBJEKT S on S.ID_SUB = "
        "D.ID_SUB where lower(replace(D.PRUKAZCISLO, ' ', '')) = :CISLO and lower(D.PRUKAZTYP) = :TYP");
    if (pIdVynechat > 0) sql += QStringLiteral(" and D.ID_SUB <> :ID_VYNECHAT");
    int pocet = 0;
    // Runs the query from its first row. The file output calls it a second time because counting
    // has already moved pQry to its end.
    const auto spust = [&] {
        if (pQry.open()) pQry.close();
        // Left open: a reader leaves the transaction to its owner.
        if (!pQry.transaction()->active()) pQry.transaction()->start();
        pQry.setSql(sql);
        pQry.setParam(QStringLiteral("CISLO"), cislo);
        pQry.setParam(QStringLiteral("TYP"), typ);
        if (pIdVynechat > 0) pQry.setParam(QStringLiteral("ID_VYNECHAT"), pIdVynechat);
        pQry.execQuery();
    };
    try {
        spust();
        QString posledni;
        for (; !pQry.eof(); pQry.next()) {
            ++pocet;
            posledni = pQry.asString(QStringLiteral("NAZEV"));
        }
        if (pocet == 0) return 0;
        const auto zaver = [&](QString pText) {
            if (pPovolitDuplicitu) {
                pText += QStringLiteral("Přejete si %1 přesto uložit?").arg(pDotazTypText);
                return RIdiro::DA_BoxQuestYesNo(pText) == RIdiro::IDYES;
            }
            RIdiro::DA_BoxWarn(pText + QStringLiteral("Doklad nelze uložit!"));
            return false;
        };
        if (pocet == 1 && pShowInfo) {
            const QString text =
                QStringLiteral("V databázi byl nalezen subjekt %1, který má číslo průkazu %2 a typ průkazu %3.").arg(posledni, cislo, typ) +
                QStringLiteral("\r\r");
            return zaver(text) ? 0 : pocet;
        }
        if (pShowInfo) {
            // The Czech word form changes from five up: with 5 rows the text says "4 další", with
            // 6 rows "5 dalších".
            const QString dalsi = (pocet >= 6 ? QStringLiteral("%1 dalších") : QStringLiteral("%1 další")).arg(pocet - 1);
            const QString text =
                QStringLiteral("V databázi byl nalezen subjekt %1, který má číslo průkazu %2 a typ průkazu %3 a %4.")
                    .arg(posledni, cislo, typ, dalsi) +
                QStringLiteral("\r\rPodrobné informace získáte po spuštění kontroly\r Subjekt > Ostatní operace > Kontrola "
                               "duplicity průkazů\r\r");
            if (zaver(text)) return 0;
        }
        if (pSaveToFile) {
            if (pFullFileName.isEmpty()) {
                RIdiro::DA_BoxWarn(QStringLiteral("Nalezeny duplicitní záznamy dokladů.\r\rVýsledek se ale nepovedlo uložit do "
                                                  "souboru (název souboru není zadán)."));
                return pocet;
            }
            const auto radek = [](const QString& a, const QString& b, const QString& c) {
                return QStringLiteral("%1 | %2 | %3").arg(a, b, c);
            };
            QStringList radky;
            // The headings go in when the file does not exist yet; later runs append below them.
            if (!QFileInfo::exists(pFullFileName)) {
                radky << radek(QStringLiteral("Číslo průkazu"), QStringLiteral("Typ průkazu"), QStringLiteral("Příjmení a Jméno"));
                radky << QStringLiteral("---");
            }
            spust();
            // The query leaves this subject out, so its own line is added by hand, with the
            // document as it was passed in.
            if (pIdVynechat > 0) {
                const QString nazev = DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV1 from SUBJEKT where ID_SUB = :ID"),
                                                              pQry.database(), QString(), nullptr,
                                                              {{QStringLiteral("ID"), pIdVynechat}});
                radky << radek(pDoklad, pTypDokladu, nazev);
            }
            for (; !pQry.eof(); pQry.next())
                radky << radek(pQry.asString(QStringLiteral("PRUKAZCISLO")), pQry.asString(QStringLiteral("PRUKAZTYP")),
                               pQry.asString(QStringLiteral("NAZEV")));
            radky << QStringLiteral("----");
            QString chyba;
            for (const QString& r : radky) {
                if (!DAerror::DA_AppendToLogFile(pFullFileName, r, &chyba)) {
                    RIdiro::DA_BoxError(QStringLiteral("Vyskytla se chyba při pokusu o uložení duplicitních záznamů do souboru ") +
                                        pFullFileName + QStringLiteral("\r\r") + chyba);
                    break;
                }
            }
        }
        return pocet;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při kontrole duplicity dokladů došlo k chybě:\r") + DAerror::DA_GetExceptionText(e));
        return pocet;
    }
}

void TfrmDASubU::p_FiltrDoklady() {
    // The vector keeps the rows in the order of ID_SORT.
    fvDokladyFiltr = true;
}

// Opens the document dialog on the shared list, then takes the default document from it back to
// the card. The list is loaded on first use; later clicks reuse it together with its unsaved
// edits.
void TfrmDASubU::btnSeznamPrukazuClick() {
    bool nacist = false;
    if (!fvDoklady) {
        fvDoklady = std::make_unique<std::vector<TDokladRadek>>();
        fvDokladySort = 0;
        p_FiltrDoklady();
        nacist = true;
    }
    db::Query qry(pDb->defaultTransaction());
    {
        // Declared after qry, to which it holds a pointer, so the dialog is destroyed first.
        TfrmSubjektSezDokladu seznam(this, this);
        seznam.fvLeft = x();
        seznam.fvTop = y();
        seznam.fvWidth = width();
        seznam.fvHeight = height();
        seznam.fvFIsZakazkaMhmp = FIsZakazkaMhmp;
        seznam.fvIDSub = pSet->asInt64(QStringLiteral("ID_SUB"));
        seznam.fvJmeno = edtJmeno->text();
        seznam.fvPrijmeni = edtPrijmeni->text();
        for (int i = 0; i < boxTypPrukazu->count(); ++i) seznam.fvTypItems << boxTypPrukazu->itemText(i);
        seznam.fvFirst = true;
        seznam.fvPrukaz = edtObcanka->text();
        seznam.fvPrukazTyp = boxTypPrukazu->currentText();
        seznam.fvQry = &qry;
        try {
            // Left open: a reader leaves the transaction to its owner.
            if (nacist && !qry.transaction()->active()) qry.transaction()->start();
            seznam.p_NactiDoklady(nacist, qry);
        } catch (...) {
            if (nacist) fvDoklady.reset();
            throw;
        }
        // Runs after loading because it needs the stored rows to find the default one; before that
        // it would add a new default row beside the stored one.
        p_SynchronizujDoklady();
        p_FiltrDoklady();
        seznam.exec();
    }
    fvDokladyFiltr = false;
    bool zmena = false;
    for (const TDokladRadek& r : *fvDoklady)
        if (r.ZMENA || r.SMAZAT) zmena = true;
    if (zmena) fvModi = true;
    const TDokladRadek* vychozi = nullptr;
    for (const TDokladRadek& r : *fvDoklady)
        if (r.VYCHOZI && r.AKTIVNI && !r.SMAZAT) {
            vychozi = &r;
            break;
        }
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
    if (vychozi) {
        pSet->setValue(QStringLiteral("OBCANKA"), vychozi->PRUKAZCISLO.isEmpty() ? QVariant() : QVariant(vychozi->PRUKAZCISLO));
        pSet->setValue(QStringLiteral("PRUKAZTYP"), vychozi->PRUKAZTYP.isEmpty() ? QVariant() : QVariant(vychozi->PRUKAZTYP));
        // The combo box has no data binding, so it is set by hand. A type missing from its items
        // can be shown when the box is editable; otherwise the old selection stays.
        const int i = boxTypPrukazu->findText(vychozi->PRUKAZTYP);
        if (i >= 0)
            boxTypPrukazu->setCurrentIndex(i);
        else if (boxTypPrukazu->isEditable())
            boxTypPrukazu->setEditText(vychozi->PRUKAZTYP);
    } else {
        pSet->setValue(QStringLiteral("OBCANKA"), QVariant());
        pSet->setValue(QStringLiteral("PRUKAZTYP"), QVariant());
        boxTypPrukazu->setCurrentIndex(-1);
    }
}
