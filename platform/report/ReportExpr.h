// ReportExpr: the expressions of report texts, strict.
//
// A memo's text is literal text with expressions in square brackets. An expression is
// exactly one of:
//   'text' or "text"      a string ('' or "" inside doubles the quote)
//   12, -3, 2.5           a number
//   Name                  a report variable (its value is again an expression)
//   DS."FIELD", DS.FIELD  a field of the data source DS at its current row
//   Page#, TotalPages#, Line#, Date, Time
// An empty variable value is the empty text. Nothing else is evaluated: no operators,
// no functions, no script. An unknown name is an error of the template (report::Error
// with the name in the detail). A "[" without its "]" is an error too.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

class Report;

struct ExprContext {
    const Report* report = nullptr;
    int page = 0;        // Page#, from 1
    int totalPages = 0;  // TotalPages#
    int line = 0;        // Line#: the row number in the data band printing
    QDate date;
    QTime time;
};

struct ExprNode {
    enum Kind { String, Number, Variable, Field, Page, TotalPages, Line, Date, Time };
    Kind kind = String;
    QVariant value;  // String, Number
    QString name;    // Variable; data source of Field
    QString field;   // Field
};

// A text split into literal parts and expressions, parsed once.
class CompiledText {
  public:
    // Raises report::Error for a malformed expression.
    static CompiledText compile(const QString& text);
    QString evaluate(const ExprContext& ctx) const;
    bool isConstant() const { return m_constant; }
    bool usesTotalPages() const { return m_totalPages; }
    bool usesFields() const { return m_fields; }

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
// A string literal of the expression syntax: 'text' with inner quotes doubled.
QString quote(const QString& text);
// Whether the text (a memo text or a variable value) names TotalPages#.
bool mentionsTotalPages(const QString& text);
// The truth of a value for check boxes.
bool truth(const QVariant& v);
}  // namespace expr

}  // namespace report
