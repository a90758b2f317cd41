/*
 * Fills the report tables for printed overviews of transports: waste totals per loading place, and
 * two lists of the register's rows, one of them with loading places and wastes beneath each
 * transport. A static Tisk starts each print, and Proved picks the report template, asks for
 * choices where there are some, then hands over to TVudadTisk::Proved. The PripravReport overrides
 * read the data into in-memory tables and register these with FReport. The tables belong to the
 * print object while the report gets plain pointers, so a table must be unregistered before it is
 * replaced or destroyed.
 */
#include "uVudadTiskSeznamy.h"

#include <QMap>

#include "DAdbtlm.h"
#include "Db.h"
#include "uDAVudadTridy.h"
#include "fPreOdpNakl.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"

namespace {

// The order is relied on elsewhere: index 0 is compared as the company number, index 3 is the name
// used for sorting, and the list of chosen values in NactiData follows the same sequence. The
// loops there run to 8 and the waste columns start at 8, so a column added here moves them all.
const char* const cSloupce[] = {"ELU_ICO", "ELU_ICZ", "ELU_ICP", "ELU_NAZEV", "ELU_ULICE", "ELU_OBEC", "ELU_PSC", "ELU_ZUJ"};

// The company number as compared: its 8-digit form when it is a number.
QString ico8(const QString& pIco) {
    // For example " 1234567 " becomes "01234567". Text that is not a number, the empty string
    // included, comes back only trimmed, and numbers of 8 or more characters are not padded.
    const QString t = pIco.trimmed();
    bool ok = false;
    t.toLongLong(&ok);
    return ok && t.size() < 8 ? t.rightJustified(8, QLatin1Char('0')) : t;
}

}  // namespace

// When set, Proved calls this instead of opening the form, with the same statement and the choices
// to fill in. Returning false cancels the print. Being static, it applies to each print of this
// kind until it is cleared.
std::function<bool(db::Database*, const QString&, TVudadTiskPreOdpNaklVolby&)> TVudadTisk_PreOdpNakl::OnVolby;

TVudadTisk_PreOdpNakl::TVudadTisk_PreOdpNakl() = default;

// The body runs before the members are released, so the tables still exist while they are taken
// out of the report. They are null when the print ended before NactiData, for instance after a
// cancelled form.
TVudadTisk_PreOdpNakl::~TVudadTisk_PreOdpNakl() {
    if (FReport)
        for (report::MemTable* t : {FNakl.get(), FOdp.get()})
            if (t) FReport->unregisterDataSource(t);
}

bool TVudadTisk_PreOdpNakl::Tisk(db::DataSet* pSetHlavicka, qint64 pIdEvid, const QDate& pOd, const QDate& pDo,
                                 bool pFiltr, const TVudadTiskPodminka& pPodminka, const QString& pExportPdfPath) {
    if (!pSetHlavicka) return false;
    TVudadTisk_PreOdpNakl tisk;
    // Declared after tisk, so it is destroyed first and the print object outlives it.
    TVudadTiskBezi bezi(tisk);
    tisk.FDB = pSetHlavicka->database();
    tisk.pIdEvid = pIdEvid;
    tisk.pOd = pOd;
    tisk.pDo = pDo;
    tisk.pFiltr = pFiltr;
    tisk.FPodminka = pPodminka;
    tisk.FExportPdfPath = pExportPdfPath;
    return tisk.Proved();
}

// Common tail of the form's statement and of the one in NactiData. The aliases N, U, P, ODES, PRIJ
// and V are what the register's condition can refer to, so renaming one can break conditions built
// elsewhere. The inner join on U leaves out loadings that have no participant.
QString TVudadTisk_PreOdpNakl::Spojeni() const {
    // The evident's condition is always there, whatever the register hands in.
    QString s = QStringLiteral(
        "from ELP_NAKLADKA N "
        "join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK "
        "join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA "
        "left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL "
        "left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE "
        "left join ELP_PREPRAVA_VYBER V on V.ELP_ID = P.ELP_ID and V.UZIV = :pUserLogin "
        "where (P.ELP_EVIDENT = :pID_SUB) ");
    // Appended straight after the where clause, so the condition has to bring its own leading
    // "and".
    if (!FPodminka.Sql.trimmed().isEmpty()) s += FPodminka.Sql + QLatin1Char(' ');
    // V is joined with a left join for the current user, so a null V.ELP_ID means a transport this
    // user has not selected. Unless all transports are wanted, those rows drop out here.
    if (!FVolby.VurevVse) s += QStringLiteral("and (V.ELP_ID is not null) ");
    return s;
}

// Parameters are set only where the statement names them. The fixed part uses just pUserLogin and
// pID_SUB; the two dates matter only when the register's condition mentions them.
void TVudadTisk_PreOdpNakl::NastavParametry(db::Query& q) const {
    const auto nastav = [&](const QString& n, const QVariant& v) {
        if (q.hasParam(n)) q.setParam(n, v);
    };
    nastav(QStringLiteral("pDATUM_OD"), pOd);
    nastav(QStringLiteral("pDATUM_DO"), pDo);
    nastav(QStringLiteral("pUserLogin"), TGeh::UserLogin(false));
    nastav(QStringLiteral("pID_SUB"), pIdEvid);
    // The condition's own values go last, so one that bears the same name as a value above takes
    // precedence.
    for (const auto& [n, v] : FPodminka.Params) nastav(n, v);
}

// Sums the wastes per loading place in one query, then groups and sorts them in memory and writes
// a master table of places and a detail table of wastes. The tables are created once and merely
// emptied on a later run.
void TVudadTisk_PreOdpNakl::NactiData() {
    if (!FNakl) {
        FNakl = std::make_unique<report::MemTable>(QStringLiteral("frxSetPreOdpNakl"));
        FNakl->addField(QStringLiteral("ID"));
        for (const char* c : cSloupce) FNakl->addField(QLatin1String(c));
        FOdp = std::make_unique<report::MemTable>(QStringLiteral("frxSetPreOdp"));
        for (const char* f : {"ID_NAKL", "MNOZSTVI", "ELO_KOD_ODP", "KTL_NAZEV", "cNazevTisk"})
            FOdp->addField(QLatin1String(f));
    }
    FNakl->clearRows();
    FOdp->clearRows();
    // One statement: the wastes by participant, the participant's columns read with a
    // missing value as empty, so that a place without an IČP finds its wastes.
    QStringList sloupce;
    for (const char* c : cSloupce) sloupce << QStringLiteral("coalesce(U.%1, '')").arg(QLatin1String(c));
    const QString skupina = sloupce.join(QStringLiteral(", "));
    // Left open: a reader leaves the transaction to its owner.
    if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
    db::Query q(FDB->defaultTransaction());
    // The catalogue name depends on the year of handover and is part of the grouping: the same
    // code handed over in 2024 and in 2025 gives two rows if the two names differ, one if they
    // agree. A missing date falls to K.NAZEV. The replacement needs the exact opening words of
    // Spojeni; if they change there, the join to O is lost and the statement fails. Both texts go
    // into one arg call, so a percent marker inside the register's condition is not substituted
    // again.
    q.setSql(QStringLiteral("select %1, O.ELO_KOD_ODP, coalesce(O.ELO_UPRESNENI, ''), "
                            "iif(extract(year from P.ELP_DATUM_PREDANI) > 2024, K.NAZEV2025, K.NAZEV) as KTL_NAZEV, "
                            "sum(O.ELO_MNOZSTVI) as MNOZSTVI "
                            "%2"
                            "group by %1, O.ELO_KOD_ODP, coalesce(O.ELO_UPRESNENI, ''), "
                            "iif(extract(year from P.ELP_DATUM_PREDANI) > 2024, K.NAZEV2025, K.NAZEV)")
                 .arg(skupina,
                      Spojeni().replace(QStringLiteral("from ELP_NAKLADKA N "),
                                        QStringLiteral("from ELP_NAKLADKA N join ELP_ODPADY O on O.ELO_NAKLADKA = N.ELN_ID "
                                                       "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "))));
    // Has to follow setSql, since it looks up which parameters the statement contains.
    NastavParametry(q);
    q.execQuery();
    // Places in the order of their names (then their other columns), each with its
    // own key; wastes by code and name.
    QMap<QStringList, QList<QVariantList>> mista;
    // The key is the lower-case name followed by the eight original columns, so sorting ignores
    // case while places differing in any column stay apart. Because of the extra first element,
    // column i is read back from the key at i + 1.
    const auto klicRazeni = [](const QStringList& m) {
        QStringList k{m[3].toLower()};
        k << m;
        return k;
    };
    for (; !q.eof(); q.next()) {
        QStringList misto;
        for (int i = 0; i < 8; ++i) misto << q.value(i).toString();
        // With one chosen participant, a place must agree in all eight columns. Company numbers
        // are compared in padded form, so "1234567" matches "01234567"; the others must be
        // identical, including case and spaces. The query turned nulls into empty strings, so a
        // missing value matches an empty one.
        if (!FVolby.OdpVse) {
            const TUcastnik& u = FVolby.Ucastnik;
            const QStringList zvoleny{u.Ico8(), u.ICZ, u.ICP, u.NAZEV, u.ULICE, u.OBEC, u.PSC, u.ZUJ};
            bool shoda = ico8(misto[0]) == ico8(zvoleny[0]);
            for (int i = 1; i < 8 && shoda; ++i) shoda = misto[i] == zvoleny[i];
            if (!shoda) continue;
        }
        // Positions in the stored list are 0 code, 1 specification, 2 catalogue name and 3 summed
        // quantity; the sorting and the output below depend on them.
        mista[klicRazeni(misto)] << QVariantList{q.value(8), q.value(9), q.value(10), q.value(11)};
    }
    q.close();
    // Without loaded parameters the specification is printed.
    const bool upresneni = !gVudadParams || gVudadParams->TiskUpresneni.Value();
    int id = 0;
    for (auto it = mista.cbegin(); it != mista.cend(); ++it) {
        // A running number from 1 in sorted order, valid for this print only. It stands in for a
        // database key because one place may combine several participant records with equal
        // columns.
        ++id;
        FNakl->append();
        FNakl->setValue(QStringLiteral("ID"), id);
        for (int i = 0; i < 8; ++i) FNakl->setValue(QLatin1String(cSloupce[i]), it.key()[i + 1]);
        QList<QVariantList> odpady = it.value();
        // Codes are compared as text, and equal codes are ordered by the specification, not by the
        // catalogue name. Remaining ties keep the order in which the query returned them.
        std::stable_sort(odpady.begin(), odpady.end(), [](const QVariantList& a, const QVariantList& b) {
            return a[0].toString() != b[0].toString() ? a[0].toString() < b[0].toString()
                                                      : a[1].toString() < b[1].toString();
        });
        for (const QVariantList& o : odpady) {
            FOdp->append();
            FOdp->setValue(QStringLiteral("ID_NAKL"), id);
            FOdp->setValue(QStringLiteral("ELO_KOD_ODP"), o[0]);
            FOdp->setValue(QStringLiteral("KTL_NAZEV"), o[2]);
            FOdp->setValue(QStringLiteral("cNazevTisk"),
                           TPreOdpadClass::NazevTisk(o[2].toString(), o[1].toString(), upresneni));
            FOdp->setValue(QStringLiteral("MNOZSTVI"), o[3]);
        }
    }
    // Ties each waste row to its place, so that the report shows under a place only the rows whose
    // ID_NAKL equals its ID.
    FOdp->setMaster(FNakl.get(), QStringLiteral("ID"), QStringLiteral("ID_NAKL"));
    FNakl->first();
    FOdp->first();
}

// The template is chosen before the user is asked anything, so a failure there ends the print
// without a form. The choices are reset first, and the statement for the form is built with those
// initial values; NactiData calls Spojeni again and so picks up what was chosen.
bool TVudadTisk_PreOdpNakl::Proved() {
    if (!ZvolReport(QStringLiteral("frxPreOdpNakl"))) return false;
    FVolby = TVudadTiskPreOdpNaklVolby();
    // The participants of the loading places of the displayed transports.
    QStringList sloupce;
    for (const char* c : cSloupce) sloupce << QStringLiteral("U.%1").arg(QLatin1String(c));
    // Grouping by all the columns offers a participant once, however many loadings refer to it.
    // The named parameters are still unfilled in the text handed over.
    const QString sql = QStringLiteral("select %1 %2group by %1").arg(sloupce.join(QStringLiteral(", ")), Spojeni());
    const bool ok = OnVolby ? OnVolby(FDB, sql, FVolby)
                            : TfrmPreOdpNakl::OpenForm(FDB, sql, FVolby.VurevVse, FVolby.OdpVse, FVolby.NaklSamStr,
                                                       FVolby.Ucastnik);
    if (!ok) return false;
    FHromadnyTisk = false;
    return TVudadTisk::Proved();
}

// NactiData has to come before the registration because it creates the tables. Each table is
// unregistered first, so preparing the report again does not register it twice.
void TVudadTisk_PreOdpNakl::PripravReport() {
    TVudadTisk::PripravReport();
    NactiData();
    for (report::MemTable* t : {FNakl.get(), FOdp.get()}) {
        FReport->unregisterDataSource(t);
        FReport->registerDataSource(t);
    }
    NastavMemo(QStringLiteral("memObdobi"), QStringLiteral("od %1 do %2").arg(pOd.toString(QStringLiteral("dd.MM.yyyy")),
                                                                             pDo.toString(QStringLiteral("dd.MM.yyyy"))));
    NastavMemo(QStringLiteral("memDatumTisku"), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    NastavViditelnost(QStringLiteral("memFiltr"), pFiltr);
    // Here the memo is pointed at the plain catalogue name instead of the field in the template. A
    // template without this memo, or with another kind of object under that name, is left as it
    // is.
    if (gVudadParams && !gVudadParams->TiskUpresneni.Value()) {
        if (auto* m = dynamic_cast<report::MemoView*>(FReport->findObject(QStringLiteral("memNazevOdpaduValue"))))
            m->Text = QStringLiteral("[frxSetPreOdp.\"KTL_NAZEV\"]");
    }
    if (auto* g = dynamic_cast<report::Band*>(FReport->findObject(QStringLiteral("GroupHeader")))) {
        // Separate pages make sense only when all participants are printed. With one chosen
        // participant both settings become false even if NaklSamStr is on, overriding whatever the
        // template holds.
        const bool samostatne = FVolby.OdpVse && FVolby.NaklSamStr;
        g->StartNewPage = samostatne;
        g->ResetPageNumbers = samostatne;
    }
}

// --- The list of notification sheets --------------------------------------------------

void VudadTiskHlavickaSeznamu(TVudadTisk& /*pTisk*/, report::Report* pReport, qint64 pIdEvid, const QDate& pOd,
                              const QDate& pDo, bool pFiltr) {
    // A memo absent from the template is skipped, so templates need not contain all of them.
    const auto memo = [&](const char* n, const QString& text) {
        if (auto* m = dynamic_cast<report::MemoView*>(pReport->findObject(QLatin1String(n)))) {
            m->Text = text;
            m->Literal = true;
        }
    };
    DAdbtlm::TSubjekt s;
    db::Database* db = gVudadTisk ? gVudadTisk->FDB : nullptr;
    // The database comes from the print currently held in gVudadTisk. Without one, with an id of
    // zero or less, or when the subject cannot be loaded, memSubjekt keeps the template's text and
    // the remaining memos are still filled.
    if (db && pIdEvid > 0 && DAdbtlm::DA_NactiSubjekt(db, s, pIdEvid))
        memo("memSubjekt", QStringLiteral("%1, %2, IČO %3, Identifikátor %4")
                               .arg(s.uNazev1, s.uObec, s.IcoAsString(), DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(s, true)));
    memo("memObdobi", QStringLiteral("od %1 do %2").arg(pOd.toString(QStringLiteral("dd.MM.yyyy")),
                                                       pDo.toString(QStringLiteral("dd.MM.yyyy"))));
    memo("memDatumTisku", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (report::Object* o = pReport->findObject(QStringLiteral("memFiltr"))) o->Visible = pFiltr;
}

// Shared run of the register lists: unlike the waste overview it asks nothing, so the only early
// end is a template that cannot be chosen.
bool TVudadTisk_SeznamRegistru::ProvedSeznam() {
    if (!ZvolReport(FNazevReportu)) return false;
    FHromadnyTisk = false;
    return TVudadTisk::Proved();
}

// Gives the table the register's columns plus those of pDalsi it lacks, compared without regard to
// case, so "elp_icol" in the register prevents a second ELP_ICOL. Only the register's own columns
// are returned, in their original order, which lets callers use one index for both the name and
// valueAt. Added columns stay unset unless the caller fills them.
QStringList TVudadTisk_SeznamRegistru::PoleHlavicky(report::MemTable& pTabulka,
                                                    std::initializer_list<const char*> pDalsi) const {
    db::DataSet* h = FHlavickaRegistru;
    QStringList pole;
    for (int i = 0; i < h->fieldCount(); ++i) pole << h->field(i).name;
    for (const QString& p : pole) pTabulka.addField(p);
    for (const char* p : pDalsi)
        if (!pole.contains(QLatin1String(p), Qt::CaseInsensitive)) pTabulka.addField(QLatin1String(p));
    return pole;
}

TVudadTisk_SeznamPreListu::TVudadTisk_SeznamPreListu()
    : TVudadTisk_SeznamRegistru(QStringLiteral("frxSeznamPreListu")) {}

TVudadTisk_SeznamPreListu::~TVudadTisk_SeznamPreListu() {
    if (FReport && FSeznam) FReport->unregisterDataSource(FSeznam.get());
}

bool TVudadTisk_SeznamPreListu::Tisk(db::DataSet* pSetHlavicka, qint64 pIdEvid, const QDate& pOd, const QDate& pDo,
                                     bool pFiltr, const QString& pExportPdfPath) {
    return Spust<TVudadTisk_SeznamPreListu>(pSetHlavicka, pIdEvid, pOd, pDo, pFiltr, pExportPdfPath);
}

bool TVudadTisk_SeznamPreListu::Proved() { return ProvedSeznam(); }

// Copies the register row by row and adds the names of the loading places. FHlavickaRegistru must
// be set by now, as it is used without a check.
void TVudadTisk_SeznamPreListu::PripravReport() {
    TVudadTisk::PripravReport();
    VudadTiskHlavickaSeznamu(*this, FReport, pIdEvid, pOd, pDo, pFiltr);
    // Assigning the new table destroys the old one, so the report must let go of it first.
    if (FSeznam) FReport->unregisterDataSource(FSeznam.get());
    FSeznam = std::make_unique<report::MemTable>(QStringLiteral("frxSetSeznamPreListu"));
    db::DataSet* h = FHlavickaRegistru;
    // The register's calculated columns the list shows, where its data set lacks them.
    const QStringList pole = PoleHlavicky(*FSeznam, {"ELP_ICOL", "ELP_DATUM_PREDANI", "cOdesIco", "cOdesIczIcp",
                                                     "ODES_NAZEV", "cPrijIco", "cPrijIczIcp", "PRIJ_NAZEV",
                                                     "cStavPismeno", "cNakladky"});
    const int iId = h->fieldIndex(QStringLiteral("ELP_ID"));
    const int radku = h->recordCount();
    for (int r = 0; r < radku; ++r) {
        FSeznam->append();
        for (int i = 0; i < pole.size(); ++i) FSeznam->setValue(pole[i], h->valueAt(r, i));
        QStringList nazvy;
        // A row without a transport id is still listed, only with no loading places.
        if (iId >= 0 && !h->valueAt(r, iId).isNull()) {
            auto nakl = TNakladkaClass::NakladkyPrepravy(FDB, h->valueAt(r, iId).toLongLong(), true);
            if (nakl)
                for (const TNakladka& n : *nakl) {
                    TUcastnik u;
                    // Loadings without a participant, or whose participant cannot be loaded, add
                    // no line.
                    if (n.ID_UCASTNIK > 0 && u.Load(FDB, n.ID_UCASTNIK)) nazvy << u.NAZEV;
                }
        }
        // Set after the register's columns are copied, so it replaces a cNakladky the register may
        // already carry. Two places A and B give one cell with two lines.
        FSeznam->setValue(QStringLiteral("cNakladky"), nazvy.join(QStringLiteral("\r\n")).trimmed());
    }
    FSeznam->first();
    FReport->registerDataSource(FSeznam.get());
}

// --- The list with loading places and wastes --------------------------------------------

TVudadTisk_SeznamPreListuOdp::TVudadTisk_SeznamPreListuOdp()
    : TVudadTisk_SeznamRegistru(QStringLiteral("frxSeznamPreListuOdp")) {}

TVudadTisk_SeznamPreListuOdp::~TVudadTisk_SeznamPreListuOdp() {
    if (FReport)
        for (report::MemTable* t : {FPre.get(), FNakl.get(), FOdp.get()})
            if (t) FReport->unregisterDataSource(t);
}

bool TVudadTisk_SeznamPreListuOdp::Tisk(db::DataSet* pSetHlavicka, db::DataSet* /*pSetNakl*/, db::DataSet* /*pSetOdp*/,
                                        qint64 pIdEvid, const QDate& pOd, const QDate& pDo, bool pFiltr,
                                        const QString& pExportPdfPath) {
    return Spust<TVudadTisk_SeznamPreListuOdp>(pSetHlavicka, pIdEvid, pOd, pDo, pFiltr, pExportPdfPath);
}

bool TVudadTisk_SeznamPreListuOdp::Proved() { return ProvedSeznam(); }

// Builds three linked levels: transports from the register, their loadings, and the wastes of each
// loading. The lower two are read from the database for each transport, so the number of queries
// grows with the length of the list.
void TVudadTisk_SeznamPreListuOdp::PripravReport() {
    TVudadTisk::PripravReport();
    VudadTiskHlavickaSeznamu(*this, FReport, pIdEvid, pOd, pDo, pFiltr);
    for (report::MemTable* t : {FPre.get(), FNakl.get(), FOdp.get()})
        if (t) FReport->unregisterDataSource(t);
    FPre = std::make_unique<report::MemTable>(QStringLiteral("frxSezPreOdp_PRE"));
    FNakl = std::make_unique<report::MemTable>(QStringLiteral("frxSezPreOdp_NAKL"));
    FOdp = std::make_unique<report::MemTable>(QStringLiteral("frxSezPreOdp_ODP"));
    db::DataSet* h = FHlavickaRegistru;
    const QStringList pole = PoleHlavicky(*FPre, {"ELP_ID", "ELP_ICOL", "ODES_NAZEV", "PRIJ_NAZEV", "cStavPismeno",
                                                  "ELP_DATUM_PREDANI", "cOdesIco", "cOdesIczIcp", "cPrijIco",
                                                  "cPrijIczIcp", "ELP_SEPNO_NE"});
    FPre->addField(QStringLiteral("cCelkemText"));
    for (const char* f : {"ELN_ID", "ELN_ID_PREPRAVA", "cNakladkaTisk", "cMnozstvi"}) FNakl->addField(QLatin1String(f));
    for (const char* f : {"ELO_NAKLADKA", "ELO_KOD_ODP", "cNazevTisk", "ELO_MNOZSTVI", "ELO_POCET_KUSU"})
        FOdp->addField(QLatin1String(f));
    const bool upresneni = !gVudadParams || gVudadParams->TiskUpresneni.Value();
    const int iId = h->fieldIndex(QStringLiteral("ELP_ID"));
    const int iSepnoNe = h->fieldIndex(QStringLiteral("ELP_SEPNO_NE"));
    const int iPredani = h->fieldIndex(QStringLiteral("ELP_DATUM_PREDANI"));
    const int radku = h->recordCount();
    for (int r = 0; r < radku; ++r) {
        FPre->append();
        for (int i = 0; i < pole.size(); ++i) FPre->setValue(pole[i], h->valueAt(r, i));
        // Compared as text: only "1" gives the total for a sheet. A null, another value or a
        // missing column gives the VUREV wording.
        const bool sepnoNe = iSepnoNe >= 0 && h->valueAt(r, iSepnoNe).toString() == QLatin1String("1");
        FPre->setValue(QStringLiteral("cCelkemText"),
                       sepnoNe ? QStringLiteral("CELKEM za list (t):") : QStringLiteral("CELKEM za VUREV (t):"));
        // The transport's own row is already written, so it is printed without loadings or a sum.
        if (iId < 0 || h->valueAt(r, iId).isNull()) continue;
        const qint64 idPre = h->valueAt(r, iId).toLongLong();
        const QDate predani = iPredani >= 0 ? h->valueAt(r, iPredani).toDate() : QDate();
        auto nakladky = TNakladkaClass::NakladkyPrepravy(FDB, idPre, true);
        if (!nakladky) continue;
        for (const TNakladka& n : *nakladky) {
            TUcastnik u;
            // A loading whose participant cannot be loaded is kept, with an empty description, so
            // its wastes and their sum still appear. The simple list leaves such a loading out.
            const bool ma = n.ID_UCASTNIK > 0 && u.Load(FDB, n.ID_UCASTNIK);
            double soucet = 0;
            // Left open: a reader leaves the transaction to its owner.
            if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
            db::Query q(FDB->defaultTransaction());
            // The name column is picked from the handover date: 31.12.2024 reads NAZEV, 1.1.2025
            // reads NAZEV2025, and a missing date reads NAZEV. The left join keeps wastes whose
            // code is not in the catalogue, and ELO_ID settles the order of wastes with equal or
            // missing sequence numbers.
            q.setSql(QStringLiteral("select O.ELO_KOD_ODP, O.ELO_UPRESNENI, K.%1, O.ELO_MNOZSTVI, O.ELO_POCET_KUSU "
                                    "from ELP_ODPADY O left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "
                                    "where O.ELO_NAKLADKA = :ID order by O.ELO_PORADOVE_CISLO nulls last, O.ELO_ID")
                         .arg(predani.isValid() && predani.year() > 2024 ? QStringLiteral("NAZEV2025")
                                                                         : QStringLiteral("NAZEV")));
            q.setParam(QStringLiteral("ID"), n.ID);
            q.execQuery();
            for (; !q.eof(); q.next()) {
                FOdp->append();
                FOdp->setValue(QStringLiteral("ELO_NAKLADKA"), n.ID);
                FOdp->setValue(QStringLiteral("ELO_KOD_ODP"), q.value(0));
                FOdp->setValue(QStringLiteral("cNazevTisk"),
                               TPreOdpadClass::NazevTisk(q.value(2).toString(), q.value(1).toString(), upresneni));
                FOdp->setValue(QStringLiteral("ELO_MNOZSTVI"), q.value(3));
                FOdp->setValue(QStringLiteral("ELO_POCET_KUSU"), q.value(4));
                // A null quantity counts as zero: 1.5, null and 0.25 add up to 1.75.
                soucet += q.value(3).toDouble();
            }
            // Written after its wastes because the sum is known only now. The rows find each other
            // by ELN_ID, so the order of writing does not matter, and a loading without wastes
            // gets a sum of 0.
            FNakl->append();
            FNakl->setValue(QStringLiteral("ELN_ID"), n.ID);
            FNakl->setValue(QStringLiteral("ELN_ID_PREPRAVA"), idPre);
            FNakl->setValue(QStringLiteral("cNakladkaTisk"),
                            ma ? TNakladkaClass::NakladkaTisk(u.NAZEV, u.OBEC, u.Ico8(), u.IczIcp()) : QString());
            FNakl->setValue(QStringLiteral("cMnozstvi"), soucet);
        }
    }
    // Wastes hang on loadings and loadings on transports. The key names must match the fields
    // filled above, and the tables are then positioned from the outermost inwards.
    FNakl->setMaster(FPre.get(), QStringLiteral("ELP_ID"), QStringLiteral("ELN_ID_PREPRAVA"));
    FOdp->setMaster(FNakl.get(), QStringLiteral("ELN_ID"), QStringLiteral("ELO_NAKLADKA"));
    FPre->first();
    FNakl->first();
    FOdp->first();
    for (report::MemTable* t : {FPre.get(), FNakl.get(), FOdp.get()}) FReport->registerDataSource(t);
}
