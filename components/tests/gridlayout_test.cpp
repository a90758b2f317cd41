// Stored column layouts of the newer grid: the component-stream bytes, the rows of
// TLM$PARAMS section "GRIDCOLUMN", damaged layouts, the column manager and the column
// settings dialog, on real embedded databases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "AColumnStream.h"
#include "ADBGrid20.h"
#include "AFrame.h"
#include "APanel.h"
#include "ASpeedButton.h"
#include "ComponentsTestUtil.h"
#include "Cp1250.h"
#include "TestDatabase.h"
#include "fColumnManager.h"
#include "fNastaveniSloupcu.h"
#include "../../framework/tests/fixtures/ProductDb.h"

using AColumnStream::TColumnProps;
using AColumnStream::TStreamValue;
using comptest::BoxCatcher;
using comptest::whenModal;

namespace {

// Blanks are dropped before decoding, so expected bytes can be written spaced or packed: "03C800"
// and "03 C8 00" both give the three bytes 03 C8 00.
QByteArray hex(const char* h) {
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// A short string of the stream: length byte and the bytes.
QByteArray ss(const QByteArray& s) {
    // The length is cut to one byte, so the helper holds for texts of at most 255 bytes. ss("ID")
    // gives 02 49 44, and ss("") gives a single zero byte.
    return char(s.size()) + s;
}

// The stream of one column list written by hand from the format.
QByteArray stream(const QByteArray& columnsBody) {
    // Signature, class name, empty object name, then the property "Columns" with type byte 14 for
    // a collection. The three closing zeros end the collection, the property list and the list of
    // child objects, in that order. The body has to bring the markers around its columns itself.
    return "TPF0" + ss("TAColumnsWrapper") + ss("") + ss("Columns") + char(14) + columnsBody + QByteArray(3, '\0');
}

// NAZEV with the Czech title "Název" (type 20), width 64, visible; ID with the ASCII
// title "Kod" (type 6), width 200 (two bytes), hidden, right aligned.
QByteArray twoColumnFixture() {
    // Each column opens with byte 1 and closes with byte 0, and between them stand name and value
    // pairs. The property order matters, because GridColumnsWriteTheHandWrittenBytes compares the
    // writer's output with this byte for byte. The title length 06000000 is little-endian and
    // counts UTF-8 bytes: "Název" has five characters but six bytes. Width 64 fits one signed byte
    // (02 40), while 200 is above 127 and needs two (03 C8 00).
    QByteArray body;
    body += char(1);
    body += ss("FieldName") + char(6) + ss("NAZEV");
    body += ss("Title.Caption") + char(20) + hex("06000000") + QByteArray("N\xC3\xA1zev");
    body += ss("Width") + hex("0240");
    body += ss("Visible") + char(9);
    body += char(0);
    body += char(1);
    body += ss("Alignment") + char(7) + ss("taRightJustify");
    body += ss("FieldName") + char(6) + ss("ID");
    body += ss("Title.Caption") + char(6) + ss("Kod");
    body += ss("Width") + hex("03C800");
    body += ss("Visible") + char(8);
    body += char(0);
    return stream(body);
}

// POZN is in the table but not among the designed grid columns, which leaves the column manager a
// field it can add.
const char* kFixture =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), KOD VARCHAR(10), POZN VARCHAR(20));"
    "INSERT INTO T VALUES (1, 'Bříza', 'B', 'x');"
    "INSERT INTO T VALUES (2, 'Akát', 'A', 'y');";

// The settings table is created first and can be swapped by the caller, so that a test can run
// against a TLM$PARAMS of another shape.
QString script(const QString& settings = fixtures::tlmParamsScript()) {
    return settings + QString::fromLatin1(kFixture);
}

// A stream whose columns are pColumns copies of one column body (properties only).
QByteArray manyColumns(int pColumns, const QByteArray& pBody) {
    QByteArray body;
    // The two extra bytes for each column are its opening 1 and closing 0. Reserving them up front
    // avoids repeated growth for layouts with thousands of columns.
    body.reserve(pColumns * (pBody.size() + 2));
    for (int i = 0; i < pColumns; ++i) body += char(1) + pBody + char(0);
    return stream(body);
}

// A form "frmSubL" with the grid "grdSub" over T, designed with ID, NAZEV and KOD.
struct TLayoutFixture {
    // The three parameters are what the tests vary: login and program code are part of the key of
    // a stored layout, and an empty one switches storing off. The settings script decides which
    // TLM$PARAMS the database gets.
    explicit TLayoutFixture(const QString& login = "novak", const QString& kod = "VARG",
                            const QString& settings = fixtures::tlmParamsScript())
        : t(script(settings)) {
        // The data set reads through this transaction, so it is started before the data set is
        // opened and stays in use as long as the fixture lives.
        t.transaction().start();
        ds.setTransaction(&t.transaction());
        ds.setSelectSql("SELECT ID, NAZEV, KOD, POZN FROM T ORDER BY ID");
        ds.open();
        // A display name that differs from the field name shows up twice later: as "Poznámka
        // (POZN)" in the manager's list of fields, and as the title of the column added from it.
        ds.field(ds.fieldIndex("POZN")).displayName = "Poznámka";
        form = new QWidget;
        form->setObjectName("frmSubL");
        form->resize(600, 300);
        auto* layout = new QVBoxLayout(form);
        grid = new TADBGrid20(form);
        // Both object names matter: together they form the layout name frmSubL_grdSub, under which
        // rows are stored and looked up.
        grid->setObjectName("grdSub");
        layout->addWidget(grid);
        grid->SetDataSet(&ds);
        auto cols = grid->Columns();
        cols.Add("ID", "Číslo")->SetWidth(50);
        cols.Add("NAZEV", "Název")->SetWidth(120);
        cols.Add("KOD", "Kód")->SetWidth(60);
        grid->TlmGlobal().UserLogin = login;
        grid->TlmGlobal().KodProg = kod;
        grid->TlmGlobal().Database = &t.db();
        grid->SetPrizpusobitSirceOkna(false);
        grid->Loaded();
        form->show();
        QApplication::processEvents();
        // The design layout as the shown grid has it (the grid fits the widths to its window).
        grid->Loaded();
        // Taken last, after showing the form and the second Loaded(), so comparisons with the
        // design use the widths the grid really has and need not rely on the 50, 120 and 60 set
        // above.
        design = columns();
    }
    ~TLayoutFixture() {
        // The grid is a child of the form and goes with it. It has to go while the data set it
        // displays still exists, and the data set is closed before the members are destroyed.
        delete form;
        ds.close();
    }
    QString layoutOf(const QString& nazev) {
        // Looks up by section and name alone, without user or program. That is enough here because
        // a fixture has its own database and stores its layouts for a single login.
        return t.scalar(QStringLiteral("SELECT VALUE_M FROM TLM$PARAMS WHERE SEKCE = 'GRIDCOLUMN' AND NAZEV = '%1'")
                            .arg(nazev));
    }
    int rows() { return t.scalar("SELECT COUNT(*) FROM TLM$PARAMS").toInt(); }
    void storeRaw(const QString& nazev, const QByteArray& bytes) {
        // The row goes in through a transaction of its own and is committed at once, so it is in
        // the table before the grid is asked to load it.
        db::Transaction tr(&t.db());
        tr.start();
        db::Query q(&tr);
        q.setSql("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_M) "
                 "VALUES (:U, :K, 'GRIDCOLUMN', :N, 'M', :V)");
        // The keys come from the grid, so the row is exactly the one the grid would look for. With
        // an empty login or program the row is stored under that empty key as well.
        q.setParam("U", grid->TlmGlobal().UserLogin);
        q.setParam("K", grid->TlmGlobal().KodProg);
        q.setParam("N", nazev);
        // VALUE_M holds text, so the stream bytes are first mapped to one character each.
        // layoutOf() returns that text, and AnsiTextToBytes() turns it back into the bytes.
        q.setParam("V", AColumnStream::BytesToAnsiText(bytes));
        q.execQuery();
        tr.commit();
    }
    // "FIELD:title:width:visible" of every column.
    QStringList columns() const {
        QStringList out;
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            const TAColumn* c = grid->AColumn(i);
            // Visible is printed as 1 or 0, so a shown column of width 40 reads "ID:Číslo:40:1".
            // The flag is the last character, which lets a test turn a design entry into its
            // hidden variant by replacing that one character.
            out << QStringLiteral("%1:%2:%3:%4").arg(c->FieldName(), c->Title()).arg(c->Width()).arg(c->Visible());
        }
        return out;
    }
    // Members are destroyed in reverse order, so the database has to stay above the data set that
    // uses it. The form and grid pointers own nothing by themselves; the destructor deletes the
    // form and the grid with it.
    db::testing::TestDatabase t;
    db::DataSet ds;
    QWidget* form;
    TADBGrid20* grid;
    QStringList design;
};

}  // namespace

// --- The stream format -------------------------------------------------------------------

TEST(ColumnStream, ValuesTakeTheSmallestForm) {
    // The cases sit on the limits between forms. Integers are signed and little-endian: 127 still
    // fits one byte, 128 takes two, and 40000 (0x9C40) is above 32767 and takes four, 40 9C 00 00.
    // For texts with non-ASCII characters the shorter encoding wins: "Název" needs 6 bytes in
    // UTF-8 against 10 in UTF-16. An empty text is written as the wide form with count 0, not as a
    // type 6 string of length 0. A Boolean is nothing but its type byte.
    struct {
        TStreamValue value;
        const char* bytes;
    } cases[] = {
        {TStreamValue::Int(5), "02 05"},
        {TStreamValue::Int(127), "02 7F"},
        {TStreamValue::Int(-1), "02 FF"},
        {TStreamValue::Int(128), "03 80 00"},
        {TStreamValue::Int(-129), "03 7F FF"},
        {TStreamValue::Int(32767), "03 FF 7F"},
        {TStreamValue::Int(40000), "04 40 9C 00 00"},
        {TStreamValue::Int(-40000), "04 C0 63 FF FF"},
        {TStreamValue::Str("Kod"), "06 03 4B 6F 64"},
        {TStreamValue::Str(QString::fromUtf8("Název")), "14 06 00 00 00 4E C3 A1 7A 65 76"},
        // Every character two UTF-8 bytes: UTF-16 with the character count.
        {TStreamValue::Str(QString::fromUtf8("ČŘŽ")), "12 03 00 00 00 0C 01 58 01 7D 01"},
        {TStreamValue::Str(QString()), "12 00 00 00 00"},
        {TStreamValue::Ident("taCenter"), "07 08 74 61 43 65 6E 74 65 72"},
        {TStreamValue::Bool(false), "08"},
        {TStreamValue::Bool(true), "09"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        AColumnStream::WriteValue(out, c.value);
        EXPECT_EQ(out.toHex(' ').toUpper(), QByteArray(c.bytes)) << c.bytes;
    }
    // A set is type byte 11 followed by its members as short strings. An empty short string, a
    // single zero byte, ends it, so no count is stored.
    TStreamValue set;
    set.Kind = TStreamValue::vkSet;
    set.Items = QStringList{"fsBold", "fsItalic"};
    QByteArray out;
    AColumnStream::WriteValue(out, set);
    EXPECT_EQ(out, char(11) + ss("fsBold") + ss("fsItalic") + char(0));
}

// 255 is the longest text whose length fits the single byte of type 6. From 256 on the writer has
// to change to type 12, and both sides of that limit are checked together with their reading.
TEST(ColumnStream, LongAsciiTextHasAFourByteLength) {
    for (int n : {255, 256, 300}) {
        QByteArray out;
        AColumnStream::WriteValue(out, TStreamValue::Str(QString(n, 'a')));
        if (n < 256) {
            EXPECT_EQ(out.left(2), hex("06FF")) << n;
            EXPECT_EQ(out.size(), 2 + n);
        } else {
            // The four length bytes are little-endian and the upper two stay zero for these sizes.
            // For 300, which is 0x012C, they are 2C 01 00 00.
            QByteArray len(4, '\0');
            len[0] = char(n & 0xFF);
            len[1] = char(n >> 8);
            EXPECT_EQ(out.left(5), char(12) + len) << n;
            EXPECT_EQ(out.size(), 5 + n);
        }
        // The written value is placed in a hand-made stream and read back, so the reader is shown
        // to accept both length forms and not just the writer to produce them.
        const auto cols = AColumnStream::DecodeColumns(
            stream(char(1) + ss("FieldName") + out + char(0)));
        ASSERT_EQ(cols.size(), 1);
        EXPECT_EQ(AColumnStream::PropsFieldName(cols[0]), QString(n, 'a'));
    }
}

// Builds the same two columns through the grid's own interface and expects the fixture's bytes.
// This ties the writer to the format itself; a round trip alone would also pass if writer and
// reader shared the same mistake.
TEST(ColumnStream, GridColumnsWriteTheHandWrittenBytes) {
    TLayoutFixture f;
    auto cols = f.grid->Columns();
    cols.Clear();
    TAColumn* a = cols.Add("NAZEV", QString::fromUtf8("Název"));
    a->SetWidth(64);
    TAColumn* b = cols.Add("ID", "Kod");
    b->SetWidth(200);
    b->SetVisible(false);
    // Only this column sets an alignment, so only its part of the stream starts with an Alignment
    // property.
    b->SetAlignment(Qt::AlignRight);
    EXPECT_EQ(TColManagerProperties::ColumnsToText(*f.grid), AColumnStream::BytesToAnsiText(twoColumnFixture()));
}

TEST(ColumnStream, EveryColumnPropertyRoundTrips) {
    TLayoutFixture f;
    TStreamValue style;
    style.Kind = TStreamValue::vkSet;
    style.Items = QStringList{"fsBold"};
    TStreamValue pick;
    // The three entries cover three text forms inside a list: plain ASCII, a text with a Czech
    // letter that goes out as UTF-8, and an empty text that goes out as the wide form.
    pick.Kind = TStreamValue::vkList;
    pick.Items = QStringList{"ano", QString::fromUtf8("ne čtvrtek"), QString()};
    const TColumnProps all = {
        {"Alignment", TStreamValue::Ident("taCenter")},
        {"ButtonStyle", TStreamValue::Ident("cbsEllipsis")},
        {"Color", TStreamValue::Ident("clInfoBk")},
        {"DropDownRows", TStreamValue::Int(12)},
        {"Expanded", TStreamValue::Bool(false)},
        {"FieldName", TStreamValue::Str("NAZEV")},
        {"Font.Charset", TStreamValue::Ident("EASTEUROPE_CHARSET")},
        {"Font.Color", TStreamValue::Int(0x00FF8040)},
        {"Font.Height", TStreamValue::Int(-11)},
        {"Font.Name", TStreamValue::Str("Tahoma")},
        {"Font.Style", style},
        {"ImeMode", TStreamValue::Ident("imDisable")},
        {"ImeName", TStreamValue::Str("CS")},
        {"PickList.Strings", pick},
        {"PopupMenu", TStreamValue::Ident("pmSloupec")},
        {"ReadOnly", TStreamValue::Bool(true)},
        {"Title.Alignment", TStreamValue::Ident("taRightJustify")},
        {"Title.Caption", TStreamValue::Str(QString::fromUtf8("Žluťoučký název"))},
        {"Title.Color", TStreamValue::Ident("clBtnFace")},
        {"Title.Font.Charset", TStreamValue::Int(238)},
        {"Title.Font.Color", TStreamValue::Ident("clWindowText")},
        {"Title.Font.Height", TStreamValue::Int(-13)},
        {"Title.Font.Name", TStreamValue::Str("Arial")},
        {"Title.Font.Style", style},
        {"Width", TStreamValue::Int(333)},
        {"Visible", TStreamValue::Bool(false)},
        {"AllowResize", TStreamValue::Bool(false)},
        {"WordWrap", TStreamValue::Bool(true)},
        {"UserVisible", TStreamValue::Bool(true)},
        {"MinWidth", TStreamValue::Int(70000)},
    };
    // Keeps the table above complete: when a property name is added to the stream code, this stops
    // the test until the property is listed here too. The order of the entries counts as well,
    // since the lists are later compared element by element.
    ASSERT_EQ(all.size(), AColumnStream::ColumnPropertyNames().size());
    const QByteArray bytes = AColumnStream::EncodeColumns({all});
    const auto decoded = AColumnStream::DecodeColumns(bytes);
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(decoded[0], all);

    // Through a grid column and back; the grid takes its own properties.
    QByteArray b = bytes;
    // QBuffer works on a byte array it may change, so it gets a copy. The original bytes stay
    // available for the comparison at the end.
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    // Loading replaces the three designed columns instead of adding to them, which is why the
    // count is one afterwards.
    f.grid->Columns().LoadFromStream(buf);
    ASSERT_EQ(f.grid->ColumnCount(), 1);
    const TAColumn* c = f.grid->AColumn(0);
    EXPECT_EQ(c->FieldName(), "NAZEV");
    EXPECT_EQ(c->Title(), QString::fromUtf8("Žluťoučký název"));
    EXPECT_EQ(c->Width(), 333);
    EXPECT_FALSE(c->Visible());
    EXPECT_EQ(c->Alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(c->AllowResize);
    EXPECT_TRUE(c->WordWrap);
    EXPECT_TRUE(c->UserVisible);
    // 70000 does not fit two signed bytes, so this value also takes the four-byte integer form
    // through the whole path.
    EXPECT_EQ(c->MinWidth, 70000);
    // Covers the properties that are not checked one by one above, such as ImeName or PopupMenu.
    // They have to come back from the column unchanged, otherwise loading a layout and saving it
    // again would drop them.
    EXPECT_EQ(AColumnStream::ColumnToProps(*c), all);
    EXPECT_EQ(AColumnStream::AnsiTextToBytes(TColManagerProperties::ColumnsToText(*f.grid)), bytes);
}

// Column 0 is ID as designed. Visible is written although it is true, so the stored column states
// its visibility instead of leaving it to a default; the other Boolean properties are left out at
// their defaults.
TEST(ColumnStream, DefaultsAreNotWritten) {
    TLayoutFixture f;
    const TColumnProps props = AColumnStream::ColumnToProps(*f.grid->AColumn(0));
    QStringList names;
    for (const auto& p : props) names << p.first;
    // No alignment of its own, resizable, no wrapping, not switchable, no minimum.
    EXPECT_EQ(names, QStringList({"FieldName", "Title.Caption", "Width", "Visible"}));
}

// Layout bytes are kept as text, so a byte that did not map to exactly one character and back
// would corrupt the stored stream. The loop therefore covers all 256 values. The last check fixes
// the code page: 0xE8 is "č" in Windows-1250.
TEST(ColumnStream, EveryByteSurvivesTheCodePage) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    const QString text = AColumnStream::BytesToAnsiText(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(AColumnStream::AnsiTextToBytes(text), all);
    EXPECT_EQ(text.mid(0xE8, 1), QString::fromUtf8("č"));
}

TEST(ColumnStream, DamagedStreamsRaise) {
    const QByteArray good = twoColumnFixture();
    QByteArray wrongClass = good;
    wrongClass.replace("TAColumnsWrapper", "TXColumnsWrapper");
    QByteArray unknownType = good;
    // "Visible" has seven letters, so adding 7 to its position lands on the type byte right after
    // the name. It is changed in place, and the length of the stream stays the same.
    unknownType[unknownType.indexOf("Visible") + 7] = char(0x63);
    QByteArray unknownProp = good;
    // The wrong name has the same length as the right one, so the length byte in front of it still
    // fits and the name is the one thing wrong.
    unknownProp.replace("Width", "Wedth");
    QByteArray wrongKind = good;
    wrongKind[wrongKind.indexOf("Visible") + 7] = char(2);  // an integer for a Boolean
    // Hostile layouts: lists inside lists as deep as the bytes allow, more columns
    // than a layout may have, texts and streams past their bounds.
    const QByteArray nested = stream(char(1) + ss("PickList.Strings") + QByteArray(60 * 1024, char(1)) + char(0));
    // A list with a single entry, the integer 5. PickList.Strings may hold texts only, so a
    // well-formed list with an entry of another kind has to be refused too.
    const QByteArray notAText = stream(char(1) + ss("PickList.Strings") + char(1) + char(2) + char(5) + char(0) +
                                       char(0));
    const QByteArray tooManyColumns = manyColumns(AColumnStream::MaxLayoutColumns + 1, ss("Width") + hex("0240"));
    QByteArray longLength(4, '\0');
    // One byte over the limit. The text itself is really supplied below, so the error comes from
    // the limit and not from a stream that ends too early.
    const qint32 overText = qint32(AColumnStream::MaxTextBytes + 1);
    for (int i = 0; i < 4; ++i) longLength[i] = char((overText >> (8 * i)) & 0xFF);
    const QByteArray longText = stream(char(1) + ss("FieldName") + char(12) + longLength +
                                       QByteArray(overText, 'a') + char(0));
    // The count FFFFFFFF is -1 as a signed 32-bit number, and no characters follow it.
    const QByteArray negativeWide = stream(char(1) + ss("FieldName") + char(18) + hex("FFFFFFFF") + char(0));
    // Starts with a complete, valid layout. Just the total size is over the limit, so reading the
    // columns and ignoring the rest would not be enough.
    const QByteArray huge = good + QByteArray(AColumnStream::MaxLayoutBytes, '\0');
    const QByteArray cases[] = {"TPF1" + good.mid(4), wrongClass, unknownType, unknownProp, wrongKind, QByteArray(),
                                nested, notAText, tooManyColumns, longText, negativeWide, huge};
    for (const QByteArray& c : cases) EXPECT_THROW(AColumnStream::DecodeColumns(c), AColumnStream::EColumnStreamError);
    // Just inside the bounds everything decodes.
    EXPECT_EQ(AColumnStream::DecodeColumns(manyColumns(AColumnStream::MaxLayoutColumns, ss("Width") + hex("0240")))
                  .size(),
              AColumnStream::MaxLayoutColumns);
    // The same little-endian length as for the overlong text, now exactly at MaxTextBytes. It
    // shows that the limit itself is still allowed.
    QByteArray atBound(4, '\0');
    const qint32 bound = qint32(AColumnStream::MaxTextBytes);
    for (int i = 0; i < 4; ++i) atBound[i] = char((bound >> (8 * i)) & 0xFF);
    EXPECT_EQ(AColumnStream::DecodeColumns(stream(char(1) + ss("FieldName") + char(12) + atBound +
                                                  QByteArray(bound, 'a') + char(0)))
                  .size(),
              1);
    // Every cut of the stream.
    for (int n = 0; n < good.size(); ++n)
        EXPECT_THROW(AColumnStream::DecodeColumns(good.left(n)), AColumnStream::EColumnStreamError) << n;
    // Confirms that the undamaged bytes decode, so the exceptions above come from the changes made
    // to them.
    EXPECT_EQ(AColumnStream::DecodeColumns(good).size(), 2);
}

// A wide string of the stream is read as whole UTF-16: a surrogate without its partner
// is the replacement character, so that a layout that loads writes back to the same
// columns (a lone surrogate was written as '?' in UTF-8), and the rest of the layout
// keeps loading.
TEST(ColumnStream, WideTextsAreReadAsWholeUtf16) {
    // A high surrogate counts as paired only when a low one follows directly. In D83D D83D DE00
    // the first unit therefore becomes FFFD, while the second and third stay together as one
    // character.
    const char16_t R = 0xFFFD;
    const struct {
        const char* why;
        std::u16string units;
        std::u16string text;
    } cases[] = {
        {"a Czech text", u"N\u00e1zev", u"N\u00e1zev"},
        {"a pair of surrogates", {0xD83D, 0xDE00}, {0xD83D, 0xDE00}},
        {"a lone low surrogate first", {0xDE4E, 0x021E}, {R, 0x021E}},
        {"a high surrogate at the end", {'a', 0xD83D}, {'a', R}},
        {"a high surrogate before no low one", {0xD83D, 'a'}, {R, 'a'}},
        {"a pair in the wrong order", {0xDE00, 0xD83D}, {R, R}},
        {"a pair after a lone high surrogate", {0xD83D, 0xD83D, 0xDE00}, {R, 0xD83D, 0xDE00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QByteArray wide(4, '\0');
        // The count in front of a wide text is in UTF-16 units, not in bytes. A surrogate pair is
        // written as 02 00 00 00 and then four bytes.
        for (int i = 0; i < 4; ++i) wide[i] = char((c.units.size() >> (8 * i)) & 0xFF);
        for (char16_t u : c.units) {
            wide.append(char(u & 0xFF));
            wide.append(char(u >> 8));
        }
        // The same text is put in twice, as a property value and as a list entry, because both
        // places have to repair it in the same way. FieldName in front shows that the rest of the
        // column is still read.
        const QByteArray bytes = stream(char(1) + ss("FieldName") + char(6) + ss("NAZEV") + ss("Title.Caption") +
                                        char(18) + wide + ss("PickList.Strings") + char(1) + char(18) + wide +
                                        char(0) + char(0));
        const auto cols = AColumnStream::DecodeColumns(bytes);
        const QString text = QString::fromStdU16String(c.text);
        const TColumnProps expected = {{"FieldName", TStreamValue::Str("NAZEV")},
                                       {"Title.Caption", TStreamValue::Str(text)},
                                       {"PickList.Strings", [&] {
                                            TStreamValue v;
                                            v.Kind = TStreamValue::vkList;
                                            v.Items = {text};
                                            return v;
                                        }()}};
        ASSERT_EQ(cols.size(), 1);
        EXPECT_EQ(cols[0], expected);
        // The writer may choose another form than the one read: "Název" comes in as type 18 and
        // goes out as type 20. The first comparison is therefore on the decoded columns, and only
        // bytes the writer itself has produced are expected to stay identical.
        const QByteArray again = AColumnStream::EncodeColumns(cols);
        EXPECT_EQ(AColumnStream::DecodeColumns(again), cols);
        EXPECT_EQ(AColumnStream::EncodeColumns(AColumnStream::DecodeColumns(again)), again);
    }
    // A text given to the writer with a lone surrogate is written as it is read.
    QByteArray out;
    AColumnStream::WriteValue(out, TStreamValue::Str(QString(QChar(char16_t(0xDE4E)))));
    // The explicit length 7 is needed because the literal contains zero bytes and would otherwise
    // end at the first one.
    EXPECT_EQ(out, QByteArray("\x12\x01\x00\x00\x00\xFD\xFF", 7));  // three UTF-8 bytes for one character: wide
}

// --- Rows of TLM$PARAMS -----------------------------------------------------------------------

TEST(GridLayout, NameIsFormOrFrameGridAndExpansion) {
    TLayoutFixture f;
    EXPECT_EQ(f.grid->TlmColManager().LayoutName(QString()), "frmSubL_grdSub");
    EXPECT_EQ(f.grid->TlmColManager().LayoutName("Rok"), "frmSubL_grdSub_Rok");
    // On a frame placed on the form: the frame's name.
    auto* frame = new TFrame(f.form);
    frame->setObjectName("fraSeznam");
    // The grid lies one widget deeper than the frame, so the name has to come from going up
    // through the parents to the frame, and stop there before it reaches the form.
    auto* inner = new QWidget(frame);
    auto* g = new TADBGrid20(inner);
    g->setObjectName("grdSeznam");
    EXPECT_EQ(g->TlmColManager().LayoutName(QString()), "fraSeznam_grdSeznam");
    // Without any form: an empty form name.
    TADBGrid20 alone;
    alone.setObjectName("grdX");
    // The separator stays even when the form part is empty, so the name starts with an underscore.
    EXPECT_EQ(alone.TlmColManager().LayoutName(QString()), "_grdX");
}

TEST(GridLayout, SaveWritesTheRowAndLoadRestoresTheColumns) {
    TLayoutFixture f;
    // This load also does work for the save further down: it sets the layout name the save writes
    // under. Finding no row is a normal case that leaves the columns alone and inserts nothing.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);  // nothing stored yet
    EXPECT_EQ(f.columns(), f.design);
    EXPECT_EQ(f.rows(), 0);
    // The user changes the columns and the form saves them.
    auto cols = f.grid->Columns();
    cols.Clear();
    cols.Add("KOD", "Kód zboží")->SetWidth(90);
    cols.Add("ID", "Číslo")->SetWidth(40);
    cols.Add("NAZEV", "Název")->SetWidth(130);
    cols.GetColumn(2)->SetVisible(false);
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    // Reads the whole key in one string: user, program, section and layout name, plus the type
    // letter M that marks a value kept in VALUE_M.
    EXPECT_EQ(f.t.scalar("SELECT UZIV || '|' || KOD_PROG || '|' || SEKCE || '|' || NAZEV || '|' || DATATYP "
                         "FROM TLM$PARAMS"),
              "novak|VARG|GRIDCOLUMN|frmSubL_grdSub|M");
    EXPECT_TRUE(f.layoutOf("frmSubL_grdSub").startsWith("TPF0"));

    // The next opening of the form: the design layout, then the stored one.
    TLayoutFixture g;
    // The second fixture has a database of its own, so the saved layout has to be carried over by
    // hand before it can be loaded there.
    g.storeRaw("frmSubL_grdSub", AColumnStream::AnsiTextToBytes(f.layoutOf("frmSubL_grdSub")));
    g.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    // The stored layout decides order, titles, widths and visibility together: KOD now comes
    // first, although the design starts with ID.
    EXPECT_EQ(g.columns(), QStringList({"KOD:Kód zboží:90:1", "ID:Číslo:40:1", "NAZEV:Název:130:0"}));
    // Loading also takes the stored visibility as the column's default one, so it follows the
    // layout and not the design.
    EXPECT_FALSE(g.grid->AColumn(2)->FDefaultVisible);
    EXPECT_TRUE(g.grid->AColumn(0)->FDefaultVisible);
}

TEST(GridLayout, HandWrittenLayoutLoadsAsTheGridsOwn) {
    TLayoutFixture f;
    f.storeRaw("frmSubL_grdSub", twoColumnFixture());
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    EXPECT_EQ(f.columns(), QStringList({"NAZEV:Název:64:1", "ID:Kod:200:0"}));
    EXPECT_EQ(f.grid->AColumn(1)->Alignment(), Qt::AlignRight);
    // Saved again it is the same bytes, stored exactly.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    db::Query q(&f.t.transaction());
    // The transaction is shared with the data set, so it is started only if it is not already
    // running.
    if (!f.t.transaction().active()) f.t.transaction().start();
    q.setSql("SELECT VALUE_M FROM TLM$PARAMS WHERE NAZEV = 'frmSubL_grdSub'");
    q.execQuery();
    EXPECT_EQ(AColumnStream::AnsiTextToBytes(q.asString(0)), twoColumnFixture());
}

TEST(GridLayout, WidthsWithUnassignedCodePageBytesAreStoredExactly) {
    TLayoutFixture f;
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    // 0x81, 0x83, 0x88, 0x90, 0x98: bytes the code page leaves unassigned.
    const int widths[] = {129, 131, 136};
    for (int i = 0; i < 3; ++i) f.grid->AColumn(i)->SetWidth(widths[i]);
    // Supplies the other two bytes. 144 + 152 * 256 is 39056, or 0x9890, which is above 32767 and
    // so is written as 04 90 98 00 00.
    f.grid->AColumn(0)->MinWidth = 144 + 152 * 256;
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    TLayoutFixture g;
    g.storeRaw("frmSubL_grdSub", AColumnStream::AnsiTextToBytes(f.layoutOf("frmSubL_grdSub")));
    g.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    EXPECT_EQ(g.columns(), QStringList({"ID:Číslo:129:1", "NAZEV:Název:131:1", "KOD:Kód:136:1"}));
    EXPECT_EQ(g.grid->AColumn(0)->MinWidth, 144 + 152 * 256);
}

TEST(GridLayout, SavingBeforeAnyLoadUsesAnEmptyName) {
    TLayoutFixture f;
    // The name is remembered by loading and not worked out when saving. A form therefore has to
    // load its layout first, even when none is stored, or its columns end up in a row with an
    // empty name.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    EXPECT_EQ(f.t.scalar("SELECT '[' || NAZEV || ']' FROM TLM$PARAMS"), "[]");
}

TEST(GridLayout, DefaultLayoutPerName) {
    TLayoutFixture f;
    f.storeRaw("frmSubL_grdSub", twoColumnFixture());
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    // The default was taken from the columns as they were before the stored layout replaced them,
    // so it describes the design and not the two columns now shown.
    const QString design = f.grid->TlmColManager().fvDefaultStream;
    // The same name again keeps the design layout as the default.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    // If a repeated load took the default afresh, it would pick up the stored layout, and the way
    // back to the design would be lost.
    EXPECT_EQ(f.grid->TlmColManager().fvDefaultStream, design);
    // A new expansion name takes the columns the grid has now.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false, "Rok");
    EXPECT_EQ(f.grid->TlmColManager().fvMemoryNazev, "frmSubL_grdSub_Rok");
    // No row exists for the name with "Rok", so the grid keeps its two loaded columns, and these
    // become the default for the new name.
    EXPECT_EQ(f.grid->TlmColManager().fvDefaultStream, AColumnStream::BytesToAnsiText(twoColumnFixture()));
}

TEST(GridLayout, NoUserOrProgramNeverTouchesTheTable) {
    for (const auto& [login, kod] : {std::pair<QString, QString>{"", "VARG"}, {"novak", ""}}) {
        TLayoutFixture f(login, kod);
        BoxCatcher boxes;
        EXPECT_FALSE(f.grid->TlmColManager().p_PouzijColumnManager());
        // Stored under the same empty key the grid has. A load that did not check login and
        // program first would find this row and change the columns, so the unchanged design below
        // is a real proof.
        f.storeRaw("frmSubL_grdSub", twoColumnFixture());
        f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
        f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
        EXPECT_EQ(f.columns(), f.design);
        // Still the one row put in by the test: the save neither added a row nor, as the next line
        // shows, overwrote this one.
        EXPECT_EQ(f.rows(), 1);
        EXPECT_EQ(f.layoutOf("frmSubL_grdSub"), AColumnStream::BytesToAnsiText(twoColumnFixture()));
        EXPECT_TRUE(boxes.boxes.isEmpty());
        // The title menu does not offer the manager.
        bool offered = false;
        for (QAction* a : f.grid->BuildTitlePopupMenu()->actions())
            if (a->text() == QStringLiteral("Zobraz manažer sloupců")) offered = true;
        EXPECT_FALSE(offered);
    }
}

TEST(GridLayout, DamagedLayoutKeepsTheColumnsAndTheRow) {
    const QByteArray good = twoColumnFixture();
    QByteArray unknownType = good;
    unknownType[unknownType.indexOf("Visible") + 7] = char(0x63);
    QByteArray goneField = good;
    // Replaces the name together with its length byte, from 5 to 6, so the stream itself stays
    // well formed. What fails here is that the data set has no field ZRUSEN.
    goneField.replace(ss("NAZEV"), ss("ZRUSEN"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"header", "XPF0" + good.mid(4)},
        {"cut", good.left(good.size() / 2)},
        {"type byte", unknownType},
        {"gone field", goneField},
        // Any user may write this row for another one: 60 KB of lists in lists, and
        // more columns than a layout may hold.
        {"nested lists", stream(char(1) + ss("PickList.Strings") + QByteArray(60 * 1024, char(1)) + char(0))},
        {"20 000 columns", manyColumns(20000, ss("FieldName") + char(6) + ss("NAZEV") + ss("Width") + hex("0240"))},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that neither the columns nor the row of one damaged
        // layout can influence the next.
        TLayoutFixture f;
        f.storeRaw("frmSubL_grdSub", c.bytes);
        BoxCatcher boxes;
        f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
        // The columns have to be untouched as a whole. With a cut stream or a missing field, some
        // columns could already have been replaced before the error is noticed.
        EXPECT_EQ(f.columns(), f.design) << c.what;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("Chyba při načítání nastavení gridu!\r\n\r\n")) << c.what;
        EXPECT_EQ(boxes.boxes[0].caption, "Chyba");
        EXPECT_EQ(boxes.boxes[0].flags & RIdiro::MB_ICONMASK, RIdiro::MB_ICONERROR);
        EXPECT_EQ(f.rows(), 1) << c.what;
        // The damaged row stays byte for byte as it was; a failed load neither deletes nor repairs
        // it.
        EXPECT_EQ(AColumnStream::AnsiTextToBytes(f.layoutOf("frmSubL_grdSub")), c.bytes) << c.what;
    }
}

TEST(GridLayout, TheLargestLayoutLoadsWhole) {
    // As many columns as a layout may hold, each with a width and a title of its own:
    // every one arrives, in order (loading takes linear time in the columns).
    const int n = AColumnStream::MaxLayoutColumns;
    QList<TColumnProps> cols;
    // Title, width and visibility follow from the index, so any position can be checked by itself.
    // Just two field names alternate, which also shows that many columns may share one field.
    for (int i = 0; i < n; ++i)
        cols.append({{"FieldName", TStreamValue::Str(i % 2 ? "NAZEV" : "KOD")},
                     {"Title.Caption", TStreamValue::Str(QStringLiteral("S%1").arg(i))},
                     {"Width", TStreamValue::Int(20 + i % 200)},
                     {"Visible", TStreamValue::Bool(i % 7 != 0)}});
    TLayoutFixture f;
    f.storeRaw("frmSubL_grdSub", AColumnStream::EncodeColumns(cols));
    BoxCatcher boxes;
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    ASSERT_EQ(f.grid->ColumnCount(), n);
    ASSERT_EQ(f.grid->model()->columnCount(), n);
    // Samples from the start, the middle and the end. Columns 0 and 7 are multiples of 7 and so
    // hidden; 1234 leaves 2 when divided by 7, so it is visible, with width 20 + 34 = 54.
    for (int i : {0, 1, 7, 1234, n - 2, n - 1}) {
        const TAColumn* c = f.grid->AColumn(i);
        EXPECT_EQ(c->Index(), i);
        EXPECT_EQ(c->Title(), QStringLiteral("S%1").arg(i));
        EXPECT_EQ(c->Width(), 20 + i % 200) << i;
        EXPECT_EQ(c->Visible(), i % 7 != 0) << i;
        EXPECT_EQ(f.grid->isColumnHidden(i), i % 7 == 0) << i;
        // Qt reports width 0 for a hidden column, so the width in the view can be compared only
        // for visible ones. The column object keeps its width in both cases.
        if (c->Visible()) {
            EXPECT_EQ(f.grid->columnWidth(i), 20 + i % 200) << i;
        }
    }
    // The columns replaced are off the grid.
    EXPECT_EQ(f.grid->p_GetColumn("ID"), nullptr);
}

TEST(GridLayout, SavedWithoutAPrimaryKeyByItsFourKeys) {
    // A settings table as older databases have it: no primary key. The row is found
    // by its four keys, saved once and then updated.
    const QString noKey = QStringLiteral(
        "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(31) NOT NULL, KOD_PROG VARCHAR(10) NOT NULL,"
        " SEKCE VARCHAR(80) NOT NULL, NAZEV VARCHAR(120) NOT NULL, DATATYP CHAR(1) NOT NULL,"
        " VALUE_M BLOB SUB_TYPE TEXT, VALUE_I BIGINT, VALUE_S VARCHAR(200), VALUE_F DOUBLE PRECISION,"
        " VALUE_B SMALLINT, VALUE_D TIMESTAMP);");
    TLayoutFixture f("novak", "VARG", noKey);
    BoxCatcher boxes;
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    // The first save has to insert the row and the second, after the width change, has to update
    // it. Without a primary key the database would accept a duplicate, so the row count of 1 below
    // is what proves the update.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    f.grid->AColumn(0)->SetWidth(77);
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << (boxes.boxes.isEmpty() ? "" : boxes.boxes[0].text.toStdString());
    EXPECT_EQ(f.rows(), 1);
    // The reading side gets the same table without a key, so loading is tested on it as well as
    // saving.
    TLayoutFixture g("novak", "VARG", noKey);
    g.storeRaw("frmSubL_grdSub", AColumnStream::AnsiTextToBytes(f.layoutOf("frmSubL_grdSub")));
    g.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    EXPECT_EQ(g.grid->AColumn(0)->Width(), 77);
}

TEST(GridLayout, DatabaseErrorShowsTheOperation) {
    TLayoutFixture f;
    // Dropped only after the fixture is complete, so the grid is fully set up and the failure
    // happens in the load and the save themselves.
    f.t.exec("DROP TABLE TLM$PARAMS");
    BoxCatcher boxes;
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(true);
    // One box for each of the two calls, with its own heading. Neither error leaves the call as an
    // exception, which would end the test here.
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Chyba při načítání nastavení gridu!\r\n\r\n"));
    EXPECT_TRUE(boxes.boxes[1].text.startsWith("Chyba při ukládání nastavení gridu!\r\n\r\n"));
    EXPECT_EQ(f.columns(), f.design);
}

// --- Column manager -------------------------------------------------------------------------

TEST(ColumnManager, OpensWithItsControlsAndLists) {
    TLayoutFixture f;
    // Hiding KOD separates the two lists: it stays among the fields on one side and disappears
    // from the visible columns on the other.
    f.grid->AColumn(2)->SetVisible(false);
    TfrmColumnManager dlg(f.grid, f.grid);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Rozvržení sloupců")) << "a caption, not the program's file name";
    EXPECT_EQ(dlg.size(), QSize(314, 424));
    EXPECT_EQ(dlg.btnOK->text(), "OK (F12)");
    EXPECT_EQ(dlg.btnStorno->text(), "Storno");
    EXPECT_EQ(dlg.btnDefault->text(), QStringLiteral("Defaultní nastavení"));
    QStringList all, vis;
    for (int i = 0; i < dlg.listAll->count(); ++i) all << dlg.listAll->item(i)->text();
    for (int i = 0; i < dlg.listVis->count(); ++i) vis << dlg.listVis->item(i)->text();
    // Fields of the data set with their display names; the field name is added in brackets where
    // the two differ. The other list uses the column titles of the grid instead.
    EXPECT_EQ(all, QStringList({"ID", "NAZEV", "KOD", QStringLiteral("Poznámka (POZN)")}));
    EXPECT_EQ(vis, QStringList({QStringLiteral("Číslo (ID)"), QStringLiteral("Název (NAZEV)")}));
    dlg.reject();
}

TEST(ColumnManager, OkRebuildsTheColumnsAndStoresThem) {
    TLayoutFixture f;
    // Sets the layout name, so that the layout confirmed in the dialog is stored as
    // frmSubL_grdSub.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    f.grid->AColumn(2)->SetVisible(false);
    // Has to be set up before the dialog is opened, because the opening call further down does not
    // return until the dialog is closed.
    auto answer = whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TfrmColumnManager*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_TRUE(dlg->btnDefault->isVisible());
        dlg->listAll->setCurrentRow(3);  // POZN, not in the grid yet
        // The visible list goes from ID, NAZEV to ID, NAZEV, POZN. Moving NAZEV up then gives
        // NAZEV, ID, POZN, the order expected in the grid afterwards.
        dlg->BtnAddClick();
        dlg->listVis->setCurrentRow(1);  // NAZEV
        dlg->BtnUpClick();
        EXPECT_EQ(dlg->listVis->currentRow(), 0);
        QTest::keyClick(dlg, Qt::Key_F12);
    });
    EXPECT_EQ(f.grid->TlmColManager().p_ZobrazColumnManager(), RIdiro::mrOk);
    ASSERT_EQ(f.grid->ColumnCount(), 4);
    EXPECT_EQ(f.columns().mid(0, 2), QStringList({f.design[1], f.design[0]}));
    const TAColumn* pozn = f.grid->AColumn(2);
    EXPECT_EQ(pozn->FieldName(), "POZN");
    EXPECT_EQ(pozn->Title(), QStringLiteral("Poznámka"));
    EXPECT_EQ(pozn->Width(), TfrmColumnManager::FieldDisplayWidth(*f.grid, f.ds.field(f.ds.fieldIndex("POZN"))));
    // The field holds 20 characters, so this asks for more than three pixels for each of them: a
    // rough lower bound that does not depend on the font.
    EXPECT_GT(pozn->Width(), 20 * 3);
    // Cuts the trailing 1 from the design entry and puts 0 in its place, so title and width have
    // to be as designed and just the visibility differs.
    EXPECT_EQ(f.columns()[3], f.design[2].chopped(1) + "0");  // the hidden column follows, hidden
    EXPECT_TRUE(f.layoutOf("frmSubL_grdSub").startsWith("TPF0"));
    // Besides the layout, closing the dialog stores its size in two integer rows of the same
    // table.
    EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM TLM$PARAMS WHERE NAZEV IN ('Height', 'Width') AND DATATYP = 'I'"),
              "2");
}

TEST(ColumnManager, DefaultChoiceRestoresTheDesignAndDeletesTheRow) {
    TLayoutFixture f;
    f.storeRaw("frmSubL_grdSub", twoColumnFixture());
    // The load remembers the three designed columns as the default before it shows the two stored
    // ones. That default is what the button goes back to.
    f.grid->TlmColManager().p_LoadOrSaveColumnParams(false);
    ASSERT_EQ(f.grid->ColumnCount(), 2);
    // The button asks before it acts, and the catcher answers Yes; with another answer the
    // restoring would not be tested.
    BoxCatcher boxes(RIdiro::IDYES);
    auto answer = whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TfrmColumnManager*>(w);
        ASSERT_TRUE(dlg);
        dlg->btnDefault->click();
    });
    // The result is mrCancel although the columns have changed. A caller cannot take this value as
    // a sign that the grid is as it was.
    EXPECT_EQ(f.grid->TlmColManager().p_ZobrazColumnManager(), RIdiro::mrCancel);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Pro nastavení defaultního rozvržení sloupců je třeba znovu otevřít grid!\r\n\r\n"
                             "Chcete provést defaultní rozvržení sloupců?"));
    // The second button is the preselected one, so pressing Enter without reading answers No.
    EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
    EXPECT_EQ(f.columns(), f.design);
    // Just the layout row is deleted. The dialog's size is kept, as the two integer rows on the
    // next line show.
    EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM TLM$PARAMS WHERE DATATYP = 'M'"), "0");
    EXPECT_EQ(f.t.scalar("SELECT COUNT(*) FROM TLM$PARAMS WHERE DATATYP = 'I'"), "2");
}

TEST(ColumnManager, CancelChangesNothingAndTheSizeIsRemembered) {
    TLayoutFixture f;
    // One usable and one unusable size value: the height of 500 is to be taken over, while the
    // zero width has to fall back to the default of 314.
    f.t.exec("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_I) "
             "VALUES ('novak', 'VARG', 'GRIDCOLUMN', 'Height', 'I', 500);"
             "INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_I) "
             "VALUES ('novak', 'VARG', 'GRIDCOLUMN', 'Width', 'I', 0)");
    QSize seen;
    auto answer = whenModal([&](QWidget* w) {
        seen = w->size();
        auto* dlg = qobject_cast<TfrmColumnManager*>(w);
        dlg->listVis->setCurrentRow(0);
        // Takes the column out of the dialog's list only. The grid would change on OK, and Escape
        // drops the edit.
        dlg->BtnRemClick();
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(f.grid->TlmColManager().p_ZobrazColumnManager(), RIdiro::mrCancel);
    EXPECT_EQ(seen, QSize(314, 500));  // a width of 0 is not taken
    EXPECT_EQ(f.columns(), f.design);
    // Still the two size rows: the dialog added none of its own on closing, and no layout row was
    // written.
    EXPECT_EQ(f.rows(), 2);
}

// --- Column settings dialog -------------------------------------------------------------------

TEST(ColumnSettings, OpensWithItsControlsAndMarksVisibleColumnsSwitchable) {
    TLayoutFixture f;
    f.grid->AColumn(2)->SetVisible(false);
    // Opening the dialog already changes the grid: since no column is marked switchable, its
    // visible columns get UserVisible. The hidden KOD stays unmarked and is not listed.
    TfrmNastaveniSloupcu dlg(f.grid);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nastavení sloupců tabulky"));
    EXPECT_EQ(dlg.size(), QSize(256, 431));
    EXPECT_EQ(dlg.btnHromadneNastaveni->text(), QStringLiteral("Zaškrtnout / odškrtnout vše"));
    EXPECT_EQ(dlg.btnOK->text(), "OK (F12)");
    EXPECT_EQ(dlg.btnCancel->text(), "Storno");
    EXPECT_EQ(dlg.btnOK->parentWidget(), dlg.pnlTlacitka);
    // No switchable column: the visible ones become switchable.
    ASSERT_EQ(dlg.lstSloupce->count(), 2);
    EXPECT_EQ(dlg.lstSloupce->item(0)->text(), QStringLiteral("Číslo"));
    EXPECT_EQ(dlg.FDBFieldNames, QStringList({"ID", "NAZEV"}));
    EXPECT_TRUE(f.grid->AColumn(0)->UserVisible);
    EXPECT_FALSE(f.grid->AColumn(2)->UserVisible);
    // Without a selected row there is nothing to move, so both buttons are off. On the first row
    // only moving down is possible.
    EXPECT_FALSE(dlg.btnUp->isEnabled());
    EXPECT_FALSE(dlg.btnDown->isEnabled());
    dlg.lstSloupce->setCurrentRow(0);
    EXPECT_FALSE(dlg.btnUp->isEnabled());
    EXPECT_TRUE(dlg.btnDown->isEnabled());
    // The combination is sent twice before the check. After that the entries show the field name
    // in square brackets behind the title.
    QTest::keyClick(dlg.lstSloupce, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(dlg.lstSloupce, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(dlg.lstSloupce->item(1)->text(), QStringLiteral("Název [NAZEV]"));
    dlg.reject();
}

TEST(ColumnSettings, NothingCheckedKeepsTheDialogOpen) {
    TLayoutFixture f;
    for (int i = 0; i < 3; ++i) f.grid->AColumn(i)->UserVisible = true;
    TfrmNastaveniSloupcu dlg(f.grid);
    dlg.show();
    QApplication::processEvents();
    // Disabling one entry shows that the button works on enabled entries, both when it decides
    // what to do and when it changes the check marks.
    dlg.lstSloupce->item(2)->setFlags(dlg.lstSloupce->item(2)->flags() & ~Qt::ItemIsEnabled);
    dlg.BtnHromadneNastaveniClick();  // every enabled entry is checked: uncheck them
    EXPECT_EQ(dlg.lstSloupce->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dlg.lstSloupce->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dlg.lstSloupce->item(2)->checkState(), Qt::Checked);  // disabled: left alone
    // Clears the last check mark by hand, since the button left it. Only now is nothing checked,
    // which is the case the message is for.
    dlg.lstSloupce->item(2)->setCheckState(Qt::Unchecked);
    BoxCatcher boxes;
    // The check sits in done(), so it applies however the OK result is reached. It shows the
    // message and returns without closing the dialog or changing the grid.
    dlg.done(RIdiro::mrOk);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Není zvolen ani jeden sloupec k zobrazení. Zvolte alespoň jeden sloupec."));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(f.columns(), f.design);
    dlg.BtnHromadneNastaveniClick();  // not all checked: check the enabled ones
    EXPECT_EQ(dlg.lstSloupce->item(0)->checkState(), Qt::Checked);
    // The disabled entry stays unchecked, as it was set above, although the button has just
    // checked the others.
    EXPECT_EQ(dlg.lstSloupce->item(2)->checkState(), Qt::Unchecked);
    dlg.reject();
}

TEST(ColumnSettings, OkOrdersAndSwitchesTheColumns) {
    TLayoutFixture f;
    // NAZEV and KOD are marked and ID is not, so the dialog lists two of the three columns. Since
    // some columns are already marked, the dialog does not mark the visible ones by itself.
    f.grid->AColumn(1)->UserVisible = true;
    f.grid->AColumn(2)->UserVisible = true;
    auto answer = whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TfrmNastaveniSloupcu*>(w);
        ASSERT_TRUE(dlg);
        ASSERT_EQ(dlg->lstSloupce->count(), 2);
        dlg->lstSloupce->setCurrentRow(1);  // KOD
        dlg->BtnUpClick();
        // The field names have to move along with the list entries, because they tell which column
        // an entry stands for.
        EXPECT_EQ(dlg->FDBFieldNames, QStringList({"KOD", "NAZEV"}));
        EXPECT_EQ(dlg->lstSloupce->currentRow(), 1);  // the highlight stays in place
        // Row 1 is NAZEV only after the move above; before it, the same row was KOD.
        dlg->lstSloupce->item(1)->setCheckState(Qt::Unchecked);  // NAZEV off
        // The key goes to the list and not to the dialog, as it would when the user is working in
        // the list, and it still has to confirm.
        QTest::keyClick(dlg->lstSloupce, Qt::Key_F12);
    });
    f.grid->p_ZobrazNastaveniSloupcu();
    QStringList order;
    for (int i = 0; i < f.grid->ColumnCount(); ++i)
        order << f.grid->AColumn(i)->FieldName() + (f.grid->AColumn(i)->Visible() ? "+" : "-");
    // The listed columns come first in their new order, and ID, which the dialog did not offer,
    // follows them with its visibility unchanged. NAZEV is hidden, not removed.
    EXPECT_EQ(order, QStringList({"KOD+", "NAZEV-", "ID+"}));
    // Column 0 is now KOD. It has to stay switchable, otherwise the next opening of the dialog
    // would not offer it.
    EXPECT_TRUE(f.grid->AColumn(0)->UserVisible);
}

// --- Panel ------------------------------------------------------------------------------------

TEST(APanel, NoBevelAndNoCaptionFromItsName) {
    TAPanel p;
    // The name is set first so that the caption check below means something: it must stay empty
    // and not take over the object name.
    p.setObjectName("pnlTlacitka");
    EXPECT_EQ(p.BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(p.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(p.Caption(), QString());
    // The bevel is carried over to the frame shadow of the Qt widget, so a change made through
    // this setter is visible in the drawing.
    p.SetBevelOuter(TBevelCut::bvRaised);
    EXPECT_EQ(p.frameShadow(), QFrame::Raised);
}
