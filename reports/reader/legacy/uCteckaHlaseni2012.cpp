// uCteckaHlaseni2012: recognition of a report of 2008 to 2014 and the preparation of
// an envelope (reading, repair, unpacking of its archive).
#include "uCteckaHlaseni2012.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include "DAFormatSettings.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DAzip.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "dReporty2012.h"

namespace {

// Shared by both envelope readers. The older one also uses it as the first part of a longer text,
// adding what is missing, such as "Chybí verze.", on a new line.
const QString kNeshoda = QStringLiteral(
    "Struktura vybraného souboru se neshoduje s datovým standardem MŽP (elektronická podoba ročního hlášení o "
    "odpadech) a proto jej nelze importovat.");
const QString kBezPopisu = QStringLiteral("Struktura vybraného souboru neobsahuje popis a proto jej nelze importovat.");

// Shows a message and returns nothing, so a caller that gives up must still return false itself.
void info(const QString& text, const QString& caption = RIdiro::rsInformace()) {
    RIdiro::DA_MessageBoxStr(text, caption, RIdiro::MB_ICONINFORMATION);
}

// Loads an XML file through the loader of report files; false (nothing raised) with its
// Czech message when it does not load.
bool loadXml(const QString& file, QDomDocument& doc, QString* error = nullptr) {
    return DAXmlSoubor::ZkusNacti(file, doc, error);
}

// The first top-level element of one of the names, in the order of the names.
QDomElement topElement(const QDomDocument& doc, std::initializer_list<const char*> names) {
    // The order of the names decides, not the order in the document. The comparison is
    // case-sensitive, which is why callers pass both spellings of a root. The result is a null
    // element when no name matches, so it has to be tested with isNull().
    for (const char* n : names)
        for (QDomNode c = doc.firstChild(); !c.isNull(); c = c.nextSibling())
            if (c.isElement() && c.nodeName() == QLatin1String(n)) return c.toElement();
    return {};
}

// Text that is not a whole number gives 0, as does an empty string: "02" gives 2, "1a" gives 0.
int numberOrZero(const QString& s) {
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : 0;
}

// "yyyy-mm-dd" read by its positions, 0 for a part that is no number.
QDate xmlDate(const QString& s) {
    // For "2011-02-15" the parts are taken from positions 0, 5 and 8, giving 2011, 2 and 15; the
    // separators are not looked at. A part that came out as 0 makes the QDate invalid, and
    // p_PrevedHlaseni2011 turns an invalid date into an empty string.
    return QDate(numberOrZero(s.mid(0, 4)), numberOrZero(s.mid(5, 2)), numberOrZero(s.mid(8, 2)));
}

// A missing child yields a null element whose text is empty, so an absent element and an empty one
// look the same to the caller. The same holds when e itself is null, so a whole missing branch
// reads as empty strings.
QString childText(const QDomElement& e, const char* name) {
    return e.firstChildElement(QLatin1String(name)).text();
}

// The attribute; raises when it is missing (as the envelope's readers expect of a
// required attribute).
QString requiredAttribute(const QDomElement& e, const char* name) {
    // attribute() alone returns an empty string for a missing attribute, so presence has to be
    // asked for separately. An attribute that is present but empty passes.
    if (!e.hasAttribute(QLatin1String(name)))
        throw DAerror::Exception(QStringLiteral("Chybí atribut %1.").arg(QLatin1String(name)));
    return e.attribute(QLatin1String(name));
}

}  // namespace

TCteckaHlaseni2012::TCteckaHlaseni2012(const QString& pSourceFile, const QString& pVyslednySoubor,
                                       TDSFormat pVyslednyFormat, bool pNevarovatPredStarymFormatem)
    : TCteckaHlaseni(pSourceFile, pVyslednySoubor, pVyslednyFormat),
      FNevarovatPredStarymFormatem(pNevarovatPredStarymFormatem) {
    // The handler captures this, so it must not be called after the reader has been destroyed.
    FShowFileHandler = [this](report::Report*& pReport) { p_VytvorReport(pReport); };
}

TCteckaHlaseni2012::~TCteckaHlaseni2012() {
    // The print forms let go of the work tables before these are freed.
    if (FReporty) {
        // An exception leaving a destructor would end the program. Catching it here also lets the
        // tables below be closed and freed even when the data module fails to let go of them.
        try {
            FReporty->DataModuleDestroy();
        } catch (...) {
            // A destructor raises nothing.
        }
    }
    // The loop goes over the addresses of the members, so reset() empties the members themselves.
    // A table may never have been created when reading stopped early, hence the null test before
    // active(). An open table is closed before it is freed.
    for (auto* t : {&dsvTblPovOdpSkd, &dsvTblSklad, &dsvTblPovOdpZar, &dsvTblZarizeni, &dsvTblOdpadAv, &dsvTblSkladka,
                    &dsvTblKal, &dsvTblOdpad, &dsvTblFirma}) {
        if (*t && (*t)->active()) (*t)->close();
        t->reset();
    }
    // Resetting the module explicitly fixes the order: it goes after the tables, whatever order
    // the members are declared in.
    try {
        FReporty.reset();
    } catch (...) {
        // A destructor raises nothing.
    }
}

// Registers two things: what the printed forms of each year hold, used for counting pages, and the
// factory through which the base class can create this reader without knowing its type. It must
// run before either is needed.
void TCteckaHlaseni2012::Install() {
    // The rows of its work tables that a data-standard report of 2012 to 2015 gives, on the
    // bands that print them (the partner's text made by the conversion, not measured), and
    // the pages its forms print once: the head, the wastes' pages (their titles and headers
    // print with no line; the facility's page of permitted wastes is hidden without one), and
    // of a production report the sludge page when the conversion finds the sludge table (in
    // the first sekce3 and tabulkySekce3, as the conversion looks) and the landfill page when
    // the first sekce4 holds the landfill's table (the conversion's landfill row needs
    // anything in sekce4; its table is the least that the count can trust).
    for (int rok = 2012; rok <= 2015; ++rok) {
        // Registers a list: the path of the repeating element in the report and the name of the
        // dataset whose band prints its rows. The remaining settings stay empty.
        const auto seznam = [&](TDSMzpKod pKod, const char* pCesta, const char* pSada) {
            DS_InstalujTiskSeznamu(rok, pKod, {QString::fromLatin1(pCesta), QString::fromLatin1(pSada), {}, {}, {}, {}, {}});
        };
        // Registers a page printed once. An empty path means that the page has no condition;
        // otherwise the page counts when the report has something at the path.
        const auto strana = [&](TDSMzpKod pKod, const char* pStrana, const char* pCesta) {
            DS_InstalujTiskStrany(rok, pKod, {QString::fromLatin1(pStrana), QString::fromLatin1(pCesta)});
        };
        for (const TDSMzpKod kod :
             {TDSMzpKod::F_ODP_PROD, TDSMzpKod::F_ODP_PROD_EL, TDSMzpKod::F_ODP_PROD_AV, TDSMzpKod::F_ODP_ZAR})
            strana(kod, "Page1", "");
        for (const TDSMzpKod kod : {TDSMzpKod::F_ODP_PROD, TDSMzpKod::F_ODP_PROD_EL, TDSMzpKod::F_ODP_PROD_AV})
            strana(kod, "Page2", "");
        strana(TDSMzpKod::F_ODP_PROD_AV, "Page3", "");
        // Page3 depends on the form: in F_ODP_PROD_AV it has no condition, while here it counts
        // only when the sludge table is present. The [1] indexes keep the test to the first
        // section and first group of tables, where the conversion looks too.
        strana(TDSMzpKod::F_ODP_PROD, "Page3", "sekce3[1]/tabulkySekce3[1]/tabulkaSekce3Seq");
        strana(TDSMzpKod::F_ODP_PROD, "Page4", "sekce4[1]/tabulka1");
        seznam(TDSMzpKod::F_ODP_PROD, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd");
        seznam(TDSMzpKod::F_ODP_PROD_EL, "sekce2/odpadSeq/bilanceSeq", "frsetOdpProd");
        // This form has two lists of wastes that go to different datasets: odpadList2Seq to
        // frsetOdpProdAv and odpadList3Seq to frsetOdpProd, the dataset the other production forms
        // use.
        seznam(TDSMzpKod::F_ODP_PROD_AV, "sekce2/odpadList2Seq/bilanceSeq", "frsetOdpProdAv");
        seznam(TDSMzpKod::F_ODP_PROD_AV, "sekce2/odpadList3Seq/bilanceSeq", "frsetOdpProd");
        // The facility's list of wastes is registered for 2012, 2013 and 2014. In the pass for
        // 2015 F_ODP_ZAR gets its Page1 and no list.
        if (rok <= 2014) seznam(TDSMzpKod::F_ODP_ZAR, "sekce4/katalogOdpadu/odpadSeq", "frsetPovOdp");
    }
    // The lambda captures nothing, so it stays usable after Install returns. The assignment
    // replaces a factory set earlier.
    TCteckaHlaseni::StarsiCtecka = [](const QString& pSourceFile, const QString& pVyslednySoubor,
                                      TDSFormat pVyslednyFormat,
                                      bool pNevarovat) -> std::unique_ptr<TCteckaHlaseni> {
        return std::make_unique<TCteckaHlaseni2012>(pSourceFile, pVyslednySoubor, pVyslednyFormat, pNevarovat);
    };
}

// Gives an empty string while no reporter is chosen for export. Both envelope readers set the
// pointer back to null when they rebuild the list of reporters, so a value obtained before a
// reading says nothing about the one after it.
QString TCteckaHlaseni2012::GetExportOhlasovatelIc() const {
    return FExportOhlasovatel ? FExportOhlasovatel->Ic : QString();
}

QString TCteckaHlaseni2012::GetExportRok() const {
    return FExportOhlasovatel ? FExportOhlasovatel->Rok : QString();
}

// The version serves as an index into the nine names, so the range is checked first and a value
// outside 0 to 8 gives an empty string. p_GetMzpVerze searches the same table in the other
// direction; the two must keep using the same positions.
QString TCteckaHlaseni2012::p_GetMzpVerzeText(TDSMzpVerze pVerze) {
    const int i = int(pVerze);
    return i >= 0 && i < 9 ? QString::fromUtf8(DS_MzpVerzeNazvy[i]) : QString();
}

// ---------------------------------------------------------------------------
// Recognition

TDSMzpVerze TCteckaHlaseni2012::p_GetMzpVerze() {
    // Recognition goes from the base class to the data-standard handler and then to the version
    // written in the envelope. The first one that knows the file decides.
    const TDSMzpVerze base = TCteckaHlaseni::p_GetMzpVerze();
    if (base != TDSMzpVerze::mvUnknown) return base;

    // An envelope whose header holds a bare "&" does not load: its copy in the work
    // folder is repaired first, so that it can be recognised at all. The document that
    // loaded is the one read below (the file is not loaded twice).
    QDomDocument doc;
    // The result is kept because it decides below whether the document has to be loaded again from
    // the repaired copy.
    const bool nacten = loadXml(FFileTmp, doc);
    if (!nacten) p_OpravXml(FFileTmp);

    // Called after the repair so that the handler sees a file that can be parsed. Without a
    // handler the type stays unknown and the envelope's own version is tried. The type is kept in
    // a member because p_PripravSoubor later passes it to the conversion.
    FDS2012HlaseniType = DS2012_GetHlaseniTypeHandler ? DS2012_GetHlaseniTypeHandler(FFileTmp) : hlasUnknown;
    // Has to come before the general test below: this type is an envelope and takes the 2011
    // route. As DS2012_02 it would reach p_PrevedDS2012, which raises for a type it does not list.
    if (FDS2012HlaseniType == hlasMzp3) {
        FMzpVerze = TDSMzpVerze::MZP_ODPADY_2011_A_S;
        return FMzpVerze;
    }
    if (FDS2012HlaseniType != hlasUnknown) {
        FMzpVerze = TDSMzpVerze::DS2012_02;
        return FMzpVerze;
    }

    // When the first load succeeded, the condition ends at its first half and doc is used as it
    // is. Otherwise the repaired copy is read, and a second failure means that the version is
    // unknown.
    if (!nacten && !loadXml(FFileTmp, doc)) {
        FMzpVerze = TDSMzpVerze::mvUnknown;
        return FMzpVerze;
    }
    const QDomElement root = topElement(doc, {"F_ODPHLAS_S", "f_odphlas_s", "F_ODPHLAS_U", "f_odphlas_u"});
    if (root.isNull()) return TDSMzpVerze::mvUnknown;
    const QDomElement popis = root.firstChildElement(QStringLiteral("popis"));
    if (popis.isNull()) return TDSMzpVerze::mvUnknown;
    const QString verze = popis.attribute(QStringLiteral("mzp_verze"));
    // The position of the name is taken as the value: each name gives the value one
    // place before its namesake, as the older envelopes have always been read.
    FMzpVerze = TDSMzpVerze::mvUnknown;
    // A name found at index 3 becomes the value 3, and p_GetMzpVerzeText gives the same name back
    // for it, so the question about the old format shows the text that stood in the file. A name
    // that is not in the table leaves mvUnknown.
    for (int i = 0; i < 9; ++i)
        if (verze == QString::fromUtf8(DS_MzpVerzeNazvy[i])) {
            FMzpVerze = TDSMzpVerze(i);
            break;
        }
    return FMzpVerze;
}

// ---------------------------------------------------------------------------
// Preparation

bool TCteckaHlaseni2012::p_PripravSoubor() {
    // The version picks one of three routes. The data-standard route stands outside the try block,
    // so its exceptions pass through; in the two envelope routes an exception ends as an error box
    // and false.
    if (!TCteckaHlaseni::p_PripravSoubor()) return false;
    // A data-standard report fills the work tables itself (no text files); its errors
    // go to the caller.
    if (FMzpVerze == TDSMzpVerze::DS2012_02) {
        // Its rows counted before the conversion fills a work table: a report longer than
        // a shown one may be is refused in its box.
        if (!p_StranySouboruStaci()) return false;
        return p_PrevedDS2012(FFileTmp, FDS2012HlaseniType);
    }
    try {
        if (FMzpVerze == TDSMzpVerze::MZP_ODPADY_2011_A_S) {
            QString archiv;
            QByteArray data;
            // Reading only fills FHlaseni2011 and hands over the archive's name and decoded bytes;
            // nothing is written to disk yet. The older envelopes differ: p_NactiStareHlaseni
            // unpacks its archive itself.
            if (!p_NactiHlaseni2011(FFileTmp, archiv, data)) return false;
            p_PrevedHlaseni2011();
            // Unpacked once the reporter is known: its form decides what the estimate counts.
            if (!archiv.isEmpty() && !p_UlozARozbalArchiv(archiv, data, nullptr)) return false;
        } else {
            if (!FNevarovatPredStarymFormatem) {
                const QString q = QStringLiteral("Hlášení je ve starém formátu (verze: %1)!\r\n\r\nPřejete si pokračovat?")
                                      .arg(p_GetMzpVerzeText(FMzpVerze));
                // "No" is the default button, and an answer other than "Yes" stops the reading.
                if (RIdiro::DA_MessageBoxStr(q, RIdiro::rsDotaz(),
                                             RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) !=
                    RIdiro::IDYES)
                    return false;
            }
            if (!p_NactiStareHlaseni(FFileTmp)) return false;
        }
    } catch (const std::exception& e) {
        info(QStringLiteral("XML obálku se nepodařilo přečíst, soubor zřejmě není validní!\r\n\r\nText chyby:\r\n\r\n%1")
                 .arg(DAerror::DA_ExceptionMessage(e)),
             QStringLiteral("Chyba"));
        return false;
    }
    // Both envelope routes must leave this file in the work folder. The check also catches an
    // envelope that names no archive: its unpacking is skipped without an error, so the absence of
    // data shows up here.
    const QString firma = FPathTmp + QStringLiteral("firma.txt");
    if (!QFileInfo(firma).isFile()) {
        info(QStringLiteral("Nelze zpracovat data!\r\nNebyl nalezen soubor '%1'.").arg(firma));
        return false;
    }
    return true;
}

bool TCteckaHlaseni2012::p_PrevedDS2012(const QString& pSoubor, TDS2012HlaseniType pTyp) {
    // There are three kinds of outcome: a message and false, the handler's own result, or an
    // exception for a type that cannot be converted.
    switch (pTyp) {
        case hlasUnknown:
            info(QStringLiteral("Nebyl rozpoznán typ importu!"));
            return false;
        case hlasProd:
        case hlasProdAv:
        case hlasProdEl:
        case hlasSkl:
        case hlasZar:
        case hlasDo:
            // Without an installed handler the break leads to the same exception as an unsupported
            // type.
            if (!DS2012_PrevedHandler) break;
            return DS2012_PrevedHandler(*this, pSoubor, pTyp);
        case hlasIrz:
            // Nothing is converted, so nothing can be shown: the reading ends with the
            // warning (not with an error about a missing report after it).
            RIdiro::DA_BoxWarn(QStringLiteral("Irz hlášení nelze zobrazit!"));
            return false;
        default: break;
    }
    throw DAerror::Exception(QStringLiteral("Nepodporovaný typ hlášení!"));
}

bool TCteckaHlaseni2012::p_UlozARozbalArchiv(const QString& pNazev, const QByteArray& pData, bool* pUlozeno) {
    // Only the file-name part of the name given by the envelope is used: the archive
    // stays in the work folder whatever path the envelope names.
    QString name = pNazev;
    // With both kinds of slash made equal, "C:\data\rok.zip" gives "rok.zip". A name without a
    // slash stays whole, because lastIndexOf returns -1 and the cut starts at 0. Trimming comes
    // before the test for an empty name, so a name of spaces also becomes "hlaseni.zip".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("hlaseni.zip");
    FFileZip = FPathTmp + name;
    // exists() follows a link and is false when its target is missing, so links are asked about
    // separately. The old entry must go because NewOnly below refuses to open a name that is
    // already taken.
    if (QFileInfo(FFileZip).exists() || QFileInfo(FFileZip).isSymLink()) QFile::remove(FFileZip);
    QFile f(FFileZip);
    // A write that stores fewer bytes than given counts as a failure, just like an error, which
    // returns -1.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(pData) != pData.size())
        throw DAerror::Exception(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(FFileZip, f.errorString()));
    // Closing flushes the buffered data, so the counting and unpacking below find the complete
    // archive on disk.
    f.close();
    // Set as soon as the archive is written. It therefore says that the data was saved, not that
    // it was unpacked, and can be true although the method returns false.
    if (pUlozeno) *pUlozeno = true;
    // Its rows counted in the archive: an envelope longer than a shown report may be is
    // refused in its box before anything of it is unpacked.
    if (!p_StranyObalkyStaci()) return false;
    return TDAZip::p_UnZip(FPathTmp + QFileInfo(FFileZip).fileName(), FPathTmp);
}

// Fills FHlaseni2011 and returns the archive through its parameters. Exceptions raised inside do
// not leave the method: they end in the general message and false, at which point FHlaseni2011 may
// be partly filled.
bool TCteckaHlaseni2012::p_NactiHlaseni2011(const QString& pFile, QString& pArchiv, QByteArray& pData) {
    try {
        QDomDocument doc;
        QString err;
        if (!loadXml(pFile, doc, &err)) throw DAerror::Exception(err);
        QDomElement root = topElement(doc, {"f_odphlas_s", "F_ODPHLAS_S"});
        if (!root.isNull()) {
            FHlaseni2011.TypHlas = 1;
        } else {
            root = topElement(doc, {"f_odphlas_u", "F_ODPHLAS_U"});
            if (root.isNull()) {
                info(kNeshoda);
                return false;
            }
            FHlaseni2011.TypHlas = 2;
        }
        FHlaseni2011.Revision = root.attribute(QStringLiteral("revision"));
        FHlaseni2011.Version = root.attribute(QStringLiteral("version"));
        const QDomElement rdh = root.firstChildElement(QStringLiteral("radneDoplneneHlaseni"));
        // An empty number is what later marks a regular report: p_PrevedHlaseni2011 derives Radne
        // from it. Clearing also removes a number left from an earlier reading. When neither
        // element is present, the lookup gives an empty string and the report counts as regular.
        if (!rdh.firstChildElement(QStringLiteral("radne")).isNull())
            FHlaseni2011.EvidencniCisloOpravnehoHlaseni.clear();
        else
            FHlaseni2011.EvidencniCisloOpravnehoHlaseni =
                rdh.firstChildElement(QStringLiteral("doplnene")).firstChildElement(QStringLiteral("evidencniCislo")).text();

        const QDomElement popis = root.firstChildElement(QStringLiteral("popis"));
        if (popis.isNull()) {
            info(kBezPopisu);
            return false;
        }
        FHlaseni2011.Datum = xmlDate(popis.attribute(QStringLiteral("mzp_datum")));
        FHlaseni2011.Verze = popis.attribute(QStringLiteral("mzp_verze"));
        FHlaseni2011.Orp = popis.attribute(QStringLiteral("mzp_orp"));
        FHlaseni2011.Res = popis.attribute(QStringLiteral("mzp_res"));
        FHlaseni2011.Jmeno = popis.attribute(QStringLiteral("mzp_jmeno"));
        FHlaseni2011.Prijmeni = popis.attribute(QStringLiteral("mzp_prijmeni"));
        FHlaseni2011.TelefonPredvolba = popis.attribute(QStringLiteral("mzp_telpred"));
        FHlaseni2011.Telefon = popis.attribute(QStringLiteral("mzp_tel"));
        FHlaseni2011.Email = popis.attribute(QStringLiteral("mzp_email"));

        const QDomElement ode = popis.firstChildElement(QStringLiteral("odesilatel"));
        TDSMzp2011Odesilatel& o = FHlaseni2011.Odesilatel;
        o.KodHlaseni = childText(ode, "mzp_kod");
        o.TypSubjektu = childText(ode, "mzp_typ");
        o.Ico = childText(ode, "mzp_ic");
        o.KodZeme = childText(ode, "mzp_zeme");
        o.Provoz = childText(ode, "mzp_provoz");
        bool ok = false;
        // The year is the one field here whose content is checked. " 2011 " is trimmed and gives
        // 2011; a missing or empty year fails the conversion and the envelope is refused.
        o.Rok = childText(ode, "mzp_rok").trimmed().toInt(&ok);
        if (!ok)
            throw DAerror::EConvertError(
                QStringLiteral("'%1' není platná celočíselná hodnota.").arg(childText(ode, "mzp_rok")));
        o.Poznamka = childText(ode, "mzp_pozn");
        const QDomElement s = ode.firstChildElement(QStringLiteral("mzp_sidlo"));
        o.Sidlo.Nazev = childText(s, "mzp_snazev");
        o.Sidlo.CisloPopisne = childText(s, "mzp_scp");
        o.Sidlo.CisloOrientacni = childText(s, "mzp_sco");
        o.Sidlo.Misto = childText(s, "mzp_smisto");
        o.Sidlo.Psc = childText(s, "mzp_spsc");
        o.Sidlo.Zuj = childText(s, "mzp_siczuj");
        const QDomElement p = ode.firstChildElement(QStringLiteral("mzp_provozovna"));
        o.Provozovna.Nazev = childText(p, "mzp_nazev");
        o.Provozovna.CisloPopisne = childText(p, "mzp_cp");
        o.Provozovna.CisloOrientacni = childText(p, "mzp_co");
        o.Provozovna.Misto = childText(p, "mzp_misto");
        o.Provozovna.Psc = childText(p, "mzp_psc");
        o.Provozovna.Zuj = childText(p, "mzp_iczuj");

        const QDomElement obsah = root.firstChildElement(QStringLiteral("obsah"));
        pArchiv = childText(obsah, "mzp_soubor");
        // A missing element gives an empty name and empty data. The caller unpacks nothing when
        // the name is empty.
        pData = ZIRiraz::DA_DecodeBase64(childText(obsah, "mzp_data").toLatin1());
    } catch (const std::exception&) {
        info(kNeshoda);
        return false;
    }
    return true;
}

// Copies the 2011 envelope into the fields the older envelopes fill directly, so that later steps
// need not know which kind was read. It must follow p_NactiHlaseni2011, whose results it uses.
bool TCteckaHlaseni2012::p_PrevedHlaseni2011() {
    const TDSMzp2011Popis& h = FHlaseni2011;
    FHlaseni.Version = h.Version;
    FHlaseni.Revision = h.Revision;
    FHlaseni.Radne = h.EvidencniCisloOpravnehoHlaseni.isEmpty();
    FHlaseni.EvidCis = h.EvidencniCisloOpravnehoHlaseni;
    FPrijemce.TypHlas = h.TypHlas;
    FPrijemce.Datum = h.Datum.isValid() ? DAFormatSettings::DateToStr(h.Datum) : QString();
    FPrijemce.Verze = h.Verze;
    FPrijemce.Res = h.Res;
    FPrijemce.Rok = QString::number(h.Odesilatel.Rok);
    FPrijemce.Pozn = h.Odesilatel.Poznamka;
    FPrijemce.Jmeno = h.Jmeno.isEmpty() ? h.Prijmeni : QStringLiteral("%1 %2").arg(h.Jmeno, h.Prijmeni);
    // The prefix "420" with the number "111" gives "(420)111"; without a prefix the number stands
    // alone, with no empty brackets.
    FPrijemce.Tel = h.TelefonPredvolba.isEmpty() ? h.Telefon : QStringLiteral("(%1)%2").arg(h.TelefonPredvolba, h.Telefon);
    FPrijemce.Email = h.Email;
    FPrijemce.Zdroj = h.Orp;
    FMzpOrpKodXmlHeader = FPrijemce.Zdroj;
    TDSOhlasovatel o;
    o.Kod = h.Odesilatel.KodHlaseni;
    o.Ic = h.Odesilatel.Ico;
    o.Zuj = h.Odesilatel.Provozovna.Zuj;
    o.Provoz = h.Odesilatel.Provoz;
    o.Nazev = h.Odesilatel.Provozovna.Nazev;
    o.KodZeme = h.Odesilatel.KodZeme;
    o.Rok = QString::number(h.Odesilatel.Rok);
    o.Pozn = h.Odesilatel.Poznamka;
    // A 2011 envelope has exactly one sender, so the list is rebuilt with a single entry. The
    // pointer is cleared first so that it does not refer to a reporter from the previous list.
    FExportOhlasovatel = nullptr;
    FOhlasovatele.clear();
    FOhlasovatele.push_back(o);
    // The stored entry is passed, not the local o: push_back made a copy, and the form's code has
    // to be set on the one in the list.
    return p_UrciMzpKod(FOhlasovatele.back(), o.Kod);
}

// Reads the header, the reporters and the archive of an envelope older than 2011 and unpacks the
// archive too. Known faults of the content get a message and false; a file that cannot be parsed
// even after the repair raises, and p_PripravSoubor shows the error.
bool TCteckaHlaseni2012::p_NactiStareHlaseni(const QString& pFile) {
    if (!QFileInfo(pFile).isFile()) {
        info(QStringLiteral("Soubor '%1' nenalezen!").arg(pFile));
        return false;
    }
    // Cleared at the start because p_UlozARozbalArchiv only ever sets it to true.
    FPrijemce.DataUlozena = false;
    FPrijemce.TypHlas = 0;

    QDomDocument doc;
    if (!loadXml(pFile, doc)) {
        p_OpravXml(pFile);
        QString err;
        doc = QDomDocument();
        if (!loadXml(pFile, doc, &err)) throw DAerror::Exception(err);
    }
    QDomElement root = topElement(doc, {"f_odphlas_s", "F_ODPHLAS_S"});
    if (!root.isNull()) {
        FPrijemce.TypHlas = 1;
    } else {
        root = topElement(doc, {"f_odphlas_u", "F_ODPHLAS_U"});
        if (root.isNull()) {
            info(kNeshoda);
            return false;
        }
        FPrijemce.TypHlas = 2;
    }
    const QDomElement popis = root.firstChildElement(QStringLiteral("popis"));
    if (popis.isNull()) {
        info(kBezPopisu);
        return false;
    }

    QString archiv;
    QByteArray data;
    try {
        FHlaseni = {};
        FHlaseni.Version = root.attribute(QStringLiteral("version"));
        FHlaseni.Revision = root.attribute(QStringLiteral("revision"));
        // Just version "2010" has the element that tells a regular report from a supplemented one,
        // and the date in the form "yyyy-mm-dd". The other versions keep the defaults of FHlaseni
        // and their date text as written.
        const bool v2010 = FHlaseni.Version == QLatin1String("2010");
        if (v2010) {
            const QDomElement rdh = root.firstChildElement(QStringLiteral("radneDoplneneHlaseni"));
            // The first recognised child decides; other elements before it are skipped.
            for (QDomElement c = rdh.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                const QString n = c.tagName().toLower();
                if (n == QLatin1String("radne")) {
                    FHlaseni.Radne = true;
                    break;
                }
                if (n == QLatin1String("doplnene")) {
                    FHlaseni.Radne = false;
                    FHlaseni.EvidCis = c.firstChildElement(QStringLiteral("evidencniCislo")).text();
                    break;
                }
            }
        }

        const QString datum = popis.attribute(QStringLiteral("mzp_datum"));
        if (v2010) {
            // "2010-03-05" gives 2010, 3 and 5 and is then written in the application's date
            // format. A zero part or an impossible day such as "2010-02-30" leaves the date empty
            // instead of stopping the reading.
            const int y = numberOrZero(datum.mid(0, 4)), m = numberOrZero(datum.mid(5, 2)), d = numberOrZero(datum.mid(8, 2));
            const QDate dt(y, m, d);
            FPrijemce.Datum = y && m && d && dt.isValid() ? DAFormatSettings::DateToStr(dt) : QString();
        } else {
            FPrijemce.Datum = datum;
        }
        // The inner try blocks catch a missing required attribute where it happens, so the message
        // can name it. The outer handler would show only a general text with the exception's
        // message.
        try {
            FPrijemce.Verze = requiredAttribute(popis, "mzp_verze");
        } catch (const std::exception&) {
            info(kNeshoda + QStringLiteral("\r\nChybí verze."));
            return false;
        }
        // The root decides which attribute identifies the source: type 1 requires mzp_orp, type 2
        // requires mzp_zdroj. Both end in Zdroj, from which FMzpOrpKodXmlHeader is set below.
        if (FPrijemce.TypHlas == 1) {
            try {
                FPrijemce.Zdroj = requiredAttribute(popis, "mzp_orp");
            } catch (const std::exception&) {
                info(kNeshoda + QStringLiteral("\r\nChybí ORP."));
                return false;
            }
            FPrijemce.Res = popis.attribute(QStringLiteral("mzp_res"));
        } else {
            try {
                FPrijemce.Zdroj = requiredAttribute(popis, "mzp_zdroj");
            } catch (const std::exception&) {
                info(kNeshoda + QStringLiteral("\r\nChybí zdroj."));
                return false;
            }
            FPrijemce.Rok = popis.attribute(QStringLiteral("mzp_rok"));
            FPrijemce.Pozn = popis.attribute(QStringLiteral("mzp_pozn"));
        }
        FPrijemce.Jmeno = popis.attribute(QStringLiteral("mzp_jmeno"));
        FPrijemce.Tel = popis.attribute(QStringLiteral("mzp_tel"));
        FPrijemce.Email = popis.attribute(QStringLiteral("mzp_email"));
        FMzpOrpKodXmlHeader = FPrijemce.Zdroj;

        FExportOhlasovatel = nullptr;
        FOhlasovatele.clear();
        // Each child element of popis becomes one reporter, whatever its name. Its fields are
        // matched in lower case, unknown ones are ignored, and a repeated field keeps its last
        // value.
        for (QDomElement c = popis.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            TDSOhlasovatel o;
            for (QDomElement v = c.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
                const QString n = v.tagName().toLower();
                if (n == QLatin1String("mzp_kod")) o.Kod = v.text();
                else if (n == QLatin1String("mzp_ic")) o.Ic = v.text();
                else if (n == QLatin1String("mzp_iczuj")) o.Zuj = v.text();
                else if (n == QLatin1String("mzp_provoz")) o.Provoz = v.text();
                else if (n == QLatin1String("mzp_nazev")) o.Nazev = v.text();
                else if (n == QLatin1String("mzp_rok")) o.Rok = v.text();
                else if (n == QLatin1String("mzp_pozn")) o.Pozn = v.text();
            }
            FOhlasovatele.push_back(o);
            // One unsupported code ends the whole reading, even when earlier reporters were
            // accepted. An element without mzp_kod has an empty code and is refused the same way.
            if (!p_UrciMzpKod(FOhlasovatele.back(), o.Kod)) return false;
        }

        const QDomElement obsah = root.firstChildElement(QStringLiteral("obsah"));
        if (obsah.isNull()) throw DAerror::Exception(QStringLiteral("Chybí element obsah."));
        // The contents are taken by position, not by name: the first child holds the archive's
        // name, the next one its base64 data. A missing second element gives empty data, and
        // DataPripojena is then false.
        const QDomElement first = obsah.firstChildElement();
        FPrijemce.NazevSouboru = first.text();
        data = ZIRiraz::DA_DecodeBase64(first.nextSiblingElement().text().toLatin1());
        FPrijemce.DataPripojena = !data.isEmpty();
        archiv = FPrijemce.NazevSouboru;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(kNeshoda + QStringLiteral("\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
    // Done after the try block, so a failed write is not reported as a wrong structure but reaches
    // p_PripravSoubor with its own text.
    if (!archiv.isEmpty() && !p_UlozARozbalArchiv(archiv, data, &FPrijemce.DataUlozena)) return false;
    if (FHlaseni.Version.isEmpty()) FHlaseni.Version = QStringLiteral("MZP_ODPADY_2009_A_S");
    return true;
}

// Moves the file aside within its folder and writes it again under its original name, with "&"
// escaped in the header. There is no result; callers find out by loading the file again.
void TCteckaHlaseni2012::p_OpravXml(const QString& pFile) {
    const QString repair = QFileInfo(pFile).absolutePath() + QStringLiteral("/xmlrepair.xml");
    // A leftover from an earlier run has to go first, because QFile::rename does not overwrite an
    // existing file.
    QFile::remove(repair);
    // Declared before the two QFile objects and therefore destroyed after them, so the side copy
    // is already closed when it is removed. It runs on the early returns as well.
    struct Cleanup {
        QString path;
        ~Cleanup() { QFile::remove(path); }
    } cleanup{repair};
    if (!QFile::rename(pFile, repair)) return;
    QFile in(repair);
    QFile out(pFile);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    bool header = true;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        if (header) {
            // Tested before the line is changed. The line with "<obsah>" is itself still escaped,
            // and the lines after it, which carry the archive's data, are copied unchanged. A
            // header line "A & B" becomes "A &amp; B".
            const bool last = line.contains("<obsah>");
            line.replace("&", "&amp;");
            if (last) header = false;
        }
        if (out.write(line) != line.size()) break;
    }
}

bool TCteckaHlaseni2012::p_UrciMzpKod(TDSOhlasovatel& pOhlasovatel, const QString& pKod) {
    // Set first, so that a refused code leaves the reporter marked as unknown.
    pOhlasovatel.MzpKod = TDSMzpKod::mkUnknown;
    // Codes are compared in upper case, so "f_odp_zar" is accepted as F_ODP_ZAR. Most forms have
    // two codes, a name and a numbered one, that lead to the same value; ODP-24-383-2001 has just
    // the numbered one.
    const QString k = pKod.toUpper();
    if (k == QLatin1String("F_ODP_PROD") || k == QLatin1String("ODP-20-383-2001"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_PROD;
    else if (k == QLatin1String("F_ODP_PROD_EL") || k == QLatin1String("ODP-08-352-2005"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_PROD_EL;
    else if (k == QLatin1String("F_ODP_PROD_AV") || k == QLatin1String("ODP-04-352-2008"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_PROD_AV;
    else if (k == QLatin1String("F_ODP_ZAR") || k == QLatin1String("ODP-22-383-2001"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_ZAR;
    else if (k == QLatin1String("F_ODP_SKL") || k == QLatin1String("ODP-23-383-2001"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_SKL;
    else if (k == QLatin1String("ODP-24-383-2001"))
        pOhlasovatel.MzpKod = TDSMzpKod::ODP_24_383_2001;
    else if (k == QLatin1String("F_ODP_DO") || k == QLatin1String("ODP-27-383-2001"))
        pOhlasovatel.MzpKod = TDSMzpKod::F_ODP_DO;
    else {
        // Shows the code as it stood in the envelope, not its upper-case form, so the user can
        // find it in the file.
        info(QStringLiteral("Datový standard ve verzi '%1' není podporován!").arg(pKod));
        return false;
    }
    return true;
}
