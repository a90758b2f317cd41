#include "fIszrParams.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "RIdiro.h"
#include "uOknoNaObrazovku.h"
#include "uServiceEgon.h"

namespace {

bool jeFalkentor(const QString& pProgram) {
    return pProgram == QLatin1String("FALKENTOR") || pProgram == QLatin1String("FALKENTOR-ADMIN");
}

QString jmenoNeboOrganizace(const QString& pCn, const QString& pO) { return pCn.isEmpty() ? pO : pCn; }

}  // namespace

TfrmIszrParams::TfrmIszrParams(QWidget* pParent, db::Database* pDb, std::shared_ptr<TIszrVolani>* pInitVolani,
                               const QString& pCertSha1, const QString& gvCertPath, const QString& gvCertPwd)
    : QDialog(pParent), CertSha1(pCertSha1), CertPath(gvCertPath), CertPwd(gvCertPwd), m_db(pDb),
      m_volani(pInitVolani) {
    setObjectName(QStringLiteral("frmIszrParams"));
    setWindowTitle(QStringLiteral("Parametry připojení k ISZR"));
    setMinimumSize(200, 200);
    resize(684, 541);
    auto markModified = [this]() { Modified = true; };

    // environment
    auto* grpTyp = new QGroupBox(QStringLiteral("Typ prostředí"), this);
    auto* layTyp = new QVBoxLayout(grpTyp);
    rbProdukcni = new QRadioButton(QStringLiteral("Produkční prostředí"), grpTyp);
    rbTestovaci = new QRadioButton(QStringLiteral("Testovací prostředí"), grpTyp);
    // The service-bus row: its choice, address, user name and password shown or hidden
    // together, the labels with their edits.
    pnlEsb = new QWidget(grpTyp);
    rbEsb = new QRadioButton(QStringLiteral("ESB URL"), pnlEsb);
    edtEsbUrl = new QLineEdit(pnlEsb);
    edtEsbJmeno = new QLineEdit(pnlEsb);
    edtEsbHeslo = new QLineEdit(pnlEsb);
    edtEsbHeslo->setEchoMode(QLineEdit::Password);
    layTyp->addWidget(rbProdukcni);
    layTyp->addWidget(rbTestovaci);
    auto* layEsb = new QHBoxLayout(pnlEsb);
    layEsb->setContentsMargins(0, 0, 0, 0);
    layEsb->addWidget(rbEsb);
    layEsb->addWidget(edtEsbUrl);
    layEsb->addWidget(new QLabel(QStringLiteral("Už. jméno"), pnlEsb));
    layEsb->addWidget(edtEsbJmeno);
    layEsb->addWidget(new QLabel(QStringLiteral("Heslo"), pnlEsb));
    layEsb->addWidget(edtEsbHeslo);
    layTyp->addWidget(pnlEsb);
    pnlEsb->setVisible(false);
    // The service bus's choice lies in its row: one group keeps the three exclusive.
    auto* skupinaTyp = new QButtonGroup(grpTyp);
    for (QRadioButton* r : {rbProdukcni, rbTestovaci, rbEsb}) skupinaTyp->addButton(r);

    auto* grpPristup = new QGroupBox(QStringLiteral("Přístup k prostředí"), this);
    auto* layPristup = new QHBoxLayout(grpPristup);
    rbInternet = new QRadioButton(QStringLiteral("Internet"), grpPristup);
    rbKivs = new QRadioButton(QStringLiteral("KIVS"), grpPristup);
    rbKivs2 = new QRadioButton(QStringLiteral("KIVS2"), grpPristup);
    layPristup->addWidget(rbInternet);
    layPristup->addWidget(rbKivs);
    layPristup->addWidget(rbKivs2);

    // identification
    auto* grpAis = new QGroupBox(QStringLiteral("Identifikační údaje AIS"), this);
    auto* layAis = new QFormLayout(grpAis);
    edtIdOvm = new QLineEdit(grpAis);
    edtIdOvm->setToolTip(QStringLiteral("Zkuste IČO"));
    edtIdAis = new QLineEdit(grpAis);
    edtIdAis->setValidator(new QIntValidator(edtIdAis));
    edtIdAis->setToolTip(
        QStringLiteral("Je na žádosti o umožnění přístupu orgánu veřejné moci ke službám vnějšího rozhraní ISZR"));
    edtIdOvmNazev = new QLineEdit(grpAis);
    edtIdOvmNazev->setMaxLength(60);
    edtIdOvmNazev->setToolTip(QStringLiteral("Označení subjektu, pro jehož účely se údaje využívají (zpravidla OVM)."));
    layAis->addRow(QStringLiteral("Kód OVM"), edtIdOvm);
    layAis->addRow(QStringLiteral("Kód Ais"), edtIdAis);
    layAis->addRow(QStringLiteral("Název OVM"), edtIdOvmNazev);

    // catalogue refresh
    grpAktualizace =
        new QGroupBox(QStringLiteral("Synchronizace číselníku agendových činnostních rolí z RPP"), this);
    grpAktualizace->setToolTip(
        QStringLiteral("Činnostní role synchronizovat pod touto činnostní rolí a uživatelem a parametrem důvod, účel"));
    auto* layAkt = new QFormLayout(grpAktualizace);
    edtRppAgenda = new QLineEdit(grpAktualizace);
    edtRppRole = new QLineEdit(grpAktualizace);
    edtRppDuvod = new QLineEdit(grpAktualizace);
    btnAktualizace = new QPushButton(QStringLiteral("Aktualizovat"), grpAktualizace);
    btnAktualizace->setToolTip(QStringLiteral("Aktualizace agendy a Agendových činnostních rolí"));
    lblAktualizace = new QLabel(grpAktualizace);
    layAkt->addRow(QStringLiteral("Kód agendy"), edtRppAgenda);
    layAkt->addRow(QStringLiteral("Činnostní role"), edtRppRole);
    layAkt->addRow(QStringLiteral("Důvod, účel"), edtRppDuvod);
    layAkt->addRow(btnAktualizace, lblAktualizace);

    // agenda and role of the queries
    auto* grpPredvolba =
        new QGroupBox(QStringLiteral("Předvolba údajů pro synchronizaci referenčních údajů"), this);
    auto* layPredvolba = new QFormLayout(grpPredvolba);
    cmbAgenda = new QComboBox(grpPredvolba);
    cmbRole = new QComboBox(grpPredvolba);
    cmbRole->view()->setMinimumWidth(800);
    // The role's long name is shown whole where the screen has the width (see showEvent),
    // else as the box's tip.
    layPredvolba->addRow(QStringLiteral("Agenda"), cmbAgenda);
    layPredvolba->addRow(QStringLiteral("Agendová činnostní role"), cmbRole);

    // certificate
    auto* grpCert = new QGroupBox(QStringLiteral("Certifikát"), this);
    auto* layCert = new QVBoxLayout(grpCert);
    pgcCertifikat = new QTabWidget(grpCert);
    tabUloziste = new QWidget(pgcCertifikat);
    auto* layUloziste = new QVBoxLayout(tabUloziste);
    lvCertifikaty = new QTreeWidget(tabUloziste);
    lvCertifikaty->setObjectName(QStringLiteral("lvCertifikaty"));
    lvCertifikaty->setRootIsDecorated(false);
    lvCertifikaty->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvCertifikaty->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCertifikaty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCertifikaty->setHeaderLabels({QStringLiteral("ID certifikátu"), QStringLiteral("vydaný"),
                                    QStringLiteral("vydal"), QStringLiteral("validní od"),
                                    QStringLiteral("validní do"), QStringLiteral("soukromý klíč")});
    const int widths[] = {85, 150, 120, 95, 95, 75};
    for (int i = 0; i < 6; ++i) lvCertifikaty->setColumnWidth(i, widths[i]);
    lblSoukromyKlic = new QLabel(tabUloziste);
    lblPouzitiKlice = new QLabel(tabUloziste);
    auto* layDetail = new QFormLayout;
    layDetail->addRow(QStringLiteral("Dostupnost soukromého klíče v certifikátu:"), lblSoukromyKlic);
    layDetail->addRow(QStringLiteral("Použití klíče:"), lblPouzitiKlice);
    layUloziste->addWidget(lvCertifikaty, 1);
    layUloziste->addLayout(layDetail);
    pgcCertifikat->addTab(tabUloziste, QStringLiteral("Úložiště certifikátů OS Windows"));

    tabSoubor = new QWidget(pgcCertifikat);
    auto* laySoubor = new QFormLayout(tabSoubor);
    edtCertPath = new QLineEdit(tabSoubor);
    btnCertPath = new QPushButton(QStringLiteral("..."), tabSoubor);
    auto* layPath = new QHBoxLayout;
    layPath->addWidget(edtCertPath, 1);
    layPath->addWidget(btnCertPath);
    edtCertPwd = new QLineEdit(tabSoubor);
    edtCertPwd->setEchoMode(QLineEdit::Password);
    laySoubor->addRow(QStringLiteral("Cesta k souboru certifikátu"), layPath);
    laySoubor->addRow(QStringLiteral("Heslo k soukromému klíči"), edtCertPwd);
    auto* poznamka = new QLabel(
        QStringLiteral("Při použití souborového certifikátu je nutné, aby byl jeho vydavatel přidán v systému Windows "
                       "mezi důvěryhodné kořenové certifikační autority."),
        tabSoubor);
    poznamka->setWordWrap(true);
    laySoubor->addRow(poznamka);
    pgcCertifikat->addTab(tabSoubor, QStringLiteral("Soubor certifikátu (.p12, .pfx, .pem)"));
    layCert->addWidget(pgcCertifikat);

    // buttons
    btnTest = new QPushButton(QStringLiteral("Test spojení"), this);
    btnOK = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOK->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    auto* layButtons = new QHBoxLayout;
    layButtons->addWidget(btnTest);
    layButtons->addStretch(1);
    layButtons->addWidget(btnOK);
    layButtons->addWidget(btnStorno);

    // The groups scroll when the screen is lower than they are (the form takes the size
    // they ask for within the screen when it is shown, and may be made smaller); the
    // buttons stay in view.
    auto* obsah = new QWidget;
    obsah->setObjectName(QStringLiteral("pnlObsah"));
    auto* top = new QHBoxLayout;
    top->addWidget(grpTyp);
    top->addWidget(grpPristup);
    auto* layObsah = new QVBoxLayout(obsah);
    layObsah->setContentsMargins(0, 0, 0, 0);
    layObsah->addLayout(top);
    layObsah->addWidget(grpAis);
    layObsah->addWidget(grpAktualizace);
    layObsah->addWidget(grpPredvolba);
    layObsah->addWidget(grpCert, 1);
    lvCertifikaty->setMinimumHeight(120);
    auto* lay = new QVBoxLayout(this);
    m_oblast = uOknoNaObrazovku::DA_PosuvnaOblast(obsah, this);
    lay->addWidget(m_oblast, 1);
    lay->addLayout(layButtons);

    for (QRadioButton* r : {rbProdukcni, rbTestovaci, rbEsb, rbInternet, rbKivs, rbKivs2})
        guard::connect(DAlog::lcStateClients(), r, &QRadioButton::clicked, this, markModified);
    for (QLineEdit* e : {edtEsbUrl, edtEsbJmeno, edtEsbHeslo, edtIdOvm, edtIdAis, edtIdOvmNazev, edtRppAgenda,
                         edtRppRole, edtRppDuvod, edtCertPath, edtCertPwd})
        guard::connect(DAlog::lcStateClients(), e, &QLineEdit::textChanged, this, markModified);
    guard::connect(DAlog::lcStateClients(), cmbAgenda, &QComboBox::activated, this, [this]() {
        Modified = true;
        naplnRole();
    });
    guard::connect(DAlog::lcStateClients(), cmbRole, &QComboBox::activated, this, markModified);
    guard::connect(DAlog::lcStateClients(), cmbRole, &QComboBox::currentIndexChanged, this,
                   [this]() { obnovTipRole(); });
    guard::connect(DAlog::lcStateClients(), lvCertifikaty, &QTreeWidget::itemSelectionChanged, this,
                   [this]() { obnovDetailCertifikatu(); });
    guard::connect(DAlog::lcStateClients(), btnCertPath, &QPushButton::clicked, this, [this]() {
        const QString path = DAcertificate::DA_SelectCertificateFile();
        if (!path.isEmpty()) edtCertPath->setText(path);
    });
    guard::connect(DAlog::lcStateClients(), btnTest, &QPushButton::clicked, this,
                   [this]() { TestSpojeni(); });
    guard::connect(DAlog::lcStateClients(), btnAktualizace, &QPushButton::clicked, this,
                   [this]() { AktualizujAgendy(); });
    guard::connect(DAlog::lcStateClients(), btnOK, &QPushButton::clicked, this,
                   [this]() { done(QDialog::Accepted); });
    guard::connect(DAlog::lcStateClients(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIszrParams::SkrytUloziste() {
    pgcCertifikat->setTabVisible(pgcCertifikat->indexOf(tabUloziste), false);
    pgcCertifikat->setCurrentWidget(tabSoubor);
}

QString TfrmIszrParams::KodZTextu(const QString& pText) {
    const qsizetype a = pText.indexOf(u'[');
    if (a < 0) return pText.trimmed();
    const qsizetype b = pText.indexOf(u']');
    if (b < a) return pText.mid(a + 1);
    return pText.mid(a + 1, b - a - 1);
}

QString TfrmIszrParams::TextAktualizace(const QDateTime& pKdy) {
    if (pKdy.isValid() && pKdy > QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
        return QStringLiteral("Aktualizace agendy proběhla ") + pKdy.toString(QStringLiteral("dd.MM.yyyy, hh:mm"));
    return QStringLiteral("Aktualizace agendy dosud neproběhla");
}

QString TfrmIszrParams::PouzitiKlice(const TCertificate& pCertifikat) {
    if (!pCertifikat.HasKeyUsage()) return {};
    static const char* const texts[] = {"Digitální podpis", "Neodvolatelnost", "Šifrování klíče",
                                        "Zašifrování dat", "Shoda klíčů", "Podepisování certifikátu",
                                        "Podepisování CRL", "Pouze šifrování", "Pouze dešifrování"};
    QStringList out;
    const std::vector<bool>& ku = pCertifikat.KeyUsage();
    for (size_t i = 0; i < ku.size() && i < 9; ++i)
        if (ku[i]) out << QString::fromUtf8(texts[i]);
    return out.join(QStringLiteral(", "));
}

void TfrmIszrParams::obnovPopisAktualizace() {
    lblAktualizace->setText(TextAktualizace(DAiszr::Stav().RppPosledniAktualizace));
}

void TfrmIszrParams::p_Zobraz() {
    m_zobrazeno = true;
    const auto& s = DAiszr::Stav();
    // 1. environment and access
    const bool esb = s.TypProstredi == TIszrTypProstrediEnum::Esb && EsbEnabled;
    pnlEsb->setVisible(EsbEnabled);
    if (esb) rbEsb->setChecked(true);
    else if (s.TypProstredi == TIszrTypProstrediEnum::Testovaci) rbTestovaci->setChecked(true);
    else rbProdukcni->setChecked(true);
    edtEsbUrl->setText(s.CestaEsb);
    edtEsbJmeno->setText(s.EsbJmeno);
    edtEsbHeslo->setText(s.EsbHeslo);
    switch (s.PristupKProstredi) {
        case TIszrPristupKProstrediEnum::InetPublikace: rbInternet->setChecked(true); break;
        case TIszrPristupKProstrediEnum::Kivs2Publikace: rbKivs2->setChecked(true); break;
        case TIszrPristupKProstrediEnum::KivsPublikace: rbKivs->setChecked(true); break;
        default: break;
    }
    // 2. the edits
    edtIdAis->setText(TextKoduAis(s.IdAis));
    edtIdOvm->setText(s.IdOvm);
    edtIdOvmNazev->setText(s.IdOvmNazev);
    edtRppAgenda->setText(s.RppAgenda);
    edtRppRole->setText(s.RppRole);
    edtRppDuvod->setText(s.RppDuvodUcel);
    // 3. the last refresh
    obnovPopisAktualizace();
    // 4. the agenda list by program
    m_agendy = DAiszr::IszrKatalogAgend(KodProgramu, true, m_db);
    if (jeFalkentor(KodProgramu)) {
        grpAktualizace->setVisible(false);
        if (KodProgramu == QLatin1String("FALKENTOR")) {
            for (QWidget* w : {static_cast<QWidget*>(rbProdukcni), static_cast<QWidget*>(rbTestovaci),
                               static_cast<QWidget*>(rbEsb), static_cast<QWidget*>(edtIdAis),
                               static_cast<QWidget*>(edtIdOvm), static_cast<QWidget*>(edtIdOvmNazev),
                               static_cast<QWidget*>(cmbAgenda), static_cast<QWidget*>(cmbRole)})
                w->setEnabled(false);
        }
    }
    // 5. the combos
    naplnAgendy();
    // 6. the certificate store
    lvCertifikaty->clear();
    m_certifikaty.clear();
    for (const auto& c : DAcertificate::UserStoreList()) {
        if (c->IssuerCommonName().compare(QLatin1String("DO_NOT_TRUST_FiddlerRoot"), Qt::CaseInsensitive) == 0) continue;
        auto* item = new QTreeWidgetItem(lvCertifikaty);
        item->setText(0, c->SerialNumber());
        item->setText(1, jmenoNeboOrganizace(c->SubjectCommonName(), c->SubjectOrganization()));
        item->setText(2, jmenoNeboOrganizace(c->IssuerCommonName(), c->IssuerOrganization()));
        item->setText(3, DAFormatSettings::DateToStr(c->ValidFrom().toLocalTime().date()));
        item->setText(4, DAFormatSettings::DateToStr(c->ValidTo().toLocalTime().date()));
        item->setText(5, c->HasPrivateKey() ? QStringLiteral("Ano") : QStringLiteral("Ne"));
        item->setData(0, Qt::UserRole, int(m_certifikaty.size()));
        m_certifikaty.push_back(c);
    }
    // 7. the stored thumbprint, else the stored file
    if (!CertSha1.isEmpty()) {
        const std::shared_ptr<const TCertificate> found = DAcertificate::UserStoreFind(CertSha1);
        if (!found) {
            RIdiro::DA_BoxInfo(QStringLiteral("Nenalezen certifikát - \"%1\", -1").arg(CertSha1));
        } else {
            for (int i = 0; i < lvCertifikaty->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = lvCertifikaty->topLevelItem(i);
                if (item->text(0) == found->SerialNumber()) {
                    lvCertifikaty->setCurrentItem(item);
                    lvCertifikaty->scrollToItem(item);
                    break;
                }
            }
        }
    } else {
        edtCertPath->setText(CertPath);
        edtCertPwd->setText(CertPwd);
    }
    // 8. a stored path shows the file tab
    if (!CertPath.isEmpty()) pgcCertifikat->setCurrentWidget(tabSoubor);
    // 9.
    obnovDetailCertifikatu();
    Modified = false;
}

void TfrmIszrParams::naplnAgendy() {
    cmbAgenda->clear();
    QStringList kody;
    for (const auto& a : m_agendy) {
        if (kody.contains(a.AgendaKod)) continue;
        kody << a.AgendaKod;
        cmbAgenda->addItem(QStringLiteral("[%1] %2").arg(a.AgendaKod, a.AgendaPopis));
    }
    const int i = int(kody.indexOf(DAiszr::Stav().Agenda));
    cmbAgenda->setCurrentIndex(i >= 0 ? i : (cmbAgenda->count() > 0 ? 0 : -1));
    naplnRole();
}

void TfrmIszrParams::naplnRole() {
    cmbRole->clear();
    const QString agenda = KodZTextu(cmbAgenda->currentText());
    int select = -1;
    for (const auto& a : m_agendy) {
        if (a.AgendaKod != agenda) continue;
        if (select < 0 && a.AgendaRoleKod == DAiszr::Stav().Role) select = cmbRole->count();
        cmbRole->addItem(QStringLiteral("[%1] %2").arg(a.AgendaRoleKod, a.AgendaRolePopis));
    }
    cmbRole->setCurrentIndex(select >= 0 ? select : (cmbRole->count() > 0 ? 0 : -1));
}

std::shared_ptr<const TCertificate> TfrmIszrParams::VybranyCertifikat() const {
    const QList<QTreeWidgetItem*> sel = lvCertifikaty->selectedItems();
    if (sel.isEmpty()) return nullptr;
    const int i = sel.front()->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < int(m_certifikaty.size()) ? m_certifikaty[i] : nullptr;
}

void TfrmIszrParams::obnovDetailCertifikatu() {
    Modified = true;
    const std::shared_ptr<const TCertificate> c = VybranyCertifikat();
    if (!c) {
        lblSoukromyKlic->setText(QStringLiteral(" - "));
        lblPouzitiKlice->setText(QStringLiteral(" - "));
        return;
    }
    lblSoukromyKlic->setText(c->HasPrivateKey() ? QStringLiteral("DOSTUPNÝ") : QStringLiteral("NEDOSTUPNÝ"));
    lblPouzitiKlice->setText(PouzitiKlice(*c));
}

bool TfrmIszrParams::UlozParametry() {
    auto& s = DAiszr::Stav();
    // 1. the environment takes effect at once
    const TIszrTypProstrediEnum typ = rbEsb->isChecked()         ? TIszrTypProstrediEnum::Esb
                                      : rbTestovaci->isChecked() ? TIszrTypProstrediEnum::Testovaci
                                                                 : TIszrTypProstrediEnum::Produkcni;
    const TIszrPristupKProstrediEnum pristup = rbInternet->isChecked() ? TIszrPristupKProstrediEnum::InetPublikace
                                               : rbKivs2->isChecked()  ? TIszrPristupKProstrediEnum::Kivs2Publikace
                                                                       : TIszrPristupKProstrediEnum::KivsPublikace;
    s.TypProstredi = typ;
    s.PristupKProstredi = pristup;
    if (typ == TIszrTypProstrediEnum::Esb) {
        s.CestaEsb = edtEsbUrl->text();
        s.EsbJmeno = edtEsbJmeno->text();
        s.EsbHeslo = edtEsbHeslo->text();
    }
    try {
        // 2. the checks
        auto fail = [](QWidget* pFocus, const QString& pText, bool pInfo) {
            if (pInfo) RIdiro::DA_BoxInfo(pText);
            else RIdiro::DA_BoxWarn(pText);
            if (pFocus && pFocus->isVisible()) pFocus->setFocus();
            return false;
        };
        const QString ais = edtIdAis->text().trimmed();
        if (KodAisZTextu(ais) == cKodAisNenastaven)
            return fail(edtIdAis, QStringLiteral("Vyplňte kód AIS!"), false);
        if (edtIdOvm->text().isEmpty()) return fail(edtIdOvm, QStringLiteral("Vyplňte kód OVM!"), false);
        if (edtIdOvmNazev->text().isEmpty()) return fail(edtIdOvmNazev, QStringLiteral("Vyplňte název OVM!"), false);
        if (edtRppAgenda->text().trimmed().isEmpty()) return fail(edtRppAgenda, QStringLiteral("Vyplňte agendu!"), true);
        if (edtRppRole->text().trimmed().isEmpty())
            return fail(edtRppRole, QStringLiteral("Vyplňte činnostní roli!"), true);
        if (edtRppDuvod->text().trimmed().isEmpty())
            return fail(edtRppDuvod, QStringLiteral("Vyplňte účel dotazu!"), true);
        const bool uloziste = pgcCertifikat->currentWidget() == tabUloziste;
        const std::shared_ptr<const TCertificate> vybrany = VybranyCertifikat();
        if (uloziste && !vybrany) return fail(nullptr, QStringLiteral("Není vybrán žádný certifikát."), false);
        if (!uloziste && edtCertPath->text().isEmpty())
            return fail(edtCertPath, QStringLiteral("Není vybrán žádný certifikát."), false);

        // 4. the certificate first: a file that cannot be used changes nothing further
        std::shared_ptr<const TCertificate> certifikat;
        if (uloziste) {
            certifikat = vybrany;
        } else {
            certifikat = DAcertificate::DA_LoadCertificateFile(edtCertPath->text(), edtCertPwd->text());
        }
        // 3. the call context and the header
        const qint32 idAis = KodAisZTextu(ais);
        if (!s.Hlavicka) s.Hlavicka = std::make_shared<TIszrHlavicka>();
        s.Prostredi = std::make_shared<TIszrProstredi>(typ, pristup, true);
        if (m_volani && !*m_volani) *m_volani = std::make_shared<TIszrVolani>(s.Prostredi, certifikat, s.Hlavicka, m_db);
        if (!s.DbLogovani) s.DbLogovani = m_db;
        s.IdAis = idAis;
        s.IdOvm = edtIdOvm->text();
        s.IdOvmNazev = edtIdOvmNazev->text();
        s.RppAgenda = edtRppAgenda->text();
        s.RppRole = edtRppRole->text();
        s.RppDuvodUcel = edtRppDuvod->text();
        s.VycetUdaju.clear();
        if (uloziste) {
            CertSha1 = vybrany->Sha1Thumbprint().toLower();
            CertPath.clear();
            CertPwd.clear();
        } else {
            CertSha1.clear();
            CertPath = edtCertPath->text();
            CertPwd = edtCertPwd->text();
        }
        s.Certifikat = certifikat;
        // 5. agenda and role
        s.Agenda = KodZTextu(cmbAgenda->currentText());
        s.Role = KodZTextu(cmbRole->currentText());
        // 6.
        if (s.Uzivatel.isEmpty()) s.Uzivatel = RIdiro::DA_GetWindowsUserName().toUpper();
        Modified = false;
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při ukládání parametrů!\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

void TfrmIszrParams::TestSpojeni() {
    if (!UlozParametry()) return;
    auto& s = DAiszr::Stav();
    if (!RIdiro::DA_IsHeadless()) DAwait::DA_WaitShow(QStringLiteral("Probíhá test spojení s ISZR..."), QString());
    const QString duvod = s.DuvodUcel;
    struct TObnov {
        QString duvod;
        ~TObnov() {
            DAiszr::Stav().DuvodUcel = duvod;
            DAwait::DA_WaitClose();
        }
    } obnov{duvod};
    s.DuvodUcel = QStringLiteral("Test online spojení");
    TIszrVolani* volani = m_volani ? m_volani->get() : nullptr;
    const std::optional<TEgonOdpoved> o = TServiceEgon::E107(volani, true, true);
    if (o && !o->Element(QStringLiteral("RppOdpoved/RppVypisAgenduDataResponse")).isNull())
        RIdiro::DA_BoxInfo(QStringLiteral("Spojení úspěšně navázáno."));
}

void TfrmIszrParams::AktualizujAgendy() {
    auto fail = [](QLineEdit* pEdit, const QString& pText) {
        RIdiro::DA_BoxInfo(pText);
        if (pEdit->isVisible()) pEdit->setFocus();
    };
    if (edtRppAgenda->text().trimmed().isEmpty()) return fail(edtRppAgenda, QStringLiteral("Vyplňte agendu!"));
    if (edtRppRole->text().trimmed().isEmpty()) return fail(edtRppRole, QStringLiteral("Vyplňte činnostní roli!"));
    if (edtRppDuvod->text().trimmed().isEmpty()) return fail(edtRppDuvod, QStringLiteral("Vyplňte účel dotazu!"));
    if (UlozParametry()) {
        auto& s = DAiszr::Stav();
        s.RppAgenda = edtRppAgenda->text();
        s.RppRole = edtRppRole->text();
        s.RppDuvodUcel = edtRppDuvod->text();
        TIszrVolani* volani = m_volani ? m_volani->get() : nullptr;
        if (DAiszr::IszrAktualizujAgendy(m_db, volani, QStringLiteral("A1186"))) {
            if (!jeFalkentor(KodProgramu)) DAiszr::IszrUlozPosledniAktualizaci(Nerta, KodProgramu, m_db);
            RIdiro::DA_BoxInfo(QStringLiteral("Údaje agendy byly načteny a uloženy v databázi."));
            m_agendy = DAiszr::IszrKatalogAgend(KodProgramu, true, m_db);
            naplnAgendy();
        }
    }
    obnovPopisAktualizace();
}

void TfrmIszrParams::done(int pResult) {
    if (pResult == QDialog::Accepted) {
        if (UlozParametry()) QDialog::done(pResult);
        return;
    }
    if (Modified) {
        const int answer = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
        if (answer == RIdiro::IDCANCEL) return;
        if (answer == RIdiro::IDYES) {
            UlozParametry();
            return;
        }
    }
    QDialog::done(pResult);
}

void TfrmIszrParams::showEvent(QShowEvent* pEvent) {
    if (!m_zobrazeno) {
        p_Zobraz();
        // The content with its texts is known: the role box asks for its text's width
        // as far as the screen has it beside the box's row, and the form takes the size
        // it asks for, as far as the screen allows.
        const int nejvic = uOknoNaObrazovku::DA_NejvetsiOkno(this).width();
        QStyleOptionComboBox o;
        o.initFrom(cmbRole);
        const QSize text(cmbRole->fontMetrics().horizontalAdvance(cmbRole->currentText()), cmbRole->fontMetrics().height());
        const int potreba = cmbRole->style()->sizeFromContents(QStyle::CT_ComboBox, &o, text, cmbRole).width();
        // Around the groups: the form's margins, the area's frame and its vertical bar.
        const QMargins okraje = layout()->contentsMargins();
        const int ram = okraje.left() + okraje.right() + 2 * m_oblast->frameWidth() +
                        m_oblast->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_oblast);
        QWidget* obsah = m_oblast->widget();
        for (int i = 0; i < 2; ++i) {  // again once the box's row is the widest
            obsah->layout()->activate();
            const int okoli = obsah->sizeHint().width() - qMax(cmbRole->sizeHint().width(), cmbRole->minimumWidth());
            cmbRole->setMinimumWidth(qMax(0, qMin(potreba, nejvic - ram - okoli)));
        }
        uOknoNaObrazovku::DA_VelikostNaObrazovku(this, m_oblast);
    }
    QDialog::showEvent(pEvent);
    obnovTipRole();
}

void TfrmIszrParams::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    obnovTipRole();
}

void TfrmIszrParams::obnovTipRole() {
    QStyleOptionComboBox o;
    o.initFrom(cmbRole);
    o.rect = cmbRole->rect();
    const int pole = cmbRole->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cmbRole).width();
    const QString text = cmbRole->currentText();
    cmbRole->setToolTip(cmbRole->fontMetrics().horizontalAdvance(text) > pole ? text : QString());
}

QString TfrmIszrParams::TextKoduAis(qint32 pKod) { return pKod > 0 ? QString::number(pKod) : QString(); }

qint32 TfrmIszrParams::KodAisZTextu(const QString& pText) {
    const QString t = pText.trimmed();
    if (t.isEmpty()) return cKodAisNenastaven;
    bool ok = false;
    const qint32 kod = t.toInt(&ok);
    return ok && kod > 0 ? kod : cKodAisNenastaven;
}

void TfrmIszrParams::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

DAiszr::TIszrNastaveniVysledek TfrmIszrParams::Zeptej(db::Database* pDb, const QString& pProgram, bool pNerta,
                                                      bool pEsbEnabled, bool pSkrytUlozisteWindows,
                                                      const QString& pCertSha1, const QString& pCertPath,
                                                      const QString& pCertPwd, std::shared_ptr<TIszrVolani>& pVolani) {
    DAiszr::TIszrNastaveniVysledek r;
    if (RIdiro::DA_IsHeadless()) return r;
    TfrmIszrParams frm(nullptr, pDb, &pVolani, pCertSha1, pCertPath, pCertPwd);
    frm.KodProgramu = pProgram;
    frm.Nerta = pNerta;
    frm.EsbEnabled = pEsbEnabled;
    if (pSkrytUlozisteWindows) frm.SkrytUloziste();
    if (frm.exec() != QDialog::Accepted) return r;
    r.Ok = true;
    r.CertSha1 = frm.CertSha1;
    r.CertPath = frm.CertPath;
    r.CertPwd = frm.CertPwd;
    return r;
}
