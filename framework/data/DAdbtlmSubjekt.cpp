// DAdbtlm: the subject record, its storage and readers, and the establishment
// designation.
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"

namespace DAdbtlm {

namespace {

// Blank text is stored as null, so the database does not mix empty strings with nulls. Other text
// goes in untrimmed: "  " gives null, " a" stays " a".
QVariant textParam(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v); }
QVariant dateParam(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }
// Zero means "not filled" and becomes null. Other values are widened to 64 bits, so one template
// serves both the 32-bit ICO and the ids.
template <class T>
QVariant numParam(T v) {
    return v == 0 ? QVariant() : QVariant(qlonglong(v));
}
// Uses a tolerance because a calculated value is seldom exactly zero: 1e-13 becomes null, 0.5 is
// stored.
QVariant floatParam(double v) { return std::fabs(v) <= 1e-12 ? QVariant() : QVariant(v); }

// The statement must name its single parameter P; the callers differ only in the table, the column
// and the key.
QString selectOne(const char* sql, db::Database* db, const QString& value) {
    return DIdedi::DA_SqlGetString(QString::fromLatin1(sql), db, QString(), nullptr, {{QStringLiteral("P"), value}});
}

// The subject row of pIdSub in the default transaction; pRead is called with the
// query positioned on it. False when not connected or no row.
bool readRow(db::Database* pDb, qint64 pIdSub, const std::function<void(const db::Query&)>& pRead) {
    if (!pDb || !pDb->connected()) return false;
    // The whole row is selected so that one query serves readers wanting different columns, which
    // they take by name.
    DIdedi::TDASqlQry q(pDb, QStringLiteral("select * from SUBJEKT where ID_SUB = :ID_SUB"), nullptr,
                        {{QStringLiteral("ID_SUB"), pIdSub}});
    if (q.fvQry->eof()) return false;
    // The query is valid only during this call, so pRead must copy what it needs and not keep the
    // reference.
    pRead(*q.fvQry);
    q.Free();
    return true;
}

// A missing query or column gives empty text, so a select that lacks some of the identifier
// columns can still be used for a designation.
QString colText(const db::Query* q, const char* name) {
    if (!q) return QString();
    const int i = q->fieldIndex(QString::fromLatin1(name));
    return i < 0 ? QString() : q->asString(i);
}

// As for a query, but a closed data set also gives empty text, since it has no current row to
// read.
QString colText(const db::DataSet* ds, const char* name) {
    if (!ds || !ds->active()) return QString();
    const int i = ds->fieldIndex(QString::fromLatin1(name));
    return i < 0 ? QString() : ds->asString(QString::fromLatin1(name));
}

}  // namespace

// --- TSubjekt

QString TSubjekt::IcoAsString() const {
    // Restores the leading zeros the number cannot hold: 123 becomes "00000123". Zero or a
    // negative number means no ICO and gives empty text, not eight zeros.
    return uICO <= 0 ? QString() : RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(uICO), 8);
}

// Compares exactly, without trimming, so only the code "0" marks a seat; "00" or " 0" does not.
bool TSubjekt::JeSidlo() const { return uKodPro == QLatin1String("0"); }

// The member of its own comes first and is returned as it is, without a format check. KOD_PRO is
// used only if it has the ICZ format, because it can also hold an ordinary code such as "0".
QString TSubjekt::IczZDostupnychUdaju() const {
    if (!uIcz.trimmed().isEmpty()) return uIcz;
    if (RIdiro::DA_IsIczFormat(uKodPro)) return uKodPro;
    return QString();
}

// Tries uIcp, then uInterniIcp, then uKodPro. The last two must pass the ICP format test, as both
// may hold other kinds of text.
QString TSubjekt::IcpZDostupnychUdaju() const {
    if (!uIcp.trimmed().isEmpty()) return uIcp;
    if (RIdiro::DA_IsIcpFormat(uInterniIcp)) return uInterniIcp;
    if (RIdiro::DA_IsIcpFormat(uKodPro)) return uKodPro;
    return QString();
}

// Looks only at the two members themselves and does not fall back to KOD_PRO as the two methods
// above do.
QString TSubjekt::IczNeboIcp() const { return uIcz.trimmed().isEmpty() ? uIcp : uIcz; }

// The first non-blank value wins, trimmed, in the order ICZ, ICP, ICS, ICOB. uInterniIcp is not
// considered, unlike in TDAOznaceniProvozovny::GetIdentifikator.
QString TSubjekt::IczIcpIcsIcob() const {
    for (const QString* v : {&uIcz, &uIcp, &uIcs, &uIcob})
        if (!v->trimmed().isEmpty()) return v->trimmed();
    return QString();
}

// For type O, in either letter case, the name is put together from first name and surname with a
// space between them; other types use uNazev1.
QString TSubjekt::NazevNeboJmenoPrijmeni() const {
    if (uTypSub.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0) return uJmeno + QLatin1Char(' ') + uPrijmeni;
    return uNazev1;
}

// Empties the record in place, including the partial ICO text, which would otherwise no longer
// agree with the zeroed uICO.
void TSubjekt::Clear() {
    _IcoPart.clear();
    uIdSub = 0;
    uIdSubSid = 0;
    // Text members are reset through this list of pointers, so a new text member is cleared only
    // if its address is added here.
    for (QString* t : {&uKodPro,  &uTypSub,  &uPozn,       &uNazev1,        &uNazev2,   &uPrijmeni, &uJmeno,
                       &uTitulP,  &uTitulZ,  &uDIC,        &uObcanka,       &uTypPrukazu, &uUlice,  &uObec,
                       &uPSC,     &uNUTS2,   &uNUTS3,      &uNUTS4,         &uNUTS5,    &uKodStat,  &uKodOkec,
                       &uRC1,     &uRC2,     &uZmenil,     &uInterKod,      &uIdentifikator, &uTypZar, &uZnak,
                       &uOznEvid, &uWeb,     &uMail,       &uTel,           &uFax,      &uIcz,      &uIcp,
                       &uInterniIcp, &uIcs,  &uIcob,       &uIdSapSubjekt})
        t->clear();
    uICO = 0;
    uDatum = QDateTime();
    uDatumNarozeni = QDateTime();
}

// Assigns a newly constructed record, so it covers every member, while Clear resets just those it
// names.
void DA_SubjektClear(TSubjekt& pSubjekt) {
    pSubjekt = TSubjekt();
}

// Inserts the record as a new row whatever uIdSub holds, and the database supplies the id. On
// success pId has that id. On a database error the result is false, pError has the message and pId
// stays -1. The object itself is not changed, so the caller has to take the id from pId.
bool TSubjekt::UlozJakoNovy(db::Database* pDB, QString& pError, qint64& pId) const {
    pError.clear();
    pId = -1;
    db::Transaction* t = pDB ? pDB->defaultTransaction() : nullptr;
    db::Query q(t);
    try {
        // Left open: the insert is the caller's to commit; a database error rolls back retaining.
        if (t && !t->active()) t->start();
        // Columns and values are matched by position, so a new column must be added at the same
        // place in both lists and also bound below. "returning ID_SUB" hands back the new id
        // without a second query.
        q.setSql(QStringLiteral(
            "insert into SUBJEKT (ID_SUBSID, KOD_PRO, TYPSUB, TYPZAR, NAZEV1, NAZEV2, PRIJMENI, JMENO, TITULP, "
            "TITULZ, ULICE, OBEC, PSC, NUTS2, NUTS3, NUTS4, NUTS5, KOD_STAT, KOD_OKEC, ICO, DIC, SIPO, KOD_BAN, "
            "UCET, IBAN, NAZBAN, RC1, RC2, OBCANKA, TEL, FAX, MAIL, WEB, POZN, NAZEV1F, NAZEV2F, ULICEF, OBECF, "
            "PSCF, ZNAK, POCETPROV, SBERKOMUN, KOD_INTER, UCETOSNODB, OZNEVID, ZARMIMO, IMPORT, ZANIK, SOURX, "
            "SOURY, PRUKAZTYP, DATNAROZ, ID_SAPSUBJEKT, IDENTBEZIC, SPAROVAN, AIFO, AKTISZR, ID_SUBPO, VARSYM, "
            "SYMSPEC, ZMENIL, DAT_ZMEN, INFO_ZMEN, PROG_ZMEN, ICZ, ICP, INTERNI_ICP)\r\n"
            "values (:ID_SUBSID, :KOD_PRO, :TYPSUB, :TYPZAR, :NAZEV1, :NAZEV2, :PRIJMENI, :JMENO, :TITULP, "
            ":TITULZ, :ULICE, :OBEC, :PSC, :NUTS2, :NUTS3, :NUTS4, :NUTS5, :KOD_STAT, :KOD_OKEC, :ICO, :DIC, "
            ":SIPO, :KOD_BAN, :UCET, :IBAN, :NAZBAN, :RC1, :RC2, :OBCANKA, :TEL, :FAX, :MAIL, :WEB, :POZN, "
            ":NAZEV1F, :NAZEV2F, :ULICEF, :OBECF, :PSCF, :ZNAK, :POCETPROV, :SBERKOMUN, :KOD_INTER, "
            ":UCETOSNODB, :OZNEVID, :ZARMIMO, :IMPORT, :ZANIK, :SOURX, :SOURY, :PRUKAZTYP, :DATNAROZ, "
            ":ID_SAPSUBJEKT, :IDENTBEZIC, :SPAROVAN, :AIFO, :AKTISZR, :ID_SUBPO, :VARSYM, :SYMSPEC, :ZMENIL, "
            ":DAT_ZMEN, :INFO_ZMEN, :PROG_ZMEN, :ICZ, :ICP, :INTERNI_ICP)\r\n"
            "returning ID_SUB"));
        // A seat id of zero or less is stored as null, so the row does not refer to a subject that
        // cannot exist.
        q.setParam(QStringLiteral("ID_SUBSID"), uIdSubSid > 0 ? QVariant(uIdSubSid) : QVariant());
        // Pairs each parameter with the member it is taken from. The order is free because binding
        // goes by name, but some names differ, such as PRUKAZTYP from uTypPrukazu and IDENTBEZIC
        // from uIdentifikator.
        const std::pair<const char*, const QString*> texts[] = {
            {"KOD_PRO", &uKodPro},     {"TYPSUB", &uTypSub},       {"TYPZAR", &uTypZar},
            {"NAZEV1", &uNazev1},      {"NAZEV2", &uNazev2},       {"PRIJMENI", &uPrijmeni},
            {"JMENO", &uJmeno},        {"TITULP", &uTitulP},       {"TITULZ", &uTitulZ},
            {"ULICE", &uUlice},        {"OBEC", &uObec},           {"PSC", &uPSC},
            {"NUTS2", &uNUTS2},        {"NUTS3", &uNUTS3},         {"NUTS4", &uNUTS4},
            {"NUTS5", &uNUTS5},        {"KOD_STAT", &uKodStat},    {"KOD_OKEC", &uKodOkec},
            {"DIC", &uDIC},            {"SIPO", &uSipo},           {"KOD_BAN", &uKodBan},
            {"UCET", &uUcet},          {"IBAN", &uIban},           {"NAZBAN", &uNazban},
            {"RC1", &uRC1},            {"RC2", &uRC2},             {"OBCANKA", &uObcanka},
            {"TEL", &uTel},            {"FAX", &uFax},             {"MAIL", &uMail},
            {"WEB", &uWeb},            {"POZN", &uPozn},           {"NAZEV1F", &uNazev1F},
            {"NAZEV2F", &uNazev2F},    {"ULICEF", &uUliceF},       {"OBECF", &uObecF},
            {"PSCF", &uPSCF},          {"ZNAK", &uZnak},           {"KOD_INTER", &uKodInter},
            {"UCETOSNODB", &uUcetOsnoDB}, {"OZNEVID", &uOznEvid}, {"PRUKAZTYP", &uTypPrukazu},
            {"ID_SAPSUBJEKT", &uIdSapSubjekt}, {"IDENTBEZIC", &uIdentifikator}, {"AIFO", &uAifo},
            {"VARSYM", &uVarSym},      {"ZMENIL", &uZmenil},       {"INFO_ZMEN", &uInfoZmen},
            {"PROG_ZMEN", &uProgZMen}, {"ICZ", &uIcz},             {"ICP", &uIcp},
            {"INTERNI_ICP", &uInterniIcp}};
        // Each of these texts passes through textParam, so blank members are stored as null.
        for (const auto& [name, value] : texts) q.setParam(QString::fromLatin1(name), textParam(*value));
        q.setParam(QStringLiteral("ICO"), numParam(uICO));
        q.setParam(QStringLiteral("POCETPROV"), numParam(uPocetProv));
        q.setParam(QStringLiteral("ZANIK"), numParam(uZanik));
        q.setParam(QStringLiteral("ID_SUBPO"), numParam(uIdSubPo));
        q.setParam(QStringLiteral("SYMSPEC"), numParam(uSymSpec));
        q.setParam(QStringLiteral("IMPORT"), dateParam(uImport));
        q.setParam(QStringLiteral("DATNAROZ"), dateParam(uDatumNarozeni));
        q.setParam(QStringLiteral("AKTISZR"), dateParam(uAktIszr));
        // The date of change is the caller's uDatum; the current time is not filled in here, and
        // an invalid date is stored as null.
        q.setParam(QStringLiteral("DAT_ZMEN"), dateParam(uDatum));
        q.setParam(QStringLiteral("SOURX"), floatParam(uSourX));
        q.setParam(QStringLiteral("SOURY"), floatParam(uSourY));
        // The three flags are written as 0 or 1 and not as null, so false remains distinct from
        // "not filled".
        q.setParam(QStringLiteral("SBERKOMUN"), uSberkomun ? 1 : 0);
        q.setParam(QStringLiteral("ZARMIMO"), uZarMimo ? 1 : 0);
        q.setParam(QStringLiteral("SPAROVAN"), uSparovan ? 1 : 0);
        q.execQuery();
        // The id is available at once, though the row is not yet committed. A null id leaves pId
        // at -1 while the result is still true.
        if (!q.isNull(0)) pId = q.asInt64(0);
        return true;
    } catch (const db::FbError& e) {
        // Only database errors are turned into a result; other exceptions go on to the caller.
        pError = e.message();
        // This undoes everything uncommitted in the default transaction, also changes made before
        // this call, and keeps the transaction open for further use.
        if (t && t->active()) t->rollbackRetaining();
        return false;
    }
}

// The key for the name look-ups is the code held in the record, so they need only that code filled
// and not a stored subject.
QString TSubjekt::GetZujNazev(db::Database* pDB) const {
    return selectOne("select NAZEV from ZUJ where NUTS5 = :P", pDB, uNUTS5);
}
QString TSubjekt::GetKrajNazev(db::Database* pDB) const {
    return selectOne("select NAZEV from KRAJ where NUTS3 = :P", pDB, uNUTS3);
}
QString TSubjekt::GetOkresNazev(db::Database* pDB) const {
    return selectOne("select NAZEV from OKRES where NUTS4 = :P", pDB, uNUTS4);
}
QString TSubjekt::GetStatNazev(db::Database* pDB) const {
    return selectOne("select NAZEV from STAT where KOD_STAT = :P", pDB, uKodStat);
}
// Any value other than the text "1", including an unknown country, counts as not being a member.
bool TSubjekt::GetIsStatEU(db::Database* pDB) const {
    return selectOne("select CLEN_EU from STAT where KOD_STAT = :P", pDB, uKodStat) == QLatin1String("1");
}
// Uses the same ZUJ row as GetZujNazev, but takes the KOD_ORP column.
QString TSubjekt::GetOrpKod(db::Database* pDB) const {
    return selectOne("select KOD_ORP from ZUJ where NUTS5 = :P", pDB, uNUTS5);
}

// Takes two steps: it finds the seat id by this subject's uIdSub and then reads the whole seat
// record. The id comes from the database and not from uIdSubSid, which a record filled from the
// look-up list does not have. A seat that refers to itself returns its own record.
TSubjekt TSubjekt::GetSidlo(db::Database* pDB) const {
    TSubjekt result;
    result.Clear();
    result.uIdSub = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"), pDB,
                                           nullptr, 0, {{QStringLiteral("ID"), uIdSub}});
    // Both failures, no seat id and no seat row, give a cleared record, so the caller can test
    // uIdSub for 0.
    if (result.uIdSub <= 0 || !DA_NactiSubjektRec(pDB, result)) result.Clear();
    return result;
}

// With true, a seat shows as "sídlo" instead of the code "0", unless it has one of the
// identifiers.
QString TSubjekt::OznaceniProvozovny() const { return TDAOznaceniProvozovny::GetOznaceni(*this, true); }

QString TSubjekt::IcoPartialStringGet() const { return _IcoPart; }

// Keeps the text as typed for searching by its beginning and derives the number from it: " 0012"
// keeps its spaces and zeros, while uICO becomes 12. Text that is empty, is not a number or
// exceeds the int range, such as "12a" or "12345678901", gives uICO 0. Assigning uICO directly
// does not update the text, so use this method when the two must agree.
void TSubjekt::IcoPartialStringSet(const QString& pIco) {
    _IcoPart = pIco;
    bool ok = false;
    const int v = pIco.trimmed().toInt(&ok, 10);
    uICO = ok ? v : 0;
}

// --- Readers

bool DA_NactiSubjektRec(db::Database* pDb, TSubjekt& s) {
    // The id to read is passed in s.uIdSub. If there is no row, the callback does not run and s
    // stays unchanged. If there is one, only the members assigned below are overwritten; others,
    // such as uSipo and uUcet, keep their former values.
    return readRow(pDb, s.uIdSub, [&s](const db::Query& q) {
        auto txt = [&q](const char* n) { return q.asString(QString::fromLatin1(n)); };
        auto dt = [&q](const char* n) {
            const QString name = QString::fromLatin1(n);
            // A null date becomes an invalid QDateTime, which dateParam turns back into null when
            // the record is stored.
            return q.isNull(name) ? QDateTime() : q.asDateTime(name);
        };
        s.uIdSubSid = q.asInt64(QStringLiteral("ID_SUBSID"));
        s.uIdSubNad = q.asInt64(QStringLiteral("ID_SUBNAD"));
        s.uKodPro = txt("KOD_PRO");
        s.uTypSub = txt("TYPSUB");
        s.uPozn = txt("POZN");
        s.uNazev1 = txt("NAZEV1");
        s.uNazev2 = txt("NAZEV2");
        s.uPrijmeni = txt("PRIJMENI");
        s.uJmeno = txt("JMENO");
        s.uTitulP = txt("TITULP");
        s.uTitulZ = txt("TITULZ");
        s.uDIC = txt("DIC");
        s.uObcanka = txt("OBCANKA");
        s.uTypPrukazu = txt("PRUKAZTYP");
        s.uUlice = txt("ULICE");
        s.uObec = txt("OBEC");
        s.uPSC = txt("PSC");
        s.uNUTS2 = txt("NUTS2");
        s.uNUTS3 = txt("NUTS3");
        s.uNUTS4 = txt("NUTS4");
        s.uNUTS5 = txt("NUTS5");
        s.uKodStat = txt("KOD_STAT");
        // The number is read as 64 bits and narrowed, because uICO is a 32-bit member.
        s.uICO = qint32(q.asInt64(QStringLiteral("ICO")));
        s.uKodOkec = txt("KOD_OKEC");
        s.uRC1 = txt("RC1");
        s.uRC2 = txt("RC2");
        s.uZmenil = txt("ZMENIL");
        s.uDatum = dt("DAT_ZMEN");
        s.uIdentifikator = txt("IDENTBEZIC");
        s.uDatumNarozeni = dt("DATNAROZ");
        s.uTypZar = txt("TYPZAR");
        s.uZnak = txt("ZNAK");
        s.uOznEvid = txt("OZNEVID");
        s.uWeb = txt("WEB");
        s.uMail = txt("MAIL");
        s.uTel = txt("TEL");
        s.uFax = txt("FAX");
        s.uIcz = txt("ICZ");
        s.uIcp = txt("ICP");
        s.uInterniIcp = txt("INTERNI_ICP");
        s.uIcs = txt("ICS");
        s.uIcob = txt("ICOB");
        s.uIdSapSubjekt = txt("ID_SAPSUBJEKT");
        s.uIdSub = q.asInt64(QStringLiteral("ID_SUB"));
    });
}

bool DA_NactiSubjekt(db::Database* pDb, TSubjekt& pSubjekt, qint64 pIdSub) {
    // Cleared before reading, so after a failure the caller holds an empty record and not the old
    // subject. pIdSub is a copy, so passing pSubjekt.uIdSub works even though it is zeroed here.
    pSubjekt.Clear();
    // Reading into a fresh record and assigning it whole means that members the reader does not
    // fill are not left over from the previous subject.
    TSubjekt s;
    s.uIdSub = pIdSub;
    if (!DA_NactiSubjektRec(pDb, s)) return false;
    pSubjekt = s;
    return true;
}

// The same row as DA_NactiSubjektRec, in the smaller structure the short readers below share.
// Without a connection or a row, u is left as it was.
bool DA_GetSubjektUdaje(db::Database* pDb, qint64 pIdSub, TSubjektUdaje& u) {
    return readRow(pDb, pIdSub, [&u](const db::Query& q) {
        auto txt = [&q](const char* n) { return q.asString(QString::fromLatin1(n)); };
        u.IdSubSid = q.asInt64(QStringLiteral("ID_SUBSID"));
        u.IdSubNad = q.asInt64(QStringLiteral("ID_SUBNAD"));
        u.KodPro = txt("KOD_PRO");
        u.TypSub = txt("TYPSUB");
        u.Pozn = txt("POZN");
        u.Nazev1 = txt("NAZEV1");
        u.Nazev2 = txt("NAZEV2");
        u.Prijmeni = txt("PRIJMENI");
        u.Jmeno = txt("JMENO");
        u.TitulP = txt("TITULP");
        u.TitulZ = txt("TITULZ");
        u.Dic = txt("DIC");
        u.Obcanka = txt("OBCANKA");
        u.Ulice = txt("ULICE");
        u.Obec = txt("OBEC");
        u.Psc = txt("PSC");
        u.Nuts2 = txt("NUTS2");
        u.Nuts3 = txt("NUTS3");
        u.Nuts4 = txt("NUTS4");
        u.Nuts5 = txt("NUTS5");
        u.KodStat = txt("KOD_STAT");
        u.Ico = qint32(q.asInt64(QStringLiteral("ICO")));
        u.KodOkec = txt("KOD_OKEC");
        u.Rc1 = txt("RC1");
        u.Rc2 = txt("RC2");
        u.Zmenil = txt("ZMENIL");
        // Tests for null first, so a subject that was never changed gets an invalid date.
        u.DatZmen = q.isNull(QStringLiteral("DAT_ZMEN")) ? QDateTime() : q.asDateTime(QStringLiteral("DAT_ZMEN"));
    });
}

// Reads the whole row for a single value. pNazev1 is written only on success, so the caller's text
// survives a missing subject.
bool DA_GetSubjektNazev1(db::Database* pDb, QString& pNazev1, qint64 pIdSub) {
    TSubjektUdaje u;
    if (!DA_GetSubjektUdaje(pDb, pIdSub, u)) return false;
    pNazev1 = u.Nazev1;
    return true;
}

bool DA_GetSubjektIcoNazevObec(db::Database* pDb, qint32& pIco, QString& pKodPro, QString& pObec,
                               QString& pNazev1, qint64 pIdSub) {
    TSubjektUdaje u;
    // The outputs are assigned only after the row was read, so they change all together or not at
    // all.
    if (!DA_GetSubjektUdaje(pDb, pIdSub, u)) return false;
    pIco = u.Ico;
    pKodPro = u.KodPro;
    pObec = u.Obec;
    pNazev1 = u.Nazev1;
    return true;
}

bool DA_GetSubjektAdresa(db::Database* pDb, qint32& pIco, QString& pKodPro, QString& pNuts5, QString& pPsc,
                         QString& pObec, QString& pUlice, QString& pNazev1, qint64 pIdSub) {
    TSubjektUdaje u;
    // As in the shorter reader above, false leaves the seven outputs untouched.
    if (!DA_GetSubjektUdaje(pDb, pIdSub, u)) return false;
    pIco = u.Ico;
    pKodPro = u.KodPro;
    pNuts5 = u.Nuts5;
    pPsc = u.Psc;
    pObec = u.Obec;
    pUlice = u.Ulice;
    pNazev1 = u.Nazev1;
    return true;
}

// Only swaps the order of the arguments. DA_GetLovSubOlm uses it for the search by id.
bool DA_GetSubjektVse(db::Database* pDb, TSubjektUdaje& pUdaje, qint64 pIdSub) {
    return DA_GetSubjektUdaje(pDb, pIdSub, pUdaje);
}

// --- Establishment designation

QString TDAOznaceniProvozovny::GetOznaceni(const QString& pIcz, const QString& pIcp, const QString& pIntIcp,
                                           const QString& pIcs, const QString& pIcob, const QString& pProvoz,
                                           bool pVypsatSidlo) {
    // The identifiers take precedence over the establishment code, in the order given here. With a
    // blank ICZ and ICP " 123 " the result is "123", and KOD_PRO is not looked at.
    for (const QString* v : {&pIcz, &pIcp, &pIntIcp, &pIcs, &pIcob})
        if (!v->trimmed().isEmpty()) return v->trimmed();
    const QString kod = pProvoz.trimmed();
    // Reached only when all five identifiers are blank. Code "0" then gives "sídlo" or, with
    // pVypsatSidlo false, plain "0"; other codes are returned trimmed.
    if (pVypsatSidlo && kod == QLatin1String("0")) return QStringLiteral("sídlo");
    return kod;
}

// Takes the values from the current row, so the caller must have positioned the set. A closed set
// gives empty text.
QString TDAOznaceniProvozovny::GetOznaceni(const db::DataSet* ds, bool pVypsatSidlo) {
    if (!ds) return QString();
    return GetOznaceni(colText(ds, "ICZ"), colText(ds, "ICP"), colText(ds, "INTERNI_ICP"), colText(ds, "ICS"),
                       colText(ds, "ICOB"), colText(ds, "KOD_PRO"), pVypsatSidlo);
}

QString TDAOznaceniProvozovny::GetOznaceni(const db::Query* q, bool pVypsatSidlo) {
    if (!q) return QString();
    return GetOznaceni(colText(q, "ICZ"), colText(q, "ICP"), colText(q, "INTERNI_ICP"), colText(q, "ICS"),
                       colText(q, "ICOB"), colText(q, "KOD_PRO"), pVypsatSidlo);
}

// Passes on the members of the record, so it gives the same result as the row versions for the
// same values.
QString TDAOznaceniProvozovny::GetOznaceni(const TSubjekt& s, bool pVypsatSidlo) {
    return GetOznaceni(s.uIcz, s.uIcp, s.uInterniIcp, s.uIcs, s.uIcob, s.uKodPro, pVypsatSidlo);
}

QString TDAOznaceniProvozovny::GetIdentifikator(const QString& pIcz, const QString& pIcp, const QString& pIntIcp,
                                                const QString& pIcs, const QString& pIcob) {
    // An empty establishment code means that the result is one of the five identifiers or empty
    // text. The last argument has no effect then, since an empty code is not "0".
    return GetOznaceni(pIcz, pIcp, pIntIcp, pIcs, pIcob, QString(), true);
}

QString TDAOznaceniProvozovny::GetIdentifikator(const TSubjekt& s) {
    return GetIdentifikator(s.uIcz, s.uIcp, s.uInterniIcp, s.uIcs, s.uIcob);
}

// Does not need KOD_PRO in the set, and any of the five columns that is missing counts as blank.
QString TDAOznaceniProvozovny::GetIdentifikator(const db::DataSet* ds) {
    if (!ds) return QString();
    return GetIdentifikator(colText(ds, "ICZ"), colText(ds, "ICP"), colText(ds, "INTERNI_ICP"), colText(ds, "ICS"),
                            colText(ds, "ICOB"));
}

QString TDAOznaceniProvozovny::GetIdentifikator(const db::Query* q) {
    if (!q) return QString();
    return GetIdentifikator(colText(q, "ICZ"), colText(q, "ICP"), colText(q, "INTERNI_ICP"), colText(q, "ICS"),
                            colText(q, "ICOB"));
}

// Sorts one entered value into the member its format belongs to. All five outputs are emptied
// first, so at most one is filled afterwards. Because of that, pUdaj must not refer to one of the
// output strings, or it would be emptied before it is tested.
void TDAOznaceniProvozovny::UdajPodleFormatu(const QString& pUdaj, QString& pIcz, QString& pIcp, QString& pIntIcp,
                                             QString& pIcs, QString& pIcob) {
    pIcz.clear();
    pIcp.clear();
    pIntIcp.clear();
    pIcs.clear();
    pIcob.clear();
    // The tests run in a fixed order and the first matching format wins. Text in none of the
    // formats ends up in pIntIcp, which therefore takes any free text.
    if (RIdiro::DA_IsIczFormat(pUdaj)) pIcz = pUdaj;
    else if (RIdiro::DA_IsIcpFormat(pUdaj)) pIcp = pUdaj;
    else if (RIdiro::DA_IsIcsFormat(pUdaj)) pIcs = pUdaj;
    else if (RIdiro::DA_IsIcobFormat(pUdaj)) pIcob = pUdaj;
    else pIntIcp = pUdaj;
}

// Names the field by what the user has typed so far, with the format tests in the same order as
// UdajPodleFormatu, so that the label agrees with where the value will be put. Nothing happens if
// either widget is missing.
void TDAOznaceniProvozovny::CaptionLabeluPodleIdentifikatoru(const QLineEdit* pEdit, QLabel* pLabel,
                                                             const QString& pPostfix) {
    if (!pEdit || !pLabel) return;
    const QString text = pEdit->text();
    QString caption;
    // A blank field gets the general caption. "0" and "sídlo" give "Provoz" because GetOznaceni
    // shows a seat in just these two ways; any other text counts as an internal code.
    if (text.trimmed().isEmpty()) caption = QStringLiteral("Identifikátor");
    else if (RIdiro::DA_IsIczFormat(text)) caption = QStringLiteral("IČZ");
    else if (RIdiro::DA_IsIcpFormat(text)) caption = QStringLiteral("IČP");
    else if (RIdiro::DA_IsIcsFormat(text)) caption = QStringLiteral("IČS");
    else if (RIdiro::DA_IsIcobFormat(text)) caption = QStringLiteral("IČOB");
    else if (text.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0 ||
             text.compare(QStringLiteral("sídlo"), Qt::CaseInsensitive) == 0)
        caption = QStringLiteral("Provoz");
    else caption = QStringLiteral("Int.IČP");
    // The postfix follows after a space, so "IČP" with the postfix ":" gives "IČP :".
    pLabel->setText((caption.trimmed() + QLatin1Char(' ') + pPostfix));
}

}  // namespace DAdbtlm
