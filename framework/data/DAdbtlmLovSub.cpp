// DAdbtlm: the subject look-up launcher (DA_GetLovSubOlm and DA_GetLovSubEvi).
#include <memory>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"

namespace DAdbtlm {

// Factory that step 7 of DA_GetLovSubOlm calls to create the list form. It is tested before the
// call. While it is empty, a subject can still be returned by the direct search, but a look-up
// that needs the list ends with a warning and false.
TDASubLFormHandler DA_SubLFormHandler;

TDASubLForm::~TDASubLForm() = default;

// Resets the options to a plain look-up. With LovSubFilter false the list comes from seznamSidel
// or the last direct search, and with DunselFind false a missing subject does not lead to the
// register question.
void TLovSubPar::Init() {
    LovSubFilter = false;
    DunselFind = false;
    UserLogin.clear();
    AktIdSub = 0;
    HideColumnProvoz = false;
    ParamInsSub = TSubParam::Create(nullptr);
}

// Common column list and joins of the search and the list. It ends without WHERE and without a
// line break, so a caller appends "\r\nWHERE ..." itself. The parameter UZIV is part of the text,
// so it must be bound on each run, which dosad does. The joins are LEFT so that a subject without
// counts, selection or group still appears; OZNAC is then null for a subject the user has not
// selected.
QString DA_SubLSelect() {
    return QStringLiteral(
        "select COALESCE(ICZ, ICP, INTERNI_ICP, ICS, ICOB) as IDENTIFIKATOR, SUB.ID_SUB, ICO, KOD_PRO, NUTS5, "
        "TYPSUB, NAZEV1, NAZEV2, OBEC, ULICE, KOD_STAT, ICZ, ICP, INTERNI_ICP, ICS, ICOB, TYPZAR, ZNAK, "
        "ID_SAPSUBJEKT, IDENTBEZIC, POCODP, POCPRE, POCVRK, POCDIL, POCODB, POCODBEL, POCFAK, POCSPI, POCZAR, "
        "POCTAM, POCZPE, VYBER.ID_SUB OZNAC, SSP.ID_SKUP\r\n"
        "FROM SUBJEKT SUB\r\n"
        "LEFT JOIN SUB_POCZAZ SUBZ ON SUBZ.ID_SUB = SUB.ID_SUB\r\n"
        "LEFT JOIN SUB_VYBER VYBER ON ((VYBER.ID_SUB = SUB.ID_SUB) AND (VYBER.UZIV = :UZIV))\r\n"
        "LEFT JOIN SUB_SKUP_PROPOJ SSP ON (SSP.ID_SUB = SUB.ID_SUB) AND (SSP.ID_SKUP in (select ID_SKUP from "
        "SUB_SKUPINA where TYP = 1))");
}

namespace {

// The coalesce keeps rows where PREDAVAJICI is null; a bare "<> 1" would be unknown for them and
// drop them. The text begins with "and", so it must follow an existing condition.
const QString cPredavajici = QStringLiteral("and (coalesce(PREDAVAJICI,0) <> 1)");
// Limits only types F and M: such a subject stays if it is not its own seat or has one of the
// three codes filled. For example, type F with ID_SUB = ID_SUBSID = 5 and no code is dropped, and
// with ICP filled it stays.
const QString cSkrytSidla = QStringLiteral(
    "and ((not SUB.TYPSUB in ('F', 'M')) or  ((SUB.ID_SUB <> SUB.ID_SUBSID) or ((Coalesce(SUB.ICZ, '') <> '') or "
    "(Coalesce(SUB.ICP, '') <> '') or (Coalesce(SUB.INTERNI_ICP, '') <> ''))))");
// Despite the name, this keeps the rows that do not carry the mark. The null test is needed
// because comparing a null ZNAK gives unknown. There is no leading "and", so that it can be joined
// into a list of conditions as well as appended.
const QString cNeplatne = QStringLiteral("((SUB.ZNAK <> :P_ZNAK) or (SUB.ZNAK is null))");

// A statement with the values of its parameters.
struct TPrikaz {
    QString Sql;
    // Values for the names used in Sql except UZIV, which dosad adds from its own argument.
    QVariantMap Params;
};

// The seat list with an additional condition (beginning with AND) and, with hide
// invalid, the condition on the mark.
TPrikaz seznamSidel(const QString& pDalsi, const QVariantMap& pParams, bool pNeplatne, const QString& pZnak) {
    TPrikaz p{DA_SubLSelect() + QStringLiteral("\r\nWHERE (SUB.ID_SUBNAD = SUB.ID_SUBSID) ") + cPredavajici,
              pParams};
    if (!pDalsi.isEmpty()) p.Sql += QStringLiteral("\r\n") + pDalsi;
    // The condition and its value are added together, so that Sql and Params keep naming the same
    // parameter.
    if (pNeplatne) {
        p.Sql += QStringLiteral("\r\nand ") + cNeplatne;
        p.Params.insert(QStringLiteral("P_ZNAK"), pZnak);
    }
    return p;
}

// Loads the statement and then its values, with UZIV last. It neither closes nor opens the set:
// both callers close it before and open it afterwards.
void dosad(db::DataSet& pSet, const TPrikaz& pPrikaz, const QString& pUziv) {
    pSet.setSelectSql(pPrikaz.Sql);
    for (auto it = pPrikaz.Params.constBegin(); it != pPrikaz.Params.constEnd(); ++it)
        pSet.setParam(it.key(), it.value());
    pSet.setParam(QStringLiteral("UZIV"), pUziv);
}

// A column the set does not have reads as empty text instead of being asked for.
QString text(const db::DataSet& pSet, const char* pField) {
    const QString f = QString::fromLatin1(pField);
    return pSet.fieldIndex(f) >= 0 ? pSet.asString(f).trimmed() : QString();
}

// The record filled from the current row.
void zRadku(TSubjekt& pSubjekt, const db::DataSet& pSet) {
    // Clearing first keeps values of the previous subject, such as PSC, from mixing with the new
    // row, because the list supplies only a few members. It also drops the partial ICO text.
    // ID_SUB and ICO are read without a column check, so the set must have both.
    pSubjekt.Clear();
    pSubjekt.uIdSub = pSet.asInt64(QStringLiteral("ID_SUB"));
    pSubjekt.uICO = qint32(pSet.asInt64(QStringLiteral("ICO")));
    pSubjekt.uKodPro = text(pSet, "KOD_PRO");
    pSubjekt.uNazev1 = text(pSet, "NAZEV1");
    pSubjekt.uNazev2 = text(pSet, "NAZEV2");
    pSubjekt.uUlice = text(pSet, "ULICE");
    pSubjekt.uObec = text(pSet, "OBEC");
    pSubjekt.uNUTS5 = text(pSet, "NUTS5");
    if (pSet.fieldIndex(QStringLiteral("TYPSUB")) >= 0) pSubjekt.uTypSub = text(pSet, "TYPSUB");
}

// Locates a field by the beginning of a text.
bool najdiZacatek(db::DataSet& pSet, const QString& pField, const QString& pValue, bool pIgnoreCase) {
    db::LocateOptions o = db::LocatePartialKey;
    if (pIgnoreCase) o |= db::LocateCaseInsensitive;
    try {
        // A failed search is logged and reported as not found, so the list stays usable without
        // positioning.
        return pSet.locate(pField, pValue, o);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Hledání v seznamu selhalo"));
        return false;
    }
}

// The positioning of the list on the subject the caller knows.
void najdiVSeznamu(TDASubLForm& pForm, const TSubjekt& pSub) {
    db::DataSet* ds = pForm.LovDataSet();
    // Set before the search, and so also when the set is closed or nothing is found. Only the
    // branch that has nothing to search by sets it back to false.
    pForm.FBylProvedenLocate = true;
    if (!ds || !ds->active()) return;
    const QString part = pSub.IcoPartialStringGet();
    // Goes from the most exact key to the loosest and runs a single branch: id, ICO with KOD_PRO,
    // ICO with name, then the text or number alone. A key that finds nothing does not lead on to
    // the next one.
    if (pSub.uIdSub > 0) {
        RIdiro::DA_Locate1(ds, QStringLiteral("ID_SUB"), QString::number(pSub.uIdSub));
    } else if (pSub.uICO > 0 && !pSub.uKodPro.isEmpty()) {
        // The typed text is preferred to the number because it keeps leading zeros: "0012" stays
        // "0012" in part, while uICO holds 12.
        if (!part.isEmpty())
            RIdiro::DA_Locate2(ds, QStringLiteral("cIco;KOD_PRO"), part, pSub.uKodPro);
        else
            RIdiro::DA_Locate2(ds, QStringLiteral("ICO;KOD_PRO"), QString::number(pSub.uICO), pSub.uKodPro);
    } else if (pSub.uICO > 0 && !pSub.uNazev1.isEmpty()) {
        if (!part.isEmpty())
            RIdiro::DA_Locate2(ds, QStringLiteral("cIco;NAZEV1"), part, pSub.uNazev1);
        else
            RIdiro::DA_Locate2(ds, QStringLiteral("ICO;NAZEV1"), QString::number(pSub.uICO), pSub.uNazev1);
    } else if (pSub.uICO <= 0) {
        // uICO is also 0 when the typed text is not a number, for example "12a", so the text
        // itself is still tried here before the name.
        if (!part.isEmpty())
            najdiZacatek(*ds, QStringLiteral("cIco"), part, false);
        else if (!pSub.uNazev1.isEmpty())
            najdiZacatek(*ds, QStringLiteral("NAZEV1"), pSub.uNazev1, true);
        else
            pForm.FBylProvedenLocate = false;
    } else if (QString::number(pSub.uICO).size() == 8) {
        // Eight digits are taken as a complete ICO and matched exactly. Anything shorter, such as
        // 1234, is treated as a beginning in the branch below.
        RIdiro::DA_Locate1(ds, QStringLiteral("ICO"), QString::number(pSub.uICO));
    } else {
        najdiZacatek(*ds, QStringLiteral("cIco"), part.isEmpty() ? QString::number(pSub.uICO) : part, false);
    }
}

}  // namespace

// Returns true when a subject was taken, either straight from the database, from the register step
// or from the confirmed list. The direct search comes first unless pOnlyLov is set, and the form
// is created only when it did not settle the matter. A direct hit fills pSubjekt and leaves pIds
// empty, even with pMulti; pIds is filled only from the confirmed list.
bool DA_GetLovSubOlm(db::Database* pDb, db::Database* pDbDunsel, TSubjekt& pSubjekt, TSubArray& pIds,
                     bool pOnlyLov, TLovSubPar& pPar, bool pMulti, bool pReadOnly, const QString& pWhere,
                     bool pFaktAdr, bool pZakazAkce, bool pFiltrZakazan, bool pSkrytSidla, bool pVsechny) {
    // 1.
    pIds.clear();
    // An id above this limit counts as no id: 100000000 is still searched for, 100000001 becomes 0
    // and the search goes on by ICO, name or type.
    if (pSubjekt.uIdSub > 100000000) pSubjekt.uIdSub = 0;
    if (!pDb) return false;

    // 2. Subjects flagged invalid by their mark are hidden when both settings say so.
    const bool neplatne =
        DA_ReadDbParamBool(pDb, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("Subjekt"),
                           QStringLiteral("NeplatSubNotShow"), false) &&
        !DA_ReadDbParamString(pDb, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"), QStringLiteral("Subjekt"),
                              QStringLiteral("NeplatSubNotShowZnak"), QString())
             .isEmpty();
    // Filled only when neplatne is true, which already required a non-empty mark. Otherwise the
    // condition that would use it is not added.
    const QString znak = neplatne ? DA_ReadDbParamString(pDb, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                                          QStringLiteral("Subjekt"),
                                                          QStringLiteral("NeplatSubNotShowZnak"), QString())
                                  : QString();

    // 3. The working data set of the direct search.
    db::DataSet prac(pDb->defaultTransaction());
    prac.setName(QStringLiteral("setLovSub"));
    // The statement built last. Each search overwrites it, and step 8 hands it to the list when
    // filtrovano is set, so the user picks from the same rows the search counted.
    TPrikaz aktualni;
    bool filtrovano = false;
    // Set when a search ended with no row; step 10 offers the register only then. With pOnlyLov no
    // search runs and it stays false.
    bool chybi = false;

    // 4. The list statement of the look-up's own filter.
    if (pPar.LovSubFilter) {
        // Highest id at the start. The condition ID_SUB > P_MAXID lets a subject added while the
        // list is open appear although it does not fit the filter: with a maximum of 500, a new
        // 501 is shown after a refresh.
        const qint64 maxId =
            DIdedi::DA_SqlGetInt64(QStringLiteral("select max(ID_SUB) from SUBJEKT"), pDb, nullptr, -1);
        QStringList podm;
        QVariantMap par;
        // Matches the beginning of the number: ICO 123 gives "123%", which fits 123, 1234 and
        // 12300.
        if (pSubjekt.uICO >= 1) {
            podm << QStringLiteral("(cast(SUB.ICO as varchar(12)) like :P_ICO)");
            par.insert(QStringLiteral("P_ICO"), QString::number(pSubjekt.uICO) + QLatin1Char('%'));
        }
        const struct {
            const QString* value;
            const char* cond;
            const char* param;
        } texty[] = {{&pSubjekt.uNazev1, "(upper(SUB.NAZEV1) starting with :P_NAZEV1)", "P_NAZEV1"},
                     {&pSubjekt.uKodPro, "(upper(SUB.KOD_PRO) starting with :P_KODPRO)", "P_KODPRO"},
                     {&pSubjekt.uNUTS5, "(SUB.NUTS5 = :P_NUTS5)", "P_NUTS5"},
                     {&pSubjekt.uUlice, "(upper(SUB.ULICE) starting with :P_ULICE)", "P_ULICE"},
                     {&pSubjekt.uObec, "(upper(SUB.OBEC) starting with :P_OBEC)", "P_OBEC"}};
        // Empty members add no condition. Text is put in upper case to match the upper() on the
        // column, except NUTS5, which is compared for equality without upper().
        for (const auto& t : texty) {
            if (t.value->isEmpty()) continue;
            podm << QString::fromLatin1(t.cond);
            const bool rovno = QLatin1String(t.param) == QLatin1String("P_NUTS5");
            par.insert(QString::fromLatin1(t.param), rovno ? *t.value : t.value->toUpper());
        }
        // The mark counts as a condition too, so podm is then not empty and the two branches for
        // an empty podm run only when neplatne is false.
        if (neplatne) {
            podm << cNeplatne;
            par.insert(QStringLiteral("P_ZNAK"), znak);
        }
        par.insert(QStringLiteral("P_MAXID"), maxId);
        if (!podm.isEmpty()) {
            // The outer parentheses matter: without them the closing cPredavajici would bind only
            // to the part after "or" and the filtered rows would escape it.
            aktualni.Sql = DA_SubLSelect() + QStringLiteral("\r\nWHERE ((") + podm.join(QStringLiteral("\r\nAND ")) +
                           QStringLiteral(")\r\nor (SUB.ID_SUB > :P_MAXID))\r\n") + cPredavajici;
            aktualni.Params = par;
        } else if (pVsechny) {
            aktualni.Sql = DA_SubLSelect();
        } else {
            // With nothing to filter by, only subjects with ICO 0 and no name and those newer than
            // P_MAXID are listed, so the list does not start by loading every seat.
            aktualni = seznamSidel(QStringLiteral("AND (((SUB.ICO = 0) and (coalesce(SUB.NAZEV1, '') = '')) or "
                                                  "(SUB.ID_SUB > :P_MAXID))"),
                                   {{QStringLiteral("P_MAXID"), maxId}}, neplatne, znak);
        }
        filtrovano = true;
    } else {
        aktualni = seznamSidel(QString(), {}, neplatne, znak);
    }

    // 6. A search with the condition C: found when it gives exactly one row.
    auto hledej = [&](const QString& pPodm, const QVariantMap& pParams) -> bool {
        // Runs one condition and returns the row count. The set is closed first because this can
        // run twice in one search, and all rows are fetched because the count decides between
        // taking the row and opening the list.
        auto spust = [&](const QString& c) {
            aktualni = seznamSidel(c, pParams, neplatne, znak);
            prac.close();
            dosad(prac, aktualni, pPar.UserLogin);
            prac.open();
            prac.fetchAll();
            return prac.recordCount();
        };
        // The narrower search comes first. Only if it gives nothing is the condition repeated
        // without cSkrytSidla, and volnejsi remembers that the hit is a bare seat the caller
        // wanted hidden, so the user must confirm it.
        int pocet = spust(pSkrytSidla ? pPodm + QStringLiteral("\r\n") + cSkrytSidla : pPodm);
        bool volnejsi = false;
        if (pocet == 0 && pSkrytSidla) {
            pocet = spust(pPodm);
            volnejsi = true;
        }
        if (pocet == 1) {
            prac.first();
            if (volnejsi) {
                const QString otazka =
                    QStringLiteral("Nalezený subjekt '%1' je typ Sídlo bez vyplněného IČP/IČZ.\r\nOpravdu si ho "
                                   "přejete použít?")
                        .arg(prac.asString(QStringLiteral("NAZEV1")));
                if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) {
                    // Declined: the list shows the subject and the user picks there.
                    filtrovano = true;
                    return false;
                }
            }
            zRadku(pSubjekt, prac);
            return true;
        }
        // Several rows open the list with just those rows. No row opens the general list instead,
        // since a list with the failed condition would be empty.
        if (pocet > 1) {
            filtrovano = true;
        } else {
            filtrovano = false;
            chybi = true;
        }
        return false;
    };

    // 5. Direct search.
    if (!pOnlyLov) {
        if (pSubjekt.uIdSub > 0) {
            TSubjektUdaje u;
            if (DA_GetSubjektVse(pDb, u, pSubjekt.uIdSub)) {
                // Only these members are replaced; uIdSub and the rest keep what the caller passed
                // in.
                pSubjekt.uKodPro = u.KodPro;
                pSubjekt.uTypSub = u.TypSub;
                pSubjekt.uPozn = u.Pozn;
                pSubjekt.uNazev1 = u.Nazev1;
                pSubjekt.uNazev2 = u.Nazev2;
                pSubjekt.uPrijmeni = u.Prijmeni;
                pSubjekt.uJmeno = u.Jmeno;
                pSubjekt.uTitulP = u.TitulP;
                pSubjekt.uTitulZ = u.TitulZ;
                pSubjekt.uUlice = u.Ulice;
                pSubjekt.uObec = u.Obec;
                pSubjekt.uNUTS5 = u.Nuts5;
                pSubjekt.uICO = u.Ico;
                return true;
            }
            // An id without a row does not end the look-up; the search continues with the other
            // members.
            filtrovano = false;
        }
        // Only one of these searches runs, the first whose members are filled. With ICO 123, no
        // KOD_PRO and a name, the ICO alone decides and the name is not tried even if nothing is
        // found.
        if (pSubjekt.uICO >= 1 && !pSubjekt.uKodPro.isEmpty()) {
            if (hledej(QStringLiteral("AND (SUB.ICO = :P_ICO) AND (SUB.KOD_PRO = :P_KODPRO)"),
                       {{QStringLiteral("P_ICO"), pSubjekt.uICO}, {QStringLiteral("P_KODPRO"), pSubjekt.uKodPro}}))
                return true;
        } else if (pSubjekt.uICO >= 1) {
            if (hledej(QStringLiteral("AND (SUB.ICO = :P_ICO)"), {{QStringLiteral("P_ICO"), pSubjekt.uICO}}))
                return true;
        } else if (!pSubjekt.uNazev1.isEmpty()) {
            if (hledej(QStringLiteral("AND (upper(SUB.NAZEV1) starting with :P_NAZEV1)"),
                       {{QStringLiteral("P_NAZEV1"), pSubjekt.uNazev1.toUpper()}}))
                return true;
        } else if (!pSubjekt.uTypSub.isEmpty()) {
            if (hledej(QStringLiteral("AND (SUB.TYPSUB = :P_TYPSUB)"), {{QStringLiteral("P_TYPSUB"), pSubjekt.uTypSub}}))
                return true;
        }
    }
    // prac lives until the function returns, so it is closed here and does not stay open behind
    // the modal form.
    prac.close();

    // 7. The list form.
    if (!DA_SubLFormHandler) {
        RIdiro::DA_BoxWarn(QStringLiteral("Výběr \"Subjekty\" není v tomto programu k dispozici."));
        return false;
    }
    std::unique_ptr<TDASubLForm> form = DA_SubLFormHandler();
    if (!form) return false;
    db::DataSet* lov = form->LovDataSet();
    form->fvHideColumnZarizeni = true;
    // The list reads in the same transaction as the search and the register step, so it works with
    // the same uncommitted rows.
    lov->setTransaction(pDb->defaultTransaction());
    form->fvReadOnly = pReadOnly;
    form->fvUserLogin = pPar.UserLogin;
    form->fvHideColumnProvoz = pPar.HideColumnProvoz;
    form->fvAktIdSub = pPar.AktIdSub;
    form->fvRok = pPar.ParamInsSub.pObdobiRok;
    form->p_CopyParamsInsSub(pPar.ParamInsSub, form->fvParamInsSub);
    form->p_LoadSave(true);
    form->fvDbDunsel = pDbDunsel;
    form->SetFaktAdr(pFaktAdr);
    form->SetMultiSelect(pMulti);

    // 8. Its statement.
    TPrikaz prikaz;
    // A filtered list reuses the last statement, and pWhere is then not applied.
    if (filtrovano || pPar.LovSubFilter) {
        prikaz = aktualni;
        form->SetFiltr(true, true);
    } else {
        prikaz = seznamSidel(QString(), {}, neplatne, znak);
        // The parentheses keep an "or" inside pWhere from undoing the conditions before it. Its
        // own parameters would stay unbound, because dosad sets only the collected values and
        // UZIV.
        if (!pWhere.isEmpty()) prikaz.Sql += QStringLiteral(" AND\r\n(") + pWhere + QLatin1Char(')');
        form->SetFiltr(!pWhere.isEmpty(), !pWhere.isEmpty());
    }

    // 9.
    form->fvIco.clear();
    form->fvNazev.clear();
    if (lov->active()) lov->close();
    dosad(*lov, prikaz, pPar.UserLogin);
    if (pFiltrZakazan) form->SetFiltrEnabled(false);
    if (pSkrytSidla) form->SetNeSidla(true);
    // These two calls must stay between dosad and open(): dosad replaces the whole statement text,
    // and SetNeSidla has to be set before them.
    form->p_UpravSqlPodlePredavajici();
    form->p_UpravSqlPodleFiltruNaSidla();
    lov->open();

    // 10. The register search for a missing subject.
    if (chybi && (pSubjekt.uICO >= 1 || !pSubjekt.uNazev1.isEmpty()) && pPar.DunselFind) {
        const QString otazka =
            pSubjekt.uICO >= 1
                ? QStringLiteral("Subjekt s IČO '%1' nebyl v databázi nalezen, přejete si subjekt vyhledat v "
                                 "databázi DUNSEL?")
                      .arg(pSubjekt.uICO)
                : QStringLiteral("Subjekt '%1' nebyl v databázi nalezen, přejete si subjekt vyhledat v databázi "
                                 "DUNSEL?")
                      .arg(pSubjekt.uNazev1);
        if (RIdiro::DA_BoxQuestYesNo(otazka) == RIdiro::IDYES) {
            form->fvIco = pSubjekt.IcoAsString();
            form->fvNazev = pSubjekt.uNazev1;
            qint64 novy = form->p_DunselFind();
            if (novy > 0) {
                // If the new subject's form is not confirmed, the row is deleted again and the
                // look-up ends without a subject.
                if (!form->p_OtevriSubjekty(novy, QStringLiteral("SUBL"), false, true)) {
                    DIdedi::DA_SqlExec(QStringLiteral("delete from SUBJEKT where ID_SUB = :ID_SUB"), pDb,
                                       {{QStringLiteral("ID_SUB"), novy}});
                    // Makes the deletion permanent while the transaction stays usable for the
                    // list. Other pending changes in the default transaction are committed with
                    // it.
                    if (pDb->defaultTransaction()->active()) pDb->defaultTransaction()->commitRetaining();
                    return false;
                }
                // Reads the full record, not just the list columns. If that fails, pSubjekt has
                // already been cleared and the list opens with nothing to search by.
                if (DA_NactiSubjekt(pDb, pSubjekt, novy)) return true;
            } else if (lov->active() && !lov->isEmpty() && pSubjekt.uICO >= 1 &&
                       lov->asInt64(QStringLiteral("ICO")) == pSubjekt.uICO) {
                // No new subject came back, but the current row of the list has the wanted ICO, so
                // it is taken without showing the list.
                zRadku(pSubjekt, *lov);
                return true;
            }
        }
    }

    // 11.
    form->FLocateSubjekt = pSubjekt;
    form->FLocateProcedure = najdiVSeznamu;
    form->fvZakazAkce = pZakazAkce;
    // When the user cancels, pPar.AktIdSub keeps its old value.
    if (!form->ShowModal()) return false;

    // 12.
    if (!pMulti) {
        // Confirming an empty list still returns true and leaves pSubjekt as it was.
        if (lov->active() && !lov->isEmpty()) zRadku(pSubjekt, *lov);
    } else {
        pIds = form->SelectedIds();
        // With nothing marked, the current row counts as the selection.
        if (pIds.isEmpty() && lov->active() && !lov->isEmpty()) pIds << lov->asInt64(QStringLiteral("ID_SUB"));
    }
    pPar.AktIdSub = form->fvAktIdSub;
    return true;
}

// The look-up with the direct search on, the list open for changes and no extra condition, hidden
// seats or list of all subjects.
bool DA_GetLovSubEvi(db::Database* pDb, db::Database* pDbDunsel, TSubjekt& pSubjekt, TSubArray& pIds,
                     TLovSubPar& pPar, bool pMulti, bool pFaktAdr) {
    return DA_GetLovSubOlm(pDb, pDbDunsel, pSubjekt, pIds, false, pPar, pMulti, false, QString(), pFaktAdr, false,
                           false, false, false);
}

}  // namespace DAdbtlm
