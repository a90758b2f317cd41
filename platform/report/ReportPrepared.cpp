// Our format of a prepared report: "NRP2" ("NRP1" before memos had bold runs), then a
// QDataStream (Qt 6.4) of the pages.
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <atomic>
#include <limits>

#include "ReportEngine.h"
#include "ReportLoadBudget.h"
#include "ReportPicture.h"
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

const QString kDamaged = QStringLiteral("Soubor připravené sestavy je poškozen.");

std::atomic<qint64> g_budgetConstant{kPreparedBudgetConstant};
std::atomic<qint64> g_pictureDecodes{0};

// What one load may build (ReportEngine.h), charged before it is built.
class Budget : public LoadBudget {
  public:
    explicit Budget(qint64 fileBytes)
        : LoadBudget(fileBytes, kPreparedBytesPerFileByte, g_budgetConstant.load()) {}
    // The budget of one page's items and pictures, of its bytes: what page() unpacks it
    // within, and a page loaded packed must fit.
    static Budget ofPage(qint64 pageBytes) { return Budget(pageBytes, g_budgetConstant.load() / PreparedReport::kUnpackedPages); }
    // No bound: a page drawn here, packed and unpacked again.
    static Budget unbounded() { return Budget(0, std::numeric_limits<qint64>::max() / 2); }
    void charge(qint64 bytes, int page) {
        if (!LoadBudget::charge(bytes))
            throw Error(QStringLiteral("Připravenou sestavu nelze otevřít: na straně %1 by v paměti zabrala %2.")
                            .arg(page + 1)
                            .arg(limitText()));
    }

  private:
    Budget(qint64 pageBytes, qint64 constant)
        : LoadBudget(pageBytes, kPreparedBytesPerFileByte, constant, QStringLiteral("strany v souboru")) {}
};

// A picture as QDataStream writes it (a marker, then the PNG's own bytes): its size read
// from the PNG's header and charged before it is decoded. With `decode` false (a page
// checked now, decoded when it is shown) the picture is checked without decoding it: its
// header, its chunks with their checksums and their data against its pixels
// (pngDataFault), the stream left after it; nothing is returned.
QImage readPicture(QDataStream& s, Budget& budget, int page, bool decode = true) {
    qint32 marker = 0;
    s >> marker;
    if (s.status() != QDataStream::Ok) return QImage();
    if (marker == 0) return QImage();
    QIODevice& device = *s.device();
    qint64 end = -1;
    const QString fault = pngDataFault(device, decode ? nullptr : &end);
    if (!fault.isEmpty()) throw Error(kDamaged, QStringLiteral("strana %1: %2").arg(page + 1).arg(fault));
    if (!decode && end < 0) throw Error(kDamaged);
    QImageReader reader(&device, "png");
    const QSize size = reader.size();
    if (!size.isValid()) throw Error(kDamaged);
    budget.charge(qint64(size.width()) * size.height() * 4, page);
    if (!decode) {
        if (!device.seek(end)) throw Error(kDamaged);
        return QImage();
    }
    g_pictureDecodes.fetch_add(1);
    QImage img = reader.read();
    if (img.isNull()) throw Error(kDamaged);
    return img;
}

qint64 textCost(const QString& t) { return 2 * t.size(); }

qint64 pictureCost(const QImage& img) { return qint64(img.width()) * img.height() * 4; }

// What an unpacked page holds, as its reading is charged.
qint64 heldBytes(const PreparedPage& p) {
    qint64 bytes = qint64(sizeof(PreparedPage)) + pictureCost(p.background);
    for (const DrawItem& it : p.items)
        bytes += qint64(sizeof(DrawItem)) + textCost(it.name) + textCost(it.text) + textCost(it.font.Name) +
                 pictureCost(it.image);
    return bytes;
}
}  // namespace

qint64 preparedBudgetConstant() { return g_budgetConstant.load(); }

qint64 preparedPictureDecodes() { return g_pictureDecodes.load(); }

void setPreparedBudgetConstant(qint64 bytes) { g_budgetConstant.store(bytes > 0 ? bytes : kPreparedBudgetConstant); }

namespace {

// A page's background and items, as the file holds them after the page's size.
void writePageBody(QDataStream& s, const PreparedPage& p) {
    s << p.background << qint32(p.items.size());
    for (const DrawItem& it : p.items) {
        s << qint32(it.kind) << it.rect << it.name << it.text << it.font << it.frame << it.fill << qint32(it.hAlign)
          << qint32(it.vAlign) << it.wordWrap << qint32(it.shape) << it.image << it.stretch << it.keepAspect << it.center
          << it.checked << it.printable << it.boldTags;
    }
}

// Reads a page's background and items; with `keep` false only checks them: each item is
// read, charged and dropped at once, each picture checked without being decoded
// (readPicture), and `p` stays empty.
void readPageBody(QDataStream& s, PreparedPage& p, Budget& budget, int page, bool runs, qint64 fileBytes,
                  bool keep = true) {
    QImage background = readPicture(s, budget, page, keep);
    if (keep) p.background = std::move(background);
    background = QImage();
    qint32 m = 0;
    s >> m;
    if (m < 0 || m > 10000000) throw Error(kDamaged);
    // An item takes more than this in the file: no more are reserved than the file can hold.
    constexpr qint64 kLeastItemBytes = 64;
    if (keep) p.items.reserve(size_t(qMin<qint64>(m, fileBytes / kLeastItemBytes)));
    for (qint32 k = 0; k < m && s.status() == QDataStream::Ok; ++k) {
        DrawItem it;
        qint32 kind = 0, ha = 0, va = 0, shape = 0;
        s >> kind >> it.rect >> it.name >> it.text >> it.font >> it.frame >> it.fill >> ha >> va >> it.wordWrap >> shape;
        budget.charge(qint64(sizeof(DrawItem)) + textCost(it.name) + textCost(it.text) + textCost(it.font.Name), page);
        it.image = readPicture(s, budget, page, keep);
        s >> it.stretch >> it.keepAspect >> it.center >> it.checked >> it.printable;
        if (runs) s >> it.boldTags;
        if (kind < 0 || kind > DrawItem::CheckBox || ha < 0 || ha > 3 || va < 0 || va > 2 || shape < 0 || shape > 4)
            throw Error(kDamaged);
        it.kind = DrawItem::Kind(kind);
        it.hAlign = HAlign(ha);
        it.vAlign = VAlign(va);
        it.shape = ShapeKind(shape);
        if (keep) p.items.push_back(std::move(it));
    }
}

// The packed form of a page's body: the bytes of the file (with bold runs), compressed.
QByteArray packBody(const PreparedPage& p) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QDataStream s(&buf);
    s.setVersion(QDataStream::Qt_6_4);
    writePageBody(s, p);
    if (s.status() != QDataStream::Ok) throw Error(QStringLiteral("Stranu připravené sestavy nelze uložit."));
    QByteArray packed = qCompress(bytes, 1);
    packed.squeeze();  // qCompress leaves room for the worst case: the page keeps its bytes only
    return packed;
}

}  // namespace

void PreparedReport::save(QIODevice& out) const {
    out.write(kMagic);
    QDataStream s(&out);
    s.setVersion(QDataStream::Qt_6_4);
    s << title << author << subject << creator << lastY << qint32(pages.size());
    for (const PreparedPage& p : pages) {
        s << p.width << p.height;
        if (p.isPacked()) {
            // The packed bytes are the file's own: written as they are.
            const QByteArray body = qUncompress(p.packed);
            if (body.isEmpty() || out.write(body) != body.size())
                throw Error(QStringLiteral("Připravenou sestavu nelze uložit."));
        } else {
            writePageBody(s, p);
        }
    }
    if (s.status() != QDataStream::Ok) throw Error(QStringLiteral("Připravenou sestavu nelze uložit."));
}

void PreparedReport::pack(int index) {
    if (index < 0 || index >= pageCount()) return;
    PreparedPage& p = pages[size_t(index)];
    if (p.isPacked()) return;
    p.packed = packBody(p);
    std::vector<DrawItem>().swap(p.items);
    p.background = QImage();
}

void PreparedReport::packAll() {
    for (int i = 0; i < pageCount(); ++i) pack(i);
}

bool PreparedReport::isHeldUnpacked(int index) const {
    if (index < 0 || index >= pageCount()) return false;
    const QByteArray& packed = pages[size_t(index)].packed;
    for (const Unpacked& u : m_unpacked)
        if (u.index == index && u.packed.constData() == packed.constData()) return true;
    return false;
}

const PreparedPage& PreparedReport::page(int index) const {
    const PreparedPage& p = pages.at(size_t(index));
    if (!p.isPacked()) return p;
    for (auto it = m_unpacked.begin(); it != m_unpacked.end(); ++it) {
        // The same page only when it is still the page of these bytes.
        if (it->index != index || it->packed.constData() != p.packed.constData()) continue;
        Unpacked hit = std::move(*it);
        m_unpacked.erase(it);
        m_unpacked.push_back(std::move(hit));
        return *m_unpacked.back().page;
    }
    // Packed here from pages already in memory (or read within the budget): unpacked
    // within a budget of its own bytes.
    QByteArray body = qUncompress(p.packed);
    if (body.isEmpty()) throw Error(kDamaged);
    auto out = std::make_shared<PreparedPage>();
    out->width = p.width;
    out->height = p.height;
    {
        QBuffer buf(&body);
        buf.open(QIODevice::ReadOnly);
        QDataStream s(&buf);
        s.setVersion(QDataStream::Qt_6_4);
        Budget budget = p.packedFromFile ? Budget::ofPage(body.size()) : Budget::unbounded();
        readPageBody(s, *out, budget, index, true, body.size());
        if (s.status() != QDataStream::Ok) throw Error(kDamaged);
    }
    // The oldest read go while more than kUnpackedPages are held or their decoded bytes
    // pass preparedBudgetConstant(); the page shown stays (its pictures are not decoded
    // again at its next paint).
    const qint64 bytes = heldBytes(*out);
    qint64 total = bytes;
    for (const Unpacked& u : m_unpacked) total += u.bytes;
    while (!m_unpacked.empty() && (int(m_unpacked.size()) >= kUnpackedPages || total > preparedBudgetConstant())) {
        auto drop = m_unpacked.begin();
        if (drop->index == m_shown) {
            if (m_unpacked.size() == 1) break;
            ++drop;
        }
        total -= drop->bytes;
        m_unpacked.erase(drop);
    }
    m_unpacked.push_back(Unpacked{index, p.packed, std::move(out), bytes});
    return *m_unpacked.back().page;
}

void PreparedReport::load(QIODevice& in) { load(in, false); }

void PreparedReport::load(QIODevice& in, bool pack) {
    const qint64 start = in.pos();
    const qint64 fileBytes = in.isSequential() ? in.bytesAvailable() : in.size() - start;
    const QByteArray magic = in.read(kMagic.size());
    if (magic != kMagic && magic != kMagicWithoutRuns)
        throw Error(QStringLiteral("Soubor neobsahuje připravenou sestavu."));
    const bool runs = magic == kMagic;
    Budget budget(fileBytes);
    QDataStream s(&in);
    s.setVersion(QDataStream::Qt_6_4);
    PreparedReport r;
    qint32 n = 0;
    s >> r.title >> r.author >> r.subject >> r.creator >> r.lastY >> n;
    if (n < 0 || n > 1000000) throw Error(kDamaged);
    budget.charge(textCost(r.title) + textCost(r.author) + textCost(r.subject) + textCost(r.creator), 0);
    // A page of our format packed as the file's own bytes: its pictures are checked, not
    // decoded, but for the first page's, the page shown first: it is read whole and kept
    // unpacked for that showing, so that no picture is decoded twice.
    const bool packBytes = pack && runs && !in.isSequential();
    std::shared_ptr<PreparedPage> first;
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        budget.charge(qint64(sizeof(PreparedPage)), i);
        PreparedPage p;
        s >> p.width >> p.height;
        if (packBytes) {
            const qint64 from = in.pos();
            // Checked within what the rest of the file allows a page, then within the
            // page's own budget: what page() unpacks it within.
            Budget check = Budget::ofPage(fileBytes - (from - start));
            readPageBody(s, p, check, i, runs, fileBytes, false);
            if (s.status() != QDataStream::Ok) break;
            const qint64 to = in.pos();
            Budget::ofPage(to - from).charge(check.used(), i);
            // Page 1 is decoded for its first showing only once it is known to be within
            // its own budget and to hold no more than four times the file and 16 MB (what
            // the opening of a file may take): a page of many pictures of few bytes is
            // decoded when it is shown, never at the opening.
            if (i == 0 && check.used() <= 4 * fileBytes + (qint64(16) << 20)) {
                if (!in.seek(from)) throw Error(kDamaged);
                Budget again = Budget::ofPage(to - from);
                readPageBody(s, p, again, i, runs, fileBytes, true);
                if (s.status() != QDataStream::Ok || in.pos() != to) throw Error(kDamaged);
                first = std::make_shared<PreparedPage>();
                first->width = p.width;
                first->height = p.height;
                first->background = std::move(p.background);
                first->items = std::move(p.items);
                p.background = QImage();
                p.items.clear();
            }
            if (!in.seek(from)) throw Error(kDamaged);
            const QByteArray body = in.read(to - from);
            if (body.size() != to - from) throw Error(kDamaged);
            p.packed = qCompress(body, 1);
            p.packed.squeeze();
            p.packedFromFile = true;
            budget.charge(p.packed.size(), i);
            r.pages.push_back(std::move(p));
            continue;
        }
        readPageBody(s, p, budget, i, runs, fileBytes);
        r.pages.push_back(std::move(p));
        if (pack) {
            r.pack(i);
            r.pages.back().packedFromFile = true;
            // Unpacked once within the page's budget, as it will be shown.
            (void)r.page(i);
        }
    }
    if (s.status() != QDataStream::Ok) throw Error(kDamaged);
    *this = std::move(r);
    if (first && !pages.empty() && pages.front().isPacked())
        m_unpacked.push_back(Unpacked{0, pages.front().packed, first, heldBytes(*first)});
}

void PreparedReport::loadFromBytes(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    load(buf);
}

void PreparedReport::saveToFile(const QString& fileName) const {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    save(buf);
    writeFileAtomically(fileName, bytes);
}

void PreparedReport::loadFromFile(const QString& fileName, bool pack) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Soubor nelze otevřít."), fileName);
    load(f, pack);
}

}  // namespace report
