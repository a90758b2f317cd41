// The binding of the module parameters form's controls and the actions behind its
// buttons: the SEPNO address and login, the SMTP test, the defaults of a storage place,
// the attached documents and the partner of waste-record generation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASepnoLogin.h"
#include "fDASepnoLoginU.h"
#include "fDAUzivL.h"
#include "fDAVudadParams.h"
#include "fDAVudadU.h"
#include "fEVuzL.h"
#include "uAKomponenty.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"
#include "uOknoNaObrazovku.h"
#include "uVudadOperace.h"
#include "uWSVudad.h"

using P = TVudadParams;

namespace {

// The sifrovani combos hold 0..2; a negative stored value shows item 0.
int Sifrovani(int v) { return v < 0 ? 0 : v; }

// A port not set (0) shows as an empty edit, not as "0"; an empty edit reads back as not set.
QString TextPortu(int v) { return v > 0 ? QString::number(v) : QString(); }

}  // namespace

// Builds fvVazby, where each entry pairs a function that writes a parameter into its control with
// one that reads it back, and then connects the click handlers. The lambdas copy the control
// pointers as they are now, so the controls must exist before this runs. They look up fvParams
// afresh on each run, so they work on whatever clone the form holds at that time. A second call
// would add the bindings and connections again.
void TfrmDAVudadParams::Vazby() {
    // The parameter arrives as a pointer to member, so one helper serves every boolean field, and
    // a wrong pairing of box and field still compiles.
    auto check = [this](QCheckBox* c, P::TParamBool P::* p) {
        fvVazby.push_back({[=, this] { c->setChecked((fvParams.get()->*p).Value()); },
                           [=, this] { (fvParams.get()->*p).setValue(c->isChecked()); }});
    };
    // Same as check, for a group box whose title carries the tick; Qt ignores setChecked on a
    // group box that is not checkable.
    auto group = [this](QGroupBox* c, P::TParamBool P::* p) {
        fvVazby.push_back({[=, this] { c->setChecked((fvParams.get()->*p).Value()); },
                           [=, this] { (fvParams.get()->*p).setValue(c->isChecked()); }});
    };
    // One boolean spread over two radio buttons: the first stands for true, the second for false,
    // so swapping the arguments inverts the setting. Reading back asks the first button alone.
    auto pair = [this](QRadioButton* a, QRadioButton* b, P::TParamBool P::* p) {
        fvVazby.push_back({[=, this] {
                               const bool v = (fvParams.get()->*p).Value();
                               a->setChecked(v);
                               // Needed because an exclusive group refuses to uncheck its checked
                               // button; checking the second one is what releases the first when
                               // the value is false.
                               b->setChecked(!v);
                           },
                           [=, this] { (fvParams.get()->*p).setValue(a->isChecked()); }});
    };
    // Ties a whole number to a group of radio buttons, each listed with the number it stands for.
    auto set = [this](std::vector<std::pair<QRadioButton*, int>> rb, P::TParamInt P::* p) {
        fvVazby.push_back({[=, this] {
                               for (const auto& [r, v] : rb) r->setChecked(v == (fvParams.get()->*p).Value());
                           },
                           [=, this] {
                               // With no button checked the parameter keeps its value, so a stored
                               // number outside the list is not overwritten by an empty selection.
                               for (const auto& [r, v] : rb)
                                   if (r->isChecked()) (fvParams.get()->*p).setValue(v);
                           }});
    };
    // For single-line settings: spaces around the text are dropped on reading back, so " abc " is
    // saved as "abc". Use plain where the spaces matter.
    auto text = [this](QLineEdit* e, P::TParamString P::* p) {
        fvVazby.push_back({[=, this] { e->setText((fvParams.get()->*p).Value()); },
                           [=, this] { (fvParams.get()->*p).setValue(e->text().trimmed()); }});
    };
    // For free text kept exactly as typed, with its spaces and line ends. Both the edit and the
    // parameter type are deduced, so it takes single-line and multi-line edits alike.
    auto plain = [this](auto* e, auto P::* p) {
        using E = std::remove_pointer_t<decltype(e)>;
        fvVazby.push_back({[=, this] {
                               // The branch must be chosen at compile time: QPlainTextEdit has no
                               // setText and QLineEdit no setPlainText, so an ordinary if would
                               // not compile.
                               if constexpr (std::is_same_v<E, QLineEdit>)
                                   e->setText((fvParams.get()->*p).Value());
                               else
                                   e->setPlainText((fvParams.get()->*p).Value());
                           },
                           [=, this] {
                               if constexpr (std::is_same_v<E, QLineEdit>)
                                   (fvParams.get()->*p).setValue(e->text());
                               else
                                   (fvParams.get()->*p).setValue(e->toPlainText());
                           }});
    };
    // Whole number in a text edit. "12 " reads back as 12, while an empty edit or "abc" gives the
    // parameter's default instead of an error.
    auto integer = [this](QLineEdit* e, P::TParamInt P::* p) {
        fvVazby.push_back({[=, this] { e->setText(QString::number((fvParams.get()->*p).Value())); },
                           [=, this] {
                               bool ok = false;
                               const int v = e->text().trimmed().toInt(&ok);
                               (fvParams.get()->*p).setValue(ok ? v : (fvParams.get()->*p).Default());
                           }});
    };
    // Stores the position in the list, not its text, so the order of the items is part of the
    // saved meaning.
    auto index = [this](QComboBox* c, P::TParamInt P::* p) {
        // A position past the end shows no selection: with three items, a stored 2 selects the
        // last one and a stored 3 gives -1.
        fvVazby.push_back({[=, this] { c->setCurrentIndex((fvParams.get()->*p).Value() < c->count() ? (fvParams.get()->*p).Value() : -1); },
                           [=, this] {
                               // An empty list has nothing to choose: the value stays.
                               if (c->count() > 0) (fvParams.get()->*p).setValue(c->currentIndex());
                           }});
    };
    // Stores the text of the item, so the setting survives a change in the order of the list.
    auto comboText = [this](QComboBox* c, P::TParamString P::* p) {
        fvVazby.push_back({[=, this] {
                               const QString v = (fvParams.get()->*p).Value();
                               const int i = c->findText(v);
                               // A text not in the list goes into the edit line of an editable
                               // combo; a fixed list has nowhere to show it, and findText's -1
                               // clears the selection.
                               if (i >= 0 || !c->isEditable())
                                   c->setCurrentIndex(i);
                               else
                                   c->setEditText(v);
                           },
                           [=, this] { (fvParams.get()->*p).setValue(c->currentText()); }});
    };
    // Keeps a subject's id in the button's dynamic property "tag", the same place the click
    // handlers read it from. Loading sets just the number; the edits describing the subject are
    // not touched here.
    auto tag = [this](QPushButton* b, P::TParamInt P::* p) {
        fvVazby.push_back({[=, this] { b->setProperty("tag", qint64((fvParams.get()->*p).Value())); },
                           [=, this] { (fvParams.get()->*p).setValue(int(b->property("tag").toLongLong())); }});
    };

    check(boxStaraPreprava, &P::StaraPreprava);
    check(boxStaraPrepravaParametry, &P::StaraPrepravaParametry);
    text(edtWebSluzba, &P::WebSluzba);
    // The test environment is the true side. Loading a stored true toggles that button, which is
    // why its toggled handler further down checks fvPlneni.
    pair(rbProstrediTestovaci, rbProstrediOstre, &P::TestovaciProstredi);
    set({{rbSepnoLoginGlobal, 0}, {rbSepnoLoginUser, 1}, {rbSepnoLoginEvident, 2}, {rbSepnoLoginIdentita, 3}},
        &P::LoginTyp);
    // The login is trimmed on reading back, whereas p_TestPrihlasovacichUdaju takes the text
    // straight from the edit.
    text(edtSepnoLogin, &P::Login);
    text(edtSepnoHeslo, &P::Heslo);
    check(cbInterniCisloVGridu, &P::InterCisloVGridu);
    check(cbBrasaPodporovatOdpVrak, &P::BrasaPodporovatOdpVrak);
    group(grbPredvyplnitDatum, &P::PredvyplnitDatumy);
    pair(rbDatumAktualni, rbDatumPosledni, &P::PredvyplnitDatumyAktualni);
    check(cbZadavaniDopravceAutomaticky, &P::ZadavaniDopravceAutomaticky);
    check(cbZadavaniOdpadAutomaticky, &P::ZadavaniOdpadAutomaticky);
    check(cbAdrPoznamka, &P::AdrPoznamka);
    plain(memAdrPoznamka, &P::AdrPoznamkaText);
    check(cbEvidPoznamka, &P::EvidPoznamka);
    plain(memEvidPoznamka, &P::EvidPoznamkaText);
    group(grbPripojeneDoklady, &P::PripojeneDoklady);
    // The list of attached documents is kept in a single text parameter, one document per line:
    // "A\r\nB" becomes two rows. The list is cleared first so that a repeated load does not double
    // the rows.
    fvVazby.push_back({[this] {
                           listDoklady->clear();
                           const QString t = fvParams->PripojeneDokladyText.Value();
                           // Splitting an empty text would give one empty row, so an empty
                           // parameter must leave the list empty.
                           if (!t.isEmpty()) listDoklady->addItems(t.split(QStringLiteral("\r\n")));
                       },
                       [this] {
                           // Rows are joined in their shown order, and an empty list gives an
                           // empty text, which loads as an empty list again.
                           QStringList l;
                           for (int i = 0; i < listDoklady->count(); ++i) l << listDoklady->item(i)->text();
                           fvParams->PripojeneDokladyText.setValue(l.join(QStringLiteral("\r\n")));
                       }});
    check(chkSpec, &P::VurevSpec);
    pair(rbDosazOhlasOdes, rbDosazOhlasPrij, &P::DosazovaniOhlasovateleOdesilatel);
    set({{rbDosazTypStac, 0}, {rbDosazTypMobSber, 1}, {rbDosazTypMobZprac, 2}, {rbDosazTypCinnostORP, 3}},
        &P::DosazovaniTypOdesilatele);
    // The id set here is also handed to the vehicle list opened by btnTazSpz.
    tag(btnSubDop, &P::DosazovaniDopravce);
    index(boxKodDopr, &P::DosazovaniDopravceDruh);
    text(edtTazSpz, &P::DosazovaniDopravceSpz);
    group(grbDosazIntCislo, &P::DosazovaniInterniCislo);
    text(edtDosazIntCisloPrefix, &P::DosazovaniInterniCisloPrefix);
    check(cbDosazIntCisNaStahovanych, &P::DosazovaniInternihoCislaNaStahovanych);
    group(grbDosazovaniEvidenta, &P::DosazovaniEvidenta);
    pair(rbDosazEvidentOdes, rbDosazEvidentPrij, &P::DosazovaniEvidentaOdesilatel);
    check(cbObcanBezIcJakoObcanObce, &P::ObcanBezIcJakoObcanObce);
    check(cbTiskRazZeSidla, &P::TiskRazitkoZeSidla);
    check(cbTiskRazEvid, &P::TiskRazitkoEvident);
    check(cbTiskRazPart, &P::TiskRazitkoPartner);
    check(cbTiskRazDopr, &P::TiskRazitkoDopravce);
    check(cbTiskZvlUst, &P::TiskZvlUst);
    // Bound untrimmed although it is a single-line edit, so leading and trailing spaces are saved.
    plain(edtZvlUst, &P::TiskZvlUstText);
    check(cbTiskVlastniSloupec, &P::TiskVlastniSloupec);
    text(edtTiskVlastniSloupec, &P::TiskVlastniSloupecText);
    check(cbTiskADRSouctovatShodne, &P::TiskAdrSouctovatShodne);
    comboText(cmbADRPrazdny, &P::TiskAdrPrazdny);
    check(chkADRPrazdnyPouzit, &P::TiskAdrPrazdnyPouzit);
    check(cbPocitatPodlimitni, &P::PocitatPodlimitni);
    check(cbTiskPodlePorCisla, &P::TiskPodlePorCisla);
    check(cbTiskSoucty, &P::TiskSoucty);
    check(cbTiskUpres, &P::TiskUpresneni);
    check(cbNetiskHmOdp, &P::NetiskHmOdp);
    check(cbNetiskDatumCas, &P::NetiskDatumCas);
    check(chkDodTiskDopravce, &P::DodaciListTiskDopravce);
    check(chkDodTiskPrijemce, &P::DodaciListTiskPrijemce);
    check(chkDodGroupovat, &P::DodaciListGroupovat);
    check(chkDodTiskSlKorekce, &P::DodaciListTiskSlKorekce);
    check(cbTiskSlKorekce, &P::TiskSlKorekce);
    integer(edtTiskPrazdnychRadku, &P::TiskPrazdnychRadku);
    check(cbTiskNaklNaStranku, &P::TiskNaklNaStranku);
    check(cbLhutyPriStartu, &P::LhutyPriStartu);
    check(cbLhutyOhlaseni, &P::LhutyKontrolyOhlaseni);
    check(cbLhutyOprava, &P::LhutyKontrolyOprava);
    check(cbLhutyPotvrzeni, &P::LhutyKontrolyPotvrzeni);
    check(cbLhutyBliziciSe, &P::LhutyTerminBlizi);
    check(cbLhutyVyprseny, &P::LhutyTerminVyprseny);
    pair(rbEvident, rbEvidentPartner, &P::LhutyJenEvident);
    pair(rbGenNakl, rbGenOdes, &P::EvidGenerovaniTyp3a4Dlenakladky);
    check(cbPrenestIntCis, &P::PrenestIntCis);
    check(cbPrenestPoznamku, &P::PrenestPoznamku);
    check(boxGenEvidUse, &P::GenEvidUse);
    check(boxOdesGenEvid, &P::GenEvidOdesilatelGenerovat);
    check(boxOdesParova, &P::GenEvidOdesilatelParoveDavky);
    // Bound by position, and the list is refilled by NaplnNaklOdes. While the list is empty the
    // stored position stays untouched.
    index(cmbNaklOdes, &P::GenEvidOdesilatelKodNakl);
    tag(btnPartner, &P::GenEvidOdesilatelPartner);
    check(boxPrijGenEvid, &P::GenEvidPrijemceGenerovat);
    check(boxPrijParova, &P::GenEvidPrijemceParoveDavky);
    // Bound by the code's text, unlike the sender's combo above. Loading it also fires
    // currentTextChanged, which looks up the description for edtPrijNakl.
    comboText(cmbPrijNakl, &P::GenEvidPrijemceKodNakl);
    check(cbKontrolyPreprava, &P::KontrolyPreprava);
    check(cbKontrolyPrepravaVedlejsi, &P::KontrolyPrepravaVedlejsi);
    check(cbKontrolyEvidence, &P::KontrolyEvidence);
    check(cbKontrolyEvidenceVedlejsi, &P::KontrolyEvidenceVedlejsi);
    check(cbKontrolyDunsel, &P::KontrolyDunsel);
    check(cbKontrolyDunselVedlejsi, &P::KontrolyDunselVedlejsi);
    check(cbKontrolyZmeneneSubjekty, &P::KontrolyZmeneneSubjekty);
    check(cbKontrolyZmeneneSubjektyKlicove, &P::KontrolyZmeneneSubjektyKlicove);
    check(cbKonUcDUNSEL, &P::KontrolyUcastnikuPodleDUNSEL);
    check(cbKontrolaPlatnostiNakladkyDUNSEL, &P::KontrolaPlatnostiNakladkyDUNSEL);
    text(edtNotifSMTP, &P::NotifGSmtp);
    // Differs from integer in that a port of 0 shows as an empty edit: 25 shows "25", 0 shows
    // nothing, and an empty edit reads back as the parameter's default.
    fvVazby.push_back({[this] { edtNotifPort->setText(TextPortu(fvParams->NotifGPort.Value())); },
                       [this] {
                           bool ok = false;
                           const int v = edtNotifPort->text().trimmed().toInt(&ok);
                           fvParams->NotifGPort.setValue(ok ? v : fvParams->NotifGPort.Default());
                       }});
    text(edtNotifLogin, &P::NotifGLogin);
    text(edtNotifHeslo, &P::NotifGHeslo);
    index(cmbNotifSifrovani, &P::NotifGSifrovani);
    text(edtNotifAdrOdes, &P::NotifGOdesilatel);
    plain(edtNotifKopie, &P::NotifGKopie);
    pair(rbNotifGZdrojSubPar, rbNotifGZdrojCisSub, &P::NotifGZdrojSubPar);
    // Saves the second radio button into a parameter of its own, next to the one the pair above
    // writes. Loading does nothing here, because the pair has already set both buttons from
    // NotifGZdrojSubPar.
    fvVazby.push_back({[] {}, [this] { fvParams->NotifGZdrojCisSub.setValue(rbNotifGZdrojCisSub->isChecked()); }});
    check(chkNotifGZeSidla, &P::NotifGZeSidla);
    group(grpNotifyUZasilat, &P::NotifUZasilat);
    check(chkNotifUOhlaseni, &P::NotifUOhlaseni);
    check(chkNotifUOprava, &P::NotifUOprava);
    check(chkNotifUPotvrzeni, &P::NotifUPotvrzeni);
    check(chkNotifUZruseni, &P::NotifUZruseni);
    check(chkNotifUStorno, &P::NotifUStorno);
    pair(rbNotifUSDotazem, rbNotifUAuto, &P::NotifUSDotazem);
    pair(rbNotifUVcetnePDF, rbNotifUJenNotif, &P::NotifUVcetnePDF);
    check(chkNotifUVlastniSMTP, &P::NotifUVlastniSmtp);
    // The user's own SMTP fields: shown by ZobrazSmtpUzivatele, read back only while
    // his own settings are switched on.
    fvVazby.push_back({[] {},
                       [this] {
                           // While the switch is off these edits display the global settings, so
                           // reading them back would copy the global server and password into the
                           // user's own parameters.
                           if (!chkNotifUVlastniSMTP->isChecked()) return;
                           fvParams->NotifUSmtp.setValue(edtNotifUSmtp->text().trimmed());
                           bool ok = false;
                           const int port = edtNotifUPort->text().trimmed().toInt(&ok);
                           // An empty or unreadable port gives the default, the same rule as for
                           // the global port.
                           fvParams->NotifUPort.setValue(ok ? port : fvParams->NotifUPort.Default());
                           fvParams->NotifULogin.setValue(edtNotifULogin->text().trimmed());
                           fvParams->NotifUHeslo.setValue(edtNotifUHeslo->text().trimmed());
                           fvParams->NotifUSifrovani.setValue(cmbNotifUSifrovani->currentIndex());
                           fvParams->NotifUOdesilatel.setValue(edtNotifUAdrOdes->text().trimmed());
                           fvParams->NotifUKopie.setValue(edtNotifUKopie->toPlainText());
                       }});

    // --- the click actions ---------------------------------------------------------
    auto povoleni = [this] {
        // Filling the controls from code fires textChanged and currentIndexChanged too; without
        // this check the rules would run on a half-filled form.
        if (!fvPlneni) p_Povoleni();
    };
    for (QLineEdit* e : {edtNotifSMTP, edtNotifPort, edtNotifLogin, edtNotifHeslo, edtNotifAdrOdes})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textChanged, this, povoleni);
    guard::connect(DAlog::lcTransport(), edtNotifKopie, &QPlainTextEdit::textChanged, this, povoleni);
    // Without settings of his own, the user's tab takes the encryption straight from this combo,
    // so a new choice has to rerun the rules.
    guard::connect(DAlog::lcTransport(), cmbNotifSifrovani, &QComboBox::currentIndexChanged, this, povoleni);
    // Qt emits clicked for the user's action but not for setChecked, so loading a stored login
    // type does not come through here.
    for (QRadioButton* r : {rbSepnoLoginGlobal, rbSepnoLoginUser, rbSepnoLoginEvident, rbSepnoLoginIdentita})
        guard::connect(DAlog::lcTransport(), r, &QRadioButton::clicked, this, povoleni);
    for (QCheckBox* c : {boxOdesGenEvid, boxOdesParova, boxPrijGenEvid, boxPrijParova, boxGenEvidUse})
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::clicked, this, povoleni);
    // Qt emits activated just for a choice made by the user, so index changes made from code do
    // not start another refill.
    guard::connect(DAlog::lcTransport(), cmbNaklOdes, &QComboBox::activated, this, [this] {
        NaplnNaklOdes();
        p_Povoleni();
    });
    // Covers changes made from code as well, since the partner button depends on the text
    // currently shown in this combo.
    guard::connect(DAlog::lcTransport(), cmbNaklOdes, &QComboBox::currentIndexChanged, this, povoleni);
    // Unticking a main check also clears and locks its secondary one, so PravidlaKontrol has to
    // follow each click.
    for (QCheckBox* c : {cbKontrolyPreprava, cbKontrolyEvidence, cbKontrolyDunsel})
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::clicked, this, [this] { PravidlaKontrol(); });

    // Turning the user's own SMTP settings on or off is confirmed first, with a different question
    // for each direction.
    guard::connect(
        DAlog::lcTransport(), chkNotifUVlastniSMTP, &QCheckBox::clicked, this, [this](bool pZapnuto) {
            // No question before the form is shown or while it is switching to another user,
            // because then the change is not the decision of the person at the screen.
            if (fvZobrazen && !fvProbihaPrepinaniUsera) {
                const QString otazka =
                    pZapnuto
                        ? QStringLiteral(
                              "Opravdu si přejete definovat vlastní parametry SMTP komunikace pro tohoto "
                              "uživatele?")
                        : QStringLiteral(
                              "Opravdu si přejete smazat vlastní parametry SMTP komunikace pro tohoto "
                              "uživatele a převzít globální nastavení SMTP komunikace?");
                // By the time clicked arrives the box has already changed, so a refusal has to put
                // back the opposite state. Leaving here also skips the rules, and the fields stay
                // as they were.
                if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) {
                    QSignalBlocker b(chkNotifUVlastniSMTP);
                    chkNotifUVlastniSMTP->setChecked(!pZapnuto);
                    return;
                }
            }
            p_Povoleni();
        });
    guard::connect(DAlog::lcTransport(), btnNotifTest, &QPushButton::clicked, this,
                   [this] { p_NotifTest(false); });
    guard::connect(DAlog::lcTransport(), btnNotifUTest, &QPushButton::clicked, this,
                   [this] { p_NotifTest(true); });

    // Fills in the address for whichever environment is selected, without changing the environment
    // itself.
    guard::connect(DAlog::lcTransport(), btnWebSepno, &QPushButton::clicked, this,
                   [this] { VyplnAdresu(rbProstrediOstre->isChecked()); });
    // Choosing the production environment replaces the service address and tells the user about
    // it. When no address comes back the old one stays in the edit.
    guard::connect(DAlog::lcTransport(), rbProstrediOstre, &QRadioButton::clicked, this, [this] {
        if (!fvZobrazen) return;
        QString url;
        TDAUrl::p_GetSepnoUrl(TUrlType::SepnoOstre, url, true);
        if (!url.isEmpty()) edtWebSluzba->setText(url);
        RIdiro::DA_BoxInfo(QStringLiteral(
            "OK, režim komunikace se SEPNO je nastaven na oficiální standardní prostředí SEPNO pro plnění legislativní "
            "povinnost elektronického ohlašování přepravy nebezpečných odpadů dle §40 Zákona 185/2001 Sb."));
    });
    // toggled also fires for changes made from code, so three conditions must hold: the button
    // went on, the form is shown, and the form is not filling itself. Switching off needs no
    // action.
    guard::connect(DAlog::lcTransport(), rbProstrediTestovaci, &QRadioButton::toggled, this,
                   [this](bool pZapnuto) {
                       if (pZapnuto && fvZobrazen && !fvPlneni) ProstrediTestovaci();
                   });
    // Tests the address in the edit, so a new one can be tried before it is saved.
    guard::connect(DAlog::lcTransport(), btnWebSepnoOtestovat, &QPushButton::clicked, this,
                   [this] { TDAVudad::WebTest(edtWebSluzba->text()); });
    guard::connect(DAlog::lcTransport(), lblSepnoInfo, &QLabel::linkActivated, this, [] {
        // HelpHost comes first and the installation's setting second. Trailing slashes are cut
        // because the page path below starts with one.
        QString host = HelpHost.trimmed();
        if (host.isEmpty()) host = NavodHost();
        if (host.isEmpty()) return;
        while (host.endsWith(QLatin1Char('/'))) host.chop(1);
        // The page differs by program, chosen by ProgIsBrasa8.
        DAinet::DA_ShellOpen(host + (TGeh::ProgIsBrasa8(false) ? QStringLiteral("/x/PgJHAQ")
                                                               : QStringLiteral("/x/igNHAQ")));
    });

    // A cancelled choice or an empty login leaves the user already in the edit.
    guard::connect(DAlog::lcTransport(), btnVyberUzivatele, &QPushButton::clicked, this, [this] {
        QString login;
        if (TfrmDAUzivL::OpenForm(fvParams->Db(), login) && !login.isEmpty()) edtUzivatel->setText(login);
    });
    // Opens the accounts of the user named in edtUzivatel, who may be someone other than the
    // logged-in one when an administrator has picked him.
    guard::connect(DAlog::lcTransport(), btnSepnoSpravaUctu, &QPushButton::clicked, this,
                   [this] { TfrmDASepnoLogin::OpenForm(edtUzivatel->text(), fvParams->Db()); });
    guard::connect(DAlog::lcTransport(), btnPridatUcet, &QPushButton::clicked, this, [this] {
        TfrmDASepnoLoginU::OpenFormInsert(nullptr, edtUzivatel->text(), fvParams->Db());
    });
    guard::connect(DAlog::lcTransport(), btnTestPrihlasovacichUdaju, &QPushButton::clicked, this,
                   &TfrmDAVudadParams::p_TestPrihlasovacichUdaju);
    guard::connect(DAlog::lcTransport(), btnVychoziPrihlaseni, &QPushButton::clicked, this,
                   &TfrmDAVudadParams::p_VychoziPrihlaseni);
    // Each edit flips its own mode, so the two stay in step as long as they start in the same one.
    guard::connect(DAlog::lcTransport(), btnZobrazHeslo, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : {edtSepnoHeslo, edtSepnoHesloSubParams})
            e->setEchoMode(e->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
    });
    // textEdited fires for typing but not for setText, so loading a storage place's login does not
    // mark it as changed.
    for (QLineEdit* e : {edtSepnoLoginSubParams, edtSepnoHesloSubParams})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textEdited, this,
                       [this] { fvSubParamChanged = true; });

    // The list starts from the current id and returns the chosen one through the same variable;
    // when the list is cancelled nothing is stored.
    guard::connect(DAlog::lcTransport(), btnSubDop, &QPushButton::clicked, this, [this] {
        qint64 id = btnSubDop->property("tag").toLongLong();
        if (TDAVudad::LovSubjektFM(id, QStringLiteral("(KOD_PRO = '0')"), false, false))
            ZobrazSubjekt(btnSubDop, id);
    });
    // An id of 0 stands for no carrier, and going through ZobrazSubjekt handles it the same way as
    // a picked one.
    guard::connect(DAlog::lcTransport(), btnSubDopDelete, &QPushButton::clicked, this,
                   [this] { ZobrazSubjekt(btnSubDop, 0); });
    guard::connect(DAlog::lcTransport(), btnDelTaz, &QPushButton::clicked, this,
                   [this] { edtTazSpz->clear(); });
    // Offers vehicles for the carrier currently chosen. The dialog also returns a description and
    // weights through its arguments, but just the registration plate is taken over.
    guard::connect(DAlog::lcTransport(), btnTazSpz, &QPushButton::clicked, this, [this] {
        QString spz = edtTazSpz->text(), popis;
        qint64 dopr = btnSubDop->property("tag").toLongLong();
        double tara = 0, nosnost = 0;
        if (TfrmEVuzL::OpenForm(fvParams->Db(), spz, popis, dopr, tara, nosnost, QString(), false))
            edtTazSpz->setText(spz);
    });

    // A new document goes to the end and becomes the current row, ready for btnDUpd or btnDdel.
    guard::connect(DAlog::lcTransport(), btnDins, &QPushButton::clicked, this, [this] {
        QString t;
        if (!TfrmDAVudadDokladU::OpenForm(false, t)) return;
        listDoklady->addItem(t);
        listDoklady->setCurrentRow(listDoklady->count() - 1);
    });
    guard::connect(DAlog::lcTransport(), btnDUpd, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = listDoklady->currentItem();
        // With no current row there is nothing to edit.
        if (!it) return;
        QString t = it->text();
        if (TfrmDAVudadDokladU::OpenForm(true, t)) it->setText(t);
    });
    guard::connect(DAlog::lcTransport(), btnDdel, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = listDoklady->currentItem();
        if (!it) return;
        // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is
        // needed.
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Smazat doklad '%1' ?").arg(it->text())) == RIdiro::IDYES)
            delete it;
    });
    // Asks just when the option is being turned on; turning it off, or a change made while
    // fvFixCheckBox is set, passes without a question.
    guard::connect(DAlog::lcTransport(), chkSpec, &QCheckBox::clicked, this, [this](bool pZapnuto) {
        if (!pZapnuto || fvFixCheckBox) return;
        // The second button is the default, so pressing Enter by reflex means No. Unchecking from
        // code does not emit clicked, so the handler is not entered again.
        if (RIdiro::DA_MessageBox(
                QStringLiteral("Aktivací této volby umožníte vytvořit záznam VUREV, který je určen pouze pro výjimečné "
                               "situace, či pro přepravu NO z produkce Ministerstva Obrany. Tento typ záznamu se "
                               "neodesílá do SEPNO!\r\n\r\nPřejete si pokračovat?"),
                RIdiro::rsUpozorneni(), RIdiro::MB_YESNO | RIdiro::MB_ICONWARNING | RIdiro::MB_DEFBUTTON2) !=
            RIdiro::IDYES)
            chkSpec->setChecked(false);
    });
    guard::connect(DAlog::lcTransport(), btnVrakInfo, &QPushButton::clicked, this, [] {
        RIdiro::DA_BoxInfo(QStringLiteral(
            "Aktivace tohoto parametru Vám umožní při vkládání vyjmenovaných odpadů, vzniklých ze zpracování "
            "autovraků, na VUREV vyplnit údaje \"Tovární značka\" a \"Kategorie vozidla\"."));
    });

    // Order matters: the partner's id is stored first, then the code list is refilled, and the
    // rules come last because they read the text the refill leaves in the combo.
    guard::connect(DAlog::lcTransport(), btnPartner, &QPushButton::clicked, this, [this] {
        qint64 id = btnPartner->property("tag").toLongLong();
        if (!TDAVudad::LovSubjekt(id)) return;
        ZobrazSubjekt(btnPartner, id);
        NaplnNaklOdes();
        p_Povoleni();
    });
    guard::connect(DAlog::lcTransport(), btnPrijNakl, &QPushButton::clicked, this, [this] {
        // With nothing selected the code list opens at BD1, otherwise at the current code.
        QString kod = cmbPrijNakl->currentText().isEmpty() ? QStringLiteral("BD1") : cmbPrijNakl->currentText();
        QString popis;
        bool partner = false, plus = false;
        if (!DAdbtlm::DA_GetLovNakl(fvParams->Db(), kod, popis, false, true, true, true, true, partner, plus))
            return;
        // A picked code that the combo does not hold leaves the selection unchanged. Setting the
        // index fires currentTextChanged, which brings the description up to date.
        const int i = cmbPrijNakl->findText(kod);
        if (i >= 0) cmbPrijNakl->setCurrentIndex(i);
    });
    // Runs for loading as well as for a choice by hand, so the description follows the code in
    // both cases. An empty code or a form without a database skips the lookup.
    guard::connect(DAlog::lcTransport(), cmbPrijNakl, &QComboBox::currentTextChanged, this,
                   [this](const QString& pKod) {
                       QString popis;
                       bool partner = false, plus = false;
                       if (fvParams->Db() && !pKod.isEmpty() &&
                           DAdbtlm::DA_GetNaklodp(fvParams->Db(), pKod, popis, partner, plus)) {
                           edtPrijNakl->setText(popis);
                           // The description of up to 80 characters whole (the page's
                           // window takes the width at its sizing).
                           uAKomponenty::FitEditToText(edtPrijNakl, 120,
                                                       uOknoNaObrazovku::DA_NejvetsiOkno(this).width() / 2);
                       }
                   });
}

// --- enabling rules -------------------------------------------------------------------------

void TfrmDAVudadParams::p_Povoleni() {
    // The rules are worked out afresh from the state of the controls and the user's rights, so
    // they can be run after any change and as often as needed. Nothing is remembered from the
    // previous run, apart from the flags fvIsAdmin and fvZakaz*.
    const bool olm = !TGeh::ProgIsBrasa8(false);
    boxStaraPreprava->setEnabled(olm);
    boxStaraPrepravaParametry->setEnabled(olm);
    // Read-only rather than disabled: other users can still select and copy the address.
    edtWebSluzba->setReadOnly(!fvIsAdmin);
    btnWebSepno->setEnabled(fvIsAdmin);
    rbProstrediOstre->setEnabled(fvIsAdmin);
    // The test environment cannot be switched on by hand, not even by an administrator; the button
    // merely shows the state.
    rbProstrediTestovaci->setEnabled(false);
    // p_TestPrihlasovacichUdaju refuses this login type as well, so both places must agree.
    btnTestPrihlasovacichUdaju->setEnabled(!rbSepnoLoginIdentita->isChecked());

    // Forbidden ways are locked before the lines below ask isEnabled. A forbidden way may still be
    // the checked one, loaded from the parameters, and then its edits and buttons stay locked.
    rbSepnoLoginGlobal->setEnabled(!fvZakazGlobal);
    rbSepnoLoginUser->setEnabled(!fvZakazUziv);
    rbSepnoLoginEvident->setEnabled(!fvZakazEvid);
    const bool g = rbSepnoLoginGlobal->isEnabled() && rbSepnoLoginGlobal->isChecked();
    edtSepnoLogin->setEnabled(g);
    edtSepnoHeslo->setEnabled(g);
    const bool u = rbSepnoLoginUser->isEnabled() && rbSepnoLoginUser->isChecked();
    btnSepnoSpravaUctu->setEnabled(u);
    btnPridatUcet->setEnabled(u);
    // Choosing another user needs both the user login type and administrator rights; others keep
    // the user already filled in.
    btnVyberUzivatele->setEnabled(u && fvIsAdmin);
    // The evident's own login belongs to one storage place, so it also needs a valid one selected.
    const bool e = rbSepnoLoginEvident->isEnabled() && rbSepnoLoginEvident->isChecked() && VybraneIdSub() > 0;
    edtSepnoLoginSubParams->setEnabled(e);
    edtSepnoHesloSubParams->setEnabled(e);

    // Without own generation settings every control of both groups is off; with them
    // the dependencies of the groups decide.
    const bool gen = boxGenEvidUse->isChecked();
    // findChildren goes through all levels, labels included. This blanket pass must come before
    // the finer rules below, which it would otherwise overwrite.
    for (QGroupBox* gr : {grpOdesilatel, grpPrijemce})
        for (QWidget* w : gr->findChildren<QWidget*>()) w->setEnabled(gen);
    if (gen) {
        boxOdesParova->setEnabled(boxOdesGenEvid->isChecked());
        cmbNaklOdes->setEnabled(boxOdesGenEvid->isChecked());
        // Three conditions together: generation for the sender, a paired batch, and a handling
        // code containing BN3. With BN3 selected but the paired batch unticked, the button stays
        // off.
        btnPartner->setEnabled(boxOdesGenEvid->isChecked() && boxOdesParova->isChecked() &&
                               cmbNaklOdes->currentText().contains(QStringLiteral("BN3"), Qt::CaseInsensitive));
        boxPrijParova->setEnabled(boxPrijGenEvid->isChecked());
        // isHidden is true just for a box that was hidden itself. isVisible would also be false
        // whenever the box's tab is not in front, and would lock the code list for no reason.
        const bool pp = !boxPrijParova->isHidden() && boxPrijParova->isChecked();
        cmbPrijNakl->setEnabled(pp);
        btnPrijNakl->setEnabled(pp);
    }

    // Global notification settings are for administrators: everything on the panel is locked for
    // others, the test button included.
    for (QWidget* w : pnlGNotifikace->findChildren<QWidget*>()) w->setEnabled(fvIsAdmin);
    ZobrazSmtpUzivatele();
}

// Shows the SMTP settings that apply to the user: his own, editable, when the switch is on, or the
// global ones, locked, when it is off.
void TfrmDAVudadParams::ZobrazSmtpUzivatele() {
    const bool vlastni = chkNotifUVlastniSMTP->isChecked();
    // The switch must stay usable or it could not be turned on again. The test button stays too,
    // so that the adopted global settings can be tried, and the label is left out because it is
    // shown and hidden below.
    for (QWidget* w : grpNotifyVlastniSmtp->findChildren<QWidget*>())
        if (w != btnNotifUTest && w != chkNotifUVlastniSMTP && w != pnlNotifUPrevzate) w->setEnabled(vlastni);
    pnlNotifUPrevzate->setVisible(!vlastni);
    // The old flag is kept and put back at the end, because this can run inside a larger fill;
    // simply clearing it would end that fill's protection too early.
    const bool plneni = fvPlneni;
    fvPlneni = true;
    if (vlastni) {
        edtNotifUSmtp->setText(fvParams->NotifUSmtp.Value());
        edtNotifUPort->setText(TextPortu(fvParams->NotifUPort.Value()));
        edtNotifULogin->setText(fvParams->NotifULogin.Value());
        edtNotifUHeslo->setText(fvParams->NotifUHeslo.Value());
        // A negative stored value would leave the combo without a selection, so it is raised to
        // item 0.
        cmbNotifUSifrovani->setCurrentIndex(Sifrovani(fvParams->NotifUSifrovani.Value()));
        edtNotifUAdrOdes->setText(fvParams->NotifUOdesilatel.Value());
        edtNotifUKopie->setPlainText(fvParams->NotifUKopie.Value());
    } else {
        edtNotifUSmtp->setText(fvParams->NotifGSmtp.Value());
        edtNotifUPort->setText(TextPortu(fvParams->NotifGPort.Value()));
        edtNotifULogin->setText(fvParams->NotifGLogin.Value());
        edtNotifUHeslo->setText(fvParams->NotifGHeslo.Value());
        cmbNotifUSifrovani->setCurrentIndex(cmbNotifSifrovani->currentIndex());
        edtNotifUAdrOdes->setText(fvParams->NotifGOdesilatel.Value());
        edtNotifUKopie->setPlainText(fvParams->NotifGKopie.Value());
    }
    fvPlneni = plneni;
}

// Each main check governs a secondary one. Unticking the main one clears the secondary too, so the
// pair is never left with just the secondary ticked; ticking it again makes the secondary
// available but does not restore its tick.
void TfrmDAVudadParams::PravidlaKontrol() {
    const std::pair<QCheckBox*, QCheckBox*> pary[] = {{cbKontrolyPreprava, cbKontrolyPrepravaVedlejsi},
                                                      {cbKontrolyEvidence, cbKontrolyEvidenceVedlejsi},
                                                      {cbKontrolyDunsel, cbKontrolyDunselVedlejsi}};
    for (const auto& [h, v] : pary) {
        h->setEnabled(fvIsAdmin);
        // Needs administrator rights and a ticked main check: an administrator with the main check
        // off sees the secondary one locked.
        v->setEnabled(fvIsAdmin && h->isChecked());
        if (!h->isChecked()) v->setChecked(false);
    }
}

// --- SEPNO address and login ------------------------------------------------------------------

void TfrmDAVudadParams::VyplnAdresu(bool pOstre) {
    // The address edit changes just when an address was obtained; on failure the old one stays and
    // the user is told.
    QString url;
    TDAUrl::p_GetSepnoUrl(pOstre ? TUrlType::SepnoOstre : TUrlType::SepnoTest, url, true);
    if (!url.isEmpty())
        edtWebSluzba->setText(url);
    else
        RIdiro::DA_BoxError(QStringLiteral("Adresu webové služby se nepodařilo ověřit."));
}

// Runs after the test button has already gone on, so its work is either to confirm that state or
// to return to production. Every path that does not end in a clear Yes goes back.
void TfrmDAVudadParams::ProstrediTestovaci() {
    bool ok = false;
    try {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Režim testovací prostředí slouží pouze k základnímu otestování komunikace modulu VUREV s testovacím "
                "prostředím SEPNO. Ohlášení do testovacího prostředí SEPNO není splnění legislativní ohlašovací "
                "povinnosti dle §40 Zákona 185/2001 Sb.! Opravdu si přejete nastavit režim testovací prostředí?")) ==
            RIdiro::IDYES) {
            ok = true;
            // The second question comes just when the database holds transports with ELP_ICOL
            // filled, as those are the ones its warning concerns.
            if (DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL is not null"),
                                       fvParams->Db(), nullptr, 0) > 0)
                ok = RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                         "V databázi jsou ohlášené záznamy přeprav. Srovnávací a synchronizační funkce nad těmito "
                         "záznamy nebudou v testovacím prostředí SEPNO fungovat. Opravdu si přejete nastavit režim "
                         "testovací prostředí?")) == RIdiro::IDYES;
            if (ok) VyplnAdresu(false);
        }
    } catch (...) {
        // A failed query counts as a refusal: without knowing whether reported records exist, the
        // form goes back to production instead of leaving the test environment on.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Ohlášené záznamy nelze zjistit"));
        ok = false;
    }
    if (!ok) {
        // The return goes through the production button, because an exclusive pair does not let
        // its checked button be unchecked directly. The test button still goes off, and its
        // toggled handler ignores that direction.
        QSignalBlocker b(rbProstrediOstre);
        rbProstrediOstre->setChecked(true);
    }
}

// Tests the login as it stands in the form, before saving. Where it comes from depends on the
// selected type: the global edits, the evident's edits, or the accounts of the logged-in user.
void TfrmDAVudadParams::p_TestPrihlasovacichUdaju() {
    if (rbSepnoLoginIdentita->isChecked()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Test nelze provést s tímto typem přihlášení."));
        return;
    }
    db::Database* d = TGeh::Database(false);
    QString login, heslo;
    if (rbSepnoLoginGlobal->isChecked()) {
        login = edtSepnoLogin->text();
        heslo = edtSepnoHeslo->text();
    } else if (rbSepnoLoginEvident->isChecked()) {
        login = edtSepnoLoginSubParams->text();
        heslo = edtSepnoHesloSubParams->text();
    } else {
        // The accounts belong to whoever is logged in, whatever user stands in edtUzivatel.
        const QString uzivatel = TGeh::UserLogin(false);
        bool vice = false;
        if (!TDAVudad::ExistujeUcetUzivatele(d, uzivatel, vice)) return;
        QString popis;
        // The choice is offered just when there are several accounts. The line below then covers
        // both a single account and a choice closed without a login by taking the first account.
        if (vice) TfrmDASepnoLogin::Open(true, uzivatel, login, heslo, popis, d);
        if (login.isEmpty()) TDAVudad::NactiPrvniUcetUzivatele(d, uzivatel, login, heslo, popis);
    }
    // Uses the address from the edit, so an unsaved address is tested together with an unsaved
    // login.
    TTestPrihlasovacichUdaju t(d, edtWebSluzba->text(), login, heslo);
    t.Run();
}

void TfrmDAVudadParams::p_VychoziPrihlaseni() {
    // The numbers must match those bound to LoginTyp in Vazby: 0 global, 1 user, 2 evident, 3
    // identity. With no button checked the result is 0.
    const int typ = rbSepnoLoginIdentita->isChecked() ? 3 : rbSepnoLoginEvident->isChecked() ? 2
                                                          : rbSepnoLoginUser->isChecked()     ? 1
                                                                                              : 0;
    // Written straight to the database and not into the edited clone, so closing the dialog with
    // Storno does not take it back. The entry is stored under EVERYBODY instead of a single user.
    DAdbtlm::DA_WriteDbParamInt(fvParams->Db(), QStringLiteral("EVERYBODY"), QStringLiteral("TLM"),
                                QStringLiteral("VUREV"), QStringLiteral("SepnoLoginGlobal"), typ);
    RIdiro::DA_BoxInfo(QStringLiteral("Výchozí nastavení způsobu přihlášení bylo uloženo."));
}

// --- SMTP test -------------------------------------------------------------------------------------

void TfrmDAVudadParams::p_NotifTest(bool pUzivatel) {
    // The values come from the edits of the chosen tab, saved or not. On the user's tab without
    // his own settings these are the global ones shown there.
    const QString server = (pUzivatel ? edtNotifUSmtp : edtNotifSMTP)->text().trimmed();
    bool ok = false;
    const int port = (pUzivatel ? edtNotifUPort : edtNotifPort)->text().trimmed().toInt(&ok);
    const QString login = (pUzivatel ? edtNotifULogin : edtNotifLogin)->text();
    const QString heslo = (pUzivatel ? edtNotifUHeslo : edtNotifHeslo)->text();
    const int sifr = (pUzivatel ? cmbNotifUSifrovani : cmbNotifSifrovani)->currentIndex();
    // An empty login is allowed, since a server may accept mail without one, but the user has to
    // confirm it first.
    if (login.trimmed().isEmpty() &&
        RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Není vyplněno přihlašovací jméno (login) k SMTP serveru.\r\n\r\n"
                                                    "Přejete si i přesto provést test spojení?")) != RIdiro::IDYES)
        return;
    QString zprava;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The range is checked before the cast because quint16 would wrap: 70000 would silently become
    // 4464. An unusable port is passed as 0. Encryption 1 means SSL and 2 TLS; anything else, an
    // empty selection included, means none.
    const bool vysledek = DAinet::DA_TestSmtpAccount(
        server, login.trimmed(), heslo, quint16(ok && port > 0 && port < 65536 ? port : 0),
        sifr == 1 ? DAinet::sctSSL : sifr == 2 ? DAinet::sctTLS : DAinet::sctNone, zprava, true);
    // Qt keeps override cursors on a stack, so this must match the one set above, and it comes
    // before the message boxes so that they do not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (vysledek)
        RIdiro::DA_BoxInfo(QStringLiteral("Spojení se serverem úspěšně navázáno."));
    else
        RIdiro::DA_BoxError(QStringLiteral("Při spojení došlo k chybě.\r\n\r\n") + zprava);
}
