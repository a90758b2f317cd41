// Our format of a prepared report: "NRP2" ("NRP1" before memos had bold runs), then a
// QDataStream (Qt 6.4) of the pages.
#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include "ReportEngine.h"
#include "ReportTemplate.h"

namespace report {

namespace {
const QByteArray kMagic = "NRP2";
const QByteArray kMagicWithoutRuns = "NRP1";

QDataStream& operator<<(QDataStream& s, const Font& f) {
    return s << f.Name << f.Size << f.Bold << f.Italic << f.Underline << f.Color;
}
QDataStream& operator>>(QDataStream& s, Font& f) {
    return s >> f.Name >> f.Size >> f.Bold >> f.Italic >> f.Underline >> f.Color;
}
QDataStream& operator<<(QDataStream& s, const Frame& f) {
    return s << f.Left << f.Top << f.Right << f.Bottom << f.Width << f.Color;
}
QDataStream& operator>>(QDataStream& s, Frame& f) {
    return s >> f.Left >> f.Top >> f.Right >> f.Bottom >> f.Width >> f.Color;
}
}  // namespace

void PreparedReport::save(QIODevice& out) const {
    out.write(kMagic);
    QDataStream s(&out);
    s.setVersion(QDataStream::Qt_6_4);
    s << title << author << subject << creator << lastY << qint32(pages.size());
    for (const PreparedPage& p : pages) {
        s << p.width << p.height << p.background << qint32(p.items.size());
        for (const DrawItem& it : p.items) {
            s << qint32(it.kind) << it.rect << it.name << it.text << it.font << it.frame << it.fill << qint32(it.hAlign)
              << qint32(it.vAlign) << it.wordWrap << qint32(it.shape) << it.image << it.stretch << it.keepAspect
              << it.center << it.checked << it.printable << it.boldTags;
        }
    }
    if (s.status() != QDataStream::Ok) throw Error(QStringLiteral("Připravenou sestavu nelze uložit."));
}

void PreparedReport::load(QIODevice& in) {
    const QByteArray magic = in.read(kMagic.size());
    if (magic != kMagic && magic != kMagicWithoutRuns)
        throw Error(QStringLiteral("Soubor neobsahuje připravenou sestavu."));
    const bool runs = magic == kMagic;
    QDataStream s(&in);
    s.setVersion(QDataStream::Qt_6_4);
    PreparedReport r;
    qint32 n = 0;
    s >> r.title >> r.author >> r.subject >> r.creator >> r.lastY >> n;
    if (n < 0 || n > 1000000) throw Error(QStringLiteral("Soubor připravené sestavy je poškozen."));
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        PreparedPage p;
        qint32 m = 0;
        s >> p.width >> p.height >> p.background >> m;
        if (m < 0 || m > 10000000) throw Error(QStringLiteral("Soubor připravené sestavy je poškozen."));
        p.items.reserve(size_t(m));
        for (qint32 k = 0; k < m && s.status() == QDataStream::Ok; ++k) {
            DrawItem it;
            qint32 kind = 0, ha = 0, va = 0, shape = 0;
            s >> kind >> it.rect >> it.name >> it.text >> it.font >> it.frame >> it.fill >> ha >> va >> it.wordWrap >>
                shape >> it.image >> it.stretch >> it.keepAspect >> it.center >> it.checked >> it.printable;
            if (runs) s >> it.boldTags;
            if (kind < 0 || kind > DrawItem::CheckBox || ha < 0 || ha > 3 || va < 0 || va > 2 || shape < 0 || shape > 4)
                throw Error(QStringLiteral("Soubor připravené sestavy je poškozen."));
            it.kind = DrawItem::Kind(kind);
            it.hAlign = HAlign(ha);
            it.vAlign = VAlign(va);
            it.shape = ShapeKind(shape);
            p.items.push_back(std::move(it));
        }
        r.pages.push_back(std::move(p));
    }
    if (s.status() != QDataStream::Ok) throw Error(QStringLiteral("Soubor připravené sestavy je poškozen."));
    *this = std::move(r);
}

void PreparedReport::saveToFile(const QString& fileName) const {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    save(buf);
    writeFileAtomically(fileName, bytes);
}

void PreparedReport::loadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Soubor nelze otevřít."), fileName);
    load(f);
}

}  // namespace report
