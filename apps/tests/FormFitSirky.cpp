// Widths that only the smallest supported screen shows: windows whose edits and
// columns grow to their texts as far as a screen of 1366 pixels allows, opened on it
// (the screen of the form-fit test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "EditFit.h"
#include "AEdit.h"
#include "RIdiro.h"
#include "fXmlHlavicka2012.h"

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
