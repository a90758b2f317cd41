// The subject card: taking a subject over from the registers (the register database
// DUNSEL, ARES and the base registers ISZR).
#include <QComboBox>
#include <QDateTime>
#include <QRadioButton>

#include "ADBEdit.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAdunsel.h"
#include "DAiszr.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "fDAAres.h"
#include "fDUNSELIcob.h"
#include "fDUNSELIcp.h"
#include "fDUNSELIcs.h"
#include "fDUNSELIcz.h"
#include "fDunselDbInfo.h"

namespace {

// Field writes need the data set in an editing state, so the take-over methods below call this
// before their first setValue. Only Browse is switched to Edit; a record that is already being
// inserted or edited keeps its state and the values entered so far.
void doEditace(db::DataSet* pSet) {
    if (pSet->state() == db::DataSetState::Browse) pSet->edit();
}

// An empty register text becomes an invalid QVariant, so a missing value is passed on as no value
// and not as an empty string.
QVariant textNeboNull(const QString& pText) { return pText.isEmpty() ? QVariant() : QVariant(pText); }

}  // namespace

// True when at least one matching row of ZARIZ has a type code that counts as mobile. An
// unavailable register, a null database and an empty or malformed identifier give false without a
// query. A database error is logged and also gives false, so the caller cannot tell "no" from
// "could not be asked".
bool TfrmDASubU::p_JeMobilniZarizeni(const QString& pIcz) const {
    db::Database* d = fvParam.pDbDunsel;
    const QString icz = pIcz.trimmed();
    if (!FDUNSELPristupny || !d || icz.isEmpty() || !RIdiro::DA_IsIczFormat(icz)) return false;
    // Remembered so that only a connection opened here is closed again at the end; one that was
    // already open belongs to somebody else and stays open.
    const bool pripojeno = d->connected();
    bool vysledek = false;
    try {
        if (!pripojeno) d->open();
        db::Transaction* t = d->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
        db::Query q(t);
        q.setSql(QStringLiteral("select ZRZ_MOBILNITYP from ZARIZ where ZRZ_IDENT = :ICZ and ZRZ_MOBILNI = 1"));
        q.setParam(QStringLiteral("ICZ"), icz);
        q.execQuery();
        // Several rows may carry the same identifier; reading stops at the first one that
        // qualifies.
        for (; !q.eof() && !vysledek; q.next()) {
            bool ok = false;
            const int typ = q.asString(0).trimmed().toInt(&ok);
            // The code is read as text and must be a whole number: "7" gives true, "0", "5" and
            // "6" give false, and an empty or non-numeric text fails the conversion and gives
            // false as well.
            vysledek = ok && typ != 0 && typ != 5 && typ != 6;
        }
        q.close();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Subjekt nelze vyhledat v DUNSEL"));
        // Needed because the exception may come from q.close(), when the loop has already set the
        // result to true.
        vysledek = false;
    }
    // Closing has its own try block: a failure here is only logged and does not change the result
    // found above.
    if (!pripojeno) {
        try {
            d->close();
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Databázi DUNSEL nelze zavřít"));
        }
    }
    return vysledek;
}

// The register call works on the data set and the edit fields together and reports through jeObec
// which subject type to select. The modification flags and the type change only when it returns
// true.
void TfrmDASubU::btnDunselClick() {
    if (!FDUNSELPristupny) {
        DAdunsel::DunselInfoOpen();
        return;
    }
    // Read before the register call, which may move the focus; the last line uses it to choose
    // between edtNazev1 and edtIco.
    const bool meloFokus = edtNazev1->hasFocus();
    doEditace(pSet.get());
    bool jeObec = false;
    const bool prevzato = DAdunsel::DunselNovySubjekt(fvParam.pDbDunsel, pSet.get(), fvParam.pIniFile, edtIco, edtNazev1,
                                                      edtNazev2, edtObec, edtUlice, edtPsc, edtZujKod, edtKodOkec,
                                                      edtZujNaz, jeObec, QStringLiteral("DUNSEL"));
    if (prevzato) {
        fvModi = true;
        fvModiMaZuzu = true;
        QRadioButton* typ = jeObec ? btnObec : btnFirma;
        // setChecked does not emit clicked, so btnClick is called by hand, and only when the type
        // really changes.
        if (!typ->isChecked()) {
            typ->setChecked(true);
            btnClick();
        }
    }
    RIdiro::DA_SafeSetFocus(meloFokus ? static_cast<QWidget*>(edtNazev1) : static_cast<QWidget*>(edtIco));
}

void TfrmDASubU::btnIczIcpDunselClick() {
    if (!FDUNSELPristupny) {
        DAdunsel::DunselInfoOpen();
        return;
    }
    try {
        p_IczIcpDunsel();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
    }
}

// The visible identifier field decides what is looked up. Each branch first tries the identifier
// already on the card through GetSubjekt and opens a selection form only when that fails; both
// ways fill vyber, which the common part below writes to the card. A return up to the test for an
// empty identifier happens before doEditace, so a cancelled selection leaves the record as it was.
void TfrmDASubU::p_IczIcpDunsel() {
    db::Database* dunsel = fvParam.pDbDunsel;
    if (!DAdunsel::DunselObsahujeIczIcp(dunsel, true)) return;
    TDUNSELAdresa vyber;
    const QString ico = pSet->isNull(QStringLiteral("ICO")) ? QString() : pSet->asString(QStringLiteral("ICO"));
    const quint16 rok = fvParam.pObdobiRok;
    bool provozovna = false;
    QString pole;
    // The order of the branches is a priority: with more than one identifier field visible, ICZ
    // goes before ICP, and ICP before ICS and ICOB. Only one of them is handled per click.
    if (p_Vid(edtICZ)) {
        vyber.Clear();
        vyber.ICZ_ICOB_ICS = pSet->asString(QStringLiteral("ICZ"));
        vyber.ICO = ico;
        if (!TfrmDUNSELIcz::GetSubjekt(dunsel, vyber)) {
            if (!TfrmDUNSELIcz::OpenForm(ico, rok, dunsel, fvParam.pDbMain, vyber, oDefault, QString(),
                                         pSet->asString(QStringLiteral("NUTS3"))))
                return;
        }
        pole = QStringLiteral("ICZ");
        // An ICZ switches the card to btnPro only for a mobile device, while ICS and ICOB below do
        // so without a further test. An empty ICO is passed here as 0, the result of toInt on an
        // empty text.
        provozovna = DAdunsel::DunselJeMobilniZarizeni(dunsel, vyber.ICO.toInt(), vyber.ICZ_ICOB_ICS);
    } else if (p_Vid(edtICP)) {
        vyber.Clear();
        vyber.ICP = pSet->asString(QStringLiteral("ICP"));
        if (!TfrmDUNSELIcp::GetSubjekt(dunsel, vyber)) {
            // The direct lookup above runs even without an ICO; only the selection form needs one.
            if (ico.trimmed().isEmpty()) {
                RIdiro::DA_BoxWarn(QStringLiteral("Nejprve vyplňte IČO subjektu."));
                return;
            }
            if (!TfrmDUNSELIcp::OpenForm(ico, rok, dunsel, fvParam.pDbMain, vyber, oDefault, QString(), QString()))
                return;
        }
        pole = QStringLiteral("ICP");
    } else if (p_Vid(edtICS) || p_Vid(edtICOB)) {
        if (!DAdunsel::DunselMaObchodnikySklady(dunsel, true)) return;
        // If both fields are visible, ICOB is the one taken over.
        const bool obchodnik = p_Vid(edtICOB);
        pole = obchodnik ? QStringLiteral("ICOB") : QStringLiteral("ICS");
        vyber.Clear();
        vyber.ICZ_ICOB_ICS = pSet->asString(pole);
        vyber.ICO = ico;
        if (!TfrmDUNSELIcz::GetSubjekt(dunsel, vyber)) {
            const bool ok = obchodnik ? TfrmDUNSELIcob::OpenForm(ico, rok, dunsel, fvParam.pDbMain, vyber, oDefault,
                                                                 QString(), QString())
                                      : TfrmDUNSELIcs::OpenForm(ico, rok, dunsel, fvParam.pDbMain, vyber, oDefault,
                                                                QString(), QString());
            if (!ok) return;
        }
        provozovna = true;
    } else {
        return;
    }
    // The ICP branch has its own member in vyber; the other three identifiers share ICZ_ICOB_ICS.
    // With pole "ICS" the value therefore comes from the shared member.
    const QString identifikator = pole == QLatin1String("ICP") ? vyber.ICP : vyber.ICZ_ICOB_ICS;
    if (identifikator.isEmpty()) return;
    doEditace(pSet.get());
    pSet->setValue(pole, identifikator);
    fvModi = true;
    fvModiMaZuzu = true;
    // The button is set by code, so its handler is called by hand. This comes before the address
    // is written, which leaves the last word on those fields to the register values.
    if (provozovna && !btnPro->isChecked()) {
        btnPro->setChecked(true);
        btnSidClick();
    }
    // All four fields are overwritten, also with nothing, so that parts of the old address do not
    // mix with the new one.
    pSet->setValue(QStringLiteral("ULICE"), textNeboNull(vyber.Ulice));
    pSet->setValue(QStringLiteral("OBEC"), textNeboNull(vyber.Obec));
    pSet->setValue(QStringLiteral("PSC"), textNeboNull(vyber.PSC));
    pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(vyber.ZUJ));
    p_KodProDleIdentifikatoru(true);
    // The ICO is stored as a number, so "00001234" becomes 1234. When the register gives none, the
    // ICO on the card stays.
    if (!vyber.ICO.trimmed().isEmpty()) pSet->setValue(QStringLiteral("ICO"), vyber.ICO.trimmed().toLongLong());
    // The name of the operator from the register.
    DAdbtlm::TSubjekt s;
    // The ICO from the register goes first, the one read from the card at the start is the
    // fallback. If both are empty, the conversion gives 0 and the name lookup is skipped.
    s.uICO = static_cast<qint32>((vyber.ICO.trimmed().isEmpty() ? ico : vyber.ICO).trimmed().toLongLong());
    if (s.uICO > 0 && DAdunsel::DunselAdresaSubjektu(dunsel, s) && !s.uNazev1.isEmpty()) {
        const QString nazev = pSet->asString(QStringLiteral("NAZEV1"));
        if (nazev.isEmpty() || nazev != s.uNazev1) {
            bool prevzit = true;
            // doEditace has already turned Browse into Edit, so an existing record gets the
            // question, while one being inserted takes the name without asking. The question is
            // whether to keep the current name: Yes keeps it, another answer replaces it.
            if (pSet->state() == db::DataSetState::Edit)
                prevzit = RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                              "Chcete zachovat aktuální název subjektu? V případě že ne, doplní se automaticky z "
                              "DUNSEL.")) != RIdiro::IDYES;
            if (prevzit) pSet->setValue(QStringLiteral("NAZEV1"), s.uNazev1);
        }
    }
}

void TfrmDASubU::btnIczRZClick() { TfrmDunselDbInfo::OpenForm(true); }

void TfrmDASubU::btnAresClick() {
    // The ICO is padded with zeros to eight characters, "1234" becoming "00001234"; a longer text
    // is not cut. A null result or an error returns before the record is touched.
    const std::unique_ptr<DAdunsel::TAresSubjektInfo> info =
        DAdunsel::AresGetSubjektInfo(edtIco->text().trimmed().rightJustified(8, QLatin1Char('0')), true, true, true);
    if (!info || info->AresError->Error()) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("NAZEV1"), textNeboNull(info->ObchodniJmeno));
    pSet->setValue(QStringLiteral("ULICE"), textNeboNull(info->p_GetSidloNazevUlice()));
    pSet->setValue(QStringLiteral("PSC"), textNeboNull(info->p_GetSidloPsc()));
    pSet->setValue(QStringLiteral("OBEC"), textNeboNull(info->p_GetSidloNazevObce()));
    pSet->setValue(QStringLiteral("DIC"), textNeboNull(info->p_GetDic()));
    // Unlike the fields above, a missing unit is stored as "000000" and not as an empty value.
    pSet->setValue(QStringLiteral("NUTS5"), info->ZakladniUzemniJednotka.isEmpty() ? QStringLiteral("000000")
                                                                                   : info->ZakladniUzemniJednotka);
    // Only the first activity code is used; with an empty list the code on the card is kept.
    if (!info->CzNace.isEmpty()) pSet->setValue(QStringLiteral("KOD_OKEC"), info->CzNace.first());
    fvModi = true;
    fvModiMaZuzu = true;
}

void TfrmDASubU::btnDicAresClick() {
    const QString ico = edtIco->text().trimmed();
    if (ico.isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Není vyplněno %1 !").arg(labIco->text()));
        return;
    }
    if (!edtDIC->hasFocus()) RIdiro::DA_SafeSetFocus(edtDIC);
    // Here the ICO goes out as typed, without the zero padding of btnAresClick. No result and an
    // empty DIC are treated alike: the card keeps its DIC and is not marked as modified.
    const std::unique_ptr<DAdunsel::TAresVysledekDic> v = TfrmDAAres::p_GetDic(ico, pDb);
    const QString dic = v ? v->Dic : QString();
    if (dic.isEmpty()) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("DIC"), dic);
    fvModi = true;
}

// Must succeed before either ISZR button loads anything, as it makes sure that m_iszrVolani
// exists.
bool TfrmDASubU::p_IszrKontrola() {
    // The object from fvParam is only borrowed: the empty deleter keeps shared_ptr from destroying
    // it, so its owner must keep it alive as long as this card may use it.
    if (!m_iszrVolani && fvParam.pIszrVolani)
        m_iszrVolani = std::shared_ptr<TIszrVolani>(fvParam.pIszrVolani, [](TIszrVolani*) {});
    // The check works on copies, which go back to fvParam only on success; after a failed check
    // the stored certificate settings are unchanged.
    QString sha1 = fvParam.pIszrCertSha1, cesta = fvParam.pIszrCertPath, heslo = fvParam.pIszrCertPwd;
    if (!DAiszr::IszrKontrolaNastaveni(false, fvParam.pKodProg, fvParam.pDbMain ? fvParam.pDbMain : pDb,
                                       fvParam.pUserLogin, m_iszrVolani, sha1, cesta, heslo))
        return false;
    fvParam.pIszrCertSha1 = sha1;
    fvParam.pIszrCertPath = cesta;
    fvParam.pIszrCertPwd = heslo;
    // With neither a borrowed object nor one supplied by the check, the card creates its own from
    // the shared state. It is read only after the check has passed, and later calls reuse the
    // object.
    if (!m_iszrVolani) {
        const auto& s = DAiszr::Stav();
        m_iszrVolani = std::make_shared<TIszrVolani>(s.Prostredi, s.Certifikat, s.Hlavicka, s.DbLogovani);
    }
    return true;
}

void TfrmDASubU::btnIszrFirmaClick() {
    if (!p_IszrKontrola()) return;
    const std::unique_ptr<TIszrSubjekt> s = DAiszr::IszrNactiSubjekt(
        fvParam.pDbMain ? fvParam.pDbMain : pDb, m_iszrVolani.get(), fvParam.pUserLogin, fvParam.pKodProg,
        TTypSubjektu::typFirma, edtIco->text(), QString(), QString(), QString(), QString(), QDate(), nullptr,
        QString());
    if (!s || s->Chyba) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("KOD_PRO"), QStringLiteral("0"));
    pSet->setValue(QStringLiteral("ICO"), s->Ico.trimmed().isEmpty() ? QVariant() : QVariant(s->Ico.trimmed().toLongLong()));
    pSet->setValue(QStringLiteral("NAZEV1"), textNeboNull(s->Nazev));
    pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(s->Zuj));
    pSet->setValue(QStringLiteral("ULICE"), textNeboNull(s->Ulice));
    pSet->setValue(QStringLiteral("OBEC"), textNeboNull(s->Obec));
    pSet->setValue(QStringLiteral("PSC"), textNeboNull(s->Psc));
    // AKTISZR and AIFO are optional columns: fieldIndex is negative when the data set lacks them,
    // and the write is then left out.
    if (pSet->fieldIndex(QStringLiteral("AKTISZR")) >= 0)
        pSet->setValue(QStringLiteral("AKTISZR"), QDateTime::currentDateTime());
    if (pSet->fieldIndex(QStringLiteral("AIFO")) >= 0) pSet->setValue(QStringLiteral("AIFO"), textNeboNull(s->Aifo));
    fvModi = true;
    fvModiMaZuzu = true;
    // Legal form 801 selects btnObec, others btnFirma. If that button is already checked, btnClick
    // is not run again.
    QRadioButton* typ = s->PravniForma == 801 ? btnObec : btnFirma;
    if (!typ->isChecked()) {
        typ->setChecked(true);
        btnClick();
    }
}

// Letter case does not matter, but the rest must match exactly, so "Cestovní pas" gives "P ". The
// blank belongs to the code, which is two characters like the others. An unknown type gives an
// empty text. New entries must be written in lower case here, because the input is lowered first.
QString TfrmDASubU::p_IszrKodDokladu(const QString& pTyp) {
    const QString t = pTyp.toLower();
    if (t == QStringLiteral("občanský průkaz")) return QStringLiteral("ID");
    if (t == QStringLiteral("cestovní pas")) return QStringLiteral("P ");
    if (t == QStringLiteral("povolení k pobytu")) return QStringLiteral("IR");
    if (t == QStringLiteral("vízový štítek")) return QStringLiteral("VS");
    if (t == QStringLiteral("pobytový štítek")) return QStringLiteral("PS");
    return QString();
}

// Works like btnIszrFirmaClick, but searches by name, surname and document as they stand in the
// form controls, and leaves the subject type alone.
void TfrmDASubU::btnIszrObcanClick() {
    if (!p_IszrKontrola()) return;
    const std::unique_ptr<TIszrSubjekt> s = DAiszr::IszrNactiSubjekt(
        fvParam.pDbMain ? fvParam.pDbMain : pDb, m_iszrVolani.get(), fvParam.pUserLogin, fvParam.pKodProg,
        TTypSubjektu::typOsoba, QString(), edtJmeno->text(), edtPrijmeni->text(),
        p_IszrKodDokladu(boxTypPrukazu->currentText()), edtObcanka->text(), QDate(), nullptr, QString());
    if (!s || s->Chyba) return;
    doEditace(pSet.get());
    pSet->setValue(QStringLiteral("JMENO"), textNeboNull(s->Jmeno));
    pSet->setValue(QStringLiteral("PRIJMENI"), textNeboNull(s->Prijmeni));
    pSet->setValue(QStringLiteral("OBCANKA"), textNeboNull(s->Pro));
    pSet->setValue(QStringLiteral("NUTS5"), textNeboNull(s->Zuj));
    pSet->setValue(QStringLiteral("ULICE"), textNeboNull(s->Ulice));
    pSet->setValue(QStringLiteral("OBEC"), textNeboNull(s->Obec));
    pSet->setValue(QStringLiteral("PSC"), textNeboNull(s->Psc));
    if (pSet->fieldIndex(QStringLiteral("AIFO")) >= 0) pSet->setValue(QStringLiteral("AIFO"), textNeboNull(s->Aifo));
    if (pSet->fieldIndex(QStringLiteral("AKTISZR")) >= 0)
        pSet->setValue(QStringLiteral("AKTISZR"), QDateTime::currentDateTime());
    // A type found in the list is selected. One that is not listed can be shown only if the box is
    // editable; otherwise the previous selection stays.
    const int i = boxTypPrukazu->findText(s->TypPrukazu);
    if (i >= 0)
        boxTypPrukazu->setCurrentIndex(i);
    else if (boxTypPrukazu->isEditable())
        boxTypPrukazu->setEditText(s->TypPrukazu);
    fvModi = true;
}
