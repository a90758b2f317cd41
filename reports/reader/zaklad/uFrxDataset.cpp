/*
 * Passes the data-source calls on to the attached data set, whose row position it shares, so
 * moving the link moves that data set too. With nothing attached it behaves as an empty table
 * without fields or rows.
 */
#include "uFrxDataset.h"

TfrxDBDataset::TfrxDBDataset(const QString& pName, const QString& pUserName) : Name(pName) {
    UserName = pUserName;
}

TfrxDBDataset::~TfrxDBDataset() = default;

QStringList TfrxDBDataset::fieldNames() const {
    return m_ds ? m_ds->fieldNames() : QStringList();
}
int TfrxDBDataset::fieldIndex(const QString& field) const {
    return m_ds ? m_ds->fieldIndex(field) : -1;
}
QVariant TfrxDBDataset::valueAt(int fieldIndex) const {
    return m_ds ? m_ds->valueAt(fieldIndex) : QVariant();
}
int TfrxDBDataset::rowCount() const {
    return m_ds ? m_ds->rowCount() : 0;
}
int TfrxDBDataset::position() const {
    return m_ds ? m_ds->position() : 0;
}
void TfrxDBDataset::setPosition(int pos) {
    if (m_ds) m_ds->setPosition(pos);
}
void TfrxDBDataset::rawFirst() {
    if (m_ds) m_ds->first();
}
void TfrxDBDataset::rawNext() {
    if (m_ds) m_ds->next();
}
// True while nothing is attached, so a loop over the rows ends at once.
bool TfrxDBDataset::rawEof() const {
    return !m_ds || m_ds->eof();
}
