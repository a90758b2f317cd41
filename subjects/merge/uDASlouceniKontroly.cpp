// The merge engine: the checks before anything changes.
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUInterni.h"
#include "uDASlouceni.h"

namespace {

// Decides, before anything is changed, whether the two subjects may be merged. The checks start
// with the identifiers and go on to queries, and the first refusal or declined question ends them
// with false. The database is only read here; what outlives the checks is the flags fNemazat,
// fNemazatSpisy and fNemazatZarizeni, set when the user accepts a partial merge. Most agenda
// checks depend on the selection, while storage places and tax documents are looked at whatever
// was selected. A question counts as confirmed only on IDYES, so any other way of leaving the box
// refuses.
bool ano(int pOdpoved) { return pOdpoved == RIdiro::IDYES; }

}  // namespace

// Gives true only when each check that applies has passed or was confirmed by the user. A new
// check that only narrows the merge has to set its flag and go on, and one that forbids it has to
// tell the user and give false, because the caller gets no reason back.
bool TDASlouceni::kontroly() {
    using RIdiro::DA_BoxError;
    using RIdiro::DA_BoxQuestYesNoWarn;
    // 1 to 3
    if (fVysl <= 0) {
        DA_BoxError(QStringLiteral("Vyplňte výsledný subjekt!"));
        return false;
    }
    if (fSluc <= 0) {
        DA_BoxError(QStringLiteral("Vyplňte slučovaný subjekt!"));
        return false;
    }
    // With equal identifiers :S and :V would name the same subject, and the duplicate checks
    // below, which join the records of :S with those of :V, would pair a record with itself.
    if (fVysl == fSluc) {
        DA_BoxError(QStringLiteral("Nelze slučovat subjekt se sebou samým!"));
        return false;
    }
    // 4 storage places
    if (existuje(QStringLiteral("select first 1 1 from SKL_MISTO where ID_SUB = :S or ID_SUB = :V"), vs())) {
        // In the program Brasa itself a storage place is a hard refusal; any other program code
        // gets a question instead and may go on. The comparison ignores case, so "BRASA" is
        // refused as well.
        if (fP.uKodProg.compare(QLatin1String("Brasa"), Qt::CaseInsensitive) == 0) {
            DA_BoxError(text("Jeden ze slučovaných subjektů je skladovým místem, proto nelze provést sloučení.",
                             "Převáděný subjekt je skladovým místem, proto nelze provést převod."));
            return false;
        }
        if (!ano(DA_BoxQuestYesNoWarn(
                text("Jeden ze slučovaných subjektů je skladovým místem v programu Brasa.\r\n\r\nPřejete si přesto "
                     "provést sloučení?",
                     "Převáděný subjekt je skladovým místem v programu Brasa.\r\n\r\nPřejete si přesto provést "
                     "převod?"))))
            return false;
    }
    // 5 transport records
    if (vybranoNektera({"ELP_PREPRAVA", "ELP_UCASTNIK"})) {
        // The key data have to agree only when the merged subject really keeps such records as
        // ELP_EVIDENT. The run after a bulk transfer of a seat to an establishment leaves the
        // comparison out.
        if (!fP.uPoHromadnemPrevoduSidlaNaProvoz &&
            existuje(QStringLiteral("select first 1 1 from ELP_PREPRAVA where ELP_EVIDENT = :S"), vs())) {
            // The third column is the first identifier that is not null, in the order ICZ, ICP,
            // ICS, ICOB, INTERNI_ICP, KOD_PRO. A subject with no ICZ and ICP 55 is thus compared
            // by 55. A missing ICO reads as 0, so two subjects without one agree on it.
            auto q = otevri(QStringLiteral(
                                "select ID_SUB, coalesce(ICO, 0), coalesce(ICZ, ICP, ICS, ICOB, INTERNI_ICP, KOD_PRO) "
                                "from SUBJEKT where ID_SUB in (:S, :V)"),
                            vs());
            // The starting values differ from each other on purpose: when the select gives no row
            // for a subject, its slot keeps its own marker and the comparison below fails instead
            // of passing on two empty slots.
            qint64 ico[2] = {-1, -2};
            QString ident[2] = {QStringLiteral("\x01"), QStringLiteral("\x02")};
            for (; !q->eof(); q->next()) {
                // The rows come in no fixed order, so the slot is chosen by the identifier: 0 for
                // the merged subject, 1 for the result.
                const int i = q->asInt64(0) == fSluc ? 0 : 1;
                ico[i] = q->asInt64(1);
                ident[i] = q->asString(2);
            }
            if (ico[0] != ico[1] || ident[0] != ident[1]) {
                DA_BoxError(text("Pod slučovaným subjektem je vedena evidence VUREV, u slučovaných subjektů se však "
                                 "neshodují klíčové údaje (IČO a IČZ/IČP).\r\n\r\nSloučení nelze provést.",
                                 "Pod převáděným subjektem je vedena evidence VUREV, u nově vytvořeného provozu se "
                                 "však neshodují klíčové údaje (IČO a IČZ/IČP).\r\n\r\nPřevod nelze provést."));
                return false;
            }
        }
        // Asked apart from the comparison above, so it also applies after a bulk transfer. One
        // ELP_ICOL present under both subjects is enough.
        if (existuje(QStringLiteral("select first 1 1 from ELP_PREPRAVA A join ELP_PREPRAVA B on B.ELP_ICOL = "
                                    "A.ELP_ICOL where A.ELP_EVIDENT = :S and B.ELP_EVIDENT = :V"),
                     vs())) {
            if (!ano(DA_BoxQuestYesNoWarn(QStringLiteral(
                    "V evidencích VUREV slučovaných subjektů se nachází záznamy s duplicitním IČOL.Tyto záznamy "
                    "nebudou převedeny a zůstanou v evidenci slučovaného subjektu.\r\n\r\nPřejete si pokračovat?"))))
                return false;
            // The duplicate transport records stay where they are, so the merged subject they
            // belong to must not be deleted.
            fNemazat = true;
        }
    }
    // 6 wrecks
    if (vybrano(QStringLiteral("VRAK")) &&
        existuje(QStringLiteral("select first 1 1 from VRAK A join VRAK B on B.DOKLCIS = A.DOKLCIS where A.ID_SUB = "
                                ":S and B.ID_SUB = :V"),
                 vs())) {
        // There is no question here: step 12 moves the wrecks by DOKLCIS, and a number held by
        // both subjects would then stand twice under the result.
        DA_BoxError(QStringLiteral("Slučované subjekty mají autovraky se shodným číslem dokladu.\r\nSubjekty nelze "
                                   "sloučit."));
        return false;
    }
    // 7 contracts
    if (vybranoNektera({"SMLOUVA", "CES_SML"})) {
        // Shared by both branches below. The second one appends a further condition to this text,
        // so it has to stay a plain select that ends inside its where clause.
        const QString svozovyPodklad = QStringLiteral(
            "select first 1 1 from SVOZ_FAK F join OBJ_SLUZBY O on O.ID_OBSLU = F.ID_OBSLU join INS_NADOBY N on "
            "N.ID_INS = O.ID_INS where N.ID_SUBPLAT = :S");
        // One row of any subject in CES_SML is enough to choose the central register of contracts;
        // SMLOUVA is looked at only when that table is empty.
        if (existuje(QStringLiteral("select first 1 1 from CES_SML"))) {
            const qint64 a = cislo(QStringLiteral("select count(*) from CES_SML where ID_SUBP = :S"), vs());
            const qint64 b = cislo(QStringLiteral("select count(*) from CES_SML where ID_SUBP = :V"), vs());
            // One contract record on each side refuses the merge. With records only under the
            // merged subject the run may go on after a question, and with records only under the
            // result there is nothing to ask.
            if (a >= 1 && b >= 1) {
                DA_BoxError(QStringLiteral("Sloučení subjektů není možné. Oba slučované subjekty mají záznam v agendě "
                                           "Centrální evidence smluv."));
                return false;
            }
            if (a >= 1) {
                if (existuje(svozovyPodklad, vs())) {
                    DA_BoxError(text("Slučovaný subjekt má svozový podklad.\r\nPřed slučováním musíte svozové podklady "
                                     "smazat ručně.",
                                     "Převáděný subjekt má svozový podklad.\r\nPřed převodem musíte svozové podklady "
                                     "smazat ručně."));
                    return false;
                }
                if (!ano(DA_BoxQuestYesNoWarn(
                        text("Slučovaný subjekt má záznam v agendě Centrální evidence smluv. Tento záznam se přenese "
                             "na výsledný subjekt slučování.\r\n\r\nOpravdu chcete pokračovat?",
                             "Převáděný subjekt má záznam v agendě Centrální evidence smluv. Tento záznam se přenese "
                             "na novou provozovnu.\r\n\r\nOpravdu chcete pokračovat?"))))
                    return false;
            }
        } else {
            // Counts the contracts of both subjects together for each storage place. If the result
            // and the merged subject have one contract each with place 7, the group of 7 has count
            // 2 and is found; a place with a single contract is not.
            const QString mista = QStringLiteral(
                "select ID_SUB from SMLOUVA where KOD_PROG = 'Brasa' and ID_SUBP in (:V, :S) group by ID_SUB having "
                "count(*) >= 2");
            if (existuje(mista, vs())) {
                // The list of places goes in as a subselect, narrowing the collection documents to
                // those places. Both parts use named parameters, so one vs() serves the joined
                // text.
                if (existuje(svozovyPodklad + QStringLiteral(" and N.ID_SUBSKLM in (") + mista + QStringLiteral(")"),
                             vs())) {
                    DA_BoxError(QStringLiteral(
                        "Oba subjekty mají smlouvu s jedním skladovým místem!\r\nSmlouvu slučovaného subjektu je třaba "
                        "smazat,\r\nale je na ní navázán svozový podklad.\r\nPřed slučováním musíte svozové podklady "
                        "smazat ručně."));
                    return false;
                }
                if (!ano(DA_BoxQuestYesNoWarn(QStringLiteral(
                        "Oba subjekty mají smlouvu s jedním skladovým místem!\r\nSmlouva slučovaného subjektu bude "
                        "smazána.\r\n\r\nOpravdu chcete pokračovat?"))))
                    return false;
            }
        }
    }
    // 8 waste records between the two subjects
    if (vybrano(QStringLiteral("ODPEVI"))) {
        // Counts both directions: the result's records with the merged subject as partner, and the
        // reverse. After the merge both ends of such a record would be the same subject.
        const qint64 n = cislo(QStringLiteral("select count(*) from ODPEVI where (ID_SUB = :V and ID_SUBP = :S) or "
                                              "(ID_SUB = :S and ID_SUBP = :V)"),
                               vs());
        if (n >= 1) {
            if (!ano(DA_BoxQuestYesNoWarn(
                    QStringLiteral("Slučujete subjekty, které mají meziprovozní vztahy.\r\nPo sloučení zmizí dávky "
                                   "odpadů, které jsou v meziprovozních vztazích.\r\nPočet dávek v meziprovozních "
                                   "vztazích: %1\r\n\r\nPřejete si pokračovat?")
                        .arg(n))))
                return false;
            // The second confirmation is intended, since the first one already announces the loss
            // of these records; both must be answered with yes.
            if (!ano(DA_BoxQuestYesNoWarn(
                    QStringLiteral("Opravdu si přejete sloučit subjekty, které mají meziprovozní vztahy?\r\nPo sloučení "
                                   "zmizí dávky odpadů, které jsou v meziprovozních vztazích.\r\nPočet dávek v "
                                   "meziprovozních vztazích: %1\r\n\r\nPřejete si pokračovat?")
                        .arg(n))))
                return false;
        }
        // Applies only when the constant is set above zero and the registered ICO of the
        // installation equals it. Then even one mutual record with an ID_ODPNAD refuses the merge,
        // although the user has just confirmed twice.
        if (SubUInterni::IcoZakaznikaSap > 0 && fP.uRegIco == SubUInterni::IcoZakaznikaSap &&
            existuje(QStringLiteral("select first 1 1 from ODPEVI where ID_ODPNAD is not null and ((ID_SUB = :V and "
                                    "ID_SUBP = :S) or (ID_SUB = :S and ID_SUBP = :V))"),
                     vs())) {
            DA_BoxError(QStringLiteral("Evidence slučovaných subjektů obsahují hromadně vygenerované dávky se "
                                       "vzájemnými vazbami\r\nTyto subjekty nelze sloučit."));
            return false;
        }
    }
    // 9 tax documents
    const char* const doklady[] = {
        "select first 1 1 from ZMENA where ID_SUBF = :S and FAZE in ('H', 'V', 'J', 'M')",
        "select first 1 1 from ZME_SVO where ID_SUBP = :S and FAZE = 'V'",
        "select first 1 1 from SLUZBA where ID_SUBP = :S and FAZE in ('H', 'V')",
        "select first 1 1 from POKLADNA where ID_SUBP = :S",
        "select first 1 1 from FAKTURA where O_IDODB = :S",
    };
    // The queries are alternatives for one and the same warning. The first that finds a row asks
    // the question, and the break after a yes keeps the user from being asked again for the
    // remaining tables.
    for (const char* sql : doklady) {
        if (!existuje(QString::fromUtf8(sql), vs())) continue;
        if (!ano(DA_BoxQuestYesNoWarn(text(
                "UPOZORNĚNÍ: Na slučovaný subjekt jsou navázány daňové doklady (faktury, hotovostní platby, záznamy v "
                "pokladně), proto doporučujeme sloučení subjektů NEPROVÁDĚT. U konzervovaných záznamů (faktury "
                "apod.) nedojde k přepisu některých údajů (např. název a adresa odběratele).\r\n\r\nPřejete si i "
                "přesto subjekty sloučit?",
                "UPOZORNĚNÍ: Na převáděný subjekt jsou navázány daňové doklady (faktury, hotovostní platby, záznamy "
                "v pokladně), proto doporučujeme převod subjektu NEPROVÁDĚT. U konzervovaných záznamů (faktury apod.) "
                "nedojde k přepisu některých údajů (např. název a adresa odběratele).\r\n\r\nPřejete si i přesto "
                "převést sídlo na provozovnu?"))))
            return false;
        break;
    }
    // 10 a seat that takes part in files
    if (!fNemazat && !fP.uSid2Pro) {
        // The argument is the parameter name, S or V, not a value; it is put into the text and
        // vs() supplies the identifier. A subject that is not found gives an empty text, which
        // does not count as the code "0".
        auto kodPro = [this](const char* pId) {
            auto q = otevri(QStringLiteral("select KOD_PRO from SUBJEKT where ID_SUB = :%1").arg(QString::fromUtf8(pId)),
                            vs());
            return q->eof() ? QString() : q->asString(0).trimmed();
        };
        // Only a merged subject with code "0" going into a result with another code is concerned.
        // When an earlier check has already set fNemazat, this block is not entered and
        // fNemazatSpisy keeps its value.
        if (kodPro("S") == QLatin1String("0") && kodPro("V") != QLatin1String("0") &&
            existuje(QStringLiteral("select first 1 1 from SUBSPIS where ID_SUB = :S"), vs())) {
            if (!ano(DA_BoxQuestYesNoWarn(QStringLiteral(
                    "Slučované sídlo je uvedeno jako účastník na spisech.\r\nTyto účastníky nelze sloučit a smazat."
                    "\r\n\r\nPřejete si dokončit převod alespoň částečně?"))))
                return false;
            fNemazat = true;
            fNemazatSpisy = true;
        }
    }
    // 11 equipment
    if (vybrano(QStringLiteral("ZARIZENI")) && vybrano(QStringLiteral("ZARSKLAD")) &&
        vybrano(QStringLiteral("ZARSKLADKA")) && vybrano(QStringLiteral("SCHVALODP"))) {
        // Adds three counts in one select; RDB$DATABASE always has exactly one row, so the sum
        // comes back once. With 2, 0 and 1 rows in the three tables it gives 3.
        auto zarizeni = [this](const char* pId) {
            const QString id = QString::fromUtf8(pId);
            return cislo(QStringLiteral("select (select count(*) from ZARIZENI where ID_SUB = :%1) + (select count(*) "
                                        "from ZARSKLAD where ID_SUB = :%1) + (select count(*) from ZARSKLADKA where "
                                        "ID_SUB = :%1) from RDB$DATABASE")
                             .arg(id),
                         vs());
        };
        // Equipment on one side only raises no question. With some on both sides it cannot be
        // joined, so after a yes the merged subject is kept together with its equipment.
        if (zarizeni("S") > 0 && zarizeni("V") > 0) {
            if (!ano(DA_BoxQuestYesNoWarn(QStringLiteral(
                    "Oba slučované subjekty obsahují popis zařízení.\r\nZařízení nelze sloučit a smazat.\r\n\r\n"
                    "Přejete si dokončit převod alespoň částečně?"))))
                return false;
            fNemazat = true;
            fNemazatZarizeni = true;
        }
    }
    return true;
}
