#include "fNakL.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

const QStringList TfrmNakL::MeziStatniKody = {QStringLiteral("BN6"),  QStringLiteral("BN16"), QStringLiteral("AN7"),
                                              QStringLiteral("BN7"),  QStringLiteral("CN7"),  QStringLiteral("AN17"),
                                              QStringLiteral("BN17"), QStringLiteral("CN17")};
std::function<int(TfrmNakL&)> TfrmNakL::OnExecModal;

TfrmNakL::TfrmNakL(QWidget* pParent) : TADialog(pParent), fvOznaceni(nullptr) {
    setObjectName(QStringLiteral("frmNakL"));
    setWindowTitle(QStringLiteral("Kódy nakládání"));
    fvSet = std::make_unique<db::DataSet>();
    fvSet->setName(QStringLiteral("setNakL"));

    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* boxSkup = new QGroupBox(this);
    auto* skup = new QVBoxLayout(boxSkup);
    btnVse = new QRadioButton(QStringLiteral(" Všechny kódy"), boxSkup);
    btnA = new QRadioButton(QStringLiteral(" A ... vyprodukovaný odpad"), boxSkup);
    btnB = new QRadioButton(QStringLiteral(" B ... převzatý odpad"), boxSkup);
    btnC = new QRadioButton(QStringLiteral(" C ... zůstatek odpadu z minulého roku"), boxSkup);
    btnVse->setChecked(true);
    for (QRadioButton* b : {btnVse, btnA, btnB, btnC}) skup->addWidget(b);
    top->addWidget(boxSkup);
    auto* boxFiltr = new QGroupBox(this);
    auto* filtr = new QGridLayout(boxFiltr);
    boxPlusAno = new QCheckBox(QStringLiteral("Produkce / převzetí"), boxFiltr);
    boxPlusNe = new QCheckBox(QStringLiteral("Zneškodnění / předání"), boxFiltr);
    boxPartNe = new QCheckBox(QStringLiteral("Vlastní nakládání"), boxFiltr);
    boxPartAno = new QCheckBox(QStringLiteral("Partnerské nakládání"), boxFiltr);
    boxMeziStat = new QCheckBox(QStringLiteral("Mezistátní nakládání"), boxFiltr);
    filtr->addWidget(boxPlusAno, 0, 0);
    filtr->addWidget(boxPlusNe, 1, 0);
    filtr->addWidget(boxPartNe, 0, 1);
    filtr->addWidget(boxPartAno, 1, 1);
    filtr->addWidget(boxMeziStat, 2, 1);
    top->addWidget(boxFiltr, 1);
    lay->addLayout(top);

    grdNakL = new TADBGrid(this);
    grdNakL->setObjectName(QStringLiteral("grdNakL"));
    grdNakL->AddColumn(QStringLiteral("KOD_NAKL"), QStringLiteral("Kód"));
    grdNakL->AddColumn(QStringLiteral("POPIS80"), QStringLiteral("Popis nakládání"));
    grdNakL->ColumnAt(0)->Alignment = Qt::AlignHCenter;
    grdNakL->ColumnAt(0)->TitleAlignment = Qt::AlignHCenter;
    grdNakL->Loaded();
    grdNakL->SetDataSet(fvSet.get());
    grdNakL->installEventFilter(this);
    grdNakL->OnDblClick = [this](TADBGrid&) { Potvrd(); };
    grdNakL->OnMouseDown = [this](TATlmDbGrid& pGrid, Qt::MouseButton pButton, Qt::KeyboardModifiers pShift, int, int) {
        if (pButton == Qt::LeftButton && !pGrid.TitleClicked()) MysStisk(pShift);
    };
    fvOznaceni = TCisOznaceni(grdNakL);
    lay->addWidget(grdNakL, 1);
    memNakText = new QPlainTextEdit(this);
    memNakText->setReadOnly(true);
    memNakText->setMaximumHeight(90);
    lay->addWidget(memNakText);

    lay->addLayout(CisLovSpodniLista(this,
                                     QStringLiteral("Pro hromadné označení jednotlivých kódů nakládání podržte Ctrl, pro "
                                                    "označení bloku podržte Shift ."),
                                     imgTip, txtTip, btnOk, btnStorno));
    guard::connect(DAlog::lcSubjects(), btnOk, &QPushButton::clicked, this, [this] { Potvrd(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, [this] { Zrus(); });

    for (QRadioButton* b : {btnVse, btnA, btnB, btnC})
        guard::connect(DAlog::lcSubjects(), b, &QRadioButton::toggled, this, [this, b](bool pOn) {
            if (pOn) ZmenaFiltru(b);
        });
    for (QCheckBox* c : {boxPlusAno, boxPlusNe, boxPartNe, boxPartAno, boxMeziStat}) {
        c->installEventFilter(this);
        guard::connect(DAlog::lcSubjects(), c, &QCheckBox::toggled, this, [this, c] { ZmenaFiltru(c); });
    }
    fvSet->afterScroll = [this](db::DataSet&) { PopisKodu(); };
    fvSet->afterOpen = [this](db::DataSet&) { PopisKodu(); };
    ZobrazFiltry();
    resize(560, 500);
}

TfrmNakL::~TfrmNakL() {
    fvSet->afterScroll = nullptr;
    fvSet->afterOpen = nullptr;
    grdNakL->SetDataSet(nullptr);
    if (fvSet->active()) fvSet->close();
}

TDBGrid* TfrmNakL::LovMrizka() { return grdNakL; }

void TfrmNakL::PopisKodu() {
    QString text;
    try {
        if (fvSet->active() && !fvSet->isEmpty() && fvSet->fieldIndex(QStringLiteral("NAKTEXT")) >= 0)
            text = fvSet->asString(QStringLiteral("NAKTEXT"));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Kódy nakládání: popis kódu nelze přečíst"));
    }
    memNakText->setPlainText(text);
}

// The controls show the filter fields (without running the change handler).
void TfrmNakL::ZobrazFiltry() {
    QList<QWidget*> all = {btnVse, btnA, btnB, btnC, boxPlusAno, boxPlusNe, boxPartNe, boxPartAno, boxMeziStat};
    for (QWidget* w : all) w->blockSignals(true);
    switch (fvSkup.unicode()) {
        case 'A': btnA->setChecked(true); break;
        case 'B': btnB->setChecked(true); break;
        case 'C': btnC->setChecked(true); break;
        default: btnVse->setChecked(true); break;
    }
    boxPlusAno->setChecked(fvPlusAno);
    boxPlusNe->setChecked(fvPlusNe);
    boxPartAno->setChecked(fvPartAno);
    boxPartNe->setChecked(fvPartNe);
    boxMeziStat->setChecked(fvMeziStat);
    for (QWidget* w : all) w->blockSignals(false);
}

QString TfrmNakL::SelectSql() const {
    QString podm;
    auto pridej = [&podm](const QString& pText) {
        podm += podm.isEmpty() ? QStringLiteral("WHERE ") + pText : QStringLiteral(" AND\r\n") + pText;
    };
    if (fvSkup == QLatin1Char('A') || fvSkup == QLatin1Char('B') || fvSkup == QLatin1Char('C'))
        pridej(QStringLiteral("KOD_NAKL LIKE '%1%'").arg(fvSkup));
    if (fvPlusAno != fvPlusNe) pridej(fvPlusAno ? QStringLiteral("(PLUS = 1)") : QStringLiteral("(PLUS = 0)"));
    if (fvPartAno != fvPartNe) pridej(fvPartAno ? QStringLiteral("(PARTNER = 1)") : QStringLiteral("(PARTNER = 0)"));
    const QString kody = QStringLiteral("('") + MeziStatniKody.join(QStringLiteral("','")) + QStringLiteral("')");
    if (!fvMeziStat)
        pridej(QStringLiteral("(NOT (KOD_NAKL IN %1))").arg(kody));
    else if (!fvPartAno && !fvPartNe)
        pridej(QStringLiteral("(KOD_NAKL IN %1)").arg(kody));
    QString sql = QStringLiteral("SELECT *\r\nFROM NAKLODP");
    if (!podm.isEmpty()) sql += QStringLiteral("\r\n") + podm.trimmed();
    const QString find = grdNakL->FindField().trimmed();
    sql += QStringLiteral("\r\nORDER BY %1").arg(find.isEmpty() ? QStringLiteral("KOD_NAKL") : db::checkIdentifier(find));
    return sql;
}

void TfrmNakL::p_SetQuery() {
    QString c;
    if (fvSet->active()) {
        if (!fvSet->isEmpty()) c = fvSet->asString(QStringLiteral("KOD_NAKL")).toUpper();
        fvSet->close();
    }
    fvOznaceni.Zrus();
    fvSet->setSelectSql(SelectSql());
    fvSet->open();
    const std::pair<const char*, const char*> popisy[] = {
        {"KOD_NAKL", "Kód"}, {"POPIS80", "Popis nakládání"}, {"NAKTEXT", "Text"}};
    for (const auto& [field, caption] : popisy) {
        const int i = fvSet->fieldIndex(QString::fromLatin1(field));
        if (i >= 0) fvSet->field(i).displayName = QString::fromUtf8(caption);
    }
    grdNakL->SortColumns(grdNakL->ColumnAt(0), 2);
    if (!c.isEmpty()) {
        c = QString(fvSkup) + c.mid(1);
        fvSet->locate(QStringLiteral("KOD_NAKL"), c);
    }
}

void TfrmNakL::ZmenaFiltru(QObject* pSender) {
    if (!fvZobrazuje) return;
    // At least one of the two kinds of handling stays chosen.
    if (pSender == boxPlusAno && !boxPlusAno->isChecked() && !boxPlusNe->isChecked()) {
        boxPlusAno->setChecked(true);
        return;
    }
    if (pSender == boxPlusNe && !boxPlusNe->isChecked() && !boxPlusAno->isChecked()) {
        boxPlusNe->setChecked(true);
        return;
    }
    fvSkup = btnA->isChecked()   ? QLatin1Char('A')
             : btnB->isChecked() ? QLatin1Char('B')
             : btnC->isChecked() ? QLatin1Char('C')
                                 : QLatin1Char(' ');
    fvPlusAno = boxPlusAno->isChecked();
    fvPlusNe = boxPlusNe->isChecked();
    fvPartAno = boxPartAno->isChecked();
    fvPartNe = boxPartNe->isChecked();
    fvMeziStat = boxMeziStat->isChecked();
    p_SetQuery();
    grdNakL->setFocus();
}

// --- Marking

void TfrmNakL::MysStisk(Qt::KeyboardModifiers pShift) {
    if (!fvMulti) return;
    try {
        if (!fvSet->active() || fvSet->isEmpty()) return;
        const int rec = fvSet->recNo();
        const bool shift = pShift & Qt::ShiftModifier;
        const bool ctrl = pShift & Qt::ControlModifier;
        if (ctrl) {
            fvOznaceni.Prepni(rec - 1);
        } else if (!shift) {
            // The grid's own plain click: the clicked row alone.
            fvOznaceni.Zrus();
            fvOznaceni.Oznac(rec - 1);
            fvStart = rec;
            fvEnd = -1;
        } else if (fvStart >= 1 && fvEnd == -1) {
            fvOznaceni.OznacRozsah(fvStart - 1, rec - 1);
            fvSet->setRecNo(qMin(fvStart, rec));
            fvStart = -1;
            fvEnd = -1;
        }
    } catch (...) {
        // A block that cannot be marked leaves the marks as they are.
        DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Kódy nakládání: blok záznamů nelze označit"));
    }
}

void TfrmNakL::OznacVse() {
    if (!fvMulti || !fvSet->active() || fvSet->isEmpty()) return;
    fvSet->fetchAll();
    fvOznaceni.OznacRozsah(0, fvSet->recordCount() - 1);
}

bool TfrmNakL::Potvrd() {
    done(Accepted);
    return Zavreno();
}

void TfrmNakL::Zrus() { done(Rejected); }

// --- Look-up

void TfrmNakL::LovVstupy(const TDALovRequest& pRequest) {
    fvDb = pRequest.Db;
    fvSet->setTransaction(fvDb ? fvDb->defaultTransaction() : nullptr);
    const QVariantMap& in = pRequest.Inputs;
    const QString skup = in.value(QStringLiteral("fvSkup"), QStringLiteral(" ")).toString();
    fvSkup = skup.isEmpty() ? QLatin1Char(' ') : skup.at(0);
    auto flag = [&in](const char* pName, bool& pField) {
        const QString n = QString::fromLatin1(pName);
        if (in.contains(n)) pField = in.value(n).toBool();
    };
    flag("fvPlusAno", fvPlusAno);
    flag("fvPlusNe", fvPlusNe);
    flag("fvPartAno", fvPartAno);
    flag("fvPartNe", fvPartNe);
    flag("fvMeziStat", fvMeziStat);
    flag("fvMulti", fvMulti);
    ZobrazFiltry();
    p_SetQuery();
}

void TfrmNakL::LovVystupy(TDALovResult& pResult) {
    if (fvMulti) pResult.Marked = fvOznaceni.Zaznamy();
}

// --- Showing, keys and closing

void TfrmNakL::Zobrazeni() {
    fvZobrazuje = true;
    txtTip->setVisible(fvMulti);
    imgTip->setVisible(fvMulti);
    grdNakL->setFocus();
}

void TfrmNakL::keyPressEvent(QKeyEvent* pEvent) {
    if (JeEnter(pEvent)) {
        Potvrd();
        return;
    }
    if (!KlavesaOkStorno(pEvent, [this] { Potvrd(); }, [this] { Zrus(); })) QDialog::keyPressEvent(pEvent);
}

bool TfrmNakL::eventFilter(QObject* pObject, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        // Enter anywhere on the form chooses, also from the grid and the check boxes.
        if (JeEnter(k) || k->key() == Qt::Key_F12) {
            Potvrd();
            return true;
        }
        if (pObject == grdNakL && k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier) && fvMulti) {
            OznacVse();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

int TfrmNakL::exec() {
    return ModalniBehZavrenim(OnExecModal, "TfrmNakL: no display, the form is not shown");
}
