// The edit window of one identity document.
#include "fDASubUSezDoklEdit.h"

#include <utility>

#include "uOknoNaObrazovku.h"

#include "uAKomponenty.h"
#include "uDelkaPole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ADateEdit.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubUForm.h"
#include "fDASubUSezDokladu.h"

// Edits one row of the document table that the card keeps in memory. The list window and this one
// find each other through static pointers: exec fills the controls from the current row of the
// list, and btnOKClick checks the input, writes the row back and has the list redrawn. Nothing is
// written to the database here. A list window must therefore exist while this one is in use;
// without it the controls stay empty and OK is refused. Checks come before the first write, so a
// refused document leaves the table as it was.
TfrmSubjektSezDoklEdit* TfrmSubjektSezDoklEdit::frmSubjektSezDoklEdit = nullptr;
std::function<int(TfrmSubjektSezDoklEdit&)> TfrmSubjektSezDoklEdit::OnExecModal;

TfrmSubjektSezDoklEdit::TfrmSubjektSezDoklEdit(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmSubjektSezDoklEdit"));
    setWindowTitle(QStringLiteral("Editace dokladu"));
    auto* g = new QGridLayout(this);
    // Returns the label because the two date labels are kept: btnOKClick quotes their texts in its
    // messages.
    const auto popis = [&](int pRadek, const QString& pText) {
        auto* l = new QLabel(pText, this);
        g->addWidget(l, pRadek, 0);
        return l;
    };
    popis(0, QStringLiteral("Jméno"));
    edtJmeno = new QLineEdit(this);
    edtJmeno->setReadOnly(true);
    g->addWidget(edtJmeno, 0, 1);
    popis(1, QStringLiteral("Příjmení"));
    edtPrijmeni = new QLineEdit(this);
    edtPrijmeni->setReadOnly(true);
    g->addWidget(edtPrijmeni, 1, 1);
    popis(2, QStringLiteral("Průkaz"));
    edtObcanka = new QLineEdit(this);
    uAKomponenty::SetMaxLength(edtObcanka, 40, QStringLiteral("SUBJEKT_DOKLADY.PRUKAZCISLO"));
    g->addWidget(edtObcanka, 2, 1);
    popis(3, QStringLiteral("Typ průkazu"));
    boxTypPrukazu = new QComboBox(this);
    // Types can only be picked from the list, so index -1 reliably means that none was chosen;
    // btnOKClick depends on it.
    boxTypPrukazu->setEditable(false);
    g->addWidget(boxTypPrukazu, 3, 1);
    cbAktivni = new QCheckBox(QStringLiteral("Aktivní"), this);
    cbVychozi = new QCheckBox(QStringLiteral("Výchozí"), this);
    auto* ch = new QHBoxLayout;
    ch->addWidget(cbAktivni);
    ch->addWidget(cbVychozi);
    g->addLayout(ch, 4, 1);
    lblOd = popis(5, QStringLiteral("Platnost od"));
    datOd = new TADateEdit(this);
    datOd->Loaded();
    g->addWidget(datOd, 5, 1);
    lblDo = popis(6, QStringLiteral("Platnost do"));
    datDo = new TADateEdit(this);
    datDo->Loaded();
    g->addWidget(datDo, 6, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    // Fills btnOK and btnStorno, so the connections below have to come after it.
    PridejOkStorno(this, dole, btnOK, btnStorno);
    g->addLayout(dole, 7, 0, 1, 2);
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    frmSubjektSezDoklEdit = this;
}

void TfrmSubjektSezDoklEdit::NastavOsobu(const QString& pJmeno, const QString& pPrijmeni) {
    for (auto [e, t] : {std::pair{edtJmeno, pJmeno}, std::pair{edtPrijmeni, pPrijmeni}}) {
        e->setText(t);
        // setText leaves the cursor at the end, which would show the end of a long name.
        e->setCursorPosition(0);
        // The limit leaves 140 pixels for the rest of the window: a width of 1920 gives 1780.
        uAKomponenty::FitEditToText(e, 150, uOknoNaObrazovku::DA_NejvetsiOkno(this).width() - 140);
    }
    adjustSize();
}

TfrmSubjektSezDoklEdit::~TfrmSubjektSezDoklEdit() {
    // The pointer is cleared only if it still refers to this window, since a window created later
    // has overwritten it.
    if (frmSubjektSezDoklEdit == this) frmSubjektSezDoklEdit = nullptr;
}

int TfrmSubjektSezDoklEdit::exec() {
    TfrmSubjektSezDokladu* seznam = TfrmSubjektSezDokladu::frmSubjektSezDokladu;
    if (seznam) {
        NastavOsobu(seznam->fvJmeno, seznam->fvPrijmeni);
        boxTypPrukazu->clear();
        boxTypPrukazu->addItems(seznam->fvTypItems);
        // A new document starts without a type, which forces the user to choose one before OK
        // passes.
        boxTypPrukazu->setCurrentIndex(-1);
    }
    // A new document is active by default; for an edited one the value of the row replaces this
    // below.
    cbAktivni->setChecked(!fvEdit);
    if (fvEdit && seznam) {
        if (const TDokladRadek* r = seznam->p_AktualniRadek()) {
            edtObcanka->setText(r->PRUKAZCISLO);
            // A stored type that is no longer in the list gives -1, so the user has to choose
            // again.
            boxTypPrukazu->setCurrentIndex(boxTypPrukazu->findText(r->PRUKAZTYP));
            datOd->SetDate(r->PLATNOSTOD);
            datDo->SetDate(r->PLATNOSTDO);
            cbAktivni->setChecked(r->AKTIVNI);
            cbVychozi->setChecked(r->VYCHOZI);
        }
    }
    // The hook gets a window that is already filled. The result is preset to Rejected, so the
    // window counts as cancelled until the hook accepts it.
    if (OnExecModal) {
        setResult(Rejected);
        return OnExecModal(*this);
    }
    return QDialog::exec();
}

bool TfrmSubjektSezDoklEdit::btnOKClick() {
    TfrmSubjektSezDokladu* seznam = TfrmSubjektSezDokladu::frmSubjektSezDokladu;
    if (!seznam || !seznam->fvKarta->fvDoklady) return false;
    TfrmDASubU& karta = *seznam->fvKarta;
    std::vector<TDokladRadek>& tabulka = *karta.fvDoklady;
    const QString cislo = edtObcanka->text().trimmed();
    const QString typ = boxTypPrukazu->currentText().trimmed();
    const auto odmitni = [](const QString& pText, QWidget* pFokus) {
        RIdiro::DA_BoxWarn(pText);
        RIdiro::DA_SafeSetFocus(pFokus);
        return false;
    };
    if (cislo.isEmpty()) return odmitni(QStringLiteral("Zadejte číslo průkazu!"), edtObcanka);
    if (boxTypPrukazu->currentIndex() < 0 || typ.isEmpty())
        return odmitni(QStringLiteral("Vyberte typ zadaného průkazu."), boxTypPrukazu);
    // Points into the vector and is used only in the loop below; adding a row may move the rows
    // and make it invalid.
    const TDokladRadek* aktualni = fvEdit ? seznam->p_AktualniRadek() : nullptr;
    for (const TDokladRadek& r : tabulka) {
        // With the filter on, rows marked as deleted do not block entering the same document
        // again.
        if (karta.fvDokladyFiltr && r.SMAZAT) continue;
        // The edited row must not count as its own duplicate. It is recognised by ID_SORT, as new
        // rows all have ID 0.
        if (fvEdit && aktualni && r.ID_SORT == aktualni->ID_SORT) continue;
        // Number and type must both match: the same number under another type is accepted.
        if (r.PRUKAZCISLO == cislo && r.PRUKAZTYP == typ)
            return odmitni(QStringLiteral("Tento doklad je v evidenci u tohoto subjektu již uložený.\r\rDoklad nelze uložit!"),
                           edtObcanka);
    }
    // The loop above sees only the rows in memory; this check goes through the query and is left
    // out when the list has none. One hit is enough to refuse.
    if (seznam->fvQry &&
        TfrmDASubU::p_CheckDuplicitaDokladu(*seznam->fvQry, edtObcanka->text(), boxTypPrukazu->currentText(), false,
                                            seznam->fvIDSub, true, false, QString(), QStringLiteral("subjekt")) >= 1) {
        RIdiro::DA_SafeSetFocus(edtObcanka);
        return false;
    }
    if (seznam->fvFIsZakazkaMhmp && QDate::currentDate() >= QDate(2022, 1, 1) && typ == QStringLiteral("Občanský průkaz")) {
        bool cele = false;
        cislo.toLongLong(&cele);
        // Only a warning, the user may go on. "123456789" passes silently; "12345678" is too short
        // and "AB1234567" is not a number, so both bring up the question.
        if ((cislo.size() != 9 || !cele) &&
            RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Pravděpodobně jste špatně zadali číslo občanského průkazu "
                                                        "(standartně obsahuje 9 číslic).\r\rPřejete si pokračovat?")) !=
                RIdiro::IDYES) {
            RIdiro::DA_SafeSetFocus(edtObcanka);
            return false;
        }
    }
    const QDate od = datOd->Date();
    const QDate d = datDo->Date();
    // An empty date passes these checks, and so do equal dates. An end date of today is still
    // accepted below, yesterday is not.
    if (od.isValid() && d.isValid() && d < od)
        return odmitni(QStringLiteral("Datum %1 nesmí být menší než %2!")
                           .arg(QLatin1Char('\'') + lblDo->text() + QLatin1Char('\''),
                                QLatin1Char('\'') + lblOd->text() + QLatin1Char('\'')),
                       datDo);
    if (d.isValid() && d < QDate::currentDate())
        return odmitni(QStringLiteral("Datum %1 nesmí být menší než dnes!").arg(QLatin1Char('\'') + lblDo->text() + QLatin1Char('\'')),
                       datDo);
    try {
        TDokladRadek* r = nullptr;
        int idSort = 0;
        if (fvEdit) {
            r = seznam->p_AktualniRadek();
            if (!r) return false;
            r->INFO_ZMEN = QStringLiteral("editace");
        } else {
            TDokladRadek n;
            // ID_SORT comes from a counter on the card and identifies the row while its ID is
            // still 0.
            n.ID_SORT = ++karta.fvDokladySort;
            n.ID = 0;
            n.DUPLICITA = false;
            n.INFO_ZMEN = QStringLiteral("insert");
            tabulka.push_back(n);
            // Taken only after push_back, which may move the whole vector.
            r = &tabulka.back();
        }
        idSort = r->ID_SORT;
        r->PRUKAZCISLO = cislo;
        r->PRUKAZTYP = typ;
        r->VYCHOZI = cbVychozi->isChecked();
        r->EDITUJI = false;
        // A default document is active whatever cbAktivni says. EDITUJI is set for it before
        // p_SetVychozi runs, the same order as in aSetVychoziExecute.
        if (cbVychozi->isChecked()) {
            r->EDITUJI = true;
            r->AKTIVNI = true;
        } else {
            r->AKTIVNI = cbAktivni->isChecked();
        }
        r->PLATNOSTOD = od.isValid() ? od : QDate();
        r->PLATNOSTDO = d.isValid() ? d : QDate();
        r->ZMENA = true;
        if (cbVychozi->isChecked()) karta.p_SetVychozi();
        // Must follow the new number and type and precede p_Obnov, which draws the duplicate
        // marks.
        karta.p_PrepocitejDuplicity();
        seznam->p_Obnov(false);
        // p_Obnov(false) leaves the cursor on the first row, so it is moved to the saved one here.
        seznam->p_NaRadek(idSort);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Záznam se nepodařilo uložit!\r") + DAerror::DA_GetExceptionText(e));
        return false;
    }
    accept();
    return true;
}

void TfrmSubjektSezDoklEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (pEvent->key() == Qt::Key_F12) {
        btnOKClick();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmSubjektSezDoklEdit::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Centres the window over the given rectangle: left 100, width 800 and an own width of 400
    // give x = 200 + 100 = 300. If one of the four values is not positive, the position is left to
    // Qt.
    if (fvLeft > 0 && fvTop > 0 && fvWidth > 0 && fvHeight > 0)
        move((fvWidth - width()) / 2 + fvLeft, (fvHeight - height()) / 2 + fvTop);
}
