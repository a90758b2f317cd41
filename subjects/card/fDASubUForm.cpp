// The subject card: controls, showing and the display of the loaded row.
#include "fDASubUForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "DbTime.h"
#include "ADBEdit.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fDASubUInterni.h"
#include "uComboHelper.h"
#include "uOknoNaObrazovku.h"
#include "uDelkaPole.h"
#include "uAKomponenty.h"

// Builds the subject card in code, connects its controls and fills them from the current row of
// pSet. The constructor creates and connects; the data comes later, when the first showEvent runs
// FormShow, which sets the program flags, binds the edits, applies rights, displays the row and
// then starts watching it for changes. Edits of type TADBEdit are bound to fields, while plain
// line edits, check boxes and combo boxes are filled by hand. Both done() and closeEvent() ask
// FormCloseQuery before the card closes, and m_ukladani then decides the dialog result.
std::function<void(TfrmDASubU&)> TfrmDASubU::OnShown;

// Builds the status text from the state of pSet: in Edit who changed the record last, with time
// and note in brackets; in Insert the current user and time; in other states a notice that the
// record cannot be edited. With a date and the note "sub-edit" the bracket reads "(date time,
// sub-edit)".
QString DA_TextStavuZaznamu(const QString& pUserLogin, const db::DataSet& pSet) {
    // The programs' one date and time format, in local time.
    const auto casText = [](const QDateTime& d) {
        // A stored time is a Prague time; a local one shows the wall time it holds.
        const QDateTime m = d.timeSpec() == Qt::LocalTime ? d : d.toTimeZone(db::storedTimeZone());
        return DAFormatSettings::DateToStr(m.date()) + QLatin1Char(' ') + DAFormatSettings::TimeToStr(m.time());
    };
    if (pSet.state() == db::DataSetState::Edit) {
        QString text;
        if (!pSet.isNull(QStringLiteral("ZMENIL")))
            text = QStringLiteral("Poslední změna: ") + pSet.asString(QStringLiteral("ZMENIL"));
        QString detail;
        const QVariant dat = pSet.value(QStringLiteral("DAT_ZMEN"));
        if (!dat.isNull() && dat.isValid()) detail = casText(dat.toDateTime());
        // The field is looked up first, as a data set may lack INFO_ZMEN; the time alone then
        // fills the bracket.
        if (pSet.fieldIndex(QStringLiteral("INFO_ZMEN")) >= 0) {
            const QString info = pSet.asString(QStringLiteral("INFO_ZMEN"));
            if (!info.isEmpty()) detail = detail.isEmpty() ? info : detail + QStringLiteral(", ") + info;
        }
        if (!detail.isEmpty()) text += QStringLiteral(" (") + detail + QLatin1Char(')');
        return text;
    }
    if (pSet.state() == db::DataSetState::Insert)
        return QStringLiteral("Nový záznam: ") + pUserLogin.toUpper() + QStringLiteral(" (") +
               casText(QDateTime::currentDateTime()) + QLatin1Char(')');
    return QStringLiteral("Nelze vkládat ani editovat záznam");
}

namespace SubUInterni {
// 0 means not set. The comparisons with pRegIco test for it first, or a pRegIco of 0 would match
// and switch the customer's features on.
qint32 IcoZakaznikaSap = 0;
// p_ZobrazData decrypts the stored data-box password with this key, so a password has to be
// written with the same one.
std::uint16_t KlicDatoveSchranky = 0x5A3C;
qint32 IcoZakaznikaSmlouvy = 0;
QString NazevZakaznikaSap = QStringLiteral("zákazníka s vazbou na SAP");
}  // namespace SubUInterni

namespace {

// Creates a push button owned by pParent. With a null pLayout the caller places it; without a hint
// the caption serves as the tooltip.
QPushButton* tlacitko(QWidget* pParent, QLayout* pLayout, const QString& pText, const QString& pHint = QString()) {
    auto* b = new QPushButton(pText, pParent);
    b->setToolTip(pHint.isEmpty() ? pText : pHint);
    // Push buttons in a QDialog are auto-default, so Enter pressed in an edit would click one of
    // them.
    b->setAutoDefault(false);
    if (pLayout) pLayout->addWidget(b);
    return b;
}

// Puts a caption in column 0 of the row; the field goes to column 1 and its buttons to the columns
// after it.
QLabel* popisek(QWidget* pParent, QGridLayout* pGrid, int pRadek, const QString& pText) {
    auto* l = new QLabel(pText, pParent);
    pGrid->addWidget(l, pRadek, 0);
    return l;
}

}  // namespace

// Makes an edit bound to field pPole but with no data set yet; p_SetDataSource supplies that for
// all such edits at once. The object name is "edt" plus the field, so ICO gives "edtICO". A
// pMaxDelka of 0 sets no limit.
TADBEdit* TfrmDASubU::p_Edit(QWidget* pParent, const QString& pPole, int pMaxDelka) {
    auto* e = new TADBEdit(pParent);
    e->setObjectName(QStringLiteral("edt") + pPole);
    e->SetDataField(pPole);
    if (pMaxDelka > 0) e->setMaxLength(pMaxDelka);
    return e;
}

// Creates the controls before connecting them, as connecting uses their pointers. The row is not
// displayed here: FFormShowOk false tells showEvent that FormShow still has to run.
TfrmDASubU::TfrmDASubU(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDASubU"));
    setWindowTitle(QStringLiteral("Subjekt"));
    p_VytvorOvladace();
    p_SpojOvladace();
    p_NastavPoradiATipy();
    // FormCreate
    edtNazevOO->clear();
    fvBtnTypLast = nullptr;
    fvModiMaZuzu = false;
    fvOtevriSlouceniSubjektu = false;
    FFixDesignPovolen = false;
    FFormShowOk = false;
    fvDokladySort = 0;
}

// The listener and the edits are cut off from the data set here because the members of this class
// are destroyed before the QWidget base deletes the child edits, which would otherwise outlast the
// set they point to.
TfrmDASubU::~TfrmDASubU() {
    p_PrestanSledovatZmeny();
    p_SetDataSource(nullptr);
}

// Builds the whole control tree once. Visibility by program and rights is settled later, so
// controls are created whether or not they will be shown. A TADBEdit gets its field here; a plain
// QLineEdit has none, and needs code of its own to show a value and to store it.
void TfrmDASubU::p_VytvorOvladace() {
    // A row of a panel's grid: the caption (given back in pPopisek where asked), the
    // field's edit in column 1 over pSirka columns.
    const auto radek = [this](QWidget* pParent, QGridLayout* pGrid, int pRadek, const QString& pPopis,
                              const QString& pPole, int pMaxDelka = 0, QLabel** pPopisek = nullptr,
                              int pSirka = 1) {
        QLabel* l = popisek(pParent, pGrid, pRadek, pPopis);
        if (pPopisek) *pPopisek = l;
        TADBEdit* e = p_Edit(pParent, pPole, pMaxDelka);
        if (pSirka > 1)
            pGrid->addWidget(e, pRadek, 1, 1, pSirka);
        else
            pGrid->addWidget(e, pRadek, 1);
        return e;
    };
    // The button of a row, in column 2.
    const auto tlacitkoVRadku = [](QWidget* pParent, QGridLayout* pGrid, int pRadek, const QString& pText,
                                   const QString& pHint = QString()) {
        QPushButton* b = tlacitko(pParent, nullptr, pText, pHint);
        pGrid->addWidget(b, pRadek, 2);
        return b;
    };

    // The kind, the basic data and the pages scroll where the screen is lower than the
    // card; the buttons and the status line stay in view.
    auto* hlavni = new QVBoxLayout(this);
    // Created without a parent and handed to DA_PosuvnaOblast as the scrolled content. The boxes
    // made with this as parent move under it when they are added to obsahLay.
    auto* obsah = new QWidget;
    obsah->setObjectName(QStringLiteral("pnlObsah"));
    auto* obsahLay = new QVBoxLayout(obsah);
    obsahLay->setContentsMargins(0, 0, 0, 0);
    m_oblast = uOknoNaObrazovku::DA_PosuvnaOblast(obsah, this);
    hlavni->addWidget(m_oblast, 1);

    boxTyp = new QGroupBox(QStringLiteral("Typ subjektu"), this);
    auto* typLay = new QHBoxLayout(boxTyp);
    // Radio buttons exclude one another within one parent. The six kinds under boxTyp and the pair
    // btnSid and btnPro under pnlTypPro are therefore two independent choices: btnObec and btnPro
    // can be checked together.
    btnFirma = new QRadioButton(QStringLiteral("Firma"), boxTyp);
    btnObec = new QRadioButton(QStringLiteral("Obec"), boxTyp);
    btnZahranicni = new QRadioButton(QStringLiteral("Zahraniční subjekt"), boxTyp);
    btnObcan = new QRadioButton(QStringLiteral("Občan bez IČO"), boxTyp);
    btnObcaneObce = new QRadioButton(QStringLiteral("Občané obce"), boxTyp);
    btnFirmaBezIc = new QRadioButton(QStringLiteral("Firma bez IČO"), boxTyp);
    for (auto* r : {btnFirma, btnObec, btnZahranicni, btnObcan, btnObcaneObce, btnFirmaBezIc}) typLay->addWidget(r);
    obsahLay->addWidget(boxTyp);

    boxBasic = new QGroupBox(QStringLiteral("Základní údaje"), this);
    auto* basicLay = new QVBoxLayout(boxBasic);
    obsahLay->addWidget(boxBasic);

    // Seat or establishment.
    pnlTypPro = new QWidget(boxBasic);
    auto* typProLay = new QHBoxLayout(pnlTypPro);
    btnSid = new QRadioButton(QStringLiteral("Sídlo"), pnlTypPro);
    btnPro = new QRadioButton(QStringLiteral("Provozovna"), pnlTypPro);
    typProLay->addWidget(btnSid);
    typProLay->addWidget(btnPro);
    basicLay->addWidget(pnlTypPro);

    // Firm.
    pnlFirma = new QWidget(boxBasic);
    auto* fg = new QGridLayout(pnlFirma);
    edtIco = radek(pnlFirma, fg, 0, QStringLiteral("IČO"), QStringLiteral("ICO"), 8, &labIco);
    edtIco->SetCharType(TCharType::ctIntegerUnsigned);
    auto* icoBtns = new QHBoxLayout;
    btnSidlo = tlacitko(pnlFirma, icoBtns, QStringLiteral("..."), QStringLiteral("Číselník sídel"));
    btnDic = tlacitko(pnlFirma, icoBtns, QStringLiteral("DIČ"), QStringLiteral("Dosazení DIČ podle IČO"));
    btnDicAres = tlacitko(pnlFirma, icoBtns, QStringLiteral("ARES"), QStringLiteral("Kontrola DIČ v ARES"));
    btnIszrFirma = tlacitko(pnlFirma, icoBtns, QStringLiteral("ISZR"), QStringLiteral("Načíst z ISZR"));
    btnDunsel = tlacitko(pnlFirma, icoBtns, QStringLiteral("DUNSEL"), QStringLiteral("Vyhledat v DUNSEL"));
    btnAres = tlacitko(pnlFirma, icoBtns, QStringLiteral("ARES"), QStringLiteral("Načíst z ARES"));
    fg->addLayout(icoBtns, 0, 2);
    edtDIC = radek(pnlFirma, fg, 1, QStringLiteral("DIČ"), QStringLiteral("DIC"), 14, &labDIC);
    edtNazev1 = radek(pnlFirma, fg, 2, QStringLiteral("Název"), QStringLiteral("NAZEV1"), 255, nullptr, 2);
    edtNazev2 =
        radek(pnlFirma, fg, 3, QStringLiteral("Doplňující název"), QStringLiteral("NAZEV2"), 255, nullptr, 2);
    edtIdentifikator = radek(pnlFirma, fg, 4, QStringLiteral("Identifikátor"), QStringLiteral("IDENTBEZIC"), 12,
                             &lblIdentifikator);
    edtKodOkec = radek(pnlFirma, fg, 5, QStringLiteral("CZ-NACE"), QStringLiteral("KOD_OKEC"), 11, &labKodOkec);
    btnOkec = tlacitkoVRadku(pnlFirma, fg, 5, QStringLiteral("..."), QStringLiteral("Číselník CZ-NACE"));
    basicLay->addWidget(pnlFirma);

    // Establishment identifiers.
    pnlPro = new QWidget(boxBasic);
    auto* pg = new QGridLayout(pnlPro);
    lblTypIdentifikatoru = popisek(pnlPro, pg, 0, QStringLiteral("Typ identifikátoru"));
    cmbTypOznaceniProvozu = new QComboBox(pnlPro);
    pg->addWidget(cmbTypOznaceniProvozu, 0, 1);
    lblIdentifikatorCaption = popisek(pnlPro, pg, 1, QStringLiteral("IČZ"));
    auto* identLay = new QHBoxLayout;
    // Five edits share the cell behind one caption; the kind of identifier is chosen in
    // cmbTypOznaceniProvozu.
    edtICZ = p_Edit(pnlPro, QStringLiteral("ICZ"), 8);
    edtICP = p_Edit(pnlPro, QStringLiteral("ICP"), 10);
    edtIntICP = p_Edit(pnlPro, QStringLiteral("INTERNI_ICP"), 12);
    edtICS = p_Edit(pnlPro, QStringLiteral("ICS"), 8);
    edtICOB = p_Edit(pnlPro, QStringLiteral("ICOB"), 8);
    for (auto* e : {edtICZ, edtICP, edtIntICP, edtICS, edtICOB}) identLay->addWidget(e);
    // Named again because the field is INTERNI_ICP, which made p_Edit call it "edtINTERNI_ICP";
    // the name table at the end has no entry for it.
    edtIntICP->setObjectName(QStringLiteral("edtIntICP"));
    pg->addLayout(identLay, 1, 1);
    auto* identBtns = new QHBoxLayout;
    btnIczIcpDunsel = tlacitko(pnlPro, identBtns, QStringLiteral("..."), QStringLiteral("Vyhledat v DUNSEL"));
    btnOrpSop = tlacitko(pnlPro, identBtns, QStringLiteral("Kód ORP"), QStringLiteral("Dosadit kód ORP/SOP podle ZÚJ"));
    btnIczRZ = tlacitko(pnlPro, identBtns, QStringLiteral("Načíst z RZ"));
    btnCinnostORP = tlacitko(pnlPro, identBtns, QStringLiteral("Činnost na ORP"));
    pg->addLayout(identBtns, 1, 2);
    edtKodPro = radek(pnlPro, pg, 2, QStringLiteral("Číslo provozu"), QStringLiteral("KOD_PRO"), 12, &labKodPro);
    cbPodleIczIcp = new QCheckBox(QStringLiteral("Podle Identifikátoru"), pnlPro);
    pg->addWidget(cbPodleIczIcp, 2, 2);
    basicLay->addWidget(pnlPro);

    // Person.
    pnlOsoba = new QWidget(boxBasic);
    auto* og = new QGridLayout(pnlOsoba);
    edtJmeno = radek(pnlOsoba, og, 0, QStringLiteral("Jméno"), QStringLiteral("JMENO"), 40);
    edtPrijmeni = radek(pnlOsoba, og, 1, QStringLiteral("Příjmení"), QStringLiteral("PRIJMENI"), 40);
    btnIszrObcan = tlacitkoVRadku(pnlOsoba, og, 1, QStringLiteral("ISZR"), QStringLiteral("Načíst z ISZR"));
    popisek(pnlOsoba, og, 2, QStringLiteral("Titul před / za"));
    auto* titLay = new QHBoxLayout;
    edtTitulP = p_Edit(pnlOsoba, QStringLiteral("TITULP"), 20);
    edtTitulZ = p_Edit(pnlOsoba, QStringLiteral("TITULZ"), 20);
    titLay->addWidget(edtTitulP);
    titLay->addWidget(edtTitulZ);
    og->addLayout(titLay, 2, 1);
    lblRC = popisek(pnlOsoba, og, 3, QStringLiteral("Rodné číslo"));
    auto* rcLay = new QHBoxLayout;
    edtRC1 = p_Edit(pnlOsoba, QStringLiteral("RC1"), 6);
    lblRCLomitko = new QLabel(QStringLiteral("/"), pnlOsoba);
    // p_NastavRC narrows this to 4 characters when the card is shown.
    edtRC2 = p_Edit(pnlOsoba, QStringLiteral("RC2"), 6);
    rcLay->addWidget(edtRC1);
    rcLay->addWidget(lblRCLomitko);
    rcLay->addWidget(edtRC2);
    og->addLayout(rcLay, 3, 1);
    edtDatNaroz =
        radek(pnlOsoba, og, 4, QStringLiteral("Datum narození"), QStringLiteral("DATNAROZ"), 0, &labDatNaroz);
    edtDatNaroz->SetCharType(TCharType::ctDate);
    edtObcanka = radek(pnlOsoba, og, 5, QStringLiteral("Průkaz"), QStringLiteral("OBCANKA"), 12);
    boxTypPrukazu = new QComboBox(pnlOsoba);
    // Editable, so a type outside the list can be typed; p_ZobrazData turns this off when
    // FIsZakazkaMhmp is set.
    boxTypPrukazu->setEditable(true);
    og->addWidget(boxTypPrukazu, 5, 2);
    btnSeznamPrukazu = tlacitko(pnlOsoba, nullptr, QStringLiteral("..."), QStringLiteral("Seznam průkazů"));
    og->addWidget(btnSeznamPrukazu, 5, 3);
    basicLay->addWidget(pnlOsoba);

    // Citizens of a municipality.
    pnlObcanObce = new QWidget(boxBasic);
    auto* ooLay = new QHBoxLayout(pnlObcanObce);
    ooLay->addWidget(new QLabel(QStringLiteral("Název se vyplňuje automaticky dle ZÚJ"), pnlObcanObce));
    edtNazevOO = new QLineEdit(pnlObcanObce);
    edtNazevOO->setReadOnly(true);
    ooLay->addWidget(edtNazevOO);
    basicLay->addWidget(pnlObcanObce);

    // Pages.
    pcSub = new QTabWidget(this);
    obsahLay->addWidget(pcSub, 1);
    tsAdr = new QWidget;
    auto* ag = new QGridLayout(tsAdr);
    edtUlice = radek(tsAdr, ag, 0, QStringLiteral("Ulice"), QStringLiteral("ULICE"), 60);
    btnUlice = tlacitkoVRadku(tsAdr, ag, 0, QStringLiteral("..."), QStringLiteral("Seznam UIR-ADR"));
    edtObec = radek(tsAdr, ag, 1, QStringLiteral("Obec"), QStringLiteral("OBEC"), 48);
    btnObec1 = tlacitkoVRadku(tsAdr, ag, 1, QStringLiteral("..."), QStringLiteral("Seznam UIR-ADR"));
    edtPsc = radek(tsAdr, ag, 2, QStringLiteral("PSČ"), QStringLiteral("PSC"), 5);
    btnPsc = tlacitkoVRadku(tsAdr, ag, 2, QStringLiteral("..."), QStringLiteral("Seznam obcí a PSČ"));
    lblZUJ = popisek(tsAdr, ag, 3, QStringLiteral("Základní územní jednotka (NUTS5)"));
    auto* zujLay = new QHBoxLayout;
    edtZujKod = p_Edit(tsAdr, QStringLiteral("NUTS5"), 6);
    edtZujNaz = new QLineEdit(tsAdr);
    edtZujNaz->setReadOnly(true);
    uAKomponenty::ShowStartWhenReadOnly(edtZujNaz);
    zujLay->addWidget(edtZujKod);
    zujLay->addWidget(edtZujNaz);
    ag->addLayout(zujLay, 3, 1);
    btnZuj = tlacitkoVRadku(tsAdr, ag, 3, QStringLiteral("..."), QStringLiteral("Seznam ZÚJ"));
    popisek(tsAdr, ag, 4, QStringLiteral("Stát"));
    auto* statLay = new QHBoxLayout;
    edtStatKod = p_Edit(tsAdr, QStringLiteral("KOD_STAT"), 2);
    edtStatNaz = new QLineEdit(tsAdr);
    edtStatNaz->setReadOnly(true);
    statLay->addWidget(edtStatKod);
    statLay->addWidget(edtStatNaz);
    ag->addLayout(statLay, 4, 1);
    auto* statBtns = new QHBoxLayout;
    btnStat = tlacitko(tsAdr, statBtns, QStringLiteral("..."), QStringLiteral("Seznam států"));
    btnStatDel = tlacitko(tsAdr, statBtns, QStringLiteral("X"), QStringLiteral("Smazat stát"));
    ag->addLayout(statBtns, 4, 2);
    popisek(tsAdr, ag, 5, QStringLiteral("Telefon / Fax"));
    auto* telLay = new QHBoxLayout;
    edtTel = p_Edit(tsAdr, QStringLiteral("TEL"), 40);
    edtFax = p_Edit(tsAdr, QStringLiteral("FAX"), 40);
    telLay->addWidget(edtTel);
    telLay->addWidget(edtFax);
    ag->addLayout(telLay, 5, 1);
    edtMail = radek(tsAdr, ag, 6, QStringLiteral("E-mail"), QStringLiteral("MAIL"), 100);
    btnMail = tlacitkoVRadku(tsAdr, ag, 6, QStringLiteral("@"), QStringLiteral("Poslat e-mail"));
    edtWeb = radek(tsAdr, ag, 7, QStringLiteral("Web"), QStringLiteral("WEB"), 100);
    btnWeb = tlacitkoVRadku(tsAdr, ag, 7, QStringLiteral("www"), QStringLiteral("Otevřít odkaz v prohlížeči"));
    btnShowMap = tlacitkoVRadku(tsAdr, ag, 8, QStringLiteral("Mapa"), QStringLiteral("Zobrazit adresu na mapě"));
    pcSub->addTab(tsAdr, QStringLiteral("Adresa"));

    tsZas = new QWidget;
    auto* zg = new QGridLayout(tsZas);
    edtNazev1F = radek(tsZas, zg, 0, QStringLiteral("Název"), QStringLiteral("NAZEV1F"), 255);
    edtNazev2F = radek(tsZas, zg, 1, QStringLiteral("Doplňující název"), QStringLiteral("NAZEV2F"), 255);
    edtZUlice = radek(tsZas, zg, 2, QStringLiteral("Ulice"), QStringLiteral("ULICEF"), 60);
    btnUliceF = tlacitkoVRadku(tsZas, zg, 2, QStringLiteral("..."), QStringLiteral("Seznam UIR-ADR"));
    edtZObec = radek(tsZas, zg, 3, QStringLiteral("Obec"), QStringLiteral("OBECF"), 48);
    btnObecF = tlacitkoVRadku(tsZas, zg, 3, QStringLiteral("..."), QStringLiteral("Seznam UIR-ADR"));
    edtZPsc = radek(tsZas, zg, 4, QStringLiteral("PSČ"), QStringLiteral("PSCF"), 5);
    btnPscF = tlacitkoVRadku(tsZas, zg, 4, QStringLiteral("..."), QStringLiteral("Seznam obcí a PSČ"));
    btnShowMapF = tlacitkoVRadku(tsZas, zg, 5, QStringLiteral("Mapa"), QStringLiteral("Zobrazit adresu na mapě"));
    pcSub->addTab(tsZas, QStringLiteral("Zasílací adresa"));

    tsEf = new QWidget;
    auto* efLay = new QVBoxLayout(tsEf);
    grpElFakturace = new QGroupBox(QStringLiteral("Elektronická fakturace"), tsEf);
    // While the group is unchecked Qt disables its contents, but the check boxes and the address
    // inside keep their values.
    grpElFakturace->setCheckable(true);
    auto* efg = new QHBoxLayout(grpElFakturace);
    chkElFakturacePDF = new QCheckBox(QStringLiteral("PDF"), grpElFakturace);
    chkElFakturaceISDOC = new QCheckBox(QStringLiteral("ISDOC"), grpElFakturace);
    edtElFakturaceAdresa = new QLineEdit(grpElFakturace);
    // This edit has no field binding, so its limit is set here with the column's name, and
    // p_ZobrazData fills in its text.
    uAKomponenty::SetMaxLength(edtElFakturaceAdresa, 100, QStringLiteral("SUBJEKT.EF_ADRESA"));
    efg->addWidget(chkElFakturacePDF);
    efg->addWidget(chkElFakturaceISDOC);
    efg->addWidget(edtElFakturaceAdresa);
    btnElFakturacePropis = tlacitko(grpElFakturace, efg, QStringLiteral("Provozovny"),
                                    QStringLiteral("Nastaví zvolené parametry všem provozovnám daného sídla"));
    efLay->addWidget(grpElFakturace);
    grpElDokumenty = new QGroupBox(QStringLiteral("Elektronické dokumenty"), tsEf);
    grpElDokumenty->setCheckable(true);
    auto* edg = new QHBoxLayout(grpElDokumenty);
    chkElDokumentyPDF = new QCheckBox(QStringLiteral("PDF"), grpElDokumenty);
    edtElDokumentyAdresa = new QLineEdit(grpElDokumenty);
    uAKomponenty::SetMaxLength(edtElDokumentyAdresa, 100, QStringLiteral("SUBJEKT.ED_ADRESA"));
    edg->addWidget(chkElDokumentyPDF);
    edg->addWidget(edtElDokumentyAdresa);
    btnElDokumentyPropis = tlacitko(grpElDokumenty, edg, QStringLiteral("Provozovny"),
                                    QStringLiteral("Nastaví zvolené parametry všem provozovnám daného sídla"));
    efLay->addWidget(grpElDokumenty);
    pcSub->addTab(tsEf, QStringLiteral("El. dokumenty"));

    tsDatSchr = new QWidget;
    auto* dg = new QGridLayout(tsDatSchr);
    popisek(tsDatSchr, dg, 0, QStringLiteral("ID"));
    edtID = new QLineEdit(tsDatSchr);
    dg->addWidget(edtID, 0, 1);
    popisek(tsDatSchr, dg, 1, QStringLiteral("Heslo"));
    edtHeslo = new QLineEdit(tsDatSchr);
    edtHeslo->setEchoMode(QLineEdit::Password);
    dg->addWidget(edtHeslo, 1, 1);
    popisek(tsDatSchr, dg, 2, QStringLiteral("Certifikát"));
    edtCertifikat = new QLineEdit(tsDatSchr);
    dg->addWidget(edtCertifikat, 2, 1);
    btnDatSchrankyOpen = tlacitkoVRadku(tsDatSchr, dg, 2, QStringLiteral("..."), QStringLiteral("Seznam kontaktů"));
    popisek(tsDatSchr, dg, 3, QStringLiteral("Věc"));
    edtVec = new QLineEdit(tsDatSchr);
    dg->addWidget(edtVec, 3, 1);
    pcSub->addTab(tsDatSchr, QStringLiteral("Datová schránka"));

    tsDalsi = new QWidget;
    auto* xg = new QGridLayout(tsDalsi);
    edtZnak = radek(tsDalsi, xg, 0, QStringLiteral("Znak"), QStringLiteral("ZNAK"), 1, &labZnak);
    edtInterKod = radek(tsDalsi, xg, 1, QStringLiteral("Interní kód"), QStringLiteral("KOD_INTER"), 16, &lblInterKod);
    edtPozn = radek(tsDalsi, xg, 2, QStringLiteral("Poznámka"), QStringLiteral("POZN"), 80);
    edtSapID = radek(tsDalsi, xg, 3, QStringLiteral("ID SAP"), QStringLiteral("ID_SAPSUBJEKT"), 10, &lblSapId);
    btnDelSap = tlacitkoVRadku(tsDalsi, xg, 3, QStringLiteral("Vymazání SAP"));
    popisek(tsDalsi, xg, 4, QStringLiteral("Variabilní symbol"));
    edtVarSym = new QLineEdit(tsDalsi);
    edtVarSym->setMaxLength(10);
    xg->addWidget(edtVarSym, 4, 1);
    // The account has two panels: a choice from a list in pnlUcet, and two bound edits for account
    // and bank code in pnlUcetSingle.
    pnlUcet = new QWidget(tsDalsi);
    auto* ucLay = new QHBoxLayout(pnlUcet);
    ucLay->addWidget(new QLabel(QStringLiteral("Výchozí číslo účtu"), pnlUcet));
    boxUcet = new QComboBox(pnlUcet);
    ucLay->addWidget(boxUcet);
    btnBanka = tlacitko(pnlUcet, ucLay, QStringLiteral("..."), QStringLiteral("Výběr účtu (F9)"));
    xg->addWidget(pnlUcet, 5, 0, 1, 3);
    pnlUcetSingle = new QWidget(tsDalsi);
    auto* us = new QHBoxLayout(pnlUcetSingle);
    us->addWidget(new QLabel(QStringLiteral("Účet / kód banky"), pnlUcetSingle));
    edtUcet = p_Edit(pnlUcetSingle, QStringLiteral("UCET"), 22);
    edtKodBan = p_Edit(pnlUcetSingle, QStringLiteral("KOD_BAN"), 4);
    us->addWidget(edtUcet);
    us->addWidget(edtKodBan);
    btnBan = tlacitko(pnlUcetSingle, us, QStringLiteral("..."), QStringLiteral("Seznam bankovních ústavů"));
    xg->addWidget(pnlUcetSingle, 6, 0, 1, 3);
    lblNadoby = popisek(tsDalsi, xg, 7, QStringLiteral("Počet nádob na příjemce pro více původců / plátců"));
    edtNadoby = new QLineEdit(tsDalsi);
    xg->addWidget(edtNadoby, 7, 1);
    lblPredavajici = popisek(tsDalsi, xg, 8, QStringLiteral("Skrýt"));
    chkPredavajici = new QCheckBox(QStringLiteral("Skrýt"), tsDalsi);
    chkPredavajici->setToolTip(QStringLiteral("Subjekt bude skrytý"));
    xg->addWidget(chkPredavajici, 8, 1);
    edtOznEvid = radek(tsDalsi, xg, 9, QStringLiteral("Označení evidence"), QStringLiteral("OZNEVID"), 1);
    edtExtIdent = radek(tsDalsi, xg, 10, QStringLiteral("Externí identifikátor"), QStringLiteral("EXT_IDENT"), 50);
    pcSub->addTab(tsDalsi, QStringLiteral("Další údaje"));

    tsSklad = new QWidget;
    auto* sg = new QGridLayout(tsSklad);
    popisek(tsSklad, sg, 0, QStringLiteral("Výchozí předávající osoba na výkupkách a výdejkách"));
    edtPoNazev = new QLineEdit(tsSklad);
    edtPoNazev->setReadOnly(true);
    sg->addWidget(edtPoNazev, 0, 1);
    auto* poBtns = new QHBoxLayout;
    btnPoLov = tlacitko(tsSklad, poBtns, QStringLiteral("..."), QStringLiteral("Seznam subjektů (F9)"));
    btnPoDel = tlacitko(tsSklad, poBtns, QStringLiteral("X"), QStringLiteral("Seznam subjektů (F9)"));
    sg->addLayout(poBtns, 0, 2);
    pcSub->addTab(tsSklad, QStringLiteral("Sklad odpadů"));

    auto* dole = new QHBoxLayout;
    btnHelp = tlacitko(this, dole, QStringLiteral("Nápověda"));
    dole->addStretch();
    btnOK = tlacitko(this, dole, QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, dole, QStringLiteral("Storno"));
    hlavni->addLayout(dole);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    hlavni->addWidget(StatusBar1);

    // Names of the controls, for pFocusNaKomponentu.
    const std::pair<QObject*, const char*> jmena[] = {
        {edtIco, "edtIco"}, {edtNazev1, "edtNazev1"}, {edtNazev2, "edtNazev2"}, {edtDIC, "edtDIC"},
        {edtIdentifikator, "edtIdentifikator"}, {edtKodOkec, "edtKodOkec"}, {edtKodPro, "edtKodPro"},
        {edtICZ, "edtICZ"}, {edtICP, "edtICP"}, {edtICS, "edtICS"}, {edtICOB, "edtICOB"},
        {edtJmeno, "edtJmeno"}, {edtPrijmeni, "edtPrijmeni"}, {edtObcanka, "edtObcanka"},
        {edtUlice, "edtUlice"}, {edtObec, "edtObec"}, {edtPsc, "edtPsc"}, {edtZujKod, "edtZujKod"},
        {edtStatKod, "edtStatKod"}, {edtMail, "edtMail"}, {edtWeb, "edtWeb"}, {edtTel, "edtTel"},
        {edtVarSym, "edtVarSym"}, {edtPozn, "edtPozn"}, {edtUcet, "edtUcet"}, {edtKodBan, "edtKodBan"},
        {boxTypPrukazu, "boxTypPrukazu"}, {cmbTypOznaceniProvozu, "cmbTypOznaceniProvozu"},
        {tsAdr, "tsAdr"}, {tsZas, "tsZas"}, {tsEf, "tsEf"}, {tsDatSchr, "tsDatSchr"}, {tsDalsi, "tsDalsi"},
        {tsSklad, "tsSklad"}, {edtFax, "edtFax"}, {edtZujNaz, "edtZujNaz"}, {edtStatNaz, "edtStatNaz"},
        {btnSidlo, "btnSidlo"}, {btnDic, "btnDic"}, {btnDicAres, "btnDicAres"}, {btnIszrFirma, "btnIszrFirma"},
        {btnDunsel, "btnDunsel"}, {btnAres, "btnAres"}, {btnOkec, "btnOkec"}, {btnIczIcpDunsel, "btnIczIcpDunsel"},
        {btnOrpSop, "btnOrpSop"}, {btnIczRZ, "btnIczRZ"}, {btnCinnostORP, "btnCinnostORP"},
        {btnIszrObcan, "btnIszrObcan"}, {btnSeznamPrukazu, "btnSeznamPrukazu"}, {btnUlice, "btnUlice"},
        {btnObec1, "btnObec1"}, {btnPsc, "btnPsc"}, {btnZuj, "btnZuj"}, {btnStat, "btnStat"},
        {btnStatDel, "btnStatDel"}, {btnMail, "btnMail"}, {btnWeb, "btnWeb"}, {btnShowMap, "btnShowMap"},
        {btnUliceF, "btnUliceF"}, {btnObecF, "btnObecF"}, {btnPscF, "btnPscF"}, {btnShowMapF, "btnShowMapF"},
        {btnDatSchrankyOpen, "btnDatSchrankyOpen"}, {btnDelSap, "btnDelSap"}, {btnBanka, "btnBanka"},
        {btnBan, "btnBan"}, {btnPoLov, "btnPoLov"}, {btnPoDel, "btnPoDel"}, {btnHelp, "btnHelp"}, {btnOK, "btnOK"},
        {btnStorno, "btnStorno"}};
    // These names replace the ones given by p_Edit, since a field and its control may be called
    // differently: edtZujKod is bound to NUTS5 and was "edtNUTS5". p_FocusNaKomponentu searches by
    // object name, so a new control that a caller should be able to focus needs a matching name.
    for (const auto& [o, n] : jmena) o->setObjectName(QString::fromLatin1(n));
}

// Connects user actions to handlers. The signals are chosen so that filling the card from code
// stays quiet: textEdited, clicked and activated are not emitted by setText, setChecked or
// setCurrentIndex. With textChanged on the ordinary edits, displaying a row would look like
// editing it.
void TfrmDASubU::p_SpojOvladace() {
    for (auto* r : {btnFirma, btnObec, btnZahranicni, btnObcan, btnObcaneObce, btnFirmaBezIc})
        guard::connect(DAlog::lcSubjects(), r, &QRadioButton::clicked, this, [this] { btnClick(); });
    guard::connect(DAlog::lcSubjects(), btnSid, &QRadioButton::clicked, this, [this] { btnSidClick(); });
    guard::connect(DAlog::lcSubjects(), btnPro, &QRadioButton::clicked, this, [this] { btnSidClick(); });
    guard::connect(DAlog::lcSubjects(), cbPodleIczIcp, &QCheckBox::clicked, this,
                   [this] { cbPodleIczIcpClick(); });
    guard::connect(DAlog::lcSubjects(), cmbTypOznaceniProvozu, QOverload<int>::of(&QComboBox::activated),
                   this, [this](int) { cmbTypOznaceniProvozuChange(); });
    const QList<TADBEdit*> beznaEditace = {edtIco, edtNazev1, edtNazev2, edtDIC, edtIdentifikator, edtKodOkec,
                                           edtKodPro, edtJmeno, edtPrijmeni, edtTitulP, edtTitulZ, edtRC1,
                                           edtRC2, edtDatNaroz, edtObcanka, edtUlice, edtObec, edtPsc,
                                           edtStatKod, edtTel, edtFax, edtMail, edtWeb, edtNazev1F, edtNazev2F,
                                           edtZUlice, edtZObec, edtZPsc, edtZnak, edtInterKod, edtPozn,
                                           edtSapID, edtKodBan, edtUcet, edtOznEvid, edtExtIdent};
    for (TADBEdit* e : beznaEditace)
        guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textEdited, this, [this, e] { edtChange(e); });
    for (QLineEdit* e : {edtVarSym, edtNadoby, edtElFakturaceAdresa, edtElDokumentyAdresa, edtID, edtHeslo,
                         edtCertifikat, edtVec})
        guard::connect(DAlog::lcSubjects(), e, &QLineEdit::textEdited, this, [this, e] { edtChange(e); });
    guard::connect(DAlog::lcSubjects(), edtICZ, &QLineEdit::textEdited, this,
                   [this] { edtIdentChange(true); });
    guard::connect(DAlog::lcSubjects(), edtICS, &QLineEdit::textEdited, this,
                   [this] { edtIdentChange(true); });
    guard::connect(DAlog::lcSubjects(), edtICOB, &QLineEdit::textEdited, this,
                   [this] { edtIdentChange(true); });
    guard::connect(DAlog::lcSubjects(), edtIntICP, &QLineEdit::textEdited, this,
                   [this] { edtIdentChange(true); });
    // ICP is the one identifier that passes false; the other four pass true.
    guard::connect(DAlog::lcSubjects(), edtICP, &QLineEdit::textEdited, this,
                   [this] { edtIdentChange(false); });
    for (TADBEdit* e : {edtICZ, edtICP, edtIntICP, edtICS, edtICOB}) e->OnExit = [this](TADBEdit&) { edtIdentExit(); };
    edtKodPro->OnExit = [this](TADBEdit&) { edtKodProExit(); };
    edtKodBan->OnExit = [this](TADBEdit&) { edtKodBanExit(); };
    // Unlike textEdited, textChanged also fires when code sets the text, so this handler and the
    // one for edtZujNaz run during p_ZobrazData and after a value is filled in by code.
    guard::connect(DAlog::lcSubjects(), edtZujKod, &QLineEdit::textChanged, this,
                   [this] { edtZujKodChange(); });
    guard::connect(DAlog::lcSubjects(), edtZujNaz, &QLineEdit::textChanged, this,
                   [this] { edtZujNazChange(); });
    // The buttons that run a handler of their own.
    const std::pair<QPushButton*, void (TfrmDASubU::*)()> kliky[] = {
        {btnDic, &TfrmDASubU::btnDicClick}, {btnDelSap, &TfrmDASubU::btnDelSapClick},
        {btnZuj, &TfrmDASubU::btnZujClick}, {btnStat, &TfrmDASubU::btnStatClick},
        {btnStatDel, &TfrmDASubU::btnStatDelClick}, {btnBan, &TfrmDASubU::btnBanClick},
        {btnOkec, &TfrmDASubU::btnOkecClick}, {btnSidlo, &TfrmDASubU::btnSidloClick},
        {btnOrpSop, &TfrmDASubU::btnOrpSopClick}, {btnPoLov, &TfrmDASubU::btnPoLovClick},
        {btnPoDel, &TfrmDASubU::btnPoDelClick}, {btnDunsel, &TfrmDASubU::btnDunselClick},
        {btnIczIcpDunsel, &TfrmDASubU::btnIczIcpDunselClick}, {btnIczRZ, &TfrmDASubU::btnIczRZClick},
        {btnAres, &TfrmDASubU::btnAresClick}, {btnDicAres, &TfrmDASubU::btnDicAresClick},
        {btnIszrFirma, &TfrmDASubU::btnIszrFirmaClick}, {btnIszrObcan, &TfrmDASubU::btnIszrObcanClick},
        {btnSeznamPrukazu, &TfrmDASubU::btnSeznamPrukazuClick}, {btnHelp, &TfrmDASubU::btnHelpClick},
        {btnWeb, &TfrmDASubU::btnWebClick}, {btnMail, &TfrmDASubU::btnMailClick},
        {btnDatSchrankyOpen, &TfrmDASubU::btnDatSchrankyOpenClick},
        {btnCinnostORP, &TfrmDASubU::btnCinnostORPClick}, {btnBanka, &TfrmDASubU::btnBankaClick}};
    // Calls the member function stored in the table. h is copied by an init-capture because C++17
    // does not let a lambda capture a structured binding by name.
    for (const auto& [b, h] : kliky)
        guard::connect(DAlog::lcSubjects(), b, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
    // The first flag stands for the mailing address, the second for the street button: btnUliceF
    // passes true and true, btnObec1 false and false.
    guard::connect(DAlog::lcSubjects(), btnObec1, &QPushButton::clicked, this,
                   [this] { btnObec1Click(false, false); });
    guard::connect(DAlog::lcSubjects(), btnUlice, &QPushButton::clicked, this,
                   [this] { btnObec1Click(false, true); });
    guard::connect(DAlog::lcSubjects(), btnObecF, &QPushButton::clicked, this,
                   [this] { btnObec1Click(true, false); });
    guard::connect(DAlog::lcSubjects(), btnUliceF, &QPushButton::clicked, this,
                   [this] { btnObec1Click(true, true); });
    guard::connect(DAlog::lcSubjects(), btnPsc, &QPushButton::clicked, this, [this] { btnPscClick(false); });
    guard::connect(DAlog::lcSubjects(), btnPscF, &QPushButton::clicked, this, [this] { btnPscClick(true); });
    guard::connect(DAlog::lcSubjects(), btnShowMap, &QPushButton::clicked, this,
                   [this] { btnShowMapClick(false); });
    guard::connect(DAlog::lcSubjects(), btnShowMapF, &QPushButton::clicked, this,
                   [this] { btnShowMapClick(true); });
    // One handler serves both groups: false for invoicing, true for documents.
    guard::connect(DAlog::lcSubjects(), btnElFakturacePropis, &QPushButton::clicked, this,
                   [this] { btnElFakturacePropisClick(false); });
    guard::connect(DAlog::lcSubjects(), btnElDokumentyPropis, &QPushButton::clicked, this,
                   [this] { btnElFakturacePropisClick(true); });
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
}

// Tells whether a control is meant to be seen, even on a page that is not open; isVisible() would
// be false for everything on a background page. For edtNadoby the walk goes up through tsDalsi and
// pcSub to the card and fails at the first hidden widget or hidden tab. p_ZobrazData relies on it
// to skip what p_NastavPrava hid.
bool TfrmDASubU::p_Vid(const QWidget* pWidget) const {
    // Visible as the layout left it: a page counts by its tab, whichever page is current.
    if (!pWidget) return false;
    for (const QWidget* w = pWidget; w && w != this; w = w->parentWidget()) {
        const int i = pcSub->indexOf(const_cast<QWidget*>(w));
        if (i >= 0) {
            if (!pcSub->isTabVisible(i)) return false;
            // The tab widget hides the pages that are not current, so isHidden() must not be asked
            // about the page itself.
            continue;
        }
        if (w->isHidden()) return false;
    }
    return true;
}

void TfrmDASubU::p_NaStranuAdresa() { pcSub->setCurrentWidget(tsAdr); }

// Walks up the parents until one is a page of pcSub, however deep the control lies in panels. For
// a control outside the pages the current page stays.
void TfrmDASubU::p_Fokus(QWidget* pWidget) {
    if (!pWidget) return;
    // The page of the control first, so that it can take the focus.
    for (QWidget* w = pWidget->parentWidget(); w; w = w->parentWidget()) {
        const int i = pcSub->indexOf(w);
        if (i >= 0) {
            pcSub->setCurrentIndex(i);
            break;
        }
    }
    RIdiro::DA_SafeSetFocus(pWidget);
}

// Chooses where code lists, parameters and bans are read: pDbTlm when FIsImport is set and that
// database was given, otherwise the card's own. FormShow sets FIsImport, so the answer is settled
// from that point on.
db::Database* TfrmDASubU::p_DbCiselniky() const {
    return (FIsImport && fvParam.pDbTlm) ? fvParam.pDbTlm : pDb;
}

// ---------------------------------------------------------------------------
// Showing

void TfrmDASubU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // FormShow runs from here once: FFormShowOk blocks it after it has finished, and m_zobrazovani
    // blocks a second show event that arrives while it is still running.
    if (!m_zobrazovani && !FFormShowOk) {
        m_zobrazovani = true;
        FormShow();
        m_zobrazovani = false;
        // The layout of the kind is known now: the card takes the size it asks for, as
        // far as the screen allows.
        uOknoNaObrazovku::DA_VelikostNaObrazovku(this, m_oblast);
        // Long names and addresses of the record shown whole as far as the screen allows.
        uOknoNaObrazovku::DA_SirkaPodleTextu(this);
        // The zero timer lets this show event finish before the hook runs; with this as context,
        // the call is dropped if the card is destroyed first.
        if (OnShown)
            QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcSubjects(), [this] { OnShown(*this); }));
    }
}

// Prepares and displays the current row. The order matters: the program flags come first because
// p_DbCiselniky and p_NastavPrava use them, the identifier kinds are filled before p_ZobrazData
// selects one, and rights come before the data because p_ZobrazData leaves out hidden controls.
// Change tracking starts after the display, so filling the card does not count as an edit.
void TfrmDASubU::FormShow() {
    // The earlier value is put back at the end: when showEvent is the caller, the flag stays true
    // until showEvent itself clears it.
    const bool zobrazovani = m_zobrazovani;
    m_zobrazovani = true;
    pcSub->setCurrentWidget(tsZas);
    pcSub->setCurrentWidget(tsAdr);
    FIsImport = DIdedi::DA_DbMaIdSubTlm(pDb);
    FIsOlm = fvParam.pProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0;
    FIsBrasa = fvParam.pProg.compare(QLatin1String("BRASA"), Qt::CaseInsensitive) == 0;
    FDUNSELPristupny = fvParam.pDunselVisible && fvParam.pDbDunsel;
    FIsZakazkaMhmp = false;
    if (fvParam.pIniFile && FIsBrasa)
        FIsZakazkaMhmp = fvParam.pIniFile->readBool(QStringLiteral("Mhmp"), QStringLiteral("Aktiv"), false);
    // The parameter is read as a number: "1" or "5" turns FKodInter on, "0" or text that is not a
    // number turns it off.
    if (FIsBrasa) {
        bool ok = false;
        const int v = DAdbtlm::DA_ReadDbParam(p_DbCiselniky(), QStringLiteral("EVERYBODY"), fvParam.pKodProg,
                                              QStringLiteral("Main"), QStringLiteral("InterKod"), QStringLiteral("0"))
                          .trimmed()
                          .toInt(&ok);
        FKodInter = ok && v != 0;
    } else {
        FKodInter = SubUInterni::IcoZakaznikaSmlouvy != 0 && fvParam.pRegIco == SubUInterni::IcoZakaznikaSmlouvy;
    }
    p_SetDataSource(pSet.get());
    p_NastavRC();
    // A filter given by the caller is kept; the default fills the gap, so after this line
    // pCisSubFiltr is set either way.
    if (!fvParam.pCisSubFiltr)
        fvParam.pCisSubFiltr = [this](const TSubCis& p, qint64& id, bool& ok) { p_CisSubFiltrDefault(p, id, ok); };
    p_NaplnTypIdentifikatoru();
    p_NastavPrava();
    p_ZobrazData();
    // Comes after p_ZobrazData, which sets the same combo box and would overwrite this choice.
    if (fvParam.pPrednastavitICZ) TComboHelper::p_NastavComboPodleKODU(cmbTypOznaceniProvozu, QStringLiteral("icz"));
    FFixDesignPovolen = true;
    p_NastavTyp();
    // The loaded values are remembered for an existing row; a new row has no earlier state, so
    // they are emptied.
    if (pSet->state() == db::DataSetState::Edit) {
        fvOldIc = pSet->isNull(QStringLiteral("ICO")) ? QString() : pSet->asString(QStringLiteral("ICO"));
        fvOldProv = pSet->asString(QStringLiteral("KOD_PRO"));
        fvOldTypSub = pSet->asString(QStringLiteral("TYPSUB"));
        fvOldNazev = pSet->asString(QStringLiteral("NAZEV1"));
    } else {
        fvOldIc.clear();
        fvOldProv.clear();
        fvOldTypSub.clear();
        fvOldNazev.clear();
    }
    fvMemIdNad = 0;
    // Relies on p_ZobrazData having set the radio buttons; for a seat the value stays 0.
    if (btnPro->isChecked()) fvMemIdNad = static_cast<qint32>(pSet->asInt64(QStringLiteral("ID_SUBNAD")));
    // The control named by the caller wins. Otherwise the focus goes to edtJmeno when the person
    // panel is shown, and to edtIco when it is not.
    if (!p_FocusNaKomponentu()) {
        if (p_Vid(pnlOsoba)) {
            RIdiro::DA_SafeSetFocus(edtJmeno);
            edtJmeno->selectAll();
        } else {
            RIdiro::DA_SafeSetFocus(edtIco);
        }
    }
    // The steps above may have set fields of pSet, for example KOD_INTER or KOD_PRO of a new row.
    // That is not the user's change, so the flags are cleared.
    fvModi = false;
    fvModiMaZuzu = false;
    FFormShowOk = true;
    m_zobrazovani = zobrazovani;
    p_SledujZmeny();
    if (fvTryClose) {
        // With fvTryClose the card closes again by itself. The close is posted so that showing
        // finishes first, and closeEvent then asks FormCloseQuery for Accepted instead of
        // Rejected.
        QWidget* okno = window();
        QTimer::singleShot(0, okno, guard::wrap(okno, DAlog::lcSubjects(), [okno] { okno->close(); }));
    }
}

// Called on both ways out, once FormCloseQuery has agreed. Dropping fvDoklady makes the next use
// load the documents again.
void TfrmDASubU::FormClose() {
    p_PrestanSledovatZmeny();
    fvDoklady.reset();
}

// Catches changes to the row that do not come through the edit handlers, for example a field set
// by code, by comparing the row with a snapshot taken here. Calling it again replaces the
// snapshot; without an active data set tracking stays off.
void TfrmDASubU::p_SledujZmeny() {
    p_PrestanSledovatZmeny();
    if (!pSet || !pSet->active()) return;
    db::DataSet* set = pSet.get();
    m_zobrazenyRadek.clear();
    for (int i = 0; i < set->fieldCount(); ++i) m_zobrazenyRadek << set->value(i);
    m_zmenyListener = set->addListener([this, set](db::DataSet::Change pZmena, int) {
        // Once fvModi is true there is nothing more to find, and during display and saving the
        // changes are the card's own.
        if (pZmena != db::DataSet::Change::RecordChanged || fvModi || m_zobrazovani || m_ukladani) return;
        if (set->state() != db::DataSetState::Edit && set->state() != db::DataSetState::Insert) return;
        for (int i = 0; i < set->fieldCount() && i < m_zobrazenyRadek.size(); ++i) {
            const QVariant v = set->value(i);
            const QVariant& p = m_zobrazenyRadek.at(i);
            // A null value and an invalid one count as equal, so swapping them does not mark the
            // card as changed; a null replaced by "Praha" does.
            const bool prazdne = (v.isNull() || !v.isValid()) && (p.isNull() || !p.isValid());
            if (!prazdne && v != p) {
                fvModi = true;
                return;
            }
        }
    });
}

// May be called repeatedly: the id goes back to 0, which means no listener. The listener holds a
// raw pointer to the data set, so it has to be removed before pSet is replaced or destroyed.
void TfrmDASubU::p_PrestanSledovatZmeny() {
    if (m_zmenyListener && pSet) pSet->removeListener(m_zmenyListener);
    m_zmenyListener = 0;
}

void TfrmDASubU::closeEvent(QCloseEvent* pEvent) {
    // The close box, Esc and a posted close request come here; OK and Storno come
    // through done().
    const int vysledek = fvTryClose ? QDialog::Accepted : QDialog::Rejected;
    if (!FormCloseQuery(vysledek)) {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    FormClose();
    // The base done() is called, not the override below, which would ask FormCloseQuery a second
    // time. The result follows m_ukladani, so the caller gets Accepted when that flag is set,
    // whatever was requested.
    QDialog::done(m_ukladani ? QDialog::Accepted : QDialog::Rejected);
}

// The point where the OK and Storno buttons and the keys meet. When FormCloseQuery refuses, the
// method returns with the card still open and the list of documents untouched.
void TfrmDASubU::done(int pResult) {
    if (!FormCloseQuery(pResult)) return;
    FormClose();
    QDialog::done(m_ukladani ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmDASubU::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
    case Qt::Key_F12:
        // Moving the focus makes the current edit run its exit handling, such as edtKodProExit,
        // before the card closes. A key press, unlike a mouse click on btnOK, would leave the
        // focus where it was.
        focusNextChild();
        done(QDialog::Accepted);
        return;
    case Qt::Key_Escape:
        done(QDialog::Rejected);
        return;
    case Qt::Key_F1:
        btnHelpClick();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(pEvent);
}

// ---------------------------------------------------------------------------
// Display of the loaded row

void TfrmDASubU::p_SetDataSource(db::DataSet* pSource) {
    // The listener goes first, since it watches the data set the edits are about to lose.
    if (!pSource) p_PrestanSledovatZmeny();
    // edtJmeno stands for all the bound edits, as they get their source together. A null source is
    // not cut short here, so detaching reaches them all.
    if (edtJmeno->DataSource() == pSource && pSource) return;
    // findChildren searches the whole tree, so bound edits on the pages and in nested panels are
    // included without being listed.
    for (TADBEdit* e : findChildren<TADBEdit*>()) e->SetDataSource(pSource);
}

void TfrmDASubU::p_NastavRC() { edtRC2->setMaxLength(4); }

// Shows and enables controls by customer, program and the user's bans. It reads pSet, so the row
// must be loaded, and the visibility set here is what p_Vid reports to p_ZobrazData.
void TfrmDASubU::p_NastavPrava() {
    const bool sap = SubUInterni::IcoZakaznikaSap != 0 && fvParam.pRegIco == SubUInterni::IcoZakaznikaSap;
    edtSapID->setVisible(sap);
    lblSapId->setVisible(sap);
    btnDelSap->setVisible(sap);
    edtSapID->SetEnabled(true);
    const bool zakazVloz = DAdbtlm::DA_MaZakaz(p_DbCiselniky(), fvParam.pUserLogin, QStringLiteral("OLM_VLOZZMENIDSAP"));
    const bool zakazZmen = DAdbtlm::DA_MaZakaz(p_DbCiselniky(), fvParam.pUserLogin, QStringLiteral("OLM_ZMENIDSAP"));
    // The first ban locks the SAP ID outright. The second allows filling an empty ID but not
    // changing one: with ID_SAPSUBJEKT null the edit is open, with a value it is locked. Deleting
    // requires that neither ban applies.
    if (zakazVloz)
        edtSapID->SetEnabled(false);
    else if (zakazZmen)
        edtSapID->SetEnabled(pSet->isNull(QStringLiteral("ID_SAPSUBJEKT")));
    btnDelSap->setEnabled(!zakazVloz && !zakazZmen);
    if (FIsBrasa)
        lblInterKod->setText(DAdbtlm::DA_ReadDbParamString(p_DbCiselniky(), QStringLiteral("EVERYBODY"),
                                                           fvParam.pKodProg, QStringLiteral("Main"),
                                                           QStringLiteral("InterKodName"),
                                                           QStringLiteral("Interní kód")));
    else if (SubUInterni::IcoZakaznikaSmlouvy != 0 && fvParam.pRegIco == SubUInterni::IcoZakaznikaSmlouvy)
        lblInterKod->setText(QStringLiteral("Číslo smlouvy"));
    // Pages are hidden by their tabs, not removed, so indexOf keeps finding them and p_Vid can ask
    // about them.
    pcSub->setTabVisible(pcSub->indexOf(tsSklad), FIsBrasa);
    pcSub->setTabVisible(pcSub->indexOf(tsDatSchr), FIsBrasa);
    edtNadoby->setVisible(FIsBrasa);
    lblNadoby->setVisible(FIsBrasa);
    pcSub->setTabVisible(pcSub->indexOf(tsZas), FIsBrasa || FIsOlm);
    chkPredavajici->setVisible(!FIsBrasa);
    lblPredavajici->setVisible(!FIsBrasa);
    // The field may be missing from the data set; 0 then stands for no person assigned.
    fvIdPredavajici = pSet->fieldIndex(QStringLiteral("ID_SUBPO")) >= 0 ? pSet->asInt64(QStringLiteral("ID_SUBPO")) : 0;
    p_NactiPredavajiciOsobu(false);
    // The document list is offered for an existing row in the BRASA program, not during an insert.
    btnSeznamPrukazu->setEnabled(pSet->state() == db::DataSetState::Edit && FIsBrasa);
}

// Fills what the bindings do not: radio buttons, unbound edits, check boxes, lists and names
// looked up by code. For a new row it may also write to pSet, which is one reason FormShow clears
// fvModi afterwards. p_NaplnTypIdentifikatoru and p_NastavPrava must have run.
void TfrmDASubU::p_ZobrazData() {
    const QString typ = pSet->asString(QStringLiteral("TYPSUB"));
    QString posledni;
    // The last used kind is looked up for OLM alone, and when neither the row nor the caller gives
    // one.
    if (FIsOlm && typ.isEmpty() && fvParam.pInsertTyp.isEmpty())
        posledni = DAdbtlm::DA_ReadDbParamString(pDb, fvParam.pUserLogin, fvParam.pKodProg, QStringLiteral("SUBJEKTY"),
                                                 QStringLiteral("LastSubInsTyp"), QString());
    // Tests a kind by precedence: the row's own TYPSUB, then the caller's pInsertTyp, then the
    // last one used. With TYPSUB empty and pInsertTyp "O" the answer is true for "O" and btnObcan
    // gets checked; with TYPSUB "M" the other two sources are ignored.
    const auto jeTyp = [&](const QString& l) {
        if (typ == l) return true;
        if (typ.isEmpty() && fvParam.pInsertTyp == l) return true;
        return FIsOlm && typ.isEmpty() && fvParam.pInsertTyp.isEmpty() &&
               posledni.compare(l, Qt::CaseInsensitive) == 0;
    };
    // A seat refers to itself: ID_SUB 12 with ID_SUBSID 12 is a seat, ID_SUB 15 with ID_SUBSID 12
    // is an establishment.
    const bool provozovna = pSet->asInt64(QStringLiteral("ID_SUB")) != pSet->asInt64(QStringLiteral("ID_SUBSID"));
    // Firm is the fallback when no letter matches; checking another kind below unchecks it.
    btnFirma->setChecked(true);
    if (jeTyp(QStringLiteral("M"))) {
        btnObec->setChecked(true);
        if (provozovna) btnPro->setChecked(true);
    } else if (jeTyp(QStringLiteral("O"))) {
        btnObcan->setChecked(true);
    } else if (jeTyp(QStringLiteral("Z"))) {
        btnZahranicni->setChecked(true);
    } else if (jeTyp(QStringLiteral("B"))) {
        btnObcaneObce->setChecked(true);
    } else if (jeTyp(QStringLiteral("X"))) {
        btnFirmaBezIc->setChecked(true);
    } else if (provozovna) {
        btnPro->setChecked(true);
    }
    const bool vkladani = pSet->state() == db::DataSetState::Insert;
    // With FKodInter off a new row starts without KOD_INTER, whatever value it came with.
    if (!FKodInter && vkladani) pSet->setValue(QStringLiteral("KOD_INTER"), QVariant());
    if (p_Vid(edtNadoby))
        edtNadoby->setText(DAdbtlm::DA_ReadSubParam(pDb, pSet->asInt64(QStringLiteral("ID_SUB")), fvParam.pKodProg,
                                                    QStringLiteral("PrijemkaMulti"), QStringLiteral("Nadoba"),
                                                    QString()));
    // Electronic invoicing and documents.
    {
        grpElFakturace->setChecked(pSet->asInt64(QStringLiteral("EF_AKTIVNI")) == 1);
        // The format is a sum: 1 for PDF, 2 for ISDOC, 3 for both, and null reads as 1. So 3
        // checks both boxes and 2 the second alone; p_ElFormat turns the boxes back into the
        // number.
        const qint64 f = pSet->isNull(QStringLiteral("EF_FORMAT")) ? 1 : pSet->asInt64(QStringLiteral("EF_FORMAT"));
        chkElFakturacePDF->setChecked(f == 1 || f == 3);
        chkElFakturaceISDOC->setChecked(f > 1);
        // Hidden but still set, so that p_ElFormat returns 3 for a row that was loaded with 3.
        chkElFakturaceISDOC->setVisible(false);
        edtElFakturaceAdresa->setText(pSet->asString(QStringLiteral("EF_ADRESA")));
        grpElDokumenty->setChecked(pSet->asInt64(QStringLiteral("ED_AKTIVNI")) == 1);
        const qint64 d = pSet->isNull(QStringLiteral("ED_FORMAT")) ? 1 : pSet->asInt64(QStringLiteral("ED_FORMAT"));
        chkElDokumentyPDF->setChecked(d > 0);
        edtElDokumentyAdresa->setText(pSet->asString(QStringLiteral("ED_ADRESA")));
    }
    edtVarSym->setText(pSet->asString(QStringLiteral("VARSYM")));
    // Identity-document types.
    {
        boxTypPrukazu->clear();
        QStringList typy;
        db::Query q(pDb->defaultTransaction());
        q.setSql(QStringLiteral("select distinct PRUKAZTYP from SUBJEKT where (PRUKAZTYP is not null) and (PRUKAZTYP <> '') "));
        q.execQuery();
        for (; !q.eof(); q.next()) typy << q.asString(0);
        // The usual types are added when no subject uses them yet, so the list is not empty even
        // on a new database.
        for (const char* t : {"Povolení k TP", "Cestovní pas", "Řidičský průkaz", "Občanský průkaz", "Přístupová karta"})
            if (!typy.contains(QString::fromUtf8(t))) typy << QString::fromUtf8(t);
        QLocale cs(QLocale::Czech);
        std::sort(typy.begin(), typy.end(), [&](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        boxTypPrukazu->addItems(typy);
        // The index is taken from the sorted list, which has the same order as the items. A type
        // that is empty or not in the list gives -1, no selection.
        boxTypPrukazu->setCurrentIndex(typy.indexOf(pSet->asString(QStringLiteral("PRUKAZTYP"))));
        if (FIsZakazkaMhmp) {
            // With typing off, a row without a listed type falls back to "Občanský průkaz", which
            // the loop above has made sure is in the list.
            boxTypPrukazu->setEditable(false);
            if (boxTypPrukazu->currentIndex() < 0) boxTypPrukazu->setCurrentIndex(typy.indexOf(QStringLiteral("Občanský průkaz")));
        }
    }
    {
        // Here n5 goes in with the stored code and t5 is the one name used. A null NUTS5 shows an
        // empty name whatever the lookup gave.
        QString n2, t2, n3, t3, n4, t4, n5 = pSet->asString(QStringLiteral("NUTS5")), t5;
        DAdbtlm::DA_GetNutsNazvy(p_DbCiselniky(), n2, t2, n3, t3, n4, t4, n5, t5);
        edtZujNaz->setText(pSet->isNull(QStringLiteral("NUTS5")) ? QString() : t5);
        QString stat;
        if (!pSet->isNull(QStringLiteral("KOD_STAT")))
            DAdbtlm::DA_GetNazevStatu(p_DbCiselniky(), pSet->asString(QStringLiteral("KOD_STAT")), stat);
        edtStatNaz->setText(stat);
    }
    if (fvParam.pIniFile) fvUcetEdit = fvParam.pIniFile->readBool(QStringLiteral("Main"), QStringLiteral("UcetEdit"), false);
    // The account is passed as one text, number and bank code joined by a slash, for example
    // "123456/1111".
    if (p_Vid(pnlUcet))
        p_NaplnUcty(pSet->asString(QStringLiteral("UCET")) + QLatin1Char('/') + pSet->asString(QStringLiteral("KOD_BAN")));
    chkPredavajici->setChecked(pSet->asInt64(QStringLiteral("PREDAVAJICI")) != 0);
    // Data box.
    fvDSId.clear();
    fvDSHeslo.clear();
    fvDSCertifikat.clear();
    fvDSVec.clear();
    const qint64 idSub = pSet->asInt64(QStringLiteral("ID_SUB"));
    // For a new row or a hidden page the four values stay empty, as cleared above, so nothing of
    // an earlier row is left on the page.
    if (p_Vid(tsDatSchr) && idSub > 0) {
        const auto cti = [&](const char* n) {
            return DAdbtlm::DA_ReadSubParam(p_DbCiselniky(), idSub, QStringLiteral("TLM"), QStringLiteral("DatSchranky"),
                                            QString::fromLatin1(n), QString());
        };
        fvDSId = cti("Id");
        fvDSHeslo = ZIRiraz::DA_Decrypt(cti("Heslo"), SubUInterni::KlicDatoveSchranky);
        fvDSCertifikat = cti("Certifikat");
        fvDSVec = cti("Vec");
    }
    edtID->setText(fvDSId);
    edtHeslo->setText(fvDSHeslo);
    edtCertifikat->setText(fvDSCertifikat);
    edtVec->setText(fvDSVec);
    // Identifier kind.
    QString kod;
    QString hodnota;
    // The order is the priority: a row with both ICP and ICZ is shown as "icp".
    const std::pair<const char*, const char*> poradi[] = {{"ICP", "icp"}, {"ICZ", "icz"}, {"ICS", "ics"}, {"ICOB", "icob"}};
    for (const auto& [pole, k] : poradi) {
        const QString v = pSet->asString(QString::fromLatin1(pole));
        if (!v.isEmpty()) {
            kod = QString::fromLatin1(k);
            hodnota = v;
            break;
        }
    }
    if (kod.isEmpty()) {
        const QString intIcp = pSet->asString(QStringLiteral("INTERNI_ICP"));
        // The internal identifier is tried last. With four characters and a match among the ORP
        // codes it is kind "cin", otherwise "inticp"; a stored row with no identifier at all also
        // gets "inticp".
        if (!intIcp.isEmpty() || !vkladani) {
            const bool orp = intIcp.size() == 4 && DAdbtlm::DA_KodOrpExistuje(p_DbCiselniky(), intIcp);
            kod = orp ? QStringLiteral("cin") : QStringLiteral("inticp");
            hodnota = intIcp;
        } else {
            // For a new row without an identifier the kind follows the radio button, so the
            // buttons must be set before this point.
            kod = btnFirmaBezIc->isChecked() ? QStringLiteral("inticp") : QStringLiteral("icz");
        }
    }
    TComboHelper::p_NastavComboPodleKODU(cmbTypOznaceniProvozu, kod);
    // "Podle Identifikátoru".
    if (vkladani) {
        // The user's saved preference applies, on by default, but not while the box is hidden.
        const bool zaskrtnout = !cbPodleIczIcp->isHidden() &&
                                DAdbtlm::DA_ReadDbParamBool(pDb, fvParam.pUserLogin, fvParam.pKodProg,
                                                            QStringLiteral("SUBJEKT"),
                                                            QStringLiteral("SubInsPodleIczIcp"), true);
        cbPodleIczIcp->setChecked(zaskrtnout);
        // Copies the identifier into the establishment number, so an ICZ of "12345678" gives
        // KOD_PRO "12345678".
        if (zaskrtnout && !hodnota.isEmpty()) pSet->setValue(QStringLiteral("KOD_PRO"), hodnota);
    } else {
        const QString kp = pSet->asString(QStringLiteral("KOD_PRO"));
        // For a stored row the box is worked out from the data: it is checked if KOD_PRO equals
        // one of the non-empty identifiers, ignoring case.
        bool shoda = false;
        for (const char* p : {"ICZ", "ICP", "INTERNI_ICP", "ICS", "ICOB"}) {
            const QString v = pSet->asString(QString::fromLatin1(p));
            if (!v.isEmpty() && kp.compare(v, Qt::CaseInsensitive) == 0) shoda = true;
        }
        cbPodleIczIcp->setChecked(shoda);
    }
    // The seat or establishment choice made here is the one that stays. For kinds F and M a
    // KOD_PRO of "0" means the seat and another value an establishment; the remaining kinds get
    // the seat.
    if (typ.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 || typ.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) {
        if (pSet->asString(QStringLiteral("KOD_PRO")) == QLatin1String("0"))
            btnSid->setChecked(true);
        else
            btnPro->setChecked(true);
    } else {
        btnSid->setChecked(true);
    }
    // Read after the step that may set KOD_PRO of a new row, so both agree.
    FIntProKod = pSet->asString(QStringLiteral("KOD_PRO"));
    StatusBar1->showMessage(DA_TextStavuZaznamu(fvParam.pUserLogin, *pSet));
}

// The inverse of the display in p_ZobrazData: PDF adds 1 and ISDOC 2, so both give 3 and neither
// gives 0. Documents have PDF alone, 1 or 0.
int TfrmDASubU::p_ElFormat(bool pFakturace) const {
    if (pFakturace) return (chkElFakturacePDF->isChecked() ? 1 : 0) + (chkElFakturaceISDOC->isChecked() ? 2 : 0);
    return chkElDokumentyPDF->isChecked() ? 1 : 0;
}

// Puts the focus on the control named in pFocusNaKomponentu, ignoring case; the first match
// decides. It returns false when the name is blank or not found, and otherwise the result of
// setting the focus; on false FormShow picks its default control.
bool TfrmDASubU::p_FocusNaKomponentu() {
    const QString jmeno = fvParam.pFocusNaKomponentu.trimmed();
    if (jmeno.isEmpty()) return false;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->objectName().compare(jmeno, Qt::CaseInsensitive) != 0) continue;
        QWidget* rodic = w->parentWidget();
        const int i = rodic ? pcSub->indexOf(rodic) : -1;
        // The page is opened first, as a control on a background page cannot take the focus; a
        // page whose tab is hidden is left closed.
        if (i >= 0 && pcSub->isTabVisible(i)) pcSub->setCurrentIndex(i);
        return RIdiro::DA_SafeSetFocus(w);
    }
    return false;
}
