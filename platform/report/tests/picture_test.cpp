// Pictures told by their content: metafiles drawn through libwmf, PNG, JPEG and BMP
// under any name; what cannot be read is said; the older kit's job prints its
// background picture or, when it cannot, goes on without it and says so in the log.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtEndian>
#include <initializer_list>

#include "DARodivReport.h"
#include "ReportEngine.h"
#include "ReportPicture.h"
#include "ReportTemplate.h"
#include "ReportTestUtil.h"

using namespace report;

namespace {

void putWord(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void putDword(QByteArray& b, qint64 v) {
    putWord(b, int(v & 0xFFFF));
    putWord(b, int((v >> 16) & 0xFFFF));
}

// A metafile of a 2000 x 1000 units window (1440 units per inch with the placeable
// header) whose left half is a red rectangle without an outline.
QByteArray redLeftHalfWmf(bool placeable) {
    QByteArray records;
    const auto record = [&records](int function, std::initializer_list<int> params) {
        putDword(records, 3 + qint64(params.size()));
        putWord(records, function);
        for (int p : params) putWord(records, p);
    };
    record(0x020B, {0, 0});               // window origin (y, x)
    record(0x020C, {1000, 2000});         // window extent (y, x)
    record(0x02FA, {5, 0, 0, 0, 0});      // pen: none
    record(0x012D, {0});
    record(0x02FC, {0, 0x00FF, 0x0000, 0});  // brush: solid, red
    record(0x012D, {1});
    record(0x041B, {1000, 1000, 0, 0});   // rectangle (bottom, right, top, left)
    record(0x0000, {});                   // end of file

    QByteArray out;
    if (placeable) {
        putDword(out, 0x9AC6CDD7);
        putWord(out, 0);
        for (int v : {0, 0, 2000, 1000}) putWord(out, v);
        putWord(out, 1440);
        putDword(out, 0);
        int sum = 0;
        for (int i = 0; i < 20; i += 2) sum ^= qFromLittleEndian<quint16>(out.constData() + i);
        putWord(out, sum);
    }
    putWord(out, 1);
    putWord(out, 9);
    putWord(out, 0x0300);
    putDword(out, (18 + records.size()) / 2);
    putWord(out, 2);
    putDword(out, 8);
    putWord(out, 0);
    return out + records;
}

QByteArray encoded(const char* format) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

bool near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24;
}

// The picture's left half is red, its right half white (or left transparent).
void expectRedLeftHalf(const QImage& image) {
    ASSERT_FALSE(image.isNull());
    const QRgb left = image.pixel(image.width() / 4, image.height() / 2);
    const QRgb right = image.pixel(image.width() * 3 / 4, image.height() / 2);
    EXPECT_TRUE(near(left, qRgb(255, 0, 0))) << std::hex << left;
    EXPECT_EQ(qAlpha(left), 255);
    EXPECT_TRUE(qAlpha(right) == 0 || near(right, qRgb(255, 255, 255))) << std::hex << right;
}

struct LogRecorder {
    static inline QStringList lines;
    QtMessageHandler previous;
    LogRecorder() {
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { lines << m; });
    }
    ~LogRecorder() { qInstallMessageHandler(previous); }
};

}  // namespace

TEST(Picture, ToldByItsContentUnderAnyName) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray data;
        PictureKind kind;
    };
    const Case cases[] = {
        {"metafile with its placeable header", redLeftHalfWmf(true), PictureKind::Wmf},
        {"metafile without it", redLeftHalfWmf(false), PictureKind::Wmf},
        {"PNG", encoded("PNG"), PictureKind::Png},
        {"JPEG", encoded("JPEG"), PictureKind::Jpeg},
        {"BMP", encoded("BMP"), PictureKind::Bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pictureKind(c.data), c.kind);
        // Every picture under the name of another kind.
        for (const char* name : {"uziv.wmf", "obrazek.png", "bez_pripony"}) {
            const QString file = dir.filePath(QString::fromLatin1(name));
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.data);
            f.close();
            QString why = QStringLiteral("nic");
            const QImage image = loadPictureFile(file, &why);
            expectRedLeftHalf(image);
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        }
    }
    // The placeable header's frame sets the size: 2000 x 1000 units at 1440 per inch
    // are 1.39 x 0.69 inches, drawn at 200 dots per inch.
    const QImage wmf = loadPicture(redLeftHalfWmf(true));
    EXPECT_NEAR(wmf.width(), 278, 2);
    EXPECT_NEAR(wmf.height(), 139, 2);
}

TEST(Picture, WhatCannotBeReadIsSaid) {
    struct Case {
        const char* what;
        QByteArray data;
    };
    const QByteArray wmf = redLeftHalfWmf(true);
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArrayLiteral("obrázek")},
        {"GIF", QByteArrayLiteral("GIF89a\x01\x00\x01\x00")},
        {"placeable header alone", wmf.left(22)},
        {"placeable header before garbage", wmf.left(22) + QByteArray(40, 'x')},
        {"PNG signature alone", encoded("PNG").left(8)},
        {"JPEG cut short", encoded("JPEG").left(4)},
        {"BMP header cut short", encoded("BMP").left(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString why;
        EXPECT_TRUE(loadPicture(c.data, &why).isNull());
        EXPECT_FALSE(why.isEmpty());
    }
    QString why;
    EXPECT_TRUE(loadPictureFile(QStringLiteral("/nonexistent/uziv.wmf"), &why).isNull());
    EXPECT_TRUE(why.startsWith(QStringLiteral("soubor nelze otevřít"))) << why.toStdString();
}

TEST(Picture, TheOlderKitsJobPrintsItsBackground) {
    QTemporaryDir dir;
    Report model;
    loadTemplate(model, reporttest::templateXml(QStringLiteral(
                            "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"30\" RowCount=\"1\"><Memo Name=\"mA\" "
                            "Width=\"200\" Height=\"20\">Text</Memo></Band>")));
    saveTemplateFile(model, dir.filePath(QStringLiteral("sestava.pts")));
    const QString background = dir.filePath(QStringLiteral("uziv.wmf"));
    const auto job = [&](const QByteArray& picture, PreparedReport& out) {
        QFile f(background);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(picture);
        f.close();
        TRodivReport j;
        j.Folder = dir.path();
        j.RepName = QStringLiteral("sestava.pts");
        j.Background = background;
        j.PrintBackground = true;
        j.PrepareInto(out, false);
    };
    {
        LogRecorder log;
        PreparedReport p;
        job(redLeftHalfWmf(true), p);
        ASSERT_GE(p.pageCount(), 1);
        expectRedLeftHalf(p.pages[0].background);
        EXPECT_TRUE(log.lines.filter(QStringLiteral("Podkladový obrázek")).isEmpty());
    }
    {
        // A picture that cannot be drawn: the report prints without it, and the log says why.
        LogRecorder log;
        PreparedReport p;
        job(QByteArrayLiteral("obrázek"), p);
        ASSERT_GE(p.pageCount(), 1);
        EXPECT_TRUE(p.pages[0].background.isNull());
        const QStringList said = log.lines.filter(QStringLiteral("Podkladový obrázek"));
        ASSERT_EQ(said.size(), 1) << log.lines.join('\n').toStdString();
        EXPECT_TRUE(said[0].contains(background)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("neznámý formát obrázku"))) << said[0].toStdString();
    }
}
