// The type tables of the SEPNO messages: every request and response type of ISepno with
// its members in schema order (base type first, then alphabetical).
#include <QHash>

#include "uSepnoZpravy.h"

namespace {

using T = TSepnoTyp;
using V = TSepnoVyskyt;

// The value lists stand at namespace scope because a member keeps only a pointer to its list
// (TSepnoClen::Vycet); a local list would leave that pointer dangling.
const QStringList cTypOdesilatele = {QStringLiteral("PuvodceStacionarni"), QStringLiteral("MobilniSber"),
                                     QStringLiteral("MobilniZpracovani"), QStringLiteral("Cinnost")};
// The reasons of a cancellation, a list apart from cStornoDuvod: PrepravaNerealizovana and Jiny
// occur in both, but the three Chyba reasons are accepted only for a storno.
const QStringList cDuvodZruseni = {QStringLiteral("PrepravaNerealizovana"), QStringLiteral("Jiny")};
// Serves two differently named members: Ohlasovatel in the sheet requests and StranaOhlasovatele
// in the list and detail answers.
const QStringList cStranaOhlasovatele = {QStringLiteral("Odesilatel"), QStringLiteral("Prijemce")};
const QStringList cDruhDopravy = {QStringLiteral("Silnicni"), QStringLiteral("Zeleznicni"), QStringLiteral("Vodni"),
                                  QStringLiteral("Letecka"), QStringLiteral("Kombinovana")};
const QStringList cStornoDuvod = {QStringLiteral("PrepravaNerealizovana"), QStringLiteral("ChybaMnozstviKod"),
                                  QStringLiteral("ChybaIdentifikaceUcastniku"), QStringLiteral("ChybaData"),
                                  QStringLiteral("Jiny")};

// Builds the whole type table in its constructor. typ() or odpoved() opens a type and returns a
// builder B, whose chained calls append members to that type. Types refer to each other by
// pointers obtained from def(), so a member can name a type that is declared later. The key of a
// type is its class name and not its XML name, because the same XML name occurs in several
// namespaces: Odpad is Odpad5, Odpad6, Odpad7 and Odpad8.
class Tabulky {
  public:
    // Holds pointers, so a definition keeps its address while the hash grows; the Objekt pointers
    // of members and the results of SepnoTyp depend on that.
    QHash<QString, TSepnoTypDef*> Typy;

    // Finds the definition of a class or makes an empty one with only Trida set. A misspelt class
    // name therefore raises no error: it yields a definition without members, XML name or
    // namespace.
    TSepnoTypDef* def(const QString& trida) {
        // A reference to the slot in the hash, so the assignment below stores the new definition
        // there. Nothing may be inserted into Typy between these lines, as that could move the
        // slot.
        TSepnoTypDef*& t = Typy[trida];
        if (!t) {
            t = new TSepnoTypDef;
            t->Trida = trida;
        }
        return t;
    }

    // Declares a type; the members follow through the returned builder.
    struct B {
        Tabulky* tab;
        TSepnoTypDef* t;
        // Copied into each member when it is added; changing it affects only the members that
        // follow, which odpoved() uses.
        QString ns;  // namespace of the members added next
        // The base of the builder calls. Members are appended in call order, and that order is the
        // schema order, so a new member must be put at its place in the chain and not at the end.
        B& clen(const QString& n, T typ, V v, const QStringList* vycet = nullptr) {
            TSepnoClen c;
            c.Nazev = n;
            c.Typ = typ;
            c.Vyskyt = v;
            c.Ns = ns;
            c.Vycet = vycet;
            t->Cleny.append(c);
            return *this;
        }
        // The one-type shortcuts default to V::OptNil, so a chain spells out only the members that
        // differ.
        B& s(const QString& n, V v = V::OptNil) { return clen(n, T::String, v); }
        B& i(const QString& n, V v = V::OptNil) { return clen(n, T::Int, v); }
        B& sh(const QString& n, V v = V::OptNil) { return clen(n, T::Short, v); }
        B& l(const QString& n, V v = V::OptNil) { return clen(n, T::Long, v); }
        B& b(const QString& n, V v = V::OptNil) { return clen(n, T::Boolean, v); }
        B& dt(const QString& n, V v = V::OptNil) { return clen(n, T::DateTime, v); }
        B& dec(const QString& n, V v = V::OptNil) { return clen(n, T::Decimal, v); }
        // No default occurrence here: each enumeration states its own. The list is passed by
        // address and must outlive the table.
        B& e(const QString& n, const QStringList& vycet, V v) { return clen(n, T::Enum, v, &vycet); }
        B& o(const QString& n, const QString& trida, V v = V::OptNil) {
            clen(n, T::Object, v);
            // def() may create the part's definition here, before its own typ() call; that call
            // later fills the same object, so the pointer stays right.
            t->Cleny.last().Objekt = tab->def(trida);
            return *this;
        }
        // A list of parts: item element name = the part's XML type, in the list's namespace.
        B& lo(const QString& n, const QString& trida, const QString& polozka, const QString& polozkaNs, V v = V::OptNil) {
            clen(n, T::List, v);
            // The reference stays valid through def(), which adds to Typy and not to Cleny. Adding
            // another member could move it.
            TSepnoClen& c = t->Cleny.last();
            c.Objekt = tab->def(trida);
            c.Polozka = T::Object;
            c.PolozkaNazev = polozka;
            c.PolozkaNs = polozkaNs;
            return *this;
        }
        B& ls(const QString& n, V v = V::OptNil) {
            clen(n, T::List, v);
            TSepnoClen& c = t->Cleny.last();
            c.Polozka = T::String;
            // Items of plain values take the element name of their XML type, in the shared array
            // namespace and not in that of the message.
            c.PolozkaNazev = QStringLiteral("string");
            c.PolozkaNs = QStringLiteral("Arr");
            return *this;
        }
        B& li(const QString& n, V v = V::OptNil) {
            // Starts as a list of strings and then replaces the item type and name; the namespace
            // Arr set by ls() remains.
            ls(n, v);
            TSepnoClen& c = t->Cleny.last();
            c.Polozka = T::Int;
            c.PolozkaNazev = QStringLiteral("int");
            return *this;
        }
        B& kv(const QString& n) {
            // A dictionary is sent as a list of key and value pairs, so it is an ordinary list of
            // parts whose item type is declared at the start of the constructor.
            return lo(n, QStringLiteral("KeyValueOfstringstring"), QStringLiteral("KeyValueOfstringstring"),
                      QStringLiteral("Arr"));
        }
    };

    B typ(const QString& trida, const QString& xml, const QString& ns) {
        // Each class may be declared only once: a second call would get the same definition and
        // append its members after the existing ones.
        TSepnoTypDef* t = def(trida);
        t->XmlTyp = xml;
        t->Ns = ns;
        return B{this, t, ns};
    }
    // A response type: the members of ResponseDto (namespace Y) first.
    B odpoved(const QString& trida, const QString& xml, const QString& ns) {
        B b = typ(trida, xml, ns);
        // The three base members carry namespace Y although the type has its own. In
        // KontrolaResponse2, for example, Code, Error and Message are in Y, while Errors and
        // Warnings are in J.
        b.ns = QStringLiteral("Y");
        b.i(QStringLiteral("Code"), V::Req).s(QStringLiteral("Error")).s(QStringLiteral("Message"));
        // Back to the type's own namespace before the builder is returned; otherwise the members
        // chained by the caller would land in Y as well.
        b.ns = ns;
        return b;
    }

    // The part types of a sheet request variant in namespace ns.
    void castiListu(const QString& ns, const QString& ucastnik, const QString& misto, const QString& odpad,
                    const QString& dopravce, const QString& doklad) {
        // The XML names are fixed and only the class names come from the caller, so the three
        // variants H, K and O have equal parts in different namespaces. Icp and Icz are the only
        // members of a participant left at V::OptNil.
        typ(ucastnik, QStringLiteral("UcastnikPrepravyModel"), ns)
            .s("Ico", V::ReqNil).s("Icp").s("Icz").s("Nazev", V::ReqNil).s("Obec", V::ReqNil).s("Psc", V::ReqNil)
            .s("Telefon", V::ReqNil).s("Ulice", V::ReqNil).s("Zuj", V::ReqNil);
        typ(odpad, QStringLiteral("Odpad"), ns)
            .s("KatalogoveCislo", V::ReqNil).s("Kategorie").dec("Mnozstvi", V::ReqNil).s("Nazev", V::ReqNil)
            .i("PocetKusu").i("PoradoveCislo", V::Req);
        // A loading place has no Telefon, unlike a participant, and carries its own wastes. The
        // waste type is reached only through here, which is why list() takes no class name for it.
        typ(misto, QStringLiteral("MistoNakladky"), ns)
            .s("Ico", V::ReqNil).s("Icp").s("Icz").s("Nazev", V::ReqNil).s("Obec", V::ReqNil)
            .lo("Odpady", odpad, "Odpad", ns, V::ReqNil).i("PoradoveCislo", V::Req).s("Psc", V::ReqNil)
            .s("Ulice", V::ReqNil).s("Zuj", V::ReqNil);
        // The vehicle and consignment numbers are all V::OptNil for every kind of transport; the
        // table does not tie them to the value of DruhDopravy.
        typ(dopravce, QStringLiteral("Dopravce"), ns)
            .s("CisloVodniLeteckeZasilky").s("CisloZelezVagonu").e("DruhDopravy", cDruhDopravy, V::Req)
            .s("Ico", V::ReqNil).s("Nazev", V::ReqNil).s("Obec", V::ReqNil).i("PoradoveCislo", V::Req)
            .s("Psc", V::ReqNil).s("RCNavesu").s("RZPrivesu").s("RZTaznehoVozu").s("Telefon", V::ReqNil)
            .s("Ulice", V::ReqNil).s("Zuj", V::ReqNil);
        // A document is an object with its name as the only member in a request, while the detail
        // answer gives PripojeneDoklady as a plain list of strings.
        typ(doklad, QStringLiteral("PripojenyDoklad"), ns).s("Nazev", V::ReqNil);
    }

    // A sheet request: announce (H), correction (K) or replacement (O).
    void list(const QString& trida, const QString& xml, const QString& ns, const QString& ucastnik,
              const QString& misto, const QString& dopravce, const QString& doklad) {
        // The variant is told from the namespace key alone. The times are V::ReqNil in H and O but
        // V::OptNil in K; the dates are V::Req in H and K but V::ReqNil in O.
        const bool oprava = ns == QLatin1String("K");
        const bool nahrada = ns == QLatin1String("O");
        B b = typ(trida, xml, ns);
        b.dt("CasPredaniDopravci", oprava ? V::OptNil : V::ReqNil)
            .dt("CasPrevzetiPrijemcem", oprava ? V::OptNil : V::ReqNil)
            .dt("DatumPredaniDopravci", nahrada ? V::ReqNil : V::Req)
            .dt("DatumPrevzetiPrijemcem", nahrada ? V::ReqNil : V::Req)
            .lo("Dopravci", dopravce, "Dopravce", ns, V::ReqNil);
        // An announcement has no number yet, so Icol exists only in K and O. It is added at this
        // point because it sorts between Dopravci and KyvadlovaPreprava.
        if (ns != QLatin1String("H")) b.s("Icol", V::ReqNil);
        b.b("KyvadlovaPreprava", V::Req)
            .lo("MistaNakladky", misto, "MistoNakladky", ns, V::ReqNil)
            .o("Odesilatel", ucastnik, V::ReqNil)
            .s("OdesilatelOrpKod")
            .e("OdesilatelTyp", cTypOdesilatele, V::Req);
        // A correction does not state the announcing side. In the other two variants the member
        // must come here, after OdesilatelTyp and before PocetPreprav.
        if (!oprava) b.e("Ohlasovatel", cStranaOhlasovatele, V::Req);
        b.sh("PocetPreprav").s("Poznamka").o("Prijemce", ucastnik, V::ReqNil)
            .lo("PripojeneDoklady", doklad, "PripojenyDoklad", ns, V::ReqNil);
    }

    // Fills the table once. The blocks may stand in any order, since references go through def();
    // the members inside a chain may not. The numbers in the block comments are the positions of
    // the operations in SepnoOperace().
    Tabulky() {
        typ("KeyValueOfstringstring", "KeyValueOfstringstring", "Arr").s("Key", V::ReqNil).s("Value", V::ReqNil);

        // 0 Info
        typ("InfoInput2", "InfoInput", "B");
        // After the base members this answer adds only the two version texts.
        odpoved("InfoResponse2", "InfoResponse", "C").s("VerzeAplikace").s("VerzeSluzby");

        // 1 SeznamPreprav
        typ("SeznamPrepravInput2", "SeznamPrepravInput", "D")
            .dt("DatumOhlaseniDo").dt("DatumOhlaseniOd").dt("DatumPredaniDopravciDo").dt("DatumPredaniDopravciOd")
            .dt("DatumPrevzetiPrijemcemDo").dt("DatumPrevzetiPrijemcemOd").s("IcoDopravce").s("IcoMistaNakladky")
            .s("IcoOdesilatele").s("IcoPrijemce").s("IcpMistaNakladky").s("IcpOdesilatele").s("IcpPrijemce")
            .s("IczMistaNakladky").s("IczOdesilatele").s("IczPrijemce").s("InformacniSystemNazev")
            .ls("KatalogovaCisla").b("KyvadlovaPreprava").s("OhlasovatelUzivatel").s("OhlasovatelUzivatelJmeno")
            .l("PocetDni").i("PocetZaznamuNaStrance", V::Req).s("Poznamka").b("PrekroceniLhuty").li("StavPrepravy")
            .ls("Stitek").i("Stranka", V::Req);
        // One row of the list. StavPrepravyId is Long here but Int in PrepravaDetail2, so the two
        // answers cannot share one definition of it.
        typ("PrepravaSeznam2", "PrepravaSeznam", "E")
            .dt("DatumOhlaseni").dt("DatumPosledniOpravy").dt("DatumPotvrzeni").dt("DatumPredaniDopravci")
            .dt("DatumPrevzetiPrijemcem").dt("DatumStornovani").dt("DatumZruseni").s("IcoOdesilatele")
            .s("IcoPrijemce").s("Icol").s("IcpOdesilatele").s("IcpPrijemce").s("IczOdesilatele").s("IczPrijemce")
            .s("NazevOdesilatele").s("NazevPrijemce").s("OdesilatelZuj").s("PrijemceZuj").l("StavPrepravyId", V::Opt)
            .s("StavPrepravyNazev").ls("Stitky").e("StranaOhlasovatele", cStranaOhlasovatele, V::Opt);
        // Type and item share namespace E; the list member is called Preprava in the singular
        // although it holds many rows.
        odpoved("SeznamPrepravResponse2", "SeznamPrepravResponse", "E")
            .lo("Preprava", "PrepravaSeznam2", "PrepravaSeznam", "E");

        // 2 DetailPrepravy
        typ("DetailPrepravyInput2", "DetailPrepravyInput", "F").s("Icol", V::ReqNil).s("InformacniSystemNazev");
        // All nine members are V::OptNil, where the participant of a request has V::ReqNil on all
        // but Icp and Icz. An answer with gaps is thus still described by the table.
        typ("UcastnikPrepravyModel8", "UcastnikPrepravyModel", "G")
            .s("Ico").s("Icp").s("Icz").s("Nazev").s("Obec").s("Psc").s("Telefon").s("Ulice").s("Zuj");
        // Has no Nazev, unlike the waste of the requests: a name sent with an announcement has no
        // member to come back in.
        typ("Odpad8", "Odpad", "G").s("KatalogoveCislo").s("Kategorie").dec("Mnozstvi").i("PocetKusu")
            .i("PoradoveCislo", V::Opt);
        // Nests its wastes as the request does, but with the answer's own Odpad8 in namespace G.
        typ("MistoNakladky8", "MistoNakladky", "G")
            .s("Ico").s("Icp").s("Icz").s("Nazev").s("Obec").lo("Odpady", "Odpad8", "Odpad", "G")
            .i("PoradoveCislo", V::Opt).s("Psc").s("Ulice").s("Zuj");
        typ("Dopravce8", "Dopravce", "G")
            .s("CisloVodniLeteckeZasilky").s("CisloZelezVagonu").e("DruhDopravy", cDruhDopravy, V::Opt).s("Ico")
            .s("Nazev").s("Obec").i("PoradoveCislo", V::Opt).s("Psc").s("RCNavesu").s("RZPrivesu")
            .s("RZTaznehoVozu").s("Telefon").s("Ulice").s("Zuj");
        // The alphabetical order goes by character code, capitals first: ICOLNahradni and
        // ICOLStornovane stand before Icol. Sorting without regard to case would put Icol first
        // and break the schema order.
        typ("PrepravaDetail2", "PrepravaDetail", "G")
            .dt("CasPredaniDopravci").dt("CasPrevzetiPrijemcem").dt("DatumCasZmena").dt("DatumOhlaseni")
            .dt("DatumPosledniOpravy").dt("DatumPotvrzeniPrijemcem").dt("DatumPredaniDopravci")
            .dt("DatumPrevzetiPrijemcem").dt("DatumStornovani").dt("DatumZruseni")
            .lo("Dopravci", "Dopravce8", "Dopravce", "G").s("ICOLNahradni").s("ICOLStornovane").s("Icol")
            .b("KyvadlovaPreprava", V::Opt).lo("MistaNakladky", "MistoNakladky8", "MistoNakladky", "G")
            .b("Nahradni", V::Opt).o("Odesilatel", "UcastnikPrepravyModel8").s("OdesilatelOrpKod")
            .e("OdesilatelTyp", cTypOdesilatele, V::Opt).sh("PocetPreprav").s("Poznamka")
            .o("Prijemce", "UcastnikPrepravyModel8").ls("PripojeneDoklady").i("StavPrepravyId", V::Opt)
            .s("StavPrepravyNazev").ls("Stitky").e("StranaOhlasovatele", cStranaOhlasovatele, V::Opt);
        // Preprava keeps the default V::OptNil, so an answer may carry only the base members, such
        // as an error without a sheet.
        odpoved("DetailPrepravyResponse2", "DetailPrepravyResponse", "G").o("Preprava", "PrepravaDetail2");

        // 3, 4 OhlaseniPrepravy and its dry run
        castiListu("H", "UcastnikPrepravyModel7", "MistoNakladky7", "Odpad7", "Dopravce5", "PripojenyDoklad6");
        // The class names must be those given to castiListu() just above. A differing name would
        // bring no error, only a part without members from def().
        list("OhlaseniPrepravyInput2", "OhlaseniPrepravyInput", "H", "UcastnikPrepravyModel7", "MistoNakladky7",
             "Dopravce5", "PripojenyDoklad6");
        odpoved("OhlaseniPrepravyResponse2", "OhlaseniPrepravyResponse", "I")
            .dt("DatumOhlaseni").kv("Errors").s("Icol").kv("Warnings");
        // The answer of both dry runs, operations 4 and 6. It has no Icol and no date, which the
        // real announcement and correction return.
        odpoved("KontrolaResponse2", "KontrolaResponse", "J").kv("Errors").kv("Warnings");

        // 5, 6 OpravaOhlasenePrepravy and its dry run
        castiListu("K", "UcastnikPrepravyModel6", "MistoNakladky6", "Odpad6", "Dopravce7", "PripojenyDoklad5");
        list("OpravaOhlasenePrepravyInput2", "OpravaOhlasenePrepravyInput", "K", "UcastnikPrepravyModel6",
             "MistoNakladky6", "Dopravce7", "PripojenyDoklad5");
        // The same shape as the answer to an announcement, with DatumOpravy in place of
        // DatumOhlaseni and in namespace L.
        odpoved("OpravaOhlasenePrepravyResponse2", "OpravaOhlasenePrepravyResponse", "L")
            .dt("DatumOpravy").kv("Errors").s("Icol").kv("Warnings");

        // 7 ZruseniOhlasenePrepravy
        typ("ZruseniOhlasenePrepravyInput2", "ZruseniOhlasenePrepravyInput", "M")
            .e("Duvod", cDuvodZruseni, V::Req).s("Icol", V::ReqNil).s("Komentar");
        // Returns the time of the cancellation but no Icol, unlike the announcement and the
        // correction.
        odpoved("ZruseniOhlasenePrepravyResponse2", "ZruseniOhlasenePrepravyResponse", "N")
            .dt("DatumACasZruseni").kv("Errors").kv("Warnings");

        // 8 StornoOhlasenePrepravy
        castiListu("O", "UcastnikPrepravyModel5", "MistoNakladky5", "Odpad5", "Dopravce6", "PripojenyDoklad4");
        // The replacement sheet sent along with a storno. It is a full sheet request of variant O,
        // so it has both Icol and Ohlasovatel.
        list("PrepravaDetailStorno2", "PrepravaDetailStorno", "O", "UcastnikPrepravyModel5", "MistoNakladky5",
             "Dopravce6", "PripojenyDoklad4");
        {
            B b = typ("StornoData2", "StornoData", "O");
            // A list of enumeration values has no shortcut in B: the member is added as a list
            // that carries the permitted values, and its items are described by hand below.
            b.clen("Duvod", T::List, V::ReqNil, &cStornoDuvod);
            TSepnoClen& c = b.t->Cleny.last();
            // The item settings have to come before the next members are added, because appending
            // to Cleny may move the element this reference points to.
            c.Polozka = T::Enum;
            c.PolozkaNazev = QStringLiteral("PrepravaStornoDuvod");
            c.PolozkaNs = QStringLiteral("O");
            b.s("Komentar", V::ReqNil).b("SNahradou", V::ReqNil);
        }
        // Both parts are V::ReqNil: the replacement sheet has its element even for a storno
        // without one, and SNahradou in StornoData2 tells the two cases apart.
        typ("StornoOhlasenePrepravyInput2", "StornoOhlasenePrepravyInput", "O")
            .o("Preprava", "PrepravaDetailStorno2", V::ReqNil).o("Storno", "StornoData2", V::ReqNil);
        odpoved("StornoOhlasenePrepravyResponse2", "StornoOhlasenePrepravyResponse", "P")
            .dt("DatumACasStorna").kv("Errors").kv("Warnings");

        // 9 PotvrzeniOhlasenePrepravy
        typ("PotvrzeniOhlasenePrepravyInput2", "PotvrzeniOhlasenePrepravyInput", "Q").s("Icol", V::ReqNil);
        // Mirrors the answers to a cancellation and a storno, with only the name of the time
        // member differing.
        odpoved("PotvrzeniOhlasenePrepravyResponse2", "PotvrzeniOhlasenePrepravyResponse", "R")
            .dt("DatumACasPotvrzeni").kv("Errors").kv("Warnings");

        // 10 to 12: declared by the interface, called by nothing.
        typ("StazeniOhlasovacihoListuInput2", "StazeniOhlasovacihoListuInput", "S")
            .s("Icol", V::ReqNil).s("InformacniSystemNazev");
        // The sheet itself arrives as a String member, so the table says nothing about how its
        // content is encoded.
        odpoved("StazeniOhlasovacihoListuResponse2", "StazeniOhlasovacihoListuResponse", "T").s("OhlasovaciList");
        // StavPrepravy is a single Int here, whereas the filter of SeznamPreprav takes a list of
        // them.
        typ("SeznamZmenenychInput2", "SeznamZmenenychInput", "U")
            .dt("DatumCas", V::Req).s("InformacniSystemNazev").i("StavPrepravy");
        // ICOL is a list of strings in spite of its singular name, and in capitals, unlike the
        // Icol members elsewhere.
        odpoved("SeznamZmenenychResponse2", "SeznamZmenenychResponse", "V").kv("Errors").ls("ICOL").kv("Warnings");
        typ("UpravaStitkuInput2", "UpravaStitkuInput", "W").s("Icol", V::ReqNil).ls("Stitky");
        // Returns Stitky as a list of strings, the same form in which the request sends them.
        odpoved("UpravaStitkuResponse2", "UpravaStitkuResponse", "X").dt("DatumACasZmeny").ls("Stitky");
    }
};

const Tabulky& tabulky() {
    // Built at the first call and never deleted, so the pointers handed out by SepnoTyp stay valid
    // until the process ends. The initialisation of a local static also keeps two threads from
    // building it twice.
    static const Tabulky* t = new Tabulky;
    return *t;
}

}  // namespace

// Turns the short keys used in the tables into full namespaces. The version part differs from key
// to key, even within one operation: the storno request O has ver01_05 and its answer P has
// ver01_02. Entries must therefore not be derived from one another, and since XML compares
// namespaces character by character, their letter case matters too.
QString SepnoNamespace(const QString& pKlic) {
    static const QHash<QString, QString> clr = {
        {"A", "Tolmark.Vudad.WS.Model.ver01_04.DTO"},
        {"B", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.Info"},
        {"C", "Tolmark.Vudad.Ws.Model.DTO"},
        {"D", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.SeznamPreprav"},
        {"E", "Tolmark.Vudad.Ws.Model.DTO.SeznamPreprav"},
        {"F", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.DetailPrepravy"},
        {"G", "Tolmark.Vudad.Ws.Model.ver01_05.DTO.DetailPrepravy"},
        {"H", "Tolmark.Vudad.Ws.Model.ver01_05.DTO.OhlaseniPrepravy"},
        {"I", "Tolmark.Vudad.Ws.Model.DTO.OhlaseniPrepravy"},
        {"J", "Tolmark.Vudad.Ws.Model.DTO.Validace"},
        {"K", "Tolmark.Vudad.Ws.Model.ver01_05.DTO.OpravaOhlasenePrepravy"},
        {"L", "Tolmark.Vudad.Ws.Model.DTO.OpravaOhlasenePrepravy"},
        {"M", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.ZruseniOhlasenePrepravy"},
        {"N", "Tolmark.Vudad.Ws.Model.DTO.ZruseniOhlasenePrepravy"},
        {"O", "Tolmark.Vudad.Ws.Model.ver01_05.DTO.StornoOhlasenePrepravy"},
        {"P", "Tolmark.Vudad.Ws.Model.ver01_02.DTO.StornoOhlasenePrepravy"},
        {"Q", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.PotvrzeniOhlasenePrepravy"},
        {"R", "Tolmark.Vudad.Ws.Model.DTO.PotvrzeniOhlasenePrepravy"},
        {"S", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.StazeniOhlasovacihoListuPrepravy"},
        {"T", "Tolmark.Vudad.Ws.Model.DTO.StazeniOhlasovacihoListuPrepravy"},
        {"U", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.SeznamZmenenych"},
        {"V", "Tolmark.Vudad.Ws.Model.DTO.SeznamZmenenych"},
        {"W", "Tolmark.Vudad.Ws.Model.ver01_04.DTO.UpravaStitku"},
        {"X", "Tolmark.Vudad.Ws.Model.DTO.UpravaStitku"},
        {"Y", "Tolmark.Framework.Factory.Web.Services.Wcf"},
        {"Z1", "Tolmark.Vudad.WS.Model"},
        {"Z2", "Tolmark.Vudad.Api.ViewModels.Enums"},
        {"Z3", "Tolmark.Vudad.Api.Models.DTO.PrepravaDetail"},
    };
    // These two keys are settled before the lookup because their namespaces do not begin with the
    // data contract prefix added below.
    if (pKlic == QLatin1String("Arr")) return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    if (pKlic == QLatin1String("Sluzba")) return SepnoSluzbaNs();
    auto it = clr.constFind(pKlic);
    // An unknown key gives an empty string and not the bare prefix, so the caller can tell it from
    // a real namespace.
    return it == clr.constEnd() ? QString() : QStringLiteral("http://schemas.datacontract.org/2004/07/") + it.value();
}

// Expects the class name with its number, such as Odpad7; the XML name Odpad is not a key and
// gives nullptr.
const TSepnoTypDef* SepnoTyp(const QString& pTrida) { return tabulky().Typy.value(pTrida, nullptr); }

// Links each operation to the class names of its request and answer, which SepnoTyp resolves. The
// position is the operation's number, 0 for Info to 12 for UpravaStitku, so a new entry belongs at
// the end. A dry run shares the request type of the real call: entries 3 and 4 both take
// OhlaseniPrepravyInput2 and differ only in the answer.
const QList<TSepnoOperace>& SepnoOperace() {
    static const QList<TSepnoOperace> ops = {
        {"Info", "InfoInput2", "InfoResponse2"},
        {"SeznamPreprav", "SeznamPrepravInput2", "SeznamPrepravResponse2"},
        {"DetailPrepravy", "DetailPrepravyInput2", "DetailPrepravyResponse2"},
        {"OhlaseniPrepravy", "OhlaseniPrepravyInput2", "OhlaseniPrepravyResponse2"},
        {"KontrolaOhlaseniPrepravy", "OhlaseniPrepravyInput2", "KontrolaResponse2"},
        {"OpravaOhlasenePrepravy", "OpravaOhlasenePrepravyInput2", "OpravaOhlasenePrepravyResponse2"},
        {"KontrolaOpravyOhlasenePrepravy", "OpravaOhlasenePrepravyInput2", "KontrolaResponse2"},
        {"ZruseniOhlasenePrepravy", "ZruseniOhlasenePrepravyInput2", "ZruseniOhlasenePrepravyResponse2"},
        {"StornoOhlasenePrepravy", "StornoOhlasenePrepravyInput2", "StornoOhlasenePrepravyResponse2"},
        {"PotvrzeniOhlasenePrepravy", "PotvrzeniOhlasenePrepravyInput2", "PotvrzeniOhlasenePrepravyResponse2"},
        {"StazeniOhlasovacihoListu", "StazeniOhlasovacihoListuInput2", "StazeniOhlasovacihoListuResponse2"},
        {"SeznamZmenenych", "SeznamZmenenychInput2", "SeznamZmenenychResponse2"},
        {"UpravaStitku", "UpravaStitkuInput2", "UpravaStitkuResponse2"},
    };
    return ops;
}
