// The merge engine: permits, waste records, wrecks and transport lists.
#include <QSet>

#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "Savepoint.h"
#include "RIdiro.h"
#include "uDAPovoleniOdpadu.h"
#include "uDASlouceni.h"

namespace {

// The permit type of a record: from the permitted waste it points to.
const char* const kUpresZaznamu =
    "(select first 1 P.UPRES from POVOLODP P where P.ID_SUB = R.ID_SUB and P.KOD_ODP = R.KOD_ODP and P.KTG is not "
    "distinct from R.KTG and P.ID_UPRES = R.ID_UPRES)";

}  // namespace

// Makes sure the subject has the permitted waste (adding it) and gives its permit
// identifier, in the merge transaction.
bool TDASlouceni::isOdpPovol(qint64 pIdSub, const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                             qint64& pIdUpres) {
    // Works inside fTr, so a permitted waste added here disappears again when the caller goes back
    // to a savepoint or the run is rolled back. The identifier comes back through pIdUpres, which
    // callers write into the records they move.
    return TDAPovoleniOdpadu::IsOdpPovolProcedure(fDb, fTr, pIdSub, pKodOdp, pKtg, pUpres, pIdUpres, fP.uUserLogin,
                                                  true);
}

// --- 9: permits -------------------------------------------------------------------

void TDASlouceni::povoleni() {
    // The values stay variants so that a null KTG remains null when it is used as a parameter. The
    // statements below compare it with "is not distinct from", which matches null with null,
    // whereas "=" would find no row.
    struct Povoleni {
        QVariant kodOdp, ktg, upres, idUpres;
    };
    // Read completely before the loop, so that no cursor on POVOLODP is open while the loop adds
    // permitted wastes and goes back to savepoints.
    QList<Povoleni> seznam;
    {
        auto q = otevri(QStringLiteral("select KOD_ODP, KTG, UPRES, ID_UPRES from POVOLODP where ID_SUB = :S"), vs());
        for (; !q->eof(); q->next()) seznam << Povoleni{q->value(0), q->value(1), q->value(2), q->value(3)};
    }
    // A permitted waste that cannot be carried over is undone back to its start and
    // stays with the merged subject, which is then kept.
    const QString nesloucena = QStringLiteral("Povolené odpady nelze sloučit.");
    // Two savepoints are nested for each permitted waste: the outer one covers the whole of it,
    // the inner one only the handling permissions. If the handling fails, the permit and its files
    // still go over; if the permit or the files fail, everything done for this waste is undone.
    for (const Povoleni& p : seznam) {
        const P odpad{{QStringLiteral("KOD_ODP"), p.kodOdp}, {QStringLiteral("KTG"), p.ktg}};
        qint64 nove = 0;
        const QString bod = novyBod();
        db::savepoint(*fTr, bod);
        try {
            // 1.1, 1.2
            const bool meloNakladani =
                existuje(QStringLiteral("select first 1 1 from POVOLODPNAKL where ID_SUB = :V and KOD_ODP = :KOD_ODP "
                                        "and KTG is not distinct from :KTG"),
                         vs(odpad));
            // The question whether the result already had handling permissions must be asked
            // before this call, because the call may add the permitted waste and the answer would
            // then describe the new state.
            isOdpPovol(fVysl, p.kodOdp.toString(), p.ktg.toString(), p.upres.toString(), nove);
            // 1.3, 1.4: failures here leave the permit identifier in force; the
            // handling permissions are undone back to their start.
            const QString bodNakladani = novyBod();
            db::savepoint(*fTr, bodNakladani);
            try {
                // If the result had no handling rows before, whatever is there now came with the
                // call above. It is removed so that the rows of the merged subject decide; rows
                // the result had earlier are left alone.
                if (!meloNakladani)
                    exec(QStringLiteral("delete from POVOLODPNAKL where ID_SUB = :V and KOD_ODP = :KOD_ODP and KTG is "
                                        "not distinct from :KTG"),
                         vs(odpad));
                auto q = otevri(QStringLiteral("select POVOLENVZNIK, POVOLENOPREVZETI, PLATIOD, PLATIDO from "
                                               "POVOLODPNAKL where ID_SUB = :S and KOD_ODP = :KOD_ODP and KTG is not "
                                               "distinct from :KTG"),
                                vs(odpad));
                QList<P> nakladani;
                for (; !q->eof(); q->next())
                    nakladani << P{{QStringLiteral("VZNIK"), q->value(0)},
                                   {QStringLiteral("PREVZETI"), q->value(1)},
                                   {QStringLiteral("OD"), q->value(2)},
                                   {QStringLiteral("DO"), q->value(3)}};
                // Each row is taken as a copy, because the waste code and KTG are added to it to
                // make one complete set of parameters for both the test and the insert.
                for (P n : nakladani) {
                    n.insert(odpad);
                    if (!existuje(QStringLiteral("select first 1 1 from POVOLODPNAKL where ID_SUB = :V and KOD_ODP = "
                                                 ":KOD_ODP and KTG = :KTG and POVOLENVZNIK = :VZNIK and "
                                                 "POVOLENOPREVZETI = :PREVZETI and PLATIOD = :OD and PLATIDO = :DO"),
                                  vs(n)))
                        exec(QStringLiteral("insert into POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, POVOLENVZNIK, "
                                            "POVOLENOPREVZETI, PLATIOD, PLATIDO) values (:V, :KOD_ODP, :KTG, :VZNIK, "
                                            ":PREVZETI, :OD, :DO)"),
                             vs(n));
                    // The rows become part of the merge transaction: no commit of their own.
                }
            } catch (const db::FbError&) {
                db::rollbackToSavepoint(*fTr, bodNakladani);
                zachovej(nesloucena);
            }
            // Reached after success and after failure alike: going back to a savepoint undoes the
            // work but leaves the savepoint itself in place, so it still has to be released. Its
            // work then belongs to the outer savepoint.
            db::releaseSavepoint(*fTr, bodNakladani);
            // 2: the permit files follow.
            P soubory = vs(odpad);
            // STARE is the identifier under the merged subject, NOVE the one isOdpPovol gave for
            // the result. If the files hang on 10 and the result's permit is 25, they change
            // subject and identifier in one statement.
            soubory.insert(QStringLiteral("STARE"), p.idUpres);
            soubory.insert(QStringLiteral("NOVE"), nove);
            exec(QStringLiteral("update POVSOUBOR set ID_SUB = :V, ID_UPRES = :NOVE where ID_SUB = :S and KOD_ODP = "
                                ":KOD_ODP and KTG is not distinct from :KTG and ID_UPRES = :STARE"),
                 soubory);
        } catch (const db::FbError&) {
            // The permitted waste stays as it is; the next one follows.
            db::rollbackToSavepoint(*fTr, bod);
            zachovej(nesloucena);
        }
        // Released on both paths before the next permitted waste sets its own savepoint.
        db::releaseSavepoint(*fTr, bod);
    }
}

// --- 10: waste records ----------------------------------------------------------

void TDASlouceni::odpady() {
    const QString cekani = QStringLiteral("probíhá převádění odpadů do výsledné evidence ...");
    try {
        struct Zaznam {
            qint64 id;
            QString kodOdp, ktg, upres;
            QVariant vrak;
        };
        // The list is complete before the first update, because the updates change ID_SUB, the
        // very column the select filters by.
        QList<Zaznam> zaznamy;
        {
            // The permit type is looked up through the record's present ID_SUB and ID_UPRES, so it
            // has to be read while the record still belongs to the merged subject.
            auto q = otevri(QStringLiteral("select R.ID_ODPEVI, R.KOD_ODP, R.KTG, %1, R.VRAK_DOKLCIS from ODPEVI R "
                                           "where R.ID_SUB = :S")
                                .arg(QString::fromUtf8(kUpresZaznamu)),
                            vs());
            for (; !q->eof(); q->next())
                zaznamy << Zaznam{q->asInt64(0), q->asString(1), q->asString(2), q->asString(3), q->value(4)};
        }
        // Filled here and used by vraky(): pairs of record and wreck number, only for records that
        // had a number.
        fVrakDoklcis.clear();
        fVrakDoklcis.reserve(zaznamy.size());
        const bool prelist = vybrano(QStringLiteral("PRELIST"));
        for (int i = 0; i < zaznamy.size(); ++i) {
            const Zaznam& z = zaznamy[i];
            cekej(cekani, i, zaznamy.size());
            qint64 nove = 0;
            // The result must have the permitted waste before the record moves, since the update
            // below writes the new subject and its permit identifier together.
            isOdpPovol(fVysl, z.kodOdp, z.ktg, z.upres, nove);
            const P p = vs({{QStringLiteral("ID"), z.id}, {QStringLiteral("UPRES"), nove}});
            // The wreck number is cleared because the wreck itself still belongs to the merged
            // subject at this point; vraky() writes it back from fVrakDoklcis.
            exec(QStringLiteral("update ODPEVI set VRAK_DOKLCIS = null, ID_SUB = :V, ID_UPRES = :UPRES where "
                                "ID_ODPEVI = :ID"),
                 p);
            if (!z.vrak.isNull()) fVrakDoklcis << qMakePair(z.id, z.vrak.toString());
            // Without the transport lists in the selection, the transported wastes stay with the
            // merged subject and lose their link to a record that has left it. With them selected
            // the link is kept, and prelisty() takes it over into the copies.
            if (!prelist) exec(QStringLiteral("update SPEDO set ID_ODPEVI = null where ID_ODPEVI = :ID"), p);
            mezikrok();
        }
    } catch (const db::FbError& e) {
        // Does not return. A failure on any single record ends the whole run, unlike the partner
        // records below, which are skipped one at a time.
        fatalni(QStringLiteral("Chyba při kopírování odpadů!"), e);
    }
    // 2
    cekej(QStringLiteral("probíhá převod partnera v jiných evidencích ..."));
    presun(QStringLiteral("ODPEVI"), QStringLiteral("ID_SUBZ"));
    // 3
    QList<qint64> partneri;
    {
        // These are records of any subject that name the merged one as partner. Their identifiers
        // are collected first, because each update takes its row out of this condition.
        auto q = otevri(QStringLiteral("select ID_ODPEVI from ODPEVI where ID_SUBP = :S"), vs());
        for (; !q->eof(); q->next()) partneri << q->asInt64(0);
    }
    for (int i = 0; i < partneri.size(); ++i) {
        cekej(cekani, i, partneri.size());
        try {
            // One statement per record, so that a refused record is left out alone and the
            // remaining ones still change their partner.
            exec(QStringLiteral("update ODPEVI set ID_SUBP = :V where ID_ODPEVI = :ID"),
                 vs({{QStringLiteral("ID"), partneri[i]}}));
        } catch (const db::FbError& e) {
            // The record keeps pointing to the merged subject, which is then kept.
            preskoc(QStringLiteral("Chyba při převodu partnera v cizí evidenci!"), e);
        }
    }
}

// --- 12: wrecks -----------------------------------------------------------------

void TDASlouceni::vraky() {
    // The waste records moved in step 10 get back the wreck numbers they had.
    auto cislaVraku = [this] {
        // Relies on fVrakDoklcis staying unchanged, as it may run a second time. With an empty
        // list it does nothing.
        for (const auto& par : fVrakDoklcis)
            exec(QStringLiteral("update ODPEVI set VRAK_DOKLCIS = :DOKLCIS where ID_ODPEVI = :ID"),
                 {{QStringLiteral("DOKLCIS"), par.second}, {QStringLiteral("ID"), par.first}});
    };
    // A failure that is skipped goes back to the savepoint, which also takes away the wreck
    // numbers written inside the step. That is why they are written again afterwards when the step
    // was not done.
    const bool hotovo = preskocitelne(QStringLiteral("Vraky nelze sloučit."), [&] {
        cekej(QStringLiteral("probíhá sloučení vraků ..."));
        QStringList doklady;
        {
            auto q = otevri(QStringLiteral("select DOKLCIS from VRAK where ID_SUB = :S"), vs());
            for (; !q->eof(); q->next()) doklady << q->asString(0);
        }
        for (int i = 0; i < doklady.size(); ++i) {
            cekej(QStringLiteral("probíhá převod vraků do výsledné evidence ..."), i, doklady.size());
            try {
                // DOKLCIS picks one wreck of the merged subject. No wreck of the result has the
                // same number, since kontroly() refuses such a pair.
                exec(QStringLiteral("update VRAK set ID_SUB = :V where ID_SUB = :S and DOKLCIS = :DOKLCIS"),
                     vs({{QStringLiteral("DOKLCIS"), doklady[i]}}));
            } catch (const db::FbError& e) {
                // Leaves the skippable step as a stop of the whole run: a wreck that cannot be
                // moved is fatal, whereas a database failure in the statements after this loop
                // only skips the step.
                fatalni(QStringLiteral("Chyba při kopírování vraků!"), e);
            }
        }
        // Comes after the loop, when the wrecks already belong to the same subject as the records
        // that refer to them.
        cislaVraku();
        presun(QStringLiteral("VRAK"), QStringLiteral("ID_SUBP"));
        presun(QStringLiteral("VRAK_CHYBICAST"), QStringLiteral("ID_SUB"));
        presun(QStringLiteral("VRAKSOUBOR"), QStringLiteral("ID_SUB"));
    });
    // Skipped: the wrecks stay with the merged subject, the records keep their numbers.
    if (!hotovo) cislaVraku();
}

// --- 14: transport lists and transported wastes -------------------------------------

void TDASlouceni::prelisty() {
    // The question is asked only when a duplicate number exists; any answer but yes leaves through
    // stop(), which does not return, before a list has been copied.
    if (existuje(QStringLiteral("select first 1 1 from PRELIST A join PRELIST B on B.CISDOKL = A.CISDOKL where "
                                "A.ID_SUB = :S and B.ID_SUB = :V"),
                 vs()) &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral("Byla nalezena duplicitní čísla přepravních listů. Slučované "
                                                "přepravní listy budou přečíslovány.\r\n\r\nPřejete si pokračovat?")) !=
            RIdiro::IDYES)
        stop();

    // The insert statement of a table with its parameters named after the columns.
    auto vlozeni = [this](const QString& pTabulka) {
        // Only the insert text, i, is used. A table for which no statement can be built is turned
        // into a database error, so that the catch blocks below report it as fatal like a failed
        // statement.
        QString s, k, i, u, d;
        if (!DIdedi::DA_BuildTableSql(fDb, pTabulka, s, k, i, u, d))
            throw db::FbError(QStringLiteral("Nelze sestavit příkaz pro tabulku %1.").arg(pTabulka));
        return i;
    };
    // Copies every column of the rows of a select into new rows, with the changes.
    auto kopiruj = [this](db::Query& pZdroj, const QString& pInsert, const P& pZmeny) {
        db::Query ins(fTr);
        ins.setSql(pInsert);
        // Goes by column names: a changed column takes the new value, the others the value of the
        // source row. Columns the insert has no parameter for are passed over, which is how the
        // helper column UPRES$SLUC of the later select drops out.
        for (int c = 0; c < pZdroj.fieldCount(); ++c) {
            const QString n = pZdroj.fieldInfo(c).name;
            if (ins.hasParam(n)) ins.setParam(n, pZmeny.contains(n) ? pZmeny.value(n) : pZdroj.value(c));
        }
        // Covers changes whose column is not among those selected; for the others it sets the same
        // value once more.
        for (auto it = pZmeny.cbegin(); it != pZmeny.cend(); ++it)
            if (ins.hasParam(it.key())) ins.setParam(it.key(), it.value());
        ins.execQuery();
    };

    // 2
    fPrecislovani.clear();
    try {
        const QString insert = vlozeni(QStringLiteral("PRELIST"));
        const qint64 celkem = cislo(QStringLiteral("select count(*) from PRELIST where ID_SUB = :S"), vs());
        // The copies are written under the result subject, so they do not meet the condition of
        // this open query and are not copied again.
        auto q = otevri(QStringLiteral("select * from PRELIST where ID_SUB = :S"), vs());
        // The numbers of the result subject, with the copies made so far.
        QSet<QString> cisla;
        qint64 nejvyssi = 0;
        {
            auto c = otevri(QStringLiteral("select CISDOKL from PRELIST where ID_SUB = :V"), vs());
            for (; !c->eof(); c->next()) {
                cisla.insert(c->asString(0));
                bool ok = false;
                // Only numbers that read as whole numbers raise the maximum. One such as "A7" is
                // still in the set and so is recognised as taken.
                const qint64 n = c->asString(0).trimmed().toLongLong(&ok);
                if (ok) nejvyssi = qMax(nejvyssi, n);
            }
        }
        int hotovo = 0;
        for (; !q->eof(); q->next()) {
            cekej(QStringLiteral("probíhá kopírování přepravních listů do výsledné evidence..."), hotovo++,
                  static_cast<int>(celkem));
            const QString stare = q->asString(QStringLiteral("CISDOKL"));
            QString nove = stare;
            // One above the maximum is free, because the maximum covers all numeric entries of the
            // set. If the result has "5" and "12", a merged "5" becomes "13" and a merged "12"
            // then "14"; a merged "20" stays and raises the maximum to 20.
            if (cisla.contains(stare)) nove = QString::number(nejvyssi + 1);
            // The copy's number counts as taken at once, so a later list of the merged subject
            // that happens to have it is renumbered too.
            cisla.insert(nove);
            bool ok = false;
            const qint64 n = nove.trimmed().toLongLong(&ok);
            if (ok) nejvyssi = qMax(nejvyssi, n);
            // Unchanged numbers are noted as well; the transported wastes below find their list
            // through these pairs.
            fPrecislovani << qMakePair(stare, nove);
            kopiruj(*q, insert, {{QStringLiteral("ID_SUB"), fVysl}, {QStringLiteral("CISDOKL"), nove}});
            mezikrok();
        }
    } catch (const db::FbError& e) {
        fatalni(QStringLiteral("Chyba při kopírování přepravních listů!"), e);
    }
    // 3
    for (const char* c : {"ID_SUBNAK", "ID_SUBDO1", "ID_SUBDO2", "ID_SUBVYK", "ID_SUBKAM", "ID_SUBKDO"})
        presun(QStringLiteral("PRELIST"), QString::fromUtf8(c));
    // 4
    try {
        const QString insert = vlozeni(QStringLiteral("SPEDO"));
        const bool odpevi = vybrano(QStringLiteral("ODPEVI"));
        const qint64 celkem = cislo(QStringLiteral("select count(*) from SPEDO where ID_SUB = :S"), vs());
        // The alias R is required by the inserted subselect. It looks for the permit under the
        // merged subject, to which the source rows still belong.
        auto q = otevri(QStringLiteral("select R.*, %1 as UPRES$SLUC from SPEDO R where R.ID_SUB = :S")
                            .arg(QString::fromUtf8(kUpresZaznamu)),
                        vs());
        int hotovo = 0;
        for (; !q->eof(); q->next()) {
            cekej(QStringLiteral("probíhá kopírování přepravovaných odpadů do výsledné evidence..."), hotovo++,
                  static_cast<int>(celkem));
            qint64 nove = 0;
            isOdpPovol(fVysl, q->asString(QStringLiteral("KOD_ODP")), q->asString(QStringLiteral("KTG")),
                       q->asString(QStringLiteral("UPRES$SLUC")), nove);
            const QString stare = q->asString(QStringLiteral("CISDOKL"));
            QString cislo = stare;
            // The first pair with the old number decides. A number that is in no pair is kept as
            // it is.
            for (const auto& par : fPrecislovani)
                if (par.first == stare) {
                    cislo = par.second;
                    break;
                }
            // ID_SPE goes in as null, so the copy does not repeat the identifier of its source
            // row, which still exists at this moment.
            P zmeny{{QStringLiteral("ID_SUB"), fVysl},
                    {QStringLiteral("CISDOKL"), cislo},
                    {QStringLiteral("ID_UPRES"), nove},
                    {QStringLiteral("ID_SPE"), QVariant()}};
            // When the waste records are not merged, they stay with the merged subject and the
            // copy must not point to them. When they are, step 10 has moved them under the same
            // ID_ODPEVI, so the copied link still fits.
            if (!odpevi) zmeny.insert(QStringLiteral("ID_ODPEVI"), QVariant());
            kopiruj(*q, insert, zmeny);
            mezikrok();
        }
    } catch (const db::FbError& e) {
        fatalni(QStringLiteral("Chyba při kopírování přepravovaných odpadů!"), e);
    }
    // 5
    presun(QStringLiteral("SPEDO"), QStringLiteral("ID_SUBNAK"));
    // The sources are deleted only after all copies are made, and the transported wastes go before
    // the lists whose CISDOKL they carry.
    exec(QStringLiteral("delete from SPEDO where ID_SUB = :S"), vs());
    exec(QStringLiteral("delete from PRELIST where ID_SUB = :S"), vs());
}
