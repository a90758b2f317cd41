// The read-only detail pages of the current sheet, its hazardous properties with
// their pictograms, and the facility designation of its producer.
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "DAdbtlm.h"
#include "Db.h"
#include "fIdL.h"
#include "uAKomponenty.h"
#include "uGlobalEventHandler.h"

namespace {

// The detail pages are built from a constant table, one entry per labelled row, and filled again
// for every record. p_VytvorDetail turns each entry into a read-only box and files the box in
// FDetail under its column name. p_PoPosunu then walks FDetail and copies the current record into
// the boxes, and finishes with p_VlastnostiListu, which fills the controls that have no column of
// their own. The pages have to be built before either of the two runs, as both use the controls
// without testing for null.
struct TPolozka {
    // UTF-8 text, decoded by QString::fromUtf8; sloupec goes through QLatin1String instead, so
    // column names must stay plain Latin letters.
    const char* popisek;
    const char* sloupec;  // empty: the form's own control
    // Chooses a multi-line box over a single line. Where sloupec is empty it also decides which
    // member receives the control: true gives memKAP6_1, false gives edtSubPIcz.
    bool memo;
};

// polozky only refers to its items, whose storage lasts as long as the table initialised with
// them. A TStrana copied out of p_VytvorDetail would point at items that are gone.
struct TStrana {
    const char* nazev;
    std::initializer_list<TPolozka> polozky;
};

}  // namespace

QWidget* TfrmIdL::p_VytvorDetail() {
    pc_IDListy = new QTabWidget(this);
    pc_IDListy->setObjectName(QStringLiteral("pc_IDListy"));
    pc_IDListy->setMinimumHeight(200);
    // The order here is the order of the tabs and rows. A column may appear once in the whole
    // table, because FDetail keeps one control per key and an earlier box would no longer be
    // filled. The same holds for the two rows without a column, one memo and one line.
    const TStrana strany[] = {
        {"Základní údaje",
         {{"Název odpadu", "NAZEV", false},
          {"Popis identifikačního listu", "POPIS", false},
          {"Upřesnění", "UPRES", false},
          {"UN číslo", "UNCISLO", false},
          {"Obalová skupina", "CISLICE", false},
          {"Třída", "TRIDA", false},
          {"Poznámka ADR", "POZNADR", false}}},
        {"Fyzikální a chemické vlastnosti",
         {{"5.1 a) Skupenství", "KAP5_1A", true},
          {"5.1 b) Barva", "KAP5_1B", true},
          {"5.2 Chemická stabilita", "KAP5_2", true},
          {"5.3 Možnost nebezpečných reakcí", "KAP5_3", true},
          {"5.4 Další informace", "KAP5_4", true},
          {"Předchozí údaje", "TEXT1", true}}},
        {"Nebezpečné vlastnosti",
         {{"6.1 Klasifikace nebezpečného odpadu", "", true},
          {"6.2 Další nebezpečnost", "KAP6_2", true},
          {"6.3 Složení, informace o nebezpečných složkách", "KAP6_3", true},
          {"Předchozí údaje", "TEXT2", true}}},
        {"Požadavky pro bezpečnost",
         {{"7.1 a) způsob bezpečné přepravy", "KAP7_1A", true},
          {"7.1 b) požadavky na soustřeďování", "KAP7_1B", true},
          {"Předchozí údaje", "TEXT3", true},
          {"7.2 a) dýchací orgány", "OCHR1", false},
          {"7.2 b) oči", "OCHR2", false},
          {"7.2 c) ruce", "OCHR3", false},
          {"7.2 d) ostatní části těla", "OCHR4", false}}},
        {"Opatření při nehodách a požárech",
         {{"8.1 Opatření v případě náhodného úniku", "TEXT5", true},
          {"8.2 První pomoc (popis poskytnutí první pomoci)", "TEXT6", true},
          {"8.3 Metody a materiály pro omezení úniku", "TEXT7", true},
          {"8.4 Protipožární vybavení (hasiva)", "TEXT4", true},
          {"8.5 Významná telefonní čísla", "TEXT8", true}}},
        {"Ostatní důležité údaje", {{"9. Ostatní důležité údaje", "TEXT9", true}}},
        {"Původce odpadu nebo oprávněná osoba",
         {{"Název:", "SP_NAZEV", false},
          {"Ulice a ČP:", "SP_ULICE", false},
          {"Obec:", "SP_OBEC", false},
          {"PSČ:", "SP_PSC", false},
          {"IČO:", "SP_ICO", false},
          {"Osoba oprávněná:", "cKonP", false},
          {"Telefon:", "KP_TEL1", false},
          {"E-mail:", "KP_MAIL1", false},
          {"IČZ/IČP:", "", false}}},
    };
    for (const TStrana& s : strany) {
        auto* obal = new QScrollArea(pc_IDListy);
        obal->setWidgetResizable(true);
        obal->setFrameShape(QFrame::NoFrame);
        auto* strana = new QWidget(obal);
        auto* f = new QFormLayout(strana);
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        f->setContentsMargins(6, 6, 6, 6);
        for (const TPolozka& p : s.polozky) {
            const QString sloupec = QLatin1String(p.sloupec);
            QWidget* w;
            if (p.memo) {
                auto* m = new QPlainTextEdit(strana);
                m->setReadOnly(true);
                // Three lines at least, taller with the window.
                uAKomponenty::FitMemoToLines(m, 3);
                w = m;
                if (sloupec.isEmpty()) {
                    memKAP6_1 = m;
                    m->setObjectName(QStringLiteral("memKAP6_1"));
                }
            } else {
                auto* e = new QLineEdit(strana);
                e->setReadOnly(true);
                uAKomponenty::ShowStartWhenReadOnly(e);
                w = e;
                if (sloupec.isEmpty()) {
                    edtSubPIcz = e;
                    e->setObjectName(QStringLiteral("edtSubPIcz"));
                }
            }
            // A control without a column stays out of FDetail, so p_PoPosunu leaves it alone. The
            // others are named after their column, for example dbKAP5_1A.
            if (!sloupec.isEmpty()) {
                w->setObjectName(QStringLiteral("db") + sloupec);
                FDetail.insert(sloupec, w);
            }
            // On one line: the label column takes the width of the longest label.
            auto* lbl = new QLabel(QString::fromUtf8(p.popisek), strana);
            f->addRow(lbl, w);
        }
        // The page is found by its title. Changing the title in the table alone would leave
        // FPoleImgHP full of null pointers, which p_VlastnostiListu dereferences.
        if (QString::fromUtf8(s.nazev) == QStringLiteral("Nebezpečné vlastnosti")) {
            auto* symboly = new QWidget(strana);
            auto* g = new QGridLayout(symboly);
            g->setContentsMargins(0, 0, 0, 0);
            // Slots count from 1 and element 0 stays null; slot 15 lands in grid column 14.
            for (int i = 1; i <= 15; ++i) {
                auto* img = new QLabel(symboly);
                img->setObjectName(QStringLiteral("imgHP%1").arg(i));
                img->setFixedSize(46, 46);
                img->setScaledContents(true);
                img->setVisible(false);
                g->addWidget(img, 0, i - 1);
                FPoleImgHP[size_t(i)] = img;
            }
            // Column 15 holds no picture and takes the spare width, which keeps the pictures
            // together on the left.
            g->setColumnStretch(15, 1);
            f->addRow(new QLabel(QStringLiteral("6.4 Grafické symboly"), strana), symboly);
        }
        obal->setWidget(strana);
        pc_IDListy->addTab(obal, QString::fromUtf8(s.nazev));
    }
    return pc_IDListy;
}

void TfrmIdL::p_PoPosunu() {
    db::DataSet& s = *FSetIdL;
    // Without a current row the boxes are emptied, so nothing of the previous sheet stays on the
    // pages.
    const bool radek = s.active() && !s.eof() && s.recordCount() > 0;
    for (auto it = FDetail.cbegin(); it != FDetail.cend(); ++it) {
        // A column the query does not deliver shows as empty text.
        const QString text = radek && s.fieldIndex(it.key()) >= 0 ? s.asString(it.key()) : QString();
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(it.value()))
            m->setPlainText(text);
    }
    p_VlastnostiListu();
}

// Clears everything first, so that each early return leaves empty controls and not those of the
// previous sheet.
void TfrmIdL::p_VlastnostiListu() {
    memKAP6_1->clear();
    edtSubPIcz->clear();
    for (int i = 1; i <= 15; ++i) {
        FPoleImgHP[size_t(i)]->clear();
        FPoleImgHP[size_t(i)]->setVisible(false);
    }
    db::DataSet& s = *FSetIdL;
    if (!s.active() || s.eof() || s.recordCount() == 0) return;
    const QStringList polozky =
        s.asString(QStringLiteral("SYMBOL")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (polozky.isEmpty()) return;
    QStringList popisy;
    int obrazek = 0;
    for (const QString& p : polozky) {
        int index = -1, dalsi = -1, img = -1;
        FIlnoVlastnosti->ParsePoleSymbol(p, index, dalsi, img);
        const int hp = FIlnoVlastnosti->HPPodleIndexu(index);
        // An item that maps to no property gives neither text nor picture, and takes up no slot.
        if (hp <= 0) continue;
        QString popis = FIlnoVlastnosti->HPPopis(hp);
        // With hp 15 and dalsi 3 the description ends in " (HP 3)".
        if (hp == 15 && dalsi > 0) popis += QStringLiteral(" (HP %1)").arg(dalsi);
        popisy << popis;
        // Goes on instead of leaving the loop: past fifteen pictures the descriptions are still
        // collected.
        if (obrazek >= 15) continue;
        // Slots fill in the order of the items, not by property number: items giving 3, none and 8
        // use slots 1 and 2, so imgHP2 shows property 8.
        QLabel* l = FPoleImgHP[size_t(++obrazek)];
        // For these two the picture comes from the item's own img; for the others the property
        // number is enough.
        if (hp == 4 || hp == 15)
            FIlnoVlastnosti->ZobrazActualSymbol(img, l);
        else
            FIlnoVlastnosti->ZobrazSymbol(hp, l);
        l->setVisible(true);
    }
    memKAP6_1->setPlainText(popisy.join(QStringLiteral(", ")));
    // The producer's facility designation without the seat; "0" shows empty.
    const qint64 idSubP =
        s.isNull(QStringLiteral("ID_SUBP")) ? 0 : s.value(QStringLiteral("ID_SUBP")).toLongLong();
    if (idSubP > 0) {
        DAdbtlm::TSubjekt sub;
        // The box stays empty when the subject cannot be loaded.
        if (DAdbtlm::DA_NactiSubjekt(s.database(), sub, idSubP)) {
            const QString ozn = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(sub, false);
            edtSubPIcz->setText(ozn == QLatin1String("0") ? QString() : ozn);
        }
    }
}
