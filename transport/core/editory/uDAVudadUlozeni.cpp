/*
 * Checks the input of the transport editor and saves it as a new, edited or copied transport or
 * template. The dialog's values live in the shared state S: Kontroly tests them, asks the user
 * where needed and leaves decisions there, and Uloz then carries them out, so Kontroly has to come
 * first. Uloz writes participants, header, child rows and attached documents in one transaction,
 * in the order their keys depend on each other. If the save fails, the database work is rolled
 * back and the participants and new key in S return to their earlier values, so the user can try
 * again.
 */
#include "uDAVudadUlozeni.h"

#include <QDateTime>
#include <QTimeZone>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadKontrolaUcastniku.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uDAZaplatyDb.h"
#include "uGlobalEventHandler.h"
#include "DAerror.h"

namespace {

// Text of blanks only is stored as null, not as an empty string.
QVariant textNeboNull(const QString& pText) {
    const QString t = pText.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant datumNeboNull(const QDate& pDatum) { return pDatum.isValid() ? QVariant(pDatum) : QVariant(); }

// Midnight counts as "no time given": 00:00 is stored as null, while 00:01 is stored as a time.
QVariant casNeboNull(const QTime& pCas) {
    return (pCas.isValid() && pCas != QTime(0, 0)) ? QVariant(pCas) : QVariant();
}

// Seconds are dropped and a missing time becomes 00:00. UTC serves as a neutral scale here: it has
// no clock changes, so the entered digits stay exactly as typed when moments are compared or
// printed.
QDateTime okamzik(const QDate& pDatum, const QTime& pCas) {
    const QTime t = pCas.isValid() ? QTime(pCas.hour(), pCas.minute()) : QTime(0, 0);
    return QDateTime(pDatum, t, Qt::UTC);
}

// Counted on the trimmed text, for the sender's and the recipient's telephone alike.
constexpr int cMaxTelefon = 14;

}  // namespace

// Tells what the saved row will be, not what the dialog was opened on. An inverse copy switches
// the kind: with RezimSablon true and CopyInverzne true the result is false, so a template yields
// an ordinary record.
bool TVudadEditorStav::JeSablona() const {
    if (!JeKopie()) return RezimSablon;
    return CopyInverzne ? !RezimSablon : RezimSablon;
}

// Gives -1 for a new row or a copy, although the header may then stand on some other row. Callers
// rely on this to avoid taking that row for the one being saved.
qint64 TVudadEditorStav::IdRadku(const db::DataSet* pHlavicka) const {
    if (!Edit || !pHlavicka) return -1;
    return pHlavicka->asInt64(QStringLiteral("ELP_ID"));
}

// One preset is shared by all instances for the life of the program. Uloz fills it after a
// bulk-copy step, so the dates of one step are at hand for the next.
TPreprava& TVudadUlozeni::CopyPreset() {
    static TPreprava preset;
    return preset;
}

TVudadUlozeni::TVudadUlozeni(TVudadEditorStav& pStav, db::DataSet* pHlavicka)
    : S(pStav), FHlavicka(pHlavicka), FDB(pHlavicka ? pHlavicka->database() : nullptr) {}

// Tells whether a local time occurs at all on the Prague clock, by converting it to UTC with each
// nearby offset and back. For 30 March 2025 02:30 the offsets are +1 h and +2 h; they lead back to
// 03:30 and 01:30, so the time does not exist. A time repeated in autumn passes, as one match is
// enough.
bool TVudadUlozeni::CasExistuje(const QDate& pDatum, const QTime& pCas) {
    const QTimeZone zona(QByteArrayLiteral("Europe/Prague"));
    const QDateTime naivni = okamzik(pDatum, pCas);
    // Without time zone data nothing can be tested, so the time is accepted rather than blocking
    // the save.
    if (!zona.isValid()) return true;
    // The local moment exists when one of the zone's offsets of that day maps it back.
    const int posuny[] = {zona.offsetFromUtc(naivni.addDays(-1)), zona.offsetFromUtc(naivni.addDays(1))};
    for (int posun : posuny) {
        const QDateTime utc = naivni.addSecs(-posun);
        const QDateTime mistni = utc.toTimeZone(zona);
        if (mistni.date() == naivni.date() && mistni.time() == naivni.time()) return true;
    }
    return false;
}

QString TVudadUlozeni::TextNeexistujicihoCasu(const QDate& pDatum, const QTime& pCas) {
    return QStringLiteral("Uvedený časový údaj je neplatný. \r\nDatum a čas %1 nelze uložit, protože v daný okamžik "
                          "dochází k přechodu ze zimního na letní čas.")
        .arg(okamzik(pDatum, pCas).toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

// The year of takeover decides; the handover date stands in when takeover is missing or its year
// is 1990 or lower. Handover on 30.12.2024 with takeover on 2.1.2025 gives 2025. Without a usable
// date the result is 0.
int TVudadUlozeni::RokPrepravy(const QDate& pPredani, const QDate& pPrevzeti) {
    const int rok = pPrevzeti.isValid() ? pPrevzeti.year() : 0;
    if (rok <= 1990) return pPredani.isValid() ? pPredani.year() : 0;
    return rok;
}

// Returns false in every case, so a check can report and refuse in one statement. The field is
// remembered even when the box is held back, which happens only for a quiet message during the
// first automatic closing of a copy.
bool TVudadUlozeni::Chyba(const QString& pText, bool pTiche, TVudadPole pPole) {
    FPole = pPole;
    if (!(pTiche && S.PrvniZavreniPriKopii)) RIdiro::DA_BoxError(pText);
    return false;
}

bool TVudadUlozeni::Varovani(const QString& pText, bool pTiche, TVudadPole pPole) {
    FPole = pPole;
    if (!(pTiche && S.PrvniZavreniPriKopii)) RIdiro::DA_BoxWarn(pText);
    return false;
}

// The checks particular to a template or a record run first, and the common ones only if those
// pass, so the user meets one refusal at a time. FPole is cleared first, so that a field from an
// earlier attempt does not linger.
bool TVudadUlozeni::Kontroly() {
    FPole = TVudadPole::zadne;
    if (!FHlavicka || !FDB) return false;
    const bool ok = S.JeSablona() ? KontrolaSablony() : KontrolaZaznamu();
    return ok && KontrolySpolecne();
}

bool TVudadUlozeni::KontrolaSablony() {
    const qint64 idRadku = S.IdRadku(FHlavicka);
    if (S.NazevSablony.trimmed().isEmpty())
        return Chyba(QStringLiteral("Vyplňte název šablony!"), true, TVudadPole::nazevSablony);
    qint64 idSablony = -1;
    // A template may keep its own name: the match is ignored if it is the edited row. For a new
    // template or a copy idRadku is -1, so a found template with a valid key refuses the name.
    if (TPrepravaClass::SablonaExistuje(FDB, S.IdSubEvid, S.NazevSablony.trimmed(), idSablony) &&
        idSablony != idRadku)
        return Chyba(QStringLiteral("Šablona s tímto názvem už v této evidenci existuje!"), true,
                     TVudadPole::nazevSablony);
    if (S.Edit && !S.Odesilatel._Loaded && TNakladkaClass::JsouZadaneNakladky(FDB, idRadku)) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Není definován Odesílatel! Dojde k odstranění Míst nakládky a všech odpadů na nich definovaných! "
                "Přejete si pokračovat?")) != RIdiro::IDYES)
            return false;
        // Only the consent is recorded here; the loading places are deleted in Uloz, inside its
        // transaction.
        S.SmazatNakladky = true;
    }
    return true;
}

bool TVudadUlozeni::KontrolaZaznamu() {
    const qint64 idRadku = S.IdRadku(FHlavicka);
    if (!S.Odesilatel._Loaded) return Chyba(QStringLiteral("Vyplňte odesílatele!"), true, TVudadPole::odesilatel);
    if (!S.Prijemce._Loaded) return Chyba(QStringLiteral("Vyplňte příjemce!"), true, TVudadPole::prijemce);
    if (!S.DatPredani.isValid())
        return Chyba(QStringLiteral("Vyplňte datum zahájení přepravy!"), true, TVudadPole::datPredani);
    if (!RIdiro::DA_IsFrom2025(S.DatPredani)) {
        // A copy has no wastes of its own yet, so the codes are read from its source. A plain new
        // record has neither and skips the test, as its id is -1.
        const qint64 idOdpadu = S.JeKopie() ? S.CopyId : idRadku;
        if (idOdpadu > 0) {
            QStringList kody;
            if (auto odpady = TPrepravaClass::OdpadyPrepravy(FDB, idOdpadu))
                for (const TPreOdpad& o : *odpady) kody << o.KOD_ODP;
            // Shown even on the automatic first OK of a bulk step, and the save stops.
            if (!kody.isEmpty() && RIdiro::DA_KodyOdpNove2025(&kody, FDB))
                return Varovani(QStringLiteral("Osmimístné katalogové kódy odpadů je možné využívat až od "
                                               "1.1.2025, dle vyhlášky č. 8/2021 Sb."),
                                false, TVudadPole::zadne);
        }
    }
    if (RIdiro::DA_CheckNovyZakon(S.DatPrevzeti)) return false;
    // A date that is not filled in passes, because whether it is required is decided elsewhere.
    const auto letniCas = [this](const QDate& d, const QTime& t, TVudadPole pole) {
        if (!d.isValid() || CasExistuje(d, t)) return true;
        return Chyba(TextNeexistujicihoCasu(d, t), true, pole);
    };
    if (!letniCas(S.DatPredani, S.CasPredani, TVudadPole::datPredani)) return false;
    if (!letniCas(S.DatPrevzeti, S.CasPrevzeti, TVudadPole::datPrevzeti)) return false;
    if (!KontrolaRokuArchivu()) return false;
    if (!TDAVudad::DatumOlpnaVRozsahuDavek(FDB, idRadku, S.DatPredani, S.DatPrevzeti, false)) return false;
    // Only a row that already exists is tested here; a new one or a copy has no key to pass on.
    if (S.Edit) {
        db::Query q(FDB->defaultTransaction());
        // Left open: the caller ends it.
        if (!FDB->defaultTransaction()->active()) FDB->defaultTransaction()->start();
        if (!TDAVudad::KontrolaDatumuUkladaniVurev(idRadku, S.DatPrevzeti, S.DatPredani, q)) return false;
    }
    return true;
}

// Keeps each year in its own database. An archive accepts only transports of its year, so one of
// 2023 is refused in the archive of 2022. The working database refuses a year that already has an
// archive, except in the municipal program, where that test is skipped.
bool TVudadUlozeni::KontrolaRokuArchivu() {
    const int rok = RokPrepravy(S.DatPredani, S.DatPrevzeti);
    quint16 rokArchivu = 0;
    if (RIdiro::DA_IsArchiveDb(FDB->databaseFile(), rokArchivu)) {
        if (int(rokArchivu) != rok) {
            RIdiro::DA_BoxError(QStringLiteral("Rok na přepravním listu neodpovídá roku archivní databáze."));
            return false;
        }
        return true;
    }
    if (!TGeh::ProgIsOlm8Obec() && TVudadRegistr::Archivy().contains(rok)) {
        RIdiro::DA_BoxError(QStringLiteral("Rok přepravy na VUREV %1 odpovídá existující archivní databázi pro daný "
                                           "rok. Takový záznam je možné zadat pouze do odpovídající archivní "
                                           "databáze.")
                                .arg(rok));
        return false;
    }
    return true;
}

bool TVudadUlozeni::KontrolySpolecne() {
    const qint64 idRadku = S.IdRadku(FHlavicka);
    // Values above 4 are turned into 0 before the cast, since this runs ahead of the range check
    // below that refuses them.
    const auto typ = static_cast<TTypOdesilatele>(S.TypOdesilatele <= 4 ? S.TypOdesilatele : 0);
    if (!S.Edit && !TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(FDB, S.Odesilatel.ZUJ, typ)) return false;
    // Places that have ceased to exist do not forbid the copy; the user may confirm and go on.
    if (S.JeKopie() && TDAVudad::DunselZanikleIcoNakladky(S.CopyId)) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Na záznamu VUREV, které se pokoušíte vytvořit figurují místa "
                                                    "nakládky, která jsou zaniklá!\r\nPřejete si pokračovat?")) !=
            RIdiro::IDYES)
            return false;
    }
    if (S.TypOdesilatele < 1 || S.TypOdesilatele > 4)
        return Chyba(QStringLiteral("Vyberte typ odesílatele!"), true, TVudadPole::typOdesilatele);
    if (!S.SepnoNe && !S.OhlasovatelOdesilatel && !S.OhlasovatelPrijemce)
        return Chyba(QStringLiteral("Vyberte ohlašovatele!"), true, TVudadPole::ohlasovatel);
    // Equal moments are allowed, and as seconds are dropped, 08:00:10 and 08:00:50 count as equal.
    // The test is skipped unless both dates are filled in.
    if (S.DatPredani.isValid() && S.DatPrevzeti.isValid() &&
        okamzik(S.DatPredani, S.CasPredani) > okamzik(S.DatPrevzeti, S.CasPrevzeti))
        return Chyba(QStringLiteral("Zahájení přepravy nesmí být později než ukončení přepravy!"), true,
                     TVudadPole::datPredani);
    if (S.OdesTel.trimmed().size() > cMaxTelefon)
        return Varovani(QStringLiteral("Telefon odesílatele může mít max. %1 znaků.").arg(cMaxTelefon), true,
                        TVudadPole::odesTel);
    if (S.PrijTel.trimmed().size() > cMaxTelefon)
        return Varovani(QStringLiteral("Telefon příjemce může mít max. %1 znaků.").arg(cMaxTelefon), true,
                        TVudadPole::prijTel);
    // The checks get copies carrying the telephones from the dialog. The participants in S stay
    // untouched until Uloz, which compares their old telephone with the new one to see whether an
    // update is needed.
    TUcastnik odes = S.Odesilatel, prij = S.Prijemce;
    odes.TEL = S.OdesTel.trimmed();
    prij.TEL = S.PrijTel.trimmed();
    // Only an edited row has a stored state; for a new one or a copy szNil stands for "none".
    const TStavVUREVTyp stav =
        S.Edit ? TVudadStav::VurevStav(int(FHlavicka->asInt64(QStringLiteral("ELP_STAV")))) : TStavVUREVTyp::szNil;
    if (!KontrolaOdesilateleAPrijemce(S.JeSablona(), odes, S.PuvodniOdesilatel, prij, S.PuvodniPrijemce, stav, typ,
                                      S.IdSubEvid, S.DatPredani, S.KodOrp.trimmed(), S.PouzeEvidence, S.SepnoNe, FDB))
        return false;
    // A template without a sender skips this check. The flag passed along is read again in Uloz,
    // where it decides whether PresmerujNakladky runs.
    if (S.Odesilatel._Loaded &&
        !KontrolaNakladekDleOdesilatele(S.KodOrp.trimmed(), odes, TUcastnikPrepravy::upOdesilatel, FDB,
                                        S.OpravitNakladkyPodleOdesilatele, true, typ, idRadku))
        return false;
    return true;
}

// Writes the participant before the header, which needs its key. Another subject, a copy or a new
// record gets a fresh row, so a copy does not share its participant with the source. For the same
// subject, an update is made only if the telephone changed: going from subject 12 to 15 inserts, a
// new number for 12 updates.
void TVudadUlozeni::UlozUcastnika(TUcastnik& pUcastnik, const TUcastnik& pPuvodni, const QString& pTel) {
    if (!pUcastnik._Loaded) return;
    const bool nahrazen = S.JeKopie() || !S.Edit || pUcastnik.IDSUB != pPuvodni.IDSUB || pUcastnik.ID <= 0;
    if (nahrazen) {
        pUcastnik.TEL = pTel.trimmed();
        pUcastnik.ID = -1;
        pUcastnik.Insert(FDB);
    } else if (pUcastnik.TEL != pTel.trimmed()) {
        pUcastnik.TEL = pTel.trimmed();
        pUcastnik.Update(FDB);
    }
}

// Moves the state into the header's current record; the caller must have called edit or append
// before, and post after. An insert also sets the key and the evident, which an edit leaves alone.
void TVudadUlozeni::ZapisHlavicku(bool pSablona) {
    db::DataSet& h = *FHlavicka;
    const auto set = [&h](const char* pSloupec, const QVariant& pHodnota) {
        h.setValue(QString::fromLatin1(pSloupec), pHodnota);
    };
    const bool vkladani = h.state() == db::DataSetState::Insert;
    if (vkladani) {
        set("ELP_ID", S.NewId);
        set("ELP_EVIDENT", S.IdSubEvid);
    }
    set("ELP_ICOL", textNeboNull(S.ICOL));
    set("ELP_INTERNI_CISLO", textNeboNull(S.InterniCislo));
    set("ELP_KYVADLO", S.Kyvadlo ? 1 : 0);
    // Text that is not a number gives 0, and the count is then stored as null. The same happens
    // when the shuttle box is off, so "5" typed earlier does not survive in the row.
    const int jizdy = S.PocetJizd.trimmed().toInt();
    set("ELP_KYVADLO_POCET", (S.Kyvadlo && jizdy > 0) ? QVariant(jizdy) : QVariant());
    set("ELP_SEPNO_NE", S.SepnoNe ? 1 : 0);
    set("ELP_SABLONA_NAZEV", textNeboNull(S.NazevSablony));
    set("ELP_SPEC", S.PouzeEvidence ? 1 : 0);
    set("ELP_TYP_ODESILATELE", (S.TypOdesilatele >= 1 && S.TypOdesilatele <= 4) ? S.TypOdesilatele : 1);
    set("ELP_KOD_ORP", S.OrpViditelne ? textNeboNull(S.KodOrp) : QVariant());
    set("ELP_OHLASOVATEL", S.SepnoNe ? QVariant() : QVariant(S.OhlasovatelOdesilatel ? 1 : 0));
    set("ELP_ODESILATEL", S.Odesilatel._Loaded && S.Odesilatel.ID > 0 ? QVariant(S.Odesilatel.ID) : QVariant());
    set("ELP_PRIJEMCE", S.Prijemce._Loaded && S.Prijemce.ID > 0 ? QVariant(S.Prijemce.ID) : QVariant());
    set("ELP_DATUM_PREDANI", datumNeboNull(S.DatPredani));
    set("ELP_CAS_PREDANI", casNeboNull(S.CasPredani));
    set("ELP_DATUM_PREVZETI", datumNeboNull(S.DatPrevzeti));
    set("ELP_CAS_PREVZETI", casNeboNull(S.CasPrevzeti));
    set("ELP_POZNAMKA", textNeboNull(S.Poznamka));
    set("ELP_ADR_POZNAMKA", textNeboNull(S.PoznamkaADR));
    set("ELP_ADR_POZNAMKA_EVID", textNeboNull(S.PoznamkaEvidenta));
    set("ELP_INTERNI_POZNAMKA", textNeboNull(S.InterniPoznamka));
    set("ELP_ADR_TYP_VUZ", (S.TypVuz >= 1 && S.TypVuz <= 6) ? QVariant(S.TypVuz) : QVariant());
    // Lower case is accepted, so "k" is stored as K; anything except K or V becomes null.
    const QString prep = S.TypPrep.trimmed().toUpper();
    set("ELP_ADR_TYP_PREP", (prep == u"K" || prep == u"V") ? QVariant(prep) : QVariant());
    set("ELP_SABLONA", pSablona ? 1 : 0);
    // A new row, and hence a copy, starts as not reported whatever its source was. An edited row
    // keeps its state, and only one that decodes to szNil is set to not reported.
    if (vkladani) {
        set("ELP_STAV", TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno));
    } else if (TVudadStav::VurevStav(int(h.asInt64(QStringLiteral("ELP_STAV")))) == TStavVUREVTyp::szNil) {
        set("ELP_STAV", TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno));
    }
    set("ELP_ZMENIL", TGeh::UserLogin(false));
    set("ELP_DAT_ZMEN", QDateTime::currentDateTime());
    set("ELP_PROG_ZMEN", TGeh::KodProg(false));
    set("ELP_INFO_ZMEN", S.JeKopie() ? QStringLiteral("kopie")
                                     : (S.Edit ? QStringLiteral("editace") : QStringLiteral("pořízení")));
}

// Copies the carriers, loading places and wastes under the new header, giving each row a new key
// and each loaded participant a row of its own. It runs in the transaction of Uloz, after the
// header is posted, and does not commit.
void TVudadUlozeni::KopirujPodrizene(qint64 pIdZdroj, qint64 pIdNovy) {
    try {
        if (auto dopravy = TDopravaClass::DopravyPrepravy(FDB, pIdZdroj)) {
            for (TDoprava d : *dopravy) {
                // The source key is kept before d.ID is reset, because the update below needs both
                // rows.
                const qint64 idZdrojDopravy = d.ID;
                TUcastnik u;
                if (u.Load(FDB, d.UCASTNIK_PREPRAVY)) {
                    u.ID = -1;
                    d.UCASTNIK_PREPRAVY = u.Insert(FDB);
                }
                d.ID = -1;
                d.PREPRAVA = pIdNovy;
                const qint64 idDopravy = d.Insert(FDB);
                // The carrier record has no mode of transport (only the carriers' data set
                // writes it): the copy takes the source row's mode over, so that a copied
                // road carrier stays packaged or in bulk.
                auto q = VudadDb::Dotaz(FDB, QStringLiteral("update ELP_DOPRAVA set ELD_ZPUSOB_PREPRAVY = (select "
                                                            "Z.ELD_ZPUSOB_PREPRAVY from ELP_DOPRAVA Z where Z.ELD_ID = "
                                                            ":ZDROJ) where ELD_ID = :ID"));
                q->setParam(QStringLiteral("ZDROJ"), idZdrojDopravy);
                q->setParam(QStringLiteral("ID"), idDopravy);
                q->execQuery();
            }
        }
        if (auto nakladky = TNakladkaClass::NakladkyPrepravy(FDB, pIdZdroj, false)) {
            for (TNakladka n : *nakladky) {
                // Needed after the reset of n.ID: the wastes are still looked up under the source
                // place, then inserted under idNakl.
                const qint64 idZdrojNakl = n.ID;
                TUcastnik u;
                if (u.Load(FDB, n.ID_UCASTNIK)) {
                    u.ID = -1;
                    n.ID_UCASTNIK = u.Insert(FDB);
                }
                n.ID = -1;
                n.ID_PREPRAVA = pIdNovy;
                const qint64 idNakl = n.Insert(FDB);
                if (auto odpady = TNakladkaClass::OdpadyNakladky(FDB, idZdrojNakl, false)) {
                    for (TPreOdpad o : *odpady) {
                        o.ID = -1;
                        o.NAKLADKA = idNakl;
                        o.Insert(FDB);
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        // Passing the failure on with an explanation lets Uloz roll back the whole copy, header
        // included, instead of keeping half of it.
        throw DAerror::Exception(
            QStringLiteral("Při vkládání podřízených záznamů došlo k chybě:\r\n") + DAerror::DA_ExceptionMessage(e));
    }
}

// Adds a loading place that stands for the sender and hands the transport's wastes over to it. The
// sender is read through the saved header, so the header must be posted first. The place gets its
// own copy of the participant; without a sender nothing happens.
void TVudadUlozeni::PresmerujNakladky(qint64 pId) {
    TUcastnik odes;
    TPrepravaClass::OdesilatelPrepravy(FDB, odes, pId);
    if (!odes._Loaded) return;
    odes.ID = -1;
    TNakladka n;
    n.ID_UCASTNIK = odes.Insert(FDB);
    n.ID_PREPRAVA = pId;
    n.PORADOVE_CISLO = TNakladkaClass::NovePoradoveCisloNakladky(FDB, pId) - 1;
    const qint64 idNakl = n.Insert(FDB);
    TPrepravaClass::PresunOdpadu(FDB, pId, idNakl);
}

bool TVudadUlozeni::Uloz() {
    if (!FHlavicka || !FDB) return false;
    db::Transaction* t = FHlavicka->transaction();
    const bool sablona = S.JeSablona();
    // Taken before anything is written: the original participants are needed for the later
    // deletion, and the current ones for putting S back, since UlozUcastnika changes them in
    // place.
    const TUcastnik puvOdes = S.PuvodniOdesilatel, puvPrij = S.PuvodniPrijemce;
    const bool odesNahrazen = S.Odesilatel._Loaded && (S.JeKopie() || S.Odesilatel.IDSUB != puvOdes.IDSUB);
    const bool prijNahrazen = S.Prijemce._Loaded && (S.JeKopie() || S.Prijemce.IDSUB != puvPrij.IDSUB);
    const TUcastnik odesPred = S.Odesilatel, prijPred = S.Prijemce;
    const qint64 novePred = S.NewId;
    try {
        // Not the guard: a refused save rolls back retaining and the header data set stays open.
        if (t && !t->active()) t->start();
        UlozUcastnika(S.Odesilatel, puvOdes, S.OdesTel);
        UlozUcastnika(S.Prijemce, puvPrij, S.PrijTel);
        if (S.Edit) {
            FHlavicka->edit();
        } else {
            FHlavicka->append();
            // The key must be ready before ZapisHlavicku, as the header's insert does not return
            // one.
            S.NewId = DAdbtlm::DA_GetNewId(FDB, QStringLiteral("ELP_PREPRAVA"));
        }
        ZapisHlavicku(sablona);
        // Children and attached documents refer to this row by its key, so they can only follow
        // the post.
        FHlavicka->post();
        const qint64 id = FHlavicka->asInt64(QStringLiteral("ELP_ID"));
        if (S.JeKopie()) KopirujPodrizene(S.CopyId, id);
        TPripojenyDokladList doklady;
        for (const QString& text : S.Doklady) {
            TPripojenyDoklad d;
            d.TEXT = text;
            d.ID_PREPRAVA = id;
            doklady << d;
        }
        // Called with an empty list too, so that documents removed in the dialog are also replaced
        // in the database.
        TPripojeneDokladyClass::SaveAsReplace(FDB, id, &doklady);
        if (S.JeKopie()) {
            const auto typ = static_cast<TTypOdesilatele>(S.TypOdesilatele <= 4 ? S.TypOdesilatele : 0);
            // Repeated for a copy because its loading places exist only now; the check in
            // KontrolySpolecne had just -1 as the row's id.
            if (!KontrolaNakladekDleOdesilatele(S.KodOrp.trimmed(), S.Odesilatel, TUcastnikPrepravy::upOdesilatel, FDB,
                                                S.OpravitNakladkyPodleOdesilatele, true, typ, id)) {
                if (t && t->active()) t->rollbackRetaining();
                if (FHlavicka->state() != db::DataSetState::Browse) FHlavicka->cancel();
                FHlavicka->refresh();
                // The inserts were rolled back, so keys taken from them would point to rows that
                // do not exist.
                S.Odesilatel = odesPred;
                S.Prijemce = prijPred;
                S.NewId = novePred;
                return false;
            }
        }
        // The replaced participant goes only after the header points to its successor. A failed
        // deletion is logged and the save goes on, leaving merely an unused row.
        if (S.Edit && odesNahrazen && puvOdes.ID > 0) {
            try {
                TUcastnik u = puvOdes;
                u.Delete(FDB);
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcTransport(),
                                    QStringLiteral("Původního odesílatele nelze smazat"));
            }
        }
        if (S.Edit && prijNahrazen && puvPrij.ID > 0) {
            try {
                TUcastnik u = puvPrij;
                u.Delete(FDB);
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Původního příjemce nelze smazat"));
            }
        }
        if (S.OpravitNakladkyPodleOdesilatele) PresmerujNakladky(id);
        // Carries out the consent given in KontrolaSablony.
        if (S.SmazatNakladky) {
            if (auto nakladky = TNakladkaClass::NakladkyPrepravy(FDB, id, false))
                for (TNakladka n : *nakladky) n.Delete(FDB);
        }
        // The save is final from here on. The look into the list below has its own try block, so
        // its failure cannot make a stored record appear as refused.
        if (t) t->commitRetaining();
        if (!sablona) {
            try {
                const TVurevSql dotaz = TVudadRegistr::VurevSql();
                if (!dotaz.Sql.isEmpty()) {
                    db::Query q(FDB->defaultTransaction());
                    q.setSql(dotaz.Sql);
                    for (const auto& p : dotaz.Params) q.setParam(p.first, p.second);
                    q.execQuery();
                    bool nalezen = false;
                    const int sloupec = q.fieldIndex(QStringLiteral("ELP_ID"));
                    // Reads the list's own query until the saved key turns up, so the warning
                    // follows the filter currently in force there.
                    for (; sloupec >= 0 && !q.eof() && !nalezen; q.next()) nalezen = q.asInt64(sloupec) == id;
                    if (!nalezen)
                        RIdiro::DA_BoxWarn(QStringLiteral(
                            "Ukládaný záznam nesplňuje aktuální podmínky pro zobrazení v přehledu. Záznam VUREV bude "
                            "uložen do databáze, ale po uložení nebude zobrazen v přehledu."));
                }
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcTransport(),
                                    QStringLiteral("Zobrazení uloženého záznamu v přehledu nelze ověřit"));
            }
        }
        // Only the dates and times are handed on, and only after a successful save, so a refused
        // step leaves the preset as it was.
        if (S.HromadnaKopie) {
            TPreprava& p = CopyPreset();
            p.DATUM_PREDANI = S.DatPredani;
            p.CAS_PREDANI = S.CasPredani;
            p.DATUM_PREVZETI = S.DatPrevzeti;
            p.CAS_PREVZETI = S.CasPrevzeti;
        }
        return true;
    } catch (const std::exception& e) {
        // The database is rolled back first, then the pending edit or append is dropped, and only
        // then is the row read again, so the refresh shows the stored values and not those of the
        // failed attempt.
        if (t && t->active()) t->rollbackRetaining();
        if (FHlavicka->state() != db::DataSetState::Browse) FHlavicka->cancel();
        try {
            FHlavicka->refresh();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        // The input stays in the dialog: the participants as they were before the attempt.
        S.Odesilatel = odesPred;
        S.Prijemce = prijPred;
        S.NewId = novePred;
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
        return false;
    }
}
