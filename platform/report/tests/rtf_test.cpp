// The RTF export read back: a small reader of RTF groups and control words checks the
// drawing objects of lines and shapes, the frames and the embedded pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <cctype>
#include <memory>
#include <vector>

#include "ReportEngine.h"
#include "ReportExport.h"

using namespace report;

namespace {

// One RTF group: its control words in order (name and parameter, "has" when there is
// one), its plain text and its sub-groups.
struct Word {
    QByteArray name;
    // Stays 0 when the word carries no number, so \word and \word0 differ only in has.
    long long param = 0;
    bool has = false;
};

// Sub-groups are held by pointer, so a Group's address stays put while its parent's list grows.
// The parser's stack and the results of find rely on that, and those results last only as long as
// the root. Words, text and sub-groups sit in separate lists, so their order relative to one
// another is not kept.
struct Group {
    std::vector<Word> words;
    QByteArray text;
    std::vector<std::unique_ptr<Group>> groups;

    bool hasWord(const char* n) const {
        for (const Word& w : words)
            if (w.name == n) return true;
        return false;
    }
    // The parameters of every occurrence of a word, in order.
    std::vector<long long> params(const char* n) const {
        std::vector<long long> out;
        for (const Word& w : words)
            if (w.name == n) out.push_back(w.param);
        return out;
    }
    // Gives the first occurrence only. An absent word yields -999999 rather than 0, since 0 is a
    // value the tests expect (dpfillpat, dplinecog) and a missing word must not pass for it.
    long long param(const char* n) const {
        const auto p = params(n);
        return p.empty() ? -999999 : p.front();
    }
    // Every group below this one (depth first) whose first control word is `first`
    // (or, for a destination "\*", whose second is).
    void find(const QByteArray& first, std::vector<const Group*>& out) const {
        // A group is added before its descendants are searched, so results come in document order
        // and the tests can index them by the order of the report's items. The group find is
        // called on is not itself a candidate.
        for (const auto& g : groups) {
            if (!g->words.empty()) {
                const QByteArray& a = g->words[0].name;
                // In {\*\do ...} the parser stores "*" as the first word and "do" as the second,
                // so the name has to be looked for one place further on.
                if (a == first || (a == "*" && g->words.size() > 1 && g->words[1].name == first)) out.push_back(g.get());
            }
            g->find(first, out);
        }
    }
};

// Parses an RTF document; false (and a message) on unbalanced groups or stray bytes.
bool parseRtf(const QByteArray& rtf, Group& root, std::string& error) {
    // The back of the stack is the innermost open group, which receives words and text. The root
    // stands for everything outside the braces and is never popped, so the document's own outer
    // group becomes root.groups[0].
    std::vector<Group*> stack{&root};
    qsizetype i = 0;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            auto g = std::make_unique<Group>();
            // Taken before the move, because g is empty once the parent owns the group.
            Group* raw = g.get();
            stack.back()->groups.push_back(std::move(g));
            stack.push_back(raw);
            ++i;
        } else if (c == '}') {
            if (stack.size() == 1) {
                error = "a group closed that was not open at " + std::to_string(i);
                return false;
            }
            stack.pop_back();
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= rtf.size()) {
                error = "a backslash at the end";
                return false;
            }
            if (std::isalpha(static_cast<unsigned char>(rtf[i]))) {
                Word w;
                while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) w.name += rtf[i++];
                // Marks the start of the number including a minus sign: for \li-360 the slice from
                // here is "-360".
                qsizetype s = i;
                if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
                    ++i;
                    while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
                    w.param = rtf.mid(s, i - s).toLongLong();
                    w.has = true;
                }
                // One space after a control word ends the word and is not text; a second space
                // would be kept as text.
                if (i < rtf.size() && rtf[i] == ' ') ++i;
                stack.back()->words.push_back(w);
            } else {
                // A backslash before a non-letter is a one-character symbol. Escaped braces and
                // backslashes land in the text here and so do not open or close groups.
                const char sym = rtf[i++];
                if (sym == '*') {
                    stack.back()->words.push_back({"*", 0, false});
                } else {
                    stack.back()->text += sym;
                }
            }
        } else {
            // Raw line breaks mean nothing in RTF. Dropping them also joins picture data that is
            // split over several lines.
            if (c != '\n' && c != '\r') stack.back()->text += c;
            ++i;
        }
    }
    if (stack.size() != 1) {
        error = "groups left open: " + std::to_string(stack.size() - 1);
        return false;
    }
    return true;
}

// The rectangle is stored as given, not normalized, so a negative height can carry the direction
// of a rising line.
DrawItem lineItem(QRectF r, QColor c, double width) {
    DrawItem it;
    it.kind = DrawItem::Line;
    it.rect = r;
    it.frame.Color = c;
    it.frame.Width = width;
    return it;
}

// An invalid colour, QColor(), stands for no fill.
DrawItem shapeItem(QRectF r, ShapeKind k, QColor fill) {
    DrawItem it;
    it.kind = DrawItem::Shape;
    it.rect = r;
    it.shape = k;
    it.fill = fill;
    return it;
}

QImage flatPicture(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A picture that PNG cannot pack well (noise), as photographs are.
QImage noisyPicture(int side) {
    QImage img(side, side, QImage::Format_RGB32);
    // The fixed seed repeats the same sequence on each run, so the picture's compressed size does
    // not vary between runs.
    QRandomGenerator gen(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) img.setPixel(x, y, qRgb(gen.bounded(256), gen.bounded(256), gen.bounded(256)));
    return img;
}

// Decodes the hex digits in the group's own text and lets Qt recognise the format from the data,
// so it serves PNG and JPEG alike. Data that cannot be decoded gives a null image.
QImage pictImage(const Group& pict) {
    return QImage::fromData(QByteArray::fromHex(pict.text));
}

// The tests pick objects and pictures by index, so the order of items matters: two lines, then
// four shapes, then the flat picture, the noisy one and the second page's background. Inserting an
// item shifts the indices after it.
PreparedReport drawingReport() {
    PreparedReport r;
    r.title = QStringLiteral("Čáry");
    PreparedPage page;
    page.width = 794;
    page.height = 1123;
    // A line from the lower left to the upper right: its points run up inside its box.
    page.items.push_back(lineItem(QRectF(QPointF(100, 200), QPointF(300, 150)), QColor(255, 0, 0), 2));
    page.items.push_back(lineItem(QRectF(40, 60, 400, 0), Qt::black, 1));
    page.items.push_back(shapeItem(QRectF(50, 300, 80, 40), ShapeKind::Ellipse, QColor(0, 255, 0)));
    page.items.push_back(shapeItem(QRectF(150, 300, 60, 60), ShapeKind::Triangle, QColor()));
    page.items.push_back(shapeItem(QRectF(250, 300, 60, 40), ShapeKind::RoundRectangle, QColor()));
    page.items.push_back(shapeItem(QRectF(350, 300, 40, 40), ShapeKind::Diamond, QColor()));
    // A picture of 40 x 20 pixels kept in proportion in a square of 100: 100 x 50, centred.
    DrawItem pic;
    pic.kind = DrawItem::Picture;
    pic.rect = QRectF(400, 400, 100, 100);
    pic.image = flatPicture(40, 20, QColor(0, 0, 255));
    pic.frame.Left = pic.frame.Top = pic.frame.Right = pic.frame.Bottom = true;
    page.items.push_back(pic);
    DrawItem photo;
    photo.kind = DrawItem::Picture;
    photo.rect = QRectF(100, 600, 200, 200);
    photo.image = noisyPicture(200);
    page.items.push_back(photo);
    r.pages.push_back(page);
    PreparedPage second;
    second.width = 794;
    second.height = 1123;
    // Its proportions differ slightly from the page's: scaled evenly to 794 wide it would be about
    // 1112 high, not 1123. The goal sizes checked later therefore show that a background is
    // stretched to fill the page.
    second.background = flatPicture(10, 14, QColor(250, 250, 200));
    DrawItem t;
    t.kind = DrawItem::Text;
    t.rect = QRectF(40, 40, 200, 20);
    t.text = QStringLiteral("Žluťoučký kůň");
    second.items.push_back(t);
    r.pages.push_back(second);
    return r;
}

TEST(ReportRtf, LinesAndShapesAreDrawingObjectsAnchoredToThePage) {
    RtfExport rtf;
    const QByteArray bytes = rtf.toRtf(drawingReport());
    Group root;
    std::string err;
    ASSERT_TRUE(parseRtf(bytes, root, err)) << err;
    // A single top-level group means the whole document is enclosed in one pair of braces.
    ASSERT_EQ(root.groups.size(), 1u);
    std::vector<const Group*> objects;
    root.find("do", objects);
    ASSERT_EQ(objects.size(), 6u) << "two lines and four shapes";
    for (const Group* g : objects) {
        EXPECT_TRUE(g->hasWord("dobxpage") && g->hasWord("dobypage"));
        EXPECT_TRUE(g->hasWord("dplinesolid"));
    }
    // 15 twips to a report unit.
    const Group& up = *objects[0];
    EXPECT_TRUE(up.hasWord("dpline"));
    // The position is the upper left corner of the line's box, not its starting point: x is 100 *
    // 15 = 1500 and y is the smaller of 200 and 150, so 150 * 15 = 2250. The size is positive
    // although the item's height is -50.
    EXPECT_EQ(up.param("dpx"), 1500);
    EXPECT_EQ(up.param("dpy"), 2250);
    EXPECT_EQ(up.param("dpxsize"), 3000);
    EXPECT_EQ(up.param("dpysize"), 750);
    // Points are relative to the box. The line starts at (0, 750), the lower left, and ends at
    // (3000, 0), the upper right; swapping the y values would make it fall instead of rise.
    EXPECT_EQ(up.params("dpptx"), (std::vector<long long>{0, 3000}));
    EXPECT_EQ(up.params("dppty"), (std::vector<long long>{750, 0}));
    EXPECT_EQ(up.param("dplinew"), 30);
    EXPECT_EQ(up.param("dplinecor"), 255);
    EXPECT_EQ(up.param("dplinecog"), 0);
    const Group& flat = *objects[1];
    // A horizontal line has a box of no height, so both y values are 0 while x runs to 400 * 15 =
    // 6000.
    EXPECT_EQ(flat.params("dppty"), (std::vector<long long>{0, 0}));
    EXPECT_EQ(flat.params("dpptx"), (std::vector<long long>{0, 6000}));

    const Group& ellipse = *objects[2];
    EXPECT_TRUE(ellipse.hasWord("dpellipse"));
    // The solid pattern takes its colour from the background fill words, here pure green.
    EXPECT_EQ(ellipse.param("dpfillpat"), 1);
    EXPECT_EQ(ellipse.param("dpfillbgcg"), 255);
    EXPECT_EQ(ellipse.param("dpfillbgcr"), 0);
    const Group& triangle = *objects[3];
    EXPECT_TRUE(triangle.hasWord("dppolygon"));
    EXPECT_EQ(triangle.param("dppolycount"), 3);
    // The box is 60 * 15 = 900 wide: the apex is at half of that, then come the right and left
    // corners. The first point is not repeated to close the outline.
    EXPECT_EQ(triangle.params("dpptx"), (std::vector<long long>{450, 900, 0}));
    EXPECT_EQ(triangle.param("dpfillpat"), 0) << "no fill: transparent";
    EXPECT_TRUE(objects[4]->hasWord("dprect") && objects[4]->hasWord("dproundr"));
    EXPECT_EQ(objects[5]->param("dppolycount"), 4);
}

TEST(ReportRtf, PicturesAreEmbeddedAsPngOrJpegInPlacedFrames) {
    RtfExport rtf;
    const QByteArray bytes = rtf.toRtf(drawingReport());
    Group root;
    std::string err;
    ASSERT_TRUE(parseRtf(bytes, root, err)) << err;
    std::vector<const Group*> picts;
    root.find("pict", picts);
    ASSERT_EQ(picts.size(), 3u) << "two pictures and the second page's background";

    // The flat picture: PNG, kept in proportion and centred in its frame, with the frame's borders.
    const Group& flat = *picts[0];
    EXPECT_TRUE(flat.hasWord("pngblip"));
    // picw and pich are the image's own pixels, while the goal words give the printed size in
    // twips: 40 pixels shown 100 units wide make 1500.
    EXPECT_EQ(flat.param("picw"), 40);
    EXPECT_EQ(flat.param("pich"), 20);
    EXPECT_EQ(flat.param("picwgoal"), 1500);
    EXPECT_EQ(flat.param("pichgoal"), 750);
    const QImage back = pictImage(flat);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(40, 20));
    // An exact colour can be expected because PNG is lossless. For the JPEG below only the size is
    // compared.
    EXPECT_EQ(back.pixelColor(5, 5), QColor(0, 0, 255));
    std::vector<const Group*> frames;
    root.find("pard", frames);
    // Groups have no link to their parent, so the frame is found by identity: the paragraph group
    // that directly holds this very picture group.
    const Group* frame = nullptr;
    for (const Group* g : frames)
        for (const auto& sub : g->groups)
            if (sub.get() == &flat) frame = g;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->hasWord("pvpg") && frame->hasWord("phpg"));
    EXPECT_EQ(frame->param("posx"), 400 * 15);
    // At 100 x 50 the picture leaves 50 units of height free, half of it above: 400 + 25 = 425.
    // The frame is thus placed at the fitted picture, not at the item's square.
    EXPECT_EQ(frame->param("posy"), 425 * 15);
    EXPECT_TRUE(frame->hasWord("brdrt") && frame->hasWord("brdrl") && frame->hasWord("brdrb") && frame->hasWord("brdrr"));

    // The noisy picture: JPEG, far smaller than its PNG.
    const Group& photo = *picts[1];
    EXPECT_TRUE(photo.hasWord("jpegblip"));
    EXPECT_FALSE(photo.hasWord("pngblip"));
    const QImage photoBack = pictImage(photo);
    EXPECT_EQ(photoBack.size(), QSize(200, 200));
    EXPECT_EQ(photo.param("picwgoal"), 3000);

    // The background covers the whole page of the second section.
    const Group& bg = *picts[2];
    EXPECT_TRUE(bg.hasWord("pngblip"));
    EXPECT_EQ(bg.param("picwgoal"), 794 * 15);
    EXPECT_EQ(bg.param("pichgoal"), 1123 * 15);
    EXPECT_EQ(pictImage(bg).pixelColor(0, 0), QColor(250, 250, 200));
    const Group& doc = *root.groups[0];
    // Two pages need one section break between them. Only words directly in the outer group are
    // counted, not those in sub-groups.
    EXPECT_EQ(doc.params("sect").size(), 1u);
    EXPECT_TRUE(bytes.contains("\\u381?lu\\u357?ou\\u269?k\\u253? k\\u367?\\u328?"));
}

TEST(ReportRtf, AnEmptyPictureLeavesOnlyItsFrame) {
    PreparedReport r;
    PreparedPage page;
    page.width = 200;
    page.height = 200;
    DrawItem empty;
    empty.kind = DrawItem::Picture;
    empty.rect = QRectF(10, 10, 50, 50);
    empty.frame.Bottom = true;
    page.items.push_back(empty);
    DrawItem none;  // neither picture nor frame: nothing at all
    none.kind = DrawItem::Picture;
    none.rect = QRectF(100, 10, 50, 50);
    page.items.push_back(none);
    r.pages.push_back(page);
    const QByteArray bytes = RtfExport().toRtf(r);
    Group root;
    std::string err;
    ASSERT_TRUE(parseRtf(bytes, root, err)) << err;
    std::vector<const Group*> picts;
    root.find("pict", picts);
    EXPECT_TRUE(picts.empty());
    // Two picture items but one placed frame: the bordered item produces it, and the item with
    // neither image nor border adds none.
    EXPECT_EQ(bytes.count("\\pvpg"), 1);
    EXPECT_TRUE(bytes.contains("\\brdrb"));
}

}  // namespace
