// ABitBtn: push button whose picture comes from an image list by index.
//
// The glyph is the list's image at ImageIndex; when the list's owner also holds a
// list named as this one followed by "dis" with that index, its image becomes the
// disabled picture, otherwise Qt draws its own disabled look. Forms call Loaded()
// once they have set the button up: from then on a missing list or a negative index
// clears the glyph (before it, a button without a list keeps the picture it has).
#pragma once

#include <QAbstractButton>

#include <QPointer>
#include <QPushButton>

#include "ImageList.h"

namespace ABitBtn {
// The glyph rule shared by the component set's buttons: the icon of the list's image
// at the index, with the disabled twin's image when there is one; a null icon for no
// list or an index outside it. pTwoImages tells whether the disabled image was added.
QIcon GlyphFromList(TImageList* pImages, int pIndex, bool* pTwoImages = nullptr);
// Shared glyph rule of the bitmap and speed buttons: once loaded, no list or a
// negative index clears the glyph (index -1); with a list the button shows the
// image of the index. Updates the index and the number of glyphs.
void ApplyGlyph(QAbstractButton& pButton, TImageList* pImages, bool pLoaded, int& pImageIndex,
                int& pNumGlyphs);
}  // namespace ABitBtn

class TABitBtn : public QPushButton {
    Q_OBJECT
  public:
    explicit TABitBtn(QWidget* pParent = nullptr);
    TABitBtn(const QString& pCaption, QWidget* pParent = nullptr);

    TImageList* Images() const { return m_images; }
    void SetImages(TImageList* pValue);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int pValue);
    void Loaded();
    bool IsLoaded() const { return m_loaded; }

    // Number of images in the glyph: 0 none, 1 normal, 2 normal and disabled.
    int NumGlyphs() const { return m_numGlyphs; }

  private:
    void UpdateGlyph();

    QPointer<TImageList> m_images;
    int m_imageIndex = -1;
    bool m_loaded = false;
    int m_numGlyphs = 0;
};
