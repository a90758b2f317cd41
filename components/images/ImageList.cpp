/*
 * Stores pictures under consecutive indexes and hands them out again. Add never stores a null
 * pixmap, so a null result from GetBitmap means a wrong index.
 */
#include "ImageList.h"

#include <QPainter>

TImageList::TImageList(int pWidth, int pHeight, QObject* pOwner, const QString& pName)
    : QObject(pOwner), m_width(pWidth), m_height(pHeight) {
    if (!pName.isEmpty()) setObjectName(pName);
}

int TImageList::Add(const QPixmap& pImage) {
    QPixmap pix = pImage;
    // The proportions are kept without padding: a 32x16 picture in a 16x16 list is stored as 16x8.
    if (!pix.isNull() && pix.size() != Size())
        pix = pix.scaled(Size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pix.isNull()) {
        // An empty slot still takes its index, so that later indexes stay where they are.
        pix = QPixmap(Size());
        pix.fill(Qt::transparent);
    }
    m_images.push_back(pix);
    return int(m_images.size()) - 1;
}

void TImageList::Clear() {
    m_images.clear();
}

QPixmap TImageList::GetBitmap(int pIndex) const {
    return ValidIndex(pIndex) ? m_images[pIndex] : QPixmap();
}

QIcon TImageList::GetIcon(int pIndex) const {
    if (!ValidIndex(pIndex)) return QIcon();
    QIcon icon;
    // Only the normal state is supplied; Qt derives the disabled look from it.
    icon.addPixmap(m_images[pIndex], QIcon::Normal);
    return icon;
}

void TImageList::Draw(QPainter& pPainter, int x, int y, int pIndex) const {
    if (!ValidIndex(pIndex)) return;
    pPainter.drawPixmap(x, y, m_images[pIndex]);
}

TImageList* TImageList::DisabledTwin() const {
    QObject* owner = parent();
    if (!owner || objectName().isEmpty()) return nullptr;
    // "imgList16" finds "imgList16dis", among the owner's direct children only.
    return owner->findChild<TImageList*>(objectName() + QStringLiteral("dis"), Qt::FindDirectChildrenOnly);
}
