// uDSHlaseniDokumentu: the document of a report, its loading, the year and the export.
#include "uDSHlaseniDokumentu.h"

#include "uDSDialogSouboru.h"

namespace {

// The document in UTF-8, indented, through a QSaveFile.
void ulozDokument(const QDomDocument& d, const QString& pSoubor) {
    // cloneNode(true) copies the whole tree. QDomDocument copies share one tree, so changing the
    // declaration in d itself would also change the caller's document.
    QDomDocument kopie = d.cloneNode(true).toDocument();
    const QDomNode prvni = kopie.firstChild();
    const QDomProcessingInstruction pi =
        kopie.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\""));
    // A document that was loaded with a declaration gets it replaced, as a second one would make
    // the XML ill-formed.
    if (prvni.isProcessingInstruction())
        kopie.replaceChild(pi, prvni);
    else
        kopie.insertBefore(pi, prvni);
    // toByteArray gives UTF-8, which agrees with the encoding declared above; 2 is the indent per
    // level.
    DS_ZapisSoubor(pSoubor, kopie.toByteArray(2));
}

}  // namespace

TDSHlaseniDokumentu::TDSHlaseniDokumentu(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                                         TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDSHlaseniDokumentu::~TDSHlaseniDokumentu() = default;

bool TDSHlaseniDokumentu::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    return true;
}

int TDSHlaseniDokumentu::GetRokHlaseni() { return Koren().Int(QStringLiteral("sekce1/rok")); }

void TDSHlaseniDokumentu::KontrolujCislaImportu() const {
    // The year comes first in the list, so a bad year is reported before a bad element of the
    // form.
    std::vector<TDSCiselnyPrvek> prvky{{QStringLiteral("sekce1/rok"), TDSDruhCisla::Rok}};
    for (TDSCiselnyPrvek& p : p_CiselnePrvky()) prvky.push_back(std::move(p));
    DS_KontrolujCisla(FDokument.documentElement(), prvky);
}

bool TDSHlaseniDokumentu::p_ExportujDokument(const QString& pFormular, TDS2012HlaseniType pTyp,
                                             const std::vector<TSekceExportu>& pSekce,
                                             const std::function<bool()>& pPriprava) {
    // A loaded document is written into and saved again; a new one is made only when there is no
    // root to write under.
    if (FDokument.isNull() || FDokument.documentElement().isNull()) {
        FDokument = QDomDocument();
        FDokument.appendChild(
            FDokument.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
        FDokument.appendChild(FDokument.createElement(pFormular));
    }
    // This runs after the root exists, so the preparation can already use Koren().
    if (pPriprava && !pPriprava()) return false;
    p_ZapisHlavickuDokumentu(Koren(), pFormular);
    for (const TSekceExportu& s : pSekce) {
        p_NastavProgress(QStringLiteral("probíhá export dat v sekci %1 ...").arg(s.Cislo), 0);
        s.Zapis();
    }
    // The file name must be settled before saving, because ulozDokument writes to FXmlFile.
    p_GetExportniSoubor(pTyp);
    ulozDokument(FDokument, FXmlFile);
    return true;
}
