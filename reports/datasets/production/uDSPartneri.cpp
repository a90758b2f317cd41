// uDSPartneri: the partner list of an exported report - the preparation of the
// export wastes through the caller's event, the numbering of partners while the
// waste lines are written, the partner records and their partner elements.
#include <QHash>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"
#include "uDS2012Vestavene.h"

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

}  // namespace

void TDS2012::p_PripravOdpadyProExport(qint16 pRok, bool pRozpocitatVraky, qint64 pIdSub) {
    const bool sloucit = FRozsahSubjektu == osOznaceneSeSloucenim || FRozsahSubjektu == osZaProvozniCelek;
    const qint64 slucovatDoSubjektuId = sloucit ? pIdSub : 0;
    const qint64 idOhlasovatel =
        (FRozsahSubjektu == osAktualneNastaveny || FRozsahSubjektu == osOznaceneSeSloucenim) ? pIdSub : 0;
    const QString podminka =
        GetRozsahSubjektuSql(FRozsahSubjektu, pIdSub, FdbSession.userLogin, QStringLiteral("ODP"));
    if (!FOnPripravOdpady) return;
    FTabulkaPripravyOdpadu.clear();
    FOnPripravOdpady(FDb, pRok, podminka, FdbSession.userLogin, pRozpocitatVraky, true, sloucit,
                     slucovatDoSubjektuId, idOhlasovatel, FRozsahSubjektu == osZaProvozniCelek, true,
                     FTabulkaPripravyOdpadu, FExportProTisk, false);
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

void TDS2012::p_ExportujPartnery() {
    if (!memPartIdxExp) return;
    const int n = memPartIdxExp->recordCount();
    const int iIndex = memPartIdxExp->fieldIndex(QStringLiteral("partnerIndex"));
    const auto t = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    const auto pole = [&](int radek, const char* nazev) {
        return t(memPartIdxExp->valueAt(radek, memPartIdxExp->fieldIndex(QString::fromLatin1(nazev))));
    };
    for (int r = 0; r < n; ++r) {
        const TDS2012XsdPartner p = p_PartnerExportu(
            memPartIdxExp->valueAt(r, iIndex).toLongLong(), pole(r, "typSub"), pole(r, "ico"), pole(r, "nuts5"),
            pole(r, "kodPro"), pole(r, "kodStat"), pole(r, "identBezIc"), pole(r, "ICZ"), pole(r, "ICP"),
            pole(r, "ICS"), pole(r, "ICOB"), pole(r, "interni_ICP"));
        p_ExportujPartnera(p);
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
        if (TDAProvozniCelky::SubjektJePrirazenPodPC(ico, pKodPro, pNuts5, pc)) {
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
        const qint64 id =
            bezIc ? DIdedi::DA_SqlGetInt64(
                        QStringLiteral("select first 1 ID_SUB from SUBJEKT where IDENTBEZIC = :IDENT and NUTS5 = :ZUJ"),
                        FDb, nullptr, 0, {{QStringLiteral("IDENT"), pIdentBezIc}, {QStringLiteral("ZUJ"), pNuts5}})
                  : DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and "
                                                          "NUTS5 = :ZUJ and KOD_PRO = :PRO"),
                                           FDb, nullptr, 0,
                                           {{QStringLiteral("ICO"), ico},
                                            {QStringLiteral("ZUJ"), pNuts5},
                                            {QStringLiteral("PRO"), pKodPro}});
        if (id == 0) return;
        TSubjekt u;
        u.uIdSub = id;
        if (!DAdbtlm::DA_NactiSubjektRec(FDb, u)) return;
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
        x.subjBezIc_StatKod = pKodStat;
        if (!pKodStat.isEmpty()) {
            QString nazev;
            if (DAdbtlm::DA_GetNazevStatu(FDb, pKodStat, nazev)) x.subjBezIc_StatNazev = nazev;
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
        if (!pKodStat.isEmpty() && DAdbtlm::DA_GetNazevStatu(FDb, pKodStat, nazev)) x.zahSubj_StatNazev = nazev;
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

void TDS2012::p_XsdPartnerDoXml(const TDS2012XsdPartner& p, const TDSXml& pElement) {
    const auto adresa = [](const TDSXml& e, const TDS2012XsdAdresaCr& a) {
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
        const TDSXml e = pElement.Dite(QStringLiteral("subjektBezIc"));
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
        const TDSXml e = pElement.Dite(QStringLiteral("obcanObce"));
        bool ok = false;
        const int zuj = p.obcanObce_Iczuj.trimmed().toInt(&ok);
        e.Zapis(QStringLiteral("iczuj"), QString::number(ok ? zuj : 0));
        e.Zapis(QStringLiteral("obecNazev"), p.obcanObce_ObecNazev);
    } else if (p.Obec) {
        const TDSXml e = pElement.Dite(QStringLiteral("obec"));
        e.Zapis(QStringLiteral("ic"), p.obec_Ic);
        if (!p.obec_Icz.isEmpty())
            e.Zapis(QStringLiteral("icz/icz"), p.obec_Icz);
        else
            e.Zapis(QStringLiteral("icp/icp"), p.obec_Icp);
        e.Zapis(QStringLiteral("nazev"), p.obec_Nazev);
        adresa(e, p.obec_AdresaCr);
    } else if (p.zahSubj) {
        const TDSXml e = pElement.Dite(QStringLiteral("zahranicniSubjekt"));
        e.Zapis(QStringLiteral("statKod"), p.zahSubj_StatKod);
        e.Zapis(QStringLiteral("statNazev"), p.zahSubj_StatNazev);
    } else {
        const TDSXml e = pElement.Dite(QStringLiteral("subjekt"));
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
