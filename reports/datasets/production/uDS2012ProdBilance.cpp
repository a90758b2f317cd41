// uDS2012ProdBilance: the balance lines of a production report stored once the subjects
// are. The file lists its wastes before the partners their lines name, and a line is
// stored with its partner's subject: the import's walk of the lists (Import2MemTable)
// keeps the lines apart (TOdlozeneBilance) and in memory only the partners they name;
// here they go into the working table a part at a time, each part paired with its
// partners and stored before the next is taken, so that the working table never holds
// the whole report.
#include <algorithm>

#include "uDS2012_prod.h"
#include "uDSOdlozeneBilance.h"

bool TDS2012_prod::p_UlozBilanceZeSouboru(db::Database* pImportDatabase, const TDS2012Subjekt& pOhlasovatel,
                                          TJePovolenyOdpad pJePovolenyOdpad) {
    if (!memOdp || !FBilance) return false;
    memOdp->setFiltered(false);
    memOdp->setFilter(nullptr);
    memOdp->emptyDataSet();
    TUkladaniOdpadu ukladani(*this, pImportDatabase, std::move(pJePovolenyOdpad), int(FBilance->Pocet()));
    // The partners of the subjects, found once for all parts.
    const QHash<qint64, TPartner> partneri = p_PartneriPodleIndexu(memSub);
    const auto ulozCast = [&] {
        if (memOdp->recordCount() == 0) return true;
        p_PriradPartneryOdpadu(memOdp, partneri, memPartIdxImp, false);
        if (!ukladani.Uloz()) return false;
        memOdp->emptyDataSet();
        return true;
    };
    const int vCasti = std::max(1, RadkuVCasti);
    const bool vse = FBilance->Projdi([&](const TDS2012Odpad& r) {
        p_ImportOdpadu(memOdp, r, pOhlasovatel);
        return memOdp->recordCount() < vCasti || ulozCast();
    });
    if (!vse || !ulozCast()) return false;
    FBilance.reset();
    commitUvnitrImportu(pImportDatabase);
    return true;
}
