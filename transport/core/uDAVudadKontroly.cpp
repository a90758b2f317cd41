#include "uDAVudadKontroly.h"

#include "DAdbtlm.h"

TVudadKontroly& gVudadKontroly() {
    static TVudadKontroly k;
    return k;
}

void TVudadKontroly::p_Load(db::Database* pDb) {
    const TVudadKontroly d;
    auto cti = [pDb](const char* pNazev, bool pDefault) {
        return DAdbtlm::DA_ReadDbParamBool(pDb, QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                           QStringLiteral("VUREV"), QString::fromLatin1(pNazev), pDefault, false,
                                           true);
    };
    KontrolyPreprava = cti("KontrolyPreprava", d.KontrolyPreprava);
    KontrolyPrepravaVedlejsi = cti("KontrolyPrepravaV", d.KontrolyPrepravaVedlejsi);
    KontrolyEvidence = cti("KontrolyEvidence", d.KontrolyEvidence);
    KontrolyEvidenceVedlejsi = cti("KontrolyEvidenceV", d.KontrolyEvidenceVedlejsi);
    KontrolyDunsel = cti("KontrolyDunsel", d.KontrolyDunsel);
    KontrolyDunselVedlejsi = cti("KontrolyDunselV", d.KontrolyDunselVedlejsi);
}

TVudadPrepinace& gVudadPrepinace() {
    static TVudadPrepinace p;
    return p;
}

void TVudadPrepinace::p_Load(db::Database* pDb, const QString& pUzivatel) {
    const TVudadPrepinace d;
    auto cti = [pDb](const QString& pUziv, const char* pNazev, bool pDefault) {
        return DAdbtlm::DA_ReadDbParamBool(pDb, pUziv, QStringLiteral("TLM"), QStringLiteral("VUREV"),
                                           QString::fromLatin1(pNazev), pDefault, false, true);
    };
    TestovaciProstredi = cti(QStringLiteral("EVERYBODY"), "TestovaciProstredi", d.TestovaciProstredi);
    BrasaPodporovatOdpVrak = cti(pUzivatel, "PodporovatOdpVrak", d.BrasaPodporovatOdpVrak);
}
