/*
 * Fills and prints the accompanying form of one waste, reading everything by the transport's and
 * the waste's keys. Tisk puts the keys, the language and the PDF path into a print object on the
 * stack and calls Proved, which picks the template by language and leaves the output to the base
 * class. PripravReport loads the transport, then the loading place, up to three carriers and the
 * linked subjects, and writes them into the memos by name. The keys and the language must be set
 * before Proved runs.
 */
#include "uVudadTiskCmr.h"

#include <QDate>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

// A participant without a key gives an empty text, so a blank block does not print as ", , ".
QString adresa(const TUcastnik& u) {
    if (u.ID <= 0) return QString();
    return u.ULICE + QStringLiteral(", ") + u.OBEC + QStringLiteral(", ") + u.PSC;
}

QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// A linked subject, loaded only for a subject key above 0.
struct Subjekt {
    DAdbtlm::TSubjekt s;
    bool nacten = false;
    qint64 id = 0;
    // The key is kept even when the record does not load: contact and country look at id, while
    // fax and e-mail look at nacten.
    void nacti(db::Database* pDB, qint64 pIdSub) {
        id = pIdSub;
        nacten = pIdSub > 0 && DAdbtlm::DA_NactiSubjekt(pDB, s, pIdSub);
    }
};

}  // namespace

TVudadTisk_PreshranicniPreprava::TVudadTisk_PreshranicniPreprava() : pLang(TVurevTiskLang::lngCz) {}
TVudadTisk_PreshranicniPreprava::~TVudadTisk_PreshranicniPreprava() = default;

bool TVudadTisk_PreshranicniPreprava::Tisk(db::Database* pDB, qint64 pIdPre, qint64 pIdOdpadu, TVurevTiskLang pLang,
                                           const QString& pExportPdfPath) {
    if (!pDB) return false;
    TVudadTisk_PreshranicniPreprava tisk;
    // Declared after the print object, so gVudadTisk is cleared before the object it points to is
    // destroyed.
    TVudadTiskBezi bezi(tisk);
    tisk.FDB = pDB;
    tisk.pIdPre = pIdPre;
    tisk.pIdOdpadu = pIdOdpadu;
    tisk.pLang = pLang;
    tisk.FExportPdfPath = pExportPdfPath;
    return tisk.Proved();
}

QString TVudadTisk_PreshranicniPreprava::NazevSestavy(TVurevTiskLang pLang) {
    switch (pLang) {
        case TVurevTiskLang::lngEn: return QStringLiteral("fRepPreshranicniPrepravaEN");
        case TVurevTiskLang::lngDe: return QStringLiteral("fRepPreshranicniPrepravaDE");
        case TVurevTiskLang::lngCz: break;
    }
    return QStringLiteral("fRepPreshranicniPreprava");
}

bool TVudadTisk_PreshranicniPreprava::Proved() {
    if (!ZvolReport(NazevSestavy(pLang))) return false;
    FHromadnyTisk = false;
    return TVudadTisk::Proved();
}

void TVudadTisk_PreshranicniPreprava::PripravReport() {
    TVudadTisk::PripravReport();
    TPrepravaStruct pre;
    // With no such transport the memos stay as the base preparation left them, which gives the
    // empty form.
    if (!pre.LoadFromDB(FDB, pIdPre)) return;

    // Contact person: the first person of the subject marked as such.
    const auto kontakt = [&](qint64 pIdSub) {
        // Left open: a reader leaves the transaction to its owner.
        if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
        db::Query q(FDB->defaultTransaction());
        // Joining with null gives null, so each part has its own coalesce and takes its space
        // along when missing. JMENO "A" and PRIJMENI "B" without titles give "A B ", trimmed below
        // to "A B". The order by key keeps the choice the same on each print.
        q.setSql(QStringLiteral("select first 1 coalesce(TITULP || ' ', '') || coalesce(JMENO || ' ', '') || "
                                "coalesce(PRIJMENI || ' ', '') || coalesce(TITULZ, '') as KONTAKT from SUB_KON "
                                "where ID_SUB = :ID and OSOOSV = 1 order by ID_KON"));
        q.setParam(QStringLiteral("ID"), pIdSub);
        try {
            q.execQuery();
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Kontakt subjektu nelze načíst"));
            return QString();  // a database without the contact persons' mark
        }
        return q.eof() ? QString() : q.value(0).toString().trimmed();
    };
    // Country: the name of its code, the Czech Republic without one.
    const auto stat = [&](const Subjekt& s) {
        // No subject gives a blank. A subject whose record did not load counts as one without a
        // code, and a code with no named row in STAT also ends at the default below.
        if (s.id <= 0) return QString();
        const QString kod = s.nacten ? s.s.uKodStat.trimmed() : QString();
        if (!kod.isEmpty()) {
            // Left open: a reader leaves the transaction to its owner.
            if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
            db::Query q(FDB->defaultTransaction());
            q.setSql(QStringLiteral("select NAZEV from STAT where KOD_STAT = :KOD"));
            q.setParam(QStringLiteral("KOD"), kod);
            q.execQuery();
            if (!q.eof() && !q.value(0).toString().trimmed().isEmpty()) return q.value(0).toString();
        }
        return QStringLiteral("Česká republika");
    };

    const TPreOdpad odpad = pre.OdpadByID(pIdOdpadu);
    TNakladka nakl;
    TUcastnik naklUc;
    if (odpad.NAKLADKA > 0 && nakl.Load(FDB, odpad.NAKLADKA) && nakl.ID_UCASTNIK > 0) naklUc.Load(FDB, nakl.ID_UCASTNIK);
    // The form has three carrier blocks: a fourth carrier is not printed, and with two carriers
    // dop[2] stays as constructed and its block is still written.
    TDopravaUcastnik dop[3];
    if (pre.Dopravy)
        for (int i = 0; i < 3 && i < pre.Dopravy->size(); ++i) dop[i] = pre.Dopravy->at(i);
    Subjekt subNakl, subPrij, subOdes, subDop[3];
    subNakl.nacti(FDB, naklUc.IDSUB);
    subPrij.nacti(FDB, pre.PRIJEMCE.IDSUB);
    subOdes.nacti(FDB, pre.ODESILATEL.IDSUB);
    for (int i = 0; i < 3; ++i) subDop[i].nacti(FDB, dop[i].Ucastnik.IDSUB);

    // The prefix p selects the block. The contact is looked up by key, so it can print even when
    // the subject's record did not load.
    const auto blok = [&](const QString& p, const TUcastnik& u, const Subjekt& s) {
        NastavMemo(p + QStringLiteral("Nazev"), u.NAZEV);
        NastavMemo(p + QStringLiteral("Adresa"), adresa(u));
        NastavMemo(p + QStringLiteral("Tel"), u.TEL);
        NastavMemo(p + QStringLiteral("Kontakt"), kontakt(s.id));
        NastavMemo(p + QStringLiteral("Fax"), s.nacten ? s.s.uFax : QString());
        NastavMemo(p + QStringLiteral("Email"), s.nacten ? s.s.uMail : QString());
    };
    // The first carrier appears twice, here and again in the block memD1_.
    blok(QStringLiteral("memZarizuje"), dop[0].Ucastnik, subDop[0]);
    blok(QStringLiteral("memPrijemce"), pre.PRIJEMCE, subPrij);
    // QString::number writes a point whatever the locale, hence the replacement: 1.5 prints as
    // "1,500000". Without a waste the memo is blank, not "0,000000".
    NastavMemo(QStringLiteral("memMnozstviOdpadu"),
               odpad.ID > 0 ? QString::number(odpad.MNOZSTVI, 'f', 6).replace(QLatin1Char('.'), QLatin1Char(',')) : QString());
    NastavMemo(QStringLiteral("memDatumPrepravy"), datum(pre.PREPRAVA.DATUM_PREDANI));
    for (int i = 0; i < 3; ++i) {
        const QString p = QStringLiteral("memD%1_").arg(i + 1);
        blok(p, dop[i].Ucastnik, subDop[i]);
        NastavMemo(p + QStringLiteral("Druh"), TDopravaClass::DruhDopravy(dop[i].Doprava.DRUH_DOPRAVY, pLang));
    }
    // This block takes the participant of the waste's loading place; the sender supplies just a
    // contact and a country further down.
    blok(QStringLiteral("memPuvodce"), naklUc, subNakl);
    NastavMemo(QStringLiteral("memUnNazev"), odpad.ADR_NAZEV);
    NastavMemo(QStringLiteral("memUnUpres"), odpad.ADR_UPRESNENI);
    NastavMemo(QStringLiteral("memNazevOdp"), odpad.ID > 0 ? odpad.NazevOdpadu(FDB, pre.PREPRAVA.DATUM_PREDANI) : QString());
    blok(QStringLiteral("memVyuziti"), pre.PRIJEMCE, subPrij);
    NastavMemo(QStringLiteral("memKodOdp"), odpad.KOD_ODP);
    NastavMemo(QStringLiteral("memBasel"), QString());
    NastavMemo(QStringLiteral("memKodBasel"), QString());
    NastavMemo(QStringLiteral("memOdesilatelKontakt"), kontakt(subOdes.id));
    NastavMemo(QStringLiteral("memPrijemceKontakt2"), kontakt(subPrij.id));
    NastavMemo(QStringLiteral("memVykladkaKontakt"), kontakt(subPrij.id));
    NastavMemo(QStringLiteral("memDatumKdo"), datum(pre.PREPRAVA.DATUM_PREDANI));
    NastavMemo(QStringLiteral("memDatumDop"), datum(pre.PREPRAVA.DATUM_PREVZETI));
    NastavMemo(QStringLiteral("memDatumKam"), datum(pre.PREPRAVA.DATUM_PREVZETI));
    NastavMemo(QStringLiteral("memStatOdesilatel"), stat(subOdes));
    NastavMemo(QStringLiteral("memStatPrijemce"), stat(subPrij));
}
