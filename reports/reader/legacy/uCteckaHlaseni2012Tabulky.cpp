// uCteckaHlaseni2012Tabulky: the work tables of the older reports and the import of
// the fixed-column text files of their archives.
#include <QFile>
#include <QFileInfo>

#include "Cp1250.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAwait.h"
#include "RIdiro.h"
#include "uCteckaHlaseni2012.h"

using db::FieldType;

namespace {

// One-letter aliases keep the rows of the layout tables below short. The type chosen here decides
// how hodnotaTypu converts a column's text and whether a malformed value stops the import.
constexpr FieldType T = FieldType::VarChar;
constexpr FieldType I = FieldType::Integer;
constexpr FieldType F = FieldType::Double;
constexpr FieldType D = FieldType::Date;
constexpr FieldType L = FieldType::BigInt;

// Each row gives the start position counted from 1, the width, a third number, the table column
// and its type. {9, 6, 0, "FIR_ZUJ", T} covers characters 9 to 14, and the next row starts at 15.
// FIR_PRO at 15, width 12, is also cut out by hand in p_NactiSoubor, so the two must move
// together.
const TDSTxtDef kFirma[] = {
    {1, 8, 0, "FIR_KOD", T},      {9, 6, 0, "FIR_ZUJ", T},      {15, 12, 0, "FIR_PRO", T},
    {27, 1, 0, "FIR_TYP", T},     {28, 3, 0, "FIR_FORMA", T},   {31, 60, 0, "FIR_NAZEV", T},
    {91, 6, 0, "FIR_OKEC", T},    {97, 12, 0, "FIR_EVID", T},   {109, 1, 0, "FIR_HLASI", T},
    {110, 48, 0, "FIR_ULICE", T}, {158, 48, 0, "FIR_OBEC", T},  {206, 5, 0, "FIR_PSC", T},
    {211, 4, 0, "FIR_ORP", T},    {215, 15, 2, "FIR_SOURX", F}, {230, 15, 2, "FIR_SOURY", F},
    {245, 30, 0, "FIR_OSOBA", T}, {275, 15, 0, "FIR_TEL", T},   {290, 15, 0, "FIR_FAX", T},
    {305, 40, 0, "FIR_EMAIL", T}, {345, 4, 0, "FIR_POCET", I},  {349, 4, 0, "FIR_POCVOZ", I},
    {353, 1, 0, "FIR_ZAPOJ", T},  {354, 3, 0, "FIR_PROCENT", T}, {357, 300, 0, "FIR_POZN", T},
};

// ODP_KOD has to stand before ODP_KTG, because p_NactiRadek looks up the catalogue category by the
// code it has just stored. ODP_VRKKTG at position 57 is read directly by p_JeRadekVraku as well.
// ODP_MNPLUS is text, so its digits are kept as written and only the decimal mark is changed
// later.
const TDSTxtDef kOdpad[] = {
    {1, 8, 0, "ODP_EVIDKOD", T},  {9, 6, 0, "ODP_EVIDZUJ", T},   {15, 12, 0, "ODP_EVIDPRO", T},
    {27, 4, 0, "ODP_ROK", I},     {31, 6, 0, "ODP_KOD", T},      {37, 1, 0, "ODP_KTG", T},
    {38, 15, 6, "ODP_MNPLUS", T}, {53, 4, 0, "ODP_ZPNAKL", T},   {57, 1, 0, "ODP_VRKKTG", T},
    {58, 5, 0, "ODP_VRKPOCET", T}, {63, 1, 0, "ODP_ZVRAK", T},   {64, 1, 0, "ODP_ELSKUP", T},
    {65, 200, 0, "ODP_UPRES", T}, {265, 8, 0, "ODP_PARTKOD", T}, {273, 6, 0, "ODP_PARTZUJ", T},
    {279, 12, 0, "ODP_PARTPRO", T},
};

const TDSTxtDef kKaly[] = {
    {1, 8, 0, "KAL_FIRKOD", T},       {9, 6, 0, "KAL_FIRZUJ", T},       {15, 12, 0, "KAL_FIRPRO", T},
    {27, 4, 0, "KAL_ROK", I},         {31, 10, 3, "KAL_SUSINA", F},     {41, 10, 3, "KAL_PH", F},
    {51, 10, 3, "KAL_CD", F},         {61, 10, 3, "KAL_CU", F},         {71, 10, 3, "KAL_HG", F},
    {81, 10, 3, "KAL_PB", F},         {91, 10, 3, "KAL_ZN", F},         {101, 10, 3, "KAL_AS", F},
    {111, 10, 3, "KAL_CR", F},        {121, 10, 3, "KAL_NI", F},        {131, 10, 3, "KAL_AOX", F},
    {141, 10, 3, "KAL_PCB", F},       {151, 10, 0, "KAL_ENTMIN", I},    {161, 10, 0, "KAL_ENTMAX", I},
    {171, 10, 0, "KAL_TKBMIN", I},    {181, 10, 0, "KAL_TKBMAX", I},    {191, 10, 0, "KAL_SALPOZITIV", I},
    {201, 10, 0, "KAL_SALNEGATIV", I},
};

// The landfill layout; the capacity columns are 64-bit integers (floats for DS2012).
std::vector<TDSTxtDef> skladkaLayout(bool ds2012) {
    // The type matters when reading: an integer column refuses "1200.5" and the import stops with
    // an error, while a floating one can take it. Only the capacity columns change; positions and
    // widths are the same in both variants.
    const FieldType K = ds2012 ? F : L;
    return {
        {1, 10, 0, "SKA_IDENT", T},       {11, 8, 0, "SKA_FIRKOD", T},       {19, 6, 0, "SKA_FIRZUJ", T},
        {25, 12, 0, "SKA_FIRPRO", T},     {37, 4, 0, "SKA_ROK", I},          {41, 8, 0, "SKA_MAJKOD", T},
        {49, 6, 0, "SKA_MAJZUJ", T},      {55, 12, 0, "SKA_MAJPRO", T},      {67, 6, 0, "SKA_ZUJ", T},
        {73, 6, 0, "SKA_KTS", T},         {79, 3, 0, "SKA_KOD", T},          {82, 4, 0, "SKA_ROKZAHAJ", I},
        {86, 4, 0, "SKA_ROKUKONC", I},    {90, 120, 0, "SKA_NAZEV", T},      {210, 1, 0, "SKA_PLYNCERP", T},
        {211, 120, 0, "SKA_PLYNVYUZ", T}, {331, 1, 0, "SKA_REKPROB", T},     {332, 10, 0, "SKA_DATUKONCREK", D},
        {342, 10, 0, "SKA_DATZNOVA", D},  {352, 1, 0, "SKA_SKUPVICE", T},    {353, 4, 0, "SKA_SKUP1", T},
        {357, 4, 0, "SKA_SKUP2", T},      {361, 4, 0, "SKA_SKUP3", T},       {365, 4, 0, "SKA_SKUPO", T},
        {369, 11, 0, "SKA_KAPPROJ1", K},  {380, 11, 0, "SKA_KAPPROJ2", K},   {391, 11, 0, "SKA_KAPPROJ3", K},
        {402, 11, 0, "SKA_KAPPROJO", K},  {413, 11, 0, "SKA_KAPVOLN1", K},   {424, 11, 0, "SKA_KAPVOLN2", K},
        {435, 11, 0, "SKA_KAPVOLN3", K},  {446, 11, 0, "SKA_KAPVOLNO", K},   {457, 11, 0, "SKA_KAPPLAN1", K},
        {468, 11, 0, "SKA_KAPPLAN2", K},  {479, 11, 0, "SKA_KAPPLAN3", K},   {490, 11, 0, "SKA_KAPPLANO", K},
        {501, 15, 2, "SKA_FINREZ", F},
    };
}

// ZAR_ROKUKONC and ZAR_KAPACITA are text although they look numeric, so any content is stored as
// it stands and cannot fail the line.
const TDSTxtDef kZarizeni[] = {
    {1, 10, 0, "ZAR_IDENT", T},      {11, 8, 0, "ZAR_FIRKOD", T},      {19, 6, 0, "ZAR_FIRZUJ", T},
    {25, 12, 0, "ZAR_FIRPRO", T},    {37, 4, 0, "ZAR_ROK", I},         {41, 8, 0, "ZAR_MAJKOD", T},
    {49, 6, 0, "ZAR_MAJZUJ", T},     {55, 12, 0, "ZAR_MAJPRO", T},     {67, 6, 0, "ZAR_ZUJ", T},
    {73, 3, 0, "ZAR_KOD", T},        {76, 1, 0, "ZAR_MOBILNI", T},     {77, 120, 0, "ZAR_TECHPOP", T},
    {197, 120, 0, "ZAR_TECHVYR", T}, {317, 10, 0, "ZAR_DATPOVOL", D},  {327, 10, 0, "ZAR_DATZAHAJ", D},
    {337, 4, 0, "ZAR_ROKUKONC", T},  {341, 11, 0, "ZAR_KAPACITA", T},  {352, 10, 0, "ZAR_DATZNOVA", D},
};

const TDSTxtDef kSklad[] = {
    {1, 10, 0, "SKD_IDENT", T},    {11, 8, 0, "SKD_FIRKOD", T},   {19, 6, 0, "SKD_FIRZUJ", T},
    {25, 12, 0, "SKD_FIRPRO", T},  {37, 4, 0, "SKD_ROK", I},      {41, 8, 0, "SKD_MAJKOD", T},
    {49, 6, 0, "SKD_MAJZUJ", T},   {55, 12, 0, "SKD_MAJPRO", T},  {67, 6, 0, "SKD_ZUJ", T},
    {73, 3, 0, "SKD_KOD", T},      {76, 10, 0, "SKD_DATZAHAJ", D}, {86, 10, 0, "SKD_DATUKONC", D},
    {96, 11, 0, "SKD_KAPACITA", F},
};

// The first column starts at 11, so the first ten characters of the line go into no column. The
// same layout serves the tables of povodpzar.txt and povodpskd.txt.
const TDSTxtDef kPovOdp[] = {
    {11, 6, 0, "POZ_KOD", T},
    {17, 1, 0, "POZ_KTG", T},
    {18, 200, 0, "POZ_UPRES", T},
};

// The length is deduced from the array type at compile time, so adding a row to a layout needs no
// count to be changed. It accepts real arrays only, not pointers.
template <size_t N>
constexpr int count(const TDSTxtDef (&)[N]) {
    return int(N);
}

// Builds an empty table from a layout plus extra columns. The fields and the index are declared
// first and createDataSet comes last; an empty index string leaves the table without one. The
// caller owns the result.
std::unique_ptr<db::DataSet> newTable(const TDSTxtDef* def, int n, const QList<std::pair<QString, FieldType>>& extra,
                                      const QString& index) {
    auto ds = std::make_unique<db::DataSet>();
    for (int i = 0; i < n; ++i) {
        const TDSTxtDef& d = def[i];
        const QString name = QLatin1String(d.DataField);
        // A text column holds its value whole: a line of an older envelope is bounded by
        // its layout already, and a data-standard report's value (a name or an e-mail
        // longer than the text file's column, the category "O/N", the equipment group 10)
        // prints as the report gives it. The permitted waste's category code keeps its one
        // character (of "O_N" the "O"); what prints is the category text beside it.
        ds->addField(name, d.DataType, name == QLatin1String("POZ_KTG") ? d.Length : 0);
    }
    // Extra columns are absent from the layout, so p_NactiRadek never fills them from a line;
    // other code has to supply their values.
    for (const auto& e : extra) ds->addField(e.first, e.second);
    if (!index.isEmpty()) {
        ds->addIndex(QStringLiteral("idxHlas"), index);
        ds->setIndexName(QStringLiteral("idxHlas"));
    }
    ds->createDataSet();
    return ds;
}

// ODP_MNMINUS, ODP_TXT and ODP_PARTTXT are filled by p_DoplnOdpad before the row is posted,
// ODP_PORADI by p_OdpadyPoradi after the whole file is in. Both waste tables use this list, so the
// same completions work on either.
const QList<std::pair<QString, FieldType>> odpadExtra() {
    return {{QStringLiteral("ODP_PORADI"), T},
            {QStringLiteral("ODP_MNMINUS"), T},
            {QStringLiteral("ODP_TXT"), T},
            {QStringLiteral("ODP_PARTTXT"), T}};
}

// The two landfill layouts, made once.
std::vector<TDSTxtDef>& skladkaDef(bool ds2012) {
    // The callers pass on data() pointers into these vectors, so the vectors must not be resized
    // or reassigned after the first call.
    static std::vector<TDSTxtDef> a = skladkaLayout(false), b = skladkaLayout(true);
    return ds2012 ? b : a;
}

// Catalogue category and the value read: "O/N" when they differ. An unknown catalogue
// number (no category) keeps the value read.
QString kategorie(const QString& katalog, const QString& hodnota) {
    // Catalogue "O" with the value "N" gives "O/N", "N" with "N" stays "N", and with no catalogue
    // category the value "N" comes back alone.
    if (katalog.isEmpty() || katalog == hodnota) return hodnota.isEmpty() ? katalog : hodnota;
    return QStringLiteral("%1/%2").arg(katalog, hodnota);
}

bool is99(const QString& kod) {
    // Tests the fifth and sixth characters: "200199" qualifies, "200101" does not. A code shorter
    // than five characters yields an empty piece and so false.
    return kod.mid(4, 2) == QLatin1String("99");
}

// The columns the import reads by rules of their own (counts, the category, the wreck's
// mark), which take whatever text they hold.
bool vlastniPravidlo(const QString& name) {
    // Each name listed here needs its own branch in p_NactiRadek; without one the column's text
    // would be dropped silently. p_RadekSeNacte skips the same names, since their content cannot
    // make a line fail.
    return name == QLatin1String("FIR_POCET") || name == QLatin1String("FIR_PROCENT") ||
           name == QLatin1String("ODP_VRKPOCET") || name == QLatin1String("ODP_KTG") ||
           name == QLatin1String("ODP_ZVRAK");
}

// These are exactly the types for which hodnotaTypu can return false, dates included. A type added
// to one switch with a failing conversion has to be added here too, or p_RadekSeNacte would accept
// lines that p_NactiRadek rejects.
bool jeCislo(FieldType t) {
    switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric:
        case FieldType::Date:
        case FieldType::Timestamp:
            return true;
        default:
            return false;
    }
}

// The value of a column's text (not empty) in the column's type; false for a text that is
// no number or date of it.
bool hodnotaTypu(const QString& s, FieldType type, const DAFormatSettings::TFormatSettings& fs,
                 QVariant& out) {
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt: {
            bool ok = false;
            // The whole text must be an integer that fits 64 bits: "12" passes, "12a" and "12.0"
            // do not. On failure out keeps its former value.
            const qint64 v = s.toLongLong(&ok);
            if (ok) out = v;
            return ok;
        }
        case FieldType::Boolean:
            // Any text other than "1" counts as false, so this conversion cannot fail.
            out = s == QLatin1String("1");
            return true;
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            // A decimal point is accepted even where the system format uses a comma: "12.50"
            // becomes "12,50" before parsing. With another separator the text goes to the parser
            // unchanged.
            QString t = s;
            if (fs.DecimalSeparator == QLatin1Char(',')) t.replace(QLatin1Char('.'), QLatin1Char(','));
            double v = 0;
            if (!DAFormatSettings::TryStrToFloat(t, v, fs)) return false;
            out = v;
            return true;
        }
        case FieldType::Date:
        case FieldType::Timestamp: {
            QDate v;
            // The text must match the date format of fs. A Timestamp column gets a plain date too,
            // without a time of day.
            if (!DAFormatSettings::TryStrToDate(s, v, fs)) return false;
            out = v;
            return true;
        }
        default:
            out = s;
            return true;
    }
}

QString chybaTypu(const QString& s, const QString& name, FieldType type) {
    // The groups mirror hodnotaTypu. The default wording speaks of an integer because, after
    // numbers and dates, only the integer types can still fail there.
    switch (type) {
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric:
            return QStringLiteral("'%1' není platné číslo (%2).").arg(s, name);
        case FieldType::Date:
        case FieldType::Timestamp:
            return QStringLiteral("'%1' není platné datum (%2).").arg(s, name);
        default:
            return QStringLiteral("'%1' není platná celočíselná hodnota (%2).").arg(s, name);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Tables

db::DataSet* TCteckaHlaseni2012::p_VytvorTabulku(int pDruh) {
    // Tables 0 to 3 are created once and later calls return the same table with the rows it
    // already holds. Tables 4 to 8 are replaced on every call, which destroys the previous one and
    // leaves earlier pointers to it dangling. The reader owns them all; the returned pointer is
    // only borrowed.
    switch (pDruh) {
        case 0:
            if (!dsvTblFirma)
                dsvTblFirma = newTable(kFirma, count(kFirma), {{QStringLiteral("FIR_PARTNERINDEX"), L}}, {});
            return dsvTblFirma.get();
        case 1:
            // ODP_KOD must stay first in the index: p_OdpadyPoradi numbers runs of equal codes and
            // needs them next to each other.
            if (!dsvTblOdpad)
                dsvTblOdpad = newTable(kOdpad, count(kOdpad), odpadExtra(),
                                       QStringLiteral("ODP_KOD;ODP_KTG;ODP_ZPNAKL;ODP_PARTKOD"));
            return dsvTblOdpad.get();
        case 2:
            if (!dsvTblKal) dsvTblKal = newTable(kKaly, count(kKaly), {}, {});
            return dsvTblKal.get();
        // The landfill and facility tables carry, beside their layouts, the site's municipality
        // and the owner's IČO as a report of the data standard gives them (the envelopes'
        // files have neither): the print's fallbacks where no built-in or firm row knows them.
        case 3:
            if (!dsvTblSkladka) {
                // The version is looked at only when the table is first created, so FMzpVerze has
                // to be set by then. p_NactiSoubor makes the same test when it picks the layout;
                // the two must agree, or the capacity values would not match their column type.
                const auto& def = skladkaDef(FMzpVerze == TDSMzpVerze::DS2012_02);
                dsvTblSkladka = newTable(def.data(), int(def.size()), {{QStringLiteral("SKA_OBEC"), T}, {QStringLiteral("SKA_MAJICO"), T}}, {});
            }
            return dsvTblSkladka.get();
        case 4:
            // Unlike table 1, this index also sorts by ODP_TXT, so rows of one code and category
            // are ordered by their text before the handling code and the partner.
            dsvTblOdpadAv = newTable(kOdpad, count(kOdpad), odpadExtra(),
                                     QStringLiteral("ODP_KOD;ODP_KTG;ODP_TXT;ODP_ZPNAKL;ODP_PARTKOD"));
            return dsvTblOdpadAv.get();
        case 5:
            dsvTblZarizeni = newTable(kZarizeni, count(kZarizeni), {{QStringLiteral("ZAR_OBEC"), T}, {QStringLiteral("ZAR_MAJICO"), T}}, {});
            return dsvTblZarizeni.get();
        case 6:
            // POZ_KTGTXT is part of the key although no file column feeds it; p_DoplnPovolenyOdpad
            // computes it before the row is posted.
            dsvTblPovOdpZar = newTable(kPovOdp, count(kPovOdp),
                                       {{QStringLiteral("POZ_TXT"), T}, {QStringLiteral("POZ_KTGTXT"), T}},
                                       QStringLiteral("POZ_KOD;POZ_KTGTXT"));
            return dsvTblPovOdpZar.get();
        case 7:
            dsvTblSklad = newTable(kSklad, count(kSklad), {}, {});
            return dsvTblSklad.get();
        case 8:
            dsvTblPovOdpSkd = newTable(kPovOdp, count(kPovOdp),
                                       {{QStringLiteral("POZ_TXT"), T}, {QStringLiteral("POZ_KTGTXT"), T}},
                                       QStringLiteral("POZ_KOD;POZ_KTGTXT"));
            return dsvTblPovOdpSkd.get();
        default:
            // An unknown number raises an error instead of giving a null pointer, so callers need
            // not test the result.
            throw DAerror::Exception(QStringLiteral("Chyba při vytváření datové tabulky!"));
    }
}

QString TCteckaHlaseni2012::p_NazevSouboru(int pDruh) {
    // These numbers are not those of p_VytvorTabulku: 4 means odpad.txt here but the dsvTblOdpadAv
    // table there. Several numbers share a file because p_NactiSoubor treats its lines
    // differently: 2 and 3 split firma.txt, 4 and 5 differ in where odpad.txt lines go.
    switch (pDruh) {
        case 1:
        case 2:
        case 3: return QStringLiteral("firma.txt");
        case 4:
        case 5: return QStringLiteral("odpad.txt");
        case 6: return QStringLiteral("zarizeni.txt");
        case 7: return QStringLiteral("povodpzar.txt");
        case 8: return QStringLiteral("skladka.txt");
        case 9: return QStringLiteral("sklad.txt");
        case 10: return QStringLiteral("povodpskd.txt");
        case 11: return QStringLiteral("kaly.txt");
        default: return {};
    }
}

std::vector<TDSTxtDef> TCteckaHlaseni2012::p_Rozlozeni(int pDruh) {
    // Copies the rows, so the caller may keep or change the result without touching the shared
    // layouts.
    auto v = [](const TDSTxtDef* d, int n) { return std::vector<TDSTxtDef>(d, d + n); };
    switch (pDruh) {
        case 2:
        case 3: return v(kFirma, count(kFirma));
        case 4:
        case 5: return v(kOdpad, count(kOdpad));
        case 6: return v(kZarizeni, count(kZarizeni));
        case 7:
        case 10: return v(kPovOdp, count(kPovOdp));
        // This gives the layout with integer capacities whatever FMzpVerze says, whereas
        // p_NactiSoubor chooses by the version.
        case 8: return skladkaDef(false);
        case 9: return v(kSklad, count(kSklad));
        case 11: return v(kKaly, count(kKaly));
        default: return {};
    }
}

// ---------------------------------------------------------------------------
// One line

bool TCteckaHlaseni2012::p_NactiRadek(const QString& pRadek, db::DataSet& pTabulka, int pPocet, const TDSTxtDef* pDef) {
    // The table must already stand on a row open for writing, which p_NactiSoubor ensures with
    // append. The method neither posts nor cancels; that is left to the caller.
    if (pRadek.isEmpty()) return false;
    const DAFormatSettings::TFormatSettings& fs = DAFormatSettings::SystemFormat();
    for (int i = 0; i < pPocet; ++i) {
        const TDSTxtDef& d = pDef[i];
        const QString name = QLatin1String(d.DataField);
        // Layout positions count from 1 and mid from 0, so ODP_KOD {31, 6} is mid(30, 6). A line
        // shorter than the layout is no error: mid past the end returns an empty string.
        const QString s = pRadek.mid(d.Position - 1, d.Length).trimmed();
        // A blank column is left unset rather than written as empty or zero. A layout column the
        // table does not have is passed over too.
        if (s.isEmpty() || pTabulka.fieldIndex(name) < 0) continue;
        if (!vlastniPravidlo(name)) {
            // What p_RadekSeNacte checks a line for.
            QVariant v;
            // The exception leaves the row half filled, so the caller has to cancel it.
            if (!hodnotaTypu(s, d.DataType, fs, v))
                throw DAerror::EConvertError(chybaTypu(s, name, d.DataType));
            pTabulka.setValue(name, v);
        } else if (name == QLatin1String("FIR_POCET")) {
            // A count that is no integer becomes null here instead of failing the line.
            bool ok = false;
            const int v = s.toInt(&ok);
            pTabulka.setValue(name, ok ? QVariant(v) : QVariant());
        } else if (name == QLatin1String("FIR_PROCENT") || name == QLatin1String("ODP_VRKPOCET")) {
            bool ok = false;
            // The number is parsed only as a test: zero and non-numbers become null, while any
            // other value is stored as the original text, so "05" stays "05".
            const qint64 v = s.toLongLong(&ok);
            pTabulka.setValue(name, ok && v != 0 ? QVariant(s) : QVariant());
        } else if (name == QLatin1String("ODP_KTG")) {
            // ODP_KOD is already in the row because its layout entry comes earlier. With catalogue
            // category "O" and "N" in the line, the column gets "O/N".
            pTabulka.setValue(name, kategorie(DS_NajdiKtl(pTabulka.asString(QStringLiteral("ODP_KOD"))).ktlKtg, s));
        } else if (name == QLatin1String("ODP_ZVRAK")) {
            // "X" is stored as "1" and any other non-blank mark as "0"; a blank mark never gets
            // here and stays unset.
            pTabulka.setValue(name, s == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // Matches SKA_MAJKOD, ZAR_MAJKOD and SKD_MAJKOD, whose codes are brought to eight places
        // with leading zeros. A blank code was skipped above and is not padded.
        if (name.contains(QLatin1String("_MAJKOD")))
            pTabulka.setValue(name, RIdiro::DA_PadLeft(QLatin1Char('0'), pTabulka.asString(name), 8));
    }
    return true;
}

// A dry run of p_NactiRadek that touches no table: it uses the same cut, the same exceptions and
// the same conversion, so its answer holds for the real read. Keep the two in step. Blank columns
// pass, and so does an empty line.
bool TCteckaHlaseni2012::p_RadekSeNacte(const QString& pRadek, const TDSTxtDef* pDef, int pPocet) {
    const DAFormatSettings::TFormatSettings& fs = DAFormatSettings::SystemFormat();
    for (int i = 0; i < pPocet; ++i) {
        const TDSTxtDef& d = pDef[i];
        if (!jeCislo(d.DataType)) continue;
        const QString name = QLatin1String(d.DataField);
        if (vlastniPravidlo(name)) continue;
        const QString s = pRadek.mid(d.Position - 1, d.Length).trimmed();
        QVariant v;
        if (!s.isEmpty() && !hodnotaTypu(s, d.DataType, fs, v)) return false;
    }
    return true;
}

bool TCteckaHlaseni2012::p_JeRadekVraku(const QString& pRadek) {
    // Offset 56 is position 57 of kOdpad, ODP_VRKKTG. The line is tested before any row exists,
    // because the answer decides which table gets the row.
    return pRadek.mid(56, 1).trimmed() == QLatin1String("V");
}

// ---------------------------------------------------------------------------
// Completions

QString TCteckaHlaseni2012::p_SpojNeprazdne(const QStringList& pCasti) {
    // Empty parts leave no stray comma: "CZ", "", "Praha" gives "CZ, Praha".
    QStringList out;
    for (const QString& s : pCasti)
        if (!s.isEmpty()) out << s;
    return out.join(QStringLiteral(", "));
}

// Searches dsvTblFirma, so the firms must be loaded before any waste line is completed; an unknown
// partner gives an empty text. The search also moves that table's current row.
QString TCteckaHlaseni2012::p_TextPartnera(const QString& pKod, const QString& pZuj, const QString& pProvoz) {
    TDSFirma f;
    if (!p_NajdiFirmu(pKod, pZuj, f, pProvoz)) return {};
    if (f.firTyp == QLatin1String("0")) return QStringLiteral("Občan bez IČO");
    if (f.firTyp == QLatin1String("2")) {
        // For this type the firm code is used as the country code. A country that is not found
        // gives an empty text, not the bare code.
        const QString zeme = DS_NajdiZemi(f.firKod);
        return zeme.isEmpty() ? QString() : QStringLiteral("%1, %2").arg(zeme, f.firKod);
    }
    if (f.firTyp == QLatin1String("3")) {
        // The built-in ZÚJ table holds only some rows: the municipality the file names.
        const QString obec = DS_NajdiZujNazev(f.firZuj);
        return QStringLiteral("Občané obce %1 (IČZÚJ: %2)").arg(obec.isEmpty() ? f.firObec : obec, f.firZuj);
    }
    // A firm without a code prints "CZ" in its place, so the text always starts with something.
    const QString kod = f.firKod.isEmpty() ? QStringLiteral("CZ") : f.firKod;
    // Type "5" differs from the remaining types only in showing firPro right after the code.
    if (f.firTyp == QLatin1String("5"))
        return p_SpojNeprazdne(
            {kod, f.firPro, f.firNazev, f.firUlice, f.firObec, f.firPsc, f.firOrp, f.firZuj});
    return p_SpojNeprazdne({kod, f.firNazev, f.firUlice, f.firObec, f.firPsc, f.firOrp, f.firZuj});
}

void TCteckaHlaseni2012::p_DoplnOdpad(db::DataSet& t) {
    // The comma replaces the point before the quantity may be moved, so both quantity columns end
    // up in the same notation. The row must still be open for writing, since the index columns
    // ODP_TXT and ODP_MNPLUS's companions are settled here.
    const QString mn = t.asString(QStringLiteral("ODP_MNPLUS"));
    if (!mn.isEmpty()) t.setValue(QStringLiteral("ODP_MNPLUS"), QString(mn).replace(QLatin1Char('.'), QLatin1Char(',')));
    const TDSNak nak = DS_NajdiNakl(t.asString(QStringLiteral("ODP_ZPNAKL")));
    // The file has one quantity column and the handling code decides its side: without nakPlus,
    // "12.5" ends as "12,5" in ODP_MNMINUS and ODP_MNPLUS becomes null.
    if (!nak.nakPlus) {
        t.setValue(QStringLiteral("ODP_MNMINUS"), t.value(QStringLiteral("ODP_MNPLUS")));
        t.setValue(QStringLiteral("ODP_MNPLUS"), QVariant());
    }
    const QString kod = t.asString(QStringLiteral("ODP_KOD"));
    const TDSKtl ktl = DS_NajdiKtl(kod);
    const QString upres = t.asString(QStringLiteral("ODP_UPRES"));
    if (!upres.isEmpty()) {
        // A wreck prints the file's text alone. For a code ending in 99 with a catalogue name the
        // text is appended, as in "name / text". For other codes ODP_TXT stays empty here and the
        // step below fills it.
        if (RIdiro::DA_OdpadJeVrak(kod)) t.setValue(QStringLiteral("ODP_TXT"), upres);
        else if (is99(kod) && !ktl.ktlNazev.isEmpty())
            t.setValue(QStringLiteral("ODP_TXT"), QStringLiteral("%1 / %2").arg(ktl.ktlNazev, upres));
    }
    // A code the built-in catalogue does not hold prints the name the file gives it.
    if (t.asString(QStringLiteral("ODP_TXT")).isEmpty())
        t.setValue(QStringLiteral("ODP_TXT"), ktl.ktlNazev.isEmpty() ? upres : ktl.ktlNazev);
    // Handling codes without nakPart leave ODP_PARTTXT unset, even if the line carries partner
    // columns.
    if (nak.nakPart)
        t.setValue(QStringLiteral("ODP_PARTTXT"),
                   p_TextPartnera(t.asString(QStringLiteral("ODP_PARTKOD")), t.asString(QStringLiteral("ODP_PARTZUJ")),
                                  t.asString(QStringLiteral("ODP_PARTPRO"))));
}

void TCteckaHlaseni2012::p_DoplnPovolenyOdpad(db::DataSet& t) {
    // Follows the naming of p_DoplnOdpad but has no special case for wrecks. It has to run before
    // post, because POZ_KTGTXT, set at the end, is an index column.
    const QString kod = t.asString(QStringLiteral("POZ_KOD"));
    const TDSKtl ktl = DS_NajdiKtl(kod);
    const QString upres = t.asString(QStringLiteral("POZ_UPRES"));
    if (!upres.isEmpty() && is99(kod) && !ktl.ktlNazev.isEmpty())
        t.setValue(QStringLiteral("POZ_TXT"), QStringLiteral("%1 / %2").arg(ktl.ktlNazev, upres));
    if (t.asString(QStringLiteral("POZ_TXT")).isEmpty())
        t.setValue(QStringLiteral("POZ_TXT"), ktl.ktlNazev.isEmpty() ? upres : ktl.ktlNazev);
    t.setValue(QStringLiteral("POZ_KTGTXT"), kategorie(ktl.ktlKtg, t.asString(QStringLiteral("POZ_KTG"))));
}

// ---------------------------------------------------------------------------
// Files

bool TCteckaHlaseni2012::p_NactiSoubor(int pDruh) {
    const QString path = FPathTmp + p_NazevSouboru(pDruh);
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        // Only firma.txt is reported as missing. For the other files the absence just returns
        // false and the caller decides what to do.
        if (pDruh >= 1 && pDruh <= 3)
            RIdiro::DA_MessageBoxStr(QStringLiteral("Soubor '%1' nenalezen!\r\n\r\nNelze importovat data.").arg(path),
                                     RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    // The destructor closes the file and the wait window on every way out: the end of the file, a
    // break by FBreak or an error. It is declared after f, so it runs while f still exists.
    struct Close {
        QFile& f;
        ~Close() {
            f.close();
            DAwait::DA_WaitClose();
        }
    } close{f};

    // A first pass only counts lines, to give the percentage its total; the seek back to 0 below
    // is what lets the second pass read anything.
    int lines = 0;
    while (!f.atEnd()) {
        f.readLine();
        ++lines;
    }
    const QString text = QStringLiteral("Probíhá import ...");
    DAwait::DA_WaitShow(text, QString());
    f.seek(0);

    db::DataSet* target = nullptr;
    const TDSTxtDef* def = nullptr;
    int n = 0;
    auto use = [&](db::DataSet* t, const TDSTxtDef* d, int c) {
        target = t;
        def = d;
        n = c;
    };
    int line = 0;
    int shown = 0;  // the percentage the wait window shows
    try {
        while (!f.atEnd()) {
            // A break returns false, but the rows posted so far stay in the table.
            if (FBreak) return false;
            ++line;
            // Every twentieth line, and only when its percentage changes: the window is
            // repainted at most a hundred times, however many lines the file has (a
            // repaint costs more than a line).
            const int percent = int(qint64(line) * 100 / std::max(1, lines));
            if (line % 20 == 0 && percent != shown) {
                shown = percent;
                DAwait::DA_WaitShow(text, QString(), quint8(percent));
            }
            QByteArray raw = f.readLine();
            while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
            // Windows-1250 uses one byte per character, so the layout positions hold for the
            // decoded text as well.
            const QString s = cp1250::decode(raw);
            const QString pro = s.mid(14, 12).trimmed();
            target = nullptr;
            switch (pDruh) {
                case 2:
                    // Pass 2 takes the lines whose FIR_PRO is "0" and pass 3 all the rest, so each
                    // firm line is loaded once and the "0" rows are appended first.
                    if (pro == QLatin1String("0")) use(dsvTblFirma.get(), kFirma, count(kFirma));
                    break;
                case 3:
                    if (pro != QLatin1String("0")) use(dsvTblFirma.get(), kFirma, count(kFirma));
                    break;
                case 4: use(dsvTblOdpad.get(), kOdpad, count(kOdpad)); break;
                case 5:
                    // Lines marked "V" go to dsvTblOdpadAv and the others to dsvTblOdpad, both
                    // with the same layout.
                    use(p_JeRadekVraku(s) ? dsvTblOdpadAv.get() : dsvTblOdpad.get(), kOdpad, count(kOdpad));
                    break;
                case 6: use(dsvTblZarizeni.get(), kZarizeni, count(kZarizeni)); break;
                case 7: use(dsvTblPovOdpZar.get(), kPovOdp, count(kPovOdp)); break;
                case 8: {
                    const auto& sd = skladkaDef(FMzpVerze == TDSMzpVerze::DS2012_02);
                    use(dsvTblSkladka.get(), sd.data(), int(sd.size()));
                    break;
                }
                case 9: use(dsvTblSklad.get(), kSklad, count(kSklad)); break;
                case 10: use(dsvTblPovOdpSkd.get(), kPovOdp, count(kPovOdp)); break;
                case 11: use(dsvTblKal.get(), kKaly, count(kKaly)); break;
                default: break;
            }
            // Skips lines that belong to the other firm pass. A table that was never created is
            // also null here, so its lines would vanish without a message; the p_VytvorTabulku
            // calls must come first.
            if (!target) continue;
            // The order is append, read, complete, post: the completions need the values read, and
            // the index columns they fill must be set when the row is posted.
            target->append();
            try {
                p_NactiRadek(s, *target, n, def);
                if (pDruh == 4 || pDruh == 5) p_DoplnOdpad(*target);
                if (pDruh == 7 || pDruh == 10) p_DoplnPovolenyOdpad(*target);
                target->post();
            } catch (...) {
                // Drops the half-filled row, then lets the outer handler show the message and end
                // the import. Rows posted earlier remain.
                target->cancel();
                throw;
            }
        }
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBoxStr(QStringLiteral("Chyba při importu dat!\r\n\r\n%1").arg(DAerror::DA_ExceptionMessage(e)),
                                 RIdiro::rsInformace(), RIdiro::MB_ICONINFORMATION);
        return false;
    }
    return true;
}

bool TCteckaHlaseni2012::p_NactiFirmy() {
    p_VytvorTabulku(0);
    // The second pass is not tried when the first fails, so a missing firma.txt is reported once.
    if (!p_NactiSoubor(2)) return false;
    return p_NactiSoubor(3);
}

bool TCteckaHlaseni2012::p_NactiOdpady() {
    p_VytvorTabulku(1);
    if (!p_NactiSoubor(4)) return false;
    // Numbering waits until the file is complete, because a later line may still sort between rows
    // already present.
    p_OdpadyPoradi(*dsvTblOdpad);
    return true;
}

bool TCteckaHlaseni2012::p_NactiKaly() {
    p_VytvorTabulku(2);
    return p_NactiSoubor(11);
}

bool TCteckaHlaseni2012::p_NactiSkladku() {
    p_VytvorTabulku(3);
    return p_NactiSoubor(8);
}

bool TCteckaHlaseni2012::p_NactiZarizeni() {
    p_VytvorTabulku(5);
    if (!p_NactiSoubor(6)) return false;
    // The permitted wastes are prepared only after the facilities load; if that fails,
    // dsvTblPovOdpZar keeps its earlier state.
    p_VytvorTabulku(6);
    return p_NactiSoubor(7);
}

bool TCteckaHlaseni2012::p_NactiSklad() {
    p_VytvorTabulku(7);
    if (!p_NactiSoubor(9)) return false;
    p_VytvorTabulku(8);
    return p_NactiSoubor(10);
}

bool TCteckaHlaseni2012::p_NactiOdpadyAv() {
    p_VytvorTabulku(1);
    // Both tables must exist before the read, as odpad.txt is split between them line by line.
    p_VytvorTabulku(4);
    if (!p_NactiSoubor(5)) return false;
    p_OdpadyPoradi(*dsvTblOdpad);
    p_OdpadyPoradi(*dsvTblOdpadAv);
    return true;
}

bool TCteckaHlaseni2012::p_NactiTextoveSoubory() {
    // Firms come first because p_TextPartnera looks partners up in them. Without them nothing else
    // is read.
    if (!p_NactiFirmy()) return false;
    for (const TDSOhlasovatel& o : FOhlasovatele) {
        // Points into FOhlasovatele, so it stays valid only while that list is not changed.
        FExportOhlasovatel = &o;
        switch (o.MzpKod) {
            case TDSMzpKod::F_ODP_PROD:
                // The results of the individual loads are ignored: one missing file does not keep
                // the next from being read, and the method still returns true.
                p_NactiOdpady();
                p_NactiKaly();
                p_NactiSkladku();
                break;
            case TDSMzpKod::F_ODP_PROD_EL: p_NactiOdpady(); break;
            case TDSMzpKod::F_ODP_PROD_AV: p_NactiOdpadyAv(); break;
            case TDSMzpKod::F_ODP_SKL: p_NactiSkladku(); break;
            case TDSMzpKod::F_ODP_ZAR: p_NactiZarizeni(); break;
            case TDSMzpKod::ODP_24_383_2001: p_NactiSklad(); break;
            default: break;
        }
    }
    return true;
}

void TCteckaHlaseni2012::p_OdpadyPoradi(db::DataSet& t) {
    // Only the first row of each run of equal codes gets a number: codes A, A, B give "1",
    // nothing, "2". ODP_PORADI is not in the index, so the edit does not shift rows during the
    // walk. Rows with an empty code at the front equal the initial value of last and get no
    // number.
    QString last;
    int n = 0;
    for (t.first(); !t.eof(); t.next()) {
        const QString kod = t.asString(QStringLiteral("ODP_KOD"));
        if (kod != last) {
            t.edit();
            t.setValue(QStringLiteral("ODP_PORADI"), QString::number(++n));
            t.post();
            last = kod;
        }
    }
}

// ---------------------------------------------------------------------------
// Firms

void TCteckaHlaseni2012::p_InitFirma(TDSFirma& f) {
    f = TDSFirma{};
}

void TCteckaHlaseni2012::p_KopirujFirmu(const TDSFirma& pZdroj, TDSFirma& pCil) {
    pCil = pZdroj;
}

void TCteckaHlaseni2012::p_NactiFirmu(const db::DataSet& r, TDSFirma& f) {
    // A null or absent column leaves the field as it was, so the record should be reset first, as
    // p_NajdiFirmu does.
    auto text = [&](const char* name, QString& out) {
        const QString n = QLatin1String(name);
        if (r.fieldIndex(n) >= 0 && !r.isNull(n)) out = r.asString(n);
    };
    text("FIR_KOD", f.firKod);
    text("FIR_ZUJ", f.firZuj);
    text("FIR_PRO", f.firPro);
    text("FIR_TYP", f.firTyp);
    text("FIR_FORMA", f.firForma);
    text("FIR_NAZEV", f.firNazev);
    text("FIR_OKEC", f.firOkec);
    text("FIR_EVID", f.firEvid);
    text("FIR_HLASI", f.firHlasi);
    text("FIR_ULICE", f.firUlice);
    text("FIR_OBEC", f.firObec);
    text("FIR_PSC", f.firPsc);
    text("FIR_ORP", f.firOrp);
    if (!r.isNull(QStringLiteral("FIR_SOURX"))) f.firSourX = r.value(QStringLiteral("FIR_SOURX")).toDouble();
    if (!r.isNull(QStringLiteral("FIR_SOURY"))) f.firSourY = r.value(QStringLiteral("FIR_SOURY")).toDouble();
    text("FIR_OSOBA", f.firOsoba);
    text("FIR_TEL", f.firTel);
    text("FIR_FAX", f.firFax);
    text("FIR_EMAIL", f.firEmail);
    if (!r.isNull(QStringLiteral("FIR_POCET"))) f.firPocet = r.value(QStringLiteral("FIR_POCET")).toInt();
    if (!r.isNull(QStringLiteral("FIR_POCVOZ"))) f.firPocVoz = r.value(QStringLiteral("FIR_POCVOZ")).toInt();
    text("FIR_ZAPOJ", f.firZapoj);
    text("FIR_PROCENT", f.firProcent);
    text("FIR_POZN", f.firPozn);
}

bool TCteckaHlaseni2012::p_NajdiFirmu(const QString& pKod, const QString& pZuj, TDSFirma& pFirma, const QString& pProvoz) {
    // Cleared before any search, so on false the caller holds an empty firm and not the one from
    // an earlier call.
    p_InitFirma(pFirma);
    if (!dsvTblFirma) return false;
    bool found = false;
    // With pProvoz "0" the firm is found by code alone among the "0" rows and pZuj is ignored;
    // otherwise code, ZUJ and FIR_PRO must all match.
    if (pProvoz != QLatin1String("0"))
        found = dsvTblFirma->locate(QStringList{QStringLiteral("FIR_KOD"), QStringLiteral("FIR_ZUJ"), QStringLiteral("FIR_PRO")},
                                    QVariantList{pKod, pZuj, pProvoz});
    else
        found = dsvTblFirma->locate(QStringList{QStringLiteral("FIR_KOD"), QStringLiteral("FIR_PRO")},
                                    QVariantList{pKod, QStringLiteral("0")});
    // Reads the row on which locate has left the table.
    if (found) p_NactiFirmu(*dsvTblFirma, pFirma);
    return found;
}
