// AImage: a picture that shows one image of an image list, chosen by index.
#pragma once

#include <QLabel>
#include <QPointer>

#include "ImageList.h"

class TAImage : public QLabel {
    Q_OBJECT
  public:
    explicit TAImage(QWidget* pParent = nullptr);

    TImageList* ImageList() const { return m_imageList; }
    void SetImageList(TImageList* pValue);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int pValue);

    // The picture shown; a null pixmap when the picture is empty.
    QPixmap Picture() const;

  private:
    void UpdatePicture();

    QPointer<TImageList> m_imageList;
    int m_imageIndex = -1;
};
