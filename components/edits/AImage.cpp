#include "AImage.h"

#include "ImageList.h"

TAImage::TAImage(QWidget* pParent) : QLabel(pParent) {
    UpdatePicture();
}

void TAImage::SetImageList(TImageList* pValue) {
    m_imageList = pValue;
    UpdatePicture();
}

void TAImage::SetImageIndex(int pValue) {
    m_imageIndex = pValue;
    UpdatePicture();
}

QPixmap TAImage::Picture() const {
    return pixmap();
}

void TAImage::UpdatePicture() {
    clear();
    if (m_imageList && m_imageList->ValidIndex(m_imageIndex)) {
        const QIcon icon = m_imageList->GetIcon(m_imageIndex);
        setPixmap(icon.pixmap(m_imageList->Size()));
    }
}
