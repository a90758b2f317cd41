// Widths that only the smallest supported screen shows: windows whose edits and
// columns grow to their texts as far as a screen of 1366 pixels allows, opened on it
// (the screen of the form-fit test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <functional>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTabWidget>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QStyleOptionFrame>

#include "EditFit.h"
#include "KeptFiles.h"
#include "ADateEdit.h"
#include "AEdit.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"
#include "fIszrParams.h"
#include "ReportDesigner.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "fIdL.h"
#include "uGlobalEventHandler.h"
#include "fDARoleEvidenta.h"
#include "fDAVudadParams.h"
#include "fDAVudadU.h"
#include "uDAVudadDataSety.h"
#include "uOknoNaObrazovku.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "FormFit.h"
#include "Db.h"
#include "TestDatabase.h"

namespace {

// The boxes of a window answered with their defaults.
struct TicheBoxy {
    TicheBoxy() {
        RIdiro::DA_MessageBoxHook = [](const QString&, const QString&, int pFlags) {
            return RIdiro::DA_DefaultAnswer(pFlags);
        };
    }
    ~TicheBoxy() { RIdiro::DA_MessageBoxHook = nullptr; }
};

}  // namespace

// Long names of the office, the subject and its establishment are shown whole: the
// edits take the room their texts need and the dialog grows, within the screen; short
// ones leave it at its usual size, and a name longer than half the screen shows its start.
TEST(FormFitSirky, TheReportHeaderShowsLongNamesWhole) {
    TicheBoxy boxy;
    const struct {
        const char* co;
        const char* urad;
        const char* subjekt;
        bool cele;
        bool obvyklaSirka;  // short names leave the dialog at its usual width
    } pripady[] = {
        {"short", "Magistrát města Brna", "Firma s.r.o.", true, true},
        {"long", "Magistrát města Ústí nad Labem", "Technické služby města Valašské Meziříčí, příspěvková organizace",
         true, false},
        {"longer than the screen", "Magistrát města Ústí nad Labem",
         "Technické služby města Valašské Meziříčí, příspěvková organizace, středisko odpadového hospodářství a "
         "údržby veřejné zeleně, provozovna Křižná, Zašovská a Podlesí",
         false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.co);
        TfrmXmlHlavicka2012_prod w;
        w.SetTypySubjektu({QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI")});
        w.edtOrpNazev->setText(QString::fromUtf8(c.urad));
        w.edtPopisHlaseni->setText(QStringLiteral("produkce odpadů"));
        w.edtNazevSidla->setText(QString::fromUtf8(c.subjekt));
        w.edtNazevProvozovny->setText(QStringLiteral("Sběrný dvůr Zašovská, Valašské Meziříčí"));
        w.SetReadOnly();
        w.show();
        QApplication::processEvents();
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.height(), 740);
        EXPECT_GE(w.width(), 794);
        for (TAEdit* e : {w.edtOrpNazev, w.edtPopisHlaseni, w.edtNazevProvozovny}) {
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), nerta::testing::editTextRoom(e))
                << e->objectName().toStdString();
        }
        EXPECT_EQ(w.edtNazevSidla->fontMetrics().horizontalAdvance(w.edtNazevSidla->text()) <=
                      nerta::testing::editTextRoom(w.edtNazevSidla),
                  c.cele);
        EXPECT_EQ(w.edtNazevSidla->cursorPosition(), 0);
        if (c.obvyklaSirka) {
            EXPECT_EQ(w.width(), 794);
        }
        w.hide();
    }
}

// The base-registers settings open as high as their groups ask within the screen (the
// certificate's group shown, not scrolled away), an unset AIS code as an empty edit, and
// the long name of the activity role whole in its box, or as the box's tip where the
// screen is too narrow for it.
TEST(FormFitSirky, TheBaseRegistersSettingsShowTheirContent) {
    TicheBoxy boxy;
    std::shared_ptr<TIszrVolani> volani;
    DAiszr::Stav().IdAis = -1;
    TfrmIszrParams w(nullptr, &formfit::Produkt().db(), &volani, QString(), QString(), QString());
    w.KodProgramu = QStringLiteral("OLM");
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const auto* oblast = w.findChild<QScrollArea*>(QStringLiteral("sbpnlObsah"));
    ASSERT_TRUE(oblast);
    EXPECT_LE(w.height(), 740);
    const int skryto = oblast->widget()->height() - oblast->viewport()->height();
    EXPECT_TRUE(skryto <= 0 || w.height() == 740) << "hidden " << skryto << " px at a height of " << w.height();
    EXPECT_LE(oblast->widget()->width(), oblast->viewport()->width()) << "the groups are cut at the right";
    EXPECT_EQ(w.edtIdAis->text(), QString());
    const QString role = w.cmbRole->currentText();
    ASSERT_TRUE(role.size() > 60) << role.toStdString();  // the fixture's long role
    QStyleOptionComboBox o;
    o.initFrom(w.cmbRole);
    o.rect = w.cmbRole->rect();
    const int pole =
        w.cmbRole->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, w.cmbRole).width();
    if (w.cmbRole->fontMetrics().horizontalAdvance(role) > pole) {
        EXPECT_EQ(w.width(), 1366) << "the box is cut while the window could be wider";
        EXPECT_EQ(w.cmbRole->toolTip(), role);
    } else {
        EXPECT_EQ(w.cmbRole->toolTip(), QString());
    }
    w.hide();
    DAiszr::ResetStav();
}

// The evident's role: a long name and the street shown whole, the short codes (IČO, ZÚJ,
// identifier, PSČ) and the telephone as wide as their values; with the longest values
// their columns hold (a name of 85 characters and a municipality of 32 as users met them,
// then 255 and 60) the window stays on the screen with its buttons, and the long texts
// show their starts.
TEST(FormFitSirky, TheEvidentsRoleGivesTheWidthToTheLongTexts) {
    struct Pripad {
        const char* co;
        QString nazev, ulice, obec, tel;
        bool cele;  // the long texts shown whole
    };
    const Pripad pripady[] = {
        {"usual", QStringLiteral("Technické služby města s velmi dlouhým názvem, s.r.o."),
         QStringLiteral("Průmyslová 1234/56"), QStringLiteral("Ústí nad Labem"), QStringLiteral("+420 777 123 456"), true},
        {"met", formfit::Nejdelsi(85), QStringLiteral("Průmyslová 1234/56"), formfit::Nejdelsi(32),
         QStringLiteral("+420 777 123 456"), false},
        {"longest", formfit::Nejdelsi(255), formfit::Nejdelsi(255), formfit::Nejdelsi(60),
         QStringLiteral("+420 777 123 456, +420 608 987 654, linka 123 4567"), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TUcastnik u;
        u.ICO = QStringLiteral("12345678");
        u.ICZ = QStringLiteral("CZA00001");
        u.ZUJ = QStringLiteral("554782");
        u.NAZEV = p.nazev;
        u.ULICE = p.ulice;
        u.OBEC = p.obec;
        u.PSC = QStringLiteral("40001");
        u.TEL = p.tel;
        TfrmDARoleEvidenta w(u, u);
        w.show();
        QApplication::processEvents();
        EXPECT_LE(w.width(), 1366);
        EXPECT_LE(w.minimumSizeHint().width(), 1366) << "the window cannot be narrowed to the screen";
        const QRect storno(w.btnStorno->mapTo(&w, QPoint(0, 0)), w.btnStorno->size());
        EXPECT_LE(storno.right(), 1366) << "\"Storno\" off the screen";
        ASSERT_EQ(w.edtOdesilatel.size(), 8);
        for (const QList<QLineEdit*>& radek : {w.edtOdesilatel, w.edtPrijemce})
            for (int i = 0; i < radek.size(); ++i) {
                const QLineEdit* e = radek[i];
                const int text = e->fontMetrics().horizontalAdvance(e->text());
                // The telephone of its column's 50 characters is long too.
                const bool dlouhy = i == 3 || i == 4 || i == 5 || (i == 7 && !p.cele && e->text().size() > 40);
                if (!dlouhy || p.cele) {
                    EXPECT_LE(text, nerta::testing::editTextRoom(e)) << "cut: " << e->text().toStdString();
                }
                if (dlouhy) {
                    EXPECT_EQ(e->cursorPosition(), 0) << "shows its end: " << e->text().toStdString();
                    EXPECT_GE(e->width(), i == 7 ? 100 : 120);
                    continue;
                }
                EXPECT_LE(nerta::testing::editTextRoom(e), text + 8) << "wider than its value: " << e->text().toStdString();
            }
        if (const QString k = nerta::testing::keptPath(QStringLiteral("role_evidenta_%1.png").arg(QLatin1String(p.co)));
            !k.isEmpty())
            w.grab().save(k);
        w.hide();
    }
}

// The sheet list's page of measures at accidents: its five memos three lines high at
// least (inside the document's margins), and taller when the window is.
TEST(FormFitSirky, TheSheetListsMemosGrowWithTheWindow) {
    TicheBoxy boxy;
    db::Transaction* t = formfit::Produkt().db().defaultTransaction();
    if (!t->active()) t->start();
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = &formfit::Produkt().db(); },
                               [](QString& pLogin) { pLogin = QStringLiteral("NOVAK"); });
    {
        TfrmIdL w;
        w.resize(1340, 500);
        w.show();
        QApplication::processEvents();
        w.pc_IDListy->setCurrentIndex(4);
        QApplication::processEvents();
        ASSERT_EQ(w.pc_IDListy->tabText(4), QStringLiteral("Opatření při nehodách a požárech"));
        QList<QPlainTextEdit*> mema;
        for (QPlainTextEdit* m : w.pc_IDListy->widget(4)->findChildren<QPlainTextEdit*>()) mema << m;
        ASSERT_EQ(mema.size(), 5);
        QList<int> vysky;
        for (const QPlainTextEdit* m : mema) {
            const int tri = 3 * m->fontMetrics().lineSpacing() + 2 * int(m->document()->documentMargin());
            EXPECT_GE(m->viewport()->height(), tri) << m->objectName().toStdString();
            vysky << m->height();
        }
        w.resize(1340, 740);
        QApplication::processEvents();
        for (int i = 0; i < mema.size(); ++i)
            EXPECT_GT(mema[i]->height(), vysky[i]) << mema[i]->objectName().toStdString() << " stays " << vysky[i];
        w.hide();
    }
    TGeh::p_Clear();
    if (t->active()) t->rollback();
}

namespace {

// The lines a memo's text takes as the memo lays it out.
int radkuTextu(const QPlainTextEdit* pMemo) {
    int n = 0;
    for (QTextBlock b = pMemo->document()->begin(); b.isValid(); b = b.next()) n += qMax(1, b.layout()->lineCount());
    return n;
}

}  // namespace

// The transport settings' ADR note as high as its text at the width the window gives it,
// three to six lines: the default note whole at the opening width and in a window
// 300 px narrower (where it takes more lines), a note of ten lines six lines high with
// the rest to scroll to.
TEST(FormFitSirky, TheTransportSettingsAdrNoteIsAsHighAsItsText) {
    TicheBoxy boxy;
    formfit::ParametryVudad(
        [](QWidget& pOkno) {
            auto& w = static_cast<TfrmDAVudadParams&>(pOkno);
            ASSERT_EQ(w.memAdrPoznamka->toPlainText(), TDAVudad::PrePoznAdr());
            w.show();
            QApplication::processEvents();
            QApplication::processEvents();
            const QPlainTextEdit* m = w.memAdrPoznamka;
            ASSERT_TRUE(m->isVisible());
            const int okraje = 2 * int(m->document()->documentMargin());
            const auto zkontroluj = [&](const char* pCo, int pRadku) {
                SCOPED_TRACE(pCo);
                QApplication::processEvents();
                QApplication::processEvents();
                const int radek = m->fontMetrics().lineSpacing();
                EXPECT_EQ(radkuTextu(m), pRadku < 0 ? radkuTextu(m) : pRadku);
                const int ukazat = qBound(3, radkuTextu(m), 6);
                EXPECT_GE(m->viewport()->height(), ukazat * radek + okraje) << radkuTextu(m) << " lines";
                EXPECT_LT(m->viewport()->height(), (ukazat + 1) * radek + okraje) << radkuTextu(m) << " lines";
                EXPECT_EQ(m->verticalScrollBar()->maximum() > 0, radkuTextu(m) > 6);
                // The fit check tells no fault of the default note (six lines hide the rest
                // of a longer one by the rule).
                if (radkuTextu(m) <= 6) {
                    for (const QString& c : formfit::Chyby(w)) {
                        EXPECT_FALSE(c.contains(QStringLiteral("memAdrPoznamka"))) << c.toStdString();
                    }
                }
            };
            zkontroluj("opening width", -1);
            const int predtim = radkuTextu(m);
            w.resize(w.width() - 300, w.height());
            zkontroluj("300 px narrower", -1);
            EXPECT_GT(radkuTextu(m), predtim) << "the narrower note takes no more lines";
            w.memAdrPoznamka->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
            zkontroluj("ten lines", 10);
            w.hide();
        },
        QStringLiteral("Zadávání / dosazování"), 2);
}

// The default ADR note of a new transport in the editor takes the width the screen
// leaves its window (more than the thirty characters every note has) as far as its text
// needs, and shows whole in its three to six lines, without a scroll bar; the editor
// stays on the screen and the dates beside the notes keep their widths.
TEST(FormFitSirky, TheTransportEditorsAdrNoteTakesTheWidthTheScreenLeaves) {
    TicheBoxy boxy;
    db::Transaction* t = formfit::Produkt().db().defaultTransaction();
    if (!t->active()) t->start();
    {
        auto h = TVudadDataSety::Hlavicka(t, 1, false);
        h->open();
        TfrmDAVudadU w(h.get(), 1, false);
        w.show();
        QApplication::processEvents();
        QApplication::processEvents();
        const QPlainTextEdit* m = w.memPoznamkaADR;
        ASSERT_EQ(m->toPlainText(), TDAVudad::PrePoznAdr());
        const QSize nejvic = uOknoNaObrazovku::DA_NejvetsiOkno(&w);
        EXPECT_LE(w.width(), nejvic.width());
        EXPECT_LE(w.height(), nejvic.height());
        const int potreba = uAKomponenty::MemoWidthForText(m);
        EXPECT_TRUE(m->width() >= potreba || w.width() == nejvic.width())
            << "the note is " << m->width() << " px wide of the " << potreba << " px its text needs, the window "
            << w.width() << " px of " << nejvic.width();
        const QFontMetrics fm(m->font());
        EXPECT_GT(m->viewport()->width() - 2 * int(m->document()->documentMargin()),
                  fm.horizontalAdvance(QStringLiteral("Odesílatel prohlašuje, že nebe")));
        EXPECT_LE(radkuTextu(m), 6);
        EXPECT_EQ(m->verticalScrollBar()->maximum(), 0) << radkuTextu(m) << " lines";
        for (TADateEdit* e : {w.edtDatPredDopr, w.edtDatPredPrij}) EXPECT_GE(e->width(), e->sizeHint().width());
        w.hide();
    }
    if (t->active()) t->rollback();
}

// A landscape page (wider than the canvas of the smallest screen) whose page footer lies
// below thirty memos of the data band: its row in the tree is far below the rows shown.
static QByteArray sirokaSestava() {
    QString mema;
    for (int i = 0; i < 30; ++i)
        mema += QStringLiteral("<Memo Name=\"memRadek%1\" Top=\"%2\" Width=\"200\" Height=\"10\">Řádek %1</Memo>")
                    .arg(i)
                    .arg(i * 10);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\">"
                           "<Page Name=\"Page1\" Orientation=\"Landscape\">"
                           "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"320\">") +
            mema +
            QStringLiteral("</Band><Band Name=\"PF\" Kind=\"PageFooter\" Height=\"20\"><Memo Name=\"mF\" Width=\"300\" "
                           "Height=\"20\">Strana [Page#]</Memo></Band></Page></Report>"))
        .toUtf8();
}

// The report designer opens at the screen's size, its page whole in the canvas's width
// (zoomed out where the page is wider), every row's name and kind whole in the tree.
TEST(FormFitSirky, TheReportDesignerOpensAtTheScreensSizeWithItsPageWhole) {
    report::Report r;
    report::loadTemplate(r, sirokaSestava());
    report::DesignerWindow d(r);
    d.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(d.size(), screen.boundedTo(QSize(1366, 740)));
    // The page whole in the canvas's width.
    const auto* plocha = qobject_cast<QScrollArea*>(d.canvas()->parentWidget()->parentWidget());
    ASSERT_NE(plocha, nullptr);
    EXPECT_LE(d.canvas()->width(), plocha->viewport()->width()) << "zoom " << d.zoom();
    EXPECT_LT(d.zoom(), 1.0) << "a landscape page is wider than the canvas at 100 %";
    // Every row's name and kind whole in their columns, the columns whole in the tree.
    const QTreeWidget* t = d.objectTree();
    int radky = 0;
    bool zapati = false;
    std::function<void(const QTreeWidgetItem*, int)> zkontroluj = [&](const QTreeWidgetItem* i, int hloubka) {
        ++radky;
        zapati = zapati || i->text(1) == QStringLiteral("Zápatí stránky");
        const int odsazeni = (hloubka + 1) * t->indentation();
        EXPECT_LE(odsazeni + t->fontMetrics().horizontalAdvance(i->text(0)) + 8, t->columnWidth(0))
            << i->text(0).toStdString();
        EXPECT_LE(t->fontMetrics().horizontalAdvance(i->text(1)) + 8, t->columnWidth(1)) << i->text(1).toStdString();
        for (int k = 0; k < i->childCount(); ++k) zkontroluj(i->child(k), hloubka + 1);
    };
    for (int k = 0; k < t->topLevelItemCount(); ++k) zkontroluj(t->topLevelItem(k), 0);
    EXPECT_EQ(radky, 1 + 2 + 31);
    EXPECT_TRUE(zapati);
    EXPECT_LE(t->header()->length(), t->viewport()->width());
    if (const QString p = nerta::testing::keptPath(QStringLiteral("navrh_na_sirku.png")); !p.isEmpty()) d.grab().save(p);
    d.hide();
}

