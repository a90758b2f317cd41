// AToolBar: the tool bar of the component set, drawn with a gradient background.
//
// The end colour of the gradient is one value for all tool bars of the program
// (ToolBarGradientEndColor); while it is the default (an invalid colour) the end
// colour is the bar's start colour, so the fill is flat in GradientStartColor. The
// bar's own GradientEndColor is kept for the forms that set it.
#pragma once

#include <QColor>
#include <QToolBar>

enum class TTBDrawingStyle { dsNormal, dsGradient };
enum class TGradientDirection { gdHorizontal, gdVertical };
enum TTBGradientDrawingOption { gdoHotTrack = 0x1, gdoGradient = 0x2 };

namespace AToolBar {
// The unit-wide end colour of the tool bars' gradient; invalid = the default.
QColor& ToolBarGradientEndColor();
}  // namespace AToolBar

class TAToolBar : public QToolBar {
    Q_OBJECT
  public:
    explicit TAToolBar(QWidget* pParent = nullptr);

    TTBDrawingStyle DrawingStyle() const { return m_drawingStyle; }
    void SetDrawingStyle(TTBDrawingStyle pValue);
    TGradientDirection GradientDirection() const { return m_direction; }
    void SetGradientDirection(TGradientDirection pValue);
    QColor GradientStartColor() const { return m_startColor; }
    void SetGradientStartColor(const QColor& pValue);
    QColor GradientEndColor() const { return m_endColor; }
    void SetGradientEndColor(const QColor& pValue);
    int GradientDrawingOptions() const { return m_options; }
    void SetGradientDrawingOptions(int pValue);

  protected:
    void paintEvent(QPaintEvent* pEvent) override;

  private:
    TTBDrawingStyle m_drawingStyle = TTBDrawingStyle::dsGradient;
    TGradientDirection m_direction = TGradientDirection::gdVertical;
    QColor m_startColor;
    QColor m_endColor = QColor(0xC0, 0xC0, 0xC0);  // clSilver
    int m_options = gdoHotTrack | gdoGradient;
};
