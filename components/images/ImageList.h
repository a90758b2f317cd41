// ImageList: a list of equally sized pictures addressed by index.
//
// Buttons, pictures and grid painters of the component set take their images from
// such lists by index. A list is a QObject so that it can be named and owned: a
// button looks for a twin list of disabled pictures among the children of the list's
// owner under the list's name followed by "dis".
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
  public:
    TImageList(int pWidth, int pHeight, QObject* pOwner = nullptr, const QString& pName = QString());

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    QSize Size() const { return QSize(m_width, m_height); }
    int Count() const { return int(m_images.size()); }
    bool ValidIndex(int pIndex) const { return pIndex >= 0 && pIndex < Count(); }

    // Appends a picture (scaled to the list's size when it differs); returns its index.
    int Add(const QPixmap& pImage);
    void Clear();

    // The picture at an index; a null pixmap for an index outside the list.
    QPixmap GetBitmap(int pIndex) const;
    // The picture as an icon; a null icon for an index outside the list.
    QIcon GetIcon(int pIndex) const;
    // Draws the picture with its top-left corner at (x, y); nothing for a wrong index.
    void Draw(QPainter& pPainter, int x, int y, int pIndex) const;

    // The twin list of disabled pictures: the owner's child list named as this one
    // followed by "dis"; none when there is no owner or no such list.
    TImageList* DisabledTwin() const;

  private:
    int m_width;
    int m_height;
    QVector<QPixmap> m_images;
};
