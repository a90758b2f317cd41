/*
 * Builds the buttons, the information label and the read-only grids that the comparison windows
 * share, and gives those windows common key and show handling. The factories hand each widget to
 * the Qt parent passed in, which then deletes it. ObrazkyVeSloupcich hooks into the drawing of a
 * finished grid, and TOknoUcastniku stretches the grid that a derived window stored in
 * fvHlavniSeznam.
 */
#include "uVudadOknaUcastniku.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "Db.h"
#include "dTlmImgList.h"
#include "uVudadPorovnaniUcastniku.h"

namespace vudad_ucastnici {

TABitBtn* Tlacitko(QWidget* pParent, const char* pName, const QString& pText, int pObrazek) {
    auto* b = new TABitBtn(pText, pParent);
    b->setObjectName(QString::fromLatin1(pName));
    b->SetImages(dTlmImgList::dmTlmImgList()->imgList16);
    b->SetImageIndex(pObrazek);
    return b;
}

QLabel* Informace(QWidget* pParent) {
    auto* l = new QLabel(TVudadPorovnaniUcastniku::InfoText(), pParent);
    l->setObjectName(QStringLiteral("lblInfo"));
    l->setWordWrap(true);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

TADBGrid20* SeznamPrehledu(QWidget* pParent, const char* pName, std::initializer_list<TSloupec> pSloupce) {
    auto* g = new TADBGrid20(pParent);
    g->setObjectName(QString::fromLatin1(pName));
    g->ReadOnly = true;
    g->dgRowSelect = true;
    g->ColumnsSort = true;
    g->NastaveniSloupcuPovoleno = false;
    for (const TSloupec& s : pSloupce) {
        const QString titulek = *s.Titulek ? QString::fromUtf8(s.Titulek) : QStringLiteral(" ");
        g->Columns().Add(QString::fromLatin1(s.Pole), titulek)->SetWidth(s.Sirka);
    }
    g->Loaded();
    return g;
}

void ObrazkyVeSloupcich(TADBGrid20* pSeznam, const QStringList& pPole,
                        std::function<int(const QString& pPole, const QVariant& pHodnota)> pObrazek) {
    // Both arguments are captured by value because the handler outlives this call. The assignment
    // replaces an earlier OnDrawText, so a grid needs all its picture columns in one call.
    pSeznam->OnDrawText = [pPole, pObrazek](TADBGrid20& g, QPainter& canvas, const QRect& rect, TAColumn* column,
                                            TGridDrawState state, bool& provedDefault) {
        if (!column || !g.DataSet()) return;
        const QString pole = column->FieldName();
        if (!pPole.contains(pole)) return;
        // The row comes from the middle of the cell's rectangle, as the cell being painted need
        // not lie in the current record.
        const int row = g.rowAt(rect.center().y());
        const int fi = g.DataSet()->fieldIndex(pole);
        if (row < 0 || fi < 0) return;
        const int obrazek = pObrazek(pole, g.DataSet()->valueAt(row, fi));
        // Cleared only once the cell is known to be a picture cell; the early returns above leave
        // the flag as the grid passed it.
        provedDefault = false;
        dTlmImgList::p_Dcc16_DrawIfTrue(&g, canvas, rect, column, state, pole, obrazek >= 0, obrazek);
    };
}

TOknoUcastniku::TOknoUcastniku(QWidget* pParent) : TADialog(pParent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void TOknoUcastniku::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TOknoUcastniku::showEvent(QShowEvent* pEvent) {
    TADialog::showEvent(pEvent);
    if (fvHlavniSeznam) fvHlavniSeznam->p_RoztahniSloupceDoOkna();
}

}  // namespace vudad_ucastnici
