/*
 * Prints the ADR transport document, also for an empty container and in a variant where a fixed
 * subject set up in the registry stands in for sender, recipient and carrier. Both public entries
 * go through Vstup, which settles the container text and the flags before Proved starts the
 * report. PripravReport then fills the memos, loads the ADR rows and the carriers and works out
 * the sub-limit statement. The order there matters: Podlimitni reads a carrier row, and the widths
 * are set once the columns to hide are known. During printing a hook decides on the sub-limit memo
 * from the current carrier row.
 */
#include "uVudadTiskPrepravniDoklad.h"

#include <QDate>
#include <QTime>
#include <map>

#include "DAregistry.h"
#include "Db.h"
#include "fDAEmptyKont.h"
#include "uDAPodlimitniPreprava.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

const QString cSetAdrDop = QStringLiteral("frxSetAdrDop");
// PripravReport also writes this name as plain text into a memo expression for an empty container;
// change both together.
const QString cAdrOdp = QStringLiteral("frxAdrOdp");

// Columns of an ADR row as read, in the statement's order.
const char* const cSloupce[] = {"ELN_ID", "ELO_ID", "ELO_MNOZSTVI", "ELO_ADR_POCET_KUSU", "ELN_PORADOVE_CISLO",
                                "ELO_PORADOVE_CISLO", "ELO_KOD_ODP", "ELO_POCET_LT", "ELO_ADR_UNCISLO",
                                "ELO_ADR_UPRESNENI", "ELO_ADR_VLASTNI_POPIS", "ELO_ADR_TRIDA", "ELO_ADR_BEZP_ZNACKY",
                                "ELO_ADR_KLASIFIKACE", "ELO_ADR_OBAL_SKUP", "ELO_ADR_KOD_TUNEL", "ELO_ADR_BALENI",
                                "ELO_ADR_TISK_VLASTNI_POPIS", "ELO_ADR_ODP21355", "ELO_ADR_NAZEV", "ELO_ADR_TISK"};
// The count, the statement and the table's columns follow the array, but some positions are used
// as fixed numbers: 2 quantity, 3 pieces, 4 and 5 order numbers, 6 waste code, 7 litres per piece.
// The columns from 6 on must match for two rows to merge. A new column therefore goes at the end,
// and then takes part in that match.
constexpr int cPocetSloupcu = int(sizeof(cSloupce) / sizeof(cSloupce[0]));
const char* const cVypocitane[] = {"cPredmet", "cPojmenovani", "cPojmenovaniEmptyKont", "cKodTunel",
                                   "cMnoz",    "cBezpZnacky",  "cUNCislo",              "cPocetLtCelkem"};

const QString cNastaveni = QStringLiteral("\\Software\\TOLMARK\\Vudad");

// The right edge of the sender's and recipient's blocks, which the table matches.
constexpr double cPravyOkraj = 718;

// Read from the machine-wide hive and trimmed, because the values are compared for equality in a
// statement.
QString nastaveni(const char* pNazev) {
    QString v;
    TDARegistry::p_Read(cNastaveni, QLatin1String(pNazev), v, registry::HKEY_LOCAL_MACHINE);
    return v.trimmed();
}

// A number in its shortest decimal form with a decimal comma.
QString kratce(double pCislo) {
    // Zeros are cut just while a decimal point is left, so 1.250000 gives 1,25 and 100.000000
    // gives 100 with its own zeros kept. Digits past the sixth decimal are rounded away.
    QString s = QString::number(pCislo, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    // A tiny negative number such as -0.0000001 is formatted as -0.000000 and would otherwise end
    // as -0.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Null and zero both count as nothing to print.
bool nenulove(const QVariant& v) { return !v.isNull() && v.toDouble() != 0; }

}  // namespace

TVudadTisk_PrepravniDoklad::TVudadTisk_PrepravniDoklad() = default;

// The report must not keep tables that are about to be destroyed. Either one is null when the
// print ended before PripravReport made it.
TVudadTisk_PrepravniDoklad::~TVudadTisk_PrepravniDoklad() {
    if (FReport) {
        for (report::MemTable* t : {FDop.get(), FAdr.get()})
            if (t) FReport->unregisterDataSource(t);
    }
}

bool TVudadTisk_PrepravniDoklad::Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner,
                                      const QString& pExportPdfPath) {
    return Vstup(pSetHlavicka, pSetDop, pPrazdnyKontejner, false, pExportPdfPath);
}

// Differs from Tisk in the flag alone, which puts the fixed subject into the blocks of the sender,
// the recipient and the carriers.
bool TVudadTisk_PrepravniDoklad::TiskSarnik(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner,
                                            const QString& pExportPdfPath) {
    return Vstup(pSetHlavicka, pSetDop, pPrazdnyKontejner, true, pExportPdfPath);
}

// Gives the text for an empty container; false means the print is dropped. With
// TiskAdrPrazdnyPouzit set, the stored text is used without a question. Otherwise it is handed to
// the dialog as the starting value, and a cancelled dialog saves nothing.
bool TVudadTisk_PrepravniDoklad::TextPrazdnehoKontejneru(QString& pText) {
    if (!gVudadParams) return false;
    pText = gVudadParams->TiskAdrPrazdny.Value();
    if (!gVudadParams->TiskAdrPrazdnyPouzit.Value()) {
        bool automaticky = false;
        if (!TfrmDAEmptyKont::OpenForm(pText, automaticky)) return false;
        // The text is stored together with the flag that skips the dialog next time.
        if (automaticky) {
            gVudadParams->TiskAdrPrazdny.setValue(pText);
            gVudadParams->TiskAdrPrazdnyPouzit.setValue(true);
        }
    }
    // The text just used is remembered in both cases, also when the dialog is to come up again for
    // the next print.
    gVudadParams->TiskAdrPrazdnyLast.setValue(pText);
    gVudadParams->p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
    return true;
}

bool TVudadTisk_PrepravniDoklad::Vstup(db::DataSet* pSetHlavicka, db::DataSet* pSetDop, bool pPrazdnyKontejner,
                                       bool pSarnik, const QString& pExportPdfPath) {
    if (!pSetHlavicka || pSetHlavicka->eof() || pSetHlavicka->isEmpty()) return false;
    QString text;
    // The question comes before anything is set up, so a cancelled dialog leaves nothing to undo.
    if (pPrazdnyKontejner && !TextPrazdnehoKontejneru(text)) return false;
    TVudadTisk_PrepravniDoklad tisk;
    TVudadTiskBezi bezi(tisk);
    tisk.FSetHlavicka = pSetHlavicka;
    tisk.FExportPdfPath = pExportPdfPath;
    tisk.FDB = pSetHlavicka->database();
    tisk.FPrazdnyKontejner = pPrazdnyKontejner;
    tisk.FPrazdnyKontejnerText = text;
    tisk.FSarnik = pSarnik;
    // Lives until Proved has returned and is released before bezi and tisk, as locals are
    // destroyed in reverse order.
    TVudadTiskOdpojeni odpojeni{pSetDop};
    return tisk.Proved();
}

bool TVudadTisk_PrepravniDoklad::Proved() {
    if (!ZvolReport(QStringLiteral("frxPrepravniDoklad"))) return false;
    FHromadnyTisk = true;
    // Runs just before an object prints and so sees the carrier row of that moment. With two
    // carriers whose ELD_DRUH_DOPRAVY is 1 and 2, the memo shows at the first and is hidden at the
    // second. FPodlimitniSilnice, set by Podlimitni, can switch it off for the whole document.
    // This memo returns early and gets no stamp.
    FReport->OnBeforePrint = [this](report::Object* o) {
        if (o && o->Name.compare(QLatin1String("memPodlimitni"), Qt::CaseInsensitive) == 0) {
            o->Visible = FPodlimitniSilnice && FDop && !FDop->eof() &&
                         FDop->value(QStringLiteral("ELD_DRUH_DOPRAVY")).toString() == QLatin1String("1");
            return;
        }
        VlozRazitka(o);
    };
    return TVudadTisk::Proved();
}

// Finds the fixed subject by three registry values. pSubjekt is blanked first, so when no match is
// found the caller is left with an empty subject and not with an earlier one.
bool TVudadTisk_PrepravniDoklad::NajdiPevnySubjekt(db::Database* pDB, DAdbtlm::TSubjekt& pSubjekt) {
    pSubjekt = DAdbtlm::TSubjekt();
    bool ok = false;
    // An empty or non-numeric value fails the conversion and ends the search. As a number it loses
    // leading zeros: 00012345 is looked up as 12345.
    const int ico = nastaveni("SarnikIco").toInt(&ok);
    if (!ok || !pDB) return false;
    // Left open: a reader leaves the transaction to its owner.
    if (!pDB->defaultTransaction()->active()) pDB->defaultTransaction()->start();
    db::Query q(pDB->defaultTransaction());
    // When several subjects match, the lowest ID_SUB is taken, so the choice does not vary between
    // prints.
    q.setSql(QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and KOD_PRO = :KOD and NUTS5 = :NUTS "
                            "order by ID_SUB"));
    q.setParam(QStringLiteral("ICO"), ico);
    q.setParam(QStringLiteral("KOD"), nastaveni("SarnikKodPro"));
    q.setParam(QStringLiteral("NUTS"), nastaveni("SarnikNuts5"));
    q.execQuery();
    if (q.eof()) return false;
    const qint64 id = q.value(0).toLongLong();
    q.close();
    return DAdbtlm::DA_NactiSubjekt(pDB, pSubjekt, id);
}

// The word is left out for an empty container, for a row without a UN number and for the listed
// numbers. The bare number is compared after trimming: 1345 gives an empty text, 1950 gives ODPAD.
QString TVudadTisk_PrepravniDoklad::Predmet(const QString& pUnCislo, bool pPrazdnyKontejner) {
    static const QStringList bezOdpadu = {QStringLiteral("1345"), QStringLiteral("1364"), QStringLiteral("1374"),
                                          QStringLiteral("1826"), QStringLiteral("1906"), QStringLiteral("1932"),
                                          QStringLiteral("2002"), QStringLiteral("2793"), QStringLiteral("3291")};
    const QString un = pUnCislo.trimmed();
    if (pPrazdnyKontejner || un.isEmpty() || bezOdpadu.contains(un)) return QString();
    return QStringLiteral("ODPAD");
}

// Builds up to three lines: 1.5 tonnes, 4 pieces and 800 litres give 1,5 then 4 ks then 800,00 lt.
// Null or zero pieces or litres add no line.
QString TVudadTisk_PrepravniDoklad::Mnozstvi(const QVariant& pTuny, const QVariant& pKusy, const QVariant& pLitruCelkem) {
    QString s = pTuny.isNull() ? QString() : kratce(pTuny.toDouble());
    if (nenulove(pKusy)) s += QStringLiteral("\r\n") + QString::number(pKusy.toLongLong()) + QStringLiteral(" ks");
    if (nenulove(pLitruCelkem))
        s += QStringLiteral("\r\n") + QString::number(pLitruCelkem.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
             QStringLiteral(" lt");
    // A quantity of zero standing alone prints as blank.
    return s == QLatin1String("0") ? QString() : s;
}

// Reads the rows marked for ADR printing, merges equal ones if asked, sorts them, adds blank rows
// and then computes the printed columns. The computing comes last because merging changes the
// amounts it starts from.
void TVudadTisk_PrepravniDoklad::NactiRadkyAdr() {
    if (!FAdr) {
        FAdr = std::make_unique<report::MemTable>(cAdrOdp);
        for (const char* f : cSloupce) FAdr->addField(QLatin1String(f));
        for (const char* f : cVypocitane) FAdr->addField(QLatin1String(f));
    }
    FAdr->clearRows();
    const bool skryt = SkrytMnozstvi();
    const bool soucty = gVudadParams && gVudadParams->TiskAdrSouctovatShodne.Value();
    const bool podlePoradi = gVudadParams && gVudadParams->TiskPodlePorCisla.Value();
    // Built from cSloupce in its order, so that value(i) below is the column cSloupce[i]; the
    // name's prefix picks the table alias.
    QStringList sl;
    for (const char* f : cSloupce)
        sl << (QLatin1String(f).startsWith(QLatin1String("ELN_")) ? QStringLiteral("N.") : QStringLiteral("O.")) +
                  QLatin1String(f);
    // Left open: a reader leaves the transaction to its owner.
    if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
    db::Query q(FDB->defaultTransaction());
    q.setSql(QStringLiteral("select %1 from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                            "where N.ELN_ID_PREPRAVA = :ID and O.ELO_ADR_TISK = 1")
                 .arg(sl.join(QStringLiteral(", "))));
    q.setParam(QStringLiteral("ID"), Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
    q.execQuery();
    QList<QVariantList> radky;
    for (; !q.eof(); q.next()) {
        QVariantList r;
        for (int i = 0; i < cPocetSloupcu; ++i) r << q.value(i);
        // Blanked at the source, so the merged sums, the litres and cMnoz come out empty as well.
        if (skryt) r[2] = r[3] = QVariant();
        radky << r;
    }
    q.close();
    if (soucty) {
        // Identical rows (from any loading place) merge, their quantities and pieces summed.
        QList<QVariantList> spojene;
        // Holds positions in spojene and not pointers, because the list may move its rows as it
        // grows.
        std::map<QString, int> podleKlice;
        for (QVariantList r : radky) {
            QStringList klic;
            // Null gets a mark of its own, so it does not match an empty text. The separator keeps
            // neighbouring values apart: AB and C give another key than A and BC.
            for (int i = 6; i < cPocetSloupcu; ++i) klic << (r[i].isNull() ? QStringLiteral("\x01") : r[i].toString());
            const QString k = klic.join(QChar(0x1f));
            // Keys and order numbers belong to a single source row, so they are cleared here and
            // the sort below cannot use them.
            r[0] = r[1] = r[4] = r[5] = QVariant();
            auto it = podleKlice.find(k);
            if (it == podleKlice.end()) {
                // The size before the append is the position the row is about to get.
                podleKlice.emplace(k, int(spojene.size()));
                spojene << r;
                continue;
            }
            QVariantList& s = spojene[it->second];
            // A null amount does not spoil the sum: 0.5 and 0.25 make 0.75, null and 3 make 3, and
            // two nulls stay null.
            for (int i : {2, 3})
                if (!r[i].isNull()) s[i] = s[i].isNull() ? r[i] : QVariant(s[i].toDouble() + r[i].toDouble());
        }
        radky = spojene;
    }
    // Compares one column with nulls last. rozhodnuto set to false means a tie and sends the sort
    // on to the next column; the returned value then has no meaning.
    const auto nullsLast = [](const QVariant& a, const QVariant& b, bool& rozhodnuto) {
        rozhodnuto = true;
        if (a.isNull() != b.isNull()) return b.isNull();
        if (a.isNull()) {
            rozhodnuto = false;
            return false;
        }
        // Text columns are compared as text, the others as numbers, so that order number 9 comes
        // before 10.
        if (a.typeId() == QMetaType::QString) {
            if (a.toString() == b.toString()) {
                rozhodnuto = false;
                return false;
            }
            return a.toString() < b.toString();
        }
        if (a.toDouble() == b.toDouble()) {
            rozhodnuto = false;
            return false;
        }
        return a.toDouble() < b.toDouble();
    };
    std::stable_sort(radky.begin(), radky.end(), [&](const QVariantList& a, const QVariantList& b) {
        // Sorts by the place's number and then the waste's, or else by waste code. Merged rows
        // have lost both numbers, so they go by code whatever the parameter says.
        const QList<int> poradi = (!soucty && podlePoradi) ? QList<int>{4, 5} : QList<int>{6};
        for (int i : poradi) {
            bool rozhodnuto = false;
            const bool v = nullsLast(a[i], b[i], rozhodnuto);
            if (rozhodnuto) return v;
        }
        return false;
    });
    // Blank rows are added after the sort and so stay at the end; a negative setting counts as
    // none. Their nulls pass through the computation below as empty texts.
    const int prazdne = gVudadParams ? qMax(0, int(gVudadParams->TiskPrazdnychRadku.Value())) : 0;
    for (int i = 0; i < prazdne; ++i) radky << QVariantList(cPocetSloupcu);
    for (const QVariantList& r : radky) {
        FAdr->append();
        for (int i = 0; i < cPocetSloupcu; ++i) FAdr->setValue(QLatin1String(cSloupce[i]), r[i]);
        // Looks a value up by column name. The name has to be one of cSloupce, as an unknown one
        // would index past the end of the row.
        const auto txt = [&](const char* f) { return r[std::find_if(std::begin(cSloupce), std::end(cSloupce), [&](const char* s) {
                                                         return qstrcmp(s, f) == 0;
                                                     }) - std::begin(cSloupce)]
                                                  .toString(); };
        const QString un = txt("ELO_ADR_UNCISLO").trimmed();
        const QString upresneni = txt("ELO_ADR_UPRESNENI");
        const QString nazev = txt("ELO_ADR_NAZEV");
        FAdr->setValue(QStringLiteral("cPredmet"), Predmet(un, FPrazdnyKontejner));
        QString pojmenovani;
        // An own description replaces the composed name whole, with no detail or 2.1.3.5.5
        // addition. Otherwise a name X with the detail Y prints as X (Y).
        if (txt("ELO_ADR_TISK_VLASTNI_POPIS") != QLatin1String("1")) {
            pojmenovani = nazev;
            if (!upresneni.isEmpty()) pojmenovani += QStringLiteral(" (") + upresneni + QLatin1Char(')');
            if (txt("ELO_ADR_ODP21355") == QLatin1String("1")) pojmenovani += QStringLiteral(", ODPAD PODLE 2.1.3.5.5");
        } else {
            pojmenovani = txt("ELO_ADR_VLASTNI_POPIS");
        }
        FAdr->setValue(QStringLiteral("cPojmenovani"), pojmenovani);
        if (!un.isEmpty()) {
            QString prazdny = QStringLiteral("POSLEDNÍ NÁKLAD: UN ") + un + QLatin1Char(' ') + nazev;
            if (!upresneni.isEmpty()) prazdny += QStringLiteral(" (") + upresneni + QLatin1Char(')');
            FAdr->setValue(QStringLiteral("cPojmenovaniEmptyKont"), prazdny);
            FAdr->setValue(QStringLiteral("cUNCislo"), QStringLiteral("UN ") + un);
        }
        const QString znacky = txt("ELO_ADR_BEZP_ZNACKY");
        const QString trida = txt("ELO_ADR_TRIDA");
        // Without label codes the class stands in for them. With codes present, class 1 prints its
        // classification code instead, and other classes print the codes.
        FAdr->setValue(QStringLiteral("cBezpZnacky"),
                       znacky.isEmpty() ? trida : (trida.trimmed() == QLatin1String("1") ? txt("ELO_ADR_KLASIFIKACE") : znacky));
        const QString tunel = txt("ELO_ADR_KOD_TUNEL");
        if (!tunel.isEmpty()) FAdr->setValue(QStringLiteral("cKodTunel"), QStringLiteral("(") + tunel + QLatin1Char(')'));
        QVariant litru;
        // The stored litres are per piece: 200 with 4 pieces gives 800. This holds for merged rows
        // too, because litres per piece is part of the merge key and the pieces are already
        // summed.
        if (nenulove(r[7]) && nenulove(r[3])) litru = r[7].toDouble() * r[3].toDouble();
        FAdr->setValue(QStringLiteral("cPocetLtCelkem"), litru);
        FAdr->setValue(QStringLiteral("cMnoz"), Mnozstvi(r[2], r[3], litru));
    }
    FAdr->first();
}

// Sets the sub-limit memo and the podl_ table. osvobozeno can turn true just on the path that has
// run the calculation, so past the early return below FPodlimitni is known to exist.
void TVudadTisk_PrepravniDoklad::Podlimitni() {
    bool osvobozeno = false;
    // Set back on each run, because the print hook reads it and an earlier run may have turned it
    // off.
    FPodlimitniSilnice = true;
    if (!gVudadParams || !gVudadParams->PocitatPodlimitni.Value()) {
        NastavMemo(QStringLiteral("memPodlimitni"), QStringLiteral("Podlimitní množství: NE"));
    } else {
        FPodlimitni = std::make_unique<TPodlimitniPreprava>(FDB, Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
        FPodlimitni->Vypocitat();
        if (FPrazdnyKontejner) {
            // For an empty container the points do not decide. The statement is printed when the
            // current carrier has ELD_DRUH_DOPRAVY 1 and ELD_ZPUSOB_PREPRAVY K, and it says ANO
            // unless category 0 is present.
            const bool kusove = FDop && !FDop->eof() &&
                                FDop->value(QStringLiteral("ELD_DRUH_DOPRAVY")).toString() == QLatin1String("1") &&
                                FDop->value(QStringLiteral("ELD_ZPUSOB_PREPRAVY")).toString().compare(QLatin1String("K"), Qt::CaseInsensitive) == 0;
            if (!kusove) {
                // Hiding the memo is not enough, since the print hook sets Visible again; the flag
                // has to be off as well.
                FPodlimitniSilnice = false;
                NastavViditelnost(QStringLiteral("memPodlimitni"), false);
            } else {
                NastavMemo(QStringLiteral("memPodlimitni"), FPodlimitni->ObsahujeKategorii0
                                                                  ? QStringLiteral("Podlimitní množství: NE")
                                                                  : QStringLiteral("Podlimitní množství: ANO"));
            }
        } else {
            NastavMemo(QStringLiteral("memPodlimitni"), QStringLiteral("Podlimitní množství: ") + FPodlimitni->PodlimitniAnoNe());
            osvobozeno = FPodlimitni->JePodlimitni;
        }
    }
    for (report::Object* o : FReport->findByPrefix(QStringLiteral("podl_"))) o->Visible = osvobozeno;
    if (!osvobozeno) {
        // The note takes the table's place.
        if (report::Object* o = FReport->findObject(QStringLiteral("shapePozn"))) o->Width = 718;
        if (report::Object* o = FReport->findObject(QStringLiteral("memPozn"))) o->Width = 710;
        return;
    }
    NastavMemo(QStringLiteral("podl_AnoNe"), FPodlimitni->PodlimitniAnoNe());
    const TPodlimitniPreprava::TKgLtBody* k[] = {&FPodlimitni->Ktg1, &FPodlimitni->Ktg2, &FPodlimitni->Ktg3, &FPodlimitni->Ktg4};
    // Ktg1 to Ktg4 go to the memos numbered 1 to 4, hence i + 1.
    for (int i = 0; i < 4; ++i) {
        NastavMemo(QStringLiteral("podl_mn%1").arg(i + 1), k[i]->KtgLtAsString());
        NastavMemo(QStringLiteral("podl_body%1").arg(i + 1), k[i]->BodyAsString());
    }
    NastavMemo(QStringLiteral("podl_bodyCelkem"), FPodlimitni->CelkemBoduAsString());
}

void TVudadTisk_PrepravniDoklad::PripravReport() {
    TVudadTisk::PripravReport();
    // Looked up before the blocks below, which read the subject through s. Its key also goes into
    // FIdSubRazitkaPevne, which is 0 for the ordinary document.
    if (FSarnik) NajdiPevnySubjekt(FDB, FPevnySubjekt);
    FIdSubRazitkaPevne = FSarnik ? FPevnySubjekt.uIdSub : 0;

    // Header block.
    const bool seeId = SeeId();
    for (const char* n : {"memOdesSeeId", "memOdesSeeIdValue", "memPrijSeeId", "memPrijSeeIdValue"})
        NastavViditelnost(QLatin1String(n), seeId);
    NastavMemo(QStringLiteral("memICOL"), Hlavicka(QStringLiteral("ELP_ICOL")).toString());
    const QString intCislo = Hlavicka(QStringLiteral("ELP_INTERNI_CISLO")).toString();
    NastavMemo(QStringLiteral("memIntCislo"), intCislo);
    NastavViditelnost(QStringLiteral("memIntCislo"), !intCislo.isEmpty());
    NastavViditelnost(QStringLiteral("memLabIntCislo"), !intCislo.isEmpty());
    TUcastnik odes, prij;
    const QVariant idOdes = Hlavicka(QStringLiteral("ELP_ODESILATEL"));
    const QVariant idPrij = Hlavicka(QStringLiteral("ELP_PRIJEMCE"));
    const bool maOdes = !idOdes.isNull() && odes.Load(FDB, idOdes.toLongLong());
    const bool maPrij = !idPrij.isNull() && prij.Load(FDB, idPrij.toLongLong());
    const DAdbtlm::TSubjekt& s = FPevnySubjekt;
    // Fills one block, building memo names from a prefix: memOdes gives memOdesIco. With FSarnik
    // both blocks take the fixed subject and the participants are not consulted. Otherwise a
    // participant that was not loaded leaves the block as the report has it.
    const auto blok = [&](const QString& p, const QString& pSee, bool pMa, const TUcastnik& u) {
        if (FSarnik) {
            NastavMemo(p + QStringLiteral("Ico"), s.uICO > 0 ? s.IcoAsString() : QString());
            NastavMemo(p + QStringLiteral("IczIcp"), s.IczNeboIcp());
            NastavMemo(p + QStringLiteral("Nazev"), s.uNazev1);
            NastavMemo(p + QStringLiteral("Ulice"), s.uUlice);
            NastavMemo(p + QStringLiteral("Obec"), ObecPsc(s.uObec, s.uPSC));
            NastavMemo(p + QStringLiteral("Zuj"), s.uNUTS5);
            if (seeId) NastavMemo(pSee, s.uWeb);
            return;
        }
        if (!pMa) return;
        NastavMemo(p + QStringLiteral("Ico"), u.Ico8());
        NastavMemo(p + QStringLiteral("IczIcp"), u.IczIcp());
        NastavMemo(p + QStringLiteral("Nazev"), u.NAZEV);
        NastavMemo(p + QStringLiteral("Ulice"), u.ULICE);
        NastavMemo(p + QStringLiteral("Obec"), ObecPsc(u.OBEC, u.PSC));
        NastavMemo(p + QStringLiteral("Zuj"), u.ZUJ);
        if (seeId) {
            DAdbtlm::TSubjekt sub;
            NastavMemo(pSee, u.IDSUB > 0 && DAdbtlm::DA_NactiSubjekt(FDB, sub, u.IDSUB) ? sub.uWeb : QString());
        }
    };
    blok(QStringLiteral("memOdes"), QStringLiteral("memOdesSeeIdValue"), maOdes, odes);
    blok(QStringLiteral("memPri"), QStringLiteral("memPrijSeeIdValue"), maPrij, prij);

    // Names and dates.
    NastavMemo(QStringLiteral("memOdesilatelNazev"), FSarnik ? s.uNazev1 : (maOdes ? odes.NAZEV : QString()));
    NastavMemo(QStringLiteral("memPrijemceNazev"), FSarnik ? s.uNazev1 : (maPrij ? prij.NAZEV : QString()));
    if (FSarnik) {
        // Every carrier row shows the fixed subject.
        NastavMemo(QStringLiteral("memDopravceIco"), s.uICO > 0 ? s.IcoAsString() : QString());
        NastavMemo(QStringLiteral("memDopravceNazev"), s.uNazev1);
        NastavMemo(QStringLiteral("memDopravceUlice"), s.uUlice);
        NastavMemo(QStringLiteral("memDopravceObecPsc"), ObecPsc(s.uObec, s.uPSC));
        NastavMemo(QStringLiteral("memDopravceZuj"), s.uNUTS5);
        NastavMemo(QStringLiteral("memDopravceTel"), s.uTel);
        // Cuts the memos' tie to their data set, so the fixed texts set above do not depend on a
        // carrier row.
        for (const char* n : {"memDopravceIco", "memDopravceNazev", "memDopravceUlice", "memDopravceObecPsc",
                              "memDopravceZuj", "memDopravceTel"})
            if (auto* m = dynamic_cast<report::MemoView*>(FReport->findObject(QLatin1String(n)))) m->DataSet.clear();
    }
    NastavPredaniPrevzeti(true);
    if (Hlavicka(QStringLiteral("ELP_SEPNO_NE")).toString() == QLatin1String("1"))
        NastavMemo(QStringLiteral("memDopravceOdpadu"), QStringLiteral("Dopravce ostatního odpadu"));

    auto doklady = TPripojeneDokladyClass::Load(FDB, Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
    NastavMemo(QStringLiteral("memDoklady"), TPripojeneDokladyClass::DokladyOddeleneCarkou(doklady.get()));

    // The rows and the carriers.
    NactiRadkyAdr();
    // The assignment destroys the carriers table of an earlier run, so that table leaves the
    // report first.
    if (FDop) FReport->unregisterDataSource(FDop.get());
    FDop = NactiDopravce(cSetAdrDop);
    for (report::MemTable* t : {FAdr.get(), FDop.get()}) {
        FReport->unregisterDataSource(t);
        FReport->registerDataSource(t);
    }
    // Comes after the carriers are loaded, because for an empty container it reads the row FDop
    // stands on.
    Podlimitni();

    NastavMemo(QStringLiteral("memAdrPozn"), Hlavicka(QStringLiteral("ELP_ADR_POZNAMKA")).toString());
    NastavMemo(QStringLiteral("memPozn"), QString(22, QLatin1Char(' ')) + Hlavicka(QStringLiteral("ELP_ADR_POZNAMKA_EVID")).toString());
    const bool zvlUst = gVudadParams && gVudadParams->TiskZvlUst.Value();
    NastavViditelnost(QStringLiteral("memZvlUstCaption"), zvlUst);
    NastavViditelnost(QStringLiteral("memZvlUst"), zvlUst);
    // zvlUst is true just when gVudadParams exists, so the pointer needs no further test here; the
    // same goes for vlastni below.
    if (zvlUst) NastavMemo(QStringLiteral("memZvlUst"), QStringLiteral("Zvláštní ustanovení: ") + gVudadParams->TiskZvlUstText.Value());
    const bool vlastni = gVudadParams && gVudadParams->TiskVlastniSloupec.Value();
    NastavViditelnost(QStringLiteral("memVlastniSl"), vlastni && !FPrazdnyKontejner);
    NastavViditelnost(QStringLiteral("memVlastniSlH"), vlastni && !FPrazdnyKontejner);
    if (vlastni) NastavMemo(QStringLiteral("memVlastniSl"), gVudadParams->TiskVlastniSloupecText.Value());
    // These columns must be hidden before the widths are computed below, so that the name column
    // can take their room.
    if (FPrazdnyKontejner) {
        NastavMemo(QStringLiteral("memPodNadpis"), QStringLiteral("PRO ") + FPrazdnyKontejnerText);
        for (const char* n : {"memSlUnCislo", "memSlUnCisloH", "memSlObal", "memSlObalH", "memSlPopis", "memSlPopisH",
                              "memSlMnozstvi", "memSlMnozstviH", "memSlKodOdp", "memSlKodOdpH"})
            NastavViditelnost(QLatin1String(n), false);
        if (auto* m = dynamic_cast<report::MemoView*>(FReport->findObject(QStringLiteral("memPojmenovaniOdp"))))
            m->Text = QStringLiteral("[frxAdrOdp.\"cPojmenovaniEmptyKont\"]");
    }
    // The table spans the width of the blocks above: the name column takes the place of
    // the hidden columns, and the total runs from the quantity column to the right edge,
    // so that without the own column it moves right by that column's width.
    SloupceNaSirku({"memHlPol", "memSlUnCislo", "memHlPredmet", "memHlPojmenovani", "memHlBezpZnacky", "memSlObal",
                    "memHlKodTunel", "memSlPopis", "memSlMnozstvi", "memSlKodOdp", "memVlastniSl"},
                   "memHlPojmenovani", cPravyOkraj);
    // The data row is treated like the heading row above, with its columns listed in the same
    // order, so that both stay aligned. The names ending in H are the data cells here.
    SloupceNaSirku({"memDatPol", "memSlUnCisloH", "memDatPredmet", "memPojmenovaniOdp", "memDatBezpZnacky", "memSlObalH",
                    "memDatKodTunel", "memSlPopisH", "memSlMnozstviH", "memSlKodOdpH", "memVlastniSlH"},
                   "memPojmenovaniOdp", cPravyOkraj);
    report::Object* mnozstvi = FReport->findObject(QStringLiteral("memSlMnozstviH"));
    report::Object* popisek = FReport->findObject(QStringLiteral("memSumMnozstviCaption"));
    report::Object* soucet = FReport->findObject(QStringLiteral("memSumMnozstvi"));
    // With the quantity column at 600 and the caption at 0, the caption becomes 600 wide and the
    // total 118, ending at 718. If an object is missing, or the column is not to the right of the
    // caption, the report's own layout stays, as the caption's width would be zero or negative.
    if (mnozstvi && popisek && soucet && mnozstvi->Left > popisek->Left) {
        popisek->Width = mnozstvi->Left - popisek->Left;
        soucet->Left = mnozstvi->Left;
        soucet->Width = cPravyOkraj - mnozstvi->Left;
    }
    // The total goes with the quantity column it sums: not for an empty container.
    const bool soucty = gVudadParams && gVudadParams->TiskSoucty.Value() && !FPrazdnyKontejner;
    NastavViditelnost(QStringLiteral("memSumMnozstviCaption"), soucty);
    NastavViditelnost(QStringLiteral("memSumMnozstvi"), soucty);
    if (SkrytMnozstvi()) NastavMemo(QStringLiteral("memSumMnozstvi"), QString());
    // The band stays when either the total or the special provisions text is wanted.
    NastavViditelnost(QStringLiteral("Footer"), soucty || zvlUst);
    NastavViditelnost(QStringLiteral("memGenerovano"), !FSarnik);
}
