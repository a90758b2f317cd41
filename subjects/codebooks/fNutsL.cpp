#include "fNutsL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"

namespace {

const char* const kTables[] = {"", "", "OBLAST", "KRAJ", "OKRES", "ZUJ"};

QString code(db::DataSet* pSet, quint8 pLevel) {
    if (!pSet || !pSet->active() || pSet->isEmpty()) return QString();
    return db::valueText(pSet->value(QStringLiteral("NUTS%1").arg(pLevel)));
}

}  // namespace

TfrmNutsL::TfrmNutsL(db::Database* pDb, QWidget* pParent) : TfrmCisLovBase(pParent) {
    setWindowTitle(QStringLiteral("Území"));
    resize(760, 480);
    auto* l = new QVBoxLayout(this);
    pnlTitle = new QLabel(QStringLiteral("Území"), this);
    pnlTitle->setAlignment(Qt::AlignCenter);
    l->addWidget(pnlTitle);
    auto make = [&](std::unique_ptr<db::DataSet>& pSet, TADBGrid20*& pGrid, const char* pName,
                    const QList<QPair<QString, QString>>& pSloupce) {
        pSet = std::make_unique<db::DataSet>();
        pSet->setName(QString::fromLatin1(pName));
        pGrid = new TADBGrid20(this);
        NastavSloupce(pGrid, pSloupce);
        pGrid->SetDataSet(pSet.get());
        pGrid->hide();
        l->addWidget(pGrid);
        ChooseBy(pGrid);
    };
    make(setNuts2, grdOblast, "setNuts2",
         {{QStringLiteral("NUTS2"), QStringLiteral("NUTS2")}, {QStringLiteral("NAZEV"), QStringLiteral("Název oblasti")}});
    make(setNuts3, grdKraj, "setNuts3",
         {{QStringLiteral("NUTS3"), QStringLiteral("NUTS3")},
          {QStringLiteral("NAZEV"), QStringLiteral("Název kraje")},
          {QStringLiteral("NAZEV1"), QStringLiteral("Oblast")}});
    make(setNuts4, grdOkres, "setNuts4",
         {{QStringLiteral("NUTS4"), QStringLiteral("NUTS4")},
          {QStringLiteral("NAZEV"), QStringLiteral("Název okresu")},
          {QStringLiteral("NAZEV1"), QStringLiteral("Kraj")}});
    make(setNuts5, grdZuj, "setNuts5",
         {{QStringLiteral("NUTS5"), QStringLiteral("IČZÚJ")},
          {QStringLiteral("NAZEV"), QStringLiteral("Název základní územní jednotky")},
          {QStringLiteral("KOD_ORP"), QStringLiteral("Kód ORP")},
          {QStringLiteral("NAZEVORP"), QStringLiteral("Obec s rozšířenou působností")},
          {QStringLiteral("NAZEVOBCE"), QStringLiteral("Název obce")}});
    setNuts2->setSelectSql(QStringLiteral("SELECT * FROM OBLAST ORDER BY NUTS2"));

    auto* bottom = new QHBoxLayout;
    btnPrev = new QPushButton(QStringLiteral("< Předchozí"), this);
    btnNext = new QPushButton(QStringLiteral("Další >"), this);
    bottom->addWidget(btnPrev);
    bottom->addWidget(btnNext);
    bottom->addWidget(CreateButtons());
    l->addLayout(bottom);
    guard::connect(DAlog::lcSubjects(), btnPrev, &QPushButton::clicked, this, [this] { Predchozi(); });
    guard::connect(DAlog::lcSubjects(), btnNext, &QPushButton::clicked, this, [this] { Dalsi(); });
    SetDb(pDb);
}

void TfrmNutsL::SetDb(db::Database* pDb) {
    TfrmCisLovBase::SetDb(pDb);
    for (quint8 i = 2; i <= 5; ++i) LevelSet(i)->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

void TfrmNutsL::LovVstupy(const TDALovRequest& r) {
    SetDb(r.Db);
    const QVariantMap& v = r.Inputs;
    fvNuts2 = v.value(QStringLiteral("fvNuts2")).toString();
    fvNuts3 = v.value(QStringLiteral("fvNuts3")).toString();
    fvNuts4 = v.value(QStringLiteral("fvNuts4")).toString();
    fvNuts5 = v.value(QStringLiteral("fvNuts5")).toString();
    fvMaxMode = quint8(v.value(QStringLiteral("fvMaxMode"), fvMaxMode).toInt());
    fvMode = quint8(v.value(QStringLiteral("fvMode"), fvMode).toInt());
    fvStrom = v.value(QStringLiteral("fvStrom")).toBool();
    fvNazev = v.value(QStringLiteral("fvNazev")).toString();
    FFiltr = v.value(QStringLiteral("FFiltr")).toString();
}

void TfrmNutsL::LovVystupy(TDALovResult& pResult) {
    if (db::DataSet* ds = LevelSet(fvMode)) pResult.Row = CisLovRadek(*ds);
    pResult.Outputs.insert(QStringLiteral("fvMode"), int(fvMode));
}

TfrmNutsL::~TfrmNutsL() {
    for (TADBGrid20* g : {grdOblast, grdKraj, grdOkres, grdZuj}) g->SetDataSet(nullptr);
}

db::DataSet* TfrmNutsL::LevelSet(quint8 pLevel) const {
    switch (pLevel) {
        case 2: return setNuts2.get();
        case 3: return setNuts3.get();
        case 4: return setNuts4.get();
        case 5: return setNuts5.get();
        default: return nullptr;
    }
}

TADBGrid20* TfrmNutsL::LevelGrid(quint8 pLevel) const {
    switch (pLevel) {
        case 2: return grdOblast;
        case 3: return grdKraj;
        case 4: return grdOkres;
        case 5: return grdZuj;
        default: return nullptr;
    }
}

QString TfrmNutsL::LevelCaption(quint8 pLevel) {
    switch (pLevel) {
        case 2: return QStringLiteral("Oblasti - NUTS 2");
        case 3: return QStringLiteral("Kraje - NUTS 3");
        case 4: return QStringLiteral("Okresy - LAU 1");
        case 5: return QStringLiteral("ZÚJ - LAU 2");
        default: return QStringLiteral("Území");
    }
}

QString TfrmNutsL::VlozFiltr(const QString& pSql, const QString& pFiltr) {
    if (pFiltr.trimmed().isEmpty()) return pSql;
    const QString upper = pSql.toUpper();
    const int where = upper.indexOf(QLatin1String("WHERE"));
    if (where >= 0) {
        const int after = where + 5;
        return pSql.left(after) + QLatin1Char(' ') + pFiltr + QStringLiteral(" and ") + pSql.mid(after);
    }
    const int order = upper.indexOf(QLatin1String("ORDER BY"));
    if (order >= 0) return pSql.left(order) + QStringLiteral("WHERE ") + pFiltr + QStringLiteral("\r\n") + pSql.mid(order);
    return pSql + QStringLiteral("\r\nWHERE ") + pFiltr;
}

QString TfrmNutsL::LevelSql(quint8 pLevel) const {
    if (pLevel == 2) return setNuts2->selectSql();
    if (pLevel == 3 || pLevel == 4) {
        const QString T = QString::fromLatin1(kTables[pLevel]);
        const QString P = QString::fromLatin1(kTables[pLevel - 1]);
        const int n = pLevel, p = pLevel - 1;
        // The parent's name arrives as NAZEV1 (the data layer gives repeated column
        // names no suffix of its own).
        if (fvStrom)
            return QStringLiteral(
                       "SELECT %1.NUTS%2, %1.NAZEV, %3.NAZEV AS NAZEV1\r\nFROM %1\r\nLEFT JOIN %3 ON %3.NUTS%4 = "
                       "%1.NUTS%4\r\nWHERE %1.NUTS%4 = :NUTS%4\r\nORDER BY %1.NUTS%2")
                .arg(T)
                .arg(n)
                .arg(P)
                .arg(p);
        return QStringLiteral(
                   "SELECT %1.NUTS%2, %1.NAZEV, %3.NAZEV AS NAZEV1\r\nFROM %1\r\nLEFT JOIN %3 ON %3.NUTS%4 = "
                   "%1.NUTS%4\r\nORDER BY %1.NAZEV")
            .arg(T)
            .arg(n)
            .arg(P)
            .arg(p);
    }
    if (pLevel == 5) {
        QString sql = QStringLiteral(
            "SELECT ZUJ.NUTS5, ZUJ.NAZEV, ZUJ.KOD_ORP, ORP.NAZEV AS NAZEVORP, OBEC.NAZEV AS NAZEVOBCE\r\n"
            "FROM ZUJ\r\n"
            "LEFT JOIN OBECRP ORP ON ORP.KOD_ORP = ZUJ.KOD_ORP\r\n"
            "LEFT JOIN OBEC ON OBEC.KOD_OBEC = ZUJ.KOD_OBEC\r\n");
        sql += fvStrom ? QStringLiteral("WHERE ZUJ.NUTS4 = :NUTS4 AND ZUJ.ARCHIV = 0 AND OBEC.ARCHIV = 0\r\n")
                       : QStringLiteral("WHERE ZUJ.ARCHIV = 0 AND OBEC.ARCHIV = 0\r\n");
        sql += QStringLiteral("ORDER BY ZUJ.NAZEV");
        return VlozFiltr(sql, FFiltr);
    }
    return QString();
}

void TfrmNutsL::openLevel(quint8 pLevel) {
    db::DataSet* ds = LevelSet(pLevel);
    TADBGrid20* g = LevelGrid(pLevel);
    ds->close();
    if (pLevel > 2) {
        ds->setSelectSql(LevelSql(pLevel));
        if (fvStrom) ds->setParam(QStringLiteral("NUTS%1").arg(pLevel - 1), code(LevelSet(pLevel - 1), pLevel - 1));
    }
    ds->open();
    PopisyPoli(g);
    DAdbtlm::DA_SetGridCaptions(g);
    QString column;
    bool asc = true;
    g->p_GetColumnSort(column, asc);
    if (column.isEmpty()) g->p_InitTitle(pLevel == 5 ? QStringLiteral("NAZEVOBCE") : g->Column(0)->FieldName(), TADBGrid20::saAsc);
}

void TfrmNutsL::p_SetViewMode(quint8 pMode) {
    QString* codes[] = {nullptr, nullptr, &fvNuts2, &fvNuts3, &fvNuts4, &fvNuts5};
    if (fvMode >= 2 && fvMode <= 5 && LevelSet(fvMode)->active()) *codes[fvMode] = code(LevelSet(fvMode), fvMode);
    for (quint8 i = 2; i <= 5; ++i) LevelGrid(i)->hide();
    if (pMode < 2 || pMode > 5) pMode = 2;

    auto showLevel = [this](quint8 pLevel) {
        fvMode = pLevel;
        LevelGrid(pLevel)->show();
        LevelGrid(pLevel)->setFocus();
    };

    if (pMode == 2) {
        showLevel(2);
        openLevel(2);
        if (!fvNuts2.isEmpty()) setNuts2->locate(QStringLiteral("NUTS2"), fvNuts2);
        updateButtons();
        return;
    }
    if (fvStrom) {
        // Walk the chain from the top; the first level whose remembered code is
        // missing is where the switch stops.
        for (quint8 level = 2; level < pMode; ++level) {
            db::DataSet* ds = LevelSet(level);
            if (level == 2) {
                if (!ds->active()) openLevel(2);
            } else {
                openLevel(level);
            }
            if (!ds->locate(QStringLiteral("NUTS%1").arg(level), *codes[level])) {
                showLevel(level);
                updateButtons();
                return;
            }
        }
    }
    showLevel(pMode);
    openLevel(pMode);
    db::DataSet* ds = LevelSet(pMode);
    if (pMode == 3 || pMode == 4) {
        if (!codes[pMode]->isEmpty()) ds->locate(QStringLiteral("NUTS%1").arg(pMode), *codes[pMode]);
    } else {
        bool found = !fvNuts5.trimmed().isEmpty() && ds->locate(QStringLiteral("NUTS5"), fvNuts5);
        if (!found && !fvNazev.trimmed().isEmpty())
            found = ds->locate(QStringLiteral("NAZEV"), fvNazev.trimmed(),
                               db::LocateOptions(db::LocateCaseInsensitive | db::LocatePartialKey));
        if (!found) ds->locate(QStringLiteral("NUTS5"), QStringLiteral("000000"));
    }
    updateButtons();
}

void TfrmNutsL::updateButtons() {
    if (fvStrom) {
        btnPrev->show();
        btnNext->show();
        btnOk->setEnabled(fvMode == fvMaxMode);
        btnPrev->setEnabled(fvMode >= 3);
        btnNext->setEnabled(fvMode < fvMaxMode);
    } else {
        btnPrev->hide();
        btnNext->hide();
        btnOk->setEnabled(true);
    }
    pnlTitle->setText(LevelCaption(fvMode));
}

void TfrmNutsL::Vyber() {
    if (fvMode >= fvMaxMode || !fvStrom) {
        Potvrdit();
        return;
    }
    Dalsi();
}

void TfrmNutsL::Predchozi() {
    if (fvMode > 2) p_SetViewMode(fvMode - 1);
}

void TfrmNutsL::Dalsi() {
    if (fvMode < fvMaxMode) p_SetViewMode(fvMode + 1);
}

void TfrmNutsL::Zobrazeni() {
    const QString nuts5 = fvNuts5;
    p_SetViewMode(fvMode);
    if (TADBGrid20* g = LevelGrid(fvMode)) g->setFocus();
    if (LevelSql(5).toUpper().contains(QLatin1String("ORDER BY ZUJ.NAZEV"))) {
        try {
            grdZuj->p_Sort(QStringLiteral("NAZEV"), false);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Seznam ZÚJ nelze setřídit podle názvu"));
        }
    }
    if (setNuts5->active() && fvMode == 5) setNuts5->locate(QStringLiteral("NUTS5"), nuts5);
}
