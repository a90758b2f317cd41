/*
 * Prints address labels from a data set of the caller or from one opened here on a statement.
 * DA_TiskStitku packs its arguments into a TStitkyParam, whose p_TiskStitku opens the data, loads
 * the sheet template for the column count and runs the label form. StitekRadky separately turns
 * one address into the lines of a label.
 */
#include "DAStitek.h"

#include "DAwait.h"
#include "RIdiro.h"
#include "fStitky.h"

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and does not
// work inside one.
static void initSubjectsResources() { Q_INIT_RESOURCE(subjects); }

namespace DAStitek {

TStitekRadky StitekRadky(const QString& pFirma1, const QString& pFirma2, const QString& pUlice, const QString& pPsc,
                         const QString& pObec) {
    // Trailing blanks of fixed-length columns print nothing: a blank second name is none.
    TStitekRadky r;
    const QString firma1 = pFirma1.trimmed(), firma2 = pFirma2.trimmed();
    r.Radek1 = firma2.isEmpty() ? QString() : firma1;
    r.Radek2 = firma2.isEmpty() ? firma1 : firma2;
    r.Ulice = pUlice.trimmed();
    r.Psc = pPsc.trimmed();
    r.Obec = pObec.trimmed();
    return r;
}

bool TStitkyParam::p_TiskStitku() {
    initSubjectsResources();
    DAwait::DA_WaitShow(QStringLiteral("Připravuje se tisk vybraných položek. Čekejte prosím..."), QString());
    std::unique_ptr<db::DataSet> own;
    db::DataSet* d = fvDataset;
    bool otevren = false;
    bool vysledek = false;
    try {
        if (!d) {
            own = std::make_unique<db::DataSet>(fvDatabase ? fvDatabase->defaultTransaction() : nullptr);
            own->setName(QStringLiteral("setStitky"));
            own->setSelectSql(fvSql);
            // The row filter goes to the data set made here; one given in fvDataset keeps its own
            // filter.
            if (fvFilterRecord) {
                own->setFilter(fvFilterRecord);
                own->setFiltered(true);
            }
            d = own.get();
        }
        // Left open for the data set.
        if (d->transaction() && !d->transaction()->active()) d->transaction()->start();
        if (!d->active()) {
            d->open();
            otevren = true;
        }
        // The form lives inside the try block, so it is destroyed before the data set it reads is
        // closed below.
        TfrmStitky f(d);
        if (fvSloupcu == 2) {
            RIdiro::DA_LoadSestavaFromResource(QStringLiteral("Stitek2x8"), QStringLiteral("Sestavy"), &f.Report());
            f.setWindowTitle(QStringLiteral("Štítky 105 x 36"));
            f.p_DvaSloupce();
        } else if (fvSloupcu == 3) {
            RIdiro::DA_LoadSestavaFromResource(QStringLiteral("Stitek3x8"), QStringLiteral("Sestavy"), &f.Report());
        }
        if (fvSloupcu == 2 || fvSloupcu == 3) {
            DAwait::DA_WaitClose();
            f.exec();
            vysledek = true;
        } else {
            DAwait::DA_WaitClose();
            RIdiro::DA_BoxError(QStringLiteral("Počet sloupců není podporován."));
        }
    } catch (...) {
        // A data set that the caller had already open stays open, on failure as well as on
        // success.
        if (otevren) d->close();
        DAwait::DA_WaitClose();
        throw;
    }
    if (otevren) d->close();
    DAwait::DA_WaitClose();
    return vysledek;
}

bool DA_TiskStitku(quint8 pSloupcu, db::Database* pDb, const QString& pSql, const TFilterRecord& pFilterRecord) {
    TStitkyParam p;
    p.fvSloupcu = pSloupcu;
    p.fvDatabase = pDb;
    p.fvSql = pSql;
    p.fvFilterRecord = pFilterRecord;
    return p.p_TiskStitku();
}

}  // namespace DAStitek
