// The merge engine: the transport records of the state transport system (VUREV).
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DASubSluzby.h"
#include "Db.h"
#include "uDASlouceni.h"
#include "uGlobalEventHandler.h"

// --- 2: review of the transport parties -----------------------------------------------

bool TDASlouceni::revizeUcastniku() {
    SubSluzby::TAktualizaceUcastnikuUdaje u;
    // The participants to refresh are those of the merged subject, while the descriptive data
    // filled in below comes from the result subject. If there is no result subject or it cannot be
    // loaded, these fields keep their defaults and sidlo stays false.
    u.pIdSub = fSluc;
    u.pDb = fDb;
    u.pDbDunsel = TGeh::DatabaseDunsel(false);
    bool sidlo = false;
    DAdbtlm::TSubjekt s;
    if (fVysl > 0 && DAdbtlm::DA_NactiSubjekt(fDb, s, fVysl)) {
        // A number that is not positive means no IČO and is passed on as an empty text, not as
        // "0".
        u.pIco = s.uICO > 0 ? QString::number(s.uICO) : QString();
        u.pZuj = s.uNUTS5;
        u.pIczIcp = DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(s);
        u.pNazev = s.uNazev1;
        u.pUlice = s.uUlice;
        u.pObec = s.uObec;
        u.pPsc = s.uPSC;
        sidlo = s.uKodPro.trimmed() == QLatin1String("0");
    }
    return SubSluzby::AktualizujUcastniky(u, sidlo);
}

// --- 31: participants and record keepers -----------------------------------------------

void TDASlouceni::vurev() {
    cekej(QStringLiteral("probíhá sloučení VUREV ..."));
    const QString zaklad = QStringLiteral("U.ELU_ID, U.ELU_IDSUB, P.ELP_ID, P.ELP_ICOL, P.ELP_EVIDENT, %1 as TYP, ");
    // Builds the two columns describing the other end of a transport, with the given column of P
    // as the link. The types without another end use typed nulls instead, so that all four parts
    // have the same columns.
    auto protistrana = [](const char* pSloupec) {
        return QStringLiteral("(select O.ELU_ID from ELP_UCASTNIK O where O.ELU_ID = P.%1) as OPAK_ID, (select "
                              "O.ELU_IDSUB from ELP_UCASTNIK O where O.ELU_ID = P.%1) as OPAK_IDSUB")
            .arg(QString::fromUtf8(pSloupec));
    };
    const QString zadna = QStringLiteral("cast(null as bigint) as OPAK_ID, cast(null as bigint) as OPAK_IDSUB");
    const QString podminka = QStringLiteral("U.ELU_IDSUB = :S");
    const QString ucastnici = SubSluzby::GetSqlUcastniku(
        zaklad.arg(1) + protistrana("ELP_PRIJEMCE"), zaklad.arg(2) + protistrana("ELP_ODESILATEL"),
        zaklad.arg(4) + zadna, zaklad.arg(3) + zadna, podminka, podminka, podminka, podminka);
    // Without the list of participants nothing could be moved, so the merge fails here instead of
    // going on with the records untouched.
    if (ucastnici.isEmpty())
        throw DAerror::EDatabaseError(QStringLiteral("Seznam účastníků přeprav není k dispozici, evidenci VUREV nelze "
                                                     "sloučit."));
    struct Radek {
        qint64 eluId, eluIdSub, elpId, evident, typ, opakId, opakIdSub;
        QString icol;
    };
    QList<Radek> radky;
    {
        // Ordering by the third column, ELP_ID, puts the participants of one transport next to
        // each other, which the loop below needs. Column 3, the state number, is read last because
        // icol is the last member of Radek.
        auto q = otevri(QStringLiteral("select * from (\r\n%1\r\n) order by 3").arg(ucastnici), vs());
        for (; !q->eof(); q->next())
            radky << Radek{q->asInt64(0), q->asInt64(1), q->asInt64(2), q->asInt64(4),
                           q->asInt64(5), q->asInt64(6), q->asInt64(7), q->asString(3)};
    }
    const QString navaz = QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = :V where ELU_ID = :ID");
    const QString odpoj = QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = null where ELU_ID = :ID");
    qint64 predchozi = -1;
    bool zustava = false;
    for (const Radek& r : radky) {
        // The decision is made once per transport and holds for its following rows. A transport
        // stays as it is when the merged subject keeps it and the result subject already keeps one
        // with the same state number.
        if (r.elpId != predchozi) {
            predchozi = r.elpId;
            zustava = !r.icol.trimmed().isEmpty() && r.evident == fSluc &&
                      existuje(QStringLiteral("select first 1 1 from ELP_PREPRAVA where ELP_EVIDENT = :V and ELP_ICOL = "
                                              ":ICOL"),
                               vs({{QStringLiteral("ICOL"), r.icol}}));
        }
        if (zustava) continue;
        // Here the two subjects stand at opposite ends, and the merge would put the result at
        // both. Only the end of the record keeper stays linked. With sender 7 merged into receiver
        // 3, keeper 7 gives sender 3 and receiver null, keeper 3 gives sender null and receiver 3.
        const bool mezi = (r.eluIdSub == fSluc && r.opakIdSub == fVysl) || (r.eluIdSub == fVysl && r.opakIdSub == fSluc);
        if (mezi) {
            if (r.evident == fSluc) {
                exec(navaz, vs({{QStringLiteral("ID"), r.eluId}}));
                exec(odpoj, {{QStringLiteral("ID"), r.opakId}});
            } else if (r.evident == fVysl) {
                exec(odpoj, {{QStringLiteral("ID"), r.eluId}});
            } else {
                throw DAerror::EDatabaseError(
                    QStringLiteral("Evident není odesílatelem ani příjemcek (ELP_ID = %1)").arg(r.elpId));
            }
        } else {
            exec(navaz, vs({{QStringLiteral("ID"), r.eluId}}));
        }
        mezikrok();
    }
    // 3: record keepers, except the transports whose state number the result subject keeps too
    exec(QStringLiteral("update ELP_PREPRAVA A set A.ELP_EVIDENT = :V where A.ELP_EVIDENT = :S and not (coalesce("
                        "A.ELP_ICOL, '') <> '' and exists (select 1 from ELP_PREPRAVA B where B.ELP_EVIDENT = :V and "
                        "B.ELP_ICOL = A.ELP_ICOL))"),
         vs());
}
