// uDS2012Hlavicka: the header dialog flows of the data standard - the preview of a
// report before its import, the information after an export, the offer of the report
// reader for a file that cannot be imported, and the document head of an export.
#include <QPushButton>
#include <exception>
#include <memory>

#include "AEdit.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"
#include "uCteckaHlaseni.h"
#include "uDS2012.h"

namespace {

QString textChyby(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

bool TDS2012::ZobrazXmlHlavicku(const QString& pFileName, qint16 pObdobiRok) {
    std::unique_ptr<TDS2012> ds;
    std::unique_ptr<TfrmXmlHlavicka2012> dlg;
    try {
        ds = GetStandard(pFileName, false);
        if (ds) ds->FJenSekce1 = true;
        if (!ds || !ds->Import2Object()) return false;
        dlg.reset(ds->NaplnXmlHlavicku());
        if (!dlg) return false;
        dlg->btnPokracovat->setText(QStringLiteral("Import"));
        dlg->btnClose->setText(QStringLiteral("Storno"));
        dlg->SetReadOnly();
        if (dlg->exec() != QDialog::Accepted) return false;
        const TDS2012HlaseniType typ = GetHlaseniType(pFileName, false);
        if (ImportPovolen(quint16(gRokDS), quint16(pObdobiRok), typ)) return true;
        StareHlaseniZobrazitCteckou(pFileName);
        return false;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Během načítání hlášení nastala chyba!\r\n\r\n") + textChyby(e));
        return false;
    }
}

void TDS2012::StareHlaseniZobrazitCteckou(const QString& pFileName) {
    if (RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Import tohoto formátu není podporován! Ověřte typ importovaného souboru a nastavené "
                           "období!\r\nChcete hlášení alespoň zobrazit čtečkou hlášení?")) == RIdiro::IDYES)
        TCteckaHlaseni::p_SaveToTempAndShowFile(pFileName, TDSFormat::frmtPdf, true);
}

bool TDS2012::ZobrazXmlHlavicku() {
    THlaseniVyplnil zahodit;
    return ZobrazXmlHlavicku(zahodit);
}

bool TDS2012::ZobrazXmlHlavicku(THlaseniVyplnil& pHlaseniVyplnil) {
    try {
        std::unique_ptr<TfrmXmlHlavicka2012> dlg(NaplnXmlHlavicku());
        if (!dlg) return false;
        dlg->btnClose->setVisible(false);
        dlg->setWindowTitle(QStringLiteral("Informace o vytvořeném hlášení"));
        dlg->SetReadOnly();
        if (auto* prod = dynamic_cast<TfrmXmlHlavicka2012_prod*>(dlg.get())) {
            prod->btnOpravit->setVisible(true);
            prod->btnPokracovat->setFixedWidth(prod->btnOpravit->sizeHint().width());
        }
        bool ok = false;
        pHlaseniVyplnil._OhlasovatelIco = dlg->edtIc->text().trimmed().toLongLong(&ok);
        if (!ok) pHlaseniVyplnil._OhlasovatelIco = 0;
        pHlaseniVyplnil.Jmeno = dlg->edtJmeno->text();
        pHlaseniVyplnil.Prijmeni = dlg->edtPrijmeni->text();
        pHlaseniVyplnil.Tel = dlg->edtTelefon->text();
        pHlaseniVyplnil.TelPred = dlg->edtTelefonPredvolba->text();
        pHlaseniVyplnil.Email = dlg->edtEmail->text();
        pHlaseniVyplnil.Poznamka = dlg->edtPoznamka->text();
        pHlaseniVyplnil.Fax.clear();
        // Escape (a close with Cancel) counts as going on.
        return dlg->exec() != TfrmXmlHlavicka2012_prod::mrRetry;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Během zobrazení XML hlavičky hlášení nastala chyba!\r\n\r\n") + textChyby(e));
        return false;
    }
}

void TDS2012::p_ZapisHlavickuDokumentu(const TDSXml& pKoren, const QString& pFormular) {
    QString verze, revize;
    GetVersionRevision(verze, revize);
    pKoren.ZapisAtribut(QStringLiteral("version"), verze);
    pKoren.ZapisAtribut(QStringLiteral("revision"), revize);
    const QString schema = QStringLiteral("%1_%2_%3").arg(pFormular, verze, revize);
    pKoren.ZapisAtribut(QStringLiteral("xsi:noNamespaceSchemaLocation"), schema + QStringLiteral(".xsd"));
    pKoren.ZapisAtribut(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    pKoren.Zapis(QStringLiteral("meta-info/user-agent"), p_GetUserAgent());
    pKoren.Zapis(QStringLiteral("meta-info/user-agent-version"), p_GetAgentVersion());
    pKoren.Zapis(QStringLiteral("meta-info/custom-data"), QStringLiteral("Tolmark s.r.o. - datový standard ") + schema);
}
