// uDS2012SklExport: the export of a subject's landfill into a landfill report.
#include "DAerror.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "uDS2012_skl.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

// Builds the F_ODP_SKL landfill report for one subject from the ZARSKLADKA table. ExportData reads
// the subject and gives p_ExportujDokument four section writers and a loader. The loader resets
// the shared member Skladka and fills it through p_NactiSkladkuZDb; sections 2 to 4 write from
// that member, so it must be filled before they run. Group codes pass from the database spelling
// to the report's on the way, and an empty code means the group is absent. A std::exception raised
// inside the try goes to chybaExportu and gives false.
bool TDS2012_skl::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                             TPripravaOdpaduProExport pOnPripravOdpady) {
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    const TSubjekt s = nactiExportovanySubjekt(FDb, pIdSub);
    try {
        return p_ExportujDokument(QStringLiteral("F_ODP_SKL"), hlasSkl,
                                  {{1, [&] { p_ExportujSekci1(s); }},
                                   {2, [this] { p_ExportujSekci2(); }},
                                   {3, [this] { p_ExportujSekci3(); }},
                                   {4, [this] { p_ExportujSekci4(); }}},
                                  [&] {
                                      // The loader fills just the groups the row has, so without
                                      // this reset the codes and capacities of an earlier export
                                      // would stay in the member.
                                      Skladka = TDS2012Skladka();
                                      return p_NactiSkladkuZDb(s);
                                  });
    } catch (const std::exception& e) {
        chybaExportu(e);
        return false;
    }
}

QString TDS2012_skl::p_KapacitaZDb(const db::Query& q, const QString& pSloupec) { return celaKapacita(q, pSloupec); }

// Returns the number of the SKUPOZN1 to SKUPOZN3 column holding the code, or -1 when none does.
// The number is also the suffix of that group's capacity columns. The loop has no break, so with
// the same code in columns 1 and 3 the result is 3.
int TDS2012_skl::p_PoradiSkupiny(const db::Query& q, const QString& pKod) {
    int poradi = -1;
    for (int n = 1; n <= 3; ++n)
        if (q.asString(QStringLiteral("SKUPOZN%1").arg(n)).compare(pKod, Qt::CaseInsensitive) == 0) poradi = n;
    return poradi;
}

// The place of a group in the row is looked up, not assumed: with S-OO found in SKUPOZN1 its
// capacities come from KAPPROJ1, KAPVOLN1 and KAPPLAN1, though the import puts that group under
// number 2.
void TDS2012_skl::p_NactiViceskupinovou(const db::Query& q) {
    const struct {
        const char* kod;
        TDS2012SkladkaSkupina* skupina;
    } skupiny[] = {{"S-IO", &Skladka.skupinaSIO}, {"S-OO", &Skladka.skupinaSOO}, {"S-NO", &Skladka.skupinaSNO}};
    for (const auto& s : skupiny) {
        const QString kod = QString::fromLatin1(s.kod);
        const int n = p_PoradiSkupiny(q, kod);
        if (n < 0) {
            // Section 4 tests for the empty code to write the group as missing, so the capacities
            // need not be read.
            s.skupina->kodSkupiny.clear();
            continue;
        }
        const QString c = QString::number(n);
        s.skupina->kodSkupiny = p_KodSkupinyDoXml(kod);
        s.skupina->provozovanaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPPROJ") + c);
        s.skupina->volnaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPVOLN") + c);
        s.skupina->planovanaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPPLAN") + c);
    }
}

// Fills Skladka from one row and returns false when there is none. A null date becomes an empty
// string, which section 4 uses to choose between alternative elements.
bool TDS2012_skl::p_NactiSkladkuZDb(const TSubjekt& pSubjekt) {
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::Query q(tr);
    // A subject with several landfills is exported with the one of the lowest PORADCIS.
    q.setSql(QStringLiteral("select first 1 *\r\nfrom zarskladka\r\nwhere id_sub = :pIdSub\r\norder by poradcis"));
    q.setParam(QStringLiteral("pIdSub"), pSubjekt.uIdSub);
    q.execQuery();
    if (q.eof() || q.isNull(QStringLiteral("ID_SUB"))) return false;
    TDS2012Skladka& k = Skladka;
    k.idSub = q.asInt64(QStringLiteral("ID_SUB"));
    k.poradCis = q.asInt64(QStringLiteral("PORADCIS"));
    const qint64 idMaj = q.asInt64(QStringLiteral("ID_SUBMAJ"));
    k.majitel = nactiMajitele(FDb, pSubjekt, idMaj, QStringLiteral("Nebyl nalezen majitel skládky s ID=%1!"));
    k.mistoObec = q.asString(QStringLiteral("OBEC"));
    k.mistoZuj = q.asString(QStringLiteral("NUTS5"));
    k.kodSkladky = q.asString(QStringLiteral("KOD_SKLADKA"));
    k.identifikacniKodSkladky = q.asString(QStringLiteral("KOD_IDENT"));
    k.rokPredpokladanehoZahajeniProvozu = q.asString(QStringLiteral("ROKZAHAJ"));
    k.ukonceniProvozu = q.asString(QStringLiteral("ROKUKONC"));
    k.mistniNazevSkladky = q.asString(QStringLiteral("MISTNAZEV"));
    k.plynJeOdcerpavan = q.asInt64(QStringLiteral("PLYNCERP")) == 1;
    k.plynJeVyuzivanPopis = q.asString(QStringLiteral("PLYNVYUZ")).trimmed();
    // The table keeps one text for the use of the gas. For the export it goes into the free
    // description, and the list value is set to JINY whenever that text is not blank.
    k.plynJeVyuzivanPopisJiny = k.plynJeVyuzivanPopis.isEmpty() ? QString() : QStringLiteral("JINY");
    const auto datum = [&q](const char* sloupec) {
        const QString s = QString::fromLatin1(sloupec);
        return q.isNull(s) ? QString() : p_DateToXmlText(q.asDate(s));
    };
    k.rekultivaceTerminUkonceni = datum("REKUKONC");
    k.uzavrenaOpetovneZahajeni = datum("DATZNOVU");
    k.financniRezerva = p_VariantToXmlText(q.value(q.fieldIndex(QStringLiteral("FINREZ"))), db::FieldType::Double,
                                           QString(), 0);
    // The suffix picks the set of capacity columns: an empty one reads KAPPROJ, the letter O reads
    // KAPPROJO.
    const auto skupina = [&q](TDS2012SkladkaSkupina& g, const QString& kod, const QString& pripona) {
        g.kodSkupiny = kod;
        g.provozovanaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPPROJ") + pripona);
        g.volnaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPVOLN") + pripona);
        g.planovanaKapacitaM3 = p_KapacitaZDb(q, QStringLiteral("KAPPLAN") + pripona);
    };
    const QString ostatni = q.asString(QStringLiteral("SKUPOZNO"));
    if (q.asInt64(QStringLiteral("SKUPVICE")) == 1) {
        k.skupinaStandard.kodSkupiny.clear();
        p_NactiViceskupinovou(q);
        if (!ostatni.isEmpty())
            skupina(k.skupinaOstatni, ostatni, QStringLiteral("O"));
        else
            k.skupinaOstatni.kodSkupiny.clear();
    } else {
        const QString oznaceni = q.asString(QStringLiteral("SKUPOZN")).trimmed();
        // A landfill with one group and a blank SKUPOZN counts as the other kind: it gets the code
        // OST and the capacities from the columns ending in O. Section 4 looks for this OST in the
        // standard group.
        if (!oznaceni.isEmpty())
            skupina(k.skupinaStandard, p_KodSkupinyDoXml(oznaceni), QString());
        else
            skupina(k.skupinaStandard, QStringLiteral("OST"), QStringLiteral("O"));
    }
    return true;
}

void TDS2012_skl::p_ExportujSekci1(const TSubjekt& pSubjekt) {
    exportujSekci1(*this, Xml_F_ODP_SKL(), pSubjekt, true, TOrpOverovatele::dleUmisteni);
}

void TDS2012_skl::p_ExportujSekci2() {
    const TDSXml m = Xml_F_ODP_SKL().Dite(QStringLiteral("sekce2/mistoUmisteniSkladky"));
    if (!Skladka.mistoObec.isEmpty()) m.Zapis(QStringLiteral("obec"), Skladka.mistoObec);
    m.Zapis(QStringLiteral("iczuj"), Skladka.mistoZuj);
}

void TDS2012_skl::p_ExportujSekci3() {
    exportujSekci3(Xml_F_ODP_SKL(), Skladka.majitel);
}

namespace {
void kapacity(const TDSXml& pKapacita, const TDS2012SkladkaSkupina& g) {
    pKapacita.Zapis(QStringLiteral("provozovanaKapacitaM3"), g.provozovanaKapacitaM3);
    pKapacita.Zapis(QStringLiteral("volnaKapacitaM3"), g.volnaKapacitaM3);
    pKapacita.Zapis(QStringLiteral("planovanaKapacitaM3"), g.planovanaKapacitaM3);
}
}  // namespace

// Where the report offers alternatives, one branch is written: the element with a value, or a bare
// marker element made by calling Dite alone. The bank statement comes last and can end the section
// with an exception.
void TDS2012_skl::p_ExportujSekci4() {
    const TDSXml s4 = Xml_F_ODP_SKL().Dite(QStringLiteral("sekce4"));
    const TDS2012Skladka& k = Skladka;
    s4.Zapis(QStringLiteral("kodSkladky"), k.kodSkladky);
    if (!k.identifikacniKodSkladky.isEmpty()) s4.Zapis(QStringLiteral("identifikacniKodSkladky"), k.identifikacniKodSkladky);
    s4.Zapis(QStringLiteral("rokPredpokladanehoZahajeniProvozu"),
             p_HodnotaNeboVychozi(k.rokPredpokladanehoZahajeniProvozu, QString(), QString()));
    if (!k.ukonceniProvozu.isEmpty())
        s4.Zapis(QStringLiteral("ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"), k.ukonceniProvozu);
    else
        s4.Dite(QStringLiteral("ukonceniProvozu/bezOmezeni"));
    s4.Zapis(QStringLiteral("mistniNazevSkladky"), k.mistniNazevSkladky.trimmed());
    // Three outcomes: gas not drawn off, drawn off and used, drawn off but unused. The use is told
    // by the description alone, so a blank PLYNVYUZ gives neniVyuzivan.
    if (!k.plynJeOdcerpavan) {
        s4.Dite(QStringLiteral("skladkovyPlyn/neniOdcerpavan"));
    } else if (!k.plynJeVyuzivanPopis.isEmpty()) {
        const TDSXml v = s4.Dite(QStringLiteral("skladkovyPlyn/jeOdcerpavan/jeVyuzivan"));
        v.Zapis(QStringLiteral("skladkovyPlynZpusobVyuzivanVyberVycet"), k.plynJeVyuzivanPopisJiny);
        v.Zapis(QStringLiteral("skladkovyPlynZpusobVyuzivanJiny"), k.plynJeVyuzivanPopis);
    } else {
        s4.Dite(QStringLiteral("skladkovyPlyn/jeOdcerpavan/neniVyuzivan"));
    }
    if (!k.rekultivaceTerminUkonceni.isEmpty())
        s4.Zapis(QStringLiteral("rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"),
                 k.rekultivaceTerminUkonceni);
    else
        s4.Dite(QStringLiteral("rekultivace/neprobihaRekultivace"));
    if (!k.uzavrenaOpetovneZahajeni.isEmpty())
        s4.Zapis(QStringLiteral("skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"),
                 k.uzavrenaOpetovneZahajeni);
    else
        s4.Dite(QStringLiteral("skladkaDocasneUzavrena/skladkaNeniDocasneUzavrena"));

    const QString standard = k.skupinaStandard.kodSkupiny;
    // The standard code decides the shape: S_IO or another named group goes under standardni, OST
    // under skladkyOstatni, and an empty code means several groups, taken from their own members.
    if (!standard.isEmpty() && standard != QLatin1String("OST")) {
        const TDSXml st = s4.Dite(QStringLiteral("skladky/skladkaOdpVyber/standardni"));
        st.Zapis(QStringLiteral("skladkaStandardniVyberVycet"), standard);
        kapacity(st.Dite(QStringLiteral("skladkaOdpKapacita")), k.skupinaStandard);
    } else if (standard == QLatin1String("OST")) {
        kapacity(s4.Dite(QStringLiteral("skladkyOstatni/skladkaOdpKapacita")), k.skupinaStandard);
    } else {
        const TDSXml vice = s4.Dite(QStringLiteral("skladky/skladkaOdpVyber/viceskupinova"));
        const struct {
            const char* prvek;
            const TDS2012SkladkaSkupina* skupina;
        } skupiny[] = {{"sio", &k.skupinaSIO}, {"soo", &k.skupinaSOO}, {"sno", &k.skupinaSNO}};
        for (const auto& s : skupiny) {
            const QString prvek = QString::fromLatin1(s.prvek);
            // All three groups are mentioned, the missing ones as neni, so a landfill with S-IO
            // alone gives sio/je, soo/neni and sno/neni.
            if (!s.skupina->kodSkupiny.isEmpty())
                kapacity(vice.Dite(prvek + QStringLiteral("/je/kapacita")), *s.skupina);
            else
                vice.Dite(prvek + QStringLiteral("/neni"));
        }
        // A landfill with several groups can have the other kind next to them; its capacities go
        // to the same element that the OST case uses.
        if (!k.skupinaOstatni.kodSkupiny.isEmpty())
            kapacity(s4.Dite(QStringLiteral("skladkyOstatni/skladkaOdpKapacita")), k.skupinaOstatni);
    }
    if (!k.financniRezerva.isEmpty()) s4.Zapis(QStringLiteral("stavFinancniRezervy"), k.financniRezerva);

    const int odpoved = RIdiro::DA_BoxQuestYesNo(
        QStringLiteral("Přejete si přiložit výpis z bankovního účtu?\r\n\r\nDle datového standardu MŽP je tento výpis "
                       "pro skládku povinný. Bez výpisu z bankovního účtu nelze hlášení vytvořit."));
    const QString chybi = QStringLiteral("Nebyly dodány potřebné údaje a není tedy možné exportovat řádné hlášení!");
    // The statement is required, so a refusal here or an empty file name below stops the section
    // after its other elements were already written.
    if (odpoved != RIdiro::IDYES) throw DAerror::Exception(chybi);
    // Without a dialog handler the name stays empty, which ends the same way as a cancelled
    // dialog.
    const QString soubor =
        OnDialogSouboru ? OnDialogSouboru(TDSDruhDialogu::Otevrit, QStringLiteral("Vyberte soubor s bankovním výpisem"),
                                          QString())
                        : QString();
    if (soubor.isEmpty()) throw DAerror::Exception(chybi);
    // Encoded before either element is written, so an exception while reading the file leaves no
    // file name without its data.
    const QString data = p_SouborDoBase64(soubor);
    s4.Zapis(QStringLiteral("vypisZBankovnihoUctu/fileName"), DS_ZakladniJmenoSouboru(soubor));
    s4.Zapis(QStringLiteral("vypisZBankovnihoUctu/data"), data);
}

QString TDS2012_skl::p_SouborDoBase64(const QString& pSoubor) { return ZIRiraz::DA_FileToBase64(pSoubor); }
