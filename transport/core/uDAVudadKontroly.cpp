/*
 * Fills two shared records with settings from the module's parameter set, so that readers need no
 * database access of their own. Each p_Load reads through a temporary TVudadParams and hands it to
 * p_Prevezmi, which can also copy from a set already loaded.
 */
#include "uDAVudadKontroly.h"

#include "uDAVudadParams.h"

// Created with its defaults on the first call; p_Load must run before stored values show.
TVudadKontroly& gVudadKontroly() {
    static TVudadKontroly k;
    return k;
}

void TVudadKontroly::p_Load(db::Database* pDb) {
    TVudadParams p(pDb);
    p.p_Load(0, QString(), TVudadParams::TParamTyp::tpGlobal);
    p_Prevezmi(p);
}

void TVudadKontroly::p_Prevezmi(const TVudadParams& pParams) {
    KontrolyPreprava = pParams.KontrolyPreprava.Value();
    KontrolyPrepravaVedlejsi = pParams.KontrolyPrepravaVedlejsi.Value();
    KontrolyEvidence = pParams.KontrolyEvidence.Value();
    KontrolyEvidenceVedlejsi = pParams.KontrolyEvidenceVedlejsi.Value();
    KontrolyDunsel = pParams.KontrolyDunsel.Value();
    KontrolyDunselVedlejsi = pParams.KontrolyDunselVedlejsi.Value();
}

TVudadPrepinace& gVudadPrepinace() {
    static TVudadPrepinace p;
    return p;
}

void TVudadPrepinace::p_Load(db::Database* pDb, const QString& pUzivatel) {
    TVudadParams p(pDb);
    // Loads just these two parameters, as p_Prevezmi reads no others.
    p.p_LoadParam(p.TestovaciProstredi, 0, pUzivatel);
    p.p_LoadParam(p.BrasaPodporovatOdpVrak, 0, pUzivatel);
    p_Prevezmi(p);
}

void TVudadPrepinace::p_Prevezmi(const TVudadParams& pParams) {
    TestovaciProstredi = pParams.TestovaciProstredi.Value();
    BrasaPodporovatOdpVrak = pParams.BrasaPodporovatOdpVrak.Value();
}
