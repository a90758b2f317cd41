// uDS2012Prevody: conversions between database values, report XML texts and the
// code-books, the one-row look-ups, and the identification of a subject in a report.
#include <QDate>

#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uDIDediCache.h"
#include "uDS2012.h"
#include "uDS2012Vestavene.h"

using DIdedi::DA_SqlGetString;

namespace {

const QString kBezDb = QStringLiteral("Není nastavena databáze!");

// The decimal point of a number text of ours, whatever the process's locale.
QString cisloG(double v) {
    // Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 comes out as "0.3",
    // and 2.50 as "2.5" without trailing zeros.
    return QString::number(v, 'g', 15);
}

int cislo(const QString& s, bool& ok) {
    return s.toInt(&ok);
}

}  // namespace

// One statement prepared for the run; every code read once, found or not.
struct TDS2012::TKatalogExportu {
    struct TRadek {
        // Kept with the row so that a code missing from the catalogue is remembered too and is not
        // searched for again.
        bool nalezen = false;
        QString kod, nazev, ktg;
    };
    explicit TKatalogExportu(db::Database* pDb) : tr(pDb->defaultTransaction()), q(tr) {
        q.setSql(QStringLiteral("select first 1 KOD_ODP, NAZEV, KTG from KATALOG where KOD_ODP = :KOD"));
    }
    // The reference points into radky and a later insertion may move the entries, so the caller
    // must copy what it needs before the next call, as p_RadekKatalogu does.
    const TRadek& radek(const QString& pKod) {
        const auto it = radky.constFind(pKod);
        if (it != radky.constEnd()) return it.value();
        // As the one-row helpers: a transaction that was not running is started for
        // the read and committed after it.
        const bool zahajena = !tr->active();
        if (zahajena) tr->start();
        TRadek r;
        q.setParam(0, pKod);
        q.execQuery();
        if (!q.eof()) {
            r.nalezen = true;
            r.kod = DIdedi::DA_FieldText(q, 0);
            r.nazev = DIdedi::DA_FieldText(q, 1);
            r.ktg = q.isNull(2) ? QString() : DIdedi::DA_FieldText(q, 2);
        }
        // The query is closed before the commit, so no open cursor is left behind, and the
        // statement can be run again for the next code.
        q.close();
        if (zahajena) tr->commit();
        return radky.insert(pKod, r).value();
    }
    // Declared before q because members are initialised in the order of declaration and q is built
    // from tr. The transaction belongs to the database.
    db::Transaction* tr;
    db::Query q;
    QHash<QString, TRadek> radky;
};

// While this object lives, p_RadekKatalogu answers from the cache, so changes made to KATALOG
// after a code was first read are not seen until the run ends.
TDS2012::TBehExportu::TBehExportu(TDS2012& pDs) : ds(pDs) {
    // Both exports refuse to start without a database.
    ds.FKatalogExportu = std::make_shared<TKatalogExportu>(ds.FDb);
}

// Dropping the cache sends later look-ups back to the database. It also releases the prepared
// statement, so this object must end before the database does.
TDS2012::TBehExportu::~TBehExportu() {
    ds.FKatalogExportu.reset();
}

// One entry for both modes: cached during an export, a fresh statement otherwise. In either mode a
// code that is not found gives empty outputs and false.
bool TDS2012::p_RadekKatalogu(const QString& pKod, QString& pKodOdp, QString& pNazev, QString& pKtg) {
    if (!FKatalogExportu) {
        if (!FDb) throw DAerror::Exception(kBezDb);
        pKodOdp = pNazev = pKtg = QString();
        DIdedi::DA_SqlGetValues(QStringLiteral("select first 1 KOD_ODP, NAZEV, KTG from KATALOG where KOD_ODP = :KOD"),
                                FDb, {{QStringLiteral("KOD"), pKod}}, pKodOdp, pNazev, pKtg);
        return !pKodOdp.isEmpty();
    }
    const TKatalogExportu::TRadek& r = FKatalogExportu->radek(pKod);
    pKodOdp = r.kod;
    pNazev = r.nazev;
    pKtg = r.ktg;
    return r.nalezen;
}

// The value for "no date". It lies before 1900-01-01, so p_DateToXmlText turns it into an empty
// text, and a date that XmlTextToDate could not read is not written back as a real one.
QDate TDS2012::NulovyDatum() {
    return QDate(1899, 12, 30);
}

QString TDS2012::p_VariantToXmlText(const QVariant& pHodnota, db::FieldType pTyp, const QString& pDefault,
                                    int pDesetinna) {
    // The default stands in for null only; a stored empty text or zero is converted as a value.
    if (!pHodnota.isValid() || pHodnota.isNull()) return pDefault;
    using db::FieldType;
    switch (pTyp) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt: return QString::number(pHodnota.toLongLong());
        // Only the stored value 1 gives "1".
        case FieldType::Boolean: return pHodnota.toLongLong() == 1 ? QStringLiteral("1") : QStringLiteral("0");
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            double v = pHodnota.toDouble();
            // Rounding is asked for by a positive number of places; with zero or less the value
            // goes out at the full precision of cisloG.
            if (pDesetinna > 0) v = RIdiro::DA_RoundTo(v, quint8(pDesetinna));
            return cisloG(v);
        }
        case FieldType::Date: return p_DateToXmlText(pHodnota.toDate());
        // The time of day is dropped, as the report carries dates only.
        case FieldType::Timestamp: return p_DateToXmlText(pHodnota.toDateTime().date());
        default: return pHodnota.toString();
    }
}

QString TDS2012::p_FloatFieldToXmlText(const QVariant& pHodnota, const QString& pDefault, int pDesetinna) {
    Q_UNUSED(pDefault);
    // A null number is written as "0" whatever default the caller passes.
    return p_VariantToXmlText(pHodnota, db::FieldType::Double, QStringLiteral("0"), pDesetinna);
}

QString TDS2012::p_FloatToXmlText(double pHodnota) {
    // Always six decimals and a point, so 1.5 gives "1.500000", unlike p_VariantToXmlText, which
    // leaves out trailing zeros.
    return QString::number(pHodnota, 'f', 6);
}

QString TDS2012::p_DateToXmlText(const QDate& pDatum) {
    if (!pDatum.isValid() || pDatum < QDate(1900, 1, 1)) return {};
    return pDatum.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TDS2012::p_BoolToXmlText(bool pHodnota) {
    return pHodnota ? QStringLiteral("1") : QStringLiteral("0");
}

// Takes the digits by position, year at 0, month at 5, day at 8, and does not look at the
// separators or at anything after the tenth character: "2012-03-31T10:00:00" gives 31 March 2012.
// A short text or an impossible day such as "2012-02-30" gives NulovyDatum.
QDate TDS2012::XmlTextToDate(const QString& pText) {
    bool okR = false, okM = false, okD = false;
    const int r = cislo(pText.mid(0, 4), okR);
    const int m = cislo(pText.mid(5, 2), okM);
    const int d = cislo(pText.mid(8, 2), okD);
    if (!okR || !okM || !okD || !QDate::isValid(r, m, d)) return NulovyDatum();
    return QDate(r, m, d);
}

QString TDS2012::FormatXmlDate(const QString& pText) {
    return DAFormatSettings::DateToStr(XmlTextToDate(pText));
}

// Reverses p_KategorieDoXml: in "O_N" the catalogue's category comes first and the reported one
// second, and the reported one is returned. An empty category becomes a single space, so the
// result always has one character.
QString TDS2012::p_KategorieZXml(const QString& pKategorie) {
    if (pKategorie == QLatin1String("O_N")) return QStringLiteral("N");
    if (pKategorie == QLatin1String("N_O")) return QStringLiteral("O");
    if (pKategorie.isEmpty()) return QStringLiteral(" ");
    return pKategorie.left(1);
}

// Reverses the "name / specification" form of p_GetUpresneni: the part after the first slash is
// returned without its leading spaces, so "Jiné odpady / kaly" gives "kaly". A text without a
// slash is taken whole as the specification.
QString TDS2012::p_UpresneniZXml(const QString& pText) {
    const int i = pText.indexOf(QLatin1Char('/'));
    if (i < 0) return pText;
    QString zbytek = pText.mid(i + 1);
    int k = 0;
    while (k < zbytek.size() && zbytek.at(k) == QLatin1Char(' ')) ++k;
    return zbytek.mid(k);
}

QString TDS2012::p_DesetinnaTecka(const QString& pText) {
    QString s = pText;
    return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TDS2012::p_DesetinnaCarka(const QString& pText) {
    QString s = pText;
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TDS2012::p_NahraditText(const QString& pText, const QString& pStara, const QString& pNova) {
    QString s = pText;
    // Replacing an empty text would insert pNova around every character, so the input is returned
    // unchanged.
    if (pStara.isEmpty()) return s;
    return s.replace(pStara, pNova, Qt::CaseInsensitive);
}

// The result is trimmed also when the value is used, and a value of spaces alone counts as
// missing. The second argument plays no part.
QString TDS2012::p_HodnotaNeboVychozi(const QString& pHodnota, const QString&, const QString& pDefault) {
    const QString v = pHodnota.trimmed();
    return v.isEmpty() ? pDefault : v;
}

// An empty value makes no call at all, so with a statement run repeatedly the caller has to clear
// the parameter itself when an older value must not remain.
void TDS2012::SetValueIfNotEmpty(db::Query& pParam, const QString& pNazev, const QString& pHodnota) {
    if (pHodnota.isEmpty()) return;
    pParam.setParam(pNazev, pHodnota);
}

void TDS2012::SetValueIfNotEmpty(db::DataSet& pDataSet, const QString& pPole, const QString& pHodnota,
                                 db::FieldType pTyp) {
    if (pHodnota.isEmpty()) return;
    using db::FieldType;
    switch (pTyp) {
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            // The report's decimal point and the user's decimal comma both count.
            const QString t = p_DesetinnaCarka(pHodnota);
            double v = 0;
            DAFormatSettings::TFormatSettings fs = DAFormatSettings::SystemFormat();
            fs.DecimalSeparator = QLatin1Char(',');
            if (!DAFormatSettings::TryStrToFloat(t, v, fs))
                throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo").arg(pHodnota));
            pDataSet.setValue(pPole, v);
            return;
        }
        default: pDataSet.setValue(pPole, pHodnota);
    }
}

// The result differs from pKtg only when the catalogue lists the opposite category: catalogue "O"
// with reported "N" gives "O_N". With no database, or a code the catalogue lacks, pKtg is returned
// as it is.
QString TDS2012::p_KategorieDoXml(const QString& pKodOdp, const QString& pKtg) {
    QString vysledek = pKtg;
    QString katalog;
    if (FKatalogExportu || FDb) {
        QString kod, nazev;
        p_RadekKatalogu(pKodOdp.trimmed(), kod, nazev, katalog);
        katalog = katalog.trimmed();
    }
    if (katalog.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0 &&
        pKtg.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        vysledek = QStringLiteral("O_N");
    else if (katalog.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0 &&
             pKtg.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0)
        vysledek = QStringLiteral("N_O");
    return vysledek;
}

QString TDS2012::p_GetUpresneni(const QString& pKodOdp, const QString& pNazevOdp, const QString& pUpresneni) {
    QString vysledek;
    if (pKodOdp.isEmpty()) return vysledek;
    // The specification is used only for codes whose fifth and sixth characters are "99", such as
    // "160199"; for others it is dropped and the name stands alone.
    if (pKodOdp.mid(4, 2) == QLatin1String("99")) vysledek = pUpresneni.trimmed();
    // The database is required even when the caller supplies the name, though it is read only when
    // the name is empty.
    if (!FDb) throw DAerror::Exception(kBezDb);
    QString nazev = pNazevOdp;
    if (nazev.isEmpty()) {
        const QString kod = pKodOdp.trimmed();
        QString n1, n2, ktg;
        p_RadekKatalogu(kod, n1, n2, ktg);
        // The code read back tells whether the row exists; a row with an empty name is no error
        // and leaves just the specification.
        if (n1.isEmpty()) throw DAerror::Exception(QStringLiteral("Odpad s kódem %1 není v katalogu odpadů!").arg(kod));
        nazev = n2;
    }
    if (!nazev.isEmpty()) vysledek = vysledek.isEmpty() ? nazev : QStringLiteral("%1 / %2").arg(nazev, vysledek);
    return vysledek;
}

QString TDS2012::p_GetNazevStatu(const QString& pKodStatu) {
    const QString kod = pKodStatu.trimmed().toUpper();
    if (kod.isEmpty()) return {};
    if (!FDb) throw DAerror::Exception(kBezDb);
    // The code is looked up separately from the name, so an unknown country raises an error while
    // a known one without a name returns an empty text.
    const QString k = DA_SqlGetString(QStringLiteral("select first 1 KOD_STAT from STAT where KOD_STAT = :KOD"), FDb,
                                      QString(), nullptr, {{QStringLiteral("KOD"), kod}});
    if (k.isEmpty()) throw DAerror::Exception(QStringLiteral("Stát s kódem %1 není v číselníku států!").arg(kod));
    return DA_SqlGetString(QStringLiteral("select first 1 NAZEV from STAT where KOD_STAT = :KOD"), FDb, QString(),
                           nullptr, {{QStringLiteral("KOD"), kod}});
}

QString TDS2012::p_GetKatastrDleZuj(const QString& pZuj) {
    const QString zuj = pZuj.trimmed();
    if (zuj.isEmpty()) return {};
    if (!FDb) throw DAerror::Exception(kBezDb);
    // The two kinds of database name the columns differently. An empty ZÚJ was already answered
    // with an empty text, but a filled one without a cadastral area raises an error.
    const QString sql = FDbType == RUdurov::dbtVazivir
                            ? QStringLiteral("select first 1 KTS_KOD from KATASTR where KTS_ZUJ = :ZUJ")
                            : QStringLiteral("select first 1 KOD_KATAS from KATASTR where NUTS5 = :ZUJ");
    const QString k = DA_SqlGetString(sql, FDb, QString(), nullptr, {{QStringLiteral("ZUJ"), zuj}});
    if (k.isEmpty())
        throw DAerror::Exception(QStringLiteral("Podle ZÚJ '%1' nelze najít odpovídající katastr!").arg(zuj));
    return k;
}

QString TDS2012::p_ZnackaVrakuKod(const QString& pNazev) {
    const QString nazev = pNazev.trimmed().toUpper();
    if (nazev.isEmpty()) return {};
    if (!FDb) throw DAerror::Exception(kBezDb);
    QString k = DA_SqlGetString(QStringLiteral("select first 1 KOD from VRAK_ZNACKAMAISOH where upper(NAZEV) = :N"),
                                FDb, QString(), nullptr, {{QStringLiteral("N"), nazev}});
    // The text may already be a code, so it is tried as one when no make has that name. Both
    // searches use the upper-cased text.
    if (k.isEmpty())
        k = DA_SqlGetString(QStringLiteral("select first 1 KOD from VRAK_ZNACKAMAISOH where KOD = :N"), FDb,
                            QString(), nullptr, {{QStringLiteral("N"), nazev}});
    if (k.isEmpty())
        throw DAerror::Exception(
            QStringLiteral("Podle názvu značky autovraku '%1' nelze najít odpovídající kód značky!").arg(pNazev.trimmed()));
    return k;
}

// The opposite direction is lenient: in a database an unknown code is returned in place of the
// name, and nothing is raised. Without a database, or with one of another type, the built-in list
// answers.
QString TDS2012::p_ZnackaVrakuNazev(const QString& pKod) {
    const QString kod = pKod.trimmed();
    if (kod.isEmpty()) return {};
    if (FDb && FDbType == RUdurov::dbtTlm) {
        const QString n = DA_SqlGetString(QStringLiteral("select first 1 NAZEV from VRAK_ZNACKAMAISOH where KOD = :K"),
                                          FDb, QString(), nullptr, {{QStringLiteral("K"), kod}})
                              .trimmed();
        return n.isEmpty() ? kod : n;
    }
    return ZnackaVrakuNazevVestavene(kod);
}

QString TDS2012::p_ZujNazevDleKodu(db::Database* pDb, const QString& pZuj, const QString& pDefault) {
    const QString zuj = pZuj.trimmed();
    QString nazev;
    if (!pDb) {
        nazev = NazevZujVestavene(zuj);
    } else {
        const int typ = RUdurov::DA_GetDbTyp(pDb, false);
        if (typ == RUdurov::dbtTlm) {
            // FZujCache belongs to FDb, so it may answer only for that database; for another one a
            // temporary cache is built for this single look-up.
            if (pDb == FDb && FZujCache)
                nazev = FZujCache->GetNazev(zuj);
            else
                nazev = TDbTlmZujCache(pDb).GetNazev(zuj);
        } else if (typ == RUdurov::dbtVazivir) {
            nazev = DA_SqlGetString(QStringLiteral("select first 1 ZUJ_NAZEV from ZUJ where ZUJ_KOD = :ZUJ"), pDb,
                                    QString(), nullptr, {{QStringLiteral("ZUJ"), zuj}});
        }
    }
    // An unknown code, an empty name and a database of another type all end here with the caller's
    // default.
    return nazev.isEmpty() ? pDefault : nazev;
}

void TDS2012::p_GetZujKodANazev(const QString& pKod1, const QString& pNazev1, const QString& pKod2,
                                const QString& pNazev2, const QString& pDefault, QString& pKod, QString& pNazev) {
    // The outputs are overwritten before the inputs are read, so they must not be the same strings
    // as any of the inputs.
    pKod.clear();
    pNazev = pDefault;
    QString nazev;
    // The first code wins and brings its own name; the two pairs are never mixed. If pKod1 is
    // filled and pNazev1 empty, the name is looked up by pKod1 even when pNazev2 is available.
    if (!pKod1.isEmpty()) {
        pKod = pKod1;
        nazev = pNazev1;
    } else if (!pKod2.isEmpty()) {
        pKod = pKod2;
        nazev = pNazev2;
    } else {
        return;
    }
    pNazev = nazev.isEmpty() ? p_ZujNazevDleKodu(FDb, pKod, pDefault) : nazev;
}

bool TDS2012::p_NactiSidloDleIco(qint32 pIco, TSubjekt& pSubjekt) {
    // The seat is the row with KOD_PRO '0', the same value the conversions give to a seat. An id
    // of 0 means not found, and pSubjekt is then left as it was.
    const qint64 id = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and KOD_PRO = '0'"), FDb, nullptr, 0,
        {{QStringLiteral("ICO"), pIco}});
    if (id == 0) return false;
    pSubjekt.uIdSub = id;
    return DAdbtlm::DA_NactiSubjektRec(FDb, pSubjekt);
}

// Reads the row that SubParams_SaveToDb stores as PID, so the literals must stay equal to kOlm and
// kTisk20. A missing row gives an empty text.
QString TDS2012::p_GetPidHlaseni(bool pSkupina, qint64 pId) {
    const QString sql =
        pSkupina ? QStringLiteral("select HODNOTA from SUB_SKUP_PARAMS where ID_SKUPINA = :ID and KOD_PROG = 'OLM' "
                                  "and SEKCE = 'TISK 20' and NAZEV = 'PID'")
                 : QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = :ID and KOD_PROG = 'OLM' "
                                  "and SEKCE = 'TISK 20' and NAZEV = 'PID'");
    return DA_SqlGetString(sql, FDb, QString(), nullptr, {{QStringLiteral("ID"), pId}});
}

void TDS2012::p_UlozOsvedceniPovoleni(db::Database* pDb, const QString& pKodOdp, const QString& pOsvedceni,
                                      qint64 pIdUpres, const QString& pKtg, qint64 pIdSub) {
    const QString osvedceni = pOsvedceni.trimmed();
    // A blank certificate does nothing, so an existing one is not erased.
    if (osvedceni.isEmpty()) return;
    // Only an update: when no permit matches the subject, code, category and specification
    // together, no row is created.
    DIdedi::DA_SqlExec(QStringLiteral("update POVOLODP set OSVED = :OSVED where ID_SUB = :ID_SUB and "
                                      "KOD_ODP = :KOD_ODP and KTG = :KTG and ID_UPRES = :ID_UPRES"),
                       pDb,
                       {{QStringLiteral("OSVED"), osvedceni},
                        {QStringLiteral("ID_SUB"), pIdSub},
                        {QStringLiteral("KOD_ODP"), pKodOdp},
                        {QStringLiteral("KTG"), pKtg},
                        {QStringLiteral("ID_UPRES"), pIdUpres}});
    commitUvnitrImportu(pDb);
}

// Gives the three texts by which a report names a subject, and what they hold depends on the type:
// a country code for "Z" and "X", a ZÚJ for "O" and "B", the IČO for the rest, including "M".
void TDS2012::p_GetIdentifikaceSubjektu(const TSubjekt& s, QString& pKod, QString& pZuj, QString& pProvoz) {
    pKod.clear();
    pZuj.clear();
    pProvoz.clear();
    const QString typ = s.uTypSub;
    if (typ == QLatin1String("O")) {
        pKod = s.uNUTS5;
        pZuj = s.uNUTS5;
        pProvoz = s.uObcanka;
    } else if (typ == QLatin1String("Z")) {
        pKod = s.uKodStat;
        pZuj = QStringLiteral("000000");
        pProvoz = s.uKodStat;
    } else if (typ == QLatin1String("B")) {
        pKod = s.uNUTS5;
        pZuj = s.uNUTS5;
        pProvoz = s.uNUTS5;
    } else if (typ == QLatin1String("X")) {
        pKod = s.uKodStat;
        pZuj = s.uNUTS5;
        pProvoz = s.uIdentifikator;
    } else {
        // Restores the leading zeros lost in the numeric IČO: 123456 gives "00123456".
        pKod = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(s.uICO), 8);
        pZuj = s.uNUTS5;
        pProvoz = s.uKodPro;
    }
    // Applies to all types, so a subject without a unit code or identifier still has "0" and the
    // text is never empty.
    if (pProvoz.isEmpty()) pProvoz = QStringLiteral("0");
}

// Compared exactly, in upper case; "F", an empty text and any unknown type are taken as a company.
TDSFirTypDbtlm TDS2012::p_TypSubNaFirTyp(const QString& pTypSub) {
    if (pTypSub == QLatin1String("B")) return typObcanObce;
    if (pTypSub == QLatin1String("M")) return typObec;
    if (pTypSub == QLatin1String("O")) return typObcanBezIc;
    if (pTypSub == QLatin1String("X")) return typFirmaBezIc;
    if (pTypSub == QLatin1String("Z")) return typZahranicniSubjekt;
    return typFirma;
}

// A numbering separate from TDSFirTypDbtlm, so the two results must not be interchanged. Here too
// everything not listed is a company, with the number 1.
int TDS2012::p_FirTypDleTypSub(const QString& pTypSub) {
    if (pTypSub == QLatin1String("O")) return 0;
    if (pTypSub == QLatin1String("Z")) return 2;
    if (pTypSub == QLatin1String("B")) return 3;
    if (pTypSub == QLatin1String("M")) return 4;
    if (pTypSub == QLatin1String("X")) return 5;
    return 1;
}

// Compares in pairs by position, with letter case and spaces counting, so the callers must pass
// both sides in the same order and form.
bool TDS2012::p_ShodneUdaje(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                            const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
    return a1 == b1 && a2 == b2 && a3 == b3 && a4 == b4;
}

qint64 TDS2012::p_NovyIdSubjektu() {
    // Raised before it is returned, so the first id is one above the starting value; ids stay
    // unique as long as the counter is not set back.
    return ++FSubjektIdGenerator;
}
