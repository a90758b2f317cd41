// uXmlObalka2011AS: reading, assembling and checking the 2011 envelope; the street
// line splitter.
#include "uXmlObalka2011AS.h"

#include <QDomDocument>
#include <QFile>

#include "DAFormatSettings.h"
#include "DAXmlSoubor.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "Db.h"
#include "RIdiro.h"
#include "StringExtended.h"
#include "fXmlObalka2011AS.h"
#include "TransactionGuard.h"

namespace {

// Name of the parameter section from which NactiZDbTlm reads the contact person, the note and, for
// some subjects, the subject type; it is a lookup key, so another spelling would ask for other
// parameters.
const QString kSekceTisk20 = QStringLiteral("Tisk 20");

// A missing child, or a null parent, gives a null QDom element whose text is empty. Callers can
// therefore chain lookups without checks, but cannot tell a missing element from an empty one.
QString childText(const QDomElement& parent, const char* name) {
    return parent.firstChildElement(QLatin1String(name)).text();
}

// Words of a line as the delimited-text parsing of the class library gives them:
// blanks and control characters separate, a part in double quotes is one word.
QStringList words(const QString& line) {
    // ParserUlice looks at the last word and the one before it, so the order and number of words
    // given here decide how a street line is split.
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Everything up to and including U+0020 separates, so tabs and line ends do too; a
    // non-breaking space (U+00A0) does not and stays inside its word.
    auto sep = [](QChar c) { return c.unicode() <= ' '; };
    while (i < n) {
        while (i < n && sep(line.at(i))) ++i;
        // Blanks at the end of the line lead here. Without the break they would add an empty last
        // word, and ParserUlice would miss the number in front of it.
        if (i >= n) break;
        QString w;
        // A quoted part keeps its blanks: "Nad Vodou" 12 in a line gives the two words Nad Vodou
        // and 12. A quote in the middle of a word is an ordinary character, as only the first
        // character of a word is tested here.
        if (line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    // A doubled quote inside a quoted part stands for one quote character and does
                    // not end the part; both characters are skipped together.
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        w += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    // Steps over the closing quote. Text that follows it without a blank is joined
                    // to the same word by the loop below, and a part that is never closed runs to
                    // the end of the line.
                    ++i;
                    break;
                }
                w += line.at(i++);
            }
            while (i < n && !sep(line.at(i))) w += line.at(i++);
        } else {
            while (i < n && !sep(line.at(i))) w += line.at(i++);
        }
        // Appended even when empty, so a lone pair of quotes counts as a word.
        out << w;
    }
    return out;
}

// Decides whether a split-off part may stand as a house or orientation number: at most five
// characters, with at least one digit, such as 12 or 3a. Empty passes because either number may be
// absent. The limit of five agrees with the one in ValidaceObalky, so a number that passes here is
// not too long there.
bool acceptableNumber(const QString& s) {
    if (s.isEmpty()) return true;
    const StringExtended::TStringHelper h(s);
    return s.size() < 6 && h.IsAlphaNumeric() && h.ContainsDigit();
}

// Tries the date format of the framework first and falls back to fixed positions: year at 0, month
// at 5, day at 8. The characters between them are not looked at, so 2012-02-15 and 2012/02/15 both
// give 15 February 2012, and text after the tenth character is ignored. Unreadable text gives a
// null date, not an error.
QDate dateFromText(const QString& s) {
    QDate d;
    if (DAFormatSettings::TryStrToDate(s.trimmed(), d) && d.isValid()) return d;
    auto num = [&](int from, int len) {
        bool ok = false;
        const int v = s.mid(from, len).toInt(&ok);
        // Zero is not a valid month or day, so a part that is not a number makes the whole QDate
        // invalid.
        return ok ? v : 0;
    };
    d = QDate(num(0, 4), num(5, 2), num(8, 2));
    return d.isValid() ? d : QDate();
}

// Address of one SUBJEKT row, its street line split.
TXmlObalka2011AS_Subjekt adresaSubjektu(db::Transaction* t, qint64 idSub, qint64* idSubSid) {
    // Without a row the result is an empty record and idSubSid is left as the caller set it.
    // NactiZDbTlm passes nullptr for it in its second lookup, where the linked subject is no
    // longer needed.
    db::Query q(t);
    q.setSql(QStringLiteral("select NAZEV1, ULICE, OBEC, PSC,  NUTS5, ID_SUBSID from subjekt where ID_SUB = :ID_SUB"));
    q.setParam(QStringLiteral("ID_SUB"), idSub);
    q.execQuery();
    TXmlObalka2011AS_Subjekt a;
    if (q.eof()) return a;
    a.Nazev = q.asString(QStringLiteral("NAZEV1"));
    a.Ulice = q.asString(QStringLiteral("ULICE"));
    a.Misto = q.asString(QStringLiteral("OBEC"));
    a.Psc = q.asString(QStringLiteral("PSC"));
    a.Zuj = q.asString(QStringLiteral("NUTS5"));
    if (idSubSid) *idSubSid = q.asInt64(QStringLiteral("ID_SUBSID"));
    // Must follow the assignment of Ulice: the line is split in place, and the two numbers come
    // from it because the query has no columns for them.
    TXmlObalka2011AS::ParserUlice(a.Ulice, a.CisloPopisne, a.CisloOrientacni);
    return a;
}

}  // namespace

// One list serves both the choice in the form and the check in ValidaceObalky. NactiZDbTlm writes
// two of these values as literals of its own, so a renamed type has to be changed there as well.
// The list is built on the first call and handed out by reference.
const QStringList& TypySubjektuObalky() {
    static const QStringList typy{QStringLiteral("PRAVNICKA_OSOBA"), QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI"),
                                  QStringLiteral("SUBJEKT_BEZ_IC")};
    return typy;
}

// ---------------------------------------------------------------------------
// Street line

void TXmlObalka2011AS::ParserUlice(QString& pUlice, QString& pCisloPopisne, QString& pCisloOrientacni) {
    // Cleared before anything else, so that each early exit below leaves both numbers empty.
    pCisloPopisne.clear();
    pCisloOrientacni.clear();
    const QString puvodni = pUlice;
    const QStringList w = words(pUlice);
    QString ulice = pUlice;
    QString cp;
    // Only a last word with a digit is taken for a number. "Dlouhá 12/3a" gives street Dlouhá,
    // house number 12 and orientation number 3a; "Na Příkopě" has no such word and stays a street
    // alone.
    if (!w.isEmpty() && StringExtended::TStringHelper(w.last()).ContainsDigit()) {
        // In a line such as "Praha 5" the digit belongs to the city district and is no house
        // number, so the line is left untouched.
        if (w.size() >= 2 && w.at(w.size() - 2).compare(QLatin1String("Praha"), Qt::CaseInsensitive) == 0) return;
        cp = w.last();
        // Joining the words puts single blanks between them and drops enclosing quotes. A line
        // that is just a number, such as "12", leaves the street empty.
        ulice = w.mid(0, w.size() - 1).join(QLatin1Char(' ')).trimmed();
    }
    QString co;
    // The backslash is tried only when there is no slash, and the first separator found splits the
    // word. With "12/" the orientation number is empty, which is accepted.
    for (QChar sep : {QLatin1Char('/'), QLatin1Char('\\')}) {
        const qsizetype p = cp.indexOf(sep);
        if (p >= 0) {
            co = cp.mid(p + 1);
            cp = cp.left(p);
            break;
        }
    }
    ulice = ulice.trimmed();
    cp = cp.trimmed();
    co = co.trimmed();
    // Both parts must pass, otherwise nothing is split: in "Nová 123456" the number has six
    // characters, so the whole line stays in pUlice. The outputs are written only after this test,
    // never half of them.
    if (!acceptableNumber(cp) || !acceptableNumber(co)) {
        pUlice = puvodni;
        return;
    }
    pUlice = ulice;
    pCisloPopisne = cp;
    pCisloOrientacni = co;
}

// ---------------------------------------------------------------------------
// Reading

void TXmlObalka2011AS::NactiSoubor(const QString& pFileName) {
    FObalka = {};
    NactiZeSouboru(pFileName, FObalka);
}

void TXmlObalka2011AS::NaplnFormular(QWidget* pForm) {
    // The cast gives null for a form of another class and also for a null pointer, so both end in
    // the exception.
    auto* form = dynamic_cast<TfrmXmlObalka2011AS*>(pForm);
    if (!form) throw DAerror::Exception(QStringLiteral("Formulář obálky není formulářem TfrmXmlObalka2011AS."));
    form->SetTypySubjektu(TypySubjektuObalky());
    NaplnFormularObalky(form, FObalka);
}

bool TXmlObalka2011AS::Validace(bool pDoplneneHlaseni, const TValidaceZujEvent& pValidaceZuj) {
    return ValidaceObalky(FObalka, pDoplneneHlaseni, pValidaceZuj);
}

void TXmlObalka2011AS::NactiZeSouboru(const QString& pFileName, TXmlObalka2011AS_Hlavicka& pObalka) {
    // Cleared before the file is opened: a failed read leaves an empty envelope, not the values of
    // an earlier file.
    pObalka = {};
    const QDomDocument doc = DAXmlSoubor::Nacti(pFileName);
    const QDomElement root = doc.documentElement();
    // The comparison is exact, so just these two spellings pass, and the other envelope root,
    // F_ODPHLAS_U, is refused. Past this point missing elements and attributes raise nothing; they
    // come out as empty strings and are left to ValidaceObalky.
    if (root.isNull() || (root.tagName() != QLatin1String("F_ODPHLAS_S") && root.tagName() != QLatin1String("f_odphlas_s")))
        throw DAerror::Exception(
            QStringLiteral("Soubor %1 neobsahuje obálku hlášení (F_ODPHLAS_S).").arg(pFileName));

    const QDomElement rdh = root.firstChildElement(QStringLiteral("radneDoplneneHlaseni"));
    // The number of the corrected report is read only if there is no "radne" element; if both are
    // present, "radne" wins and the number stays empty.
    if (rdh.firstChildElement(QStringLiteral("radne")).isNull()) {
        const QDomElement dopl = rdh.firstChildElement(QStringLiteral("doplnene"));
        if (!dopl.isNull()) pObalka.EvidencniCisloOpravnehoHlaseni = childText(dopl, "evidencniCislo");
    }

    const QDomElement popis = root.firstChildElement(QStringLiteral("popis"));
    pObalka.Datum = dateFromText(popis.attribute(QStringLiteral("mzp_datum")));
    pObalka.Verze = popis.attribute(QStringLiteral("mzp_verze"));
    pObalka.Orp = popis.attribute(QStringLiteral("mzp_orp"));
    pObalka.Res = popis.attribute(QStringLiteral("mzp_res"));
    pObalka.Jmeno = popis.attribute(QStringLiteral("mzp_jmeno"));
    pObalka.Prijmeni = popis.attribute(QStringLiteral("mzp_prijmeni"));
    pObalka.TelefonPredvolba = popis.attribute(QStringLiteral("mzp_telpred"));
    pObalka.Telefon = popis.attribute(QStringLiteral("mzp_tel"));
    pObalka.Email = popis.attribute(QStringLiteral("mzp_email"));

    const QDomElement ode = popis.firstChildElement(QStringLiteral("odesilatel"));
    TXmlObalka2011AS_Odesilatel& o = pObalka.Odesilatel;
    o.KodHlaseni = childText(ode, "mzp_kod");
    o.TypSubjektu = childText(ode, "mzp_typ");
    o.Ico = childText(ode, "mzp_ic");
    o.KodZeme = childText(ode, "mzp_zeme");
    o.Provoz = childText(ode, "mzp_provoz");
    // A missing or unreadable year becomes 0, and ValidaceObalky has no rule for the year.
    o.Rok = childText(ode, "mzp_rok").trimmed().toInt();
    o.Poznamka = childText(ode, "mzp_pozn");
    const QDomElement s = ode.firstChildElement(QStringLiteral("mzp_sidlo"));
    // Filled by position, in the field order of TXmlObalka2011AS_Subjekt: name, street, house
    // number, orientation number, town, PSČ, ZÚJ. All are strings, so the compiler would not
    // notice a swapped pair or a reordered struct.
    o.Sidlo = {childText(s, "mzp_snazev"), childText(s, "mzp_sulice"), childText(s, "mzp_scp"),
               childText(s, "mzp_sco"),    childText(s, "mzp_smisto"), childText(s, "mzp_spsc"),
               childText(s, "mzp_siczuj")};
    const QDomElement p = ode.firstChildElement(QStringLiteral("mzp_provozovna"));
    o.Provozovna = {childText(p, "mzp_nazev"), childText(p, "mzp_ulice"), childText(p, "mzp_cp"),
                    childText(p, "mzp_co"),    childText(p, "mzp_misto"), childText(p, "mzp_psc"),
                    childText(p, "mzp_iczuj")};
}

// Reads the complete envelope into a local object, so it raises the same errors as NactiZeSouboru;
// a file without the code gives an empty string.
QString TXmlObalka2011AS::GetKodHlaseni(const QString& pFileName) {
    TXmlObalka2011AS_Hlavicka h;
    NactiZeSouboru(pFileName, h);
    return h.Odesilatel.KodHlaseni;
}

// ---------------------------------------------------------------------------
// From the database

bool TXmlObalka2011AS::NactiZDbTlm(const DAdbtlm::TSubjekt& pSubjekt, const QString& pKodHlaseni,
                                   const QString& pEvidencniCisloHlaseni, const QString& pVerzeRes, int pRok,
                                   db::Database* pDbTlm, const QString& pKodProgramu,
                                   TXmlObalka2011AS_Hlavicka& pObalka) {
    db::Transaction* t = pDbTlm->defaultTransaction();
    db::TransactionGuard guard(t);

    {
        db::Query q(t);
        q.setSql(QStringLiteral("select distinct ZUJ.KOD_ORP from ZUJ join SUBJEKT on ZUJ.NUTS5 = SUBJEKT.NUTS5 "
                                "where SUBJEKT.ID_SUB = :ID_SUB"));
        q.setParam(QStringLiteral("ID_SUB"), pSubjekt.uIdSub);
        q.execQuery();
        // Only the first row is used; a subject whose municipality is not found in ZUJ gets an
        // empty ORP.
        pObalka.Orp = q.eof() ? QString() : q.asString(0);
    }
    pObalka.Datum = QDate::currentDate();
    pObalka.Verze = QStringLiteral("MZP_ODPADY_2011_A_S");
    pObalka.Res = pVerzeRes;
    pObalka.EvidencniCisloOpravnehoHlaseni = pEvidencniCisloHlaseni;

    auto param = [&](const QString& name) {
        return DAdbtlm::DA_ReadSubParam(pDbTlm, pSubjekt.uIdSub, pKodProgramu, kSekceTisk20, name, QString());
    };
    pObalka.Jmeno = param(QStringLiteral("Jmeno"));
    pObalka.Prijmeni = param(QStringLiteral("Prijmeni"));
    pObalka.TelefonPredvolba = param(QStringLiteral("TelefonPredvolba"));
    pObalka.Telefon = param(QStringLiteral("Telefon"));
    pObalka.Email = param(QStringLiteral("Mail"));
    // The default prefix is set only when none is stored, and then it is cut from the number so
    // that it does not appear twice: 00420123456789 becomes 123456789. The 5 is the length of
    // "00420". With a stored prefix the number is left as it is.
    if (pObalka.TelefonPredvolba.isEmpty()) {
        pObalka.TelefonPredvolba = QStringLiteral("00420");
        if (pObalka.Telefon.startsWith(QLatin1String("00420"))) pObalka.Telefon = pObalka.Telefon.mid(5);
    }

    TXmlObalka2011AS_Odesilatel& o = pObalka.Odesilatel;
    o.KodHlaseni = pKodHlaseni;
    // Type X has no IČ: it gets eight zeros, is identified by uIdentifikator and carries a country
    // code, CZ if none is stored. For the other types the IČ is kept as a number, so its leading
    // zeros are put back, 123456 giving 00123456.
    if (pSubjekt.uTypSub != QLatin1String("X")) {
        o.Ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pSubjekt.uICO), 8);
        o.Provoz = pSubjekt.uKodPro;
    } else {
        o.KodZeme = pSubjekt.uKodStat.isEmpty() ? QStringLiteral("CZ") : pSubjekt.uKodStat;
        o.Provoz = pSubjekt.uIdentifikator;
        o.Ico = QStringLiteral("00000000");
    }
    o.Rok = pRok;
    o.Poznamka = param(QStringLiteral("Poznamka"));

    try {
        qint64 idSubSid = 0;
        o.Provozovna = adresaSubjektu(t, pSubjekt.uIdSub, &idSubSid);
        // A subject that is its own seat needs no second query; otherwise ID_SUBSID leads to the
        // row of the seat.
        if (idSubSid == pSubjekt.uIdSub) o.Sidlo = o.Provozovna;
        else o.Sidlo = adresaSubjektu(t, idSubSid, nullptr);
    } catch (...) {
        // Both addresses are emptied before the error goes on, so a caller that catches it never
        // sees one address without the other. The fields set earlier keep their values.
        o.Provozovna = {};
        o.Sidlo = {};
        throw;
    }

    // Just X and M determine the type by themselves. For the rest it comes from a stored
    // parameter, and a value outside TypySubjektuObalky is caught later by ValidaceObalky, not
    // here.
    if (pSubjekt.uTypSub == QLatin1String("X")) o.TypSubjektu = QStringLiteral("SUBJEKT_BEZ_IC");
    else if (pSubjekt.uTypSub == QLatin1String("M")) o.TypSubjektu = QStringLiteral("PRAVNICKA_OSOBA");
    else o.TypSubjektu = param(QStringLiteral("TypSubjektu"));
    // Reached only when every step above went through; an exception leaves the function before
    // this call.
    guard.commitStarted();
    return true;
}

// ---------------------------------------------------------------------------
// Check

bool TXmlObalka2011AS::ValidaceObalky(const TXmlObalka2011AS_Hlavicka& pObalka, bool pDoplneneHlaseni,
                                      const TValidaceZujEvent& pValidaceZuj) {
    // Broken rules are collected and raised together at the end, so the user sees them all at
    // once. The rules do not depend on each other, and one item can appear more than once, for
    // instance an e-mail that is both malformed and too long.
    TChybyValidaceObalky2011AS chyby;
    auto rule = [&](bool broken, TUdajXmlObalky2011AS udaj, const QString& text) {
        if (broken) chyby.append({udaj, text});
    };
    // Without a handler the codes are not looked up and count as valid. The flag starts as true,
    // so a handler has to set it to false to reject a code. It is also called for an empty code.
    auto zujInvalid = [&](const QString& zuj) {
        if (!pValidaceZuj) return false;
        bool valid = true;
        pValidaceZuj(nullptr, zuj, valid);
        return !valid;
    };
    const TXmlObalka2011AS_Hlavicka& h = pObalka;
    const TXmlObalka2011AS_Subjekt& p = h.Odesilatel.Provozovna;
    const TXmlObalka2011AS_Subjekt& s = h.Odesilatel.Sidlo;

    rule(h.Jmeno.isEmpty(), mzpJmeno,
         QStringLiteral("Zadejte jméno osoby, která hlášení vyplnila. Tuto změnu proveďte v Evidenci subjektů na "
                        "kartě 'Parametry subjektu'."));
    rule(h.Jmeno.size() > 30, mzpJmeno, QStringLiteral("Jméno osoby, která hlášení vyplnila může mít maximálně 30 znaků."));
    rule(h.Prijmeni.isEmpty(), mzpPrijmeni, QStringLiteral("Zadejte příjmení osoby, která hlášení vyplnila."));
    rule(h.Prijmeni.size() > 30, mzpPrijmeni,
         QStringLiteral("Příjmení osoby, která hlášení vyplnila může mít maximálně 30 znaků."));
    rule(h.Email.isEmpty(), mzpEmail, QStringLiteral("Zadejte e-mail osoby, která hlášení vyplnila."));
    rule(!DAinet::DA_IsValidEmail(h.Email), mzpEmail,
         QStringLiteral("E-mail osoby, která hlášení vyplnila, nemá platný formát."));
    rule(h.Email.size() > 60, mzpEmail, QStringLiteral("E-mail osoby, která hlášení vyplnila může mít maximálně 60 znaků."));
    rule(h.Telefon.isEmpty(), mzpTelefon, QStringLiteral("Zadejte telefon osoby, která hlášení vyplnila."));
    rule(h.Telefon.size() > 15, mzpTelefon,
         QStringLiteral("Telefon na osobu, která hlášení vyplnila může mít maximálně 15 znaků."));
    rule(h.TelefonPredvolba.isEmpty(), mzpTelefonPredvolba,
         QStringLiteral("Zadejte telefonní předvolbu osoby, která hlášení vyplnila."));
    rule(h.TelefonPredvolba.size() > 6, mzpTelefonPredvolba,
         QStringLiteral("Telefonní předvolba '%1' osoby, která hlášení vyplnila, může mít maximálně 6 znaků.")
             .arg(h.TelefonPredvolba));
    // Only a supplementary report needs the number; blanks alone do not count as one.
    rule(pDoplneneHlaseni && h.EvidencniCisloOpravnehoHlaseni.trimmed().isEmpty(), mzpEvidencniCislo,
         QStringLiteral("V případě doplněného hlášení musí být vyplněné evidenční číslo."));
    // Upper and lower case are treated alike; an empty type matches nothing and breaks the rule.
    bool typOk = false;
    for (const QString& t : TypySubjektuObalky())
        if (t.compare(h.Odesilatel.TypSubjektu, Qt::CaseInsensitive) == 0) typOk = true;
    rule(!typOk, mzpTypSubjektu, QStringLiteral("Vyplňtě odpovídající typ subjektu ohlašovatele."));

    // The street and both numbers have only upper limits, since a place may have no street names.
    // A line that ParserUlice refused to split is still whole in Ulice and is measured here
    // against 48 characters.
    rule(p.Ulice.size() > 48, mzpProvozovnaUlice, QStringLiteral("Ulice provozovny ohlašovatele může mít maximálně 48 znaků."));
    rule(p.CisloPopisne.size() > 5, mzpProvozovnaCp,
         QStringLiteral("Číslo popisné provozovny ohlašovatele může mít maximálně 5 znaků."));
    rule(p.CisloOrientacni.size() > 5, mzpProvozovnaCo,
         QStringLiteral("Číslo orientační provozovny ohlašovatele může mít maximálně 5 znaků."));
    rule(p.Misto.size() > 48, mzpProvozovnaObec, QStringLiteral("Obec provozovny ohlašovatele může mít maximálně 48 znaků."));
    rule(p.Misto.isEmpty(), mzpProvozovnaObec, QStringLiteral("Zadejte obec provozovny ohlašovatele."));
    rule(p.Psc.isEmpty(), mzpProvozovnaPsc, QStringLiteral("Zadejte PSČ provozovny ohlašovatele."));
    rule(p.Psc.size() > 5, mzpProvozovnaPsc, QStringLiteral("PSČ provozovny ohlašovatele může mít maximálně 5 znaků."));
    rule(p.Zuj.isEmpty(), mzpProvozovnaZuj, QStringLiteral("Zadejte ZÚJ provozovny ohlašovatele."));
    rule(p.Zuj.size() > 6, mzpProvozovnaZuj, QStringLiteral("ZÚJ provozovny ohlašovatele může mít maximálně 6 znaků."));
    rule(zujInvalid(p.Zuj), mzpProvozovnaZuj, QStringLiteral("ZÚJ provozovny ohlašovatele není platné."));

    // The seat has the same rules and limits as the establishment above, so a changed limit
    // usually concerns both blocks.
    rule(s.Ulice.size() > 48, mzpSidloUlice, QStringLiteral("Ulice sídla ohlašovatele může mít maximálně 48 znaků."));
    rule(s.CisloPopisne.size() > 5, mzpSidloCp, QStringLiteral("Číslo popisné sídla ohlašovatele může mít maximálně 5 znaků."));
    rule(s.CisloOrientacni.size() > 5, mzpSidloCo,
         QStringLiteral("Číslo orientační sídla ohlašovatele může mít maximálně 5 znaků."));
    rule(s.Misto.size() > 48, mzpSidloObec, QStringLiteral("Obec sídla ohlašovatele může mít maximálně 48 znaků."));
    rule(s.Misto.isEmpty(), mzpSidloObec, QStringLiteral("Zadejte obec sídla ohlašovatele."));
    rule(s.Psc.isEmpty(), mzpSidloPsc, QStringLiteral("Zadejte PSČ sídla ohlašovatele."));
    rule(s.Psc.size() > 5, mzpSidloPsc, QStringLiteral("PSČ sídla ohlašovatele může mít maximálně 5 znaků."));
    rule(s.Zuj.isEmpty(), mzpSidloZuj, QStringLiteral("Zadejte ZÚJ sídla ohlašovatele."));
    rule(s.Zuj.size() > 6, mzpSidloZuj, QStringLiteral("ZÚJ sídla ohlašovatele může mít maximálně 6 znaků."));
    rule(zujInvalid(s.Zuj), mzpSidloZuj, QStringLiteral("ZÚJ sídla ohlašovatele není platné."));

    // True is the only value ever returned; failure is always the exception, which carries the
    // list for the caller to show item by item.
    if (!chyby.isEmpty())
        throw TValidateException(QStringLiteral("Nejsou vyplněna všechna povinná pole dle datového standardu"), chyby);
    return true;
}
