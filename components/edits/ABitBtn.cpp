#include "ABitBtn.h"

#include <QPainter>

#include "ImageList.h"
#include "uAKomponenty.h"

namespace ABitBtn {

QIcon GlyphFromList(TImageList* pImages, int pIndex, bool* pTwoImages) {
    if (pTwoImages) *pTwoImages = false;
    if (!pImages || !pImages->ValidIndex(pIndex)) return QIcon();
    QPixmap normal(pImages->Size());
    normal.fill(Qt::transparent);
    {
        TCanvasLocker lock(&normal);
        QPainter p(&normal);
        pImages->Draw(p, 0, 0, pIndex);
    }
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    TImageList* dis = pImages->DisabledTwin();
    if (dis && dis->Count() >= pIndex + 1) {
        QPixmap disabled(dis->Size());
        disabled.fill(Qt::transparent);
        {
            TCanvasLocker lock(&disabled);
            QPainter p(&disabled);
            dis->Draw(p, 0, 0, pIndex);
        }
        icon.addPixmap(disabled, QIcon::Disabled);
        if (pTwoImages) *pTwoImages = true;
    }
    return icon;
}

}  // namespace ABitBtn

TABitBtn::TABitBtn(QWidget* pParent) : QPushButton(pParent) {}

TABitBtn::TABitBtn(const QString& pCaption, QWidget* pParent) : QPushButton(pCaption, pParent) {}

void TABitBtn::SetImages(TImageList* pValue) {
    m_images = pValue;
    UpdateGlyph();
}

void TABitBtn::SetImageIndex(int pValue) {
    m_imageIndex = pValue;
    UpdateGlyph();
}

void TABitBtn::Loaded() {
    m_loaded = true;
}

void ABitBtn::ApplyGlyph(QAbstractButton& pButton, TImageList* pImages, bool pLoaded, int& pImageIndex,
                         int& pNumGlyphs) {
    if (pLoaded && (!pImages || pImageIndex < 0)) {
        pImageIndex = -1;
        pButton.setIcon(QIcon());
        pNumGlyphs = 0;
    } else if (pImages) {
        bool two = false;
        const QIcon glyph = GlyphFromList(pImages, pImageIndex, &two);
        pButton.setIcon(glyph);
        if (!glyph.isNull()) pButton.setIconSize(pImages->Size());
        pNumGlyphs = glyph.isNull() ? 0 : (two ? 2 : 1);
    }
}

void TABitBtn::UpdateGlyph() {
    ABitBtn::ApplyGlyph(*this, m_images, m_loaded, m_imageIndex, m_numGlyphs);
    update();
}
