// ReportExpr: the expressions of report texts, strict.
//
// A memo's text is literal text with expressions in square brackets. An expression is
// exactly one of:
//   'text' or "text"      a string ('' or "" inside doubles the quote)
//   12, -3, 2.5           a number
//   Name                  a report variable (its value is again an expression)
//   DS."FIELD", DS.FIELD  a field of the data source DS at its current row
//   Page#, TotalPages#    page number and page count of the whole report
//   Page, TotalPages      page number and page count within the run of pages since
//                         the last page that restarts the numbering
//   Line#, Line           the row number within the data band printing
//   Date, Time            today (Date prints dd.mm.yyyy), now
//   SUM(DS."FIELD")       in data and group footers: the sum of the field over the rows
//                         that the footer's band printed since it (or its group) began
// A built-in name may also be written in angle brackets ("<Page>", "<TotalPages#>").
// An empty variable value is the empty text. Nothing else is evaluated: no operators,
// no other functions, no script. An unknown name is an error of the template
// (report::Error with the name in the detail), unless the report lets unknown names
// print empty. A "[" without its "]" is an error too.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

class Report;

// How numbers print: the program's Czech format unless the program sets another.
struct NumberFormat {
    QChar decimal = QLatin1Char(',');
    QChar thousands = QLatin1Char(' ');
};
const NumberFormat& numberFormat();
void setNumberFormat(const NumberFormat& f);

struct ExprContext {
    const Report* report = nullptr;
    int page = 0;           // Page#, from 1
    int totalPages = 0;     // TotalPages#
    int runPage = 0;        // Page: within the run of pages
    int runTotalPages = 0;  // TotalPages: pages of the run
    int line = 0;           // Line#: the row number in the data band printing
    QDate date;
    QTime time;
    // The sums a footer prints, by sumKey(); nil outside footers (every sum is 0).
    const QHash<QString, double>* sums = nullptr;
};

struct ExprNode {
    enum Kind { String, Number, Variable, Field, Page, TotalPages, Line, Date, Time, RunPage, RunTotalPages, Sum };
    Kind kind = String;
    QVariant value;  // String, Number
    QString name;    // Variable; data source of Field and Sum
    QString field;   // Field, Sum
};

// The key of a sum in ExprContext::sums.
QString sumKey(const QString& dataSource, const QString& field);

// How the values of a memo's expressions print.
struct DisplayOptions {
    QString format;  // DisplayFormat; empty: as expr::format
    bool hideZeros = false;
};

// A text split into literal parts and expressions, parsed once.
class CompiledText {
  public:
    // Raises report::Error for a malformed expression.
    static CompiledText compile(const QString& text);
    QString evaluate(const ExprContext& ctx, const DisplayOptions* display = nullptr) const;
    bool isConstant() const { return m_constant; }
    // The sums the text prints: (data source, field) pairs.
    std::vector<std::pair<QString, QString>> sums() const;
    bool usesTotalPages() const { return m_totalPages; }
    bool usesFields() const { return m_fields; }
    // Whether it prints a page number or page count.
    bool usesPageNumbers() const { return m_pages; }

  private:
    struct Part {
        bool isExpr = false;
        QString literal;
        ExprNode node;
    };
    std::vector<Part> m_parts;
    bool m_constant = true;
    bool m_totalPages = false;
    bool m_fields = false;
    bool m_pages = false;
};

namespace expr {
// Parses one expression (without brackets). Raises report::Error.
ExprNode parse(const QString& expression);
// Evaluates a parsed expression. Raises report::Error for unknown names.
QVariant evaluate(const ExprNode& node, const ExprContext& ctx);
// Parses and evaluates an expression text (a variable value, a condition); surrounding
// brackets are allowed. The empty text gives the empty text.
QVariant evaluateText(const QString& expression, const ExprContext& ctx);
// Expands every [...] of a memo text.
QString expand(const QString& text, const ExprContext& ctx);
// How a value prints: numbers with a decimal comma, dates as d.M.yyyy.
QString format(const QVariant& v);
// A value in a display format: numbers by a pattern of "0" (a digit always), "#" (a
// digit when there is one), "." (the decimal separator) and a blank or "," in the
// integer part (digits grouped by thousands), e.g. "# ##0.000000" or "0.######";
// dates and times by "d", "dd", "m", "mm" (month; minutes after "h"), "yy", "yyyy",
// "h", "hh", "n", "nn" (minutes), "s", "ss", e.g. "dd.mm.yyyy" or "hh:nn". Texts that
// read as a number or a date are formatted as one; other values print as format().
// With hideZeros a zero prints empty.
QString formatDisplay(const QVariant& v, const DisplayOptions& options);
// The number a value holds (texts with "," or "."); false when it holds none.
bool toNumber(const QVariant& v, double& out);
// A string literal of the expression syntax: 'text' with inner quotes doubled.
QString quote(const QString& text);
// Whether the text (a memo text or a variable value) names TotalPages#.
bool mentionsTotalPages(const QString& text);
// The truth of a value for check boxes.
bool truth(const QVariant& v);
}  // namespace expr

}  // namespace report
