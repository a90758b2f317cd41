// The merge engine: contracts, orders, basic waste descriptions, collection routes
// and the participants of proceedings files.
#include <QRandomGenerator>

#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDASlouceni.h"

// --- 19: contracts --------------------------------------------------------------

void TDASlouceni::smlouvy() {
    // The short branch runs only while CES_SML has no row at all, for whichever subject: it
    // settles SMLOUVA place by place and returns. A single central contract anywhere sends the
    // merge to the longer part below. In the statements here :S is the merged subject and :V the
    // result.
    if (!existuje(QStringLiteral("select first 1 1 from CES_SML"))) {
        cekej(QStringLiteral("probíhá sloučení smluv ..."));
        QList<QVariant> mista;
        {
            // The places go into a list first, and the query leaves scope before the loop, because
            // the loop deletes and updates the very SMLOUVA rows that this select reads.
            auto q = otevri(QStringLiteral("select ID_SUB from SMLOUVA where ID_SUBP = :S"), vs());
            for (; !q->eof(); q->next()) mista << q->value(0);
        }
        for (const QVariant& misto : mista) {
            const P p = vs({{QStringLiteral("MISTO"), misto}});
            // A place (ID_SUB) can have a contract with both subjects, and then the result's row
            // wins and the merged one is deleted. With places 1 and 2 under :S and place 2 also
            // under :V, the contract of place 1 is moved and that of place 2 is dropped.
            if (existuje(QStringLiteral("select first 1 1 from SMLOUVA where ID_SUBP = :V and ID_SUB = :MISTO"), p)) {
                exec(QStringLiteral("delete from SMLOUVA where ID_SUBP = :S and ID_SUB = :MISTO"), p);
                exec(QStringLiteral("delete from SUB_UCET where ID_SUB = :S"), p);
            } else {
                exec(QStringLiteral("update SUB_UCET set ID_SUB = :V where ID_SUB = :S"), p);
                exec(QStringLiteral("update SMLOUVA set ID_SUBP = :V where ID_SUBP = :S and ID_SUB = :MISTO"), p);
            }
        }
        return;
    }
    cekej(QStringLiteral("probíhá sloučení centrálních smluv ..."));
    // These lists remember which container and which contract item carried which central contract
    // number. The numbers are cleared before the contracts move and written back afterwards, so
    // the lists are the only record of them in between.
    QList<P> nadoby, polozky;
    {
        auto q = otevri(QStringLiteral("select ID_INS, CIS_SML from INS_NADOBY where ID_SUBPLAT = :S and CIS_SML is not "
                                       "null"),
                        vs());
        for (; !q->eof(); q->next())
            nadoby << P{{QStringLiteral("ID_INS"), q->value(0)}, {QStringLiteral("CIS_SML"), q->value(1)}};
        // An item has no single identifier here, so it is remembered by place and item. The
        // subject is left out because it changes between this read and the write back.
        auto r = otevri(QStringLiteral("select ID_SUB, POLOZKA, CIS_SML from SML_POL_SKLAD where ID_SUBP = :S and "
                                       "CIS_SML is not null"),
                        vs());
        for (; !r->eof(); r->next())
            polozky << P{{QStringLiteral("MISTO"), r->value(0)},
                         {QStringLiteral("POLOZKA"), r->value(1)},
                         {QStringLiteral("CIS_SML"), r->value(2)}};
    }
    // With CIS_SML empty, no container or item of the merged subject points at a central contract
    // while the contracts change owner. Both clearing statements must come after the lists are
    // filled, since their condition is the one the lists were read by, and before the first
    // presun.
    exec(QStringLiteral("update INS_NADOBY set CIS_SML = null where ID_SUBPLAT = :S and CIS_SML is not null"), vs());
    exec(QStringLiteral("update SML_POL_SKLAD set CIS_SML = null where ID_SUBP = :S and CIS_SML is not null"), vs());
    // CES_SML goes before the tables that depend on the subject's contracts, and SML_POL_SKLAD has
    // to be moved before the last loop, which looks for its rows under the result subject.
    presun(QStringLiteral("CES_SML"), QStringLiteral("ID_SUBP"));
    presun(QStringLiteral("SUB_UCET"), QStringLiteral("ID_SUB"));
    presun(QStringLiteral("SMLOUVA"), QStringLiteral("ID_SUBP"));
    presun(QStringLiteral("SML_POL_SKLAD"), QStringLiteral("ID_SUBP"));
    // ID_INS alone identifies the container, so this write back does not depend on which subject
    // ID_SUBPLAT names at this moment.
    for (const P& n : nadoby)
        exec(QStringLiteral("update INS_NADOBY set CIS_SML = :CIS_SML where ID_INS = :ID_INS"), n);
    // The items are looked up under :V, not :S, because presun has already been run for
    // SML_POL_SKLAD. Placed before that call, the update would search for the items under a
    // subject that does not hold them yet.
    for (const P& p : polozky)
        exec(QStringLiteral("update SML_POL_SKLAD set CIS_SML = :CIS_SML where ID_SUBP = :V and ID_SUB = :MISTO and "
                            "POLOZKA = :POLOZKA"),
             vs(p));
}

// --- 22: orders and the cash records of stock movements ---------------------------------

void TDASlouceni::zakazky() {
    cekej(QStringLiteral("probíhá kopie zakázek ..."));
    QList<QVariant> kody;
    {
        auto q = otevri(QStringLiteral("select KOD_ZAK from ZAKAZKA where ID_SUB = :S"), vs());
        for (; !q->eof(); q->next()) kody << q->value(0);
    }
    for (const QVariant& kod : kody) {
        const P p = vs({{QStringLiteral("KOD_ZAK"), kod}});
        // An order code that the result subject already uses is skipped, so that the two orders do
        // not end up under one code. Both the ZAKAZKA row and its ZAK_SUB rows then keep the
        // merged subject in ID_SUB. With codes A and B under :S and B also under :V, only A is
        // moved.
        if (existuje(QStringLiteral("select first 1 1 from ZAKAZKA where ID_SUB = :V and KOD_ZAK = :KOD_ZAK"), p))
            continue;
        exec(QStringLiteral("update ZAKAZKA set ID_SUB = :V where ID_SUB = :S and KOD_ZAK = :KOD_ZAK"), p);
        exec(QStringLiteral("update ZAK_SUB set ID_SUB = :V where ID_SUB = :S and KOD_ZAK = :KOD_ZAK"), p);
    }
    // The loop above dealt with ID_SUB; these calls deal with the other subject column, ID_SUBP.
    // It needs no check of order codes and also covers the orders skipped in the loop.
    presun(QStringLiteral("ZAKAZKA"), QStringLiteral("ID_SUBP"));
    presun(QStringLiteral("ZAK_SUB"), QStringLiteral("ID_SUBP"));
    try {
        // Only cash records that have a stock movement in ZMENA with the same ID_SUB and CIS_POK
        // are moved here. Other POKLADNA rows of the merged subject are left as they are by this
        // statement.
        exec(QStringLiteral("update POKLADNA P set P.ID_SUBP = :V where P.ID_SUBP = :S and exists (select 1 from ZMENA "
                            "Z where Z.ID_SUB = P.ID_SUB and Z.CIS_POK = P.CIS_POK)"),
             vs());
    } catch (const db::FbError& e) {
        fatalni(QStringLiteral("Chyba při slučování pokladny vázané na skladové pohyby!"), e);
    }
}

// --- 25: basic waste descriptions -------------------------------------------------

void TDASlouceni::popisyOdpadu() {
    cekej(QStringLiteral("probíhá sloučení základních popisů odpadů ..."));
    try {
        struct Popis {
            QVariant kod, verze;
        };
        // The descriptions are collected before any is changed, because each update takes a row
        // out of the set this select reads.
        QList<Popis> popisy;
        {
            auto q = otevri(QStringLiteral("select KOD_ODPSKL, KOD_VERZE from ZPODP where ID_SUBP = :S"), vs());
            for (; !q->eof(); q->next()) popisy << Popis{q->value(0), q->value(1)};
        }
        for (const Popis& p : popisy) {
            const QString puvodni = p.verze.toString();
            QString verze = puvodni;
            bool zmena = false;
            // Tells whether the result subject already has this waste code with the given version.
            // Until the first renaming, a null version is searched for as null and not as an empty
            // text; after it, the new text is used. The lambda captures zmena by reference, so it
            // sees the change made in the loop below.
            auto maVysledny = [&](const QString& pVerze) {
                return existuje(QStringLiteral("select first 1 1 from ZPODP where ID_SUBP = :V and KOD_ODPSKL is not "
                                               "distinct from :KOD and KOD_VERZE is not distinct from :VERZE"),
                                vs({{QStringLiteral("KOD"), p.kod},
                                    {QStringLiteral("VERZE"), p.verze.isNull() && !zmena ? QVariant() : pVerze}}));
            };
            while (maVysledny(verze)) {
                if (!zmena) {
                    // The first attempt keeps up to 20 characters and adds the 10 of the suffix,
                    // 30 at most. A taken version "1.0" becomes "1.0(sloučení)", and a null
                    // version becomes just "(sloučení)".
                    verze = verze.left(20) + QStringLiteral("(sloučení)");
                    zmena = true;
                } else {
                    // If the marked version is taken as well, its first 16 characters are kept,
                    // padded with spaces when shorter, and a random number from 0000 to 9998
                    // follows, which makes exactly 20 characters. For "1.0(sloučení)" and 42 that
                    // is "1.0(sloučení)   0042". Further rounds replace only the four digits, as
                    // the first 16 characters no longer change.
                    verze = verze.left(16).leftJustified(16, QLatin1Char(' ')) +
                            QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(9999), 4, 10,
                                                     QLatin1Char('0'));
                }
            }
            // STARA holds the version as it was read, possibly null, because the row still has it
            // in the database. The new text goes separately into NOVA, and only when a renaming
            // took place.
            P u = vs({{QStringLiteral("KOD"), p.kod}, {QStringLiteral("STARA"), p.verze}});
            if (zmena) {
                u.insert(QStringLiteral("NOVA"), verze);
                exec(QStringLiteral("update ZPODP set ID_SUBP = :V, KOD_VERZE = :NOVA where ID_SUBP = :S and "
                                    "KOD_ODPSKL is not distinct from :KOD and KOD_VERZE is not distinct from :STARA"),
                     u);
            } else {
                exec(QStringLiteral("update ZPODP set ID_SUBP = :V where ID_SUBP = :S and KOD_ODPSKL is not distinct "
                                    "from :KOD and KOD_VERZE is not distinct from :STARA"),
                     u);
            }
        }
    } catch (const db::FbError& e) {
        fatalni(QStringLiteral("Chyba při slučování xákladních popisů odpadů!"), e);
    }
}

// --- 26: collection routes ----------------------------------------------------------

void TDASlouceni::svozoveTrasy() {
    try {
        // mapped: merged becomes result, any other value stays
        const QString mapP = QStringLiteral("(case when X.ID_SUBP = :S then :V else X.ID_SUBP end)");
        const QString mapM = QStringLiteral("(case when X.ID_SUBM = :S then :V else X.ID_SUBM end)");
        // Y is the route that X would turn into after the merge: same place and route code, with
        // both subjects mapped. The columns may be null, hence "is not distinct from", which
        // treats two nulls as equal where "=" would not.
        const QString shoda = QStringLiteral(
            "Y.ID_SUB is not distinct from X.ID_SUB and Y.KOD_TRASA is not distinct from X.KOD_TRASA and "
            "Y.ID_SUBP is not distinct from %1 and Y.ID_SUBM is not distinct from %2")
                                  .arg(mapP, mapM);
        // 1
        {
            const qint64 celkem = cislo(QStringLiteral("select count(*) from SVOZ where ID_SUBP = :S or ID_SUBM = :S"),
                                        vs());
            // Only routes with no counterpart under the mapped subjects are moved. With merged 7
            // and result 3, route (P 7, M 5) becomes (3, 5) unless (3, 5) exists; in that case it
            // stays and is deleted in step 3.
            auto q = otevri(QStringLiteral("select ID_SUB, KOD_TRASA, ID_SUBP, ID_SUBM from SVOZ X where (X.ID_SUBP = "
                                           ":S or X.ID_SUBM = :S) and not exists (select 1 from SVOZ Y where %1)")
                                .arg(shoda),
                            vs());
            QList<P> trasy;
            for (; !q->eof(); q->next())
                trasy << P{{QStringLiteral("ID_SUB"), q->value(0)},
                           {QStringLiteral("KOD_TRASA"), q->value(1)},
                           {QStringLiteral("P"), q->value(2)},
                           {QStringLiteral("M"), q->value(3)}};
            int hotovo = 0;
            for (const P& t : trasy) {
                cekej(QStringLiteral("probíhá převod svozových tras ..."), hotovo++, static_cast<int>(celkem));
                exec(QStringLiteral("update SVOZ set ID_SUBP = (case when ID_SUBP = :S then :V else ID_SUBP end), "
                                    "ID_SUBM = (case when ID_SUBM = :S then :V else ID_SUBM end) where ID_SUB is not "
                                    "distinct from :ID_SUB and KOD_TRASA is not distinct from :KOD_TRASA and ID_SUBP "
                                    "is not distinct from :P and ID_SUBM is not distinct from :M"),
                     vs(t));
            }
        }
        // 2: containers and services
        struct Polozky {
            const char* tabulka;
            const char* kod;
            const char* mnozstvi;
        };
        for (const Polozky& t : {Polozky{"SVO_NAD", "KOD_NAD", "POCET"}, Polozky{"SVO_SLU", "KOD_SLUSKL", "MN_JED"}}) {
            // Table and column names cannot be bound as parameters and are pasted into the SQL
            // text, so each passes through checkIdentifier first.
            const QString tab = db::checkIdentifier(QString::fromUtf8(t.tabulka));
            const QString kod = db::checkIdentifier(QString::fromUtf8(t.kod));
            const QString mn = db::checkIdentifier(QString::fromUtf8(t.mnozstvi));
            // The condition names :P and :M without saying whose they are. Bound with cil it finds
            // the row at the target, bound with r it finds the source row, and the statements
            // below rely on this difference.
            const QString klic = QStringLiteral(
                "ID_SUB is not distinct from :ID_SUB and KOD_TRASA is not distinct from :KOD_TRASA and ID_SUBP is not "
                "distinct from :P and ID_SUBM is not distinct from :M and %1 is not distinct from :KOD")
                                     .arg(kod);
            QList<P> radky;
            {
                auto q = otevri(QStringLiteral("select ID_SUB, KOD_TRASA, ID_SUBP, ID_SUBM, %1, %2 from %3 where ID_SUBP "
                                               "= :S or ID_SUBM = :S")
                                    .arg(kod, mn, tab),
                                vs());
                for (; !q->eof(); q->next())
                    radky << P{{QStringLiteral("ID_SUB"), q->value(0)},
                               {QStringLiteral("KOD_TRASA"), q->value(1)},
                               {QStringLiteral("P"), q->value(2)},
                               {QStringLiteral("M"), q->value(3)},
                               {QStringLiteral("KOD"), q->value(4)}};
            }
            int hotovo = 0;
            for (P r : radky) {
                cekej(QStringLiteral("probíhá převod svozových tras ..."), hotovo++, static_cast<int>(radky.size()));
                const qint64 p = r.value(QStringLiteral("P")).isNull() ? 0 : r.value(QStringLiteral("P")).toLongLong();
                const qint64 m = r.value(QStringLiteral("M")).isNull() ? 0 : r.value(QStringLiteral("M")).toLongLong();
                // cil is the key the row will have after the merge. A null subject counts as 0 in
                // the comparison and keeps its null in cil, because only a match with fSluc
                // replaces a value.
                P cil = r;
                if (p == fSluc) cil.insert(QStringLiteral("P"), fVysl);
                if (m == fSluc) cil.insert(QStringLiteral("M"), fVysl);
                // The check is made anew for each row, so a row moved earlier in this loop already
                // counts as a target. This matters when two source rows map to one key, as (7, 3)
                // and (3, 7) both do with merged 7 and result 3: the first is moved and the second
                // is added to it.
                if (existuje(QStringLiteral("select first 1 1 from %1 where %2").arg(tab, klic), cil)) {
                    // The quantity is added in the database, exactly.
                    P sec = cil;
                    // The update needs two keys at once: P and M select the target row, ZP and ZM
                    // the source row it takes the quantity from. A source of 2 and a target of 4
                    // give 6, and a null quantity counts as 0. The source row itself remains until
                    // step 3.
                    sec.insert(QStringLiteral("ZP"), r.value(QStringLiteral("P")));
                    sec.insert(QStringLiteral("ZM"), r.value(QStringLiteral("M")));
                    exec(QStringLiteral("update %1 set %2 = coalesce(%2, 0) + coalesce((select first 1 Z.%2 from %1 Z "
                                        "where Z.ID_SUB is not distinct from :ID_SUB and Z.KOD_TRASA is not distinct "
                                        "from :KOD_TRASA and Z.ID_SUBP is not distinct from :ZP and Z.ID_SUBM is not "
                                        "distinct from :ZM and Z.%3 is not distinct from :KOD), 0) where %4")
                             .arg(tab, mn, kod, klic),
                         sec);
                } else {
                    exec(QStringLiteral("update %1 set ID_SUBP = (case when ID_SUBP = :S then :V else ID_SUBP end), "
                                        "ID_SUBM = (case when ID_SUBM = :S then :V else ID_SUBM end) where %2")
                             .arg(tab, klic),
                         vs(r));
                }
            }
        }
        // 3: the routes that stayed go, with their containers and services (added up above)
        for (const char* t : {"SVO_NAD", "SVO_SLU", "SVOZ"})
            exec(QStringLiteral("delete from %1 where ID_SUBP = :S or ID_SUBM = :S").arg(QString::fromUtf8(t)), vs());
    } catch (const db::FbError& e) {
        RIdiro::DA_BoxError(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při aktualizaci tabulky svozových tras!"), e));
        stop();
    }
}

// --- 27: participants of proceedings files ----------------------------------------------

void TDASlouceni::ucastniciSpisu() {
    cekej(QStringLiteral("probíhá převod účastníků spisů ..."));
    // Selects the participations of the merged subject on files where the result subject takes
    // part too, with the same ZDROJ. Two null sources count as the same. The text is left open at
    // the end so that the check below can append one more condition.
    const QString spolecne = QStringLiteral(
        "select A.ID_SPIS, A.ZDROJ from SUBSPIS A where A.ID_SUB = :S and exists (select 1 from SUBSPIS B where "
        "B.ID_SUB = :V and B.ID_SPIS = A.ID_SPIS and B.ZDROJ is not distinct from A.ZDROJ)");
    // A common file with source '0000' cannot be resolved here, so the user decides. Agreeing sets
    // fNemazat and leaves the method before any participation is changed, including those on files
    // that are not shared; refusing calls stop().
    if (existuje(spolecne + QStringLiteral(" and A.ZDROJ = '0000'"), vs())) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Na několika spisech je uvedena jako účastník řízení slučovaná i výsledná firma současně.\r\nTyto "
                "účastníky nelze převést.\r\n\r\nPřejete si dokončit převod alespoň částečně?")) != RIdiro::IDYES)
            stop();
        fNemazat = true;
        return;
    }
    // The result subject's participations on the common files go, in one statement.
    exec(QStringLiteral("delete from SUBSPIS B where B.ID_SUB = :V and exists (select 1 from SUBSPIS A where A.ID_SUB "
                        "= :S and A.ID_SPIS = B.ID_SPIS and A.ZDROJ is not distinct from B.ZDROJ)"),
         vs());
    try {
        // An ordinary merge re-points the existing rows. A transfer of a seat to an establishment
        // inserts copies for the result subject instead, and the originals stay with the merged
        // one.
        if (!fP.uSid2Pro) {
            presun(QStringLiteral("SUBSPIS"), QStringLiteral("ID_SUB"));
            return;
        }
        const char* const sloupce[] = {"ID_SPIS", "ZDROJ", "NAZEV", "ICO",   "RC1",      "RC2",   "ULICE",
                                       "OBEC",    "PSC",   "TYPUCAST", "NUTS5", "PROVOZUJE"};
        QStringList seznam;
        for (const char* c : sloupce) seznam << QString::fromUtf8(c);
        const QString cols = seznam.join(QStringLiteral(", "));
        QList<P> radky;
        {
            auto q = otevri(QStringLiteral("select ID_SUBSPIS, %1 from SUBSPIS where ID_SUB = :S").arg(cols), vs());
            for (; !q->eof(); q->next()) {
                P r;
                r.insert(QStringLiteral("ID_SUBSPIS"), q->value(0));
                // Column 0 is ID_SUBSPIS, so the listed columns start at 1. Each value is stored
                // under its column name, which is also the name of its placeholder in the insert,
                // so a column added to sloupce is read and copied without further changes.
                for (int i = 0; i < seznam.size(); ++i) r.insert(seznam[i], q->value(i + 1));
                radky << r;
            }
        }
        QStringList hodnoty;
        for (const QString& c : seznam) hodnoty << QLatin1Char(':') + c;
        int hotovo = 0;
        for (const P& r : radky) {
            cekej(QStringLiteral("probíhá převod účastníků spisů ..."), hotovo++, static_cast<int>(radky.size()));
            P n = vs(r);
            n.insert(QStringLiteral("KOD_PRO"), fP.uNewKodPro);
            exec(QStringLiteral("insert into SUBSPIS (ID_SUB, KOD_PRO, %1) values (:V, :KOD_PRO, %2)")
                     .arg(cols, hodnoty.join(QStringLiteral(", "))),
                 n);
            // The operator flag must not stay on both rows: the copy keeps PROVOZUJE = 1 and the
            // original, found by its ID_SUBSPIS, is set to 0. For a participation that is not
            // operated, uSpisZrusVazbuNewPro decides whether the copy just inserted is removed
            // again.
            if (r.value(QStringLiteral("PROVOZUJE")).toInt() == 1)
                exec(QStringLiteral("update SUBSPIS set PROVOZUJE = 0 where ID_SUBSPIS = :ID_SUBSPIS"), r);
            else if (fP.uSpisZrusVazbuNewPro)
                exec(QStringLiteral("delete from SUBSPIS where ID_SUB = :V and ID_SPIS = :ID_SPIS and ZDROJ is not "
                                    "distinct from :ZDROJ and PROVOZUJE = 0"),
                     vs(r));
        }
    } catch (const db::FbError& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při převodu účastníků spisů!"), e));
        stop();
    }
}
