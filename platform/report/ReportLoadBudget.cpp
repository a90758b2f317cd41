/*
 * Turns a file's size into a fixed byte limit, adds up what is charged against it and words that
 * limit in Czech number format.
 */
#include "ReportLoadBudget.h"

#include <QLocale>

namespace report {

namespace {

QString megabytes(qint64 bytes) {
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    return cz.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

}  // namespace

LoadBudget::LoadBudget(qint64 fileBytes, qint64 perFileByte, qint64 constant, const QString& of)
    : m_perFileByte(perFileByte), m_constant(constant), m_limit(perFileByte * fileBytes + constant), m_of(of) {}

bool LoadBudget::charge(qint64 bytes) {
    m_used += bytes;
    return m_used <= m_limit;
}

QString LoadBudget::limitText() const {
    // One arg() call fills both strings, so a percent mark in m_of stays text.
    return QStringLiteral("více než %1 (nejvýše %2násobek velikosti %3 a %4 navíc)")
        .arg(megabytes(m_limit))
        .arg(m_perFileByte)
        .arg(m_of, megabytes(m_constant));
}

}  // namespace report
