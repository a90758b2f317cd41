// uDS2012ProdVariantaExport: the export frame, section 1 and the shared steps of the
// waste lists of the vehicle-wreck and electrical-equipment reports.
#include <QSaveFile>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uDS2012ProdVarianta.h"
#include "uDS2012ProdXml.h"
#include "uDSCteniExportu.h"

// Runs one export: loads a subject or an operating unit, fills an XML document section by section
// and writes it to FXmlFile. ExportData sets the order: ExportovatSekci1 comes first because it
// writes the year that p_PripravOdpadyFormulare reads back from the document, and that method can
// set FNuloveHlaseni, which ExportData tests once both sections are done. FRozsahSubjektu decides
// whether the unit or the subject is the source. The SQL columns here hide a partner's identity:
// for PAR_TYP 'O' or 'B' the identifiers come out null and the type as 'B', while other partners
// pass unchanged.
const char* const kDSSloupcePartneraExportu =
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_ICO end as PAR_ICO,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_PROVOZ end as PAR_PROVOZ,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_ICZ end as PAR_ICZ,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_ICP end as PAR_ICP,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_ICS end as PAR_ICS,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_ICOB end as PAR_ICOB,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_INTERNI_ICP end as PAR_INTERNI_ICP,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_STAT end as PAR_STAT,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then null else T.PAR_IDENT end as PAR_IDENT,\r\n"
    "  case when T.PAR_TYP in ('O', 'B') then 'B' else T.PAR_TYP end as PAR_TYP,\r\n";

// Returns true only once the file has been committed. A missing database or a subject that cannot
// be loaded is thrown to the caller, since both are met before the try block; a std::exception
// raised inside it is shown as a warning and gives false.
bool TDS2012ProdVarianta::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                                     TPripravaOdpaduProExport pOnPripravOdpady) {
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    if (StillWorking) return false;
    TPriznak prace(StillWorking);
    if (!FDb) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));

    TSubjekt subjekt;
    TProvozniCelek pc;
    // Just one of the two records is filled, depending on pRozsahSubjektu. Both are still handed
    // on, and the section methods pick the one that applies.
    DS_NactiRozsahExportu(FDb, pIdSub, pRozsahSubjektu, subjekt, pc);

    bool vysledek = false;
    const TBehExportu beh(*this);
    TCteniExportu cteni(FDb);
    try {
        // A document that already has a root is kept and written into. The root has to exist
        // before Koren() is used below.
        if (FDokument.documentElement().isNull()) {
            FDokument = QDomDocument();
            FDokument.appendChild(FDokument.createProcessingInstruction(
                QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
            FDokument.appendChild(FDokument.createElement(Formular()));
        }
        p_ZapisHlavickuDokumentu(Koren(), Formular());
        // Decides on which side of its section each progress text is set: before the export when
        // true, after it when false.
        const bool predem = p_PopisPredSekci();
        const QString popis1 = QStringLiteral("probíhá export dat v sekci 1 ...");
        const QString popis2 = QStringLiteral("probíhá export dat v sekci 2 ...");
        if (predem) p_NastavProgress(popis1, 0);
        ExportovatSekci1(subjekt, pc);
        if (!predem) p_NastavProgress(popis1, 0);
        if (predem) p_NastavProgress(popis2, 0);
        ExportovatSekci2(subjekt, pc);
        if (!predem) p_NastavProgress(popis2, 0);
        // Section 1 has already written false at this path, so a zero report must write true after
        // it. A zero report also gets no further sections.
        if (FNuloveHlaseni)
            Koren().Zapis(prodxml::kProvozovna + QStringLiteral("/nuloveHlaseni"), DS_XmlLogicka(true));
        else
            p_ExportujDalsiSekce(subjekt);
        p_GetExportniSoubor(TypHlaseni());
        // The whole document goes into a new file that replaces the old one only when
        // complete.
        QSaveFile soubor(FXmlFile);
        if (!soubor.open(QIODevice::WriteOnly))
            throw DAerror::Exception(QStringLiteral("Soubor %1 nelze zapsat!\r\n%2").arg(FXmlFile, RIdiro::DA_FileWriteErrorText(soubor)));
        // toByteArray gives UTF-8, which matches the encoding declared in the processing
        // instruction above.
        const QByteArray obsah = FDokument.toByteArray(2);
        // A short write or a failed commit throws before vysledek is set; without a successful
        // commit QSaveFile leaves the earlier file as it was.
        if (soubor.write(obsah) != obsah.size() || !soubor.commit())
            throw DAerror::Exception(QStringLiteral("Soubor %1 nelze zapsat!\r\n%2").arg(FXmlFile, RIdiro::DA_FileWriteErrorText(soubor)));
        vysledek = true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
    }
    // Placed after the catch block so that it is reached both on success and after a caught error.
    cteni.Ukonci();
    return vysledek;
}

void TDS2012ProdVarianta::p_ExportujPartnera(const TDS2012XsdPartner& pPartner) {
    const TDSXml seq = Koren().Pridej(prodxml::kPartner);
    p_XsdPartnerDoXml(pPartner, seq.Dite(QStringLiteral("partner")));
    seq.Zapis(QStringLiteral("partnerIndex"), QString::number(pPartner.partnerIndex));
}

// Four identifiers are worked out but just the IČZ is returned. The last two arguments are
// opposites: false and true for hlasProdEl, true and false for other report types.
QString TDS2012ProdVarianta::p_IczNaHlaseni(const TSubjekt& s) const {
    QString icz, icp, ics, icob;
    const bool elektro = TypHlaseni() == hlasProdEl;
    UrciIczIcpNaHlaseni(s, icz, icp, ics, icob, !elektro, elektro);
    return icz;
}

void TDS2012ProdVarianta::ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) {
    if (FRozsahSubjektu == osZaProvozniCelek)
        ExportovatSekci1Pc(pPc);
    else
        ExportovatSekci1Subjekt(pSubjekt);
}

void TDS2012ProdVarianta::ExportovatSekci1Subjekt(const TSubjekt& s) {
    const TDSXml root = Koren();
    const TDSZacatekSekce1 z =
        DS_ZapisZacatekSekce1Subjektu(*this, root, s, QStringLiteral("Nebyl nalezen subjekt s ID=%1!"), true, true);
    // These references point into z, so z has to stay alive until the end of the method.
    const TSubjekt& sidlo = z.Sidlo;
    const bool naAdreseSidla = z.NaAdreseSidla;
    const TDS2012SubParams& par = z.Par;
    const TDS2012ZujOrpKraj& krajProvozovny = z.KrajProvozovny;

    // The establishment of this form states only its IČZ, also when it is empty.
    const TDSXml prov = root.Dite(prodxml::kProvozovna);
    prov.Zapis(QStringLiteral("nuloveHlaseni"), DS_XmlLogicka(false));
    prov.Zapis(QStringLiteral("icz/icz"), p_IczNaHlaseni(s));
    prov.Zapis(QStringLiteral("nazev"), s.uNazev1);
    // A subject at the seat's address is written with the seat's address text, otherwise with its
    // own. The ORP written below comes from the subject's own region in both cases.
    const TSubjekt& adresou = naAdreseSidla ? sidlo : s;
    p_ZapisAdresuCr(root.Dite(prodxml::kAdresaProvozovny), adresou.uNUTS5, adresou.uObec, adresou.uPSC,
                    adresou.uUlice, true, true);
    prov.Zapis(QStringLiteral("orp"), QString::number(krajProvozovny.orpKodInt()));
    root.Zapis(prodxml::kOrpSopKod, QString::number(krajProvozovny.orpKodInt()));
    root.Zapis(prodxml::kOrpSopText, krajProvozovny.orpNazev);

    const QString pid = p_GetPidHlaseni(false, s.uIdSub);
    if (!pid.isEmpty()) root.Zapis(prodxml::kPid, pid);
    p_ZapisHlaseniVyplnil(root.Dite(prodxml::kVyplnil), par);
    if (!par.supPoznamka.isEmpty()) root.Zapis(prodxml::kPoznamka, par.supPoznamka);
    root.Zapis(QStringLiteral("sekce1/overovatelOstatni"), QString());
}

void TDS2012ProdVarianta::ExportovatSekci1Pc(const TProvozniCelek& pc) {
    const TDSXml root = Koren();
    TSubjekt sidlo;
    TDS2012SubParams parPc, parSidla;
    DS_NactiSidloCelku(*this, pc, sidlo, parPc, parSidla);
    const TDS2012ZujOrpKraj krajSidla = p_GetZujOrpKraj(sidlo.uNUTS5);
    const TDS2012ZujOrpKraj krajPc = p_GetZujOrpKraj(pc.ZUJ);

    DS_ZapisZacatekSekce1(*this, root, krajSidla);

    // The kind of reporter follows the unit's type and parameters, while the names of a natural
    // person come from the seat's parameters.
    DS_ZapisVyberSubjektu(*this, root, DS_DruhCelku(pc, parPc), sidlo, parSidla);
    p_ZapisAdresuCr(root.Dite(prodxml::kAdresaSidla), sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, true, true);

    const TDSXml prov = root.Dite(prodxml::kProvozovna);
    prov.Zapis(QStringLiteral("nuloveHlaseni"), DS_XmlLogicka(false));
    const QString icz = pc.ICZ.trimmed();
    prov.Zapis(QStringLiteral("icz/icz"), icz);
    // Because of the trimming, " 0 " counts as "0" and the establishment then takes the seat's
    // name, address and ORP. An empty IČZ is not "0" and goes to the other branch with the unit's
    // own data.
    if (icz.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0) {
        prov.Zapis(QStringLiteral("nazev"), sidlo.uNazev1);
        // Asking for the address element before the ORP is written puts it ahead of the ORP,
        // although its content is filled in afterwards.
        const TDSXml a = root.Dite(prodxml::kAdresaProvozovny);
        prov.Zapis(QStringLiteral("orp"), QString::number(krajSidla.orpKodInt()));
        p_ZapisAdresuCr(a, sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, true, true);
    } else {
        prov.Zapis(QStringLiteral("nazev"), pc.NAZEV);
        const TDSXml a = root.Dite(prodxml::kAdresaProvozovny);
        prov.Zapis(QStringLiteral("orp"), QString::number(krajPc.orpKodInt()));
        p_ZapisAdresuCr(a, pc.ZUJ, pc.OBEC, pc.PSC, pc.ULICE, true, true);
    }
    root.Zapis(prodxml::kOrpSopKod, QString::number(krajPc.orpKodInt()));
    root.Zapis(prodxml::kOrpSopText, krajPc.orpNazev);

    const QString pid = p_GetPidHlaseni(true, pc.ID_SKUPINA);
    if (!pid.isEmpty()) root.Zapis(prodxml::kPid, pid);
    p_ZapisHlaseniVyplnil(root.Dite(prodxml::kVyplnil), parPc);
    if (!parPc.supPoznamka.isEmpty()) root.Zapis(prodxml::kPoznamka, parPc.supPoznamka);
    root.Zapis(QStringLiteral("sekce1/overovatelOstatni"), QString());
}

TOdpadyPracovniSubjekt TDS2012ProdVarianta::p_EvidentExportu(const TSubjekt& s, const TProvozniCelek& pc) const {
    return DS_EvidentExportu(FRozsahSubjektu == osZaProvozniCelek, s, pc);
}

// Prepares the wastes for the year and scope of the report, then counts the rows of the prepared
// table. Returns false when there are none, so the caller can tell that it has no lines to write.
bool TDS2012ProdVarianta::p_PripravOdpadyFormulare(const TSubjekt& s, const TProvozniCelek& pc,
                                                   bool pRozpocitatVraky) {
    p_NastavProgressMaximum(100);
    p_NastavProgressPozici(0);
    const bool zaPc = FRozsahSubjektu == osZaProvozniCelek;
    int rok = 0;
    // The year comes from the document, not from a parameter, so section 1 must have been written
    // before this call.
    Koren().TryInt(prodxml::kRok, rok);
    p_PripravOdpadyProExport(qint16(rok), pRozpocitatVraky, zaPc ? pc.ID_SKUPINA : s.uIdSub);
    const QString tabulka = p_TabulkaPripravyOdpaduSql();
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from %1").arg(tabulka));
    q.execQuery();
    const qint64 pocet = q.eof() ? 0 : q.asInt64(0);
    q.close();
    // The flag is only raised here and not lowered when rows are found.
    if (pocet == 0) FNuloveHlaseni = true;
    return pocet > 0;
}

// Writes nothing when p_OsvedceniOdpadu finds no certificate. Otherwise novy chooses the element:
// the newer one takes the number whole, the older one at most 20 characters, so a number of 25
// loses its last five.
void TDS2012ProdVarianta::p_ZapisOsvedceni(const TDSXml& bil, const TOdpadyPracovni& odpad) {
    bool novy = false;
    if (!p_OsvedceniOdpadu(odpad, novy)) return;
    if (novy)
        bil.Zapis(QStringLiteral("osvedceniPo01012016/cisloOsvedceni"), odpad.Osvedceni);
    else
        bil.Zapis(QStringLiteral("osvedceniPred01012016/cisloOsvedceni"), odpad.Osvedceni.left(20));
}
