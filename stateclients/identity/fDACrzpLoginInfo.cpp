// fDACrzpLoginInfo: the list of logged-in users of the token service.
#include "fDACrzpLoginInfo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "Db.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

using namespace DAcrzp;

// Shows the token connections of a list owned by the caller as rows of a data set behind a grid,
// with commands to log a user out, reload the rows and export them. The constructor sets up the
// fields, columns and buttons but adds no rows; Priprav does the first fill, once, when the window
// is shown or executed. Refresh and logout both end in Naplnit, which rebuilds the rows from the
// list. The hidden INDEX field ties a row to its position in that list, and Odhlasit passes that
// position to the callback.
std::function<int(TfrmDACrzpLoginInfo&)> TfrmDACrzpLoginInfo::OnExecModal;

TfrmDACrzpLoginInfo::TfrmDACrzpLoginInfo(QList<TTokenConnection>* pTokenConnections, bool pJenJednoPripojeni,
                                         TOdhlasitProc pOdhlasit, QWidget* pParent)
    : QDialog(pParent),
      FTokenConnections(pTokenConnections),
      FJenJednoPripojeni(pJenJednoPripojeni),
      FOdhlasit(std::move(pOdhlasit)),
      m_setData(std::make_unique<db::DataSet>()) {
    setObjectName(QStringLiteral("frmDACrzpLoginInfo"));
    setWindowTitle(QStringLiteral("Záznam přihlášení:"));
    resize(860, 360);

    m_setData->setName(QStringLiteral("setData"));
    // The order of these fields matters: Naplnit appends its values by position, so a field added
    // or moved here needs the same change there. The display names also become the column
    // captions.
    m_setData->addField(QStringLiteral("ICO"), db::FieldType::VarChar, 100).displayName =
        QStringLiteral("IČO");
    m_setData->addField(QStringLiteral("UZIVATEL"), db::FieldType::VarChar, 500).displayName =
        QStringLiteral("Uživatel");
    m_setData->addField(QStringLiteral("STATUS"), db::FieldType::VarChar, 500).displayName =
        QStringLiteral("Stav");
    m_setData->addField(QStringLiteral("PRIHLASEN"), db::FieldType::Timestamp).displayName =
        QStringLiteral("Přihlášen");
    m_setData->addField(QStringLiteral("VYPRSI"), db::FieldType::Timestamp).displayName =
        QStringLiteral("Vyprší");
    // Kept in the row itself, so the link to the list does not depend on where the row stands in
    // the grid.
    m_setData->addField(QStringLiteral("INDEX"), db::FieldType::Integer).visible = false;
    m_setData->createDataSet();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    lblPrihlaseni = new QLabel(QStringLiteral("Přihlášení uživatelé:"), this);
    top->addWidget(lblPrihlaseni, 1);
    const auto tlacitko = [this, top](const QString& pName, const QString& pHint,
                                      QStyle::StandardPixmap pIcon) {
        auto* b = new QToolButton(this);
        b->setObjectName(pName);
        b->setToolTip(pHint);
        b->setIcon(style()->standardIcon(pIcon));
        top->addWidget(b);
        return b;
    };
    btnOdhlasit =
        tlacitko(QStringLiteral("btnOdhlasit"), QStringLiteral("Odhlásit"), QStyle::SP_DialogCloseButton);
    btnRefresh = tlacitko(QStringLiteral("btnRefresh"), QStringLiteral("Obnovit"), QStyle::SP_BrowserReload);
    btnExport = tlacitko(QStringLiteral("btnExport"), QStringLiteral("Export zobrazených dat do MS Excel"),
                         QStyle::SP_DialogSaveButton);
    layout->addLayout(top);

    grdData = new TADBGrid20(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetDataSet(m_setData.get());
    auto cols = grdData->Columns();
    cols.Clear();
    // pField must name a field added above, because its display name is read straight from the
    // lookup result.
    const auto sloupec = [&cols, this](const QString& pField, int pWidth, bool pResize) {
        TAColumn* c = cols.Add(pField, m_setData->findField(pField)->displayName);
        c->SetWidth(pWidth);
        c->AllowResize = pResize;
    };
    // The fixed columns as wide as their texts in the grid's font (an IČO of eight
    // digits, a date with its time); the state as wide as its longest text.
    const QFontMetrics fm(grdData->font());
    // Width of the sample text in pixels plus 14 spare. A text 60 wide gives 74, so for ICO the
    // minimum of 77 stands; one 80 wide gives 94 and the column grows.
    const auto sirka = [&fm](const QString& pVzor) { return fm.horizontalAdvance(pVzor) + 14; };
    sloupec(QStringLiteral("ICO"), std::max(77, sirka(QStringLiteral("00000000"))), false);
    sloupec(QStringLiteral("UZIVATEL"), 191, true);
    sloupec(QStringLiteral("STATUS"), std::max(179, sirka(QStringLiteral("Přihlášen (přihlášení bylo obnoveno)"))),
            true);
    // The sample has a two-digit day, month and hour, so that shorter dates fit as well.
    const int datum = std::max(90, sirka(DAFormatSettings::DateTimeToStr(QDateTime(QDate(2000, 12, 28), QTime(20, 0, 0)))));
    sloupec(QStringLiteral("PRIHLASEN"), datum, false);
    sloupec(QStringLiteral("VYPRSI"), datum, false);
    grdData->Loaded();
    layout->addWidget(grdData, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);

    guard::connect(DAlog::lcStateClients(), btnOdhlasit, &QToolButton::clicked, this, [this] { Odhlasit(); });
    guard::connect(DAlog::lcStateClients(), btnRefresh, &QToolButton::clicked, this, [this] { Naplnit(); });
    guard::connect(DAlog::lcStateClients(), btnExport, &QToolButton::clicked, this, [this] { Export(); });
    guard::connect(DAlog::lcStateClients(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmDACrzpLoginInfo::~TfrmDACrzpLoginInfo() {
    // The data set is a member and dies before the child widgets, which QDialog's base destructor
    // deletes later. Without this the grid would outlive the data set it points to.
    grdData->SetDataSet(nullptr);
}

// Called from both exec and showEvent. The flag is set before the work, so the show event that
// follows exec does not fill the list a second time.
void TfrmDACrzpLoginInfo::Priprav() {
    if (m_prepared) return;
    m_prepared = true;
    if (TAColumn* ico = grdData->p_GetColumn(QStringLiteral("ICO"))) ico->SetVisible(!FJenJednoPripojeni);
    if (TGeh::ProgIsOlm9()) {
        for (QToolButton* b : {btnOdhlasit, btnRefresh, btnExport}) b->setAutoRaise(true);
    }
    Naplnit();
    grdData->p_RoztahniSloupceDoOkna();
}

void TfrmDACrzpLoginInfo::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    Priprav();
}

int TfrmDACrzpLoginInfo::exec() {
    // Done before the hook is asked, because the hook may never show the window and showEvent
    // would then not run.
    Priprav();
    if (OnExecModal) return OnExecModal(*this);
    return QDialog::exec();
}

void TfrmDACrzpLoginInfo::keyPressEvent(QKeyEvent* pEvent) {
    // Enter closes the window whichever button has the focus, as long as the key reaches the
    // dialog. Other keys, Escape among them, keep the QDialog behaviour.
    if (pEvent->key() == Qt::Key_F12 || pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Empties the data set first, so repeated calls do not double the rows. With a null list the grid
// simply stays empty.
void TfrmDACrzpLoginInfo::Naplnit() {
    m_setData->emptyDataSet();
    if (!FTokenConnections) return;
    for (int i = 0; i < FTokenConnections->size(); ++i) {
        const TTokenConnection& c = FTokenConnections->at(i);
        // Ico is formatted as a number, which has no leading zeros, hence the padding to eight
        // places: 123456 is meant to read 00123456. An invalid time is stored as an empty value
        // instead of a date.
        m_setData->appendRecord(
            {RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(c.Ico), 8),
             c.UserAttributes.DisplayUserName(), c.StatusText,
             c.UserAttributes.AuthTime.isValid() ? QVariant(c.UserAttributes.AuthTime) : QVariant(),
             c.TokenInfo.Expires.isValid() ? QVariant(c.TokenInfo.Expires) : QVariant(), i});
    }
    m_setData->first();
}

// Does nothing without a callback or without rows. The user named in the question and the index
// passed on both come from the current record.
void TfrmDACrzpLoginInfo::Odhlasit() {
    if (!FOdhlasit || m_setData->isEmpty()) return;
    const QString uzivatel = m_setData->value(QStringLiteral("UZIVATEL")).toString();
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Odhlásit uživatele %1?").arg(uzivatel)) != RIdiro::IDYES)
        return;
    FOdhlasit(m_setData->value(QStringLiteral("INDEX")).toInt());
    // The callback may have changed the list, which would leave the stored indexes pointing at
    // other connections, so the rows are rebuilt at once.
    Naplnit();
}

void TfrmDACrzpLoginInfo::Export() {
    if (m_setData->isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Žádná data k exportu."));
        return;
    }
    // Each disableControls needs its enableControls, on failure too; the handler below restores
    // the controls and passes the exception on. Either way the cursor ends on the first record,
    // not on the one selected before.
    m_setData->disableControls();
    try {
        DAoffice::DA_ExportGridToExcel(grdData, QString(), false, true, 1, nullptr,
                                       QStringLiteral("Přihlášení uživatelé"));
    } catch (...) {
        m_setData->first();
        m_setData->enableControls();
        throw;
    }
    m_setData->first();
    m_setData->enableControls();
}

void TfrmDACrzpLoginInfo::OpenForm(QList<TTokenConnection>* pTokenConnections, bool pJenJednoPripojeni,
                                   TOdhlasitProc pOdhlasit) {
    // The window lives on the stack, so the list has to stay valid only until exec returns.
    TfrmDACrzpLoginInfo form(pTokenConnections, pJenJednoPripojeni, std::move(pOdhlasit));
    form.exec();
}
