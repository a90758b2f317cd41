// uDS2012_prod_export: the export of a production report - the document, sections 2
// to 5 (wastes and partners, sludge, landfill, municipal system) and the file.
#include <QDomProcessingInstruction>
#include <QHash>
#include <QSaveFile>
#include <cmath>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDASkladky.h"
#include "uDS2012ProdXml.h"
#include "uDS2012_prod.h"
#include "uDSCteniExportu.h"

namespace {

// Builds the production report as a DOM document and writes it to the export file, replacing the
// old file only when the new one is complete. ExportData runs the sections in a fixed order
// because they pass state on through fields. Section 1 decides whether section 5 may be written,
// and section 2 notes which landfill codes occur, which section 4 needs, and whether there is any
// waste at all. The many wastes and partners of section 2 go as text to a spool, FSeznam, and are
// joined with the document on writing. Sections 2 and 3 take the year back from the document.
int celeCislo(const QString& pText) {
    bool ok = false;
    const int v = pText.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// "0.##" with the decimal point.
QString castka(double v) {
    QString t = QString::number(RIdiro::DA_RoundTo(v, 2), 'f', 2);
    // Zeros are cut only while the text still holds a decimal point, so those of the whole part
    // stay: 12.5 goes from "12.50" to "12.5", and 100 from "100.00" over "100." to "100".
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) {
        const bool tecka = t.endsWith(QLatin1Char('.'));
        t.chop(1);
        if (tecka) break;
    }
    // A small negative amount such as -0.001 can round to a negative zero, whose sign must not
    // reach the file.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

// The grouped rows of the prepared table, the amounts summed per waste, handling and
// partner. The partner's columns come as stored: the reading clears them by the
// partner's kind (TOdpadyPracovni::TSloupce), which as eleven expressions here cost the
// statement a quarter of its time. The grouping columns begin with those of the order, in
// its order, so that the engine sorts the rows once (grouped and ordered by one sort) and
// not a second time for the order.
QString seskupenyDotaz(const QString& pTabulka) {
    // Each column selected without a sum has to stand in the group by too, so a new column goes
    // into both lists. The table name is put in as text, since a statement parameter cannot stand
    // for a table.
    return QStringLiteral(
               "select\r\n"
               "  T.PAR_ICO, T.PAR_PROVOZ, T.PAR_ICZ, T.PAR_ICP, T.PAR_INTERNI_ICP, T.PAR_ICS, T.PAR_ICOB, T.PAR_IDENT,\r\n"
               "  T.PAR_STAT, T.PAR_TYP, T.PAR_ZUJ,\r\n"
               "  T.DATUM, T.NAZEV, T.UPRES, T.OSVED, T.ELEKTROSKUP, T.VRAK_DRUH, T.ZVRAKU,\r\n"
               "  T.KODODP as KOD_ODP, T.KTG as O_KTG, T.KODNAKL as KOD_NAKL,\r\n"
               "  sum(T.MN_P) as MN_P, sum(T.MN_M) as MN_M, sum(T.VRAK_POCET) as VRAK_KUS\r\n"
               "from %1 T\r\n"
               "group by T.DATUM, T.KODODP, T.KTG, T.UPRES, T.KODNAKL, T.PAR_ICO, T.PAR_PROVOZ, T.PAR_ZUJ, T.PAR_TYP,\r\n"
               "  T.PAR_STAT, T.PAR_IDENT, T.PAR_ICZ, T.PAR_ICP, T.PAR_INTERNI_ICP, T.NAZEV, T.OSVED, T.ELEKTROSKUP,\r\n"
               "  T.VRAK_DRUH, T.ZVRAKU, T.PAR_ICS, T.PAR_ICOB\r\n"
               "order by T.DATUM, T.KODODP, T.KTG, T.UPRES, T.KODNAKL, T.PAR_ICO, T.PAR_PROVOZ")
        .arg(pTabulka);
}

// The names of the elements of section 2's wastes and partners.
const QString kOdpadSeq = QStringLiteral("odpadSeq");
const QString kKatalogoveCislo = QStringLiteral("katalogoveCisloOdpadu");
const QString kKod = QStringLiteral("kod");
const QString kNazev = QStringLiteral("nazev");
const QString kKategorie = QStringLiteral("kategorieOdpaduVyberVycet");
const QString kMnozstvi = QStringLiteral("mnozstviOdpadu");
const QString kCelkem = QStringLiteral("celkem");
// Takes the place of kCelkem in a line whose plus quantity is not above zero.
const QString kDleSloupce7 = QStringLiteral("zTohoDleSloupce7");
const QString kZpusobNakladani = QStringLiteral("kodZpusobuNakladani");
const QString kPartnerIndex = QStringLiteral("partnerIndex");
const QString kOsvedceniPo = QStringLiteral("osvedceniPo01012016");
const QString kOsvedceniPred = QStringLiteral("osvedceniPred01012016");
const QString kCisloOsvedceni = QStringLiteral("cisloOsvedceni");
const QString kPartnerSeq = QStringLiteral("partnerSeq");
const QString kPartnerPrvek = QStringLiteral("partner");

// How much of a sludge record its operator kind writes.
enum class TRozsahKalu { vse, susina, nic };

// The kinds are compared exactly, case included. A kind not listed here falls through to the full
// extent, so a new one writes all the values until it gets its own branch.
TRozsahKalu rozsahKalu(const QString& pTyp, const QString& pKodOdp) {
    if (pTyp == QLatin1String("PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU") ||
        pTyp == QLatin1String("PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU"))
        return TRozsahKalu::susina;
    if (pTyp == QLatin1String("PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU"))
        return pKodOdp.trimmed() == QLatin1String("190805") ? TRozsahKalu::vse : TRozsahKalu::susina;
    if (pTyp == QLatin1String("PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU") ||
        pTyp == QLatin1String("PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU") ||
        pTyp == QLatin1String("PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU"))
        return TRozsahKalu::nic;
    return TRozsahKalu::vse;
}

}  // namespace

// Gives true only after the file has been committed. A standard exception inside the try is shown
// as a warning and gives false, while an error before it, such as a missing database, goes on to
// the caller.
bool TDS2012_prod::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                              TPripravaOdpaduProExport pOnPripravOdpady) {
    // The callback is moved into the base call, so pOnPripravOdpady must not be used below.
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    bool vysledek = false;
    if (StillWorking) return false;
    TPriznak prace(StillWorking);
    if (!FDb) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));

    TSubjekt subjekt;
    TProvozniCelek pc;
    DS_NactiRozsahExportu(FDb, pIdSub, pRozsahSubjektu, subjekt, pc);

    const TBehExportu beh(*this);
    // Stands outside the try, so that Ukonci() at the end closes the reading both after a written
    // file and after a failure caught here.
    TCteniExportu cteni(FDb);
    try {
        // A document that already has a root is kept and added to. A new one gets its XML
        // declaration before the root element, as XML allows nothing ahead of the declaration.
        if (FDokument.documentElement().isNull()) {
            FDokument = QDomDocument();
            FDokument.appendChild(FDokument.createProcessingInstruction(
                QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
            FDokument.appendChild(FDokument.createElement(QStringLiteral("F_ODP_PROD")));
        }
        p_ZapisHlavickuDokumentu(Xml_F_ODP_PROD(), QStringLiteral("F_ODP_PROD"));
        p_NastavProgress(QStringLiteral("probíhá export dat v sekci 1 ..."), 0);
        ExportovatSekci1(subjekt, pc);
        p_NastavProgress(QStringLiteral("probíhá export dat v sekci 2 ..."), 0);
        ExportovatSekci2(subjekt, pc);
        // Section 2 sets the flag when it finds no rows. Sections 3 to 5 are then left out, and
        // the value that section 1 wrote as false is written at the same path as true.
        if (FNuloveHlaseni) {
            Xml_F_ODP_PROD().Zapis(prodxml::kProvozovna + QStringLiteral("/nuloveHlaseni"), DS_XmlLogicka(true));
        } else {
            p_NastavProgress(QStringLiteral("probíhá export dat v sekci 3 ..."), 0);
            ExportovatSekci3(subjekt, pc);
            p_NastavProgress(QStringLiteral("probíhá export dat v sekci 4 ..."), 0);
            ExportovatSekci4(subjekt, pc);
            p_NastavProgress(QStringLiteral("probíhá export dat v sekci 5 ..."), 0);
            ExportovatSekci5(subjekt, pc);
        }
        p_GetExportniSoubor(hlasProd);
        // The whole document is written into a new file that replaces the old one
        // only when complete; the list of section 2 comes from its spool.
        QSaveFile soubor(FXmlFile);
        if (!soubor.open(QIODevice::WriteOnly))
            throw DAerror::Exception(
                QStringLiteral("Soubor %1 nelze zapsat!\r\n%2").arg(FXmlFile, RIdiro::DA_FileWriteErrorText(soubor)));
        bool zapsano = false;
        // Section 2 makes the spool only once it has rows. If an object has exported nothing but
        // an empty report, there is none and the document alone is the whole content.
        if (FSeznam) {
            zapsano = FSeznam->ZapisDokument(FDokument, soubor);
        } else {
            const QByteArray obsah = FDokument.toByteArray(2);
            // A write that stores fewer bytes than asked counts as a failure. Without the commit
            // below, QSaveFile drops its temporary file and the previous export stays as it was.
            zapsano = soubor.write(obsah) == obsah.size();
        }
        if (!zapsano || !soubor.commit())
            throw DAerror::Exception(
                QStringLiteral("Soubor %1 nelze zapsat!\r\n%2").arg(FXmlFile, RIdiro::DA_FileWriteErrorText(soubor)));
        vysledek = true;
    } catch (const std::exception& e) {
        // A waste or partner cut short by the failure ends here: a later export of the
        // object goes on with a whole list.
        if (FSeznam) FSeznam->ZavriOtevrene();
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
    }
    cteni.Ukonci();
    return vysledek;
}

// Both routes write the same structure, the partner's data first and the index after it, so a
// change in one has to be made in the other as well.
void TDS2012_prod::p_ExportujPartnera(const TDS2012XsdPartner& pPartner) {
    if (FSeznam) {
        // Written straight as text after the wastes.
        FSeznam->Otevri(kPartnerSeq);
        FSeznam->Otevri(kPartnerPrvek);
        p_XsdPartnerDoXml(pPartner, *FSeznam);
        FSeznam->Zavri();
        FSeznam->Prvek(kPartnerIndex, QString::number(pPartner.partnerIndex));
        FSeznam->Zavri();
        return;
    }
    const TDSXml seq = Xml_F_ODP_PROD().Pridej(prodxml::kPartner);
    p_XsdPartnerDoXml(pPartner, seq.Dite(kPartnerPrvek));
    seq.Zapis(kPartnerIndex, QString::number(pPartner.partnerIndex));
}

// Has the wastes prepared into a table, reads them grouped in one forward pass, and writes one
// bilance for each grouped row inside the odpadSeq of its waste. The partners follow when the last
// waste is closed.
void TDS2012_prod::ExportovatSekci2(const TSubjekt& s, const TProvozniCelek& pc) {
    p_NastavProgressMaximum(100);
    p_NastavProgressPozici(0);
    const TDSXml root = Xml_F_ODP_PROD();
    const bool zaPc = FRozsahSubjektu == osZaProvozniCelek;
    root.Dite(QStringLiteral("sekce2"));
    // The preparation has to run before the two statements below, which read its table. The year
    // comes from the document's text, and a text that is not a whole number would pass 0. The key
    // is the group's ID for an establishment and the subject's otherwise.
    p_PripravOdpadyProExport(qint16(celeCislo(root.Text(prodxml::kRok))), false, zaPc ? pc.ID_SKUPINA : s.uIdSub);
    const QString tabulka = p_TabulkaPripravyOdpaduSql();

    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    // The grouped rows read forward, none of them kept; the progress goes by the
    // prepared rows (each grouped row is one of them or more).
    const qint64 pocet = qMax<qint64>(
        1, DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from %1 T").arg(tabulka), FDb, tr, 0));
    db::Query ds(tr);
    ds.setSql(seskupenyDotaz(tabulka));
    ds.execQuery();
    // Without rows the method ends before it makes a spool or writes any partners; the flag tells
    // ExportData to finish the report as an empty one.
    if (ds.eof()) {
        ds.close();
        FNuloveHlaseni = true;
        return;
    }
    // Each waste goes to the file's list once its lines are written (a second export
    // of the object adds to the list of the first, as to its document).
    if (!FSeznam || !FSeznam->Misto(root)) {
        FSeznam = std::make_unique<TDSXmlSeznam>(QStringLiteral("sekce2"));
        FSeznam->Misto(root);
    }

    TOdpadyPracovni odpad{quint16(gRokDS)};
    const TOdpadyPracovni::TSloupce sloupce(ds, true);
    const TOdpadyPracovniSubjekt evident = DS_EvidentExportu(zaPc, s, pc);
    // The wastes and their lines written straight as text, in the order of their elements.
    TDSXmlSeznam& seznam = *FSeznam;
    // Writes an outer element with a single inner one: prvek(kMnozstvi, kCelkem, "1.5") gives
    // mnozstviOdpadu holding celkem with the text 1.5.
    const auto prvek = [&seznam](const QString& pNazev, const QString& pVnoreny, const QString& pText) {
        seznam.Otevri(pNazev);
        seznam.Prvek(pVnoreny, pText);
        seznam.Zavri();
    };
    QString kod, ktg, upres, osved;
    // The four texts below start empty and could equal the values of a first row that has none.
    // This flag makes the first row open its odpadSeq in any case.
    bool prvni = true;
    int hotovo = 0;
    for (; !ds.eof(); ds.next()) {
        odpad.InitData(ds, sloupce);
        odpad.Evident = evident;
        const QString k = QString(odpad.Kategorie);
        // A row is compared only with the one before it. As the rows come by DATUM first, a waste
        // that returns after a different one opens another odpadSeq.
        if (prvni || odpad.KodOdpadu != kod || k != ktg || odpad.Upresneni != upres || odpad.Osvedceni != osved) {
            if (!prvni) seznam.Zavri();
            prvni = false;
            kod = odpad.KodOdpadu;
            ktg = k;
            upres = odpad.Upresneni;
            osved = odpad.Osvedceni;
            // The export's catalogue cache reads each code once.
            const QString nazev = p_GetUpresneni(kod, QString(), upres);
            const QString kategorie = p_KategorieDoXml(kod, k);
            seznam.Otevri(kOdpadSeq);
            seznam.Otevri(kKatalogoveCislo);
            seznam.Prvek(kKod, kod);
            seznam.Prvek(kNazev, nazev);
            seznam.Zavri();
            seznam.Prvek(kKategorie, kategorie);
        }
        seznam.Otevri(prodxml::kBilance);
        // Just one of the two quantities is written, and the plus one has precedence: 3 and 2 give
        // celkem with 3, while 0 and 2 give zTohoDleSloupce7 with 2.
        if (odpad.MnozstviPlus > 0)
            prvek(kMnozstvi, kCelkem, p_FloatToXmlText(odpad.MnozstviPlus));
        else
            prvek(kMnozstvi, kDleSloupce7, p_FloatToXmlText(odpad.MnozstviMinus));
        prvek(kZpusobNakladani, kKod, odpad.KodNakladani);
        // Leaves out the first character of the handling code and takes at most three after it.
        // "AD1" gives "D1" and counts as a landfill code, while "AD10" gives "D10", which equals
        // none of the texts compared here.
        const QString znaky = odpad.KodNakladani.mid(1, 3).trimmed();
        if (znaky.compare(QLatin1String("D1"), Qt::CaseInsensitive) == 0 ||
            znaky.compare(QLatin1String("D5"), Qt::CaseInsensitive) == 0)
            FSkladkaObsahujeD1D5 = true;
        else if (znaky.compare(QLatin1String("N11"), Qt::CaseInsensitive) == 0)
            FSkladkaObsahujeN11 = true;
        qint64 index = 0;
        if (p_IndexPartneraRadku(odpad, index)) seznam.Prvek(kPartnerIndex, QString::number(index));
        bool novy = false;
        if (p_OsvedceniOdpadu(odpad, novy)) {
            if (novy)
                prvek(kOsvedceniPo, kCisloOsvedceni, odpad.Osvedceni);
            else
                prvek(kOsvedceniPred, kCisloOsvedceni, odpad.Osvedceni.left(20));
        }
        seznam.Zavri();
        ++hotovo;
        // Grouped rows are measured against prepared ones, so the bar may end short of 100: with
        // 200 prepared rows grouped into 50, the last one shows 100 / 200 * 50 = 25.
        p_NastavProgressPozici(int(std::lround(100.0 / pocet * hotovo)));
        p_ZpracujUdalostiPoRadku(hotovo);
    }
    // Closes the odpadSeq of the last waste, which surely exists because an empty result returned
    // earlier. It has to happen before the partners are written, or they would open inside that
    // waste.
    seznam.Zavri();
    ds.close();
    FSeznam->Uloz();
    p_ExportujPartnery();
}

void TDS2012_prod::ExportovatSekci3(const TSubjekt& s, const TProvozniCelek& pc) {
    const TDSXml root = Xml_F_ODP_PROD();
    const bool zaPc = FRozsahSubjektu == osZaProvozniCelek;
    const qint64 klic = zaPc ? pc.ID_SKUPINA : s.uIdSub;
    const int rok = celeCislo(root.Text(prodxml::kRok));
    // One condition serves both the count and the reading, so the two cannot disagree about which
    // records belong to the report. The establishment's records have their own table and key
    // column.
    const QString podminka = zaPc ? QStringLiteral("from HLAS_COV_SKUP where ID_SKUP = :ID and ROK = :ROK")
                                  : QStringLiteral("from HLAS_COV where ID_SUB = :ID and ROK = :ROK");
    const DIdedi::TDASqlParams par{{QStringLiteral("ID"), klic}, {QStringLiteral("ROK"), rok}};
    if (DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) ") + podminka, FDb, nullptr, 0, par) == 0) return;

    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::Query q(tr);
    q.setSql(QStringLiteral("select * ") + podminka);
    q.setParam(QStringLiteral("ID"), klic);
    q.setParam(QStringLiteral("ROK"), rok);
    q.execQuery();
    // A number text: the stored text read with either separator, rounded to three
    // decimals; empty or none gives "0".
    const auto cislo = [&q](const char* pole) {
        const QString t = q.asString(QString::fromLatin1(pole)).trimmed();
        bool ok = false;
        // Only commas are exchanged: "12,5" is read as 12.5, but "1.234,5" becomes "1.234.5",
        // which is no number, and ends up as "0".
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return p_FloatFieldToXmlText(ok ? QVariant(v) : QVariant(), QStringLiteral("0"), 3);
    };
    // Unlike cislo, a null column writes no value here, so a missing bound stays distinguishable
    // from a bound of zero.
    const auto cele = [&q](const TDSXml& e, const char* cesta, const char* pole) {
        if (!q.isNull(QString::fromLatin1(pole)))
            e.Zapis(QString::fromLatin1(cesta), QString::number(q.asInt64(QString::fromLatin1(pole))));
    };
    for (; !q.eof(); q.next()) {
        const TDSXml t = root.Pridej(prodxml::kKal);
        const QString typ = q.asString(QStringLiteral("TYPSUBJEKTU"));
        const QString kodOdp = q.asString(QStringLiteral("KOD_ODP"));
        const TRozsahKalu rozsah = rozsahKalu(typ, kodOdp);
        t.Zapis(QStringLiteral("uvedenyKod"), kodOdp);
        t.Zapis(QStringLiteral("typSubjektu"), typ);
        if (rozsah != TRozsahKalu::nic) t.Zapis(QStringLiteral("susina"), cislo("SUSINA"));
        if (rozsah == TRozsahKalu::vse) {
            // The pairs are element and column, written in this order. The column is the element's
            // name in capitals except for "as", which is read from AST.
            static const char* const kPrvky[][2] = {{"ph", "PH"}, {"cd", "CD"},   {"cu", "CU"},   {"hg", "HG"},
                                                    {"pb", "PB"}, {"zn", "ZN"},   {"as", "AST"},  {"cr", "CR"},
                                                    {"ni", "NI"}, {"aox", "AOX"}, {"pcb", "PCB"}, {"pau", "PAU"}};
            for (const auto& p : kPrvky) t.Zapis(QString::fromLatin1(p[0]), cislo(p[1]));
            t.Zapis(QStringLiteral("volbaProMikrobiologickeUkazatele"), q.asString(QStringLiteral("PRILOHA")));
            // One bound is enough to choose enterokoky: with only ENTEROKOK_MAX filled, that
            // branch writes maxHodnota alone. When both are null the record goes to
            // escherichiaColi, even if its own bounds are null too.
            if (q.isNull(QStringLiteral("ENTEROKOK_MIN")) && q.isNull(QStringLiteral("ENTEROKOK_MAX"))) {
                const TDSXml e = t.Dite(QStringLiteral("mikrobiologickeUkazateleKalu/escherichiaColi"));
                cele(e, "minHodnota", "ESCHERICHIACOLI_MIN");
                cele(e, "maxHodnota", "ESCHERICHIACOLI_MAX");
            } else {
                const TDSXml e = t.Dite(QStringLiteral("mikrobiologickeUkazateleKalu/enterokoky"));
                cele(e, "minHodnota", "ENTEROKOK_MIN");
                cele(e, "maxHodnota", "ENTEROKOK_MAX");
            }
        }
        // From here on the operator's kind no longer matters: these two groups are handled for
        // each record, also where rozsahKalu gave nic.
        const TDSXml termo = t.Dite(QStringLiteral("termotolerantniKoliformnBakterie"));
        cele(termo, "minHodnota", "TERMOBAK_MIN");
        cele(termo, "maxHodnota", "TERMOBAK_MAX");
        const TDSXml salm = t.Dite(QStringLiteral("salmonellaSP"));
        const QString priloha = q.asString(QStringLiteral("PRILOHA"));
        if (priloha.compare(QLatin1String("PRILOHA_4"), Qt::CaseInsensitive) == 0 ||
            priloha.compare(QLatin1String("PRILOHA_7_TAB_1"), Qt::CaseInsensitive) == 0) {
            // The columns are named like the ends of a range, but the export writes them as two
            // separate values, MIN as pozitivni and MAX as negativni.
            cele(salm, "pozitivni", "SALMONELLA_MIN");
            cele(salm, "negativni", "SALMONELLA_MAX");
        }
    }
    q.close();
}

void TDS2012_prod::ExportovatSekci4(const TSubjekt& s, const TProvozniCelek& pc) {
    // The flags come from the handling codes met in section 2, which therefore has to run first.
    // N11 alone still gives the reserve, the statement copy and the fees; the landfill's kind and
    // capacity need D1 or D5.
    if (!FSkladkaObsahujeD1D5 && !FSkladkaObsahujeN11) return;
    const TDSXml root = Xml_F_ODP_PROD();
    // Under osZaPcSamostatne the landfill is the subject's, as for every subject scope.
    const TParametrySkladky par = FRozsahSubjektu == osZaProvozniCelek
                                      ? TSkladkyPc().NacteniParametru(FDb, pc.ID_SKUPINA, quint16(gRokDS))
                                      : TSkladkySub().NacteniParametru(FDb, s.uIdSub, quint16(gRokDS));
    const TParametryTab1& t1 = par.Tab1;
    const TDSXml tab = root.Dite(prodxml::kSkladka);
    if (FSkladkaObsahujeD1D5) {
        const QString vyber = QStringLiteral("skladky/skladkaOdpVyber/");
        if (t1.Viceskupinova) {
            const struct {
                const char* nazev;
                qint64 m3, t;
            } skupiny[] = {{"sio", t1.VS_SIO_VK_M3, t1.VS_SIO_VK_T},
                           {"soo", t1.VS_SOO_VK_M3, t1.VS_SOO_VK_T},
                           {"sno", t1.VS_SNO_VK_M3, t1.VS_SNO_VK_T}};
            for (const auto& g : skupiny) {
                const QString cesta = vyber + QStringLiteral("viceskupinova/") + QString::fromLatin1(g.nazev);
                // One positive capacity is enough to write both: 500 m3 and 0 t give "je" with 500
                // and 0, while two zeros give "neni".
                if (g.m3 > 0 || g.t > 0) {
                    tab.Zapis(cesta + QStringLiteral("/je/kapacita/volnaKapacitaM3"), QString::number(g.m3));
                    tab.Zapis(cesta + QStringLiteral("/je/kapacita/volnaKapacitaT"), QString::number(g.t));
                } else {
                    tab.Dite(cesta + QStringLiteral("/neni"));
                }
            }
        } else {
            const QString oznaceni = t1.JS_OZNACENI.trimmed();
            // Another marking than these three writes neither the kind nor the capacities of a
            // single-group landfill.
            if (oznaceni.compare(QLatin1String("S-IO"), Qt::CaseInsensitive) == 0 ||
                oznaceni.compare(QLatin1String("S-OO"), Qt::CaseInsensitive) == 0 ||
                oznaceni.compare(QLatin1String("S-NO"), Qt::CaseInsensitive) == 0) {
                QString v = t1.JS_OZNACENI;
                const int i = v.indexOf(QLatin1Char('-'));
                // The file's value has an underscore where the stored marking has a hyphen, so
                // "S-OO" is written as "S_OO".
                if (i >= 0) v[i] = QLatin1Char('_');
                tab.Zapis(vyber + QStringLiteral("standardni/skladkaStandardniVyberVycet"), v);
                tab.Zapis(vyber + QStringLiteral("standardni/skladkaOdpKapacita/volnaKapacitaM3"),
                          QString::number(t1.JS_VK_M3));
                tab.Zapis(vyber + QStringLiteral("standardni/skladkaOdpKapacita/volnaKapacitaT"),
                          QString::number(t1.JS_VK_T));
            }
        }
    }
    tab.Zapis(QStringLiteral("stavFinancniRezervy"), castka(t1.FinRezerva));
    const TDSXml kopie = tab.Dite(QStringLiteral("kopieVypisu"));
    // The attachment is looked up only when a file name is known; without one kopieVypisu gets
    // neither a name nor data.
    if (!t1.PrilohaNazevSouboru.isEmpty()) {
        kopie.Zapis(QStringLiteral("fileName"), t1.PrilohaNazevSouboru);
        kopie.Zapis(QStringLiteral("data"), p_PrilohaSkladkyBase64(s, pc));
    }
    tab.Zapis(QStringLiteral("zaplacenePoplatky"), castka(t1.ZaplacenePoplatky));
}

// A failure to read the attachment does not stop the export. It is shown as information and the
// method gives an empty text, so the exception never reaches ExportData.
QString TDS2012_prod::p_PrilohaSkladkyBase64(const TSubjekt& s, const TProvozniCelek& pc) {
    QString vysledek;
    const bool zaPc = FRozsahSubjektu == osZaProvozniCelek;
    try {
        db::Transaction* tr = FDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
        db::Query q(tr);
        q.setSql(zaPc ? QStringLiteral("select PRILOHA, PRILOHA_NAZEV_SOUBORU from SKLADKA_TAB1_PC where ID_SUB = :ID "
                                       "and ROK = :ROK")
                      : QStringLiteral("select PRILOHA, PRILOHA_NAZEV_SOUBORU from SKLADKA_TAB1 where ID_SUB = :ID "
                                       "and ROK = :ROK"));
        // In the establishment's table the column ID_SUB is matched with the group's ID, despite
        // its name.
        q.setParam(QStringLiteral("ID"), zaPc ? pc.ID_SKUPINA : s.uIdSub);
        q.setParam(QStringLiteral("ROK"), int(gRokDS));
        q.execQuery();
        // Takes the first row only, and column 0 is PRILOHA, so the order of the selected columns
        // matters. When no row is found the result stays empty.
        if (!q.eof()) vysledek = QString::fromLatin1(q.asBytes(0).toBase64());
        q.close();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxInfo(QStringLiteral("Kopii výpisu z bankovního účtu s finanční rezervou se nepodařilo načíst!\r\n") +
                           QString::fromUtf8(e.what()));
        vysledek.clear();
    }
    return vysledek;
}

void TDS2012_prod::ExportovatSekci5(const TSubjekt& s, const TProvozniCelek& pc) {
    TDS2012SubParams par;
    SubParams_Init(par);
    SubParams_GetFromDb(FDb, s, pc, par, false);
    // The flag is set at the end of section 1 from the parameter supObecKomunal, so that section
    // has to run before this one.
    if (!FVyplnitList5) return;
    // Under osZaPcSamostatne the kind is the subject's, as for every subject scope.
    const QString typ = FRozsahSubjektu == osZaProvozniCelek ? pc.TYPSUB : s.uTypSub;
    if (typ.compare(QLatin1String("M"), Qt::CaseInsensitive) != 0) return;
    const TDSXml e = Xml_F_ODP_PROD().Dite(prodxml::kSystemObce);
    // A stored text that is not a whole number is written as 0: " 12 " gives 12, but "12 ks" gives
    // 0.
    e.Zapis(QStringLiteral("pocetPuvodcu"), QString::number(celeCislo(par.supList5Puvodci)));
    e.Zapis(QStringLiteral("platbaObcanuPodleMnozstvi"), DS_XmlLogicka(par.supList5Komunal));
    // The parameter's name differs from the element's: supList5Stavebni is the one written as
    // nastavenSystemNakladani.
    e.Zapis(QStringLiteral("nastavenSystemNakladani"), DS_XmlLogicka(par.supList5Stavebni));
    e.Zapis(QStringLiteral("sberTextilu"), DS_XmlLogicka(par.supList5Textil));
}

// Gives the waste codes that section 1 lists for reporters of another kind than "M". The list is
// empty unless the parameter SYSTEM OBCE is switched on.
QStringList TDS2012_prod::p_KomunalniOdpady(const TSubjekt& s, const TProvozniCelek& pc, bool pZaPc) {
    QStringList vysledek;
    const qint64 klic = pZaPc ? pc.ID_SKUPINA : s.uIdSub;
    const QString parametr =
        pZaPc ? QStringLiteral("select HODNOTA from SUB_SKUP_PARAMS where ID_SKUPINA = :ID and KOD_PROG = 'OLM' and "
                               "SEKCE = 'TISK 20' and NAZEV = 'SYSTEM OBCE'")
              : QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = :ID and KOD_PROG = 'OLM' and "
                               "SEKCE = 'TISK 20' and NAZEV = 'SYSTEM OBCE'");
    const DIdedi::TDASqlParams par{{QStringLiteral("ID"), klic}};
    const int system = celeCislo(DIdedi::DA_SqlGetString(parametr, FDb, QString(), nullptr, par));
    // Both 1 and -1 count as switched on. A missing or unreadable parameter has become 0 by now
    // and leaves the list empty.
    if (std::abs(system) == 1)
        DIdedi::DA_SqlFillStrings(pZaPc ? QStringLiteral("select KOD_ODP from SUB_ODP_KOMUNAL_PC where ID_SUB = :ID")
                                        : QStringLiteral("select KOD_ODP from SUB_ODP_KOMUNAL where ID_SUB = :ID"),
                                  FDb, vysledek, false, par);
    return vysledek;
}
