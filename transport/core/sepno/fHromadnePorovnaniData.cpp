// The bulk comparison's list: loading the local records, pairing them with the SEPNO
// entries, the detail look-up of the unmatched ones, the display filter and the counts.
#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "ADBGrid20.h"
#include "DACisla.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAAkceSepno.h"
#include "fHromadnePorovnani.h"
#include "uDAVudad.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uVudadAkce.h"

namespace {

// The position in this list is the key that ties the three arrays together: entry i here, in
// cSepnoOdes and in cSepnoPrij must name the same participant text. With the prefix ODES_ or PRIJ_
// an entry gives both the column alias in selectLokalni and the field of the list. ICO has to stay
// first, because porovnejRadek treats index 0 as the IČO.
const char* const cUcastnici[] = {"ICO", "ICZ", "ICP", "NAZEV", "ZUJ"};
// The SEPNO members of the five participant texts of the sender (the recipient's follow).
const char* const cSepnoOdes[] = {"IcoOdesilatele", "IczOdesilatele", "IcpOdesilatele", "NazevOdesilatele",
                                  "OdesilatelZuj"};
const char* const cSepnoPrij[] = {"IcoPrijemce", "IczPrijemce", "IcpPrijemce", "NazevPrijemce", "PrijemceZuj"};

// Ends without a where clause, so a caller must append its own, starting with a space. The left
// joins keep a transport whose sender or recipient is not filled in; its participant columns then
// come back null.
QString selectLokalni() {
    return QStringLiteral(
        "select P.*, ODES.ELU_ID as ODES_ID, ODES.ELU_ICO as ODES_ICO, ODES.ELU_ICZ as ODES_ICZ, ODES.ELU_ICP as "
        "ODES_ICP, ODES.ELU_NAZEV as ODES_NAZEV, ODES.ELU_ZUJ as ODES_ZUJ, PRIJ.ELU_ID as PRIJ_ID, PRIJ.ELU_ICO as "
        "PRIJ_ICO, PRIJ.ELU_ICZ as PRIJ_ICZ, PRIJ.ELU_ICP as PRIJ_ICP, PRIJ.ELU_NAZEV as PRIJ_NAZEV, PRIJ.ELU_ZUJ as "
        "PRIJ_ZUJ from ELP_PREPRAVA P left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL left join "
        "ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE");
}

// Joins a date column and a separate time column into one value. Without a date the result is null
// whatever the time says; a date without a time gets midnight, so 5 March with no time becomes 5
// March 00:00.
QVariant datumCas(const db::Query& q, const QString& pDatum, const QString& pCas) {
    if (q.isNull(pDatum)) return QVariant();
    return QDateTime(q.asDate(pDatum), q.isNull(pCas) ? QTime(0, 0) : q.asTime(pCas));
}

// An invalid date and time is turned into an empty variant, so the cell is null and does not hold
// an invalid date.
QVariant casNeboNic(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The IČO of eight digits as the comparisons see it.
QString ico8(const QString& pIco) {
    TUcastnik u;
    u.ICO = pIco;
    return u.Ico8();
}

}  // namespace

QString TfrmHromadnePorovnani::zujEvidenta() const {
    try {
        // The result is trimmed because p_Filtr compares it with the trimmed text of a row. A
        // failed query is logged and answered with an empty text, so the filter is still set.
        return DIdedi::DA_SqlGetString(QStringLiteral("select NUTS5 from SUBJEKT where ID_SUB = :ID"), FParams.DB,
                                       QString(), nullptr, {{QStringLiteral("ID"), FParams.IdEvid}})
            .trimmed();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("ZÚJ evidenta nelze načíst"));
        return QString();
    }
}

// Expects q to stand on a record of selectLokalni, whose aliases it reads by name. The new row
// starts as shpNil, meaning not yet compared; p_Sparuj or p_DetailyNesparovanych replaces that
// state later.
void TfrmHromadnePorovnani::pridejLokalniRadek(const db::Query& q) {
    db::DataSet& s = *m_setPre;
    s.append();
    s.setValue(QStringLiteral("STAV_POROVNANI"), int(TStavHromPor::shpNil));
    s.setValue(QStringLiteral("OZN"), false);
    s.setValue(QStringLiteral("ELP_ID"), q.asInt64(QStringLiteral("ELP_ID")));
    s.setValue(QStringLiteral("ICOL"), q.asString(QStringLiteral("ELP_ICOL")));
    s.setValue(QStringLiteral("ZAHAJENI"), datumCas(q, QStringLiteral("ELP_DATUM_PREDANI"), QStringLiteral("ELP_CAS_PREDANI")));
    s.setValue(QStringLiteral("UKONCENI"),
               datumCas(q, QStringLiteral("ELP_DATUM_PREVZETI"), QStringLiteral("ELP_CAS_PREVZETI")));
    s.setValue(QStringLiteral("OHLASENI"), q.value(QStringLiteral("ELP_DATCAS_OHLASENI")));
    s.setValue(QStringLiteral("POTVRZENI"), q.value(QStringLiteral("ELP_DATCAS_POTVRZENI")));
    // One column serves two events: the time of ELP_DATCAS_STORNOVANI wins, and ELP_DATCAS_ZRUSENI
    // is used just when the former is null.
    s.setValue(QStringLiteral("ZRUS_STORNO"), q.isNull(QStringLiteral("ELP_DATCAS_STORNOVANI"))
                                                  ? q.value(QStringLiteral("ELP_DATCAS_ZRUSENI"))
                                                  : q.value(QStringLiteral("ELP_DATCAS_STORNOVANI")));
    s.setValue(QStringLiteral("OPRAVA"), q.value(QStringLiteral("ELP_DATCAS_OPRAVY")));
    // Source and target share their names, so ODES_ with ICO reads the alias ODES_ICO and writes
    // the field ODES_ICO. Ten fields are filled this way.
    for (const QString& strana : {QStringLiteral("ODES_"), QStringLiteral("PRIJ_")})
        for (const char* c : cUcastnici) s.setValue(strana + QLatin1String(c), q.asString(strana + QLatin1String(c)));
    const int stav = int(q.asInt64(QStringLiteral("ELP_STAV")));
    const bool kSync = q.asInt64(QStringLiteral("ELP_K_SYNCHRONIZACI")) != 0;
    s.setValue(QStringLiteral("ELP_STAV"), stav);
    s.setValue(QStringLiteral("ELP_K_SYNCHRONIZACI"), kSync);
    s.setValue(QStringLiteral("ELP_SEPNO_NE"), false);
    s.setValue(QStringLiteral("ELP_SABLONA"), false);
    s.setValue(QStringLiteral("ELP_SPEC"), false);
    s.setValue(QStringLiteral("cStav"), TVudadStav::StavVurevZobrazeni(stav, false, false, kSync, false).TextShort);
    s.setValue(QStringLiteral("ZMENY"), QString());
    s.post();
}

// Appends to m_setPre without emptying it first. On an exception the user is warned and false is
// returned, while the rows appended up to then stay in the list.
bool TfrmHromadnePorovnani::p_NactiLokalni() {
    try {
        // The fixed conditions pick the evident's own records that have an IČOL. The optional ones
        // below add their text together with a named parameter, so the text must be complete
        // before the query is created.
        QString sql = selectLokalni() +
                      QStringLiteral(" where (ELP_ICOL is not null) and (ELP_SEPNO_NE = 0) and (ELP_SABLONA = 0) and "
                                     "(ELP_EVIDENT = :pEVID)");
        // An id of zero or less means no restriction on that side; the selection dialog passes -1
        // for an empty participant.
        if (FParams.Odesilatel > 0) sql += QStringLiteral(" and (ODES.ELU_IDSUB = :pODES)");
        if (FParams.Prijemce > 0) sql += QStringLiteral(" and (PRIJ.ELU_IDSUB = :pPRIJ)");
        if (FParams.DatumOd.isValid() || FParams.DatumDo.isValid()) {
            // Z selects the date of handing over and U the date of taking over. With another type
            // sloupec stays empty and the period is left out of the query, even if dates are
            // given. Both limits are inclusive.
            const QString typ = FParams.DatumTyp.toUpper();
            const QString sloupec = typ == QLatin1String("Z")   ? QStringLiteral("ELP_DATUM_PREDANI")
                                    : typ == QLatin1String("U") ? QStringLiteral("ELP_DATUM_PREVZETI")
                                                                : QString();
            if (!sloupec.isEmpty()) {
                if (FParams.DatumOd.isValid()) sql += QStringLiteral(" and (%1 >= :OD)").arg(sloupec);
                if (FParams.DatumDo.isValid()) sql += QStringLiteral(" and (%1 <= :DO)").arg(sloupec);
            }
        }
        if (FParams.Stav != TStavVUREVTyp::szNil) sql += QStringLiteral(" and (ELP_STAV = :STAV)");
        auto q = VudadDb::Dotaz(FParams.DB, sql);
        // Binds a value just when the finished text contains its parameter, so the six calls below
        // need not repeat the conditions above. Without DatumOd, for example, :OD is not in the
        // text and its call does nothing.
        const auto par = [&q](const QString& n, const QVariant& v) {
            if (q->hasParam(n)) q->setParam(n, v);
        };
        par(QStringLiteral("pEVID"), FParams.IdEvid);
        par(QStringLiteral("pODES"), FParams.Odesilatel);
        par(QStringLiteral("pPRIJ"), FParams.Prijemce);
        par(QStringLiteral("OD"), FParams.DatumOd);
        par(QStringLiteral("DO"), FParams.DatumDo);
        par(QStringLiteral("STAV"), int(TVudadStav::VurevIndex(FParams.Stav)));
        q->execQuery();
        for (; !q->eof(); q->next()) pridejLokalniRadek(*q);
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při načítání lokálních záznamů VUREV došlo k chybě!\r\n") +
                           QString::fromUtf8(e.what()));
        return false;
    }
}

// Turns the current row back into the records that VseShodne expects. ZAHAJENI and UKONCENI lose
// their time here, as they are compared by date; a null cell gives an invalid date. The three
// targets are cleared first so that nothing remains from an earlier row.
void TfrmHromadnePorovnani::p_RadekNaZaznam(TPreprava& pPre, TUcastnik& pOdes, TUcastnik& pPrij) const {
    const db::DataSet& s = *m_setPre;
    pPre.Clear();
    pOdes.Clear();
    pPrij.Clear();
    pPre.DATCAS_OHLASENI = s.value(QStringLiteral("OHLASENI")).toDateTime();
    pPre.DATCAS_OPRAVY = s.value(QStringLiteral("OPRAVA")).toDateTime();
    pPre.DATUM_PREDANI = s.value(QStringLiteral("ZAHAJENI")).toDateTime().date();
    pPre.DATUM_PREVZETI = s.value(QStringLiteral("UKONCENI")).toDateTime().date();
    pPre.STAV = quint16(s.asInt64(QStringLiteral("ELP_STAV")));
    pOdes.ICO = s.asString(QStringLiteral("ODES_ICO"));
    pOdes.ICZ = s.asString(QStringLiteral("ODES_ICZ"));
    pOdes.ICP = s.asString(QStringLiteral("ODES_ICP"));
    pOdes.NAZEV = s.asString(QStringLiteral("ODES_NAZEV"));
    pOdes.ZUJ = s.asString(QStringLiteral("ODES_ZUJ"));
    pPrij.ICO = s.asString(QStringLiteral("PRIJ_ICO"));
    pPrij.ICZ = s.asString(QStringLiteral("PRIJ_ICZ"));
    pPrij.ICP = s.asString(QStringLiteral("PRIJ_ICP"));
    pPrij.NAZEV = s.asString(QStringLiteral("PRIJ_NAZEV"));
    pPrij.ZUJ = s.asString(QStringLiteral("PRIJ_ZUJ"));
}

TStavHromPor TfrmHromadnePorovnani::p_Stav() const {
    // A closed or empty list has no current row to read, so it answers shpNil.
    if (!m_setPre->active() || m_setPre->isEmpty()) return TStavHromPor::shpNil;
    return TStavHromPor(m_setPre->asInt64(QStringLiteral("STAV_POROVNANI")));
}

// Works on the current row and does its own edit and post, which is why porovnejRadek calls it
// before opening an edit of its own.
void TfrmHromadnePorovnani::p_NastavStav(TStavHromPor pStav) {
    db::DataSet& s = *m_setPre;
    // A record marked for synchronisation in the database is never shown as synchronised.
    if (pStav == TStavHromPor::shpSynchronizovany && s.value(QStringLiteral("ELP_K_SYNCHRONIZACI")).toBool())
        pStav = TStavHromPor::shpNesynchronizovany;
    s.edit();
    s.setValue(QStringLiteral("STAV_POROVNANI"), int(pStav));
    s.post();
}

// D2 and the state text: a row made from an entry alone.
void TfrmHromadnePorovnani::novyRadek(const TSepnoZprava& e, TStavHromPor pStav) {
    db::DataSet& s = *m_setPre;
    // ELP_ID is left unset, because the row stands for the SEPNO entry and not for a local record.
    s.append();
    s.setValue(QStringLiteral("STAV_POROVNANI"), int(pStav));
    s.setValue(QStringLiteral("OZN"), false);
    s.setValue(QStringLiteral("ICOL"), e.Text(QStringLiteral("Icol")));
    s.setValue(QStringLiteral("OHLASENI"), casNeboNic(e.DateTime(QStringLiteral("DatumOhlaseni"))));
    // The time of day is kept here, unlike in porovnejRadek, which stores these two dates with
    // midnight.
    const QDateTime z = e.DateTime(QStringLiteral("DatumPredaniDopravci"));
    const QDateTime k = e.DateTime(QStringLiteral("DatumPrevzetiPrijemcem"));
    s.setValue(QStringLiteral("ZAHAJENI"), casNeboNic(z));
    s.setValue(QStringLiteral("UKONCENI"), casNeboNic(k));
    for (int i = 0; i < 5; ++i) {
        s.setValue(QStringLiteral("ODES_") + QLatin1String(cUcastnici[i]), e.Text(QLatin1String(cSepnoOdes[i])));
        s.setValue(QStringLiteral("PRIJ_") + QLatin1String(cUcastnici[i]), e.Text(QLatin1String(cSepnoPrij[i])));
    }
    // An entry without StavPrepravyId is mapped as state 0.
    const int stav = TVudadStav::SepnoToVurev(int(e.Int(QStringLiteral("StavPrepravyId")).value_or(0)));
    s.setValue(QStringLiteral("ELP_STAV"), stav);
    for (const char* f : {"ELP_K_SYNCHRONIZACI", "ELP_SEPNO_NE", "ELP_SABLONA", "ELP_SPEC"}) s.setValue(QLatin1String(f), false);
    s.setValue(QStringLiteral("cStav"), TVudadStav::StavVurevZobrazeni(stav, false, false, false, false).TextShort);
    s.setValue(QStringLiteral("ZMENY"), QString());
    s.post();
}

// D step 2 on the current row: equal or the entry's values copied with the changes noted.
void TfrmHromadnePorovnani::porovnejRadek(const TSepnoZprava& e) {
    TPreprava pre;
    TUcastnik odes, prij;
    // The copy is taken before the row is changed, so the date and state tests below still compare
    // with the local values after some cells have been overwritten.
    p_RadekNaZaznam(pre, odes, prij);
    // When all agrees the cells and the empty ZMENY stay as loaded. p_NastavStav may still store
    // shpNesynchronizovany if the record is marked for synchronisation.
    if (TDAHromadnePorovnani::VseShodne(pre, odes, prij, &e)) {
        p_NastavStav(TStavHromPor::shpSynchronizovany);
        return;
    }
    db::DataSet& s = *m_setPre;
    QString zmeny;
    s.edit();
    // Each changed field is noted between two bars, so a change of OHLASENI and ODES_ICO gives
    // "|OHLASENI||ODES_ICO|". The names are those of the list's fields, which lets a reader of
    // ZMENY look for a field with its bars.
    const auto zmena = [&zmeny](const QString& pPole) { zmeny += QLatin1Char('|') + pPole + QLatin1Char('|'); };
    const auto cas = [&e](const char* pClen) { return casNeboNic(e.DateTime(QLatin1String(pClen))); };
    if (!TPorovnaniDatumCas::ShodneDatumCas(e.Text(QStringLiteral("DatumOhlaseni")), pre.DATCAS_OHLASENI)) {
        s.setValue(QStringLiteral("OHLASENI"), cas("DatumOhlaseni"));
        zmena(QStringLiteral("OHLASENI"));
    }
    // Only the day is compared. If it agrees, the local value with its time is left alone; if not,
    // the day from the entry is stored with midnight, and an unreadable or missing date empties
    // the cell.
    if (!TPorovnaniDatumCas::ShodneDatum(e.Text(QStringLiteral("DatumPredaniDopravci")), pre.DATUM_PREDANI)) {
        const QDateTime d = e.DateTime(QStringLiteral("DatumPredaniDopravci"));
        s.setValue(QStringLiteral("ZAHAJENI"), d.isValid() ? QVariant(QDateTime(d.date(), QTime(0, 0))) : QVariant());
        zmena(QStringLiteral("ZAHAJENI"));
    }
    if (!TPorovnaniDatumCas::ShodneDatum(e.Text(QStringLiteral("DatumPrevzetiPrijemcem")), pre.DATUM_PREVZETI)) {
        const QDateTime d = e.DateTime(QStringLiteral("DatumPrevzetiPrijemcem"));
        s.setValue(QStringLiteral("UKONCENI"), d.isValid() ? QVariant(QDateTime(d.date(), QTime(0, 0))) : QVariant());
        zmena(QStringLiteral("UKONCENI"));
    }
    // Goes through both sides for one text before the next, so ZMENY lists ODES_ICO, PRIJ_ICO,
    // ODES_ICZ and so on. The two SEPNO name arrays are read at the same index i.
    for (int i = 0; i < 5; ++i) {
        for (const bool odesilatel : {true, false}) {
            const QString pole = (odesilatel ? QStringLiteral("ODES_") : QStringLiteral("PRIJ_")) + QLatin1String(cUcastnici[i]);
            const QString sepno = e.Text(QLatin1String(odesilatel ? cSepnoOdes[i] : cSepnoPrij[i]));
            QString lokalni = s.asString(pole);
            if (i == 0) lokalni = ico8(lokalni);  // the IČO compared in eight digits
            if (lokalni == sepno) continue;
            // The entry's text is stored as it came; the eight-digit form above serves the
            // comparison alone.
            s.setValue(pole, sepno);
            zmena(pole);
        }
    }
    const int stav = TVudadStav::SepnoToVurev(int(e.Int(QStringLiteral("StavPrepravyId")).value_or(0)));
    if (stav != int(pre.STAV)) {
        s.setValue(QStringLiteral("ELP_STAV"), stav);
        zmena(QStringLiteral("ELP_STAV"));
    }
    s.setValue(QStringLiteral("ZMENY"), zmeny);
    // Built after ELP_STAV may have been replaced, so the text shows the SEPNO state, while the
    // synchronisation mark is still the one from the database.
    s.setValue(QStringLiteral("cStav"), TVudadStav::StavVurevZobrazeni(s.asInt64(QStringLiteral("ELP_STAV")), false,
                                                                       false,
                                                                       s.value(QStringLiteral("ELP_K_SYNCHRONIZACI")).toBool(),
                                                                       false)
                                            .TextShort);
    // Set even if none of the tests above noted a change, because VseShodne has already reported a
    // difference.
    s.setValue(QStringLiteral("STAV_POROVNANI"), int(TStavHromPor::shpNesynchronizovany));
    s.post();
}

// Sorts each entry into one of three results: compared with a row of the list, added as not
// downloaded, or added as belonging to another evident. Local rows that no entry reaches keep
// shpNil and are left to p_DetailyNesparovanych.
void TfrmHromadnePorovnani::p_Sparuj(const QList<TSepnoZpravaPtr>& pSeznam) {
    db::DataSet& s = *m_setPre;
    for (const TSepnoZpravaPtr& e : pSeznam) {
        if (!e) continue;
        const QString icol = e->Text(QStringLiteral("Icol"));
        // A successful locate also moves to the found row, which is the one porovnejRadek then
        // works on.
        if (s.locate(QStringLiteral("ICOL"), icol)) {
            porovnejRadek(*e);
            continue;
        }
        TPrepravaStruct lokalni;
        // The empty IČOL is tested first, so no database look-up is made for it.
        if (icol.isEmpty() || !lokalni.LoadFromDB(FParams.DB, icol)) {
            novyRadek(*e, TStavHromPor::shpNestazene);
            continue;
        }
        // The local record exists but is kept by somebody else, so the row shows the entry's
        // values and no comparison is made.
        if (lokalni.PREPRAVA.EVIDENT != FParams.IdEvid) {
            novyRadek(*e, TStavHromPor::shpJinyEvident);
            continue;
        }
        // The evident's own record outside the filters: pulled in and compared.
        auto q = VudadDb::Dotaz(FParams.DB, selectLokalni() + QStringLiteral(" where P.ELP_ID = :ID"));
        // Read again through selectLokalni, because pridejLokalniRadek needs its column aliases,
        // which the loaded structure does not offer.
        q->setParam(QStringLiteral("ID"), lokalni.PREPRAVA.ID);
        q->execQuery();
        // The record can disappear between the two reads; the entry is then handled as one not
        // downloaded.
        if (q->eof()) {
            novyRadek(*e, TStavHromPor::shpNestazene);
            continue;
        }
        // The comparison that follows relies on the row just posted being the current one.
        pridejLokalniRadek(*q);
        porovnejRadek(*e);
    }
}

// Asks SEPNO about each local row that the list of entries did not cover. Returns false if the
// user cancelled; rows not reached by then keep shpNil, and those already done keep their result.
bool TfrmHromadnePorovnani::p_DetailyNesparovanych() {
    db::DataSet& s = *m_setPre;
    QList<db::DataSet::Bookmark> radky;
    // The rows are collected before any is processed, since the second loop moves through the list
    // and posts changes to it.
    for (s.first(); !s.eof(); s.next())
        if (p_Stav() == TStavHromPor::shpNil && s.asInt64(QStringLiteral("ELP_ID")) > 0 &&
            !s.asString(QStringLiteral("ICOL")).isEmpty())
            radky << s.bookmark();
    // Clears a cancellation left by an earlier run, which would otherwise end the loop before its
    // first row.
    FStornoProcess = false;
    for (int i = 0; i < radky.size() && !FStornoProcess; ++i) {
        if (!s.gotoBookmark(radky[i])) continue;
        try {
            // The percentage counts the row being started: the second of three gives 66.67,
            // rounded to 67. The callback of the window raises the cancel flag. A failure to show
            // progress is logged and the look-up goes on.
            DAwait::DA_WaitShow(QStringLiteral("Dodatečné zjišťování detailu přepravy ze SEPNO (%1/%2)")
                                    .arg(i + 1)
                                    .arg(radky.size()),
                                QStringLiteral("IČOL = ") + s.asString(QStringLiteral("ICOL")),
                                quint8(std::lround(double(i + 1) * 100.0 / double(radky.size()))),
                                [this](QObject*) { FStornoProcess = true; });
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Průběh zjišťování detailu přepravy nelze zobrazit"));
        }
        // The flag may have been raised while the progress was being shown, so it is tested again
        // before another request is made.
        if (FStornoProcess) break;
        bool shodne = false;
        const bool ok = TPorovnaniZaznamuSepno::PorovnaniProste(FParams.DB, s.asInt64(QStringLiteral("ELP_ID")),
                                                                FParams.IdEvid, FParametryPripojeni.get(), true, shodne);
        // A failed look-up takes precedence: shodne is considered only if ok is true.
        p_NastavStav(!ok ? TStavHromPor::shpNenalezene
                         : shodne ? TStavHromPor::shpSynchronizovany : TStavHromPor::shpNesynchronizovany);
    }
    try {
        // Reached after a cancelled run as well as a complete one, so the progress window does not
        // stay open.
        DAwait::DA_WaitClose();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Okno průběhu nelze zavřít"));
    }
    return !FStornoProcess;
}

void TfrmHromadnePorovnani::p_Filtr() {
    db::DataSet& s = *m_setPre;
    QSet<int> stavy;
    // Check box i stands for the state with the number i + 1, so the five boxes cover 1 to 5. A
    // row with any other state number is hidden whatever is ticked.
    for (int i = 0; i < 5; ++i)
        if (chkStav[i]->isChecked()) stavy.insert(i + 1);
    const bool jenOznacene = chkPouzeOznacene->isChecked();
    const bool jenZuj = chkPouzeZuj->isChecked();
    // Queried once and just when needed; the filter then uses the stored text for its rows.
    const QString zuj = jenZuj ? zujEvidenta() : QString();
    // Decides whose ZÚJ is tested: the sender's if the evident was chosen as the sender, otherwise
    // the recipient's.
    const bool evidentOdesilatel = FParams.Odesilatel > 0 && FParams.Odesilatel == FParams.IdEvid;
    const int iStav = s.fieldIndex(QStringLiteral("STAV_POROVNANI"));
    const int iOzn = s.fieldIndex(QStringLiteral("OZN"));
    const int iZuj = s.fieldIndex(evidentOdesilatel ? QStringLiteral("ODES_ZUJ") : QStringLiteral("PRIJ_ZUJ"));
    // Everything is captured by value, since the filter is run after this method has returned. The
    // conditions add up, but the ZÚJ test concerns states 4 and 5 alone; a row in state 2 passes
    // it with any ZÚJ.
    s.setFilter([=](const db::DataSet&, const QVector<QVariant>& v) {
        const int stav = v.value(iStav).toInt();
        if (!stavy.contains(stav)) return false;
        if (jenOznacene && !v.value(iOzn).toBool()) return false;
        if (jenZuj && (stav == 4 || stav == 5) && v.value(iZuj).toString().trimmed() != zuj) return false;
        return true;
    });
    // The filter has to be on before p_Pocty, which takes the number of shown rows from the
    // filtered list.
    s.setFiltered(true);
    p_Pocty();
    p_NastavAkce();
}

void TfrmHromadnePorovnani::p_Pocty() {
    db::DataSet& s = *m_setPre;
    // Must be read before the filter is switched off below, or it would give the total.
    const int zobrazenych = s.active() ? s.recordCount() : 0;
    int oznacenych = 0, celkem = 0;
    const bool filtr = s.filtered();
    // The walk moves the current row, so its bookmark is kept and restored once the filter is
    // back. The controls are disabled meanwhile so that they do not follow the walk.
    const db::DataSet::Bookmark b = s.bookmark();
    s.disableControls();
    s.setFiltered(false);
    for (s.first(); !s.eof(); s.next()) {
        ++celkem;
        // Marked rows are counted with the filter off, so the number includes those the filter
        // hides.
        if (s.value(QStringLiteral("OZN")).toBool()) ++oznacenych;
    }
    s.setFiltered(filtr);
    if (b >= 0) s.gotoBookmark(b);
    s.enableControls();
    lblPocty->setText(TextPoctu(zobrazenych, oznacenych, celkem));
}

// The three texts are put in by one call of arg, which replaces them in a single pass. Counts 3, 1
// and 10 read "zobrazených 3, označených 1, celkem 10".
QString TfrmHromadnePorovnani::TextPoctu(qint64 pZobrazenych, qint64 pOznacenych, qint64 pCelkem) {
    return QStringLiteral("Počet záznamů: zobrazených %1, označených %2, celkem %3")
        .arg(DAFormatSettings::FormatCount(pZobrazenych), DAFormatSettings::FormatCount(pOznacenych),
             DAFormatSettings::FormatCount(pCelkem));
}
