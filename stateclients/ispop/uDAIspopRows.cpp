// TIspopImport: the report rows of the import dataset, its helpers and the subject text.
#include <QLocale>
#include <cmath>

#include "Db.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "StringExtended.h"
#include "fIspopImportFUrad.h"
#include "uDAIspop.h"
#include "uDIDediCache.h"
#include "uIspop2RestDef.h"
#include "uIspopSeznamOverovatelu.h"
#include "uJsonUtils.h"
#include "uStavKontrolJson.h"
#include "uZUZU2.h"

namespace uDAIspop {

using uIspop2RestDef::TAddressDto;
using uIspop2RestDef::THlaseniWorkflowDto;
using uIspopSoap::HlaseniListEntryTyp;

// One list for the whole process, created at first use. zuzu2Stav appends to it and keeps what is
// there, so a caller that wants the failures of one import has to empty it beforehand.
QStringList& Zuzu2ChybyList() {
    static QStringList l;
    return l;
}

// The position in this list is the value StrToStavHlaseni returns, so names must keep their order.
// Inserting one among the first 22 shifts the later numbers and pushes the last of them over that
// function's limit.
const QStringList& StavWorkflowCiselnik() {
    static const QStringList l = {
        "HLASENI_PRIJATO", "CEKA_NA_ZPRACOVANI_SYSTEMEM", "HLASENI_IMPORTOVANO", "VZNIKLA_NEKONZISTENCE",
        "ZPARSEROVANO_SYSTEMEM", "ZVALIDOVANO_SYSTEMEM", "LOGICKA_VALIDACE_SELHALA", "EXPORT_PRILOH_SELHAL",
        "CEKA_NA_VALIDACI_RADNE_DOPLNENE", "CEKA_PO_VALIDACI_RADNE_DOPLNENE", "JE_ZPRACOVANO_SYSTEMEM",
        "JE_DIGITALNE_PODEPSANO_STATE", "JE_DIGITALNE_SELF_PODEPSANO_STATE", "NENI_ZPRACOVATELNE_SYSTEMEM_END_STATE",
        "CEKA_NA_AUTORIZACI", "AUTORIZOVANO", "NEAUTORIZOVATELNE_END_STATE", "CEKA_NA_VYRIZENI", "PARENT_OVERENO",
        "PARENT_NEOVERITELNE", "VYRIZENO_END_STATE", "PARENT_ZNEPLATNENO", "INICIALIZOVANO",
        "SUBFLOW_NENI_ZPRACOVATELNE", "CEKA_NA_OVERENI", "PRIPRAVENO_NA_NOVE_OVERENI", "ZNEPLATNENO",
        "NEOVERITELNE_END_STATE", "POSTOUPENO_PRO_NEPRISLUSNOST", "OVERENO_END_STATE", "SPRAVNI_RIZENI_ZAHAJENO",
        "SPRAVNI_RIZENI_PRERUSENO", "SPRAVNI_RIZENI_ZASTAVENO_END_STATE", "ODLOZENO",
        "VYDAN_POPLATKOVY_VYMER_END_STATE", "VYDANO_STANOVISKO_END_STATE", "DANOVY_RAD_POSTOUPENO_PRO_NEPRISLUSNOST",
        "DANOVY_RAD_DELEGACE", "DANOVY_RAD_ATRAKCE", "DANOVY_RAD_PROBIHA_RIZENI", "DANOVY_RAD_RIZENI_ZASTAVENO",
        "DANOVY_RAD_VADY_PODANI", "DANOVY_RAD_VYDAN_PLATEBNI_VYMER", "DANOVY_RAD_VYDAN_PLATEBNI_VYMER_NA_NULU"};
    return l;
}

// StrToTypDokumentu returns the position in this list, so a new name belongs at the end.
const QStringList& TypDokumentuCiselnik() {
    static const QStringList l = {
        "F_IRZ",          "F_OBL_RV",     "F_OBL_AOS",     "F_ODP_DO",      "F_ODP_KOMPOST", "F_ODP_OZD",
        "F_ODP_PCB",      "F_ODP_PROD",   "F_ODP_PROD_AV", "F_ODP_PROD_EL", "F_ODP_SKL",     "F_ODP_ZAR",
        "F_ODP_ZARIZENI", "F_ODP_ZARIZENI_541_2020", "F_ODPRZ_EL", "F_ODPRZ_PNEU", "F_ODPRZ_VOZ",
        "F_ODPRZ_ZPETODB", "F_ODPRZ_BAT", "F_OVZ_PO",     "F_OVZ_RL",      "F_OVZ_SPOJ",    "F_OVZ_POPL",
        "F_OVZ_SPE",      "F_VOD_61_2003", "F_VOD_AKU",   "F_VOD_ODBER_PODZ", "F_VOD_ODBER_POVR", "F_VOD_OV",
        "F_VOD_PV",       "F_VOD_VYPOUSTENI", "F_ODPHLAS_S", "F_VOD_38_4"};
    return l;
}

namespace {

// Writes a column the dataset has; a value the column refuses leaves it as it was.
void put(db::DataSet& ds, const char* pName, const QVariant& v) {
    const QString name = QString::fromLatin1(pName);
    // Datasets of the import differ in their columns. Row writers can therefore send a value under
    // several names, such as TYPDOK and TYP_DOKUMENTU, and just the columns that exist are filled.
    if (!ds.findField(name)) return;
    try {
        ds.setValue(name, v);
    } catch (const std::exception&) {
        // A refused value is logged and the row goes on, so one bad column does not lose the whole
        // report.
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Hodnotu sloupce %1 nelze zapsat").arg(name));
        // The value the column refuses is not written.
    }
}

// "Ulice 12/3, Obec" of the street, house number, orientation number and municipality.
QString adresaCr(const QString& pUlice, const QString& pCd, const QString& pCo, const QString& pObec) {
    const QString ul = pUlice.trimmed(), cd = pCd.trimmed(), co = pCo.trimmed(), obec = pObec.trimmed();
    QString s = ul;
    if (!ul.isEmpty()) s += QLatin1Char(' ');
    s += cd;
    // The slash needs a number on both sides. With the house number missing, "Ulice", "", "3",
    // "Obec" gives "Ulice 3, Obec".
    if (!cd.isEmpty() && !co.isEmpty()) s += QLatin1Char('/');
    s += co;
    // The comma is written when something stands before the municipality; an address with a
    // municipality alone is just its name.
    if (!obec.isEmpty() && (!ul.isEmpty() || !cd.isEmpty() || !co.isEmpty())) s += QStringLiteral(", ");
    s += obec;
    return s;
}

// An address object may be present with nothing in it. GetHlaseniHeaderModel uses this test to
// decide whether to fall back to the other address.
bool hasContent(const TAddressDto& a) {
    return !(a.Ulice.isEmpty() && a.Obec.isEmpty() && a.CisloDomovni.isEmpty() && a.CisloPopisne.isEmpty() &&
             a.CisloOrientacni.isEmpty() && a.ObecKod.isEmpty());
}

// A time that cannot be read becomes an invalid QDateTime, which the row writer stores as null. It
// is logged and does not stop the report.
QDateTime xmlUtc(const QString& pText) {
    try {
        return uStavKontrolJson::TJsonClass::p_ToDateTime(pText);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Čas %1 nelze přečíst").arg(pText));
        return {};
    }
}

// Empty parts are kept, as the callers pick parts by position: "a//b" split at "/" gives "a", ""
// and "b".
QStringList trimmedParts(const QString& pText, const QString& pSep) {
    QStringList parts = pText.split(pSep);
    for (QString& p : parts) p = p.trimmed();
    return parts;
}

// Asks ZUZU2 for the report's state by its registration number, so h.EvidCis has to be filled
// before the call. A failure goes to Zuzu2ChybyList and does not stop the import.
void zuzu2Stav(TIspopHlaseniHeader& h, const QString& pZuzu2Url) {
    try {
        uZUZU2::TZuzu2 z(pZuzu2Url);
        // The look-up runs once per imported row, and its own wait dialog is switched off for
        // that.
        z.ShowWaitDialog = false;
        const QString text = z.HlaseniNacteni(h.EvidCis, true);
        uZuzu2Json::TJsonClassRoot root;
        clJsonSerializerBase::FromJson(text, root);
        QDateTime datum;
        const QString d = root.DatumSchvaleniListu4KU;
        // The service can send the word "null" as text, which has to be treated like an empty
        // value for both the date and the state.
        if (d != QLatin1String("null") && !d.isEmpty()) datum = xmlUtc(d);
        QString stav = root.Stav;
        if (stav == QLatin1String("null"))
            stav.clear();
        else if (stav == QLatin1String("Overeno"))
            stav = QStringLiteral("Ověřeno");
        else if (stav == QLatin1String("KOvereni"))
            stav = QStringLiteral("K ověření");
        // Both fields are set at the end, after everything has been parsed, so a failed look-up
        // cannot leave one new value beside an old one. States other than the two translated above
        // are taken over as they came.
        h.Zuzu2DatumSchvaleni = datum;
        h.Zuzu2Stav = stav;
    } catch (const std::exception& e) {
        Zuzu2ChybyList() << QStringLiteral("E.Č.: ") + h.EvidCis + QStringLiteral(": ") +
                                DAerror::Exception(QString::fromUtf8(e.what())).message();
    }
}

}  // namespace

// --- SOAP entry to row -----------------------------------------------------------------

void TIspopImport::InsertRecord(db::DataSet& pDs, const HlaseniListEntryTyp& e) {
    // Fills the current record and leaves append and post to appendRows. The submitter and the
    // establishment are optional; when one is missing, its columns are not written.
    const auto& oh = e.ohlasovatel;
    const auto& pr = e.provozovna;
    if (oh) put(pDs, "IC", oh->ispopId);
    // The year comes as text and is read as a number with a possible decimal part; text that is
    // not a number gives 0.
    put(pDs, "ROK", static_cast<int>(e.ohlasovanyRok.toDouble()));
    if (oh) put(pDs, "NAZEV", oh->nazev);
    if (pr && pr->adresa) {
        const auto& a = *pr->adresa;
        put(pDs, "ADRESA", adresaCr(a.ulice, a.cisloDomovni, a.cisloOrientacni, a.zujNazev));
    }
    put(pDs, "EVIDCIS", e.evidencniCislo);
    if (pr) {
        // An establishment id of "0" stands for the seat of the company and is shown as a word.
        // GetHlaseniHeaderModel does the same for REST reports.
        const QString provoz = pr->ispopId == QLatin1String("0") ? QStringLiteral("Sídlo") : pr->ispopId;
        put(pDs, "PROVISPOPID", provoz);
        put(pDs, "PROVOZ", provoz);
    }
    // The first entry of the processing list decides both the date and the state text below. An
    // empty list gives an empty state and so the submission date.
    const QString prvniStav = e.procesZpracovaniSeznam.empty() ? QString() : e.procesZpracovaniSeznam[0].stavHlaseni;
    const auto& datum = prvniStav == QLatin1String("SUBFLOW_NENI_ZPRACOVATELNE") ? e.datumPrijetiSpravniRad
                                                                               : e.datumPodaniSpravniRad;
    if (datum) {
        put(pDs, "DATUM", *datum);
        put(pDs, "DATUM_PODANI", *datum);
    } else {
        put(pDs, "DATUM", QVariant());
    }
    put(pDs, "TYPDOK", e.typDokumentu);
    put(pDs, "TYP_DOKUMENTU", e.typDokumentu);
    // A code other than these three leaves the text empty; the raw code is not shown.
    QString radne;
    if (e.radneDoplnene == QLatin1String("RADNE"))
        radne = QStringLiteral("Řádné");
    else if (e.radneDoplnene == QLatin1String("DOPLNENE"))
        radne = QStringLiteral("Doplněné");
    else if (e.radneDoplnene == QLatin1String("NEZNAME"))
        radne = QStringLiteral("Neznámé");
    put(pDs, "RADNEDOPLNENE", radne);
    put(pDs, "RADNE_DOPLNENE", radne);

    // The document's own state is tested first, then the first processing state. The ODLOZENO pair
    // needs its own branch, because the table below does not list ODLOZENO and would show the raw
    // code.
    QString stav;
    if (e.stavDokumentu == QLatin1String("CEKA_NA_AUTORIZACI")) {
        stav = QStringLiteral("Čeká na autorizaci");
    } else if (e.stavDokumentu == QLatin1String("VYRIZENO_END_STATE") && prvniStav == QLatin1String("ODLOZENO")) {
        stav = QStringLiteral("Vyřízeno - odloženo");
    } else if (!e.procesZpracovaniSeznam.empty()) {
        static const QList<QPair<QString, QString>> texty = {
            {"CEKA_NA_AUTORIZACI", "CEKA_NA_AUTORIZACI"},
            {"SUBFLOW_NENI_ZPRACOVATELNE", "Nezpracovatelné"},
            {"CEKA_NA_OVERENI", "Čeká na vyřízení"},
            {"NEOVERITELNE_END_STATE", "Vyřízeno - zamítnuto"},
            {"OVERENO_END_STATE", "Vyřízeno - ověřeno"}};
        // The raw code is the fallback for states the table does not name: OVERENO_END_STATE
        // becomes "Vyřízeno - ověřeno", while ZNEPLATNENO stays as it is.
        stav = prvniStav;
        for (const auto& [k, t] : texty)
            if (k == prvniStav) stav = t;
    }
    put(pDs, "STAV", stav);
    put(pDs, "CISLODOKUMENTU", e.cisloDokumentu);
    if (!e.procesZpracovaniSeznam.empty()) put(pDs, "PROCESSID", e.procesZpracovaniSeznam[0].procesId);
    put(pDs, "PREDMET", e.predmetUi);
    // The shown subject comes from predmetUi, but the code is cut out of predmet, whose parts have
    // fixed positions. No cache is given, so the third part is taken without checking that it
    // exists.
    put(pDs, "ZUJ_KOD", GetZujFromPredmet(e.predmet, nullptr));
    QString adrOhl;
    if (oh && oh->adresa) {
        const auto& a = *oh->adresa;
        // Built apart from adresaCr, with a space and no comma before the municipality: "Ulice
        // 12/3 Obec".
        adrOhl = a.ulice;
        if (!a.ulice.isEmpty()) adrOhl += QLatin1Char(' ');
        adrOhl += a.cisloDomovni;
        if (!a.cisloOrientacni.isEmpty()) adrOhl += QLatin1Char('/') + a.cisloOrientacni;
        adrOhl += QLatin1Char(' ') + a.zujNazev;
    }
    put(pDs, "cAdresaProvozovatele", adrOhl);
}

// --- REST report to header and row ------------------------------------------------------

TIspopHlaseniHeader TIspopImport::GetHlaseniHeaderModel(const db::DataSet& pDs, const THlaseniWorkflowDto& w,
                                                        const QString& pZuzu2Url) {
    // Collects a REST report into a header without touching the dataset, which is consulted just
    // for its columns. The nested objects of the workflow may be null, so they are tested before
    // use, and a missing one leaves its fields at their defaults.
    TIspopHlaseniHeader h;
    h.Init();
    const auto* meta = w.HlaseniMetadata.get();
    if (meta) {
        // The subject's address is preferred, but one with no content counts as missing and the
        // submitter's address takes its place. That one may be null as well, hence the test that
        // follows.
        const TAddressDto* a = meta->SubjectAddress && hasContent(*meta->SubjectAddress) ? meta->SubjectAddress.get()
                                                                                        : meta->OhlasovatelAddress.get();
        if (a) {
            // Without a street the municipality stands in for it, so number 5 in Lhota gives
            // "Lhota 5, Lhota". The house number likewise falls back from CisloDomovni to
            // CisloPopisne.
            const QString ulice = a->Ulice.trimmed().isEmpty() ? a->Obec : a->Ulice;
            const QString cd = a->CisloDomovni.trimmed().isEmpty() ? a->CisloPopisne : a->CisloDomovni;
            h.Adresa = adresaCr(ulice, cd, a->CisloOrientacni, a->Obec);
        }
    }
    if (w.Ohlasovatel) {
        // A submitter without an Ico is identified by the portal's own id instead.
        h.Ico = w.Ohlasovatel->Ico.isEmpty() ? w.Ohlasovatel->IspopId : w.Ohlasovatel->Ico;
        h.Nazev = w.Ohlasovatel->Name;
    }
    // The year is a floating-point number that may be unset; rounding an unset one would give a
    // meaningless year, so Rok then stays 0.
    if (meta && clJsonSerializerBase::IsSet(meta->ReportingYear)) h.Rok = static_cast<int>(std::lround(meta->ReportingYear));
    if (w.DocumentData) h.EvidCis = w.DocumentData->EvidencniCislo;
    const auto* bezpoplatkovy = w.CurrentBezpoplatkoveSubflowState.get();
    // The region and the office are derived from the verifier of this subflow, looked up by its
    // Ico in the list of verifiers.
    if (uIspop2RestDef::IspopUseRest && bezpoplatkovy && bezpoplatkovy->Verifier) {
        bool ok = false;
        qint64 ico = bezpoplatkovy->Verifier->Ico.toLongLong(&ok);
        // Text that is not a number becomes -1 for the look-up, where toLongLong alone would have
        // given 0.
        if (!ok) ico = -1;
        const int i = TfrmIspopImportFUrad::GetIndexFromIco(ico);
        if (i > 0) {
            // The index counts from 1, and values of 0 or less mean not found, so 1 is subtracted
            // for the vector. Using it directly would pick the neighbouring entry.
            const auto& e = uIspopSeznamOverovatelu::SeznamKrajuAOrp()[static_cast<size_t>(i - 1)];
            // An entry with a KodKraje fills both fields: its KodKraje goes to Kraj and its own
            // Kod to OrpKod. An entry without one puts its Kod into Kraj and leaves OrpKod empty.
            h.Kraj = e.KodKraje.isEmpty() ? e.Kod : e.KodKraje;
            if (!e.KodKraje.isEmpty()) h.OrpKod = e.Kod;
        }
    }
    if (w.Provozovna) h.Provoz = w.Provozovna->Icp == QLatin1String("0") ? QStringLiteral("Sídlo") : w.Provozovna->Icp;
    // The Code is used for decisions and the _Label for display. The comparison below relies on
    // the code, while StavDokumentu later receives the label.
    const QString stavKod = w.CurrentWorkflowState && w.CurrentWorkflowState->StateType
                                ? w.CurrentWorkflowState->StateType->Code
                                : QString();
    // Same choice as in InsertRecord: a report that could not be processed is dated by its
    // arrival, others by their submission. Here it is the current workflow state that decides.
    h.Datum = xmlUtc(stavKod == QLatin1String("SUBFLOW_NENI_ZPRACOVATELNE") ? w.IncomingDateSpravniRad
                                                                           : w.AuthDateSpravniRad);
    h.IspopPosledniZmena = xmlUtc(w.LastModTime);
    if (w.DocumentData && w.DocumentData->DocumentType) h.TypDokumentu = w.DocumentData->DocumentType->Code;
    if (meta && meta->SuplementingType) h.RadneDoplnene = meta->SuplementingType->_Label;
    if (const auto* s = w.GetStavHlaseni()) h.StavHlaseni = s->_Label;
    if (w.CurrentWorkflowState && w.CurrentWorkflowState->StateType)
        h.StavDokumentu = w.CurrentWorkflowState->StateType->_Label;
    if (w.DocumentData) h.CisloDokumentu = w.DocumentData->DocumentSequenceNumber;
    // StateId is a floating-point number as well, so it is checked for being set and then rounded.
    // ProcessId stays 0 without it.
    if (bezpoplatkovy && clJsonSerializerBase::IsSet(bezpoplatkovy->StateId))
        h.ProcessId = std::llround(bezpoplatkovy->StateId);
    if (meta) {
        h.Predmet = meta->Subject;
        // Taken from the subject's address even when Adresa above fell back to the submitter's.
        // Unlike the SOAP road, the subject text is not parsed for it.
        if (meta->SubjectAddress) h.ZujKod = meta->SubjectAddress->ObecKod;
    }
    // The look-up costs a call to the service for each report, so it is made when the dataset has
    // a column to show the result in. EvidCis must be set by now, and without it there is nothing
    // to ask for.
    if (pDs.findField(QStringLiteral("STAV_ZUZU2")) || pDs.findField(QStringLiteral("DATUM_SCHVALENI_ZUZU2"))) {
        h.Zuzu2Stav.clear();
        if (!h.EvidCis.isEmpty()) zuzu2Stav(h, pZuzu2Url);
    }
    return h;
}

// Writes the header to the current record. Columns known under two names get the same value twice,
// and put skips those the dataset lacks.
void TIspopImport::HlaseniHeaderModelToClientDataset(const TIspopHlaseniHeader& h, db::DataSet& pDs) {
    put(pDs, "IC", h.Ico);
    put(pDs, "ROK", QString::number(h.Rok));
    put(pDs, "NAZEV", h.Nazev);
    put(pDs, "ADRESA", h.Adresa);
    put(pDs, "EVIDCIS", h.EvidCis);
    // The header's region and office come from REST data, so these columns are left untouched
    // while the SOAP road is on.
    if (uIspop2RestDef::IspopUseRest) {
        put(pDs, "KRAJ", h.Kraj);
        put(pDs, "ORP", h.OrpKod);
    }
    put(pDs, "PROVISPOPID", h.Provoz);
    put(pDs, "PROVOZ", h.Provoz);
    // An invalid time is turned into a null value, so the column is empty and holds no made-up
    // date.
    const QVariant datum = h.Datum.isValid() ? QVariant(h.Datum) : QVariant();
    put(pDs, "DATUM", datum);
    put(pDs, "DATUM_PODANI", datum);
    put(pDs, "TYPDOK", h.TypDokumentu);
    put(pDs, "TYP_DOKUMENTU", h.TypDokumentu);
    put(pDs, "RADNEDOPLNENE", h.RadneDoplnene);
    put(pDs, "RADNE_DOPLNENE", h.RadneDoplnene);
    QString stav = h.StavDokumentu;
    // The state of the report is appended to that of the document: "Vyřízeno" with a report state
    // of "Ověřeno" gives "Vyřízeno - Ověřeno". The second comparison ignores blanks, so spacing
    // around the slash does not matter. Other report states add nothing.
    if (h.StavHlaseni.contains(QStringLiteral("ověřeno"), Qt::CaseInsensitive))
        stav += QStringLiteral(" - Ověřeno");
    else if (StringExtended::TStringHelper(h.StavHlaseni).SameTextIgnoreBlanks(QStringLiteral("k doplnění/doplněno")))
        stav += QStringLiteral(" - Zamítnuto");
    put(pDs, "STAV", stav);
    put(pDs, "CISLODOKUMENTU", h.CisloDokumentu);
    put(pDs, "PROCESSID", h.ProcessId);
    put(pDs, "PREDMET", h.Predmet);
    put(pDs, "ZUJ_KOD", h.ZujKod);
    put(pDs, "cAdresaProvozovatele", h.Adresa);
    put(pDs, "STAV_ZUZU2", h.Zuzu2Stav);
    put(pDs, "DATUM_SCHVALENI_ZUZU2",
        h.Zuzu2DatumSchvaleni.isValid() ? DAFormatSettings::DateToStr(h.Zuzu2DatumSchvaleni.toLocalTime().date())
                                        : QString());
}

void TIspopImport::InsertRecordRest(db::DataSet& pDs, const THlaseniWorkflowDto& pHlaseni, const QString& pZuzu2Url) {
    // The dataset serves twice: first its columns tell the model whether to ask ZUZU2, then the
    // finished header is written to it. The signature fits TRestRowHandler, so this can be passed
    // to AddHlaseni.
    HlaseniHeaderModelToClientDataset(GetHlaseniHeaderModel(pDs, pHlaseni, pZuzu2Url), pDs);
}

// --- Appending, resetting, sorting ----------------------------------------------------------

namespace {
template <class Items, class Fill>
void appendRows(db::DataSet& ds, const Items& items, const Fill& fill) {
    // Stops bound controls from redrawing at each row. The calls have to stay paired, which is why
    // the outer catch enables them again before passing the exception on.
    ds.disableControls();
    try {
        for (const auto& item : items) {
            ds.append();
            // A row whose filling or posting fails is cancelled, so no half-filled record stays
            // open. The exception then ends the loop; rows posted before it remain in the dataset.
            try {
                fill(item);
                ds.post();
            } catch (...) {
                ds.cancel();
                throw;
            }
        }
    } catch (...) {
        ds.enableControls();
        throw;
    }
    ds.enableControls();
}
}  // namespace

void TIspopImport::AddHlaseni(db::DataSet* pDs, const uIspop2RestDef::THlaseniWorkflowRootDto* pList,
                              const TRestRowHandler& pHandler, const QString& pZuzu2Url) {
    // A missing dataset, list or handler means nothing to do and is not an error, so the result of
    // a search can be passed on without a test for null.
    if (!pDs || !pList || !pHandler) return;
    appendRows(*pDs, pList->HlaseniWorkflowRootList,
               [&](const std::unique_ptr<THlaseniWorkflowDto>& w) { pHandler(*pDs, *w, pZuzu2Url); });
}

void TIspopImport::AddHlaseni(db::DataSet* pDs, const std::vector<HlaseniListEntryTyp>* pList,
                              const TSoapRowHandler& pHandler) {
    if (!pDs || !pList || !pHandler) return;
    appendRows(*pDs, *pList, [&](const HlaseniListEntryTyp& e) { pHandler(*pDs, e); });
}

void TIspopImport::ResetDataset(db::DataSet& pDs) { pDs.emptyDataSet(); }

// Sorts by a field and turns the direction when called again. For ROK the calls select ROK__IdxA,
// then ROK__IdxD, then ROK__IdxA; changing to another field starts ascending again. Returns false
// for an unknown field and for types without a usable order.
bool TIspopImport::SortClientDataSet(db::DataSet* pDs, const QString& pFieldName) {
    if (!pDs) return false;
    const db::DataSetField* f = pDs->findField(pFieldName);
    if (!f || f->type == db::FieldType::BlobBinary || f->type == db::FieldType::BlobText ||
        f->type == db::FieldType::Unknown)
        return false;
    const QString asc = pFieldName + QStringLiteral("__IdxA");
    const QString desc = pFieldName + QStringLiteral("__IdxD");
    // The direction follows from the index in use, so no separate state has to be kept: anything
    // but this field's ascending index leads to ascending.
    const bool vzestupne = pDs->indexName() != asc;
    const QString name = vzestupne ? asc : desc;
    // An index stays in the dataset once it was made and is reused; adding the same name twice is
    // avoided by the test.
    if (!pDs->hasIndex(name)) pDs->addIndex(name, pFieldName, vzestupne ? 0 : db::DataSet::IndexDescending);
    pDs->setIndexName(name);
    return true;
}

int TIspopImport::StrToStavHlaseni(const QString& pName) {
    const int i = static_cast<int>(StavWorkflowCiselnik().indexOf(pName));
    // Just the first 22 names, positions 0 to 21, count here: CEKA_NA_AUTORIZACI gives 14, while
    // INICIALIZOVANO at position 22 gives -1, the same as an unknown name.
    return i < 22 ? i : -1;
}

int TIspopImport::StrToTypDokumentu(const QString& pName) {
    // The comparison is exact, including case; an unknown name gives -1.
    return static_cast<int>(TypDokumentuCiselnik().indexOf(pName));
}

// --- The report subject --------------------------------------------------------------------

bool TIspopImport::PredmetObsahujeList4(const QString& pPredmet) {
    if (pPredmet.isEmpty()) return false;
    // A whole part has to equal "List 4", apart from case and outer blanks. "x / list 4" matches,
    // "x / List 40" does not.
    for (const QString& p : trimmedParts(pPredmet, QStringLiteral("/")))
        if (p.compare(QLatin1String("List 4"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString TIspopImport::GetZujFromPredmet(const QString& pPredmet, TDAZujCache* pCache) {
    if (pPredmet.isEmpty()) return {};
    const QStringList parts = trimmedParts(pPredmet, QStringLiteral("/"));
    // With a cache, the first part that exists as a code wins, wherever it stands, and the
    // position is no fallback if none is known. Without one, the third part is returned unchecked:
    // "2020 / 12345678 / 500011 / 1" gives "500011".
    if (pCache) {
        for (const QString& p : parts)
            if (pCache->ZujKodExistuje(p)) return p;
        return {};
    }
    return parts.size() >= 3 ? parts[2] : QString();
}

QString TIspopHlaseniHeader::ZujFromPredmet() const { return TIspopImport::GetZujFromPredmet(Predmet, nullptr); }

bool TIspopHlaseniHeader::UdajeFromPredmet(int& pRok, QString& pIco, QString& pZuj, QString& pProvoz) const {
    // The separator includes its blanks, so a slash without them stays inside its part, unlike in
    // GetZujFromPredmet.
    const QStringList parts = trimmedParts(Predmet, QStringLiteral(" / "));
    // With fewer than four parts the output parameters are left untouched. Past this point they
    // are written even if the result is false, so the caller should use them after true only.
    if (parts.size() < 4) return false;
    pRok = parts[0].toInt();
    // Going through a number drops blanks and leading zeros before padding to eight digits:
    // "1234567" becomes "01234567". Text that is not a number becomes "00000000", which the return
    // line rejects.
    pIco = QString::number(parts[1].toLongLong()).rightJustified(8, QLatin1Char('0'));
    pZuj = parts[2];
    pProvoz = parts[3];
    return pRok > 0 && pIco != QLatin1String("00000000");
}

void TIspopHlaseniHeader::LoadFromQuery(const db::Query& q) {
    using namespace uJsonUtils;
    // Clears the header first, so a reused one keeps nothing of the previous record. Kraj is not
    // read from the query and therefore ends up empty.
    Init();
    EvidCis = QryFieldAsString(q, QStringLiteral("EVIDCISLO"));
    EvidCisRadne = QryFieldAsString(q, QStringLiteral("EVIDENCNI_CISLO_RADNE"));
    // Padded to eight digits like the result of UdajeFromPredmet, so that the two can be compared
    // as text.
    Ico = QryFieldAsString(q, QStringLiteral("ICO")).rightJustified(8, QLatin1Char('0'));
    Rok = static_cast<int>(QryFieldAsInteger(q, QStringLiteral("ROK")));
    Nazev = QryFieldAsString(q, QStringLiteral("NAZEV"));
    Adresa = QryFieldAsString(q, QStringLiteral("ADRESA"));
    OrpKod = QryFieldAsString(q, QStringLiteral("KOD_ORP"));
    Provoz = QryFieldAsString(q, QStringLiteral("PROVOZ"));
    Datum = QryFieldAsDateTime(q, QStringLiteral("DATUM_PODANI"));
    IspopPosledniZmena = QryFieldAsDateTime(q, QStringLiteral("ISPOP_POSLEDNI_ZMENA"));
    TypDokumentu = QryFieldAsString(q, QStringLiteral("TYPDOKUMENT"));
    RadneDoplnene = QryFieldAsString(q, QStringLiteral("RADNE_DOPLNENE"));
    StavHlaseni = QryFieldAsString(q, QStringLiteral("STAV_HLASENI"));
    StavDokumentu = QryFieldAsString(q, QStringLiteral("STAV_DOKUMENTU"));
    CisloDokumentu = QryFieldAsString(q, QStringLiteral("CISLO_DOKUMENTU"));
    ProcessId = QryFieldAsInteger(q, QStringLiteral("PROCESS_ID"));
    Predmet = QryFieldAsString(q, QStringLiteral("PREDMET"));
    ZujKod = QryFieldAsString(q, QStringLiteral("ZUJ_KOD"));
    Zuzu2DatumSchvaleni = QryFieldAsDateTime(q, QStringLiteral("ZUZU2_DATUM_SCHVALENI"));
    Zuzu2Stav = QryFieldAsString(q, QStringLiteral("ZUZU2_STAV"));
}

}  // namespace uDAIspop
