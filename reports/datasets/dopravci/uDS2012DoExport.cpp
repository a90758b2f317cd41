// uDS2012DoExport: the export of a transporter's report of the 2012 schema.
#include "DAerror.h"
#include "uDAProvozniCelky.h"
#include "uDS2012_do.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

bool TDS2012_do::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                            TPripravaOdpaduProExport pOnPripravOdpady) {
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    const TSubjekt s = nactiExportovanySubjekt(FDb, pIdSub);
    try {
        return p_ExportujDokument(QStringLiteral("F_ODP_DO"), hlasDo,
                                  {{1, [&] { ExportovatSekci1(s); }}, {2, [this] { ExportovatSekci2(); }}});
    } catch (const std::exception& e) {
        chybaExportu(e);
        return false;
    }
}

void TDS2012_do::ExportovatSekci1(const TSubjekt& pSubjekt) {
    const TDSXml root = Xml_F_ODP_DO();
    // Identification, location and who filled the report in, as the facility forms write
    // them; the report goes to the seat's ORP wherever the establishment lies.
    exportujSekci1(*this, root, pSubjekt, true, TOrpOverovatele::sidla);
    TDS2012SubParams p;
    p.Clear();
    SubParams_GetFromDb(FDb, pSubjekt, TProvozniCelek(), p, false);
    celkovyPocetVozidelProvozovny = p.supCelkovyPocetVozidelProvozovny;
    celkovyPocetVozidel = p.supCelkovyPocetVozidel;
    root.Zapis(QStringLiteral("sekce1/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady"),
               p_HodnotaNeboVychozi(celkovyPocetVozidelProvozovny, QString(), QString()));
}

void TDS2012_do::ExportovatSekci2() {
    Xml_F_ODP_DO().Zapis(QStringLiteral("sekce2/celkovyPocetVozidelPrepravujiciOdpady"),
                         p_HodnotaNeboVychozi(celkovyPocetVozidel, QString(), QString()));
}
