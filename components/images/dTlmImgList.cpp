#include "dTlmImgList.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include "dTlmImgListSymboly.h"

static void initComponentResources() {
    Q_INIT_RESOURCE(components);
}

namespace {

// The icons of the shared lists: list, index, icon file (without ".png") under
// ":/components/icons/". The pictures are the GNOME project's Adwaita icons (see
// icons/COPYING), scaled to the list's size. The 32-pixel list shows the same
// pictures as the 16-pixel list at the same indexes. The indexes without a fitting
// icon file have symbols drawn by the program (dTlmImgListSymboly).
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

// A drawn symbol at the list's size.
QPixmap drawSymbol(const dTlmImgList::TSymbol& pSymbol, const QSize& pSize) {
    QPixmap pix(pSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pSize.width() / 16.0, pSize.height() / 16.0);
    pSymbol.draw(p);
    return pix;
}

void fill(TImageList* list, const QString& tableList, int count) {
    QVector<QString> names(count);
    for (const IconRow& r : kIcons)
        if (tableList == QLatin1String(r.list) && r.index >= 0 && r.index < count)
            names[r.index] = QLatin1String(r.icon);
    const bool symbols = tableList == QLatin1String("imgList16");
    for (int i = 0; i < count; ++i) {
        QPixmap pix;
        if (!names[i].isEmpty()) {
            pix = loadIcon(names[i].toLatin1().constData());
        } else if (const dTlmImgList::TSymbol* s = symbols ? dTlmImgList::Symbol(i) : nullptr) {
            pix = drawSymbol(*s, list->Size());
        }
        list->Add(pix);  // an empty slot for an index without a picture
    }
}

// The pictures of the smaller lists, drawn here: rounded badges in the colours of
// their states.
QPixmap badge(int w, int h, const QColor& colour, const QString& text) {
    QPixmap pix(w, h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    if (!text.isEmpty()) {
        QFont f;
        f.setPixelSize(std::max(7, h - 6));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    }
    return pix;
}

void fillDrawn(TdmTlmImgList* m) {
    // Wide badges: valid, ended, draft, sent, refused, cancelled.
    const struct {
        QColor colour;
        const char* text;
    } wide[] = {{QColor(46, 139, 87), "OK"},  {QColor(128, 128, 128), "END"}, {QColor(70, 130, 180), "NÁV"},
                {QColor(218, 165, 32), "ODS"}, {QColor(178, 34, 34), "ZAM"},   {QColor(90, 90, 90), "ZRU"}};
    for (const auto& b : wide) m->imgList33_19->Add(badge(33, 19, b.colour, QString::fromUtf8(b.text)));
    m->imgList20->Add(badge(20, 20, QColor(70, 130, 180), QStringLiteral("i")));
    // Facility kinds of the facility register, A to P, in a colour wheel.
    for (int i = 0; i < TdmTlmImgList::CountRegistrZarizeni; ++i) {
        const QColor c = QColor::fromHsv((i * 360 / TdmTlmImgList::CountRegistrZarizeni) % 360, 170, 190);
        m->imgRegistrZarizeni->Add(badge(16, 16, c, QString(QChar('A' + i))));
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
    imgList33_19 = new TImageList(33, 19, this, QStringLiteral("imgList33_19"));
    imgList20 = new TImageList(20, 20, this, QStringLiteral("imgList20"));
    imgRegistrZarizeni = new TImageList(16, 16, this, QStringLiteral("imgRegistrZarizeni"));
    imgList48 = new TImageList(48, 48, this, QStringLiteral("imgList48"));

    fill(imgList16, QStringLiteral("imgList16"), Count16);
    fill(imgList32, QStringLiteral("imgList16"), Count32);
    fill(imgList48, QStringLiteral("imgList48"), Count48);
    fillDrawn(this);
    fillDisabled(imgList16dis, imgList16);
    fillDisabled(imgList32dis, imgList32);
}

QString TdmTlmImgList::IconName(const QString& pList, int pIndex) {
    const QString table = pList == QLatin1String("imgList32") ? QStringLiteral("imgList16") : pList;
    if (pList == QLatin1String("imgList32") && pIndex >= Count32) return QString();
    for (const IconRow& r : kIcons)
        if (table == QLatin1String(r.list) && r.index == pIndex) return QLatin1String(r.icon);
    if (table == QLatin1String("imgList16"))
        if (const dTlmImgList::TSymbol* s = dTlmImgList::Symbol(pIndex)) return QLatin1String(s->name);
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

int SignImageIndex(int pSign) {
    switch (pSign) {
        case 0:
            return 88;
        case 1:
            return 91;
        case 2:
            return 89;
        case 3:
            return 90;
        case 4:
            return 92;
        case 6:
            return 108;
        default:
            return -1;
    }
}

int TypPolImageIndex(const QString& pTypPol, bool pSluzbaAuto, bool pSrazka) {
    if (pTypPol == QLatin1String("O")) return pSrazka ? 99 : 97;
    if (pTypPol == QLatin1String("S")) return pSluzbaAuto ? 308 : 108;
    return -1;
}

int SeatTypeImageIndex(const QString& pTypSubSid) {
    if (pTypSubSid == QLatin1String("M")) return 65;
    if (pTypSubSid == QLatin1String("Z")) return 67;
    return 63;
}

static bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

int TypSklPohybuGetIndex(const QVariant* pSign, const QVariant* pTyp, const QVariant* pFaze) {
    if (pSign && !isNullValue(*pSign)) return SignImageIndex(pSign->toInt());
    if (!pTyp || !pFaze) return -1;
    const QString typ = pTyp->toString();
    const QString faze = pFaze->toString();
    if (typ == QLatin1String("X")) return 92;
    if (typ == QLatin1String("sl")) return 108;
    if (faze.isEmpty()) return -1;
    const QChar f = faze[0];
    const bool outer = QStringLiteral("AFHNV").contains(f);
    const bool inner = f >= QLatin1Char('I') && f <= QLatin1Char('M');
    if (typ == QLatin1String("I")) {
        if (outer || f == QLatin1Char('S')) return 88;
        if (inner) return 91;
        return -1;
    }
    if (typ == QLatin1String("O")) {
        if (outer) return 90;
        if (inner) return 89;
        return -1;
    }
    return -1;
}

int FazeSklPohybuGetIndex(const QVariant* pFazeOrPlatba, const QVariant* pFaze2) {
    if (!pFazeOrPlatba) return -1;
    const QString v = pFazeOrPlatba->toString();
    auto is = [&v](std::initializer_list<const char*> l) {
        for (const char* s : l)
            if (v == QLatin1String(s)) return true;
        return false;
    };
    if (is({"A", "L"})) return 82;
    if (is({"H", "J", "-H-", "-J-"})) return 83;
    if (is({"F", "I", "-F-", "-I-"})) return 84;
    if (is({"V", "M"})) return 85;
    if (is({"S"})) return 86;
    if (is({"N", "K", "-N-", "-K-"})) {
        if (!pFaze2) return 81;
        const QString f2 = pFaze2->toString();
        static const struct {
            const char* code;
            int index;
        } second[] = {{"S", 309}, {"B", 303}, {"T", 300}, {"C", 310}, {"P", 301},
                      {"V", 304}, {"K", 307}, {"R", 351}, {"Q", 356}};
        for (const auto& s : second)
            if (f2 == QLatin1String(s.code)) return s.index;
        return f2.isEmpty() ? 81 : 306;
    }
    return -1;
}

TdmTlmImgList* dmTlmImgList() {
    if (!gInstance) gInstance = new TdmTlmImgList(nullptr);
    return gInstance.data();
}

void FreeInstance() {
    delete gInstance.data();
}

}  // namespace dTlmImgList
