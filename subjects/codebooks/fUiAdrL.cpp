/*
 * Shows the address register as a look-up list that can be narrowed by street and municipality.
 * LovVstupy takes the filters from the request, sets the two check boxes and opens the list;
 * p_OpenDataSet builds the query from the boxes as they stand. Once Zobrazeni has cleared
 * fvInicializace, a click on a box goes through Obnovit, which reopens the list and returns to the
 * same address.
 */
#include "fUiAdrL.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"

TfrmUiAdrL::TfrmUiAdrL(db::Database* pDb, QWidget* pParent) : TfrmCisLovBase(pParent) {
    setWindowTitle(QStringLiteral("Číselník UIR-ADR"));
    resize(700, 460);
    auto* l = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    btnFiltrUlice = new QCheckBox(QStringLiteral("Filtrováno dle ulice"), this);
    btnFiltrObec = new QCheckBox(QStringLiteral("Filtrováno dle obce"), this);
    btnFiltrUlice->hide();
    btnFiltrObec->hide();
    // The boxes sit side by side; a hidden street box leaves its place to the other.
    boxes->addWidget(btnFiltrUlice);
    boxes->addWidget(btnFiltrObec);
    boxes->addStretch();
    l->addLayout(boxes);

    setUiAdr = std::make_unique<db::DataSet>();
    setUiAdr->setName(QStringLiteral("setUiAdr"));
    grdUiAdr = new TADBGrid20(this);
    NastavSloupce(grdUiAdr, {{QStringLiteral("OBEC"), QStringLiteral("Obec")},
                             {QStringLiteral("ULICE"), QStringLiteral("Ulice")},
                             {QStringLiteral("PSC"), QStringLiteral("PSČ")},
                             {QStringLiteral("NUTS5"), QStringLiteral("ZUJ")}});
    // The grid gets a plain pointer, while the form owns the data set through the unique_ptr; the
    // destructor has to separate the two.
    grdUiAdr->SetDataSet(setUiAdr.get());
    l->addWidget(grdUiAdr);
    ChooseBy(grdUiAdr);
    l->addWidget(CreateButtons());

    aRefr = new QAction(QStringLiteral("Obnovit seznam"), this);
    aRefr->setShortcut(Qt::Key_F5);
    aFind = new QAction(QStringLiteral("Najít záznam"), this);
    aFind->setShortcut(Qt::Key_F3);
    addAction(aRefr);
    addAction(aFind);
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, [this] { Obnovit(); });
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this,
                   [this] { grdUiAdr->DoFind(false); });
    for (QCheckBox* b : {btnFiltrUlice, btnFiltrObec})
        guard::connect(DAlog::lcSubjects(), b, &QCheckBox::clicked, this, [this] {
            // A click before the form is shown is ignored, because the list is opened by LovVstupy
            // at that stage.
            if (!fvInicializace) Obnovit();
        });
    grdUiAdr->p_InitTitle(QStringLiteral("OBEC"), TADBGrid20::saAsc);
    SetDb(pDb);
}

// Needs setUiAdr to exist, which is why the constructor calls it last. Without a database the data
// set is left without a transaction.
void TfrmUiAdrL::SetDb(db::Database* pDb) {
    TfrmCisLovBase::SetDb(pDb);
    setUiAdr->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

TDBGrid* TfrmUiAdrL::LovMrizka() { return grdUiAdr; }

// The filters and boxes must be set before the list is opened at the end, since p_OpenDataSet
// reads them. An input missing from the request counts as an empty text or as false.
void TfrmUiAdrL::LovVstupy(const TDALovRequest& r) {
    SetDb(r.Db);
    const QVariantMap& v = r.Inputs;
    fvFiltrUlice = v.value(QStringLiteral("fvFiltrUlice")).toString();
    fvFiltrObec = v.value(QStringLiteral("fvFiltrObec")).toString();
    fvUseSimilar = v.value(QStringLiteral("fvUseSimilar")).toBool();
    // The opener shows and ticks each box whose filter is given.
    const bool ulice = v.value(QStringLiteral("btnFiltrUlice")).toBool();
    const bool obec = v.value(QStringLiteral("btnFiltrObec")).toBool();
    btnFiltrUlice->setVisible(ulice);
    btnFiltrUlice->setChecked(ulice);
    btnFiltrObec->setVisible(obec);
    btnFiltrObec->setChecked(obec);
    p_OpenDataSet();
}

void TfrmUiAdrL::LovRazeni(int pSloupec) { grdUiAdr->p_Sort(pSloupec, TADBGrid20::saAsc, false); }

// The data set, being a member, is destroyed before the base class deletes the child widgets.
// Detaching it here keeps the grid from holding a pointer to a deleted object.
TfrmUiAdrL::~TfrmUiAdrL() { grdUiAdr->SetDataSet(nullptr); }

void TfrmUiAdrL::p_OpenDataSet() {
    // A condition that is true for each row lets every filter be appended with AND, whether none,
    // one or both apply.
    QString podminka = QStringLiteral("(1=1)");
    QVariantMap params;
    // isHidden() tells whether the box itself was hidden. isVisible() would not do, as it is false
    // until the window is shown, and the list is opened before that.
    if (!btnFiltrUlice->isHidden() && btnFiltrUlice->isChecked()) {
        // A street pattern must match the whole name; a prefix otherwise.
        if (fvUseSimilar) {
            podminka += QStringLiteral(" AND (UPPER(ULICE) SIMILAR TO :FILTR_ULICE)");
            params.insert(QStringLiteral("FILTR_ULICE"), fvFiltrUlice.trimmed().toUpper());
        } else {
            podminka += QStringLiteral(" AND (UPPER(ULICE) LIKE :FILTR_ULICE)");
            // With "Dlouhá " the parameter becomes "DLOUHÁ%", which finds each street that begins
            // so, in either case of letters.
            params.insert(QStringLiteral("FILTR_ULICE"), fvFiltrUlice.trimmed().toUpper() + QLatin1Char('%'));
        }
    }
    if (!btnFiltrObec->isHidden() && btnFiltrObec->isChecked()) {
        podminka += fvUseSimilar ? QStringLiteral(" AND (UPPER(OBEC) SIMILAR TO :FILTR_OBEC)")
                                 : QStringLiteral(" AND (UPPER(OBEC) LIKE :FILTR_OBEC)");
        // The municipality gets the closing % in both modes, so unlike the street it matches by
        // its beginning with SIMILAR TO as well: "Praha" becomes "PRAHA%".
        params.insert(QStringLiteral("FILTR_OBEC"), fvFiltrObec.trimmed().toUpper() + QLatin1Char('%'));
    }
    setUiAdr->close();
    // Read before the statement is replaced, so a sort order chosen in the grid survives the
    // reopening. OBEC is used when there is none.
    QString order = setUiAdr->orderBy();
    setUiAdr->setSelectSql(QStringLiteral("SELECT ID_UIRADR, NUTS5, ULICE, OBEC, PSC FROM UIRADR\r\nWHERE ") +
                           podminka + QStringLiteral("\r\nORDER BY ") +
                           (order.trimmed().isEmpty() ? QStringLiteral("OBEC") : order));
    // The values are set after the new statement and before opening, and travel as parameters
    // instead of being pasted into the SQL text.
    for (auto it = params.cbegin(); it != params.cend(); ++it) setUiAdr->setParam(it.key(), it.value());
    setUiAdr->open();
    PopisyPoli(grdUiAdr);
    DAdbtlm::DA_SetGridCaptions(grdUiAdr);
}

void TfrmUiAdrL::Obnovit() {
    QVariant id;
    // The current address is remembered by its ID, as its position may change. In a closed or
    // empty list the ID stays invalid and the search at the end is skipped.
    if (setUiAdr->active() && !setUiAdr->isEmpty()) id = setUiAdr->value(QStringLiteral("ID_UIRADR"));
    setUiAdr->close();
    // An active transaction is committed with the list closed, and remains usable for the
    // reopening that follows.
    if (db::Transaction* t = setUiAdr->transaction(); t && t->active()) t->commitRetaining();
    p_OpenDataSet();
    if (id.isValid() && !id.isNull()) setUiAdr->locate(QStringLiteral("ID_UIRADR"), id);
}

void TfrmUiAdrL::Zobrazeni() {
    fvInicializace = false;
    grdUiAdr->setFocus();
}
