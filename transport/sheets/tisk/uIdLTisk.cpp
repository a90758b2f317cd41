/*
 * Prints identification sheets from a data set, and an overview of waste codes with UN numbers
 * from its own select. The sheet paths all end in p_TiskIdL, which checks the right, has
 * nactiSestavu put the template into the working folder, adds the square picture there and calls
 * tiskni. During the print the report engine calls back: Parametry supplies the variables and
 * NactiObraz the pictures, both from the row on which FSetIdL then stands. FStrany and
 * FDatumVyhotoveni carry the page count and the date of issue to those callbacks, so they have to
 * be settled before tiskni runs.
 */
#include "uIdLTisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DAdbtlm.h"
#include "DARodivReport.h"
#include "DARodivReportTisk.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportModel.h"
#include "fDatumVyhotoveni.h"
#include "fIdLPrn.h"
#include "uDAIdList.h"
#include "uILNOVlastnosti.h"
#include "DAerror.h"
#include "uGlobalEventHandler.h"
#include "uTiskIdL.h"
#include "uVudadTisk.h"

// Q_INIT_RESOURCE declares a function and so may not be expanded inside a namespace; this helper
// therefore stands before the anonymous one.
static void initTiskIdLResources() { Q_INIT_RESOURCE(tiskidl); }

std::function<void(qint64, QImage&)> TIdLTisk::OnNactiRazitko;

namespace {

const char* const kSestava1 = "idlist1grsym_n";
const char* const kSestava2 = "idlistgrsym_n";

// A column the data set does not have reads as an empty text instead of failing, so selects with
// different columns can be printed by the same code.
QString pole(const db::DataSet* pDs, const char* pNazev) {
    const int i = pDs->fieldIndex(QLatin1String(pNazev));
    return i < 0 ? QString() : pDs->value(i).toString();
}

// A missing column gives 0, and callers take a key of 0 or less as no record.
qint64 klic(const db::DataSet* pDs, const char* pNazev) {
    const int i = pDs->fieldIndex(QLatin1String(pNazev));
    return i < 0 ? 0 : pDs->value(i).toLongLong();
}

// First name and surname for a citizen, else the name.
QString nazevSubjektu(const DAdbtlm::TSubjekt& pSub) {
    // The trim removes the joining space when one part is empty: "Eva" with no surname gives
    // "Eva", not "Eva ".
    if (pSub.uTypSub == QLatin1String("O")) return (pSub.uJmeno + QLatin1Char(' ') + pSub.uPrijmeni).trimmed();
    return pSub.uNazev1;
}

// The contact person of a prefix of the list's select ("KP", "KJ"): the list's
// calculated column when it has one, else composed from the contact columns by the
// same routine that fills that column.
QString kontakt(const db::DataSet* pDs, const char* pPocitane, const QString& pPrefix) {
    if (pDs->fieldIndex(QLatin1String(pPocitane)) >= 0) return pole(pDs, pPocitane);
    return TIdList::KontaktCeleJmeno(*pDs, pPrefix);
}

// The calculated column cOzn decides when it exists, as a bool or as the number 1. Without it a
// row counts as marked when VYBER_LISTU is not null, whatever value it holds, so even 0 there
// means marked.
bool jeOznaceny(const db::DataSet* pDs) {
    const int i = pDs->fieldIndex(QStringLiteral("cOzn"));
    if (i >= 0) {
        const QVariant v = pDs->value(i);
        return v.typeId() == QMetaType::Bool ? v.toBool() : v.toLongLong() == 1;
    }
    const int v = pDs->fieldIndex(QStringLiteral("VYBER_LISTU"));
    return v >= 0 && !pDs->value(v).isNull();
}

// A picture read by its content (the square is a metafile by name only).
bool nactiSoubor(const QString& pCesta, QImage& pPicture) {
    // True says that the file could be opened; content that cannot be decoded leaves a null image.
    QFile f(pCesta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    pPicture = QImage::fromData(f.readAll());
    return true;
}

}  // namespace

TIdLTisk::TIdLTisk(db::DataSet* pSetIdL, const QString& pUzivTiskPath, const QString& pTiskPathTemp)
    : FSetIdL(pSetIdL), FUzivTiskPath(pUzivTiskPath), FTiskPathTemp(pTiskPathTemp) {}

bool TIdLTisk::TiskIdL(db::DataSet* pSetIdL, bool pDveStrany, bool pEditace, const QString& pUzivTiskPath,
                       const QString& pTiskPathTemp) {
    // A new object for each call, so neither a date nor a notice shown earlier carries over to
    // this print.
    TIdLTisk beh(pSetIdL, pUzivTiskPath, pTiskPathTemp);
    return beh.p_TiskIdL(pDveStrany, true, pEditace);
}

bool TIdLTisk::TiskIdLPodleId(qint64 pIdIdl, const QDate& pDatum, bool pDveStrany, const QString& pUzivTiskPath,
                              const QString& pTiskPathTemp) {
    try {
        db::Database* d = TGeh::Database(true);
        db::Transaction* t = d->defaultTransaction();
        // Left open for the data set.
        if (!t->active()) t->start();
        db::DataSet setIdL(t);
        setIdL.setSelectSql(TIdList::GetZakladniSql(pDatum) + QStringLiteral("\r\nwhere IDL.ID_IDL = :ID_IDL"));
        setIdL.setParam(QStringLiteral("pUziv"), TGeh::UserLogin(false));
        setIdL.setParam(QStringLiteral("ID_IDL"), pIdIdl);
        // The contact names the list's data set calculates, by the list's routine.
        setIdL.addCalculatedField(QStringLiteral("cKonP"), db::FieldType::VarChar, 80);
        setIdL.addCalculatedField(QStringLiteral("cKonO"), db::FieldType::VarChar, 80);
        setIdL.addCalculatedField(QStringLiteral("cKonJ"), db::FieldType::VarChar, 80);
        // Set before open, so the first row already has its names. Parametry later finds cKonP and
        // cKonJ by column name and takes them without composing them again.
        setIdL.onCalcFields = [](db::DataSet& d) {
            d.setValue(QStringLiteral("cKonP"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KP")));
            d.setValue(QStringLiteral("cKonO"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KO")));
            d.setValue(QStringLiteral("cKonJ"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KJ")));
        };
        setIdL.open();
        if (setIdL.isEmpty()) {
            RIdiro::DA_BoxWarn(QStringLiteral("Identifikační list nebyl nalezen!"));
            return false;
        }
        // The data set is local, which is enough because the print finishes with it before TiskIdL
        // returns.
        return TiskIdL(&setIdL, pDveStrany, false, pUzivTiskPath, pTiskPathTemp);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

bool TIdLTisk::TiskOznacenych(db::DataSet* pSetIdL, bool pDveStrany, const QString& pUzivTiskPath,
                              const QString& pTiskPathTemp) {
    TIdLTisk beh(pSetIdL, pUzivTiskPath, pTiskPathTemp);
    return beh.p_TiskOznacenych(pDveStrany);
}

bool TIdLTisk::ZakazTisku() { return TTiskIdL::ZakazTisku(); }

// Settings are read for the current login and program code; without a database the default given
// by the caller applies.
QString TIdLTisk::nastaveni(const QString& pSekce, const QString& pNazev, const QString& pDefault) const {
    db::Database* d = TGeh::Database(false);
    if (!d) return pDefault;
    return DAdbtlm::DA_ReadDbParamString(d, TGeh::UserLogin(false), TGeh::KodProg(false), pSekce, pNazev, pDefault);
}

bool TIdLTisk::nastaveniBool(const QString& pNazev, bool pDefault) const {
    db::Database* d = TGeh::Database(false);
    if (!d) return pDefault;
    return DAdbtlm::DA_ReadDbParamBool(d, TGeh::UserLogin(false), TGeh::KodProg(false), QStringLiteral("IDLIST"),
                                       pNazev, pDefault);
}

// Looks for the first text over its limit and stops there, so one notice stands for all of them.
// The limits are inclusive: a POZNADR of 140 characters passes, one of 141 brings the notice. The
// flag then silences the remaining sheets of the same run.
void TIdLTisk::InfoODlouhychTextech() {
    if (FInfoODlouhychTextechBylo || !FSetIdL) return;
    struct Mez {
        const char* pole;
        int delka;
    };
    for (const Mez& m : {Mez{"POZNADR", 140}, Mez{"KAP7_1A", 240}, Mez{"KAP7_1B", 240}, Mez{"TEXT5", 240},
                         Mez{"TEXT6", 240}, Mez{"TEXT7", 340}, Mez{"TEXT4", 340}}) {
        if (pole(FSetIdL, m.pole).length() > m.delka) {
            RIdiro::DA_BoxInfo(QStringLiteral("Některé texty jsou příliš dlouhé a nebudou vytištěny.\r\n"
                                              "Doporučujeme použít tisk Identifikačního listu na 2 strany."));
            FInfoODlouhychTextechBylo = true;
            return;
        }
    }
}

// The sources are tried in order: today's date if IlnoDatumDnes is on, then the sheet's own
// VYHOTOVENI if IlnoDatumForm is on (the default), and last a question to the user.
QString TIdLTisk::DatumVyhotoveni() {
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (nastaveniBool(QStringLiteral("IlnoDatumDnes"), false)) return QDate::currentDate().toString(format);
    if (nastaveniBool(QStringLiteral("IlnoDatumForm"), true)) {
        const int i = FSetIdL ? FSetIdL->fieldIndex(QStringLiteral("VYHOTOVENI")) : -1;
        const QVariant v = i >= 0 ? FSetIdL->value(i) : QVariant();
        const QDate d = v.isNull() ? QDate() : v.toDate();
        // A null, invalid or very old date is replaced by today: 30.12.1899 lies before the 1900
        // limit and is not printed, 1.1.1900 is.
        return (d.isValid() && d >= QDate(1900, 1, 1) ? d : QDate::currentDate()).toString(format);
    }
    // The answer is kept in the object, so later sheets of the run reuse it. A cancelled question
    // leaves the date invalid: this sheet gets an empty text and the next call asks again.
    if (!FDatumVyhotoveni.isValid()) {
        QDate d = QDate::currentDate();
        if (TfrmDatumVyhotoveni::InputDatum(d) && d.isValid()) FDatumVyhotoveni = d;
    }
    return FDatumVyhotoveni.isValid() ? FDatumVyhotoveni.toString(format) : QString();
}

QStringList TIdLTisk::Parametry(bool pDveStrany) {
    QStringList p;
    // Fills all 41 places first, because the assignments below go by index and whatever has no
    // data has to stay an empty text.
    for (int i = 0; i <= 40; ++i) p << QString();
    if (!FSetIdL) return p;
    const db::DataSet* ds = FSetIdL;
    db::Database* d = TGeh::Database(false);

    const qint64 idSubP = klic(ds, "ID_SUBP");
    DAdbtlm::TSubjekt puv;
    if (idSubP > 0 && d && DAdbtlm::DA_NactiSubjekt(d, puv, idSubP)) {
        // Two subjects are mixed here: Param0 and Param19 come from the result of GetSidlo, while
        // Param1 to Param5 and Param24 describe the loaded subject itself.
        const DAdbtlm::TSubjekt sidlo = puv.GetSidlo(d);
        p[0] = sidlo.uIdSub > 0 ? nazevSubjektu(sidlo) : QString();
        p[1] = puv.uUlice;
        p[2] = puv.uObec;
        p[3] = puv.uPSC;
        p[4] = puv.IcoAsString();
        p[5] = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(puv, true);
        // The three-argument form of arg replaces all places in one pass, so a street containing
        // "%2" is not substituted again.
        p[19] = QStringLiteral("%1, %2 %3").arg(sidlo.uUlice, sidlo.uPSC, sidlo.uObec);
        p[24] = nazevSubjektu(puv);
    }
    p[6] = kontakt(ds, "cKonP", QStringLiteral("KP"));
    p[7] = pole(ds, "KP_TEL1");
    p[8] = pole(ds, "KP_MAIL1");
    const qint64 idSubO = klic(ds, "ID_SUBO");
    DAdbtlm::TSubjekt opr;
    if (idSubO > 0 && d && DAdbtlm::DA_NactiSubjekt(d, opr, idSubO)) {
        p[9] = opr.uNazev1;
        p[10] = opr.uUlice;
        p[11] = opr.uObec;
        p[12] = opr.uPSC;
        p[13] = opr.IcoAsString();
        p[14] = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(opr, true);
    }
    p[15] = kontakt(ds, "cKonJ", QStringLiteral("KJ"));
    p[16] = pole(ds, "KJ_TEL1");
    p[17] = pole(ds, "KJ_MAIL1");
    p[18] = DatumVyhotoveni();
    QString sl1, sl2, sl3, vse;
    TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(pole(ds, "SYMBOL"), sl1, sl2, sl3, vse, false);
    p[20] = sl1;
    p[21] = sl2;
    p[22] = sl3;
    // The leading spaces move the start of the text to the right, and their number belongs to the
    // template's layout: KAP5_4 gets 36 on two pages but 30 on one. An empty field still yields
    // the spaces, so these parameters are not empty texts.
    const auto mezery = [](int n) { return QString(n, QLatin1Char(' ')); };
    p[23] = mezery(64) + vse;
    p[25] = mezery(42) + pole(ds, "KAP5_3");
    p[26] = mezery(pDveStrany ? 36 : 30) + pole(ds, "KAP5_4");
    p[27] = mezery(56) + pole(ds, "KAP7_1A");
    p[28] = mezery(60) + pole(ds, "KAP7_1B");
    p[29] = mezery(42) + pole(ds, "KAP6_2");
    p[30] = mezery(82) + pole(ds, "KAP6_3");
    p[31] = mezery(82) + pole(ds, "TEXT6");
    p[32] = mezery(94) + pole(ds, "TEXT7");
    p[33] = mezery(90) + pole(ds, "TEXT4");
    return p;
}

// Tries the sources from the most specific to the most general: the square in the working folder,
// the stamp, the user's print folder, and finally the built-in pictures, which get the sheet's
// SYMBOL. The picture is reset first, so a failed lookup does not hand back an earlier image.
bool TIdLTisk::NactiObraz(const QString& pNazev, QImage& pPicture) {
    pPicture = QImage();
    if (pNazev.contains(QLatin1String("uziv.wmf"), Qt::CaseInsensitive)) {
        const QString cesta = QDir(FTiskPathTemp).filePath(QStringLiteral("uziv.wmf"));
        if (QFileInfo::exists(cesta)) return nactiSoubor(cesta, pPicture);
    }
    // With IlnoRazitka off the name imgRazPuv is treated like any other and goes on to the folder
    // lookup below.
    if (pNazev.compare(QLatin1String("imgRazPuv"), Qt::CaseInsensitive) == 0 &&
        nastaveniBool(QStringLiteral("IlnoRazitka"), false)) {
        if (!FSetIdL || FSetIdL->fieldIndex(QStringLiteral("ID_SUBP")) < 0) return false;
        const qint64 idSub = klic(FSetIdL, "ID_SUBP");
        if (idSub <= 0) return false;
        try {
            // A hook that is set replaces the standard loader completely. Either one may throw;
            // the user is then warned and the sheet prints without the stamp.
            if (OnNactiRazitko) {
                OnNactiRazitko(idSub, pPicture);
            } else {
                TVudadTisk tisk;
                tisk.FDB = TGeh::Database(true);
                tisk.NactiRazitko(idSub, pPicture, false);
            }
            return true;
        } catch (const std::exception& e) {
            // Drops whatever the loader had managed to store before it failed.
            pPicture = QImage();
            QString nazev;
            DAdbtlm::DA_GetSubjektNazev1(TGeh::Database(false), nazev, idSub);
            RIdiro::DA_BoxWarn(QStringLiteral("Nepodařilo se načíst razítko pro subjekt '%1'\r\n\r\n").arg(nazev) +
                               DAerror::DA_ExceptionMessage(e));
            return false;
        }
    }
    // The stored setting takes precedence; the folder given to the constructor serves as its
    // default.
    const QString slozka = nastaveni(QStringLiteral("TISK"), QStringLiteral("UzivTiskPath"), FUzivTiskPath);
    if (!slozka.isEmpty()) {
        const QString cesta = QDir(slozka).filePath(pNazev);
        // Testing for a file, not mere existence, rejects a subfolder of that name and also the
        // folder itself, which is what an empty name leads to.
        if (QFileInfo(cesta).isFile()) return nactiSoubor(cesta, pPicture);
    }
    return TILNOVlastnosti::NactiObrazekNaTPicture(pNazev, FSetIdL ? pole(FSetIdL, "SYMBOL") : QString(), pPicture);
}

bool TIdLTisk::p_TiskIdL(bool pDveStrany, bool pNoveDatum, bool pEditace) {
    if (ZakazTisku()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na tisk!"));
        return false;
    }
    if (!FSetIdL || !FSetIdL->active() || FSetIdL->isEmpty()) return false;
    TRodivReport rep;
    try {
        // Remembered for the callback in tiskni, which passes it to Parametry to choose the
        // spacing.
        FStrany = pDveStrany ? 2 : 1;
        // Has to come before the square is written, since it also creates the working folder.
        if (!nactiSestavu(QLatin1String(pDveStrany ? kSestava2 : kSestava1), rep)) return false;
        if (!pDveStrany) InfoODlouhychTextech();
        // A single print forgets the date so that it is asked for again; the run over marked
        // sheets passes false and keeps the first answer.
        if (pNoveDatum) FDatumVyhotoveni = QDate();
        {
            // NactiObraz reads the square from the working folder during the print. The inner
            // block closes the file, and so flushes it, before tiskni starts. If either file
            // cannot be opened, the print still goes on.
            QFile ctverecek(QStringLiteral(":/Sestavy/Ctverecek"));
            QFile f(QDir(FTiskPathTemp).filePath(QStringLiteral("uziv.wmf")));
            if (ctverecek.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(ctverecek.readAll());
        }
        return tiskni(rep, pEditace);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

bool TIdLTisk::nactiSestavu(const QString& pNazev, TRodivReport& pRep) {
    initTiskIdLResources();
    RIdiro::DA_LoadSestavaFromResource(pNazev, QStringLiteral("Sestavy"), &pRep);
    if (!RIdiro::DA_DirCreate(FTiskPathTemp)) return false;
    // The job prints the copy in the working folder, where the designer edits it.
    pRep.Stored = false;
    pRep.IgnoreFolder = false;
    pRep.Folder = FTiskPathTemp;
    pRep.RepName = pRep.FileName;
    // Overwrites the copy left by an earlier print, so each job starts from the resource. A short
    // write counts as a failure like a failed open, because half a template must not be printed;
    // the exception is turned into a message by p_TiskIdL or TiskUnCisel.
    QFile f(QDir(FTiskPathTemp).filePath(pRep.FileName));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pRep.Template()) != pRep.Template().size())
        throw DAerror::Exception(QStringLiteral("Nelze zapsat soubor '%1'.").arg(f.fileName()));
    return true;
}

bool TIdLTisk::tiskni(TRodivReport& pRep, bool pEditace) {
    report::DataSetSource data(FSetIdL, QStringLiteral("setIdL"));
    pRep.DataSource = &data;
    // Ties the job to the row on which the data set stands; TiskUnCisel leaves this unset because
    // it prints a whole result.
    pRep.OneRecord = true;
    // The values are computed when the engine calls back, not here, so the question for the date
    // of issue can appear while Print is already running.
    pRep.OnSetTemplate = [this](report::Report& r) {
        // The list is emptied and filled anew: 41 entries, each a quoted literal.
        const QStringList p = Parametry(FStrany == 2);
        QList<report::Variable>& v = r.variables();
        v.clear();
        for (int i = 0; i < p.size(); ++i) {
            QString hodnota = p[i];
            // The engine takes each value as a literal in apostrophes, so those inside are
            // doubled: d'Or becomes 'd''Or'. Left single, the apostrophe would end the literal
            // early.
            hodnota.replace(QLatin1Char('\''), QStringLiteral("''"));
            v.append(report::Variable{QStringLiteral("Param%1").arg(i), QLatin1Char('\'') + hodnota + QLatin1Char('\'')});
        }
    };
    pRep.OnPrintElement = [this](report::Object* o) {
        if (!o || o->type() != report::ObjectType::Picture) return;
        QImage obraz;
        // The result is not needed: on failure the image is null, and assigning it clears the
        // picture the template brought along.
        NactiObraz(o->Name, obraz);
        static_cast<report::PictureView*>(o)->Picture = obraz;
    };
    const bool primo = nastaveniBool(QStringLiteral("IlnoTiskBezNahledu"), false);
    const bool vysledek =
        TRodivReportTisk::Print(&pRep, FUzivTiskPath, FTiskPathTemp, pRep.RepName, 100, pEditace, primo, false);
    // The job belongs to the caller and outlives the local source, so the pointer must not stay
    // behind.
    pRep.DataSource = nullptr;
    return vysledek;
}

bool TIdLTisk::p_TiskOznacenych(bool pDveStrany) {
    if (!FSetIdL || !FSetIdL->active()) return false;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Označené identifikační listy budou odeslány na tiskárnu.\r\n"
                                                "Přejete si pokračovat?")) != RIdiro::IDYES)
        return false;
    // The key of the current row, kept for the return after the loop; 0 when the data set has no
    // such column.
    const qint64 id = klic(FSetIdL, "ID_IDL");
    FDatumVyhotoveni = QDate();
    FInfoODlouhychTextechBylo = false;
    // Keeps bound controls from following the loop row by row. Each way out below has to call
    // enableControls again.
    FSetIdL->disableControls();
    bool vytisteno = false;
    try {
        for (FSetIdL->first(); !FSetIdL->eof(); FSetIdL->next()) {
            if (!jeOznaceny(FSetIdL)) continue;
            // A sheet that fails does not stop the others, and the result is true as soon as one
            // was printed. With three marked sheets of which one fails, the run still returns
            // true.
            if (p_TiskIdL(pDveStrany, false, false)) vytisteno = true;
        }
    } catch (...) {
        FSetIdL->enableControls();
        throw;
    }
    // The sheets are already printed here, so a failed return to the row is logged and does not
    // change the result; the controls are enabled in either case.
    try {
        if (id > 0) FSetIdL->locate(QStringLiteral("ID_IDL"), id);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Na identifikační list se nelze vrátit"));
    }
    FSetIdL->enableControls();
    return vytisteno;
}

// Builds one select from a fixed body plus a join and a condition chosen by scope. Sorting goes by
// column position: 1 is KOD_ODP, 7 is CKTG and 2 is UNCISLO, so a column inserted before CKTG
// shifts the order. CKTG for catalogue "O" and sheet "N" is "O/N", for equal values just "N". One
// sheet may match several ADR32A rows, by key or by UN number; distinct removes rows that come out
// identical.
QString TIdLTisk::SqlUnCisel(int pRozsah, const QDate& pDatum) {
    QString verze;
    // The result becomes the ending of the KATALOG column NAZEV, so the waste names follow pDatum.
    RIdiro::DA_KatalogVerze(verze, pDatum);
    QString spojeni, podminka;
    switch (pRozsah) {
        case TfrmIdLPrn::rzSablony: podminka = QStringLiteral(" AND IDL.SABLONA = 1"); break;
        case TfrmIdLPrn::rzVlastni: podminka = QStringLiteral(" AND IDL.SABLONA = 0"); break;
        case TfrmIdLPrn::rzOznacene:
            // The login is part of the join condition, so marks made by other users do not count.
            // The not-null test below then drops sheets without a mark, which makes the left join
            // work as an inner one.
            spojeni = QStringLiteral(
                "\r\nLEFT JOIN IDLIST_VYBER IDLV ON ((IDLV.ID_IDL = IDL.ID_IDL) AND (IDLV.UZIV = :pUziv))");
            podminka = QStringLiteral(" AND IDLV.ID_IDL is not null");
            break;
        // Covers rzVse and also any unknown value: no condition is added and templates print
        // together with ordinary sheets.
        default: break;
    }
    // The category as the list shows it: the catalogue's first when the two differ. The
    // rows are ordered by waste code, category and UN number, so that each group of the
    // template (code and category) holds all its rows.
    return QStringLiteral(
               "select distinct IDL.KOD_ODP, IDL.UNCISLO, IDL.KTG, KTL.KTG as KTG1, KTL.NAZEV%1 as NAZEV, "
               "ADR.NAZEV as NAZEV1,\r\n"
               "case when coalesce(IDL.KTG, '') = coalesce(KTL.KTG, '') then IDL.KTG "
               "else coalesce(KTL.KTG, '') || '/' || coalesce(IDL.KTG, '') end as CKTG,\r\n"
               "ADR.IDC_NEBEZP, ADR.TRIDA, ADR.OBAL_SKUP\r\n"
               "from IDLIST IDL\r\n"
               "join KATALOG KTL on KTL.KOD_ODP = IDL.KOD_ODP\r\n"
               "join ADR32A ADR on (ADR.ID_TAB32A = IDL.ID_ADR32A or ADR.UNCISLO = IDL.UNCISLO)")
               .arg(verze) +
           spojeni +
           QStringLiteral("\r\nwhere IDL.UNCISLO is not null and IDL.UNCISLO <> '' and ADR.UNCISLO is not null and "
                          "ADR.UNCISLO <> ''") +
           podminka + QStringLiteral("\r\norder by 1, 7, 2");
}

bool TIdLTisk::TiskUnCisel(const QDate& pDatum, const QString& pUzivTiskPath, const QString& pTiskPathTemp) {
    int rozsah = TfrmIdLPrn::rzSablony;
    if (!TfrmIdLPrn::OpenForm(rozsah)) return false;
    if (ZakazTisku()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na tisk!"));
        return false;
    }
    try {
        db::Database* d = TGeh::Database(true);
        db::DataSet setUncis(d->defaultTransaction());
        // Left open for the data set.
        if (!d->defaultTransaction()->active()) d->defaultTransaction()->start();
        setUncis.setSelectSql(SqlUnCisel(rozsah, pDatum));
        // The parameter exists in the select for marked sheets alone, so it is set just for that
        // scope.
        if (rozsah == TfrmIdLPrn::rzOznacene) setUncis.setParam(QStringLiteral("pUziv"), TGeh::UserLogin(false));
        setUncis.open();
        // This object serves to call nactiSestavu, which needs the working folder and no data set;
        // hence the nullptr.
        TIdLTisk beh(nullptr, pUzivTiskPath, pTiskPathTemp);
        TRodivReport rep;
        if (!beh.nactiSestavu(QStringLiteral("idluncis"), rep)) return false;
        report::DataSetSource data(&setUncis, QStringLiteral("setUncis"));
        rep.DataSource = &data;
        const bool r = TRodivReportTisk::Print(&rep, pUzivTiskPath, pTiskPathTemp, rep.RepName, 100, false, false, false);
        // Locals are destroyed in reverse order, data before rep, so the job lets go of the source
        // first.
        rep.DataSource = nullptr;
        return r;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}
