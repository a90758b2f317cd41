/*
 * Turns values of the XML report into texts for a print form, prepares the form's links, pages and
 * variables, and lets the user save a file the report carries. Element texts are read through
 * p_VratHodnotuProReport; the number and boolean helpers fetch them unquoted, format them and
 * quote only the finished text, because apostrophes added earlier would spoil the parsing. A
 * number that cannot be parsed prints as "#CHYBA" instead of raising, while saving a file throws
 * EInOutError when the target cannot be written. The decimal and date separators come from
 * DS_ReportFormatSettings, and the only state held here is the replaceable save dialog.
 */
#include "uHlaseni.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

#include "DAerror.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "uPriloha.h"
#include "ZIRiraz.h"

namespace {

// Returns the chosen path, or an empty text when the user cancels. Without a mask no name filter
// is set.
QString systemSaveDialog(const QString& pNavrh, const QString& pTypNazev, const QString& pMaska) {
    QFileDialog dlg(nullptr);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.selectFile(pNavrh);
    if (!pMaska.isEmpty()) dlg.setNameFilter(QStringLiteral("%1 (%2)").arg(pTypNazev, pMaska));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

// Cut into groups of three digits from the right, joined by blanks; a sign stays
// in front of the digits.
QString seskup(const QString& pText) {
    QString sign;
    QString digits = pText;
    if (!digits.isEmpty() && (digits[0] == QLatin1Char('-') || digits[0] == QLatin1Char('+'))) {
        sign = digits.left(1);
        digits = digits.mid(1);
    }
    if (digits.size() <= 3) return sign + digits;
    QString out;
    // The leftmost group takes the remainder, so "1234567" starts with "1" and goes on to "1 234
    // 567". With a remainder of 0 the loop makes all the groups and the check for an empty result
    // keeps a blank from leading.
    const qsizetype first = digits.size() % 3;
    if (first > 0) out = digits.left(first);
    for (qsizetype i = first; i < digits.size(); i += 3) {
        if (!out.isEmpty()) out += QLatin1Char(' ');
        out += digits.mid(i, 3);
    }
    return sign + out;
}

// Accepts an optional sign and at least one digit, nothing else. The scan refuses what toInt would
// tolerate, such as surrounding white space, and toInt then settles the range: "2147483647"
// passes, "2147483648" does not.
bool isInt32(const QString& pText) {
    if (pText.isEmpty()) return false;
    qsizetype i = 0;
    if (pText[0] == QLatin1Char('-') || pText[0] == QLatin1Char('+')) i = 1;
    if (i >= pText.size()) return false;
    for (qsizetype j = i; j < pText.size(); ++j)
        if (pText[j] < QLatin1Char('0') || pText[j] > QLatin1Char('9')) return false;
    bool ok = false;
    pText.toInt(&ok);
    return ok;
}

}  // namespace

THlaseni::TUlozitSouborDialog THlaseni::UlozitSouborDialog = systemSaveDialog;

// A root without child nodes counts as no data.
bool THlaseni::p_ImportDat() {
    return FXmlObjekt && FXmlObjekt.HasChildNodes();
}

TXmlElement THlaseni::p_ChildElement(const TXmlElement& pNode, const QString& pName) {
    return pNode.FindChild(pName);
}

bool THlaseni::p_ChildElementExists(const TXmlElement& pNode, const QString& pName) {
    return !pNode.FindChild(pName).isNull();
}

QString THlaseni::QuotedStr(const QString& pText) {
    QString t = pText;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The replacement is one for one, so the length stays the same: a line break "\r\n" becomes two
// blanks.
QString THlaseni::StripString(const QString& pString, bool pDejDoUvozovek) {
    QString t = pString;
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return pDejDoUvozovek ? QuotedStr(t) : t;
}

// The order of steps matters. The text is cut before it is quoted, so that pMaxLength counts the
// report's own characters and the closing apostrophe is never cut off. Trimming belongs to
// quoting: a text asked for unquoted keeps its outer blanks. The mark "&#34^" is replaced last, so
// it counts as five characters towards the limit.
QString THlaseni::p_VratHodnotuProReport(const TXmlElement& pParentNode, const QString& pNazevNode,
                                         bool pDejDoUvozovek, const QString& pDefaultHodnota, int pMaxLength,
                                         bool pStripLeftToRight) {
    QString result = StripString(pDefaultHodnota, false);
    if (pParentNode) {
        const TXmlElement child = p_ChildElement(pParentNode, pNazevNode);
        QString value;
        // The default stays in place unless Value succeeds.
        if (child && child.Value(value)) result = StripString(value, false);
    }
    if (pMaxLength > 0 && result.size() > pMaxLength)
        result = pStripLeftToRight ? result.left(pMaxLength) : result.right(pMaxLength);
    if (pDejDoUvozovek) result = QuotedStr(result.trimmed());
    result.replace(QStringLiteral("&#34^"), QStringLiteral("\""));
    return result;
}

// The text is fetched unquoted and without a length limit; p_NaformatujCislo quotes the result.
// The default goes through the same formatting, so it has to be a number or empty if "#CHYBA" is
// not to be printed.
QString THlaseni::p_VratCisloText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                  bool pDejDoUvozovek, const QString& pDefaultHodnota, bool pOddelujRady,
                                  int pPocetDesetinnychMist) {
    return p_NaformatujCislo(p_VratHodnotuProReport(pParentNode, pNazevNode, false, pDefaultHodnota, 0),
                             pOddelujRady, pPocetDesetinnychMist, pDejDoUvozovek);
}

QString THlaseni::p_VratCisloProvozovny(const TXmlElement& pParentNode, const QString& pNazevNode,
                                       bool pDejDoUvozovek) {
    // The inner element is looked for first, because an outer element that holds elements has no
    // text of its own to read.
    const TXmlElement vnejsi = p_ChildElement(pParentNode, pNazevNode);
    if (vnejsi && p_ChildElementExists(vnejsi, pNazevNode))
        return p_VratHodnotuProReport(vnejsi, pNazevNode, pDejDoUvozovek, QString());
    return p_VratHodnotuProReport(pParentNode, pNazevNode, pDejDoUvozovek, QString());
}

QString THlaseni::p_VratBooleanText(const TXmlElement& pParentNode, const QString& pNazevNode,
                                    const QString& pRetezecAno, const QString& pRetezecNe,
                                    bool pDejDoUvozovek) {
    return p_NaformatujBoolean(p_VratHodnotuProReport(pParentNode, pNazevNode, false, QString(), 0),
                               pRetezecAno, pRetezecNe, pDejDoUvozovek);
}

// Works on the text as far as it can. A whole number is only checked and grouped, so
// pPocetDesetinnychMist does not touch it: "5" stays "5" even with two places asked for. A number
// with a decimal mark is parsed, and rounded only when the count of places is 0 or more; a
// negative count keeps the digits as written. For example "1234.5" with -1 and grouping gives "1
// 234,5".
QString THlaseni::p_NaformatujCislo(const QString& pVstupniRetezec, bool pOddelujRady,
                                    int pPocetDesetinnychMist, bool pDejDoUvozovek) {
    const auto done = [&](const QString& r) { return pDejDoUvozovek ? QuotedStr(r) : r; };
    QString text = pVstupniRetezec;
    // Blanks may already separate groups of digits, as in "1 234", and would fail the checks
    // below.
    text.remove(QLatin1Char(' '));

    // Leading zeros.
    const QChar mark = text.contains(QLatin1Char('.'))   ? QLatin1Char('.')
                       : text.contains(QLatin1Char(',')) ? QLatin1Char(',')
                                                         : QChar();
    // Drops leading zeros but keeps one in front of a decimal mark: "0012" gives "12", "00,5"
    // gives "0,5" and "000" gives "0".
    qsizetype skip = 0;
    while (skip < text.size() && text[skip] == QLatin1Char('0')) ++skip;
    if (!text.isEmpty()) {
        if (skip == text.size())
            text = QStringLiteral("0");
        else if (!mark.isNull() && text[skip] == mark && skip > 0)
            text = QLatin1Char('0') + text.mid(skip);
        else
            text = text.mid(skip);
    }
    // An empty or blank value is no error: it prints as nothing, quoted when asked.
    if (text.isEmpty()) return done(QString());

    const QChar sep = DS_ReportFormatSettings().DecimalSeparator;
    qsizetype pos = text.indexOf(QLatin1Char('.'));
    QChar found = QLatin1Char('.');
    if (pos < 0) {
        pos = text.indexOf(QLatin1Char(','));
        found = QLatin1Char(',');
    }
    if (pos < 0) {
        // A whole number must fit 32 bits; a larger one prints as "#CHYBA" although it consists of
        // digits only.
        if (!isInt32(text)) return done(QStringLiteral("#CHYBA"));
        return done(pOddelujRady ? seskup(text) : text);
    }
    // The text has to carry the separator of the report format, since both the parsing and the
    // split into integer and fraction below rely on it.
    if (found != sep) text.replace(found, sep);

    double value = 0;
    if (!DAFormatSettings::TryStrToFloat(text, value) || !std::isfinite(value))
        return done(QStringLiteral("#CHYBA"));
    QString formatted = text;
    if (pPocetDesetinnychMist >= 0)
        formatted = DAFormatSettings::FormatFloat(value, pPocetDesetinnychMist, false);
    const qsizetype at = formatted.indexOf(sep);
    QString integer = at < 0 ? formatted : formatted.left(at);
    const QString fraction = at < 0 ? QString() : formatted.mid(at + 1);
    if (pOddelujRady) integer = seskup(integer);
    // The printed mark is a comma whatever the separator of the report format is. An empty
    // fraction drops the mark as well.
    return done(fraction.isEmpty() ? integer : integer + QLatin1Char(',') + fraction);
}

// Compared without trimming. A text that is neither a yes nor a no, the empty one included, gives
// an empty result, so a missing element prints neither pRetezecAno nor pRetezecNe.
QString THlaseni::p_NaformatujBoolean(const QString& pVstupniRetezec, const QString& pRetezecAno,
                                      const QString& pRetezecNe, bool pDejDoUvozovek) {
    QString r;
    if (pVstupniRetezec == QLatin1String("1") ||
        pVstupniRetezec.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        r = pRetezecAno;
    else if (pVstupniRetezec == QLatin1String("0") ||
             pVstupniRetezec.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        r = pRetezecNe;
    return pDejDoUvozovek ? QuotedStr(r) : r;
}

// An invalid date gives an empty text. Day and month are padded, so 5 March 2021 without
// separators is "05032021".
QString THlaseni::p_NormalizujDatum(const QDateTime& pDatum, bool pBezOddelovace) {
    if (!pDatum.isValid()) return {};
    const QDate d = pDatum.date();
    const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    const QString yyyy = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    if (pBezOddelovace) return dd + mm + yyyy;
    const QChar s = DS_ReportFormatSettings().DateSeparator;
    return dd + s + mm + s + yyyy;
}

// Only the length is checked, not the digits: "2021-03-05" gives "05.03.2021", while a date with a
// time behind it gives an empty text. The dots are fixed here and do not follow the date separator
// of the report format.
QString THlaseni::p_PrevratDatum(const QString& pDatum, bool pDoUvozovek) {
    QString r;
    if (pDatum.size() == 10)
        r = pDatum.mid(8, 2) + QLatin1Char('.') + pDatum.mid(5, 2) + QLatin1Char('.') + pDatum.left(4);
    return pDoUvozovek ? QuotedStr(r) : r;
}

QString THlaseni::p_NormalizujIco(const QString& pIco) {
    if (pIco.isEmpty() || pIco.size() > 8) return QString(8, QLatin1Char(' '));
    return pIco.rightJustified(8, QLatin1Char('0'));
}

// Both numbers give "12/3"; with one of them blank the other stands alone, without the slash.
QString THlaseni::SlozCisloPopisne(const QString& pPopisne, const QString& pOrientacni) {
    const QString p = pPopisne.trimmed();
    const QString o = pOrientacni.trimmed();
    if (!p.isEmpty() && !o.isEmpty()) return p + QLatin1Char('/') + o;
    return p.isEmpty() ? o : p;
}

// Each replacement repeats until nothing is left to replace, because one pass over three line
// breaks still leaves two. Blanks are collapsed before the commas are handled, so "a  ,b" becomes
// "a ,b" and then "a,b". Every replacement shortens the text, so the loops end.
QString THlaseni::p_NormalizovatRetezec(const QString& pText) {
    QString t = pText;
    const QString dbl = QStringLiteral("\r\n\r\n");
    while (t.contains(dbl)) t.replace(dbl, QStringLiteral("\r\n"));
    while (t.contains(QStringLiteral("  "))) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    while (t.contains(QStringLiteral(" ,"))) t.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return t;
}

void THlaseni::p_InicializujDatasety(const QList<TfrxDBDataset*>& pDatasetArray, QObject* pTempSetOwner) {
    Q_UNUSED(pTempSetOwner);
    // A table of its own for each link: a fill that replaces the tables of some of the
    // links frees what those held, which no other link may still show.
    for (TfrxDBDataset* link : pDatasetArray)
        if (link) link->SetDataSet(new report::MemTable());
}

void THlaseni::p_SkryjVsechnyStranyReportu(report::Report* pReport) {
    if (!pReport) return;
    for (int i = 0; i < pReport->pageCount(); ++i) pReport->page(i)->Visible = false;
}

// Empties the variables that follow the first category; those in front of it keep their values,
// and the category entries themselves are left alone.
void THlaseni::p_VymazPromenneReportu(report::Report* pReport) {
    if (!pReport) return;
    bool inCategory = false;
    for (report::Variable& v : pReport->variables()) {
        if (v.isCategory()) {
            inCategory = true;
            continue;
        }
        // A quoted empty text, because the value is evaluated as an expression.
        if (inCategory) v.Value = QStringLiteral("''");
    }
}

// Rounds up: 48 rows of 0.5 with a fixed height of 4 make 28 and fit one page, 50 rows make 29 and
// need two. With no rows and no fixed height the result is 0.
int THlaseni::p_VratPocetStran(float pPocetRadku, float pVyskaRadku, float pPevnaVyska) {
    return int(std::ceil((pPocetRadku * pVyskaRadku + pPevnaVyska) / 28.0));
}

// A null link needs no page, but a link without rows still counts the fixed height.
int THlaseni::p_VratPocetStranDatasetu(TfrxDBDataset* pDataset, float pVyskaRadku, float pPevnaVyska) {
    if (!pDataset) return 0;
    return p_VratPocetStran(float(pDataset->RecordCount()), pVyskaRadku, pPevnaVyska);
}

// Does nothing without data. The name is checked before the user is asked, so a refused name ends
// in an error box and no question.
void THlaseni::p_NabidniUlozeniVlozenehoSouboru(const QString& pFileName, const QString& pFileData) {
    if (pFileData.isEmpty()) return;
    const QString vada = DSPriloha::VadaNazvu(pFileName);
    if (!vada.isEmpty()) {
        RIdiro::DA_BoxError(vada);
        return;
    }
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Hlášení obsahuje přiložený soubor ") + pFileName +
                                 QStringLiteral("\r\nChcete ho uložit na disk?")) != RIdiro::IDYES)
        return;
    // Only the file's own name is proposed: folders in the report's name are not followed.
    const QString navrh = QFileInfo(QString(pFileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const QString suffix = QFileInfo(navrh).suffix();
    const QString typNazev = suffix.isEmpty() ? QString() : QStringLiteral("Soubory ") + suffix;
    const QString maska = suffix.isEmpty() ? QString() : QStringLiteral("*.") + suffix;
    // An empty function is treated like a cancelled dialog.
    const QString target = UlozitSouborDialog ? UlozitSouborDialog(navrh, typNazev, maska) : QString();
    if (target.isEmpty()) return;
    // Written under a temporary name and renamed when complete.
    QSaveFile f(target);
    QString chyba;
    if (!f.open(QIODevice::WriteOnly))
        throw DAerror::EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1").arg(target));
    // Damaged or too large data is the report's trouble and is told in a box; every other failure
    // to write is thrown. Until commit succeeds, a file already at the target keeps its content.
    const DSPriloha::TVysledek v = DSPriloha::Zapis(navrh, pFileData, f, &chyba);
    if (v == DSPriloha::TVysledek::Poskozena || v == DSPriloha::TVysledek::PrilisVelka) {
        f.cancelWriting();
        RIdiro::DA_BoxError(chyba);
        return;
    }
    if (v != DSPriloha::TVysledek::Ulozena || !f.commit())
        throw DAerror::EInOutError(QStringLiteral("Nepodařilo se uložit soubor %1").arg(target));
}
