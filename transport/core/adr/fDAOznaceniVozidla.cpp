/*
 * Lets the user pick a kind of carriage and a vehicle type and previews the drawing that belongs
 * to the pair. OpenForm presets the buttons through Nastav, runs the dialog and hands the choice
 * back. Each click on a button, by the user or by Nastav, reaches p_Zobraz through the button
 * groups, and p_Zobraz loads the picture named by NazevObrazku.
 */
#include "fDAOznaceniVozidla.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "uDAAdrZnacky.h"

TfrmDAOznaceniVozidla::TfrmDAOznaceniVozidla(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Označení vozidla dle ADR"));
    auto* lay = new QVBoxLayout(this);
    auto* grpNastaveni = new QGroupBox(QStringLiteral("Nastavení způsobu přepravy a typu vozidla"), this);
    auto* layNast = new QHBoxLayout(grpNastaveni);
    auto* grpPrep = new QGroupBox(QStringLiteral("Způsob přepravy"), grpNastaveni);
    auto* layPrep = new QVBoxLayout(grpPrep);
    FPrep = new QButtonGroup(this);
    rbKusy = new QRadioButton(QStringLiteral("přeprava nebezp. věcí v kusech"), grpPrep);
    rbVolne = new QRadioButton(QStringLiteral("přeprava volně ložených nebezp. věcí"), grpPrep);
    FPrep->addButton(rbKusy, 1);
    FPrep->addButton(rbVolne, 2);
    layPrep->addWidget(rbKusy);
    layPrep->addWidget(rbVolne);
    layPrep->addStretch();
    auto* grpVuz = new QGroupBox(QStringLiteral("Typ vozidla"), grpNastaveni);
    auto* layVuz = new QVBoxLayout(grpVuz);
    FVuz = new QButtonGroup(this);
    // The order is significant: position i gets the button id i + 1, which is the vehicle type
    // handed to the caller and used in the picture name.
    const char* typy[6] = {"Nákladní vůz",       "Nákladní vůz s přívěsem",         "Nákladní vůz s velkým kontejnerem",
                           "Cisternové vozidlo", "Vícekomorové cisternové vozidlo", "Cisternový kontejner"};
    for (int i = 0; i < 6; ++i) {
        rbVuz[i] = new QRadioButton(QString::fromUtf8(typy[i]), grpVuz);
        FVuz->addButton(rbVuz[i], i + 1);
        layVuz->addWidget(rbVuz[i]);
    }
    layNast->addWidget(grpPrep);
    layNast->addWidget(grpVuz);
    lay->addWidget(grpNastaveni);

    auto* grpNahled = new QGroupBox(QStringLiteral("Náhled označení vozidla"), this);
    auto* layNahled = new QVBoxLayout(grpNahled);
    imgOznaceni = new QLabel(grpNahled);
    imgOznaceni->setObjectName(QStringLiteral("imgOznaceni"));
    imgOznaceni->setAlignment(Qt::AlignCenter);
    imgOznaceni->setMinimumSize(480, 210);
    // Hidden until p_Zobraz has loaded a drawing.
    imgOznaceni->setVisible(false);
    layNahled->addWidget(imgOznaceni);
    lay->addWidget(grpNahled, 1);

    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // idClicked comes from a click, including click() in code, but not from setChecked.
    guard::connect(DAlog::lcTransport(), FPrep, &QButtonGroup::idClicked, this, [this](int) { p_Zobraz(); });
    guard::connect(DAlog::lcTransport(), FVuz, &QButtonGroup::idClicked, this, [this](int) { p_Zobraz(); });
}

// Types 4 to 6 have one drawing for either kind of carriage, so type 5 gives "A5". Types 1 to 3
// depend on both: "K" with 2 gives "A1_2", "V" with 3 gives "A2_3". An unknown part becomes 0, so
// "K" without a type gives "A1_0".
QString TfrmDAOznaceniVozidla::NazevObrazku(const QString& pTypPrep, int pTypVuz) {
    if (pTypVuz >= 4 && pTypVuz <= 6) return QStringLiteral("A%1").arg(pTypVuz);
    const QString prep = pTypPrep.toUpper();
    const int druh = prep == QLatin1String("K") ? 1 : prep == QLatin1String("V") ? 2 : 0;
    return QStringLiteral("A%1_%2").arg(druh).arg(pTypVuz >= 1 && pTypVuz <= 3 ? pTypVuz : 0);
}

// Uses click() so that the preview follows the preset. The carriage goes first: "K" with 2 draws
// "A1_0" and then "A1_2". Values outside the known codes leave their group unselected.
void TfrmDAOznaceniVozidla::Nastav(quint16 pTypVuz, const QString& pTypPrep) {
    const QString prep = pTypPrep.toUpper();
    if (prep == QLatin1String("K")) rbKusy->click();
    if (prep == QLatin1String("V")) rbVolne->click();
    if (pTypVuz >= 1 && pTypVuz <= 6) rbVuz[pTypVuz - 1]->click();
}

QString TfrmDAOznaceniVozidla::TypPrep() const {
    if (rbKusy->isChecked()) return QStringLiteral("K");
    if (rbVolne->isChecked()) return QStringLiteral("V");
    return QString();
}

int TfrmDAOznaceniVozidla::TypVuz() const {
    // checkedId is -1 while nothing is selected; it is turned into 0, the value for no type.
    const int id = FVuz->checkedId();
    return id >= 1 && id <= 6 ? id : 0;
}

void TfrmDAOznaceniVozidla::p_Zobraz() {
    // Without a kind of carriage the drawing stays as it was.
    if (TypPrep().isEmpty()) return;
    FObrazek = NazevObrazku(TypPrep(), TypVuz());
    QPixmap p;
    const bool nacteno = TAdrZnacky::NactiObrazekVozidla(FObrazek, p);
    // Scaled to the minimum size of the label, not its current one, so the drawing does not depend
    // on the window size.
    if (nacteno) imgOznaceni->setPixmap(p.scaled(imgOznaceni->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A drawing that cannot be loaded hides the label, so the previous one does not stay beside a
    // new choice.
    imgOznaceni->setVisible(nacteno);
}

void TfrmDAOznaceniVozidla::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        // F12 goes through the button, so it takes the same way as a click on OK.
        btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Cancelling returns false and leaves both arguments alone. After OK each argument is overwritten
// only if its group has a selection, so confirming an empty form returns true with the caller's
// values unchanged.
bool TfrmDAOznaceniVozidla::OpenForm(quint16& pTypVuz, QString& pTypPrep) {
    TfrmDAOznaceniVozidla f;
    f.Nastav(pTypVuz, pTypPrep);
    if (f.exec() != QDialog::Accepted) return false;
    if (!f.TypPrep().isEmpty()) pTypPrep = f.TypPrep();
    if (f.TypVuz() > 0) pTypVuz = quint16(f.TypVuz());
    return true;
}
