/*
 * Fills report templates for transport documents and sends them to a printer, a preview or a PDF.
 * ZvolReport picks a template from the cache in TdmVudadTisk, and Proved then decides between one
 * output and a run over the marked transports; both end in VystupJednou. FReport is the state
 * shared by these steps, so the helpers that write memos, visibility or column widths need a
 * successful ZvolReport first. Header values are read from the current row of the header dataset,
 * which is why the run over marked transports works by moving that dataset. Stamps are looked up
 * separately, one picture object at a time, and loaded from a database of attachments.
 */
#include "uVudadTisk.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "DAFastReportTisk.h"
#include "DAReportFile.h"
#include "DAconst.h"
#include "DAlog.h"
#include "DAregistry.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportExport.h"
#include "ReportTemplate.h"
#include "ZOZore.h"
#include "fDAVudadHO.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "fFastTisk.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

// Q_INIT_RESOURCE has to be expanded in a function outside any namespace, so the constructor of
// TdmVudadTisk calls this wrapper rather than using the macro itself.
static void initDokladyResources() { Q_INIT_RESOURCE(doklady); }

TVudadTisk* gVudadTisk = nullptr;

// Null pointers and repeated sets are skipped, so each dataset is disabled once and the destructor
// enables it once. Passing the same set twice therefore keeps the calls in balance.
TVudadTiskOdpojeni::TVudadTiskOdpojeni(std::initializer_list<db::DataSet*> pSety) {
    for (db::DataSet* d : pSety)
        if (d && !FSety.contains(d)) {
            d->disableControls();
            FSety << d;
        }
}

TVudadTiskOdpojeni::~TVudadTiskOdpojeni() {
    for (db::DataSet* d : FSety) d->enableControls();
}
// When set, it replaces the dialog for the print range in Proved. It gets the number of marked
// transports and fills in the choice; returning false cancels the print.
std::function<bool(int, TVudadTiskRozsah&)> gVudadTiskRozsah;
// When set, it replaces the dialog that assigns a subject to a participant without one. It takes
// the participant's id and role; a result below 1 means no assignment, and the stamp stays empty.
std::function<qint64(qint64, TUcastnikPrepravy, db::Database*)> TVudadTisk::OnPrirazeni;

// --- TdmVudadTisk --------------------------------------------------------------

std::function<QByteArray(const QString&)> TdmVudadTisk::OnNactiSablonu;

TdmVudadTisk::TdmVudadTisk() { initDokladyResources(); }
TdmVudadTisk::~TdmVudadTisk() = default;

// Loads each template once per name and keeps it in m_reports, which owns it; callers get a plain
// pointer that must not outlive this object. Changes made to the report, such as memo texts, are
// still there when the same name is asked for again. A template that fails to load throws before
// the map is touched, so a later call tries again.
report::Report* TdmVudadTisk::Report(const QString& pName) {
    auto it = m_reports.find(pName);
    if (it != m_reports.end()) return it->second.get();
    QByteArray xml;
    if (OnNactiSablonu) {
        // The hook takes the place of the embedded resource altogether: there is no fallback to
        // the resource when it returns nothing.
        xml = OnNactiSablonu(pName);
    } else {
        QFile f(QStringLiteral(":/VudadTisk/%1.fr3").arg(pName));
        if (!f.open(QIODevice::ReadOnly))
            throw report::Error(QStringLiteral("Sestava '%1' nebyla nalezena.").arg(pName));
        xml = f.readAll();
    }
    auto r = std::make_unique<report::Report>();
    report::loadTemplate(*r, xml);
    r->Stored = true;
    r->FileName = pName + QStringLiteral(".fr3");
    return (m_reports[pName] = std::move(r)).get();
}

// --- TVudadTisk ----------------------------------------------------------------

TVudadTisk::TVudadTisk() : FDm(std::make_unique<TdmVudadTisk>()) {}
TVudadTisk::~TVudadTisk() = default;

// A null date or time is written as empty text rather than skipped, because the cached report may
// still hold the value of a previous document.
void TVudadTisk::NastavPredaniPrevzeti(bool pPrevzeti) {
    const auto datum = [this](const char* f) {
        const QVariant v = Hlavicka(QLatin1String(f));
        return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    const auto cas = [this](const char* f) {
        const QVariant v = Hlavicka(QLatin1String(f));
        return v.isNull() ? QString() : v.toTime().toString(QStringLiteral("HH:mm"));
    };
    NastavMemo(QStringLiteral("memDopravceDatum"), datum("ELP_DATUM_PREDANI"));
    NastavMemo(QStringLiteral("memDopravceCas"), cas("ELP_CAS_PREDANI"));
    // Without pPrevzeti the consignee's two memos keep whatever the template or an earlier call
    // put there.
    if (!pPrevzeti) return;
    // The parameter blanks only the takeover date and time; the carrier's handover values are
    // printed regardless.
    const bool netisk = gVudadParams && gVudadParams->NetiskDatumCas.Value();
    NastavMemo(QStringLiteral("memPrijemceDatum"), netisk ? QString() : datum("ELP_DATUM_PREVZETI"));
    NastavMemo(QStringLiteral("memPrijemceCas"), netisk ? QString() : cas("ELP_CAS_PREVZETI"));
}

// Returns an invalid QVariant when there is no header set, no current row or no such field.
// Callers see it as null, and toInt or toLongLong turn it into 0.
QVariant TVudadTisk::Hlavicka(const QString& pField) const {
    db::DataSet* h = SetHlavicka();
    if (!h || h->eof() || h->fieldIndex(pField) < 0) return QVariant();
    return h->value(pField);
}

// Only report::Error is caught here, shown to the user and turned into false with FReport cleared,
// which makes Proved return false as well. Other exceptions pass through.
bool TVudadTisk::ZvolReport(const QString& pName) {
    try {
        FReport = FDm->Report(pName);
        return true;
    } catch (const report::Error& e) {
        FReport = nullptr;
        RIdiro::DA_BoxError(e.fullText());
        return false;
    }
}

bool TVudadTisk::Proved() {
    if (!FReport) return false;
    // The range question: only for a print (no PDF) of a document that offers it, with
    // marked transports.
    TVudadTiskRozsah volba;
    if (FExportPdfPath.isEmpty() && FHromadnyTisk && FSetHlavicka) {
        TDAVudadVyber vyber;
        vyber.NactiZDatasetu(*FSetHlavicka);
        if (vyber.VybranoCelkem > 0) {
            const bool ok = gVudadTiskRozsah
                                ? gVudadTiskRozsah(vyber.VybranoCelkem, volba)
                                : TfrmDAVudadHO::OpenForm_HromadnyTisk(vyber, volba.Oznacene, volba.Nahled);
            if (!ok) return false;
        }
    }
    // For marked transports the preview choice comes from the range question, and FPreview and
    // FVyberTiskarny are not used.
    if (volba.Oznacene) return HromadnyTisk(volba.Nahled);
    return VystupJednou(FPreview, FVyberTiskarny, !FExportPdfPath.isEmpty());
}

bool TVudadTisk::VystupJednou(bool pPreview, bool pVyberTiskarny, bool pExport) {
    // Declared before the form and before PripravReport, so PoTisku runs on every way out,
    // exceptions included, and only after the form has been destroyed.
    struct PoTiskuGuard {
        TVudadTisk* t;
        ~PoTiskuGuard() { t->PoTisku(); }
    } guard{this};
    TfrmFastTisk form;
    PripravReport();
    if (pExport) {
        report::PdfExport pdf;
        pdf.ShowDialog = false;
        pdf.Compressed = false;
        pdf.FileName = FExportPdfPath;
        TDAReportExportFilter filtr(pdf);
        TDAReportFile soubor(*FReport);
        return RIdiro::DA_SaveReportToFile(FExportPdfPath, &soubor, &filtr);
    }
    form.FPreview = pPreview;
    form.FVyberTiskarny = pVyberTiskarny;
    return form.Tiskni(FReport, TTiskMoznosti{16}, 100);
}

// Prints the marked transports one after another and stops at the first output that returns false.
// The result is true once at least one succeeded: with three marked and the second cancelled, the
// third is not reached and the result is still true.
bool TVudadTisk::HromadnyTisk(bool pPreview) {
    db::DataSet* h = FSetHlavicka;
    const QVariant idPuvodni = h->value(QStringLiteral("ELP_ID"));
    const int iVybrano = h->fieldIndex(QStringLiteral("VYBRANO"));
    bool vysledek = false;
    h->disableControls();
    h->disableScrollEvents();
    struct Obnova {
        db::DataSet* h;
        QVariant id;
        // The order matters: the filter goes first, because the original row may be unmarked and
        // could not be located under it. Scroll events come back only after the move to that row,
        // so the move itself does not raise them.
        ~Obnova() {
            try {
                h->setFiltered(false);
                h->setFilter(nullptr);
                if (id.isValid()) h->locate(QStringLiteral("ELP_ID"), id);
                h->enableScrollEvents();
                h->enableControls();
                h->refresh();
            } catch (...) {
                // A destructor raises nothing.
            }
        }
    } obnova{h, idPuvodni};
    // The field index is looked up once beforehand and checked against the row here; if VYBRANO is
    // missing, no row passes and nothing is printed.
    h->setFilter([iVybrano](const db::DataSet&, const QVector<QVariant>& v) {
        return iVybrano >= 0 && iVybrano < v.size() && v[iVybrano].toString() == QLatin1String("1");
    });
    h->setFiltered(true);
    h->first();
    int poradi = 0;
    while (!h->eof()) {
        ++poradi;
        if (h->value(QStringLiteral("VYBRANO")).toString() == QLatin1String("1")) {
            // The printer is chosen once, for the first transport; a preview asks nothing.
            if (!VystupJednou(pPreview, poradi == 1 && !pPreview, false)) break;
            vysledek = true;
        }
        h->next();
    }
    return vysledek;
}

// Runs before each output. A template without this memo, or with another kind of object under that
// name, is left as it is; the type check is what makes the cast valid.
void TVudadTisk::PripravReport() {
    if (report::Object* o = FReport->findObject(QStringLiteral("memGenerovano"))) {
        if (o->type() == report::ObjectType::Memo) {
            auto* m = static_cast<report::MemoView*>(o);
            QString t = QStringLiteral("Generováno v programu %1").arg(DAconst::DA_GetProgDisplayName(TGeh::KodProg(false)));
            const QString web = WebVyrobce();
            if (!web.isEmpty()) t += QStringLiteral(" (%1)").arg(web);
            m->Text = t;
            m->Literal = true;
        }
    }
}

static const QString cNastaveniTisku = QStringLiteral("\\Software\\TOLMARK\\Vudad");

// A value made only of spaces trims to empty, and PripravReport then leaves out the brackets.
QString TVudadTisk::WebVyrobce() {
    QString v;
    TDARegistry::p_Read(cNastaveniTisku, QStringLiteral("WebVyrobce"), v, registry::HKEY_LOCAL_MACHINE);
    return v.trimmed();
}

// True only when the value can be read and equals exactly 1.
bool TVudadTisk::SeeId() {
    int v = 0;
    return TDARegistry::p_Read(cNastaveniTisku, QStringLiteral("SeeId"), v, registry::HKEY_LOCAL_MACHINE) && v == 1;
}

// Quantities are hidden only with the parameter on and the transport outside the three states
// listed below. A null state is mapped as 0.
bool TVudadTisk::SkrytMnozstvi() const {
    if (!gVudadParams || !gVudadParams->NetiskHmOdp.Value()) return false;
    const QVariant stav = Hlavicka(QStringLiteral("ELP_STAV"));
    const TStavVUREVTyp s = TVudadStav::VurevStav(stav.isNull() ? 0 : stav.toInt());
    return s != TStavVUREVTyp::szZruseno && s != TStavVUREVTyp::szPotvrzeno && s != TStavVUREVTyp::szStornovano;
}

// The header value is put into a temporary TPreprava so that its own TypOdesilatele does the
// decoding; a missing value goes in as 0.
TTypOdesilatele TVudadTisk::TypOdesilateleTisku() const {
    TPreprava p;
    p.TYP_ODESILATELE = quint16(Hlavicka(QStringLiteral("ELP_TYP_ODESILATELE")).toInt());
    return p.TypOdesilatele();
}

// --- Stamps ---------------------------------------------------------------------

void TVudadTisk::PictureLoadFromFile(QImage& pPicture, const QString& pPath) {
    // Read by content (GIF, PNG, JPEG), whatever the name says.
    QImageReader r(pPath);
    r.setDecideFormatFromContent(true);
    QImage img = r.read();
    if (img.isNull())
        throw DAerror::Exception(r.errorString().isEmpty() ? QStringLiteral("Neznámý formát obrázku.") : r.errorString());
    // Assigned only after a successful read, so a failure leaves the caller's picture unchanged.
    pPicture = img;
}

// The stamp's file id is stored as a text parameter of the subject. Empty or non-numeric text
// gives -1, which callers take as no stamp.
static qint64 idRazitka(db::Database* pDB, qint64 pIdSub) {
    bool ok = false;
    const qint64 id = DAdbtlm::DA_ReadSubParam(pDB, pIdSub, QStringLiteral("Olm"), QStringLiteral("ELEKTRONICKA EVIDENC"),
                                               QStringLiteral("RAZITKO"), QString())
                          .trimmed()
                          .toLongLong(&ok);
    return ok ? id : -1;
}

// Finds the file id, exports the file from the attachment database to a temporary folder and reads
// the image from there. The picture is cleared first, so every early return leaves it empty.
void TVudadTisk::NactiRazitko(qint64 pIdSub, QImage& pPicture, bool pZeSidla) {
    pPicture = QImage();
    qint64 idSoubor = idRazitka(FDB, pIdSub);
    // The seat's stamp is only a fallback: it is looked up when the subject has none of its own
    // and pZeSidla allows it.
    if (idSoubor < 0 && pZeSidla) {
        db::Query q(FDB->defaultTransaction());
        // Left open: a reader leaves the transaction to its owner.
        if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
        q.setSql(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"));
        q.setParam(QStringLiteral("ID"), pIdSub);
        q.execQuery();
        if (!q.eof() && !q.value(0).isNull() && q.value(0).toLongLong() > 0)
            idSoubor = idRazitka(FDB, q.value(0).toLongLong());
    }
    if (idSoubor < 0) return;
    std::unique_ptr<db::Database> dbFile;
    QString cesta;
    try {
        if (!TDAVudad::GetPripojenouDBFile(FDB, dbFile) || !dbFile || !dbFile->connected()) {
            if (dbFile) {
                try {
                    dbFile->close();
                } catch (...) {
                    DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Databázi příloh nelze zavřít"));
                }
            }
            return;
        }
        TZOZore zore(QStringLiteral("Tolmark/Razitka"), true);
        // zore is destroyed at the end of this try block, while the image is read further down;
        // the exported file has to survive until then.
        zore.SetDontDeleteFilesAfterDestroy(true);
        QString nazev;
        if (DIdedi::DA_ExportFileFromDb(dbFile.get(), zore.TempMainDir(), nazev, idSoubor, true, true)) {
            const QString plna = QDir(zore.TempMainDir()).filePath(nazev);
            if (QFileInfo::exists(plna)) cesta = plna;
        }
    } catch (...) {
        if (dbFile) {
            try {
                dbFile->close();
            } catch (...) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
        }
        throw;
    }
    // The file is already exported at this point, so a failed close is only logged and the stamp
    // is still loaded.
    try {
        dbFile->close();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Databázi příloh nelze zavřít"));
    }
    if (cesta.isEmpty()) return;
    try {
        PictureLoadFromFile(pPicture, cesta);
    } catch (const DAerror::Exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Razítko %1 se nepodařilo načíst!\r\n%2").arg(cesta, e.message()));
    }
}

// Works out from the picture's name whose stamp it holds and returns that participant's id. The
// name needs only to contain the key, in any letter case, so imgRazitkoDopravce2 is a carrier's
// stamp too. pNalezen says that the field could be read; it is true with a result of -1 when the
// field is null.
qint64 TVudadTisk::UcastnikRazitka(const QString& pName, TUcastnikPrepravy& pTyp, bool& pNalezen) const {
    pNalezen = false;
    const auto z = [&](const char* s) { return pName.contains(QLatin1String(s), Qt::CaseInsensitive); };
    const auto zDat = [&](report::DataSource* d, const char* pole) -> qint64 {
        if (!d || !d->hasField(QLatin1String(pole)) || d->eof()) return -1;
        pNalezen = true;
        const QVariant v = d->value(QLatin1String(pole));
        return v.isNull() ? -1 : v.toLongLong();
    };
    const auto zHlav = [&](const char* pole) -> qint64 {
        db::DataSet* h = SetHlavicka();
        if (!h || h->eof() || h->fieldIndex(QLatin1String(pole)) < 0) return -1;
        pNalezen = true;
        const QVariant v = h->value(QLatin1String(pole));
        return v.isNull() ? -1 : v.toLongLong();
    };
    // Carrier and loading place come from the current row of their own data source, so the result
    // follows that row; sender and consignee come from the header.
    if (z("imgRazitkoDopravce")) {
        pTyp = TUcastnikPrepravy::upDopravce;
        return zDat(SetDopravci(), "ELD_UCASTNIK_PREPRAVY");
    }
    if (z("imgRazitkoOdesilatel")) {
        pTyp = TUcastnikPrepravy::upOdesilatel;
        return zHlav("ELP_ODESILATEL");
    }
    if (z("imgRazitkoPrijemce")) {
        pTyp = TUcastnikPrepravy::upPrijemce;
        return zHlav("ELP_PRIJEMCE");
    }
    if (z("imgRazitkoNakladka")) {
        pTyp = TUcastnikPrepravy::upNakladka;
        return zDat(SetNakladky(), "ELN_ID_UCASTNIK");
    }
    pTyp = TUcastnikPrepravy::upNil;
    return -1;
}

// Expects to be called for any report object and ignores all but pictures. The old image is
// dropped before any check, so a stamp from a previous row or document cannot remain.
void TVudadTisk::VlozRazitka(report::Object* pObject) {
    if (!pObject || pObject->type() != report::ObjectType::Picture) return;
    auto* pic = static_cast<report::PictureView*>(pObject);
    pic->Picture = QImage();
    if (!pic->Visible || !pic->Printable) return;
    try {
        TUcastnikPrepravy typ = TUcastnikPrepravy::upNil;
        bool nalezen = false;
        const qint64 idUc = UcastnikRazitka(pic->Name, typ, nalezen);
        if (!nalezen || idUc < 0 || typ == TUcastnikPrepravy::upNil) return;
        if (!SetHlavicka()) return;
        // A fixed subject overrides the participant's own and skips both the assignment and the
        // print parameters, except for the loading place, which goes through the full path.
        if (FIdSubRazitkaPevne > 0 && typ != TUcastnikPrepravy::upNakladka) {
            NactiRazitko(FIdSubRazitkaPevne, pic->Picture, gVudadParams && gVudadParams->TiskRazitkoZeSidla.Value());
            return;
        }
        TUcastnik u;
        if (!u.Load(FDB, idUc)) return;
        qint64 idSub = u.IDSUB;
        if (idSub < 1)
            idSub = OnPrirazeni ? OnPrirazeni(idUc, typ, FDB) : TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(idUc, typ, FDB);
        if (idSub < 1) return;
        bool tisk = false;
        if (typ == TUcastnikPrepravy::upDopravce) {
            tisk = gVudadParams && gVudadParams->TiskRazitkoDopravce.Value();
        } else {
            // Outside the carrier, the parameter depends on whether the subject keeps the record.
            // With ELP_EVIDENT 7, subject 7 follows TiskRazitkoEvident and subject 9 follows
            // TiskRazitkoPartner.
            const bool evident = Hlavicka(QStringLiteral("ELP_EVIDENT")).toLongLong() == idSub;
            tisk = gVudadParams && (evident ? gVudadParams->TiskRazitkoEvident.Value()
                                            : gVudadParams->TiskRazitkoPartner.Value());
        }
        // tisk can be true only when gVudadParams is set, so it needs no further check here.
        if (tisk) NactiRazitko(idSub, pic->Picture, gVudadParams->TiskRazitkoZeSidla.Value());
    } catch (...) {
        // Any failure ends as a message and an empty picture, so one stamp does not stop the whole
        // document.
        pic->Picture = QImage();
        RIdiro::DA_BoxError(QStringLiteral("Razítko se nepodařilo načíst."));
    }
}

// --- Helpers of the documents ---------------------------------------------------------

void TVudadTisk::NastavMemo(const QString& pName, const QString& pText) {
    report::Object* o = FReport->findObject(pName);
    if (!o || o->type() != report::ObjectType::Memo) return;
    auto* m = static_cast<report::MemoView*>(o);
    m->Text = pText;
    m->Literal = true;  // data print as written
}

void TVudadTisk::NastavViditelnost(const QString& pName, bool pVisible) {
    if (report::Object* o = FReport->findObject(pName)) o->Visible = pVisible;
}

// Stretches or shrinks the flexible column so that the visible columns end at pPravyOkraj, then
// lays them side by side in list order. pPruzny must be among pSloupce for its width to be
// counted. Example: A is 100 wide at 10, B is hidden, C is flexible and 80 wide, the right edge is
// 250. Then navic is 250 - 10 - 180 = 60, C becomes 140 wide and starts at 110.
void TVudadTisk::SloupceNaSirku(std::initializer_list<const char*> pSloupce, const char* pPruzny, double pPravyOkraj) {
    report::Object* pruzny = FReport->findObject(QLatin1String(pPruzny));
    if (!pruzny || !pruzny->Visible) return;
    QList<report::Object*> radek;
    double levy = 0, sirka = 0;
    for (const char* n : pSloupce) {
        report::Object* o = FReport->findObject(QLatin1String(n));
        if (!o) continue;
        // Hidden columns count for the left edge but not for the width, so hiding the first column
        // moves the others into its place.
        levy = radek.isEmpty() ? o->Left : qMin(levy, o->Left);
        radek << o;
        if (o->Visible) sirka += o->Width;
    }
    const double navic = pPravyOkraj - levy - sirka;
    // When the fixed columns leave less than 1 for the flexible one, the layout stays untouched.
    if (pruzny->Width + navic < 1) return;
    pruzny->Width += navic;
    double x = levy;
    for (report::Object* o : radek) {
        if (!o->Visible) continue;
        o->Left = x;
        x += o->Width;
    }
}

// "Brno" with "602 00" gives "Brno, 602 00"; with a blank postcode it gives just "Brno".
QString TVudadTisk::ObecPsc(const QString& pObec, const QString& pPsc) {
    if (pPsc.trimmed().isEmpty()) return pObec.trimmed();
    return (pObec + QStringLiteral(", ") + pPsc).trimmed();
}

// Builds an in-memory table of the carriers of the current transport, which the caller then owns,
// with participant details joined to each row.
std::unique_ptr<report::MemTable> TVudadTisk::NactiDopravce(const QString& pUserName) {
    auto FDop = std::make_unique<report::MemTable>(pUserName);
    {
        // The first ten names must stay in the same order as the columns of the select below,
        // because values are copied by index. Fields filled from the participant follow after
        // them.
        for (const char* f : {"ELD_ID", "ELD_PORADI_DOPRAVCE", "ELD_DRUH_DOPRAVY", "ELD_UCASTNIK_PREPRAVY",
                              "ELD_REG_ZNAC_TAZ_VOZU", "ELD_REG_CIS_NAVESU", "ELD_REG_ZNAC_PRIVESU", "ELD_CIS_ZEL_VAGONU",
                              "ELD_CIS_VOD_LET_ZASILKY", "ELD_ZPUSOB_PREPRAVY", "cIcoDopravce", "ELU_NAZEV", "ELU_ULICE", "ELU_OBEC", "ELU_PSC",
                              "ELU_ZUJ", "ELU_TEL", "cObecPsc"})
            FDop->addField(QLatin1String(f));
    }
    FDop->clearRows();
    std::unique_ptr<db::Query> q;
    // Left open: a reader leaves the transaction to its owner.
    if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
    q = std::make_unique<db::Query>(FDB->defaultTransaction());
    q->setSql(
          QStringLiteral("select ELD_ID, ELD_PORADI_DOPRAVCE, ELD_DRUH_DOPRAVY, ELD_UCASTNIK_PREPRAVY, "
                         "ELD_REG_ZNAC_TAZ_VOZU, ELD_REG_CIS_NAVESU, ELD_REG_ZNAC_PRIVESU, ELD_CIS_ZEL_VAGONU, "
                         "ELD_CIS_VOD_LET_ZASILKY, ELD_ZPUSOB_PREPRAVY from ELP_DOPRAVA where ELD_PREPRAVA = :ID "
                         "order by ELD_PORADI_DOPRAVCE nulls last, ELD_ID"));
    q->setParam(QStringLiteral("ID"), Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
    q->execQuery();
    // Rows are collected first and the query is released before the participants are loaded
    // through the same database.
    QList<QVariantList> radky;
    for (; !q->eof(); q->next()) {
        QVariantList r;
        for (int i = 0; i < 10; ++i) r << q->value(i);
        radky << r;
    }
    q.reset();
    for (const QVariantList& r : radky) {
        FDop->append();
        for (int i = 0; i < 10; ++i) FDop->setValue(FDop->fields()[i].Name, r[i]);
        TUcastnik u;
        // Column 3 is ELD_UCASTNIK_PREPRAVY. A carrier row whose participant is null or cannot be
        // loaded stays in the table, with its address fields unset.
        if (!r[3].isNull() && u.Load(FDB, r[3].toLongLong())) {
            FDop->setValue(QStringLiteral("cIcoDopravce"), u.Ico8());
            for (const auto& [f, v] : std::initializer_list<std::pair<const char*, QString>>{
                 {"ELU_NAZEV", u.NAZEV}, {"ELU_ULICE", u.ULICE}, {"ELU_OBEC", u.OBEC}, {"ELU_PSC", u.PSC},
                 {"ELU_ZUJ", u.ZUJ}, {"ELU_TEL", u.TEL}, {"cObecPsc", ObecPsc(u.OBEC, u.PSC)}})
                FDop->setValue(QLatin1String(f), v);
        }
    }
    // Appending leaves the table on its last row; a reader has to start from the first.
    FDop->first();
    return FDop;
}

