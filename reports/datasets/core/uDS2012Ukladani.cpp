// uDS2012Ukladani: subjects and wastes of an import into the working tables, and from
// there into the target database (SUBJEKT/ODPEVI or FIRMA/ODPAD).
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <array>
#include <utility>
#include <vector>

#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uDS2012.h"
#include "uDSChybaHodnoty.h"

namespace {

QString stisknuty(const QString& s) {
    static const QRegularExpression mezery(QStringLiteral(" {2,}"));
    QString t = s;
    return t.replace(mezery, QStringLiteral(" ")).trimmed();
}

QVariant textNeboNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

QString t(const db::DataSet& ds, const char* pole) {
    return ds.value(QString::fromLatin1(pole)).toString();
}

qint64 i(const db::DataSet& ds, const char* pole) {
    return ds.value(QString::fromLatin1(pole)).toLongLong();
}

// Field or parameter indexes of a loop over many rows, each looked up once by its name.
// The names are the loop's literals, known again by their address; a row names them in
// the order the row before did, so the entry after the last one found is tried first.
class TIndexyJmen {
  public:
    template <typename Hledej>
    int najdi(const char* pJmeno, Hledej&& pHledej) {
        const size_t n = m_indexy.size();
        if (m_dalsi < n && m_indexy[m_dalsi].first == pJmeno) return m_indexy[m_dalsi++].second;
        for (size_t k = 0; k < n; ++k)
            if (m_indexy[k].first == pJmeno) {
                m_dalsi = k + 1;
                return m_indexy[k].second;
            }
        m_indexy.emplace_back(pJmeno, pHledej());
        m_dalsi = n + 1;
        return m_indexy.back().second;
    }

  private:
    std::vector<std::pair<const char*, int>> m_indexy;
    size_t m_dalsi = 0;
};

// A working table without an order, a filter, a master or handlers, at rest: a row
// appended in one step ends as one appended, set field by field and posted, would, and
// at the end of the table.
bool jednoduchaTabulka(const db::DataSet& t) {
    return t.indexName().isEmpty() && !t.filtered() && !t.master() && !t.onNewRecord && !t.beforePost &&
           !t.afterPost && !t.onUpdateRecord && !t.beforeScroll && !t.afterScroll &&
           t.state() == db::DataSetState::Browse;
}

// Appends a row of the named fields (pPole, pPocet of them) to pTabulka with the values
// pHodnota(k) gives: in one step when the table knows every field and is simple (the new
// row current, as after append and post), else by append, setValue and post (an unknown
// field raises). pIndexy holds the field indexes, looked up once while pTabulkaIndexu
// stays the table they were looked up in. True when the row went in in one step (every
// value kept as its field keeps it, a text longer than its field cut).
template <class THodnota>
bool pridejRadek(TDS2012MemTable& pTabulka, const char* const* pPole, int pPocet, std::vector<int>& pIndexy,
                 const TDS2012MemTable*& pTabulkaIndexu, const THodnota& pHodnota) {
    if (pTabulkaIndexu != &pTabulka) {
        pIndexy.clear();
        pTabulkaIndexu = &pTabulka;
    }
    bool znamaPole = true;
    for (int k = 0; k < pPocet; ++k) {
        if (int(pIndexy.size()) <= k) pIndexy.push_back(pTabulka.fieldIndex(QString::fromLatin1(pPole[k])));
        if (pIndexy[size_t(k)] < 0) znamaPole = false;
    }
    if (znamaPole && jednoduchaTabulka(pTabulka)) {
        QVariantList radek(pTabulka.fieldCount());
        for (int k = 0; k < pPocet; ++k) radek[pIndexy[size_t(k)]] = pHodnota(k);
        pTabulka.appendRecord(radek);
        pTabulka.setRecNo(pTabulka.recordCount());
        return true;
    }
    pTabulka.append();
    try {
        for (int k = 0; k < pPocet; ++k) {
            const int i = pIndexy[size_t(k)];
            if (i < 0)
                pTabulka.setValue(QString::fromLatin1(pPole[k]), pHodnota(k));
            else
                pTabulka.setValue(i, pHodnota(k));
        }
        pTabulka.post();
    } catch (...) {
        pTabulka.cancel();
        throw;
    }
    return false;
}

// A text as a field of pTabulka (by index) keeps it: cut to the field's length.
QString jakoPole(const db::DataSet& pTabulka, int pPole, const QString& pText) {
    const int delka = pTabulka.field(pPole).size;
    return delka > 0 && pText.size() > delka ? pText.left(delka) : pText;
}

// A field's value as the integer its text reads as; an integer field's number is taken
// as it is, without the text.
qint64 celeCislo(const QVariant& v) {
    return v.typeId() == QMetaType::LongLong ? v.toLongLong() : v.toString().toLongLong();
}

QString ico8(qint64 ico) {
    return RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(ico), 8);
}

// 31 December of the year, 23:59:59.999.
QDateTime konecRoku(int rok) {
    return QDateTime(QDate(rok, 12, 31), QTime(23, 59, 59, 999));
}

const QString kFirmaInsert = QStringLiteral(
    "INSERT INTO FIRMA (\r\nFIR_KOD,FIR_ZUJ,FIR_PRO,FIR_NAZEV,FIR_NAZEV2,FIR_TYP,FIR_ULICE,FIR_OBEC,FIR_PSC,\r\n"
    "FIR_OKEC,FIR_OSOBA,FIR_POZN)\r\nVALUES (\r\n:FIR_KOD,:FIR_ZUJ,:FIR_PRO,:FIR_NAZEV,:FIR_NAZEV2,:FIR_TYP,"
    ":FIR_ULICE,:FIR_OBEC,:FIR_PSC,\r\n:FIR_OKEC,:FIR_OSOBA,:FIR_POZN)");

// A firm's insert as prepared in pQuery (the parameters of kFirmaInsert). The shared
// database refuses a CZ-NACE code that its code-book lacks (the foreign key FK_FIR_OKE):
// the firm is then inserted once more without the code, so that a report of an activity
// the code-book does not know yet is stored all the same. Any other error, and an error
// of the second insert, propagates.
void vlozFirmu(db::Query& pQuery) {
    try {
        pQuery.execQuery();
    } catch (const std::exception& e) {
        if (!QString::fromUtf8(e.what()).toUpper().contains(QLatin1String("FK_FIR_OKE"))) throw;
        pQuery.setParam(QStringLiteral("FIR_OKEC"), QVariant());
        pQuery.execQuery();
    }
}

// The lowest and the highest working number above 0 in the field pPole of pTabulka; 0 and
// 0 when there is none.
std::pair<qint64, qint64> rozsahCisel(db::DataSet* pTabulka, const char* pPole) {
    qint64 od = 0, po = 0;
    if (!pTabulka) return {od, po};
    pTabulka->setFiltered(false);
    const int pole = pTabulka->fieldIndex(QString::fromLatin1(pPole));
    for (pTabulka->first(); !pTabulka->eof(); pTabulka->next()) {
        const qint64 id = celeCislo(pTabulka->value(pole));
        if (id <= 0) continue;
        if (od == 0 || id < od) od = id;
        if (id > po) po = id;
    }
    return {od, po};
}

// Whether the database holds a row of pTabulka whose pSloupec lies in pRozsah (inclusive).
bool obsazeno(db::Transaction* pTr, const char* pTabulka, const char* pSloupec, std::pair<qint64, qint64> pRozsah) {
    if (pRozsah.second == 0) return false;
    db::Query q(pTr);
    q.setSql(QStringLiteral("select count(*) from %1 where %2 between :OD and :PO")
                 .arg(QLatin1String(pTabulka), QLatin1String(pSloupec)));
    q.setParam(QStringLiteral("OD"), pRozsah.first);
    q.setParam(QStringLiteral("PO"), pRozsah.second);
    q.execQuery();
    return !q.eof() && q.asInt64(0) != 0;
}

// The working numbers of the subjects are written as ID_SUB as they stand (main layout),
// those of the wastes as ID_ODPEVI (main layout) or ODP_PORADI (shared layout), so the
// database must hold no row under any of them. One that does (a report imported into it
// before) is refused before anything is written, in words the user can act on, where the
// insert would stop on the table's key with the engine's text. pSubjekty: the subjects are
// still to be written (and so checked).
void odmitniObsazenaCislaOdpadu(db::Transaction* pTr, bool pTlm, std::pair<qint64, qint64> pRozsah);

void odmitniObsazenaCisla(db::Transaction* pTr, bool pTlm, bool pSubjekty) {
    const QString konec = QStringLiteral(" (například po dřívějším importu). Importujte hlášení do databáze, která ");
    if (pTlm && pSubjekty) {
        const auto [od, po] = rozsahCisel(memSub, "idSub");
        if (obsazeno(pTr, "SUBJEKT", "ID_SUB", {od, po})) {
            if (od == po)
                throw DAerror::Exception(QStringLiteral("Hlášení nelze importovat: databáze již používá číslo subjektu "
                                                        "%1, které import přiděluje subjektu hlášení")
                                             .arg(od) +
                                         konec + QStringLiteral("toto číslo nepoužívá, například do nově založené."));
            throw DAerror::Exception(QStringLiteral("Hlášení nelze importovat: databáze již používá čísla subjektů %1 "
                                                    "až %2, která import přiděluje subjektům hlášení")
                                         .arg(od)
                                         .arg(po) +
                                     konec + QStringLiteral("tato čísla nepoužívá, například do nově založené."));
        }
    }
    odmitniObsazenaCislaOdpadu(pTr, pTlm, rozsahCisel(memOdp, "idOdp"));
}

// The waste numbers pRozsah (inclusive) as the check above refuses them.
void odmitniObsazenaCislaOdpadu(db::Transaction* pTr, bool pTlm, std::pair<qint64, qint64> pRozsah) {
    const QString konec = QStringLiteral(" (například po dřívějším importu). Importujte hlášení do databáze, která ");
    const auto [od, po] = pRozsah;
    if (!obsazeno(pTr, pTlm ? "ODPEVI" : "ODPAD", pTlm ? "ID_ODPEVI" : "ODP_PORADI", {od, po})) return;
    if (od == po)
        throw DAerror::Exception(QStringLiteral("Hlášení nelze importovat: databáze již používá číslo záznamu odpadu "
                                                "%1, které import přiděluje odpadu hlášení")
                                     .arg(od) +
                                 konec + QStringLiteral("toto číslo nepoužívá, například do nově založené."));
    throw DAerror::Exception(QStringLiteral("Hlášení nelze importovat: databáze již používá čísla záznamů odpadů %1 "
                                            "až %2, která import přiděluje odpadům hlášení")
                                 .arg(od)
                                 .arg(po) +
                             konec + QStringLiteral("tato čísla nepoužívá, například do nově založené."));
}

void zpracujZpravy() {
    QCoreApplication::processEvents();
}

// Without the program's check of permitted wastes, the refinement and the certificate
// that the file gives a waste are kept where that check keeps them: in the reporter's row
// of POVOLODP with that waste, category and refinement (added when there is none), so
// that an export gives them back. The row's ID_UPRES; 0 when there is nothing to keep.
qint64 ulozUpresneniBezKontroly(db::Transaction* pTr, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                const QString& pUpres, const QString& pOsvedceni) {
    const QString osved = pOsvedceni.trimmed();
    if (pUpres.isEmpty() && osved.isEmpty()) return 0;
    const auto klic = [&](db::Query& q) {
        q.setParam(QStringLiteral("ID_SUB"), pIdSub);
        q.setParam(QStringLiteral("KOD_ODP"), pKodOdp);
        q.setParam(QStringLiteral("KTG"), textNeboNull(pKtg));
        q.setParam(QStringLiteral("UPRES"), textNeboNull(pUpres));
    };
    const QString podminka = QStringLiteral(
        "ID_SUB = :ID_SUB and KOD_ODP = :KOD_ODP and KTG is not distinct from :KTG and "
        "UPRES is not distinct from :UPRES");
    db::Query q(pTr);
    q.setSql(QStringLiteral("select first 1 ID_UPRES from POVOLODP where ") + podminka);
    klic(q);
    q.execQuery();
    if (!q.eof()) {
        const qint64 id = q.isNull(0) ? 0 : q.asInt64(0);
        q.close();
        if (!osved.isEmpty()) {
            db::Query u(pTr);
            u.setSql(QStringLiteral("update POVOLODP set OSVED = :OSVED where ") + podminka);
            klic(u);
            u.setParam(QStringLiteral("OSVED"), osved);
            u.execQuery();
        }
        return id;
    }
    q.close();
    db::Query v(pTr);
    v.setSql(QStringLiteral("insert into POVOLODP (ID_SUB, KOD_ODP, KTG, UPRES, OSVED) "
                            "values (:ID_SUB, :KOD_ODP, :KTG, :UPRES, :OSVED) returning ID_UPRES"));
    klic(v);
    v.setParam(QStringLiteral("OSVED"), textNeboNull(osved));
    v.execQuery();
    return v.eof() || v.isNull(0) ? 0 : v.asInt64(0);
}

}  // namespace

bool TDS2012::p_ImportSubjektu(TDS2012Subjekt& pSubjekt) {
    if (!memSub) return false;
    TSubjekt s = pSubjekt.subjekt;
    s.uKodPro = s.uKodPro.trimmed();
    s.uNUTS5 = s.uNUTS5.trimmed();
    s.uKodStat = s.uKodStat.trimmed();
    s.uTypSub = s.uTypSub.trimmed();
    memSub->setFiltered(false);
    try {
        const auto najdi = [&](const QStringList& pole, const QVariantList& hodnoty) {
            return memSub->locate(pole, hodnoty);
        };
        bool nalezen = false;
        const QString statLower = s.uKodStat.toLower();
        if (s.uIdSubSid > 0) {
            nalezen = najdi({"idSubSid", "kodPro", "nuts5"}, {s.uIdSubSid, s.uKodPro, s.uNUTS5});
        } else if (s.uTypSub == QLatin1String("B") && s.uICO == 0) {
            nalezen = najdi({"typSub", "nuts5"}, {s.uTypSub, s.uNUTS5});
        } else if (s.uTypSub == QLatin1String("Z") && !s.uKodStat.isEmpty() && statLower != QLatin1String("cz")) {
            nalezen = najdi({"typSub", "kodStat"}, {s.uTypSub, s.uKodStat});
        } else if (!s.uKodStat.isEmpty()) {
            if (statLower != QLatin1String("cz"))
                nalezen = najdi({"typSub", "kodStat", "nuts5", "identBezIc"},
                                {s.uTypSub, s.uKodStat, s.uNUTS5, s.uIdentifikator.left(12)});
        } else if (s.uKodPro == QLatin1String("0")) {
            nalezen = najdi({"ico", "kodPro"}, {s.uICO, s.uKodPro});
        } else if (najdi({"ico", "kodPro", "nuts5"}, {s.uICO, s.uKodPro, s.uNUTS5})) {
            const auto stejne = [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) == 0;
            };
            nalezen = stejne(t(*memSub, "ulice"), s.uUlice) && stejne(t(*memSub, "obec"), s.uObec) &&
                      stejne(t(*memSub, "nuts5"), s.uNUTS5) && stejne(t(*memSub, "psc"), s.uPSC);
            if (!nalezen) {
                const QString radekIcz = t(*memSub, "icz").isEmpty() ? t(*memSub, "icp") : t(*memSub, "icz");
                RIdiro::DA_BoxInfo(
                    QStringLiteral("V importovaných datech je nepřípustná duplicita subjektů. Jsou stejné údaje IČO, "
                                   "IČZ/IČP a ZÚJ. Jde o tyto subjekty:\r\n\r\n%1, %2, %3, ZÚJ %4. Adresa: %5, %6, %7 "
                                   "\r\n%8, %9, %10, ZÚJ %11. Adresa: %12, %13, %14 \r\n\r\nRozdíl může být způsoben "
                                   "drobností, i například mezerou v IČZ/IČP apod. Kontaktujte ohlašovatele, ověřte "
                                   "tento stav a vyžádejte opravu.")
                        .arg(ico8(i(*memSub, "ico")), radekIcz, t(*memSub, "nazev1"), t(*memSub, "nuts5"),
                             t(*memSub, "ulice"), t(*memSub, "obec"), t(*memSub, "psc"), s.IcoAsString(),
                             s.IczNeboIcp())
                        .arg(s.uNazev1, s.uNUTS5, s.uUlice, s.uObec, s.uPSC));
                return false;
            }
        }
        if (nalezen) {
            memPartIdxImp->appendRecord({pSubjekt.partnerIndex, memSub->value(QStringLiteral("partnerIndex"))});
            pSubjekt.subjekt = s;
            return true;
        }

        if (s.uICO > 0 && s.uUlice.isEmpty() && s.uObec.isEmpty() && s.uPSC.isEmpty() && s.uNUTS5.isEmpty()) {
            const QString kodPro = s.uKodPro;
            s.uKodPro.clear();
            p_DoplnSubjektDleDunsel(s);
            s.uKodPro = kodPro;
        }
        if (s.uIdSub <= 0) s.uIdSub = p_NovyIdSubjektu();
        if (s.uIdSubSid <= 0 && s.uKodPro == QLatin1String("0")) s.uIdSubSid = s.uIdSub;

        QString nazev1 = s.uNazev1, nazev2 = s.uNazev2;
        if (s.uICO > 0 && FDunselAvailable && FDbDunsel) {
            QString ic = ico8(s.uICO), rNazev, rObec, rUlice, rPsc, rZuj, rOkec, rForma;
            if (DAdunsel::DunselVyhledatSubjekty(FDbDunsel, ic, rNazev, rObec, rUlice, rPsc, rZuj, rOkec, rForma,
                                                  false, true)) {
                if (s.uKodPro == QLatin1String("0")) {
                    nazev1 = rNazev;
                } else if (FDbType == RUdurov::dbtTlm && FSidloDoProvozu) {
                    nazev2 = s.uNazev1;
                    nazev1 = rNazev;
                }
            }
        }
        QString kod, zuj, pro;
        p_GetIdentifikaceSubjektu(s, kod, zuj, pro);
        const bool bezIc = s.uTypSub == QLatin1String("X");
        // The fields of a subject and their values, in one order.
        static const char* const kPole[] = {
            "idSub",  "idSubSid", "kodPro",   "icz",   "icp",  "ics",     "icob",       "interni_icp",  "typSub",
            "pozn",   "nazev1",   "nazev2",   "prijmeni", "jmeno", "ulice", "obec",      "psc",          "nuts5",
            "kodStat", "ico",     "kodOkec",  "identBezIc", "partnerIndex", "firKod", "firZuj", "firPro"};
        constexpr int kPocet = int(std::size(kPole));
        const auto hodnota = [&](int k) -> QVariant {
            switch (k) {
                case 0: return s.uIdSub;
                case 1: return bezIc ? s.uIdSub : s.uIdSubSid;
                case 2: return bezIc ? QStringLiteral("0") : s.uKodPro;
                case 3: return s.uIcz;
                case 4: return s.uIcp;
                case 5: return s.uIcs;
                case 6: return s.uIcob;
                case 7: return s.uInterniIcp;
                case 8: return s.uTypSub;
                case 9: return s.uPozn;
                case 10: return nazev1;
                case 11: return nazev2;
                case 12: return s.uPrijmeni;
                case 13: return s.uJmeno;
                case 14: return s.uUlice;
                case 15: return s.uObec;
                case 16: return s.uPSC;
                case 17: return s.uNUTS5;
                case 18: return s.uKodStat == QLatin1String("CZ") ? QVariant() : QVariant(s.uKodStat);
                // The number as the integer field keeps it (an int is stored as a 64-bit one).
                case 19: return qlonglong(s.uICO);
                case 20: return s.uKodOkec;
                case 21: return s.uIdentifikator;
                case 22: return pSubjekt.partnerIndex;
                case 23: return kod;
                case 24: return zuj;
                default: return pro;
            }
        };
        // The field indexes of the table, looked up once for all the subjects of a report.
        pridejRadek(*memSub, kPole, kPocet, FPoleSubjektu, FPoleSubjektuTabulka, hodnota);
        pSubjekt.subjekt = s;
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání subjektu do pomocné tabulky!\r\n") +
                           QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDS2012::p_ImportOdpadu(TDS2012MemTable* pTabulka, const TDS2012Odpad& o, const TDS2012Subjekt& pOhlasovatel,
                             bool pSparovat, const TPartner* pPartner, TRadekOdpadu* pRadek) {
    if (pRadek) pRadek->platny = false;
    if (!pTabulka) return false;
    const qint64 id = ++FOdpadIdGenerator;
    const TSubjekt& evident = pOhlasovatel.subjekt;
    TIdentifikaceOdpadu& ident = FIdentifikaceOdpadu;
    if (!ident.platna || ident.ico != evident.uICO || ident.typ != evident.uTypSub || ident.nuts5 != evident.uNUTS5 ||
        ident.kodPro != evident.uKodPro || ident.kodStat != evident.uKodStat || ident.obcanka != evident.uObcanka ||
        ident.identifikator != evident.uIdentifikator) {
        p_GetIdentifikaceSubjektu(evident, ident.kod, ident.zuj, ident.pro);
        ident.typ = evident.uTypSub;
        ident.nuts5 = evident.uNUTS5;
        ident.kodPro = evident.uKodPro;
        ident.kodStat = evident.uKodStat;
        ident.obcanka = evident.uObcanka;
        ident.identifikator = evident.uIdentifikator;
        ident.ico = evident.uICO;
        ident.platna = true;
    }
    const QString &kod = ident.kod, &zuj = ident.zuj, &pro = ident.pro;
    // The fields of a line and their values, in one order. The partner's identification
    // holds the reporter's until the partner check writes the partner's (unless the line
    // comes paired): a line keeps its place in memory then (a report of a million lines is
    // not held twice).
    static const char* const kPole[] = {"idOdp",      "idSub",    "idSubP",    "kodOdp",       "ktg",     "kodNakl",
                                        "mnPlus",     "mnMinus",  "upres",     "znackaAuta",   "vrakPocet", "vrakDruh",
                                        "elSkupina",  "osvedceni", "partnerIndex", "evidKod", "evidZuj", "evidPro",
                                        "partKod",    "partZuj",  "partPro"};
    constexpr int kPocet = int(std::size(kPole));
    const bool sPartnerem = pSparovat && pPartner;
    const qint64 idSubP = !pSparovat ? o.idSubP : (pPartner ? pPartner->IdSub : o.idSub);
    // The texts of the line by field (in kPole's order; none for the numbers).
    const QString* const texty[kPocet] = {
        nullptr,      nullptr,      nullptr,       &o.kodOdp,    &o.ktg,     &o.kodNakl,  nullptr,
        nullptr,      &o.upres,     &o.znackaAuta, &o.vrakPocet, &o.vrakDruh, &o.elSkupina, &o.osvedceni,
        nullptr,      &kod,         &zuj,          &pro,         sPartnerem ? &pPartner->Kod : &kod,
        sPartnerem ? &pPartner->Zuj : &zuj,        sPartnerem ? &pPartner->Pro : &pro};
    try {
        const auto hodnota = [&](int k) -> QVariant {
            switch (k) {
                case 0: return id;
                case 1: return o.idSub;
                case 2: return idSubP;
                case 6: return o.mnPlus;
                case 7: return o.mnMinus;
                case 14: return o.partnerIndex;
                default: return *texty[k];
            }
        };
        // The field indexes of the table, looked up once for all the lines of a report.
        const bool jednimKrokem = pridejRadek(*pTabulka, kPole, kPocet, FPoleOdpadu, FPoleOdpaduTabulka, hodnota);
        if (pRadek && jednimKrokem) {
            // The values just entered, as the fields keep them.
            TRadekOdpadu& r = *pRadek;
            const auto text = [&](int k) { return jakoPole(*pTabulka, FPoleOdpadu[size_t(k)], *texty[k]); };
            r.idOdp = id;
            r.idSub = o.idSub;
            r.idSubP = idSubP;
            r.kodOdp = text(3);
            r.ktg = text(4);
            r.kodNakl = text(5);
            r.mnPlus = o.mnPlus;
            r.mnMinus = o.mnMinus;
            r.upres = text(8);
            r.znackaAuta = text(9);
            r.vrakPocet = text(10);
            r.vrakDruh = text(11);
            r.elSkupina = text(12);
            r.osvedceni = text(13);
            r.evidKod = text(15);
            r.evidZuj = text(16);
            r.evidPro = text(17);
            r.partKod = text(18);
            r.partZuj = text(19);
            r.partPro = text(20);
            r.platny = true;
        }
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBoxStr(QStringLiteral("Chyba při ukládání odpadu do pomocné tabulky!\r\n%1")
                                     .arg(QString::fromUtf8(e.what())),
                                 QStringLiteral("Upozornění"), 48);
        return false;
    }
}

bool TDS2012::p_UlozSidlaAProvozovny(db::Database* pImportDatabase) {
    if (!memSub) return false;
    const bool tlm = FDbType == RUdurov::dbtTlm;
    if (!tlm && FDbType != RUdurov::dbtVazivir) throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze!"));
    db::Transaction* tr = pImportDatabase->defaultTransaction();
    // Left open: the import ends it.
    if (!tr->active()) tr->start();
    memSub->setFiltered(false);
    memSub->setFilter(nullptr);
    odmitniObsazenaCisla(tr, tlm, true);
    db::Query q(tr);
    q.setSql(tlm ? QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICZ, ICP, ICS, ICOB, INTERNI_ICP, "
                                  "TYPSUB, POZN, NAZEV1, NAZEV2, PRIJMENI, JMENO, ULICE, OBEC, PSC, NUTS5, KOD_STAT, "
                                  "ICO, KOD_OKEC, IDENTBEZIC, INFO_ZMEN)\r\nvalues (:ID_SUB, :ID_SUBSID, :KOD_PRO, "
                                  ":ICZ, :ICP, :ICS, :ICOB, :INTERNI_ICP, :TYPSUB, :POZN, :NAZEV1, :NAZEV2, :PRIJMENI, "
                                  ":JMENO, :ULICE, :OBEC, :PSC, :NUTS5, :KOD_STAT, :ICO, :KOD_OKEC, :IDENTBEZIC, "
                                  ":INFO_ZMEN)")
                 : kFirmaInsert);
    p_ZapisDbSession(FDb);
    // The values of the current subject by field index (looked up once, not per subject);
    // a row is read field by field, only the fields stored.
    TIndexyJmen indexy;
    const auto v = [&indexy](const db::DataSet& ds, const char* pole) {
        const int k = indexy.najdi(pole, [&] { return ds.fieldIndex(QString::fromLatin1(pole)); });
        return k < 0 ? ds.value(QString::fromLatin1(pole)) : ds.value(k);
    };
    const auto t = [&v](const db::DataSet& ds, const char* pole) { return v(ds, pole).toString(); };
    const auto i = [&v](const db::DataSet& ds, const char* pole) { return celeCislo(v(ds, pole)); };
    // Parameters by position (looked up once, not per subject).
    TIndexyJmen parametry;
    const auto par = [&parametry, &q](const char* nazev, const QVariant& hodnota) {
        q.setParam(parametry.najdi(nazev, [&] { return q.paramIndex(QString::fromLatin1(nazev)); }), hodnota);
    };
    QHash<qint64, QString> druhSidla;
    // The seats first, then the establishments: two walks of the table, each taking the
    // rows of its kind (a seat is its own seat), read by the two fields alone.
    const int poleIdSub = memSub->fieldIndex(QStringLiteral("idSub"));
    const int poleIdSubSid = memSub->fieldIndex(QStringLiteral("idSubSid"));
    const auto jeSidlo = [&] {
        return celeCislo(memSub->value(poleIdSub)) == celeCislo(memSub->value(poleIdSubSid));
    };
    memSub->setFiltered(false);
    memSub->setFilter(nullptr);
    int sidel = 0;
    for (memSub->first(); !memSub->eof(); memSub->next())
        if (jeSidlo()) ++sidel;
    const auto pruchod = [&](bool sidla) -> bool {
        p_NastavProgressMaximum(sidla ? sidel : memSub->recordCount() - sidel);
        int n = 0;
        for (memSub->first(); !memSub->eof(); memSub->next()) {
            if (jeSidlo() != sidla) continue;
            ++n;
            p_NastavProgress(sidla ? QStringLiteral("Probíhá ukládání sídel ...")
                                   : QStringLiteral("Probíhá ukládání provozoven ..."),
                             n);
            const qint64 idSubSid = i(*memSub, "idSubSid");
            try {
                if (tlm) {
                    const qint64 ico = i(*memSub, "ico");
                    par("ID_SUB", i(*memSub, "idSub"));
                    par("ID_SUBSID", idSubSid);
                    for (const auto& [parametr, pole] :
                         {std::pair{"KOD_PRO", "kodPro"}, {"ICZ", "icz"}, {"ICP", "icp"}, {"ICS", "ics"},
                          {"ICOB", "icob"}, {"INTERNI_ICP", "interni_icp"}, {"POZN", "pozn"}, {"NAZEV1", "nazev1"},
                          {"NAZEV2", "nazev2"}, {"PRIJMENI", "prijmeni"}, {"JMENO", "jmeno"}, {"ULICE", "ulice"},
                          {"OBEC", "obec"}, {"PSC", "psc"}, {"NUTS5", "nuts5"}, {"KOD_STAT", "kodStat"},
                          {"KOD_OKEC", "kodOkec"}, {"IDENTBEZIC", "identBezIc"}})
                        par(parametr, textNeboNull(t(*memSub, pole)));
                    par("TYPSUB", druhSidla.value(idSubSid, t(*memSub, "typSub")));
                    par("ICO", ico > 0 ? QVariant(ico) : QVariant());
                    par("INFO_ZMEN", QStringLiteral("IMPORT_DS2012"));
                } else {
                    par("FIR_KOD", t(*memSub, "firKod"));
                    par("FIR_ZUJ", t(*memSub, "firZuj"));
                    par("FIR_PRO", t(*memSub, "firPro"));
                    par("FIR_NAZEV", t(*memSub, "nazev1"));
                    par("FIR_NAZEV2", textNeboNull(t(*memSub, "nazev2")));
                    par("FIR_TYP", p_FirTypDleTypSub(t(*memSub, "typSub")));
                    par("FIR_ULICE", textNeboNull(t(*memSub, "ulice")));
                    par("FIR_OBEC", textNeboNull(t(*memSub, "obec")));
                    par("FIR_PSC", textNeboNull(t(*memSub, "psc")));
                    par("FIR_OKEC", textNeboNull(t(*memSub, "kodOkec")));
                    par("FIR_OSOBA",
                               QStringLiteral("%1 %2").arg(t(*memSub, "prijmeni"), t(*memSub, "jmeno")));
                    par("FIR_POZN", textNeboNull(t(*memSub, "pozn")));
                }
                if (tlm)
                    q.execQuery();
                else
                    vlozFirmu(q);
            } catch (const std::exception& e) {
                const QString chyba = QString::fromUtf8(e.what());
                const bool ulozena = !tlm && ((chyba.contains(QLatin1String("PRIMARY"), Qt::CaseInsensitive) &&
                                               chyba.contains(QLatin1String("PK_FIRMA"), Qt::CaseInsensitive)) ||
                                              chyba.contains(QLatin1String("E_FIR_DUPLSIDLO"), Qt::CaseInsensitive));
                if (!ulozena) {
                    RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání subjektu (ID %1, IČO %2) do databáze!\r\n\r\n%3")
                                           .arg(t(*memSub, "idSub"), t(*memSub, "ico"), DS_ChybaHodnoty(FXmlFile, chyba, q)));
                    return false;
                }
            }
            if (sidla) druhSidla.insert(idSubSid, t(*memSub, "typSub"));
            if (n % 1000 == 0) {
                commitUvnitrImportu(pImportDatabase);
                zpracujZpravy();
            }
        }
        commitUvnitrImportu(pImportDatabase);
        zpracujZpravy();
        return true;
    };
    return pruchod(true) && pruchod(false);
}

bool TDS2012::p_UlozSubjektDoDb(db::Database* pImportDatabase, TSubjekt pSubjekt) {
    if (!pImportDatabase->connected()) pImportDatabase->open();
    db::Transaction* tr = pImportDatabase->defaultTransaction();
    if (!tr) throw DAerror::Exception(QStringLiteral("Databáze nemá nastavenu transakci!"));
    // Left open: the import ends it.
    if (!tr->active()) tr->start();
    if (!tr->active()) throw DAerror::Exception(QStringLiteral("Databáze nemá zahájenu transakci!"));
    p_ZapisDbSession(pImportDatabase);
    const bool nerta = FDbType == RUdurov::dbtVazivir;

    const auto uloz = [&](const TSubjekt& s) -> bool {
        if (!pImportDatabase->connected()) return false;
        db::Query q(tr);
        if (nerta) {
            QVariant kod;
            if (s.uICO >= 1)
                kod = ico8(s.uICO);
            else if (!s.uKodStat.isEmpty())
                kod = s.uKodStat;
            else if (s.uTypSub == QLatin1String("X"))
                kod = QStringLiteral("CZ");
            else if (!s.uIdentifikator.isEmpty())
                kod = s.uIdentifikator;
            q.setSql(kFirmaInsert);
            q.setParam(QStringLiteral("FIR_KOD"), kod);
            q.setParam(QStringLiteral("FIR_ZUJ"), s.uNUTS5);
            q.setParam(QStringLiteral("FIR_PRO"), s.uKodPro);
            q.setParam(QStringLiteral("FIR_NAZEV"), stisknuty(s.uNazev1));
            q.setParam(QStringLiteral("FIR_NAZEV2"), textNeboNull(stisknuty(s.uNazev2)));
            q.setParam(QStringLiteral("FIR_TYP"), p_FirTypDleTypSub(s.uTypSub));
            q.setParam(QStringLiteral("FIR_ULICE"), textNeboNull(stisknuty(s.uUlice)));
            q.setParam(QStringLiteral("FIR_OBEC"), textNeboNull(stisknuty(s.uObec)));
            q.setParam(QStringLiteral("FIR_PSC"), textNeboNull(s.uPSC));
            q.setParam(QStringLiteral("FIR_OKEC"), textNeboNull(s.uKodOkec));
            q.setParam(QStringLiteral("FIR_OSOBA"), QStringLiteral("%1 %2").arg(s.uPrijmeni, s.uJmeno));
            q.setParam(QStringLiteral("FIR_POZN"), textNeboNull(s.uPozn));
        } else {
            q.setSql(QStringLiteral(
                "insert into subjekt\r\n(ID_SUB,ID_SUBSID,KOD_PRO,TYPSUB,POZN,NAZEV1,NAZEV2,PRIJMENI,JMENO,ULICE,OBEC,"
                "PSC,NUTS5,KOD_STAT,ICO,KOD_OKEC)\r\nvalues\r\n(:ID_SUB,:ID_SUBSID,:KOD_PRO,:TYPSUB,:POZN,:NAZEV1,"
                ":NAZEV2,:PRIJMENI,:JMENO,:ULICE,:OBEC,:PSC,:NUTS5,:KOD_STAT,:ICO,:KOD_OKEC)"));
            q.setParam(QStringLiteral("ID_SUB"), s.uIdSub);
            q.setParam(QStringLiteral("ID_SUBSID"), s.uIdSubSid);
            q.setParam(QStringLiteral("KOD_PRO"), s.uKodPro);
            q.setParam(QStringLiteral("TYPSUB"), s.uTypSub);
            q.setParam(QStringLiteral("POZN"), textNeboNull(s.uPozn));
            q.setParam(QStringLiteral("NAZEV1"), stisknuty(s.uNazev1).left(60));
            q.setParam(QStringLiteral("NAZEV2"), textNeboNull(stisknuty(s.uNazev2).left(60)));
            q.setParam(QStringLiteral("PRIJMENI"), textNeboNull(s.uPrijmeni));
            q.setParam(QStringLiteral("JMENO"), textNeboNull(s.uJmeno));
            q.setParam(QStringLiteral("ULICE"), textNeboNull(stisknuty(s.uUlice)));
            q.setParam(QStringLiteral("OBEC"), textNeboNull(stisknuty(s.uObec)));
            q.setParam(QStringLiteral("PSC"), textNeboNull(s.uPSC));
            q.setParam(QStringLiteral("NUTS5"), textNeboNull(s.uNUTS5));
            q.setParam(QStringLiteral("KOD_STAT"), textNeboNull(s.uKodStat));
            q.setParam(QStringLiteral("ICO"), s.uICO > 0 ? QVariant(s.uICO) : QVariant());
            q.setParam(QStringLiteral("KOD_OKEC"), textNeboNull(s.uKodOkec));
        }
        if (nerta)
            vlozFirmu(q);
        else
            q.execQuery();
        return true;
    };

    if (pSubjekt.uKodPro != QLatin1String("0")) {
        TSubjekt sidlo;
        DAdbtlm::DA_SubjektClear(sidlo);
        sidlo.uIdSub = p_NovyIdSubjektu();
        sidlo.uIdSubSid = sidlo.uIdSub;
        sidlo.uICO = pSubjekt.uICO;
        sidlo.uTypSub = pSubjekt.uTypSub;
        sidlo.uKodPro = QStringLiteral("0");
        p_DoplnSubjektDleDunsel(sidlo);
        if (!uloz(sidlo)) return false;
        pSubjekt.uIdSubSid = sidlo.uIdSub;
    }
    return uloz(pSubjekt);
}

bool TDS2012::p_UlozOdpadyDoDb(db::Database* pImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) {
    if (!memOdp) return false;
    memOdp->setFiltered(false);
    TUkladaniOdpadu ukladani(*this, pImportDatabase, std::move(pJePovolenyOdpad), memOdp->recordCount());
    if (!ukladani.Uloz()) return false;
    commitUvnitrImportu(pImportDatabase);
    return true;
}

// The prepared insert of the lines and what a line is read through, kept from one part of
// the lines to the next.
struct TDS2012::TUkladaniOdpadu::TStav {
    TDS2012& ds;
    db::Database* db;
    TJePovolenyOdpad povoleny;
    bool tlm;
    db::Transaction* tr;
    db::Query q;
    // The values of the current line by field index (looked up once, not per line); a
    // line is read field by field, only the fields stored.
    TIndexyJmen indexy;
    // Parameters by position (looked up once, not per line).
    TIndexyJmen parametry;
    QDateTime datum;
    int ulozeno = 0;  // lines stored so far, for the progress
    // The lines of the main layout kBlok at a time (EXECUTE BLOCK), prepared when first used.
    db::Query blok;
    bool blokPripraven = false, blokMozny = true;

    TStav(TDS2012& pDs, db::Database* pDb, TJePovolenyOdpad pPovoleny, bool pTlm)
        : ds(pDs), db(pDb), povoleny(std::move(pPovoleny)), tlm(pTlm), tr(pDb->defaultTransaction()), q(tr), blok(tr) {}
    QVariant v(const db::DataSet& d, const char* pole) {
        const int k = indexy.najdi(pole, [&] { return d.fieldIndex(QString::fromLatin1(pole)); });
        return k < 0 ? d.value(QString::fromLatin1(pole)) : d.value(k);
    }
    QString t(const db::DataSet& d, const char* pole) { return v(d, pole).toString(); }
    qint64 i(const db::DataSet& d, const char* pole) { return celeCislo(v(d, pole)); }
    void par(const char* nazev, const QVariant& hodnota) {
        q.setParam(parametry.najdi(nazev, [&] { return q.paramIndex(QString::fromLatin1(nazev)); }), hodnota);
    }
};

TDS2012::TUkladaniOdpadu::TUkladaniOdpadu(TDS2012& pDs, db::Database* pImportDatabase,
                                          TJePovolenyOdpad pJePovolenyOdpad, int pRadku) {
    const bool tlm = pDs.FDbType == RUdurov::dbtTlm;
    if (!tlm && pDs.FDbType != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze přihrát odpady."));
    d = std::make_unique<TStav>(pDs, pImportDatabase, std::move(pJePovolenyOdpad), tlm);
    // Left open: the import ends it.
    if (!d->tr->active()) d->tr->start();
    d->q.setSql(tlm ? QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, "
                                     "MN_MINUS, DATUM, ID_UPRES, VRAK_ZNACKA, MN_KUS, VRAK_DRUH, ELEKTROSKUP, INFO_ZMEN)\r\n"
                                     "values (:ID_ODPEVI, :ID_SUB, :ID_SUBP, :KOD_ODP, :KTG, :KOD_NAKL, :MN_PLUS, "
                                     ":MN_MINUS, :DATUM, :ID_UPRES, :VRAK_ZNACKA, :MN_KUS, :VRAK_DRUH, :ELEKTROSKUP, "
                                     ":INFO_ZMEN)")
                    : QStringLiteral("insert into odpad (ODP_ROK, ODP_EVIDKOD, ODP_EVIDZUJ, ODP_EVIDPRO, ODP_PORADI, "
                                     "ODP_PARTKOD, ODP_PARTZUJ, ODP_PARTPRO, ODP_DATUM, ODP_KOD, ODP_KTG, ODP_UPRES, "
                                     "ODP_ZPNAKL, ODP_MNPLUS, ODP_MNMINUS, ODP_VRKZNACKA, ODP_VRKPOCET, ODP_VRKKTG, "
                                     "ODP_ELSKUP, ODP_POZN)\r\nvalues (:ODP_ROK, :ODP_EVIDKOD, :ODP_EVIDZUJ, :ODP_EVIDPRO, "
                                     ":ODP_PORADI, :ODP_PARTKOD, :ODP_PARTZUJ, :ODP_PARTPRO, :ODP_DATUM, :ODP_KOD, "
                                     ":ODP_KTG, :ODP_UPRES, :ODP_ZPNAKL, :ODP_MNPLUS, :ODP_MNMINUS, :ODP_VRKZNACKA, "
                                     ":ODP_VRKPOCET, :ODP_VRKKTG, :ODP_ELSKUP, :ODP_POZN)"));
    d->datum = konecRoku(gRokDS);
    pDs.p_NastavProgressMaximum(pRadku);
}

TDS2012::TUkladaniOdpadu::~TUkladaniOdpadu() = default;

void TDS2012::TUkladaniOdpadu::OdmitniObsazenaCisla(qint64 pOd, qint64 pPo) {
    if (pPo >= pOd) odmitniObsazenaCislaOdpadu(d->tr, d->tlm, {pOd, pPo});
}

// The reporter's and the partner's identification of memOdp's current line.
void TDS2012::TUkladaniOdpadu::nactiIdentifikace(TStav& s, TRadekOdpadu& r) {
    for (const auto& [pole, hodnota] : {std::pair{"evidKod", &r.evidKod}, {"evidZuj", &r.evidZuj},
                                        {"evidPro", &r.evidPro}, {"partKod", &r.partKod}, {"partZuj", &r.partZuj},
                                        {"partPro", &r.partPro}})
        *hodnota = s.t(*memOdp, pole);
}

bool TDS2012::TUkladaniOdpadu::Uloz() {
    TStav& s = *d;
    // Each part before its first line (also where only the reporter was written before).
    odmitniObsazenaCisla(s.tr, s.tlm, false);
    memOdp->setFiltered(false);
    TRadekOdpadu r;
    for (memOdp->first(); !memOdp->eof(); memOdp->next()) {
        r.idOdp = s.i(*memOdp, "idOdp");
        r.idSub = s.i(*memOdp, "idSub");
        r.idSubP = s.i(*memOdp, "idSubP");
        r.mnPlus = s.v(*memOdp, "mnPlus").toDouble();
        r.mnMinus = s.v(*memOdp, "mnMinus").toDouble();
        for (const auto& [pole, hodnota] :
             {std::pair{"kodOdp", &r.kodOdp}, {"ktg", &r.ktg}, {"kodNakl", &r.kodNakl}, {"upres", &r.upres},
              {"znackaAuta", &r.znackaAuta}, {"vrakPocet", &r.vrakPocet}, {"vrakDruh", &r.vrakDruh},
              {"elSkupina", &r.elSkupina}, {"osvedceni", &r.osvedceni}})
            *hodnota = s.t(*memOdp, pole);
        // The identifications: stored in the shared layout; in the main one only named by
        // the box of a refused line (read then).
        if (!s.tlm) nactiIdentifikace(s, r);
        if (!UlozRadek(r, s.tlm ? &nactiIdentifikace : nullptr)) return false;
    }
    return true;
}

bool TDS2012::TUkladaniOdpadu::Uloz(const std::vector<TRadekOdpadu>& pRadky) {
    TStav& s = *d;
    // The part's numbers as the check of the table's part takes them.
    qint64 od = 0, po = 0;
    for (const TRadekOdpadu& r : pRadky) {
        if (r.idOdp <= 0) continue;
        if (od == 0 || r.idOdp < od) od = r.idOdp;
        if (r.idOdp > po) po = r.idOdp;
    }
    odmitniObsazenaCislaOdpadu(s.tr, s.tlm, {od, po});
    size_t i = 0;
    // Without a check of each line's permission (which reads what the lines before it
    // stored) the main layout's lines go kBlok to a statement: one execution of the
    // engine's statement for many rows costs a fraction of one for each.
    if (s.tlm && !s.povoleny)
        for (; pRadky.size() - i >= kBlok && s.blokMozny; i += kBlok)
            if (!UlozBlok(pRadky, i)) return false;
    for (; i < pRadky.size(); ++i)
        if (!UlozRadek(pRadky[i])) return false;
    return true;
}

namespace {

// The columns of ODPEVI an import writes, in the order of TRadekOdpadu's values.
constexpr const char* kSloupceOdpevi[] = {"ID_ODPEVI", "ID_SUB",      "ID_SUBP", "KOD_ODP",   "KTG",
                                          "KOD_NAKL",  "MN_PLUS",     "MN_MINUS", "DATUM",    "ID_UPRES",
                                          "VRAK_ZNACKA", "MN_KUS",    "VRAK_DRUH", "ELEKTROSKUP", "INFO_ZMEN"};
constexpr int kSloupcuOdpevi = int(std::size(kSloupceOdpevi));
// The lines stored by blocks in this process.
qint64 g_radkuVBlocich = 0;

}  // namespace

// One line's values for the insert into ODPEVI, in the order of kSloupceOdpevi.
std::array<QVariant, 15> TDS2012::TUkladaniOdpadu::hodnotyOdpevi(const TStav& s, const TRadekOdpadu& r,
                                                                 qint64 pIdUpres) {
    static_assert(kSloupcuOdpevi == 15);
    const double mnPlus = r.mnPlus, mnMinus = r.mnMinus;
    bool okPocet = false;
    const qint64 pocet = r.vrakPocet.toLongLong(&okPocet);
    return {QVariant(r.idOdp),
            QVariant(r.idSub),
            QVariant(r.idSubP),
            QVariant(r.kodOdp),
            QVariant(r.ktg),
            textNeboNull(r.kodNakl),
            mnPlus > 0 ? QVariant(mnPlus) : QVariant(),
            mnPlus > 0 ? QVariant() : QVariant(mnMinus),
            QVariant(s.datum),
            QVariant(pIdUpres),
            textNeboNull(r.znackaAuta),
            r.vrakPocet.isEmpty() ? QVariant() : QVariant(okPocet ? pocet : 0),
            textNeboNull(r.vrakDruh),
            textNeboNull(r.elSkupina),
            QVariant(QStringLiteral("IMPORT_DS2012"))};
}

// The detail of a waste line ("upres" only for the "99" codes).
QString TDS2012::TUkladaniOdpadu::upresneni(const TRadekOdpadu& r) {
    return QStringView(r.kodOdp).mid(4, 2) == QLatin1String("99") ? r.upres : QString();
}

qint64 TDS2012::TUkladaniOdpadu::RadkuVBlocich() {
    return g_radkuVBlocich;
}

bool TDS2012::TUkladaniOdpadu::UlozBlok(const std::vector<TRadekOdpadu>& pRadky, size_t pOd) {
    TStav& s = *d;
    if (!s.blokPripraven) {
        // The block's inputs are named in quotes inside it ("I3_0"), so that only its
        // parameters (:I3_0, one for each value) are the statement's.
        QString vstupy, prikazy;
        for (int k = 0; k < int(kBlok); ++k) {
            QString sloupce, hodnoty;
            for (int j = 0; j < kSloupcuOdpevi; ++j) {
                const QString jmeno = QStringLiteral("I%1_%2").arg(k).arg(j);
                if (!vstupy.isEmpty()) vstupy += QStringLiteral(",\r\n");
                vstupy += QStringLiteral("\"%1\" type of column ODPEVI.%2 = :%1").arg(jmeno, QLatin1String(kSloupceOdpevi[j]));
                if (j > 0) {
                    sloupce += QStringLiteral(", ");
                    hodnoty += QStringLiteral(", ");
                }
                sloupce += QLatin1String(kSloupceOdpevi[j]);
                hodnoty += QStringLiteral(":\"%1\"").arg(jmeno);
            }
            prikazy += QStringLiteral("  insert into ODPEVI (%1) values (%2);\r\n").arg(sloupce, hodnoty);
        }
        s.blok.setSql(QStringLiteral("execute block (") + vstupy + QStringLiteral(")\r\nas begin\r\n") + prikazy +
                      QStringLiteral("end"));
        s.blokPripraven = true;
        try {
            s.blok.prepare();
        } catch (const std::exception&) {
            // A database whose engine or columns take no such block: each line alone.
            s.blokMozny = false;
            for (size_t k = 0; k < kBlok; ++k)
                if (!UlozRadek(pRadky[pOd + k])) return false;
            return true;
        }
    }
    const int predtim = s.ulozeno;
    try {
        for (size_t k = 0; k < kBlok; ++k) {
            const TRadekOdpadu& r = pRadky[pOd + k];
            s.ds.p_NastavProgress(QStringLiteral("Probíhá ukládání odpadů ..."), ++s.ulozeno);
            if (!s.db->connected()) return false;
            // (Found or added alike when the lines go again one by one below.)
            const qint64 idUpres = ulozUpresneniBezKontroly(s.tr, r.idSub, r.kodOdp, r.ktg, upresneni(r), r.osvedceni);
            const std::array<QVariant, 15> v = hodnotyOdpevi(s, r, idUpres);
            for (int j = 0; j < kSloupcuOdpevi; ++j) s.blok.setParam(int(k) * kSloupcuOdpevi + j, v[size_t(j)]);
        }
        s.blok.execQuery();
        g_radkuVBlocich += qint64(kBlok);
        return true;
    } catch (const std::exception&) {
        // The engine undid the whole block (or a line's detail was refused before it): the
        // lines go again one at a time, so that the one refused is named (and the ones
        // before it stored) as when each goes alone.
        s.ulozeno = predtim;
        for (size_t k = 0; k < kBlok; ++k)
            if (!UlozRadek(pRadky[pOd + k])) return false;
        return true;
    }
}

bool TDS2012::TUkladaniOdpadu::UlozRadek(const TRadekOdpadu& pRadek, void (*pIdentifikace)(TStav&, TRadekOdpadu&)) {
    TStav& s = *d;
    const TRadekOdpadu& r = pRadek;
    TDS2012& ds = s.ds;
    db::Database* pImportDatabase = s.db;
    ds.p_NastavProgress(QStringLiteral("Probíhá ukládání odpadů ..."), ++s.ulozeno);
    if (!pImportDatabase->connected()) return false;
    const QString& kodOdp = r.kodOdp;
    const QString upres = upresneni(r);
    const double mnPlus = r.mnPlus;
    const double mnMinus = r.mnMinus;
    const QString& vrakPocet = r.vrakPocet;
    bool okPocet = false;
    const qint64 pocet = vrakPocet.toLongLong(&okPocet);
    try {
        if (s.tlm) {
            const qint64 idSub = r.idSub, idSubP = r.idSubP;
            const QString &ktg = r.ktg, &osved = r.osvedceni;
            if (s.povoleny && idSubP != idSub) {
                qint64 idUpres = 0;
                s.povoleny(pImportDatabase, idSubP, kodOdp, ktg, upres, idUpres, true);
                ds.p_UlozOsvedceniPovoleni(pImportDatabase, kodOdp, osved, idUpres, ktg, idSubP);
            }
            qint64 idUpres = 0;
            if (s.povoleny) {
                s.povoleny(pImportDatabase, idSub, kodOdp, ktg, upres, idUpres, true);
                ds.p_UlozOsvedceniPovoleni(pImportDatabase, kodOdp, osved, idUpres, ktg, idSub);
            } else {
                idUpres = ulozUpresneniBezKontroly(s.tr, idSub, kodOdp, ktg, upres, osved);
            }
            const std::array<QVariant, 15> v = hodnotyOdpevi(s, r, idUpres);
            for (int j = 0; j < kSloupcuOdpevi; ++j) s.par(kSloupceOdpevi[j], v[size_t(j)]);
        } else {
            s.par("ODP_ROK", int(gRokDS));
            s.par("ODP_DATUM", s.datum);
            s.par("ODP_PORADI", r.idOdp);
            for (const auto& [parametr, hodnota] :
                 {std::pair{"ODP_EVIDKOD", &r.evidKod}, {"ODP_EVIDZUJ", &r.evidZuj}, {"ODP_EVIDPRO", &r.evidPro},
                  {"ODP_PARTKOD", &r.partKod}, {"ODP_PARTZUJ", &r.partZuj}, {"ODP_PARTPRO", &r.partPro},
                  {"ODP_KOD", &r.kodOdp}, {"ODP_KTG", &r.ktg}, {"ODP_ZPNAKL", &r.kodNakl},
                  {"ODP_VRKZNACKA", &r.znackaAuta}, {"ODP_VRKKTG", &r.vrakDruh}, {"ODP_ELSKUP", &r.elSkupina}})
                s.par(parametr, textNeboNull(*hodnota));
            s.par("ODP_UPRES", textNeboNull(upres));
            s.par("ODP_MNPLUS", mnPlus > 0 ? QVariant(mnPlus) : QVariant());
            s.par("ODP_MNMINUS", mnPlus > 0 ? QVariant() : QVariant(mnMinus));
            s.par("ODP_VRKPOCET", vrakPocet.isEmpty() ? QVariant() : QVariant(okPocet ? pocet : 0));
            s.par("ODP_POZN", QStringLiteral("IMPORT_DS2012"));
        }
        s.q.execQuery();
    } catch (const std::exception& e) {
        const QString chyba = QString::fromUtf8(e.what());
        TRadekOdpadu id;
        if (pIdentifikace) pIdentifikace(s, id);
        const TRadekOdpadu& k = pIdentifikace ? id : r;
        const QString detail =
            QStringLiteral("Evident\t%1 IČO: %2, ZÚJ: %3, provoz: %4\r\nPartner\t%5 IČO: %6, ZÚJ: %7, provoz: %8\r\n"
                           "Odpad\t%9 Kód: %10, Ktg: %11, Nakl: %12, Mn+: %13, Mn-: %14")
                .arg(QString(), k.evidKod, k.evidZuj, k.evidPro, QString(), k.partKod, k.partZuj, k.partPro, QString())
                .arg(kodOdp, r.ktg, r.kodNakl, QString::number(mnPlus), QString::number(mnMinus));
        if (ds.TypEvi == 4 && chyba.contains(QLatin1String("E_NAKLODP_PART"), Qt::CaseInsensitive))
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání odpadu do databáze!\r\n\r\nPro zadaný kód nakládání "
                                              "s odpadem je evident totožný s partnerem. Doporučujeme vrátit hlášení "
                                              "k opravě.\r\n\r\n%1")
                                   .arg(detail));
        else
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání odpadu do databáze!\r\n\r\n%1\r\n\r\n%2")
                                   .arg(DS_ChybaHodnoty(ds.FXmlFile, chyba, s.q), detail));
        return false;
    }
    return true;
}

bool TDS2012::p_VJedneTransakci(db::Database* ImportDatabase, const std::function<void()>& pKroky) {
    if (StillWorking) return false;
    TPriznak prace(StillWorking);
    if (FXmlFile.isEmpty()) throw DAerror::Exception(QStringLiteral("Není nastaven XML soubor!"));
    TPriznak vImportu(FVImportu);
    db::Transaction* tr = ImportDatabase ? ImportDatabase->defaultTransaction() : nullptr;
    // Not the guard: a failed import rolls back the whole transaction, also one that ran
    // before, so that no part of it is committed later.
    if (tr && !tr->active()) tr->start();
    try {
        pKroky();
    } catch (...) {
        if (tr && tr->active()) tr->rollback();
        throw;
    }
    if (tr && tr->active()) tr->commit();
    return true;
}

bool TDS2012::p_ImportVJedneTransakci(db::Database* ImportDatabase, const std::function<bool()>& pImport2Db) {
    return p_VJedneTransakci(ImportDatabase, [&] {
        FRelaceVImportu = false;
        if (ImportDatabase) p_ZapisDbSession(ImportDatabase);
        if (!Import2Object()) throw DAerror::Exception(QStringLiteral("Chyba při přípravě importu dat!"));
        KontrolujCislaImportu();
        if (!pImport2Db()) throw DAerror::Exception(QStringLiteral("Chyba při importu dat do databáze!"));
    });
}

bool TDS2012::p_ImportPresPracovniTabulky(db::Database* ImportDatabase,
                                          const std::function<bool(TDS2012Subjekt&)>& pImport2Db) {
    return p_VJedneTransakci(ImportDatabase, [&] {
        if (!Import2Object()) throw DAerror::Exception(QStringLiteral("Chyba při přípravě importu dat!"));
        KontrolujCislaImportu();
        TDS2012Subjekt ohlasovatel;
        if (!Import2MemTable(ohlasovatel)) throw DAerror::Exception(QStringLiteral("Chyba při importu dat tabulek!"));
        if (!pImport2Db(ohlasovatel)) throw DAerror::Exception(QStringLiteral("Chyba při importu dat do databáze!"));
    });
}
