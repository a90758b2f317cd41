#include "dTlmImgList.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>

static void initComponentResources() {
    Q_INIT_RESOURCE(components);
}

namespace {

// The icons of the shared lists: list, index, icon file (without ".png") under
// ":/components/icons/". The pictures are the GNOME project's Adwaita icons (see
// icons/COPYING), scaled to the list's size. The 32-pixel list shows the same
// pictures as the 16-pixel list at the same indexes.
struct IconRow {
    const char* list;
    int index;
    const char* icon;
};

const IconRow kIcons[] = {
    // 16 pixels: actions of the forms
    {"imgList16", 0, "document-new"},          // new record (Insert)
    {"imgList16", 1, "document-properties"},   // change record (F4); changed
    {"imgList16", 2, "edit-delete"},           // delete record (Delete)
    {"imgList16", 5, "view-refresh"},          // refresh (F5); repeated
    {"imgList16", 8, "document-print"},        // print (F7); printed invoice
    {"imgList16", 9, "system-run"},            // bulk generation
    {"imgList16", 11, "preferences-system"},   // program options
    {"imgList16", 13, "mail-attachment"},      // attachments
    {"imgList16", 15, "applications-office"},  // export to the spreadsheet program
    {"imgList16", 17, "document-save-as"},     // export to the office suite
    {"imgList16", 18, "mail-send"},            // paid invoice
    {"imgList16", 19, "edit-find"},            // look-up
    {"imgList16", 20, "application-exit"},     // end
    {"imgList16", 24, "preferences-other"},    // further operations
    // marks and states
    {"imgList16", 41, "emblem-default"},  // ticked
    {"imgList16", 42, "list-remove"},     // not ticked
    {"imgList16", 43, "emblem-default"},  // yes / OK / mark record
    {"imgList16", 44, "process-stop"},    // no / cancel / unmark
    {"imgList16", 45, "dialog-error"},    // not valid
    {"imgList16", 46, "emblem-default"},  // true / OK mark
    {"imgList16", 50, "task-due"},        // coming deadline
    {"imgList16", 51, "task-past-due"},   // expired deadline
    {"imgList16", 56, "go-next"},         // direction
    // subject kinds
    {"imgList16", 62, "system-users"},    // firm, seat
    {"imgList16", 63, "go-home"},         // establishment of a firm
    {"imgList16", 64, "mark-location"},   // municipality, seat
    {"imgList16", 65, "go-jump"},         // establishment of a municipality
    {"imgList16", 66, "web-browser"},     // foreign subject, seat
    {"imgList16", 67, "emblem-web"},      // establishment of a foreign subject
    {"imgList16", 68, "emblem-generic"},  // firm without IČO
    {"imgList16", 69, "user-info"},       // citizen
    {"imgList16", 70, "go-jump"},         // go to the subject
    // stock movements and phases
    {"imgList16", 81, "emblem-new"},
    {"imgList16", 82, "emblem-documents"},
    {"imgList16", 83, "emblem-package"},
    {"imgList16", 84, "emblem-mail"},
    {"imgList16", 85, "emblem-downloads"},
    {"imgList16", 86, "emblem-favorite"},
    {"imgList16", 88, "go-next"},
    {"imgList16", 89, "go-previous"},
    {"imgList16", 90, "go-up"},
    {"imgList16", 91, "go-down"},
    {"imgList16", 92, "object-flip-horizontal"},
    {"imgList16", 94, "insert-link"},          // linked record
    {"imgList16", 97, "emblem-package"},       // item: goods
    {"imgList16", 99, "list-remove"},          // item: deduction
    {"imgList16", 108, "preferences-system"},  // item: service
    {"imgList16", 122, "emblem-default"},      // invoice settled
    {"imgList16", 126, "mail-send"},           // transport
    {"imgList16", 127, "go-next"},             // carrier
    {"imgList16", 135, "mark-location"},       // addresses
    {"imgList16", 144, "network-transmit-receive"},
    {"imgList16", 211, "network-error"},
    {"imgList16", 214, "go-up"},               // move up
    {"imgList16", 215, "go-down"},             // move down
    {"imgList16", 216, "dialog-information"},  // information sign
    {"imgList16", 225, "task-past-due"},       // amendment ended
    {"imgList16", 272, "security-high"},       // same
    {"imgList16", 273, "security-medium"},     // differs in secondary data
    {"imgList16", 274, "security-low"},        // differs in key data
    {"imgList16", 300, "emblem-documents"},
    {"imgList16", 301, "emblem-package"},
    {"imgList16", 303, "emblem-mail"},
    {"imgList16", 304, "emblem-downloads"},
    {"imgList16", 306, "emblem-generic"},
    {"imgList16", 307, "emblem-favorite"},
    {"imgList16", 308, "system-run"},  // item: automatic service
    {"imgList16", 309, "emblem-new"},
    {"imgList16", 310, "document-send"},
    {"imgList16", 314, "document-send"},             // ordered
    {"imgList16", 327, "applications-engineering"},  // facility types
    {"imgList16", 329, "applications-science"},
    {"imgList16", 330, "folder-open"},  // open a file
    {"imgList16", 344, "dialog-warning"},
    {"imgList16", 345, "edit-copy"},  // duplicate
    {"imgList16", 351, "emblem-downloads"},
    {"imgList16", 356, "emblem-documents"},
    // 48 pixels: the message kinds
    {"imgList48", 0, "dialog-information"},
    {"imgList48", 1, "dialog-warning"},
    {"imgList48", 2, "dialog-error"},
    {"imgList48", 3, "dialog-question"},
};

QPixmap loadIcon(const char* name) {
    QPixmap pix(QStringLiteral(":/components/icons/%1.png").arg(QLatin1String(name)));
    return pix;
}

void fill(TImageList* list, const QString& tableList, int count) {
    QVector<QString> names(count);
    for (const IconRow& r : kIcons)
        if (tableList == QLatin1String(r.list) && r.index >= 0 && r.index < count)
            names[r.index] = QLatin1String(r.icon);
    for (int i = 0; i < count; ++i) {
        QPixmap pix;
        if (!names[i].isEmpty()) pix = loadIcon(names[i].toLatin1().constData());
        list->Add(pix);  // an empty slot for an index without a picture
    }
}

void fillDisabled(TImageList* dis, const TImageList* from) {
    for (int i = 0; i < from->Count(); ++i) dis->Add(TdmTlmImgList::DisabledImage(from->GetBitmap(i)));
}

QPointer<TdmTlmImgList> gInstance;

}  // namespace

TdmTlmImgList::TdmTlmImgList(QObject* pOwner) : QObject(pOwner) {
    initComponentResources();
    setObjectName(QStringLiteral("dmTlmImgList"));
    imgList16 = new TImageList(16, 16, this, QStringLiteral("imgList16"));
    imgList32 = new TImageList(32, 32, this, QStringLiteral("imgList32"));
    imgList16dis = new TImageList(16, 16, this, QStringLiteral("imgList16dis"));
    imgList32dis = new TImageList(32, 32, this, QStringLiteral("imgList32dis"));
    imgList48 = new TImageList(48, 48, this, QStringLiteral("imgList48"));

    fill(imgList16, QStringLiteral("imgList16"), Count16);
    fill(imgList32, QStringLiteral("imgList16"), Count32);
    fill(imgList48, QStringLiteral("imgList48"), Count48);
    fillDisabled(imgList16dis, imgList16);
    fillDisabled(imgList32dis, imgList32);
}

QString TdmTlmImgList::IconName(const QString& pList, int pIndex) {
    const QString table = pList == QLatin1String("imgList32") ? QStringLiteral("imgList16") : pList;
    if (pList == QLatin1String("imgList32") && pIndex >= Count32) return QString();
    for (const IconRow& r : kIcons)
        if (table == QLatin1String(r.list) && r.index == pIndex) return QLatin1String(r.icon);
    return QString();
}

QPixmap TdmTlmImgList::DisabledImage(const QPixmap& pImage) {
    if (pImage.isNull()) return pImage;
    QImage img = pImage.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            const int g = qGray(p);
            line[x] = qRgba(g, g, g, qAlpha(p) / 2);
        }
    }
    return QPixmap::fromImage(img);
}

namespace dTlmImgList {

TdmTlmImgList* dmTlmImgList() {
    if (!gInstance) gInstance = new TdmTlmImgList(nullptr);
    return gInstance.data();
}

void FreeInstance() {
    delete gInstance.data();
}

}  // namespace dTlmImgList
