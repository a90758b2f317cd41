// uDSPartneri: the partner list of an exported report - the preparation of the
// export wastes through the caller's event, the numbering of partners while the
// waste lines are written, the partner records and their partner elements.
#include <QHash>
#include <QSet>
#include <optional>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"
#include "uDS2012Vestavene.h"
#include "uGlobalEventHandler.h"

namespace {

// The identity of a partner as the numbering compares it, by its kind.
QString klicPartnera(const QString& pTyp, qint32 pIco, const QString& pZuj, const QString& pProvoz,
                     const QString& pStat, const QString& pIdent) {
    const QChar s = QChar(0x1f);
    if (pTyp == QLatin1String("X")) return QStringLiteral("X") + s + pIdent + s + pZuj;
    if (pTyp == QLatin1String("B") || pTyp == QLatin1String("O")) return QStringLiteral("B") + s + pZuj;
    if (pTyp == QLatin1String("Z")) return QStringLiteral("Z") + s + pStat;
    return pTyp + s + QString::number(pIco) + s + pZuj + s + pProvoz;
}

qint32 icoCislo(const QString& pText) {
    bool ok = false;
    const qint32 v = pText.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString ico8(qint32 pIco) {
    return RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pIco), 8);
}

QString ico8(const QString& pIco) {
    return RIdiro::DA_PadLeft(QLatin1Char('0'), pIco.trimmed(), 8);
}

QString text(const db::DataSet& ds, const char* pole) {
    const QVariant v = ds.value(QString::fromLatin1(pole));
    return v.isNull() ? QString() : v.toString();
}

// The fields of a stored subject that replace those of a partner record.
const char* const kPoleSubjektu =
    "ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, POZN, NAZEV1, NAZEV2, PRIJMENI, JMENO, TITULP, TITULZ, DIC, "
    "OBCANKA, ULICE, OBEC, PSC, NUTS2, NUTS3, NUTS4, NUTS5, KOD_STAT, ICO, KOD_OKEC, RC1, RC2, ZMENIL, DAT_ZMEN, "
    "DATNAROZ, IDENTBEZIC, ZNAK, TYPZAR, OZNEVID";

void nactiPoleSubjektu(const db::Query& q, TSubjekt& s) {
    int i = 0;
    s.uIdSub = q.asInt64(i++);
    s.uIdSubSid = q.asInt64(i++);
    s.uIdSubNad = q.asInt64(i++);
    QString* texty1[] = {&s.uKodPro, &s.uTypSub,  &s.uPozn,   &s.uNazev1, &s.uNazev2, &s.uPrijmeni, &s.uJmeno,
                         &s.uTitulP, &s.uTitulZ, &s.uDIC,    &s.uObcanka, &s.uUlice, &s.uObec,     &s.uPSC,
                         &s.uNUTS2,  &s.uNUTS3,  &s.uNUTS4,  &s.uNUTS5,  &s.uKodStat};
    for (QString* t : texty1) *t = q.asString(i++);
    s.uICO = qint32(q.asInt64(i++));
    QString* texty2[] = {&s.uKodOkec, &s.uRC1, &s.uRC2, &s.uZmenil};
    for (QString* t : texty2) *t = q.asString(i++);
    s.uDatum = q.isNull(i) ? QDateTime() : q.asDateTime(i);
    ++i;
    s.uDatumNarozeni = q.isNull(i) ? QDateTime() : q.asDateTime(i);
    ++i;
    QString* texty3[] = {&s.uIdentifikator, &s.uZnak, &s.uTypZar, &s.uOznEvid};
    for (QString* t : texty3) *t = q.asString(i++);
}

QString bezMezerNaKonci(QString t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    t.truncate(n);
    return t;
}

// Equality as the statements compare these texts: NULL equals nothing, trailing
// blanks do not count, letter case and accents do.
bool stejnyText(const QVariant& pUlozeny, const QString& pHledany) {
    return !pUlozeny.isNull() && bezMezerNaKonci(pUlozeny.toString()) == bezMezerNaKonci(pHledany);
}

// How many values one reading of the stored subjects takes. The engine tests every row
// it finds through the index against the whole list of values again, so that a row
// costs in proportion to the list: a short list keeps that small, the statements
// being executed more often cost little beside it (20 values: a tenth of the rows'
// cost of 200, the lookups through the index the same).
constexpr int kDavka = 20;

}  // namespace

// Statements prepared once for all partners of an export, the stored subjects of the
// partners read in batches before the records are built, the state names asked once
// per code, and the identities of the subjects that belong to a group (only those
// can be members of an operating unit).
struct TDS2012::TCteniPartneru {
    explicit TCteniPartneru(db::Database* pDb)
        : db(pDb), tr(pDb->defaultTransaction()), podleIco(tr), podleIdent(tr) {
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
        podleIco.setSql(QStringLiteral("select first 1 %1 from SUBJEKT where ICO = :ICO and NUTS5 = :ZUJ and "
                                       "KOD_PRO = :PRO")
                            .arg(QString::fromLatin1(kPoleSubjektu)));
        podleIdent.setSql(QStringLiteral("select first 1 %1 from SUBJEKT where IDENTBEZIC = :IDENT and NUTS5 = :ZUJ")
                              .arg(QString::fromLatin1(kPoleSubjektu)));
        db::Database* prostredi = TGeh::Database(false);
        if (!prostredi) prostredi = pDb;
        db::Transaction* t = prostredi->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(QStringLiteral("select distinct S.ICO, S.KOD_PRO, S.NUTS5 from SUBJEKT S where exists (select 1 from "
                                "SUB_SKUP_PROPOJ P where P.ID_SUB = S.ID_SUB)"));
        q.execQuery();
        for (; !q.eof(); q.next()) veSkupine.insert(klicClena(qint32(q.asInt64(0)), q.asString(1), q.asString(2)));
        q.close();
    }
    static QString klicClena(qint32 pIco, const QString& pKodPro, const QString& pZuj) {
        return QString::number(pIco) + QChar(0x1f) + pKodPro + QChar(0x1f) + pZuj;
    }

    // A stored row with the values its partner is looked for by.
    struct TUlozeny {
        TSubjekt s;
        QVariant ico, nuts5, kodPro, ident;
    };

    // Reads every stored subject with one of the IČO (pPodleIco) or identifiers, in
    // batches of one prepared statement; the rows of one value keep the order in which
    // the statement gives them, the order in which the single read finds its first.
    void predNacti(const QList<qint32>& pIca, const QStringList& pIdenty) {
        const auto davky = [this](const QString& pSloupec, const QList<QVariant>& pHodnoty,
                                  QHash<QString, QList<TUlozeny>>& pCil, QSet<QString>& pNactene, bool pPodleIco) {
            if (pHodnoty.isEmpty()) return;
            QStringList parametry;
            for (int i = 0; i < kDavka; ++i) parametry << QStringLiteral(":V%1").arg(i);
            db::Query q(tr);
            q.setSql(QStringLiteral("select %1 from SUBJEKT where %2 in (%3)")
                         .arg(QString::fromLatin1(kPoleSubjektu), pSloupec, parametry.join(QStringLiteral(", "))));
            const auto klic = [pPodleIco](const QVariant& v) {
                return pPodleIco ? QString::number(v.toLongLong()) : bezMezerNaKonci(v.toString());
            };
            for (qsizetype od = 0; od < pHodnoty.size(); od += kDavka) {
                for (int i = 0; i < kDavka; ++i)
                    q.setParam(i, od + i < pHodnoty.size() ? pHodnoty[od + i] : QVariant());
                q.execQuery();
                const int iIco = q.fieldIndex(QStringLiteral("ICO")), iNuts5 = q.fieldIndex(QStringLiteral("NUTS5")),
                          iKodPro = q.fieldIndex(QStringLiteral("KOD_PRO")),
                          iIdent = q.fieldIndex(QStringLiteral("IDENTBEZIC"));
                for (; !q.eof(); q.next()) {
                    TUlozeny u;
                    DAdbtlm::DA_SubjektClear(u.s);
                    nactiPoleSubjektu(q, u.s);
                    u.ico = q.value(iIco);
                    u.nuts5 = q.value(iNuts5);
                    u.kodPro = q.value(iKodPro);
                    u.ident = q.value(iIdent);
                    pCil[klic(pPodleIco ? u.ico : u.ident)].append(u);
                }
                q.close();
                for (qsizetype i = od; i < pHodnoty.size() && i < od + kDavka; ++i) pNactene.insert(klic(pHodnoty[i]));
            }
        };
        // Each value once (the answers go into hashes: the order does not matter).
        QList<QVariant> ica, identy;
        for (qint32 ico : QSet<qint32>(pIca.begin(), pIca.end())) ica << QVariant(ico);
        for (const QString& id : QSet<QString>(pIdenty.begin(), pIdenty.end())) identy << QVariant(id);
        davky(QStringLiteral("ICO"), ica, podleIcoUlozene, icaNactena, true);
        // For the statement an identifier with trailing blanks is the one without them.
        davky(QStringLiteral("IDENTBEZIC"), identy, podleIdentUlozene, identyNactene, false);
    }

    // The first stored subject with the IČO, ZÚJ and facility code; nullopt when that
    // IČO was not read in advance. The pointer is into the rows read in advance (it
    // holds while this reading lives), never into a copy of them.
    std::optional<const TUlozeny*> ulozenyPodleIco(qint32 pIco, const QString& pZuj, const QString& pKodPro) const {
        const QString klic = QString::number(pIco);
        if (!icaNactena.contains(klic)) return std::nullopt;
        const auto it = podleIcoUlozene.constFind(klic);
        if (it == podleIcoUlozene.constEnd()) return nullptr;
        for (const TUlozeny& u : it.value())
            if (stejnyText(u.nuts5, pZuj) && stejnyText(u.kodPro, pKodPro)) return &u;
        return nullptr;
    }
    std::optional<const TUlozeny*> ulozenyPodleIdent(const QString& pIdent, const QString& pZuj) const {
        const QString klic = bezMezerNaKonci(pIdent);
        if (!identyNactene.contains(klic)) return std::nullopt;
        const auto it = podleIdentUlozene.constFind(klic);
        if (it == podleIdentUlozene.constEnd()) return nullptr;
        for (const TUlozeny& u : it.value())
            if (stejnyText(u.ident, pIdent) && stejnyText(u.nuts5, pZuj)) return &u;
        return nullptr;
    }

    // The state's name from the code-book, asked once per code.
    bool nazevStatu(const QString& pKod, QString& pNazev) {
        auto it = staty.constFind(pKod);
        if (it == staty.constEnd()) {
            QString nazev;
            std::optional<QString> v;
            if (DAdbtlm::DA_GetNazevStatu(db, pKod, nazev)) v = nazev;
            it = staty.insert(pKod, v);
        }
        if (!it.value()) return false;
        pNazev = *it.value();
        return true;
    }

    db::Database* db;
    db::Transaction* tr;
    db::Query podleIco;
    db::Query podleIdent;
    QSet<QString> veSkupine;
    QHash<QString, QList<TUlozeny>> podleIcoUlozene, podleIdentUlozene;
    QSet<QString> icaNactena, identyNactene;
    QHash<QString, std::optional<QString>> staty;
};

void TDS2012::p_PripravOdpadyProExport(qint16 pRok, bool pRozpocitatVraky, qint64 pIdSub) {
    const bool sloucit = FRozsahSubjektu == osOznaceneSeSloucenim || FRozsahSubjektu == osZaProvozniCelek;
    const qint64 slucovatDoSubjektuId = sloucit ? pIdSub : 0;
    const qint64 idOhlasovatel =
        (FRozsahSubjektu == osAktualneNastaveny || FRozsahSubjektu == osOznaceneSeSloucenim) ? pIdSub : 0;
    const QString podminka =
        GetRozsahSubjektuSql(FRozsahSubjektu, pIdSub, FdbSession.userLogin, QStringLiteral("ODP"));
    if (!FOnPripravOdpady) return;
    FTabulkaPripravyOdpadu.clear();
    // A copy is called: an export started from within the event (refused by the
    // re-entry guard) stores its own event over this one first.
    const TPripravaOdpaduProExport udalost = FOnPripravOdpady;
    udalost(FDb, pRok, podminka, FdbSession.userLogin, pRozpocitatVraky, true, sloucit, slucovatDoSubjektuId,
            idOhlasovatel, FRozsahSubjektu == osZaProvozniCelek, true, FTabulkaPripravyOdpadu, FExportProTisk, false);
}

QString TDS2012::p_TabulkaPripravyOdpaduSql() const {
    return db::checkIdentifier(FTabulkaPripravyOdpadu);
}

bool TDS2012::p_IndexPartneraExportu(const TOdpadyPracovniSubjekt& pPartner, qint64& pIndex) {
    if (!memPartIdxExp) return false;
    const QString typ = QString(pPartner.Typ);
    const qint32 ico = icoCislo(pPartner.Ico);
    // The look-up mirrors the table; it is built anew when the table was made afresh.
    if (!FPartnerIdxExpKlice || FPartnerIdxExpKlice->size() != memPartIdxExp->recordCount()) {
        FPartnerIdxExpKlice = std::make_unique<QHash<QString, qint64>>();
        for (memPartIdxExp->first(); !memPartIdxExp->eof(); memPartIdxExp->next())
            FPartnerIdxExpKlice->insert(
                klicPartnera(text(*memPartIdxExp, "typSub"), memPartIdxExp->value(QStringLiteral("ico")).toInt(),
                             text(*memPartIdxExp, "nuts5"), text(*memPartIdxExp, "kodPro"),
                             text(*memPartIdxExp, "kodStat"), text(*memPartIdxExp, "identBezIc")),
                memPartIdxExp->value(QStringLiteral("partnerIndex")).toLongLong());
    }
    const QString klic = klicPartnera(typ, ico, pPartner.Zuj, pPartner.Provoz, pPartner.Stat, pPartner.Ident);
    const auto it = FPartnerIdxExpKlice->constFind(klic);
    if (it != FPartnerIdxExpKlice->constEnd()) {
        pIndex = it.value();
        return true;
    }
    ++FPartnerIdxGenerator;
    const QString typSub = typ == QLatin1String("O") ? QStringLiteral("B") : typ;
    memPartIdxExp->appendRecord({FPartnerIdxGenerator, typSub, ico, pPartner.Zuj, pPartner.Provoz, pPartner.Stat,
                                 pPartner.Ident, pPartner.Icz, pPartner.Icp, pPartner.Ics, pPartner.Icob,
                                 pPartner.InterniIcp});
    FPartnerIdxExpKlice->insert(klic, FPartnerIdxGenerator);
    pIndex = FPartnerIdxGenerator;
    return true;
}

void TDS2012::p_ZapisIndexPartnera(const TDSXml& bil, const TOdpadyPracovni& odpad) {
    qint64 index = 0;
    if (p_IndexPartneraRadku(odpad, index)) bil.Zapis(QStringLiteral("partnerIndex"), QString::number(index));
}

bool TDS2012::p_IndexPartneraRadku(const TOdpadyPracovni& odpad, qint64& pIndex) {
    return p_UvestPartnera(odpad.Partner, odpad.Evident, odpad.KodNakladani) &&
           p_IndexPartneraExportu(odpad.Partner, pIndex);
}

void TDS2012::p_ExportujPartnery() {
    if (!memPartIdxExp) return;
    const int n = memPartIdxExp->recordCount();
    if (n == 0) return;
    FCteniPartneru = std::make_shared<TCteniPartneru>(FDb);
    struct TKonec {
        std::shared_ptr<TCteniPartneru>& c;
        ~TKonec() { c.reset(); }
    } konec{FCteniPartneru};
    const int iIndex = memPartIdxExp->fieldIndex(QStringLiteral("partnerIndex"));
    const auto t = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    // The columns' positions found once, not by name for every value of every partner.
    QHash<const char*, int> pozice;
    const auto pole = [&](int radek, const char* nazev) {
        auto it = pozice.constFind(nazev);
        if (it == pozice.constEnd()) it = pozice.insert(nazev, memPartIdxExp->fieldIndex(QString::fromLatin1(nazev)));
        return t(memPartIdxExp->valueAt(radek, it.value()));
    };
    // The stored subjects of all partners in one pass, before the records are built.
    QList<qint32> ica;
    QStringList identy;
    for (int r = 0; r < n; ++r) {
        const QString typ = pole(r, "typSub");
        if (typ == QLatin1String("X"))
            identy << pole(r, "identBezIc");
        else if (typ != QLatin1String("B") && typ != QLatin1String("O") && typ != QLatin1String("Z") &&
                 typ != QLatin1String("@") && typ != QLatin1String("#"))
            ica << icoCislo(pole(r, "ico"));
    }
    FCteniPartneru->predNacti(ica, identy);
    for (int r = 0; r < n; ++r) {
        const TDS2012XsdPartner p = p_PartnerExportu(
            memPartIdxExp->valueAt(r, iIndex).toLongLong(), pole(r, "typSub"), pole(r, "ico"), pole(r, "nuts5"),
            pole(r, "kodPro"), pole(r, "kodStat"), pole(r, "identBezIc"), pole(r, "ICZ"), pole(r, "ICP"),
            pole(r, "ICS"), pole(r, "ICOB"), pole(r, "interni_ICP"));
        p_ExportujPartnera(p);
        p_ZpracujUdalostiPoRadku(r + 1);
    }
}

TDS2012XsdPartner TDS2012::p_PartnerExportu(qint64 pPartnerIndex, const QString& pTypSub, const QString& pIco,
                                           const QString& pNuts5, const QString& pKodPro, const QString& pKodStat,
                                           const QString& pIdentBezIc, const QString& pIcz, const QString& pIcp,
                                           const QString& pIcs, const QString& pIcob, const QString& pInterniIcp) {
    TDS2012XsdPartner x;
    x.Init();
    x.partnerIndex = pPartnerIndex;
    const qint32 ico = icoCislo(pIco);

    // The state code-book, asked once per code while the partners are written.
    const auto nazevStatu = [this](const QString& pKod, QString& pNazev) {
        return FCteniPartneru ? FCteniPartneru->nazevStatu(pKod, pNazev)
                              : DAdbtlm::DA_GetNazevStatu(FDb, pKod, pNazev);
    };
    // The address of a unit: its street line whole, as for a subject with IČZ.
    const auto adresaCelku = [this](const TProvozniCelek& pc, TDS2012XsdAdresaCr& a) {
        const TDS2012Ulice u = ParserUlice(pc.ULICE, true);
        p_VyplnAdresuPartnera(a, pc.ZUJ, pc.ULICE, u.Ulice, u.CisloPopisne, u.CisloOrientacni, pc.OBEC, pc.PSC);
    };
    const auto adresaSubjektu = [this](const TSubjekt& s, bool maIcz, TDS2012XsdAdresaCr& a) {
        const TDS2012Ulice u = ParserUlice(s.uUlice, maIcz);
        p_VyplnAdresuPartnera(a, s.uNUTS5, s.uUlice, u.Ulice, u.CisloPopisne, u.CisloOrientacni, s.uObec, s.uPSC);
    };
    const auto celekJakoSubj = [&](const TProvozniCelek& pc) {
        x.subj = true;
        x.subj_Ic = pc.IcoAsString();
        x.subj_Nazev = pc.NAZEV;
        UrciIczIcpNaHlaseni(pc, x.subj_Icz, x.subj_Icp, x.subj_Ics, x.subj_Icob);
        adresaCelku(pc, x.subj_AdresaCr);
    };
    const auto celekJakoObec = [&](const TProvozniCelek& pc) {
        x.Obec = true;
        x.obec_Ic = pc.IcoAsString();
        x.obec_Nazev = pc.NAZEV;
        QString ics, icob;
        UrciIczIcpNaHlaseni(pc, x.obec_Icz, x.obec_Icp, ics, icob);
        adresaCelku(pc, x.obec_AdresaCr);
    };

    if (pTypSub != QLatin1String("@") && pTypSub != QLatin1String("#")) {
        TProvozniCelek pc;
        const bool mozna =
            !FCteniPartneru || FCteniPartneru->veSkupine.contains(TCteniPartneru::klicClena(ico, pKodPro, pNuts5));
        if (mozna && TDAProvozniCelky::SubjektJePrirazenPodPC(ico, pKodPro, pNuts5, pc)) {
            if (pTypSub.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
                celekJakoObec(pc);
            else
                celekJakoSubj(pc);
            return x;
        }
    }

    TSubjekt s;
    DAdbtlm::DA_SubjektClear(s);
    s.uTypSub = pTypSub;
    s.uICO = ico;
    s.uNUTS5 = pNuts5;
    s.uKodPro = pKodPro;
    s.uKodStat = pKodStat;
    s.uIdentifikator = pIdentBezIc;
    s.uIcz = pIcz;
    s.uIcp = pIcp;
    s.uIcs = pIcs;
    s.uIcob = pIcob;
    s.uInterniIcp = pInterniIcp;
    // The stored subject replaces the record; the identifiers stay those of the row.
    const auto nactiUlozeny = [&](bool bezIc) {
        TSubjekt u;
        DAdbtlm::DA_SubjektClear(u);
        bool nalezen = false;
        const auto cti = [&](db::Query& q) {
            q.execQuery();
            if (!q.eof()) {
                nactiPoleSubjektu(q, u);
                nalezen = true;
            }
            q.close();
        };
        // Outside p_ExportujPartnery the statements are prepared for this one read.
        std::shared_ptr<TCteniPartneru> c = FCteniPartneru ? FCteniPartneru : std::make_shared<TCteniPartneru>(FDb);
        const std::optional<const TCteniPartneru::TUlozeny*> predem =
            bezIc ? c->ulozenyPodleIdent(pIdentBezIc, pNuts5) : c->ulozenyPodleIco(ico, pNuts5, pKodPro);
        if (predem) {
            if (*predem) {
                u = (*predem)->s;
                nalezen = true;
            }
        } else {
            db::Query& q = bezIc ? c->podleIdent : c->podleIco;
            if (bezIc) {
                q.setParam(QStringLiteral("IDENT"), pIdentBezIc);
            } else {
                q.setParam(QStringLiteral("ICO"), ico);
                q.setParam(QStringLiteral("PRO"), pKodPro);
            }
            q.setParam(QStringLiteral("ZUJ"), pNuts5);
            cti(q);
        }
        if (!nalezen) return;
        u.uIcz = s.uIcz;
        u.uIcp = s.uIcp;
        u.uIcs = s.uIcs;
        u.uIcob = s.uIcob;
        u.uInterniIcp = s.uInterniIcp;
        s = u;
    };

    if (pTypSub == QLatin1String("X")) {
        x.subjBezIc = true;
        nactiUlozeny(true);
        x.subjBezIc_StatKod = s.uKodStat;
        if (!s.uKodStat.isEmpty()) {
            QString nazev;
            if (nazevStatu(s.uKodStat, nazev)) x.subjBezIc_StatNazev = nazev;
        }
        x.subjBezIc_Nazev = s.uNazev1;
        QString icz, ics, icob;
        UrciIczIcpNaHlaseni(s, icz, x.subjBezIc_CisloProvozu, ics, icob, false, false);
        adresaSubjektu(s, false, x.subjBezIc_AdresaCr);
    } else if (pTypSub == QLatin1String("B") || pTypSub == QLatin1String("O")) {
        x.obcanObce = true;
        x.obcanObce_Iczuj = pNuts5;
        x.obcanObce_ObecNazev = p_ZujNazevDleKodu(FDb, pNuts5, QString());
    } else if (pTypSub == QLatin1String("M")) {
        x.Obec = true;
        nactiUlozeny(false);
        x.jeSidlo = s.uKodPro == QLatin1String("0");
        x.obec_Ic = ico8(s.uICO);
        x.obec_Nazev = s.uNazev1;
        QString ics, icob;
        UrciIczIcpNaHlaseni(s, x.obec_Icz, x.obec_Icp, ics, icob, false, false);
        adresaSubjektu(s, !x.obec_Icz.isEmpty(), x.obec_AdresaCr);
    } else if (pTypSub == QLatin1String("Z")) {
        x.zahSubj = true;
        x.zahSubj_StatKod = pKodStat;
        QString nazev;
        if (!pKodStat.isEmpty() && nazevStatu(pKodStat, nazev)) x.zahSubj_StatNazev = nazev;
    } else if (pTypSub == QLatin1String("@") || pTypSub == QLatin1String("#")) {
        TProvozniCelek pc;
        pc.Init();
        TDAProvozniCelky::GetPc(ico, pKodPro, pNuts5, pc, FDb);
        x.provozniCelek = true;
        if (pTypSub == QLatin1String("@"))
            celekJakoSubj(pc);
        else
            celekJakoObec(pc);
    } else {
        x.subj = true;
        nactiUlozeny(false);
        x.jeSidlo = s.uKodPro == QLatin1String("0");
        x.subj_Ic = ico8(s.uICO);
        x.subj_Nazev = s.uNazev1;
        UrciIczIcpNaHlaseni(s, x.subj_Icz, x.subj_Icp, x.subj_Ics, x.subj_Icob, false, false);
        adresaSubjektu(s, !x.subj_Icz.isEmpty(), x.subj_AdresaCr);
    }
    return x;
}

namespace {

// An element of the list being written as text, seen as TDSXml is by the partner's
// layout: a child opened by Dite stays open while its view lives; a path of Zapis opens
// its steps, writes the last and closes them.
class TTextovyPrvek {
  public:
    explicit TTextovyPrvek(TDSXmlSeznam& pSeznam, bool pVlastni = false) : m_s(pSeznam), m_vlastni(pVlastni) {}
    TTextovyPrvek(const TTextovyPrvek&) = delete;
    TTextovyPrvek& operator=(const TTextovyPrvek&) = delete;
    ~TTextovyPrvek() {
        if (m_vlastni) m_s.Zavri();
    }
    TTextovyPrvek Dite(const QString& pNazev) const {
        m_s.Otevri(pNazev);
        return TTextovyPrvek(m_s, true);
    }
    void Zapis(const QString& pCesta, const QString& pText) const {
        const qsizetype lomitko = pCesta.indexOf(QLatin1Char('/'));
        if (lomitko < 0) {
            m_s.Prvek(pCesta, pText);
            return;
        }
        m_s.Otevri(pCesta.left(lomitko));
        Zapis(pCesta.mid(lomitko + 1), pText);
        m_s.Zavri();
    }

  private:
    TDSXmlSeznam& m_s;
    bool m_vlastni;
};

// The partner's elements under pElement (a TDSXml or a TTextovyPrvek).
template <typename TPrvek>
void zapisPartnera(const TDS2012XsdPartner& p, const TPrvek& pElement) {
    const auto adresa = [](const auto& e, const TDS2012XsdAdresaCr& a) {
        const auto neprazdne = [&e](const char* nazev, const QString& hodnota) {
            if (!hodnota.isEmpty()) e.Zapis(QString::fromLatin1(nazev), hodnota);
        };
        neprazdne("ulice", a.Ulice);
        neprazdne("cisloPopisne", a.CisloPopisne);
        neprazdne("cisloOrientacni", a.CisloOrientacni);
        bool ok = false;
        const int zuj = a.ZujKod.trimmed().toInt(&ok);
        e.Zapis(QStringLiteral("iczuj"), QString::number(ok ? zuj : 0));
        neprazdne("obecNazev", a.Obec);
        neprazdne("psc", a.Psc);
    };
    if (p.subjBezIc) {
        const auto e = pElement.Dite(QStringLiteral("subjektBezIc"));
        const QString kod = p.subjBezIc_StatKod.trimmed();
        if (kod.isEmpty() || kod.compare(QLatin1String("CZ"), Qt::CaseInsensitive) == 0) {
            e.Zapis(QStringLiteral("statKod"), QStringLiteral("CZ"));
            e.Zapis(QStringLiteral("statNazev"), QStringLiteral("Česko"));
        } else {
            QString nazev = p.subjBezIc_StatNazev;
            if (nazev.isEmpty()) NazevStatuVestavene(kod, nazev);
            e.Zapis(QStringLiteral("statKod"), p.subjBezIc_StatKod);
            e.Zapis(QStringLiteral("statNazev"), nazev);
        }
        e.Zapis(QStringLiteral("icp/icp"), p.subjBezIc_CisloProvozu);
        e.Zapis(QStringLiteral("nazev"), p.subjBezIc_Nazev);
        adresa(e, p.subjBezIc_AdresaCr);
    } else if (p.obcanObce) {
        const auto e = pElement.Dite(QStringLiteral("obcanObce"));
        bool ok = false;
        const int zuj = p.obcanObce_Iczuj.trimmed().toInt(&ok);
        e.Zapis(QStringLiteral("iczuj"), QString::number(ok ? zuj : 0));
        e.Zapis(QStringLiteral("obecNazev"), p.obcanObce_ObecNazev);
    } else if (p.Obec) {
        const auto e = pElement.Dite(QStringLiteral("obec"));
        e.Zapis(QStringLiteral("ic"), p.obec_Ic);
        if (!p.obec_Icz.isEmpty())
            e.Zapis(QStringLiteral("icz/icz"), p.obec_Icz);
        else
            e.Zapis(QStringLiteral("icp/icp"), p.obec_Icp);
        e.Zapis(QStringLiteral("nazev"), p.obec_Nazev);
        adresa(e, p.obec_AdresaCr);
    } else if (p.zahSubj) {
        const auto e = pElement.Dite(QStringLiteral("zahranicniSubjekt"));
        e.Zapis(QStringLiteral("statKod"), p.zahSubj_StatKod);
        e.Zapis(QStringLiteral("statNazev"), p.zahSubj_StatNazev);
    } else {
        const auto e = pElement.Dite(QStringLiteral("subjekt"));
        e.Zapis(QStringLiteral("ic"), ico8(p.subj_Ic));
        if (!p.subj_Icz.isEmpty())
            e.Zapis(QStringLiteral("icz/icz"), p.subj_Icz.toUpper());
        else if (!p.subj_Ics.isEmpty())
            e.Zapis(QStringLiteral("ics/ics"), p.subj_Ics.toUpper());
        else if (!p.subj_Icob.isEmpty())
            e.Zapis(QStringLiteral("icob/icob"), p.subj_Icob.toUpper());
        else
            e.Zapis(QStringLiteral("icp/icp"), p.subj_Icp);
        e.Zapis(QStringLiteral("nazev"), p.subj_Nazev);
        adresa(e, p.subj_AdresaCr);
    }
}

}  // namespace

void TDS2012::p_XsdPartnerDoXml(const TDS2012XsdPartner& p, const TDSXml& pElement) {
    zapisPartnera(p, pElement);
}

void TDS2012::p_XsdPartnerDoXml(const TDS2012XsdPartner& p, TDSXmlSeznam& pSeznam) {
    zapisPartnera(p, TTextovyPrvek(pSeznam));
}
