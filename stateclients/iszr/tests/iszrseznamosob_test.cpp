/*
 * Checks the window that lists persons found in the register and adds their addresses. Osoby turns
 * XML text into the person elements that Fill expects, and Registr plays the address service and
 * notes which address codes were requested. Rows may be sorted by the user, so the tests find a
 * person's row with RadekOsoby and not by position. Addresses come either for all persons through
 * NactiAdresy or for the chosen one when the window is confirmed, which leaves the results in
 * FOsoba and FAdresa.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QTableWidget>

#include "IszrFixture.h"
#include "fIszrSeznamOsob.h"

namespace {

using namespace iszrtest;

// Builds one person. A null birth date leaves the whole element out, which differs from an empty
// element; doklady is inserted as it is, including its outer element, and adresa is the code of
// the address point.
QByteArray osoba(const char* jmeno, const char* narozeni, const QByteArray& doklady, int adresa) {
    QByteArray x = QByteArray("<Osoba><Jmeno><Text>") + jmeno + "</Text></Jmeno><Prijmeni><Text>Novák</Text></Prijmeni>";
    if (narozeni) x += QByteArray("<DatumNarozeni>") + narozeni + "</DatumNarozeni>";
    x += doklady;
    x += "<AdresaPobytu><OdkazRuian>" + QByteArray::number(adresa) + "</OdkazRuian></AdresaPobytu></Osoba>";
    return x;
}

// The first element of that local name in a request.
QDomElement findLocal(const QDomElement& from, const QString& name) {
    // Goes depth first: a child is compared, then everything below it, then its next sibling. The
    // starting element itself is not compared, and a null element comes back when nothing matches.
    for (QDomElement e = from.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == name) return e;
        if (QDomElement d = findLocal(e, name); !d.isNull()) return d;
    }
    return {};
}

// The elements in list are handles into the tree of doc, so the two are kept together.
struct Osoby {
    QDomDocument doc;
    std::vector<QDomElement> list;
    explicit Osoby(const QByteArray& persons) {
        // The persons need a common root, since an XML document can have only one.
        doc.setContent("<Data>" + persons + "</Data>");
        list = TEgonOdpoved::Children(doc.documentElement(), QStringLiteral("Osoba"));
    }
};

// The address part goes in unwrapped, so the caller decides between an itemised address and one
// given as a single line.
QByteArray ruianAnswer(const QByteArray& polozky) {
    return "<RuianCtiAdresu2Response>" + odpovedInfo("OK") +
           "<RuianOdpoved><RuianCtiAdresu2DataResponse><Adresa>" + polozky +
           "</Adresa></RuianCtiAdresu2DataResponse></RuianOdpoved></RuianCtiAdresu2Response>";
}

// The address register of the double: address point 21 and 23 are itemised, 22 only as a line.
struct Registr {
    db::testing::TestDatabase t{fixtureScript()};
    EgonDouble egon;
    std::shared_ptr<TIszrVolani> volani;
    QList<QString> asked;
    Registr() {
        t.transaction().start();
        volani = completeConnection(&t.db(), egon);
        // The handler captures this, so a Registr must stay where it was created. Requests for
        // other services get an empty array and are not noted in asked.
        egon.byRequest = [this](const std::string& action, const QByteArray& body) -> QByteArray {
            if (action != "IszrRuianCtiAdresu2") return {};
            QDomDocument d;
            // Namespace processing has to be on, because without it localName() is empty and the
            // code would never be found.
            d.setContent(body, true);
            const QString kod = findLocal(d.documentElement(), QStringLiteral("Kod")).text();
            asked << kod;
            if (kod == QLatin1String("21"))
                return ruianAnswer("<PolozkovaAdresa><ObecNazev>Brno</ObecNazev><UliceNazev>Dlouhá</UliceNazev>"
                                   "<CisloDomovni>12</CisloDomovni><CisloOrientacni>3</CisloOrientacni>"
                                   "<PostaKod>60200</PostaKod></PolozkovaAdresa>");
            if (kod == QLatin1String("23"))
                return ruianAnswer("<PolozkovaAdresa><ObecNazev>Lhota</ObecNazev><CisloDomovni>7</CisloDomovni>"
                                   "<PostaKod>79001</PostaKod></PolozkovaAdresa>");
            return ruianAnswer("<RadkovaAdresa>Někde 1</RadkovaAdresa>");
        };
    }
    ~Registr() {
        // The connection is released while the database and the service double still exist.
        volani.reset();
        DAiszr::ResetStav();
    }
};

QString cell(const TfrmIszrSeznamOsob& f, int row, int col) {
    const QTableWidgetItem* i = f.grdSeznam->item(row, col);
    // The marker tells a cell without an item from one whose text is empty.
    return i ? i->text() : QStringLiteral("<none>");
}

TEST(IszrSeznamOsob, RowsOfThePersons) {
    Osoby o(osoba("Jan", "1980-05-17", "<Doklady><Doklad><Druh> VS </Druh><Cislo>V1</Cislo></Doklad>"
                                       "<Doklad><Druh>P</Druh><Cislo>P2</Cislo></Doklad></Doklady>", 21) +
            osoba("Petr", nullptr, QByteArray(), 22) +
            osoba("Pavel", nullptr, "<Doklady><Doklad><Druh>XX</Druh><Cislo>9</Cislo></Doklad></Doklady>", 23));
    TfrmIszrSeznamOsob f;
    // No connection is passed: filling the rows needs none, as only the addresses are read from
    // the service.
    f.Fill(o.list, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Seznam obyvatel"));
    ASSERT_EQ(f.grdSeznam->rowCount(), 3);
    EXPECT_EQ(f.grdSeznam->horizontalHeaderItem(TfrmIszrSeznamOsob::colDatumNarozeni)->text(),
              QStringLiteral("Datum Narození"));
    const int jan = f.RadekOsoby(0), petr = f.RadekOsoby(1), pavel = f.RadekOsoby(2);
    EXPECT_EQ(cell(f, jan, TfrmIszrSeznamOsob::colJmeno), QStringLiteral("Jan"));
    EXPECT_EQ(cell(f, jan, TfrmIszrSeznamOsob::colPrijmeni), QStringLiteral("Novák"));
    // The cell holds a real date and not text, so sorting follows the calendar.
    EXPECT_EQ(f.grdSeznam->item(jan, TfrmIszrSeznamOsob::colDatumNarozeni)->data(Qt::DisplayRole).toDate(),
              QDate(1980, 5, 17));
    EXPECT_EQ(cell(f, jan, TfrmIszrSeznamOsob::colDokladCislo), QStringLiteral("V1")) << "the first document";
    // The kind " VS " has blanks around it in the answer and is still recognised.
    EXPECT_EQ(cell(f, jan, TfrmIszrSeznamOsob::colDokladTyp), QStringLiteral("Vízový štítek"));
    // Without documents: empty number and kind; an unknown kind leaves the kind empty.
    EXPECT_EQ(cell(f, petr, TfrmIszrSeznamOsob::colDokladCislo), QString());
    EXPECT_EQ(cell(f, petr, TfrmIszrSeznamOsob::colDokladTyp), QString());
    EXPECT_FALSE(f.grdSeznam->item(petr, TfrmIszrSeznamOsob::colDatumNarozeni)->data(Qt::DisplayRole).isValid());
    EXPECT_EQ(cell(f, pavel, TfrmIszrSeznamOsob::colDokladCislo), QStringLiteral("9"));
    EXPECT_EQ(cell(f, pavel, TfrmIszrSeznamOsob::colDokladTyp), QString());
}

TEST(IszrSeznamOsob, AddressesGoToTheirPersonsWhateverTheOrder) {
    Registr r;
    Boxes boxes;
    // The names are chosen so that sorting changes the order: the list runs Zdeněk, Adam, Marek
    // and the sorted table Adam, Marek, Zdeněk.
    Osoby o(osoba("Zdeněk", nullptr, QByteArray(), 21) + osoba("Adam", nullptr, QByteArray(), 22) +
            osoba("Marek", nullptr, QByteArray(), 23));
    TfrmIszrSeznamOsob f;
    f.Fill(o.list, r.volani.get());
    f.grdSeznam->sortItems(TfrmIszrSeznamOsob::colJmeno);  // the user sorted by name first
    ASSERT_EQ(cell(f, 0, TfrmIszrSeznamOsob::colJmeno), QStringLiteral("Adam"));
    f.NactiAdresy();
    // Requests follow the order of the persons and not of the sorted rows, so writing an answer to
    // the row with the same index would give it to the wrong person.
    EXPECT_EQ(r.asked, (QList<QString>{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")}));
    // House and orientation number are joined as 12/3. Where there is no street, the
    // municipality's name takes its place, as in "Lhota 7, 79001, Lhota" below.
    EXPECT_EQ(cell(f, f.RadekOsoby(0), TfrmIszrSeznamOsob::colAdresa), QStringLiteral("Dlouhá 12/3, 60200, Brno"));
    EXPECT_EQ(cell(f, f.RadekOsoby(1), TfrmIszrSeznamOsob::colAdresa), QString()) << "no itemised address";
    EXPECT_EQ(cell(f, f.RadekOsoby(2), TfrmIszrSeznamOsob::colAdresa), QStringLiteral("Lhota 7, 79001, Lhota"));
    // OK takes the loaded answer, without another call.
    f.grdSeznam->setCurrentCell(f.RadekOsoby(2), 0);
    ASSERT_TRUE(f.Potvrd());
    EXPECT_EQ(r.asked.size(), 3);
    EXPECT_EQ(TEgonOdpoved::Element(f.FOsoba, QStringLiteral("Jmeno/Text")).text(), QStringLiteral("Marek"));
    ASSERT_TRUE(f.FAdresa);
    EXPECT_EQ(TEgonOdpoved::Element(TfrmIszrSeznamOsob::PolozkovaAdresa(*f.FAdresa), QStringLiteral("ObecNazev")).text(),
              QStringLiteral("Lhota"));
}

TEST(IszrSeznamOsob, OkWithoutLoadingReadsTheChosenPersonOnly) {
    Registr r;
    Boxes boxes;
    Osoby o(osoba("Jan", nullptr, QByteArray(), 23) + osoba("Petr", nullptr, QByteArray(), 21));
    TfrmIszrSeznamOsob f;
    f.Fill(o.list, r.volani.get());
    f.show();
    f.grdSeznam->setCurrentCell(f.RadekOsoby(1), 0);
    f.done(QDialog::Accepted);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // One request only, for Petr's code 21; Jan's 23 isn't needed when nobody asked for the
    // addresses.
    EXPECT_EQ(r.asked, QList<QString>{QStringLiteral("21")});
    EXPECT_EQ(TEgonOdpoved::Element(f.FOsoba, QStringLiteral("Jmeno/Text")).text(), QStringLiteral("Petr"));
    ASSERT_TRUE(f.FAdresa);
    EXPECT_EQ(TEgonOdpoved::Element(TfrmIszrSeznamOsob::PolozkovaAdresa(*f.FAdresa), QStringLiteral("UliceNazev")).text(),
              QStringLiteral("Dlouhá"));
}

TEST(IszrSeznamOsob, FailedAddressCallLeavesTheAddressEmpty) {
    Registr r;
    Boxes boxes;
    r.egon.byRequest = nullptr;  // the double knows no address service: every call fails
    Osoby o(osoba("Jan", nullptr, QByteArray(), 21) + osoba("Petr", nullptr, QByteArray(), 23));
    TfrmIszrSeznamOsob f;
    f.Fill(o.list, r.volani.get());
    f.NactiAdresy();
    EXPECT_EQ(cell(f, 0, TfrmIszrSeznamOsob::colAdresa), QString());
    EXPECT_EQ(cell(f, 1, TfrmIszrSeznamOsob::colAdresa), QString());
    EXPECT_FALSE(boxes.shown.isEmpty()) << "the failure is reported";
    // Loading must switch painting back on after a failure too, or the table would stay frozen on
    // screen.
    EXPECT_TRUE(f.grdSeznam->updatesEnabled());
    f.grdSeznam->setCurrentCell(0, 0);
    // A missing address doesn't block the choice: the person can still be confirmed and FAdresa
    // stays empty.
    ASSERT_TRUE(f.Potvrd());
    EXPECT_FALSE(f.FAdresa) << "no address after a failed read";
}

}  // namespace
