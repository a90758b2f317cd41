/*
 * Builds in-memory report tables: Append opens a row, SetString writes its fields by name, Post
 * closes it, and DS_PripojTabulku hands the table's ownership to a component.
 */
#include "uTabulkaOdp.h"

TTabulkaOdp::TTabulkaOdp(const std::vector<std::pair<const char*, int>>& pPole) {
    for (const auto& [n, l] : pPole) addField(QString::fromLatin1(n), l);
}

void TTabulkaOdp::Append() {
    append();
    m_vkladani = true;
}

void TTabulkaOdp::SetString(const char* pPole, const QString& pHodnota) {
    setValue(QString::fromLatin1(pPole), pHodnota);
}

void p_VymazHodnotyZaznamu(TTabulkaOdp* pDataSet) {
    if (!pDataSet || !pDataSet->Vkladani()) return;
    for (const QString& f : pDataSet->fieldNames()) pDataSet->setValue(f, QString());
}

void DS_PripojTabulku(TfrxDBDataset* pKomponenta, std::unique_ptr<report::MemTable> pTabulka,
                      const QList<TfrxDBDataset*>& pKomponenty) {
    if (!pKomponenta) return;
    report::DataSource* stara = pKomponenta->DataSet();
    pKomponenta->SetDataSet(pTabulka.release());
    if (!stara) return;
    // pKomponenta already holds the new table here, so a match means another component still
    // shares the old one.
    for (TfrxDBDataset* k : pKomponenty)
        if (k && k->DataSet() == stara) return;
    delete stara;
}
