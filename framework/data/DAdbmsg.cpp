// Czech texts of Firebird errors: the status code chooses the text, names cut out of
// the server's message are shown through the name tables below.
#include "DAdbmsg.h"

#include <QStringList>
#include <iterator>

#include "uGlobalEventHandler.h"

namespace DAdbmsg {

namespace {

// One row of the lookup tables below: the name as the database spells it and the Czech text shown
// for it. Both point to UTF-16 literals, so the tables hold no QString objects; lookUp makes those
// when it compares.
struct TNameText {
    const char16_t* name;
    const char16_t* text;
};

// Display names of tables.
const TNameText kTableNames[] = {
    {u"BANKA", u"Banky"},
    {u"OKRES", u"Okresy"},
    {u"SUB_POCZAZ", u"Subjekt - počty záznamů"},
    {u"BASEL", u"Basilejské kódy"},
    {u"OSVED", u"Osvědčení"},
    {u"SUB_PROVOZ", u"Subjekt - provozy"},
    {u"CENIK", u"Ceník"},
    {u"POVER", u"Pověřené osoby"},
    {u"SUB_SIDLO", u"Subjekt - sídla"},
    {u"FAKTURA", u"Faktury"},
    {u"POVODP", u"Povolené odpady skladu"},
    {u"SUB_UCET", u"Subjekt - účty"},
    {u"FAK_PLAT", u"Platby faktur"},
    {u"POVOLODP", u"Povolené odpady"},
    {u"SUB_VYBER", u"Ozn. subjektů"},
    {u"FAK_POL", u"Položky faktury"},
    {u"POVOLODP_POVER", u"Povol. odp. - pověření"},
    {u"SYMKONS", u"Konstantní symboly"},
    {u"FUNKCE", u"Funkce"},
    {u"POVSLU", u"Povolené služby skladu"},
    {u"VLASTNOST", u"Nebezpečné vlastnosti"},
    {u"IDLIST", u"ILNO"},
    {u"PRELIST", u"Přeprava"},
    {u"VRAK", u"Autovraky"},
    {u"IDLIST_VYBER", u"Ozn. ILNO"},
    {u"PRELIST_VYBER", u"Ozn. přepravy"},
    {u"VUZ", u"Seznam vozů"},
    {u"TLM$PARAMS", u"Parametry programu"},
    {u"PSC", u"Psč"},
    {u"VUZTYP", u"Typy vozů"},
    {u"TLM$PROGRAM", u"TLM$PROGRAM"},
    {u"SKLADKAKOD", u"Kódy skládek"},
    {u"ZAKAZKA", u"Zakázky"},
    {u"TLM$TISK", u"Tiskové sestavy"},
    {u"SKLADKOD", u"Kódy skladů"},
    {u"ZARIZENI", u"Zařízení"},
    {u"JEDNOTKA", u"Jednotky"},
    {u"SKL_POL", u"Položky skladu"},
    {u"ZARIZKOD", u"Kódy zařízení"},
    {u"KATALOG", u"Katalog odpadů"},
    {u"SLOZKA", u"Složky směsi"},
    {u"ZARSKLAD", u"Zařízení - sklady"},
    {u"KATASTR", u"Katastry"},
    {u"SLUSKL", u"Služby skladu"},
    {u"ZARSKLADKA", u"Zařízení - skládky"},
    {u"KRAJ", u"Kraje"},
    {u"SMES", u"Směsné odpady"},
    {u"ZMENA", u"Skladové pohyby"},
    {u"NAKLODP", u"Nakládání s odpadem"},
    {u"SMESODP", u"Položky směs. odpadů"},
    {u"ZME_ODP", u"Odpady skladových pohybů"},
    {u"NUTS_VSE", u"Seznam NUTSů"},
    {u"SMLOUVA", u"Smlouvy"},
    {u"ZME_SLU", u"Služby skladových pohybů"},
    {u"OBLAST", u"Oblasti"},
    {u"SML_POL_SKLAD", u"Položky skladových smluv"},
    {u"ZUJ", u"Zúj"},
    {u"ODBER", u"Zpětný odběr"},
    {u"SPEDO", u"Přepravované odpady"},
    {u"NAHRDIL", u"Náhradní díly"},
    {u"ODPEVI", u"Odpady OLM"},
    {u"SPEDO_VYBER", u"Ozn. přepr. odpadů"},
    {u"IRZ_PROVOZ", u"Irz provozovny"},
    {u"ODPEVITRANS", u"Transport odpadů"},
    {u"STAT", u"Státy"},
    {u"IRZ_ODPADY", u"Irz odpady"},
    {u"ODPEVI_KC", u"Náklady na odpad"},
    {u"SUBJEKT", u"Subjekty"},
    {u"IRZ_CINNOST_EPRTR", u"Irz činnosti EPRTR"},
    {u"ODPEVI_VYBER", u"Ozn. odpad OLM"},
    {u"SUB_FAK", u"Fakturační parametry"},
    {u"IRZ_CINNOST_PRILOHA", u"Irz činnosti dle přílohy zákona o IRZ"},
    {u"ODPHLAS", u"Odpady - hlášení"},
    {u"SUB_FIRMA", u"Seznam firem"},
    {u"SUB_SKUPINA", u"Skupiny subjektů"},
    {u"ODPKCCENA", u"Odpady - náklady"},
    {u"SUB_KON", u"Subjekt - kontakty"},
    {u"SUB_SKUP_PROPOJ", u"Propojení skupin a subjektů"},
    {u"ODPKCDRUH", u"Druhy nákladů"},
    {u"SUB_OKEC", u"Subjekt - CZ-NACE"},
    {u"SUB_SKUP_PARAMS", u"Parametry skupin"},
    {u"ODPSKL", u"Odpady skladu"},
    {u"SUB_PARAMS", u"Subjekt - parametry"},
    {u"HLAS_COV_SKUP", u"Kal COV skupin"},
    {u"OKEC", u"CZ-NACE"},
    {u"SUB_OSOBA", u"Subjekt - osoby"},
    {u"PROVOZNI_CELKY", u"Provozni celky"},
};

// Texts of constraints; every other constraint keeps its name.
const TNameText kConstraintTexts[] = {
    {u"FK_FAK_SUB", u"Faktura je závislá na subjektu"},
    {u"FK_FAK_SYM", u"Konstatntní symbol na faktuře musí existovat v číselníku"},
    {u"FK_FAKPLA_FAK", u"Platba je závislá na faktuře"},
    {u"FK_FAKPOL_FAK", u"Položka faktury je závislá na faktuře"},
    {u"FK_IDL_KTL", u"Kód odpadu musí existovat v katalogu odpadů"},
    {u"FK_ODB_SUB", u"Odběr je závislý na subjektu"},
    {u"FK_ODPEVI_BAS", u"Kód BÚ musí existovat v číselníku Basilejských kódů"},
    {u"FK_ODPEVI_NAK", u"Kód nakládání musí existovat v číselníku nakládání s odpadem"},
    {u"FK_ODPEVI_ODP", u"Související odpad neexistuje"},
    {u"FK_ODPEVI_POV", u"Evidence odpadů je závislá na povolených odpadech"},
    {u"FK_ODPEVI_SUB", u"Evident odpadu je závislý na subjektu"},
    {u"FK_ODPEVI_SUBP", u"Partner na dávce odpadu je závislý na subjektu"},
    {u"FK_ODPEVIKC_KCDRUH", u"Náklad na dávce odpadu je závislý na seznamu druhu nákladů"},
    {u"PK_ODPEVIKC", u"Seznam nákladů pro jeden odpad nesmí obsahovat 2 záznamy se stejným kódem nákladu"},
    {u"PK_ODPKCDRUH", u"Seznam druhů nákladů nesmí obsahovat 2 záznamy se stejným kódem nákladu"},
    {u"FK_POVODPSKL_SUB", u"Povolené odpady jsou závislé na subjektu"},
    {u"FK_POVOLODP_KTL", u"Kód odpadu musí existovat v katalogu odpadů"},
    {u"FK_POVOLODP_SUB", u"Povolené odpady jsou závislé na subjektu"},
    {u"FK_POVSLUSKL_SLU", u"Povolené služby skladu musí existovat v číselníku služeb"},
    {u"FK_PRE_SUB", u"Přepravní listy jsou závislé na subjektu"},
    {u"FK_PRE_SUBDO1", u"Dopravce 1 na evidenčním listu přepravy je závislý na subjektu"},
    {u"FK_PRE_SUBDO2", u"Dopravce 2 na evidenčním listu přepravy je závislý na subjektu"},
    {u"FK_PRE_SUBKAM", u"Příjemce na evidenčním listu přepravy je závislý na subjektu"},
    {u"FK_PRE_SUBKDO", u"Odesílatel na evidenčním listu přepravy je závislý na subjektu"},
    {u"FK_PRE_SUBNAK", u"Místo nakládky na evidenčním listu přepravy je závislé na subjektu"},
    {u"FK_PRE_SUBVYK", u"Místo vykládky na evidenčním listu přepravy je závislé na subjektu"},
    {u"PK_PRE",
     u"Přepravní listy nesmí obsahovat 2 záznamy se stejným číslem dokladu v rámci jednoho subjektu"},
    {u"FK_SLUSKL_JED", u"Jednotka ve službách skladu musí existovat v číselníku jednotek"},
    {u"FK_SML_SUB", u"Smlouva je závislá na subjektu"},
    {u"FK_SML_SUBP", u"Obchodní partner na smlouvě je závislý na subjektu"},
    {u"FK_SPSKL_KODS", u"Kód služby musí existovat v seznamu služeb"},
    {u"FK_SPE_BAS", u"Kód BÚ musí existovat v číselníku Basilejských kódů"},
    {u"FK_SPE_POV", u"Evidence přepravovaných odpadů je závislá na povolených odpadech"},
    {u"FK_SUB_BAN", u"Kód banky musí existovat v číselníku bank"},
    {u"FK_SUB_OKE", u"Kód CZ-NACE musí existovat v číselníku CZ-NACE"},
    {u"FK_SUB_STA", u"Kód státu musí existovat v číselníku států"},
    {u"FK_SUB_ZUJ", u"Kód ZÚJ (NUTS5) musí existovat v číselníku ZÚJ"},
    {u"FK_SUBKON_SUB", u"Kontakt je závislý na subjektu"},
    {u"FK_SUBPOCZAZ_SUB", u"Počty záznamů jsou závislé na subjektu"},
    {u"FK_VRK_SUB", u"Evident vraku je závislý na subjektu"},
    {u"FK_VRK_SUBP", u"Původce vraku je závislý na subjektu"},
    {u"FK_ZAR_KOD", u"Kód zařízení musí existovat v číselníku"},
    {u"FK_ZAR_SUB", u"Popis zařízení je závislý na subjektu"},
    {u"FK_ZAR_SUBMAJ", u"Majitel zařízení je závislý na subjektu"},
    {u"FK_ZARSKLAD_KOD", u"Kód skladu musí existovat v číselníku"},
    {u"FK_ZARSKLAD_SUB", u"Popis skladu je závislý na subjektu"},
    {u"FK_ZARSKLAD_SUBMAJ", u"Majitel skladu je závislý na subjektu"},
    {u"FK_ZARSKLADKA_KTS", u"Katastr skládky musí existovat v číselníku"},
    {u"FK_ZARSKLADKA_SUB", u"Popis skládky je závislý na subjektu"},
    {u"FK_ZARSKLADKA_SUBMAJ", u"Majitel skládky je závislá na subjektu"},
    {u"FK_ZME_SUB", u"Příjemky/výdejky skladu jsou závislé na subjektu"},
    {u"FK_ZME_SUBM", u"Subjekt (obchodní partner) je závislý na subjektu"},
    {u"FK_ZMEODP_ZME", u"Položky příjemek/výdejek jsou závislé na seznamu příjemek/výdejek"},
    {u"FK_ZMESLU_ZME", u"Služby příjemek/výdejek jsou závislé na seznamu příjemek/výdejek"},
    {u"FK_FIR_ZUJ", u"Kód ZÚJ musí exitovat v číselníku ZÚJ!"},
    {u"FK_FIR_OKE", u"Kód CZ-NACE musí exitovat v číselníku CZ-NACE!"},
    {u"FK_KOM_FIR", u"Evident komunálu je závislý na subjektu!"},
    {u"FK_ODP_FIREVID", u"Evident odpadu je závislý na subjektu!"},
    {u"FK_ODP_FIRPART", u"Partner odpadu je závislý na subjektu!"},
    {u"FK_ODP_KTL", u"Kód odpadu musí existovat v katalogu odpadů!"},
    {u"FK_ODP_NAK", u"Kód nakládání musí existovat v číselníku nakládání s odpadem!"},
    {u"FK_ZAR_FIR", u"Provozovatel zařízení je závislý na subjektu!"},
    {u"FK_ZAR_MAJ", u"Majitel zařízení je závislý na subjektu!"},
    {u"FK_ZAR_ORP", u"Kód ORP musí exitovat v číselníku ORP!"},
    {u"FK_ZAR_ZKOD", u"Kód zařízení musí exitovat v číselníku kódů zařízení!"},
    {u"FK_POZ_ZAR", u"Odpad schválený na zařízení je závislý na subjektu!"},
    {u"FK_POZ_KTL", u"Kód odpadu musí existovat v katalogu odpadů!"},
    {u"FK_SKA_FIR", u"Provozovatel skládky je závislý na subjektu!"},
    {u"FK_SKA_MAJ", u"Majitel skládky je závislý na firmě!"},
    {u"FK_SKA_KTS", u"Kód katastru musí exitovat v číselníku katastrů!"},
    {u"FK_SKA_SKOD", u"Kód skládky musí exitovat v číselníku kódů skládek!"},
    {u"FK_SKA_ZUJ", u"Kód ZÚJ musí exitovat v číselníku ZÚJ!"},
    {u"FK_SKD_FIR", u"Provozovatel skladu je závislý na subjektu!"},
    {u"FK_SKD_MAJ", u"Majitel skladu je závislý na subjektu!"},
    {u"FK_SKD_ORP", u"Kód ORP musí exitovat v číselníku ORP!"},
    {u"FK_SKD_DKOD", u"Kód skladu musí exitovat v číselníku kódů skladů!"},
    {u"FK_SKD_ZUJ", u"Kód ZÚJ musí exitovat v číselníku ZÚJ!"},
    {u"FK_POS_SKD", u"Odpad schválený na skladu je závislý na subjektu!"},
    {u"FK_POS_KTL", u"Kód odpadu musí existovat v katalogu odpadů!"},
    {u"FK_SOU_FIR", u"Evident souhlasu je závislý na subjektu!"},
    {u"FK_OST_FIR", u"Evident ostatního souhlasu je závislý na subjektu!"},
    {u"FK_SPFI_FIR", u"Spis je závislý na subjektu!"},
    {u"FK_SML_POL_SKLAD", u"K položkám smlouvy musí existovat hlavička smlouvy"},
    {u"FK_NAHRDIL_NAK", u"Kód nakládání musí existovat v číselníku nakládání s odpadem"},
};

// Texts of unique indexes; every other index keeps its name.
const TNameText kIndexTexts[] = {
    {u"IDX_SUB_PRO", u"Subjekty nesmí obsahovat 2 záznamy se stejnými údaji IČO, provoz a ZÚJ!"},
};

// Searches a table from the top for the whole name, ignoring case, and the first match wins. The
// template parameter takes the row count from the array itself, so rows can be added without
// keeping a count. For example "fak_pol" gives "Položky faktury".
template <size_t N>
QString lookUp(const TNameText (&table)[N], const QString& name) {
    for (const TNameText& row : table)
        if (name.compare(QString::fromUtf16(row.name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(row.text);
    // A name without a row comes back as it was passed, so a table or constraint missing from the
    // lists still appears in the message under its database name. An empty name stays empty, which
    // callers use to tell that nothing was cut out.
    return name;
}

const QChar kQuote = QLatin1Char('"');

// The text that follows marker + blank + quotation mark, up to the next quotation
// mark; empty when the marker or the closing mark is missing.
QString cutQuoted(const QString& m, const QString& marker) {
    // The blank and the opening mark belong to the search text, so the marker counts only when a
    // quoted name follows it directly. With the marker INDEX, the message part index "IDX_SUB_PRO"
    // yields IDX_SUB_PRO; the case of the marker does not matter.
    const QString lead = marker + QStringLiteral(" \"");
    const qsizetype p = m.indexOf(lead, 0, Qt::CaseInsensitive);
    if (p < 0) return QString();
    const qsizetype start = p + lead.size();
    const qsizetype end = m.indexOf(kQuote, start);
    // Without a closing mark there is no telling where the name ends, so nothing is returned
    // rather than the rest of the message.
    if (end < 0) return QString();
    return m.mid(start, end - start);
}

// Besides the blank this covers tabs, carriage returns and line feeds, so an unquoted table name
// at the end of a line does not drag the next line along.
bool isBlank(QChar c) {
    return c.isSpace();
}

// Table named in the message.
QString cutTable(const QString& m) {
    // A single quotation mark anywhere in the message selects the quoted layout; the search for an
    // unquoted name below is reached only when there is none at all.
    if (m.contains(kQuote)) {
        if (m.indexOf(QStringLiteral("TABLE \""), 0, Qt::CaseInsensitive) >= 0)
            return cutQuoted(m, QStringLiteral("TABLE"));
        return m.left(m.indexOf(kQuote));
    }
    // Without quotation marks (Firebird 3: "no permission for SELECT access to
    // TABLE T1"), the name runs up to the next blank or line break.
    const QString lead = QStringLiteral("TABLE ");
    const qsizetype p = m.indexOf(lead, 0, Qt::CaseInsensitive);
    if (p < 0) return QString();
    const qsizetype start = p + lead.size();
    // The size check comes first because the name may be the last word of the message: for "access
    // to TABLE T1" the loop stops at the end of the text and the result is T1.
    qsizetype end = start;
    while (end < m.size() && !isBlank(m.at(end))) ++end;
    return m.mid(start, end - start);
}

// Doubled quotation marks are replaced in a copy before cutting, since cutQuoted would take the
// first of them for the end of the name. CONSTRAINT "A""B" becomes CONSTRAINT "AxxB" and gives
// AxxB instead of A. The caller's message stays untouched, as it is searched again for the table.
QString cutConstraint(const QString& m) {
    QString copy = m;
    copy.replace(QStringLiteral("\"\""), QStringLiteral("xx"));
    return cutQuoted(copy, QStringLiteral("CONSTRAINT"));
}

// A column as Firebird 3 names it ("T"."A") or quoted ("A") becomes its bare name.
QString bareColumnName(QString k) {
    k = k.trimmed();
    if (k.endsWith(kQuote)) {
        // The search for the opening mark starts one place before the closing one and runs
        // backwards, so only the last quoted part is kept. For "T"."A", seven characters long, the
        // opening mark is found at 4 and one character from position 5 is taken: A.
        const qsizetype open = k.lastIndexOf(kQuote, k.size() - 2);
        if (open >= 0) return k.mid(open + 1, k.size() - open - 2);
    }
    // A name that does not end in a quotation mark is returned only trimmed, with a table prefix
    // left on if it has one.
    return k;
}

// Column and value of a validation error: "validation error for column A, value "x""
// (Firebird 3: "validation error for column "T"."A", value "*** null ***"").
void cutColumnValue(const QString& m, QString& column, QString& value) {
    // Both results are cleared first, so a part that is not found reaches the caller as an empty
    // text and not as whatever the variable held before.
    column.clear();
    value.clear();
    // Stays 0 when no column is found, and then the value is looked for in the whole message.
    qsizetype searchValueFrom = 0;
    const QString lead = QStringLiteral("for column ");
    const qsizetype p = m.indexOf(lead, 0, Qt::CaseInsensitive);
    if (p >= 0) {
        const qsizetype start = p + lead.size();
        // The column ends at the first comma behind "for column ". Without a comma its end is
        // unknown, and the column stays empty.
        const qsizetype comma = m.indexOf(QLatin1Char(','), start);
        if (comma >= 0) {
            column = bareColumnName(m.mid(start, comma - start));
            searchValueFrom = comma;
        }
    }
    // The value is looked for behind the column, so that a column whose name holds
    // "value" (VALUE_S) is not taken for it.
    const QString valueLead = QStringLiteral("value \"");
    const qsizetype v = m.indexOf(valueLead, searchValueFrom, Qt::CaseInsensitive);
    if (v < 0) return;
    const qsizetype start = v + valueLead.size();
    const qsizetype end = m.indexOf(kQuote, start);
    // The value ends at the next quotation mark, so a value that contains one is shown only up to
    // there. An empty value looks the same to the caller as a missing one.
    if (end >= 0) value = m.mid(start, end - start);
}

// Message of a user exception. Firebird 3 writes it in lines: "exception 1", the
// exception's name, the message, then where it was raised ("At procedure ...",
// "At trigger ...", "At block ..."). Other layouts are reduced by dropping every
// "exception" report up to its first full stop, so nested reports give the
// innermost message.
QString userExceptionText(const QString& m) {
    // Split at line feeds only; a carriage return left at the end of a line goes with the trimming
    // below.
    QStringList lines = m.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        l = l.trimmed();
        // Continuation lines of the report carry a leading dash, which has to go before the lines
        // are compared with "At procedure " and the like. A message line that itself starts with a
        // dash loses it as well.
        if (l.startsWith(QLatin1Char('-'))) l = l.mid(1).trimmed();
    }
    // Three lines are the least this layout needs: number, name and message. A report such as
    // "exception 1", "-E_X", "-Nelze smazat", "-At trigger T" gives "Nelze smazat".
    if (lines.size() >= 3 && lines.at(0).startsWith(QStringLiteral("exception "), Qt::CaseInsensitive)) {
        QStringList text;
        // Starts at 2 to skip the number and the exception's name, and gathers lines until the
        // first one that tells where it was raised. Messages of several lines are thus kept whole.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QString& l = lines.at(i);
            if (l.startsWith(QStringLiteral("At procedure "), Qt::CaseInsensitive) ||
                l.startsWith(QStringLiteral("At trigger "), Qt::CaseInsensitive) ||
                l.startsWith(QStringLiteral("At block"), Qt::CaseInsensitive) ||
                l.startsWith(QStringLiteral("At function "), Qt::CaseInsensitive))
                break;
            text << l;
        }
        const QString joined = text.join(QStringLiteral("\r\n")).trimmed();
        // When nothing but blank lines stood between the name and the place, the work falls
        // through to the other method, which starts again from the untouched message.
        if (!joined.isEmpty()) return joined;
    }

    // Each pass cuts away the front of the text up to and including one "exception", so the text
    // gets shorter every time and the loop ends. Text without that word is returned unchanged.
    QString s = m;
    for (;;) {
        const qsizetype p = s.toLower().indexOf(QStringLiteral("exception"));
        if (p < 0) break;
        // 9 is the length of "exception" and 1 the character behind it. A word standing at the
        // very end leaves an empty text, which ends the loop on the next pass.
        s = s.mid(p + 9 + 1);
        const qsizetype dot = s.indexOf(QLatin1Char('.'));
        // A full stop in last place is taken for the end of the message and not of the report's
        // head; cutting there would leave nothing. "exception 3. Nelze smazat." becomes "Nelze
        // smazat.", while "exception Chyba." becomes "Chyba.".
        if (dot >= 0 && dot != s.size() - 1) s = s.mid(dot + 1);
        s = s.trimmed();
    }
    return s;
}

QString foreignKeyText(const QString& m, const QString& kodProg, const QString& raiser) {
    // Both names pass through the lookup functions, so a known constraint appears as a Czech
    // sentence and an unknown one under its own name.
    const QString r = DA_GetConstraintText(cutConstraint(m));
    const QString n = DA_GetTableDisplayName(cutTable(m));
    // The program code OLM gets the longer wording, which tells deleting from saving. Every other
    // code gets the short text at the end, where the raiser plays no part.
    if (kodProg.compare(QStringLiteral("OLM"), Qt::CaseInsensitive) == 0) {
        QString t;
        // The raiser's name is the only sign of what was being done. It is matched as a part of
        // the name, so any raiser whose name holds "DeleteQuery" counts as deleting and all
        // others, an empty name included, as saving.
        if (raiser.contains(QStringLiteral("DeleteQuery"), Qt::CaseInsensitive))
            t = QStringLiteral("Záznam nelze smazat kvůli porušení závislosti na jiné tabulce v tabulce \"") +
                n + QStringLiteral("\" !\r\n(") + r + QLatin1Char(')');
        else
            t = QStringLiteral("Záznam nelze uložit kvůli porušení závislosti na jiné tabulce v tabulce \"") +
                n + QStringLiteral("\" !\r\n(") + r + QLatin1Char(')');
        // The hint about F6 is added for these three views whichever of the two wordings was
        // chosen above.
        if (raiser.contains(QStringLiteral("setSubjektView"), Qt::CaseInsensitive) ||
            raiser.contains(QStringLiteral("setSubjektSidloView"), Qt::CaseInsensitive) ||
            raiser.contains(QStringLiteral("setSubjektProvozView"), Qt::CaseInsensitive))
            t += QStringLiteral("\r\n\r\nPro zjištění výskytu subjektu stiskněte nad subjektem klávesu F6.");
        return t;
    }
    return QStringLiteral("Porušení závislosti na jiné tabulce v tabulce \"") + n +
           QStringLiteral("\" !\r\n(závislost: \"") + r + QStringLiteral("\")");
}

const char16_t* const kNoRights = u"Pro vybranou akci nemáte nastavena práva! Kontaktujte správce databáze!";

}  // namespace

QString DA_GetTableDisplayName(const QString& pTable) {
    return lookUp(kTableNames, pTable);
}

QString DA_GetConstraintText(const QString& pConstraint) {
    return lookUp(kConstraintTexts, pConstraint);
}

QString DA_GetIndexText(const QString& pIndex) {
    return lookUp(kIndexTexts, pIndex);
}

QString DA_GetFIBErrorText(const db::FbError& E) {
    // The name from the base class is the starting value. The pointer form of dynamic_cast gives
    // nullptr for an error of another type instead of throwing, so the starting value then stays.
    QString raiser = E.raiserName();
    if (const auto* raised = dynamic_cast<const TRaisedFbError*>(&E)) raiser = raised->raiserName();
    return DA_GetFIBErrorText(E, TGeh::KodProg(false), raiser);
}

// Works in three stages: a missing table is answered at once, then the status code picks a text,
// and last the exception names of the application's databases may replace that text. A new case
// therefore has to put its text in t and break if those names are still to be checked; a direct
// return skips them.
QString DA_GetFIBErrorText(const db::FbError& E, const QString& pKodProg, const QString& pRaiserName) {
    const QString& m = E.message();
    const intptr_t c = E.gdsCode();
    QString t;
    // A table the database does not hold (a database of an older structure): the
    // engine's "Table unknown" report says nothing to the user.
    if (c == 335544569 && E.hasCode(335544580)) {
        // The object name that comes with the error is preferred; the message is searched only
        // when it is blank. The outer condition needs both codes, so the first one alone goes on
        // to the switch and ends in its default branch.
        QString tabulka = E.objectName().trimmed();
        if (tabulka.isEmpty()) {
            const QStringList radky = m.split(QLatin1Char('\n'));
            // The table's name is expected on the line after "Table unknown", so the last line is
            // left out of the search to keep i + 1 in range. For the lines "-Table unknown" and
            // "-ZMENA" the dash is removed and the user reads "Skladové pohyby".
            for (qsizetype i = 0; i + 1 < radky.size(); ++i)
                if (radky.at(i).contains(QStringLiteral("Table unknown"), Qt::CaseInsensitive)) {
                    tabulka = radky.at(i + 1).trimmed();
                    if (tabulka.startsWith(QLatin1Char('-'))) tabulka = tabulka.mid(1).trimmed();
                    break;
                }
        }
        // If no name was found either way, the text still appears, with nothing between its
        // quotation marks.
        return QStringLiteral("Databáze neobsahuje tabulku \"%1\".\r\nDatabáze nemá aktuální strukturu, proveďte "
                              "její aktualizaci.")
            .arg(DA_GetTableDisplayName(tabulka));
    }
    // Every branch that does not return sets t, and a code without a case of its own goes to
    // default, where the server's message is shown.
    switch (c) {
        case 335544336:
        case 335544345:
            t = QStringLiteral("Věta je uzamčena jiným uživatelem!");
            break;
        case 335544344:
            // An input/output error of the engine: a full disk is no missing file. The
            // engine's own message tells which operation on which file failed.
            t = (m.contains(QStringLiteral("No space left"), Qt::CaseInsensitive) ||
                         m.contains(QStringLiteral("disk full"), Qt::CaseInsensitive)
                     ? QStringLiteral("Na disku není dostatek volného místa.")
                     : QStringLiteral("Systém nemůže nalézt uvedený soubor.")) +
                QStringLiteral("\r\n\r\n") + m;
            break;
        case 335544765:
            t = QStringLiteral("Databáze je otevřena pouze pro čtení, změny do ní nelze zapsat.\r\n\r\n") + m;
            break;
        case 335544856:
            t = QStringLiteral("Spojení s databází bylo ukončeno (databáze nebo server byly vypnuty).\r\n\r\n") +
                m;
            break;
        // The braces give k and v a scope of their own; without them the later case labels would
        // jump past their initialisation, which C++ does not allow.
        case 335544347: {
            QString k, v;
            cutColumnValue(m, k, v);
            // A null reported as "*** null ***" is an ordinary non-empty text here and is shown as
            // the value. Only an empty or missing value leads to the shorter sentence.
            if (!v.isEmpty())
                t = QStringLiteral("Chybně vyplněný údaj \"") + k + QStringLiteral("\" (hodnota ") + v +
                    QStringLiteral(") !");
            else
                t = QStringLiteral("Chybně vyplněný údaj \"") + k + QStringLiteral("\" !");
            break;
        }
        // The message names an index and not a table here, so the text comes from kIndexTexts; an
        // index without a row there is shown by its name.
        case 335544349:
            t = QStringLiteral("Pokus o uložení duplicitní hodnoty.\r\n(chyba: \"") +
                DA_GetIndexText(cutQuoted(m, QStringLiteral("INDEX"))) + QStringLiteral("\")");
            break;
        case 335544352:
        case 335544553:
        case 335544707: {
            // For "no permission for SELECT access to TABLE ZMENA" the name ZMENA is cut out and
            // shown as "Skladové pohyby", with the server's message below it. When no table can be
            // cut out, the general sentence stands alone.
            const QString n = DA_GetTableDisplayName(cutTable(m));
            if (!n.isEmpty())
                t = QString::fromUtf16(kNoRights) + QStringLiteral("\r\nTabulka: ") + n +
                    QStringLiteral("\r\n\r\n") + m;
            else
                t = QString::fromUtf16(kNoRights);
            break;
        }
        // The only case that uses the program code and the raiser's name; for all other codes the
        // two arguments have no influence.
        case 335544466:
            t = foreignKeyText(m, pKodProg, pRaiserName);
            break;
        case 335544472:
            t = QStringLiteral(
                "Přihlašovací jméno a heslo nejsou definovány v seznamu uživatelů. Kontaktujte správce "
                "databáze!");
            break;
        case 335544517:
            t = userExceptionText(m);
            break;
        // Table and constraint are cut from the same message independently. With constraint
        // "PK_PRE" on table "PRELIST" the user reads "Přeprava" and the sentence about two records
        // with the same document number.
        case 335544665:
            t = QStringLiteral("Pokus o uložení duplicitního záznamu v tabulce \"") +
                DA_GetTableDisplayName(cutTable(m)) + QStringLiteral("\" !\r\n(chyba: \"") +
                DA_GetConstraintText(cutConstraint(m)) + QStringLiteral("\")");
            break;
        case 335544673:
            t = QStringLiteral("Vybraný záznam nelze smazat!");
            break;
        case 335544675:
            t = QStringLiteral("Chyba třídění!");
            break;
        // The host is taken from behind the word HOST in any case, as in: request to host
        // "server1". Without it the quotation marks in the text stay empty.
        case 335544721:
            t = QStringLiteral("Chyba při pokusu o připojení k síťovému počítači \"") +
                cutQuoted(m, QStringLiteral("HOST")) + QStringLiteral("\" !");
            break;
        case 335544722:
            t = QStringLiteral("Chyba síťového připojení!");
            break;
        case 335544741:
            t = QStringLiteral("Spojení se serverem bylo přerušeno!");
            break;
        case 335544747:
            t = QStringLiteral("Přihlašovací jméno je příliš dlouhé! Maximum je 31 znaků.");
            break;
        case 335544748:
            t = QStringLiteral("Přihlašovací heslo je příliš dlouhé! Maximum je 8 znaků.");
            break;
        case 335544749:
            t = QStringLiteral("Zadejte přihlašovací jméno!");
            break;
        case 335544750:
            t = QStringLiteral("Zadejte přihlašovací heslo!");
            break;
        case 335544751:
            t = QStringLiteral("Chybně nastavený síťový protokol!");
            break;
        case 335544752:
            t = QStringLiteral("Zadané přihlašovací jméno je již použito jiným uživatelem!");
            break;
        case 335544753:
            t = QStringLiteral("Zadané přihlašovací jméno není v seznamu uživatelů!");
            break;
        case 335544760:
            t = QStringLiteral("Chybně zadaná hodnota!");
            break;
        case 335544788:
            t = QStringLiteral("Vybranou akci může provádět pouze adminstrátor databáze.");
            break;
        default: {
            // The lower-case copy serves only the two searches; the general text further down
            // shows the message with its own spelling.
            const QString lower = m.toLower();
            // These two reports are recognised by their wording because no case matched their
            // code. They return directly, so the exception names below are not checked for them.
            if (lower.contains(QStringLiteral("cannot delete from dataset")))
                return QStringLiteral("Data jsou určena pouze pro čtení!");
            if (lower.contains(QStringLiteral("cannot open backup file")))
                return QStringLiteral(
                    "Zálohu nelze vytvořit. Překontrolujte nastavení cesty k adresáři pro uložení záloh a "
                    "ověřte, "
                    "zda máte dostatečná oprávnění k tomuto adresáři.");
            t = QStringLiteral("Chyba v databázi:\r\n") + m;
            break;
        }
    }

    // User exceptions of our databases.
    if (m.contains(QStringLiteral("E_NENI_PRAVO_SAP")))
        return QStringLiteral("Nemáte právo změnit záznam, který je importovaný z IS SAP!");
    // The search runs over the server's message and not over t, because userExceptionText drops
    // the line that holds the exception's name. A hit replaces whatever text the switch has
    // chosen.
    if (m.contains(QStringLiteral("E_NELZE_SMAZAT_SAP")))
        return QStringLiteral("Nemáte právo smazat záznam, který je importovaný z IS SAP!");
    // This name and the next are found in any case, while the two SAP names above must appear
    // exactly as written.
    if (m.contains(QStringLiteral("E_FIR_NELZESMAZATSIDLO"), Qt::CaseInsensitive))
        return QStringLiteral("Nelze smazat sídlo firmy dokud existují provozovny!");
    if (m.contains(QStringLiteral("E_FIR_CHYBISIDLO"), Qt::CaseInsensitive))
        return QStringLiteral("První výskyt konkrétního údaje IČO musí být sídlo s provozem 0!");
    return t;
}

}  // namespace DAdbmsg
