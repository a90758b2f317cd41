/*
 * Keeps the user's choice of a loading place, then checks and saves what the dialog holds: a waste
 * row with its loading place, or the loading place alone. TVyberNakladky carries either an
 * existing loading place or a subject, and its setters make the two exclude each other. Validace
 * reads the controls and that choice and puts errors and questions to the user. Ulozeni repeats
 * none of these checks, so Validace has to pass first. It turns the choice into a loading place
 * id, writes the row, tidies up an emptied earlier place, and commits.
 */
#include "uDANakladkaOdpUlozeni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDANakladkaOdpU.h"
#include "TransactionGuard.h"
#include "uComboHelper.h"
#include "uDAVudad.h"
#include "uDAVudadKontrolaUcastniku.h"
#include "uDAVudadTridy.h"
#include "uElOdber.h"

// --- TVyberNakladky ---------------------------------------------------------------------

TVyberNakladky::TVyberNakladky(db::Database* pDB, qint64 pIdPrepravy) : FDb(pDB), FIdPrepravy(pIdPrepravy) { Clear(); }

// With both flags false nothing is chosen, which Validace refuses. The id -1 stands for no loading
// place.
void TVyberNakladky::Clear() {
    FVybranaNakladka = false;
    FVybranSubjekt = false;
    FIdNakladky = -1;
    FSubjekt = DAdbtlm::TSubjekt();
    FUcastnik.Clear();
}

// Taking a loading place drops any chosen subject, so at most one flag is true. The readers below
// rely on this, as they test FVybranaNakladka first and otherwise fall back to FSubjekt.
void TVyberNakladky::SetVyberNakladku(qint64 pIdNakladky, const TUcastnik& pUcastnik) {
    FUcastnik = pUcastnik;
    FIdNakladky = pIdNakladky;
    FVybranaNakladka = true;
    FSubjekt = DAdbtlm::TSubjekt();
    FVybranSubjekt = false;
}

void TVyberNakladky::SetSubjekt(const DAdbtlm::TSubjekt& pSubjekt) {
    FSubjekt = pSubjekt;
    FVybranSubjekt = true;
    FUcastnik.Clear();
    FIdNakladky = -1;
    FVybranaNakladka = false;
}

// Type O, in either letter case, is a citizen without an IČO. The returned copy gets the fixed
// IČO, the name "občan" and a looked-up ICP, while FSubjekt keeps what was chosen. The lookup runs
// on each call; without a database the ICP stays empty.
DAdbtlm::TSubjekt TVyberNakladky::Subjekt() const {
    DAdbtlm::TSubjekt s = FSubjekt;
    if (s.uTypSub.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0) {
        s.uICO = cIcoObcanBezIc;
        s.uNazev1 = QStringLiteral("občan");
        s.uIcz.clear();
        s.uIcp.clear();
        s.uInterniIcp.clear();
        TUcastnik u;
        // Filled from FSubjekt, not from s, because the lookup needs the citizen's own data and s
        // already holds the general name and cleared identifiers.
        u.FillFromTSubjekt(FSubjekt);
        if (FDb) s.uIcp = TDAVudad::ObcanBezIco_GetICP(FDb, FIdPrepravy, -1, u);
    }
    return s;
}

// Reads FSubjekt directly, so a citizen's own name comes back here, whereas Subjekt() would give
// "občan".
QString TVyberNakladky::Nazev() const { return FVybranaNakladka ? FUcastnik.NAZEV : FSubjekt.uNazev1; }

qint32 TVyberNakladky::Ico() const { return FVybranaNakladka ? FUcastnik.IcoAsInt() : Subjekt().uICO; }

// Type X has an identifier in place of an IČO. Otherwise the number is padded to eight digits, so
// 123456 gives "00123456", and 0 gives an empty text.
QString TVyberNakladky::IcoNeboIdentifikator() const {
    if (FVybranaNakladka) return FUcastnik.ICO;
    if (!FVybranSubjekt) return QString();
    if (FSubjekt.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) return FSubjekt.uIdentifikator;
    const qint32 ico = Subjekt().uICO;
    return ico != 0 ? QStringLiteral("%1").arg(ico, 8, 10, QLatin1Char('0')) : QString();
}

// With nothing chosen the result is a blank participant, not an error.
TUcastnik TVyberNakladky::JakoUcastnik() const {
    if (FVybranaNakladka) return FUcastnik;
    TUcastnik u;
    if (FVybranSubjekt) u.FillFromTSubjekt(Subjekt());
    return u;
}

// --- The checks -------------------------------------------------------------------------

namespace {

// True only when the code is in KATALOG and the flag column holds 1; an unknown code and a NULL
// flag both give false.
bool zaznamKatalogu(db::Database* pDb, const QString& pKod, const char* pSloupec) {
    db::Query q(pDb->defaultTransaction());
    // Left open: a reader leaves the transaction to its owner.
    if (!q.transaction()->active()) q.transaction()->start();
    // A column name cannot be a bound parameter, so it is pasted into the text. Pass only
    // constants from the code as pSloupec; the waste code itself is bound.
    q.setSql(QStringLiteral("select coalesce(%1, 0) from KATALOG where KOD_ODP = :KOD").arg(QLatin1String(pSloupec)));
    q.setParam(QStringLiteral("KOD"), pKod);
    q.execQuery();
    return !q.eof() && q.asInt64(0) == 1;
}

// An empty QVariant is stored as NULL, so a text of spaces alone does not reach the column as a
// blank string.
QVariant textNeboNull(const QString& pText) {
    const QString t = pText.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Blank: NULL; not a number: 0.
QVariant celeNeboNull(const QString& pText) {
    const QString t = pText.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    // toInt takes the whole text or nothing: "12 ks" gives 0, not 12.
    const int v = t.toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// The checks run in order and stop at the first refusal. Errors end the save, while questions let
// the user go on by answering Yes.
bool TfrmDANakladkaOdpU::Validace() {
    const TVyberNakladky& v = *FVyberNakladky;
    if (!v.VybranaNakladka() && !v.VybranSubjekt()) {
        RIdiro::DA_BoxError(QStringLiteral("Zadejte místo nakládky!"));
        return false;
    }
    // A blank group passes. A filled one is judged by the handover date, since the valid letters
    // depend on it, and only where the field is shown and a waste is being edited.
    const QString elek = edtElek->text().trimmed();
    if (p_ElekViditelna() && !p_JenNakladka() && !elek.isEmpty() &&
        !TElOdber::PlatnePismeno(elek, FPreprava.DATUM_PREDANI)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Není vyplněna správná El. skupina."));
        return false;
    }
    if (!FPreprava.SPEC && !TDAVudad::KontrolaIcaUcastnika(v.Nazev(), v.IcoNeboIdentifikator())) return false;
    if (!p_JenNakladka()) {
        const QString kod = edtKodOdp->text().trimmed();
        // Returns false in every case, so a check can report, move the focus and refuse in one
        // return statement.
        auto chyba = [this](const QString& pText) {
            RIdiro::DA_BoxError(pText);
            edtKodOdp->setFocus();
            return false;
        };
        if (kod.isEmpty()) return chyba(QStringLiteral("Není vyplněn kód odpadu!"));
        if (!TPreOdpadClass::OdpadExistujeVKatalogu(FDb, kod))
            return chyba(QStringLiteral("Kód odpadu neexistuje v katalogu odpadů!"));
        // Being in the catalogue is not enough: a new eight-digit code may exist there and still
        // be too new for the date of this transport.
        if (RIdiro::DA_KodOdpNovy2025(kod, FDb) && !RIdiro::DA_IsFrom2025(DatumKatalogu())) {
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Osmimístné katalogové kódy odpadů je možné využívat až od 1.1.2025, dle vyhlášky č. 8/2021 Sb."));
            edtKodOdp->setFocus();
            return false;
        }
        const QString ktg = p_Ktg().trimmed();
        // Ulozeni makes the same call to decide whether category O is stored, so keep the
        // arguments of both in step.
        const bool jeMozno = TPreOdpadClass::JeMoznoVyplnitKtg(kod, FPreprava.DATUM_PREDANI, FSepnoNe);
        auto dotaz = [this](const QString& pText) {
            if (RIdiro::DA_BoxQuestYesNoWarn(pText) == RIdiro::IDYES) return true;
            edtKodOdp->setFocus();
            return false;
        };
        // The two branches mirror each other. Outside SEPNO the waste counts as other waste, so
        // category N is the problem; reported to SEPNO it counts as hazardous, so O is. In both,
        // the catalogue flag refuses outright and without it the user may be asked.
        if (FSepnoNe) {
            if (ktg.startsWith(QLatin1Char('N'), Qt::CaseInsensitive)) {
                if (zaznamKatalogu(FDb, kod, "NELZE_N_O"))
                    return chyba(QStringLiteral(
                        "Vybraný odpad má podle katalogu odpadů kategorii N (nebezpečný odpad), který nelze "
                        "překategorizovat na O (ostatní odpad). V případě přepravy nebezpečného odpadu nesmíte mít na "
                        "ohlašovacím listu nastaveno \"Ne do SEPNO\". Vytvořte nový ohlašovací list, nebo vyberte jiný "
                        "kód odpadu."));
                if (!dotaz(QStringLiteral("Vybraný odpad má podle katalogu odpadů kategorii N (nebezpečný odpad). Jelikož "
                                          "máte nastaveno, že přepravu nebudete ohlašovat do SEPNO, bude odpad považován "
                                          "za ostatní (kategorie N/O).\r\nPřejete si pokračovat?")))
                    return false;
            }
        } else {
            if (ktg == QLatin1String("O") && !jeMozno) {
                RIdiro::DA_BoxError(
                    QStringLiteral("Kategorie O může být vyplněna jen u vyjmenovaných odpadů (kalů) od roku 2023."));
                return false;
            }
            // The question comes last in the condition, so it appears only when the category is
            // not plain "O" and at least one of the three participants has an IČS.
            if (ktg != QLatin1String("O") &&
                (v.JakoUcastnik().MaVyplneneIcs() || FOdesilatel.MaVyplneneIcs() || FPrijemce.MaVyplneneIcs()) &&
                RIdiro::DA_BoxQuestYesNo(
                    QStringLiteral("Pokud je účastníkem přepravy sklad s IČS, mohou být předmětem přepravy pouze ostatní "
                                   "odpad (kategorie O - ostatní odpady). Ukládaný odpad tuto podmínku "
                                   "nesplňuje.\r\nPřejete si přesto záznam uložit?")) != RIdiro::IDYES)
                return false;
            if (ktg.startsWith(QLatin1Char('O'), Qt::CaseInsensitive)) {
                if (zaznamKatalogu(FDb, kod, "NELZE_O_N"))
                    return chyba(QStringLiteral(
                        "Vybraný odpad nelze ohlásit do SEPNO, protože jej nelze označit kategorií O/N. Vyberte z "
                        "katalogu odpadů adekvátní \"zrcadlovou položku\", tedy odpovídající odpad s kategorií N "
                        "(nebezpečný)."));
                // A plain "O" that is not allowed was refused above, so this question is left for
                // values such as "O/N".
                if (!jeMozno &&
                    !dotaz(QStringLiteral("Vybraný odpad má podle katalogu odpadů kategorii O (ostatní odpad). Pokud "
                                          "budete ohlašovat jeho přepravu do SEPNO, bude považován za nebezpečný "
                                          "(kategorie O/N).\r\nPřejete si přesto pokračovat?")))
                    return false;
            }
        }
    }
    // Missing wreck data does not block the save. The gaps are gathered first, so that one
    // question names them all.
    if (FVrakViditelny && TPreOdpadClass::OdpadJeVrak(edtKodOdp->text().trimmed())) {
        QStringList chybi;
        if (edtKusy->text().trimmed().isEmpty()) chybi << QStringLiteral("Počet kusů");
        if (edtVrakZnacka->text().trimmed().isEmpty()) chybi << QStringLiteral("Tovární značka");
        if (cmbVrakDruh->currentIndex() < 0) chybi << QStringLiteral("Kategorie vozidla");
        if (!chybi.isEmpty() &&
            RIdiro::DA_BoxQuestYesNo(
                QStringLiteral("Nejsou zadány všechny potřebné atributy autovraku pro potřeby průběžné evidence!\r\n\r\n") +
                chybi.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nBez vyplnění těchto údajů nebude možné z VUREV vygenerovat korektní a úplnou "
                               "evidenci odpadů.\r\nOpravdu si přejete pokračovat a uložit záznam bez údajů o "
                               "autovraku?")) != RIdiro::IDYES)
            return false;
    }
    // Sender and receiver go in blank with toNil, as only the loading place is being checked here.
    const TUcastnik nakladka = v.JakoUcastnik();
    if (!FParams.AutomatickeZalozeni &&
        !TDAVudad::DunselValidace(TUcastnik(), TUcastnik(), nakladka, TTypOdesilatele::toNil, FPreprava.SABLONA,
                                  FPreprava.DATUM_PREDANI))
        return false;
    bool opravit = false;
    return KontrolaNakladekDleOdesilatele(QString(), nakladka, TUcastnikPrepravy::upNakladka, FDb, opravit, false, p_Typ(),
                                          FIdPrepravy);
}

// --- The save ---------------------------------------------------------------------------

bool TfrmDANakladkaOdpU::Ulozeni() {
    // A null o means that only the loading place is edited. Each later use of o depends on that
    // mode test.
    db::DataSet* o = p_JenNakladka() ? nullptr : FParams.SetOdpady;
    db::Transaction* t = o ? o->transaction() : FDb->defaultTransaction();
    try {
        // The guard lives inside the try, so it is destroyed before the handler runs. The handler
        // therefore asks whether the transaction is still active.
        db::TransactionGuard guard(t);
        if (o) {
            if (FEdit)
                o->edit();
            else
                o->append();
        }
        // The loading place.
        qint64 idNakl = -1;
        const TVyberNakladky& v = *FVyberNakladky;
        if (v.VybranaNakladka()) {
            idNakl = v.IdNakladky();
        } else {
            const DAdbtlm::TSubjekt sub = v.Subjekt();
            qint64 idUc = -1;
            // A subject that already has a loading place in this transport reuses it: its
            // participant row is overwritten under the same ID instead of adding a second place.
            if (TNakladkaClass::SubjektFigurujeVNakladkach(FDb, sub, FIdPrepravy, idNakl, idUc, true) && idNakl > 0) {
                TUcastnik stary;
                stary.Load(FDb, idUc);
                TUcastnik u;
                u.FillFromTSubjekt(sub);
                u.ID = idUc;
                // A citizen without an IČO keeps the ICP already stored with the participant,
                // replacing the one Subjekt() has just looked up.
                if (stary.JeObcanemBezIc() && u.JeObcanemBezIc()) u.ICP = stary.ICP;
                u.Update(FDb);
            } else {
                // The lookup may have written to idNakl even without a usable match, so it is
                // reset. The participant goes in first because the loading place needs its ID.
                idNakl = -1;
                TUcastnik u;
                u.FillFromTSubjekt(sub);
                idUc = u.Insert(FDb);
                if (idUc > 0) {
                    TNakladka n;
                    n.ID_PREPRAVA = FIdPrepravy;
                    n.ID_UCASTNIK = idUc;
                    n.PORADOVE_CISLO = TNakladkaClass::NovePoradoveCisloNakladky(FDb, FIdPrepravy);
                    idNakl = n.Insert(FDb);
                }
            }
        }
        if (p_JenNakladka()) {
            // When the place itself was changed, its wastes move to the new one. This leaves the
            // old place empty for the clean-up below.
            if (FEdit && FPuvodniNakladka > 0 && idNakl > 0 && idNakl != FPuvodniNakladka)
                TNakladkaClass::PresunOdpadu(FDb, FPuvodniNakladka, idNakl);
        } else {
            const QString kod = edtKodOdp->text().trimmed();
            // Must precede the numbering, which reads ELO_NAKLADKA back from the row. A row that
            // already has a number keeps it, even when it moves to another place.
            if (idNakl > 0) o->setValue(QStringLiteral("ELO_NAKLADKA"), idNakl);
            if (o->isNull(QStringLiteral("ELO_PORADOVE_CISLO")))
                o->setValue(QStringLiteral("ELO_PORADOVE_CISLO"),
                            TPreOdpadClass::NovePoradoveCisloOdpadu(FDb, o->asInt64(QStringLiteral("ELO_NAKLADKA"))));
            o->setValue(QStringLiteral("ELO_KOD_ODP"), kod);
            o->setValue(QStringLiteral("ELO_UPRESNENI"), textNeboNull(edtUpres->text()));
            double mn = 0;
            o->setValue(QStringLiteral("ELO_MNOZSTVI"), p_Desetinne(edtMn->text(), mn) ? QVariant(mn) : QVariant());
            o->setValue(QStringLiteral("ELO_POCET_KUSU"), celeNeboNull(edtKusy->text()));
            // Only an allowed "O" is stored; any other category shown in the dialog leaves the
            // column NULL.
            const bool ktgO = TPreOdpadClass::JeMoznoVyplnitKtg(kod, FPreprava.DATUM_PREDANI, FSepnoNe) &&
                              p_Ktg() == QLatin1String("O");
            o->setValue(QStringLiteral("ELO_KTG"), ktgO ? QVariant(QStringLiteral("O")) : QVariant());
            const QString elek = edtElek->text().trimmed();
            // The letter case follows the handover year: "A" is stored as "a" for 2019 and as "A"
            // for 2018.
            o->setValue(QStringLiteral("ELO_ELEKTROSKUPINA"),
                        textNeboNull(FPreprava.DATUM_PREDANI.year() > 2018 ? elek.toLower() : elek.toUpper()));
            const struct {
                const char* sloupec;
                QString text;
            } texty[] = {{"ELO_ADR_UNCISLO", edtUnCislo->text()},        {"ELO_ADR_NAZEV", memAdrNazev->toPlainText()},
                         {"ELO_ADR_UPRESNENI", memAdrUpres->text()},     {"ELO_ADR_VLASTNI_POPIS", edtVasPopis->text()},
                         {"ELO_ADR_TRIDA", edtTrida->text()},            {"ELO_ADR_BEZP_ZNACKY", edtBezpZnac->text()},
                         {"ELO_ADR_KLASIFIKACE", edtKlasifKod->text()},  {"ELO_ADR_OBAL_SKUP", edtObalSkup->text()},
                         {"ELO_ADR_KOD_TUNEL", edtKodTunel->text()},     {"ELO_ADR_BALENI", edtPopisBaleni->text()}};
            for (const auto& x : texty) o->setValue(QString::fromLatin1(x.sloupec), textNeboNull(x.text));
            o->setValue(QStringLiteral("ELO_ADR_POCET_KUSU"), celeNeboNull(edtPocetKusu->text()));
            o->setValue(QStringLiteral("ELO_ADR_PREP_KTG"), celeNeboNull(edtPrepKtg->text()));
            o->setValue(QStringLiteral("ELO_ADR_TISK"), boxTiskADR->isChecked() ? 1 : 0);
            o->setValue(QStringLiteral("ELO_ADR_ODP21355"), chkOdp21355->isChecked() ? 1 : 0);
            o->setValue(QStringLiteral("ELO_ADR_TISK_VLASTNI_POPIS"), chkJenTentoPopis->isChecked() ? 1 : 0);
            o->setValue(QStringLiteral("ELO_ADR_IDADR32A"), FIdADR.IdAdr32A > 0 ? QVariant(FIdADR.IdAdr32A) : QVariant());
            double lt = 0;
            // Unlike ELO_MNOZSTVI, which keeps an entered zero, a zero here becomes NULL.
            o->setValue(QStringLiteral("ELO_POCET_LT"),
                        p_Desetinne(edtPocetLt->text(), lt) && lt != 0 ? QVariant(lt) : QVariant());
            // When the code is no longer a wreck, the wreck columns are cleared so that no old
            // values stay behind. ELO_ZVRAKU is written only while its box is shown; otherwise the
            // stored value stays.
            const bool vrak = FVrakViditelny && TPreOdpadClass::OdpadJeVrak(kod);
            o->setValue(QStringLiteral("ELO_VRAK_ZNACKA"), vrak ? textNeboNull(edtVrakZnacka->text()) : QVariant());
            o->setValue(QStringLiteral("ELO_VRAK_DRUH"),
                        vrak ? textNeboNull(TComboHelper::p_GetKODFromCombo(cmbVrakDruh)) : QVariant());
            if (FZVrakuViditelny) o->setValue(QStringLiteral("ELO_ZVRAKU"), boxZVraku->isChecked() ? 1 : 0);
            o->post();
        }
        // The emptied previous loading place.
        if (FEdit && FPuvodniNakladka > 0 && idNakl != FPuvodniNakladka) {
            // Runs after the post, so a row moved to another place no longer counts here. No
            // result at all is treated as empty.
            auto zbyvajici = TNakladkaClass::OdpadyNakladky(FDb, FPuvodniNakladka, false);
            if (!zbyvajici || zbyvajici->isEmpty()) {
                bool smazat = true;
                // Only the rzOdp display mode asks first; in the others the empty place is removed
                // without a question. Answering No keeps the place and the save still goes on.
                if (FParams.RezimZobrazeni == TRezimZObrazeni::rzOdp) {
                    TNakladka n;
                    TUcastnik u;
                    if (n.Load(FDb, FPuvodniNakladka)) u.Load(FDb, n.ID_UCASTNIK);
                    smazat = RIdiro::DA_BoxQuestYesNo(
                                 QStringLiteral("Na místě nakládky %1, %2, %3, %4 již nejsou evidovány žádné odpady, "
                                                "přejete si ho odstranit?")
                                     .arg(u.Ico8(), u.IczIcp(), u.NAZEV, u.ZUJ)) == RIdiro::IDYES;
                }
                if (smazat) TNakladkaClass::SmazatPrazdnouNakladku(FDb, FPuvodniNakladka);
            }
        }
        guard.commitRetaining();
        // The new ids are set only after the commit, so a save that fails earlier leaves FNewId as
        // it was.
        if (p_JenNakladka()) {
            FNewId.IdNak = idNakl;
            FNewId.IdOdp = -1;
        } else if (!o->isNull(QStringLiteral("ELO_ID"))) {
            FNewId.IdOdp = o->asInt64(QStringLiteral("ELO_ID"));
        }
        return true;
    } catch (const std::exception& e) {
        // Only a row still being edited or inserted can be cancelled. After a successful post,
        // undoing it is left to the rollback.
        if (o && (o->state() == db::DataSetState::Edit || o->state() == db::DataSetState::Insert)) o->cancel();
        if (t->active()) t->rollbackRetaining();
        RIdiro::DA_BoxWarn(QStringLiteral("Záznam se nepodařilo uložit.\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}
