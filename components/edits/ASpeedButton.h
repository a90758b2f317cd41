// ASpeedButton: flat tool button whose picture comes from an image list by index.
//
// Besides the glyph rule of TABitBtn it has a drop-down part of DropdownBtnWidth
// pixels at its right edge that opens DropdownMenu (a click on the rest is a normal
// click), and a caption that can be hidden while its text is kept (StoredCaption).
// Set the caption with SetCaption so that the stored caption follows it.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <functional>

#include "ImageList.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TASpeedButton : public QToolButton {
    Q_OBJECT
  public:
    explicit TASpeedButton(QWidget* pParent = nullptr);

    TImageList* Images() const { return m_images; }
    void SetImages(TImageList* pValue);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int pValue);
    void Loaded();
    int NumGlyphs() const { return m_numGlyphs; }

    QMenu* DropdownMenu() const { return m_dropdownMenu; }
    void SetDropdownMenu(QMenu* pValue);
    int DropdownBtnWidth() const { return m_dropDownWidth; }
    void SetDropdownBtnWidth(int pValue);
    bool Dropped() const { return m_dropped; }

    QString Caption() const { return text(); }
    void SetCaption(const QString& pValue);
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool pValue);
    QString StoredCaption() const { return m_caption; }

    bool Flat() const { return autoRaise(); }
    void SetFlat(bool pValue);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout pValue);
    // Distance of the glyph from the button's edge that centres glyph and caption.
    int Margin() const;
    // Where the painting puts the glyph (Margin() from the edge of its layout) and the
    // caption (cSpacing pixels beside or below it); empty without either.
    QRect GlyphRect() const;
    QRect CaptionRect() const;
    static constexpr int cSpacing = 4;

    // Called instead of exec() of the drop-down menu when set (tests).
    std::function<void(QMenu*, const QPoint&)> OnPopupMenu;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void actionEvent(QActionEvent* pEvent) override;

  private:
    void UpdateSpeedGlyph();
    void ApplyCaption();
    void ApplyLayout();

    QPointer<QMenu> m_dropdownMenu;
    int m_dropDownWidth = 16;
    bool m_dropped = false;
    QPointer<TImageList> m_images;
    int m_imageIndex = -1;
    bool m_showCaption = true;
    QString m_caption;
    bool m_loaded = false;
    int m_numGlyphs = 0;
    TButtonLayout m_layout = TButtonLayout::blGlyphLeft;
};
