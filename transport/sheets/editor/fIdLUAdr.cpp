// The group "3. ADR" and the property grid of chapter 6 of the sheet editor.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fIdLU.h"
#include "fUnCisla.h"
#include "uComboHelper.h"
#include "uDAAdrZnacky.h"
#include "uGlobalEventHandler.h"

namespace {

// Draws the pictogram items of the HP 4 and HP 15 choice boxes.
class TSymbolDelegate : public QStyledItemDelegate {
  public:
    // The combo box becomes the QObject parent, so the delegate is deleted together with it. The
    // property object is only borrowed and has to live as long as the box does.
    TSymbolDelegate(const TILNOVlastnosti* pVlastnosti, int pHP, QComboBox* pCombo)
        : QStyledItemDelegate(pCombo), m_vlastnosti(pVlastnosti), m_hp(pHP), m_combo(pCombo) {}
    // The base paint is not called, so neither item text nor a filled highlight appears. Selection
    // shows as a frame drawn after the pictogram, which keeps the symbol's own colours readable.
    void paint(QPainter* pPainter, const QStyleOptionViewItem& pOption,
               const QModelIndex& pIndex) const override {
        m_vlastnosti->ComboOnDrawSymbol(m_hp, m_combo, pIndex.row(), *pPainter, pOption.rect);
        if (pOption.state & QStyle::State_Selected) {
            pPainter->save();
            pPainter->setPen(pOption.palette.color(QPalette::Highlight));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
            // right and bottom edges are pulled in to keep the frame inside the item.
            pPainter->drawRect(pOption.rect.adjusted(0, 0, -1, -1));
            pPainter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {m_hp == 15 ? 90 : 40, 36};
    }

  private:
    const TILNOVlastnosti* m_vlastnosti;
    int m_hp;
    QComboBox* m_combo;
};

// The selected item of a choice box drawn the same way in the closed box.
class TSymbolCombo : public QComboBox {
  public:
    TSymbolCombo(const TILNOVlastnosti* pVlastnosti, int pHP, QWidget* pParent)
        : QComboBox(pParent), m_vlastnosti(pVlastnosti), m_hp(pHP) {
        setItemDelegate(new TSymbolDelegate(pVlastnosti, pHP, this));
    }

  protected:
    // The base class paints the frame and the arrow first and has finished with its own painter
    // before a second one is opened on the widget. With no current item the empty box is left as
    // it is.
    void paintEvent(QPaintEvent* pEvent) override {
        QComboBox::paintEvent(pEvent);
        if (currentIndex() < 0) return;
        QPainter p(this);
        // The wide right margin keeps the pictogram off the drop-down arrow.
        const QRect r = rect().adjusted(3, 3, -22, -3);
        m_vlastnosti->ComboOnDrawSymbol(m_hp, this, currentIndex(), p, r);
    }

  private:
    const TILNOVlastnosti* m_vlastnosti;
    int m_hp;
};

db::Database* databaze() {
    return TGeh::Database(false);
}

// The fallback of 0 makes a number without a row count as not present.
bool unVAdr(const QString& pUn) {
    return DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ADR32A where UNCISLO = :UN"),
                                  databaze(), nullptr, 0, {{QStringLiteral("UN"), pUn}}) > 0;
}

// Several ADR rows may share one UN number; the one with the lowest key wins, and -1 says there is
// none. Callers that know the exact row carry its key in the combo item instead.
qint64 adrPodleUn(const QString& pUn) {
    return DIdedi::DA_SqlGetInt64(
        QStringLiteral("select first 1 ID_TAB32A from ADR32A where UNCISLO = :UN order by ID_TAB32A"),
        databaze(), nullptr, -1, {{QStringLiteral("UN"), pUn}});
}

}  // namespace

// --- Property grid ---------------------------------------------------------------

QWidget* TfrmIdLU::p_MrizkaVlastnosti() {
    // Widgets are stored under their HP number, so the arrays are used from 1 to 15. The
    // pictograms have to be filled in later by p_MrizkaNaplnit; here just the empty frames, labels
    // and boxes are built.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("pnlVlastnosti"));
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    for (int hp = 1; hp <= 15; ++hp) {
        auto* sh = new QFrame(w);
        sh->setObjectName(QStringLiteral("shHP%1").arg(hp));
        // Without this the frame would not paint the Window colour that p_MrizkaBarvy sets to mark
        // a ticked property.
        sh->setAutoFillBackground(true);
        sh->setFrameShape(QFrame::StyledPanel);
        auto* r = new QHBoxLayout(sh);
        // Rows low enough for the fifteen properties in the page's height.
        r->setContentsMargins(3, 0, 3, 0);
        auto* b = new QCheckBox(sh);
        b->setObjectName(QStringLiteral("boxHP%1").arg(hp));
        r->addWidget(b);
        auto* l = new QLabel(sh);
        l->setObjectName(QStringLiteral("lblHP%1").arg(hp));
        l->setMinimumWidth(150);
        l->setWordWrap(true);
        r->addWidget(l, 1);
        // HP 4 and HP 15 let the user choose among pictograms and get a combo box; the other
        // properties have one fixed picture. That is why p_MrizkaNaplnit tests imgHP before using
        // it.
        if (hp == 4 || hp == 15) {
            auto* c = new TSymbolCombo(FIlnoVlastnosti.get(), hp, sh);
            c->setObjectName(hp == 4 ? QStringLiteral("cmbHP4") : QStringLiteral("cmbHP15"));
            c->setFixedSize(hp == 15 ? 110 : 64, 28);
            (hp == 4 ? cmbHP4 : cmbHP15) = c;
            r->addWidget(c);
            // The activated signal comes from a user's choice and not from setting the index in
            // code, so loading a sheet does not tick the property through this path.
            guard::connect(DAlog::lcTransport(), c, &QComboBox::activated, this, [this, hp] {
                boxHP[hp]->setChecked(true);
                p_MrizkaBarvy();
            });
        } else {
            auto* i = new QLabel(sh);
            i->setObjectName(QStringLiteral("imgHP%1").arg(hp));
            i->setFixedSize(26, 26);
            i->setScaledContents(true);
            imgHP[hp] = i;
            r->addWidget(i);
            i->installEventFilter(this);
        }
        boxHP[hp] = b;
        lblHP[hp] = l;
        shHP[hp] = sh;
        sh->installEventFilter(this);
        l->installEventFilter(this);
        guard::connect(DAlog::lcTransport(), b, &QCheckBox::toggled, this, [this] {
            p_MrizkaBarvy();
            // Ticks made while the form loads a record must not count as the user's changes.
            if (!m_nacita) fvModi = true;
        });
        // Eight properties go to the left column and seven to the right: HP 8 lands in row 7 on
        // the left, HP 9 in row 0 on the right and HP 15 in row 6.
        const int radek = hp <= 8 ? hp - 1 : hp - 9;
        g->addWidget(sh, radek, hp <= 8 ? 0 : 1);
    }
    return w;
}

void TfrmIdLU::p_MrizkaNaplnit() {
    for (int hp = 1; hp <= 15; ++hp) {
        // With signals blocked the reset neither marks the form as modified nor recolours the grid
        // for every box; one p_MrizkaBarvy at the end does it.
        const QSignalBlocker b(boxHP[hp]);
        boxHP[hp]->setChecked(false);
        lblHP[hp]->setText(FIlnoVlastnosti->HPPopis(hp));
        if (imgHP[hp]) FIlnoVlastnosti->ZobrazSymbol(hp, imgHP[hp]);
    }
    FIlnoVlastnosti->NaplnComboIndexySymbolu(4, cmbHP4, QStringLiteral("4-4"));
    FIlnoVlastnosti->NaplnComboIndexySymbolu(15, cmbHP15, QStringLiteral("1-1"));
    p_MrizkaBarvy();
}

void TfrmIdLU::p_MrizkaBarvy() {
    for (int hp = 1; hp <= 15; ++hp) {
        QPalette p = shHP[hp]->palette();
        p.setColor(QPalette::Window,
                   boxHP[hp]->isChecked() ? QColor(255, 128, 128) : palette().color(QPalette::Base));
        shHP[hp]->setPalette(p);
    }
}

// Builds the stored text from the ticked boxes in HP order, using the index that the property
// object gives for the HP number. If HP 2 had index 1 and HP 4 index 3 with code 4-4 chosen, the
// result would be "1,3(4-4)". No ticks give an empty string.
QString TfrmIdLU::p_SymbolZMrizky() const {
    QString text;
    for (int hp = 1; hp <= 15; ++hp) {
        if (!boxHP[hp]->isChecked()) continue;
        const int index = FIlnoVlastnosti->IndexPodleHP(hp);
        if (index < 0) continue;
        if (!text.isEmpty()) text += QLatin1Char(',');
        text += QString::number(index);
        if (hp == 4 || hp == 15) {
            const QString kod = TComboHelper::p_GetKODFromCombo(hp == 4 ? cmbHP4 : cmbHP15);
            if (!kod.isEmpty()) text += QLatin1Char('(') + kod + QLatin1Char(')');
        }
    }
    return text;
}

// The reverse of p_SymbolZMrizky. All boxes are unticked first, so a text that cannot be parsed
// leaves an empty grid and not the ticks of the previous sheet.
void TfrmIdLU::p_SymbolDoMrizky(const QString& pSymbol) {
    for (int hp = 1; hp <= 15; ++hp) {
        const QSignalBlocker b(boxHP[hp]);
        boxHP[hp]->setChecked(false);
    }
    if (auto polozky = FIlnoVlastnosti->ParseSymboly(pSymbol)) {
        for (const QString& p : *polozky) {
            int index = -1, dalsiHP = -1, img = -1;
            FIlnoVlastnosti->ParsePoleSymbol(p, index, dalsiHP, img);
            const int hp = FIlnoVlastnosti->HPPodleIndexu(index);
            // The HP number is used as an array index, so an item that maps outside 1 to 15 is
            // skipped.
            if (hp < 1 || hp > 15) continue;
            const QSignalBlocker b(boxHP[hp]);
            boxHP[hp]->setChecked(true);
            if (hp == 4 || hp == 15)
                TComboHelper::p_NastavComboPodleKODU(hp == 4 ? cmbHP4 : cmbHP15,
                                                     QStringLiteral("%1-%2").arg(dalsiHP).arg(img));
        }
    }
    p_MrizkaBarvy();
}

// --- ADR group ----------------------------------------------------------------------

void TfrmIdLU::p_AdrVymaz() {
    {
        // Clearing the box would otherwise announce an index change while the rest of the group
        // still holds old data. FIdAdr and the UN box are not touched here; the callers look after
        // them.
        const QSignalBlocker b(boxZnacka);
        boxZnacka->clear();
    }
    memOficNazev->clear();
    for (QLineEdit* e : {edtTrida, edtKlasifikace, edtLQ, edtCislice}) e->clear();
    pnlKemlKod->clear();
    imgBezpZnNahled->clear();
}

void TfrmIdLU::p_AdrZobraz() {
    // Clearing comes first so that each early return below leaves an empty group and not the
    // values of the row shown before.
    p_AdrVymaz();
    // Covers both "none" values in use: 0 after p_UnSmaz and -1 from adrPodleUn.
    if (FIdAdr <= 0) return;
    db::Database* d = databaze();
    if (!d) return;
    db::Transaction* t = d->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("SELECT * FROM ADR32A WHERE ID_TAB32A = :ID_TAB32A"));
    q.setParam(QStringLiteral("ID_TAB32A"), FIdAdr);
    q.execQuery();
    if (q.eof()) return;
    // The select takes whatever columns the table has, so a missing one reads as an empty string.
    auto text = [&q](const char* pPole) {
        const QString n = QLatin1String(pPole);
        return q.fieldIndex(n) >= 0 ? q.asString(n) : QString();
    };
    memOficNazev->setPlainText(text("NAZEV"));
    edtTrida->setText(text("TRIDA"));
    edtCislice->setText(text("OBAL_SKUP"));
    edtKlasifikace->setText(text("KLASIFIKACE"));
    edtLQ->setText(QStringLiteral("LQ") + text("LQ"));
    pnlKemlKod->setText(text("IDC_NEBEZP"));
    {
        const QSignalBlocker b(boxZnacka);
        // The labels are stored in one field joined by plus signs: "3 + 6.1" becomes the two items
        // 3 and 6.1. Empty pieces are dropped.
        for (const QString& kus : text("BEZP_ZNACKA").trimmed().split(QLatin1Char('+'))) {
            const QString z = kus.trimmed().remove(QLatin1Char('+'));
            if (!z.isEmpty()) TAdrZnacky::PridejDoKomba(z, boxZnacka);
        }
        if (boxZnacka->count() > 0) boxZnacka->setCurrentIndex(0);
    }
    // Needed because the signals were blocked while filling; it loads the picture of the first
    // label or sets the state without labels.
    p_ZnackaZmena();
}

void TfrmIdLU::p_ZnackaZmena() {
    if (boxZnacka->count() == 0) {
        const QSignalBlocker b(boxZnacka);
        boxZnacka->addItem(QStringLiteral("<bez značek>"));
        boxZnacka->setCurrentIndex(0);
        boxZnacka->setEnabled(false);
        imgBezpZnNahled->clear();
        return;
    }
    // The placeholder is recognised by a disabled box with a single item without a code. Going on
    // would enable the box and try to load a picture for an empty code, ending in a warning.
    if (!boxZnacka->isEnabled() && boxZnacka->count() == 1 &&
        TComboHelper::p_GetKODFromCombo(boxZnacka).isEmpty())
        return;  // the "<bez značek>" state
    boxZnacka->setEnabled(true);
    QPixmap obrazek;
    if (!TAdrZnacky::NactiObrazek(TComboHelper::p_GetKODFromCombo(boxZnacka), obrazek)) {
        imgBezpZnNahled->clear();
        RIdiro::DA_BoxWarn(QStringLiteral("Zvolenou značku se nepodařilo načíst."));
        return;
    }
    imgBezpZnNahled->setPixmap(obrazek);
}

// Offers the UN numbers that sheets with this waste code already use, limited to those found in
// the ADR table. The first one becomes current without any signal, so the caller must react to it
// itself.
void TfrmIdLU::p_UnSeznam(const QString& pKod) {
    QStringList texty;
    DIdedi::DA_SqlFillStrings(
        QStringLiteral(
            "select distinct UNCISLO from IDLIST where KOD_ODP = :KOD_ODP and UNCISLO is not null and "
            "UNCISLO <> ''"),
        databaze(), texty, false, {{QStringLiteral("KOD_ODP"), pKod}});
    const QSignalBlocker b(boxUNcislo);
    boxUNcislo->clear();
    auto pridej = [this](const QString& pUn) {
        // The duplicate test runs first and spares a database query for a number already in the
        // box.
        if (boxUNcislo->findText(pUn) < 0 && unVAdr(pUn)) boxUNcislo->addItem(pUn);
    };
    for (const QString& t : texty) {
        if (t.size() < 5) {
            pridej(t);
            continue;
        }
        // Several numbers: every four digits in a row make one.
        QString cislice;
        // Characters other than digits are passed over: "1203, 1993" gives 1203 and 1993. A rest
        // shorter than four digits is dropped, so "1203 19" gives just 1203.
        for (const QChar c : t) {
            if (!c.isDigit()) continue;
            cislice += c;
            if (cislice.size() == 4) {
                pridej(cislice);
                cislice.clear();
            }
        }
    }
    if (boxUNcislo->count() > 0) boxUNcislo->setCurrentIndex(0);
}

void TfrmIdLU::p_AdrNovyKod() {
    p_AdrVymaz();
    const QString kod = edtKodOdp->text().trimmed();
    p_UnSeznam(kod);
    const QString un = boxUNcislo->currentText();
    // FIdAdr has to be set before p_AdrZobraz, which reads the row from it. With templates in use
    // the group is left to p_NactiSablonu.
    FIdAdr = un.isEmpty() ? -1 : adrPodleUn(un);
    if (FPresSablonu)
        p_NactiSablonu(kod, un);
    else
        p_AdrZobraz();
}

// Shows the number stored with a sheet. The two flags mute the box's reaction and the template
// question during loading; then p_UnZmena is called once by hand, still without the question.
void TfrmIdLU::p_UnNacti(const QString& pUnCislo, qint64 pIdAdr) {
    p_UnSeznam(edtKodOdp->text().trimmed());
    m_unReakce = false;
    FUnCisloReload = false;
    if (pUnCislo.isEmpty()) {
        boxUNcislo->setCurrentIndex(-1);
    } else {
        int i = boxUNcislo->findText(pUnCislo);
        if (i < 0) {
            // A stored number that the list does not offer is added with its ADR key, so p_UnZmena
            // finds the very row the sheet refers to.
            boxUNcislo->addItem(pUnCislo, QVariant::fromValue<qint64>(pIdAdr));
            i = boxUNcislo->count() - 1;
        }
        boxUNcislo->setCurrentIndex(i);
    }
    m_unReakce = true;
    if (!boxUNcislo->currentText().isEmpty()) p_UnZmena();
    FUnCisloReload = true;
}

void TfrmIdLU::p_UnZmena() {
    fvModi = true;
    const QString un = boxUNcislo->currentText();
    // Fewer than four characters are taken as a number not yet complete, and the ADR group stays
    // as it was.
    if (un.size() < 4) return;
    // The question comes up just for a number other than the last one handled, and not while
    // p_UnNacti loads. Answering no goes on to the plain ADR data below.
    if (FUnCisloReload && un != FPrevUN && FPresSablonu &&
        RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Chcete načíst údaje ze šablony pro dané UN číslo?\r\nAktuální údaje "
                           "tak budou přepsány.")) == RIdiro::IDYES) {
        p_NactiSablonu(edtKodOdp->text().trimmed(), un);
        FPrevUN = un;
        return;
    }
    // A key carried by the item goes before the lookup by number, which matters when several ADR
    // rows have the same UN number.
    const QVariant nesene = boxUNcislo->currentData();
    FIdAdr = nesene.isValid() && nesene.toLongLong() > 0 ? nesene.toLongLong() : adrPodleUn(un);
    p_AdrZobraz();
    FPrevUN = un;
}

void TfrmIdLU::p_UnLov() {
    qint64 id = FIdAdr;
    QString un, lq, obal, klas, trida, nazev;
    if (!DAdbtlm::DA_GetLovUnKod(databaze(), id, un, lq, obal, klas, trida, nazev)) return;
    FIdAdr = id;
    {
        const QSignalBlocker b(boxUNcislo);
        int i = boxUNcislo->findText(un);
        if (i < 0) {
            boxUNcislo->addItem(un, QVariant::fromValue<qint64>(id));
            i = boxUNcislo->count() - 1;
        } else {
            // Storing the picked key on an existing item is what makes p_UnZmena keep the chosen
            // row instead of the lowest one.
            boxUNcislo->setItemData(i, QVariant::fromValue<qint64>(id));
        }
        boxUNcislo->setCurrentIndex(i);
    }
    p_UnZmena();
}

void TfrmIdLU::p_UnVice() {
    try {
        // The dialog works on the data set, so the number in the box is written there first. If
        // that fails it is logged and the dialog opens with the value already in the record.
        p_Nastav("UNCISLO", boxUNcislo->currentText());
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("UN číslo nelze nastavit"));
    }
    if (!TfrmUnCisla::OpenForm(FDataSet)) return;
    const QString un = p_Text("UNCISLO");
    {
        const QSignalBlocker b(boxUNcislo);
        int i = boxUNcislo->findText(un);
        if (i < 0) {
            boxUNcislo->addItem(un);
            i = boxUNcislo->count() - 1;
        }
        boxUNcislo->setCurrentIndex(i);
    }
    p_UnZmena();
}

void TfrmIdLU::p_UnSmaz() {
    p_AdrVymaz();
    const QSignalBlocker b(boxUNcislo);
    boxUNcislo->clear();
    FIdAdr = 0;
    // Set by hand, because the box is cleared with its signals blocked.
    fvModi = true;
}
