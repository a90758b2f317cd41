// uSepnoZpravy: the messages of the SEPNO web service (ISepno) and their XML form.
//
// Every request and response type of the service is one row of the type tables
// (uSepnoTabulky.cpp): its class, XML type, namespace key and members in schema order,
// each member with its type, occurrence and, for parts and lists, the type of its items.
// A message is a TSepnoZprava of such a type; a member counts as assigned once a value
// (an empty text, 0 and nil included) was set, and an optional member is sent only then.
//
//     auto in = TSepnoZprava::Novy("PotvrzeniOhlasenePrepravyInput2");
//     in->SetText("Icol", icol);
//     const QByteArray envelope = SepnoZapisPozadavek("PotvrzeniOhlasenePrepravy", in.get());
//     QString chyba;
//     auto res = SepnoPrectiOdpoved("PotvrzeniOhlasenePrepravy", answer, &chyba);
//
// The writer qualifies every element itself: the operation, "input" and the result in
// the service namespace, a member in the namespace of the type that declares it, list
// items in the list's namespace, "int" and "string" items in the arrays namespace; the
// envelope is the SOAP client's (TSoapClient::WriteEnvelope, SOAP 1.1). The reader reads
// the body of an answer the SOAP client checked (namespace-aware, no document type, no
// entities, within its size and depth) through its reader (TSoapClient::ReadAnswerBody);
// it skips elements the tables lack.
//
// Times travel in the zone Europe/Prague, whatever the zone of the machine: every time
// this unit builds is a QDateTime of that zone (SepnoZona), never of the machine's zone,
// so a Prague time that the machine's zone skips in spring is kept. A local QDateTime
// that the program hands in (a column of the database) holds the Prague wall time in its
// date() and time().
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <optional>

enum class TSepnoTyp { String, Int, Short, Long, Boolean, DateTime, Decimal, Enum, Object, List };
enum class TSepnoVyskyt { Req, ReqNil, Opt, OptNil };

struct TSepnoTypDef;

struct TSepnoClen {
    QString Nazev;
    TSepnoTyp Typ = TSepnoTyp::String;
    TSepnoVyskyt Vyskyt = TSepnoVyskyt::Req;
    QString Ns;                            // namespace key of the declaring type
    const TSepnoTypDef* Objekt = nullptr;  // a part, or the items of a list of parts
    const QStringList* Vycet = nullptr;    // values of an enumeration (member or items)
    TSepnoTyp Polozka = TSepnoTyp::Object; // a list: the kind of its items
    QString PolozkaNazev;                  // a list: the item element name
    QString PolozkaNs;                     // a list: the namespace key of its items
    bool Nillable() const { return Vyskyt == TSepnoVyskyt::ReqNil || Vyskyt == TSepnoVyskyt::OptNil; }
    bool Povinny() const { return Vyskyt == TSepnoVyskyt::Req || Vyskyt == TSepnoVyskyt::ReqNil; }
};

struct TSepnoTypDef {
    QString Trida;   // "OhlaseniPrepravyInput2"
    QString XmlTyp;  // "OhlaseniPrepravyInput"
    QString Ns;      // namespace key
    QList<TSepnoClen> Cleny;
    const TSepnoClen* Clen(const QString& pNazev) const;
};

struct TSepnoOperace {
    QString Nazev;     // "OhlaseniPrepravy"
    QString Vstup;     // class of the input
    QString Vysledek;  // class of the result
};

// The namespace URI of a key ("A" ... "Z3", "Arr", "Sluzba").
QString SepnoNamespace(const QString& pKlic);
QString SepnoSluzbaNs();  // "http://tempuri.org/"
// The type of a class name, nullptr when the tables lack it.
const TSepnoTypDef* SepnoTyp(const QString& pTrida);
// The thirteen operations of ISepno in their order.
const QList<TSepnoOperace>& SepnoOperace();
const TSepnoOperace* SepnoOperaceDef(const QString& pNazev);
// The SOAPAction of an operation: "http://tempuri.org/ISepno/<operation>".
QString SepnoSoapAction(const QString& pOperace);

class TSepnoZprava;
class TSoapAnswer;
using TSepnoZpravaPtr = std::shared_ptr<TSepnoZprava>;

struct TSepnoHodnota {
    bool Nil = false;
    QString Text;                 // a scalar as on the wire
    TSepnoZpravaPtr Objekt;       // a part
    QList<TSepnoHodnota> Polozky; // a list
};

class TSepnoZprava {
  public:
    explicit TSepnoZprava(const TSepnoTypDef* pTyp);
    // A new message of the class; raises DAerror::Exception for an unknown class.
    static TSepnoZpravaPtr Novy(const QString& pTrida);
    const TSepnoTypDef* Typ() const { return FTyp; }

    bool Prirazeno(const QString& pClen) const { return FHodnoty.contains(pClen); }
    bool JeNil(const QString& pClen) const;
    const TSepnoHodnota* Hodnota(const QString& pClen) const;

    // Setters; a null text or an invalid time gives nil. An unknown member or a value
    // of another kind is a programming error (DAerror::Exception).
    void SetText(const QString& pClen, const QString& pText);
    void SetInt(const QString& pClen, qint64 pHodnota);
    void SetBool(const QString& pClen, bool pHodnota);
    void SetDateTime(const QString& pClen, const QDateTime& pCas);
    void SetDecimal(const QString& pClen, double pHodnota);
    void SetEnum(const QString& pClen, const QString& pHodnota);
    void SetNil(const QString& pClen);
    // A new part of the member's type, assigned to the member.
    TSepnoZpravaPtr NovyObjekt(const QString& pClen);
    // Assigns an empty list (sent as an empty element).
    void SetSeznam(const QString& pClen);
    // Appends an item (and assigns the list).
    TSepnoZpravaPtr PridejObjekt(const QString& pClen);
    void PridejText(const QString& pClen, const QString& pText);
    void PridejInt(const QString& pClen, qint64 pHodnota);

    // Getters: a null text, nullopt, an invalid time or nullptr when not assigned or nil.
    QString Text(const QString& pClen) const;
    std::optional<qint64> Int(const QString& pClen) const;
    std::optional<bool> Bool(const QString& pClen) const;
    QDateTime DateTime(const QString& pClen) const;
    TSepnoZpravaPtr Objekt(const QString& pClen) const;
    QList<TSepnoZpravaPtr> Objekty(const QString& pClen) const;
    QStringList Texty(const QString& pClen) const;

    // Used by the reader.
    void Nastav(const QString& pClen, const TSepnoHodnota& pHodnota) { FHodnoty.insert(pClen, pHodnota); }

  private:
    const TSepnoClen& Clen(const QString& pClen, std::initializer_list<TSepnoTyp> pTypy) const;
    const TSepnoTypDef* FTyp;
    QMap<QString, TSepnoHodnota> FHodnoty;
};

// The SOAP 1.1 envelope of a request; a null input travels as a nil "input".
QByteArray SepnoZapisPozadavek(const QString& pOperace, const TSepnoZprava* pVstup);
// The result of an answer envelope, read by the SOAP client's guards; nullptr with a
// Czech pChyba when the answer is no well-formed XML, carries a document type or an
// entity, lacks the result element, or is no SEPNO answer (its response or its result's
// members stand in a foreign namespace, so that no Code is read).
TSepnoZpravaPtr SepnoPrectiOdpoved(const QString& pOperace, const TSoapAnswer& pOdpoved, QString* pChyba = nullptr);
// The same for an answer that did not come through the SOAP client (checked here first,
// within the client's default size limit).
TSepnoZpravaPtr SepnoPrectiOdpoved(const QString& pOperace, const QByteArray& pOdpoved, QString* pChyba = nullptr);

// The zone of every SEPNO time: Europe/Prague.
const QTimeZone& SepnoZona();
// A Prague wall time as a time of the zone Europe/Prague, whole seconds; invalid when the
// wall time does not exist in Prague (the spring gap); the repeated autumn hour is taken
// at its first occurrence (+02:00).
QDateTime SepnoPrazskyCas(const QDate& pDatum, const QTime& pCas);
// A time of the program in the zone Europe/Prague: a local time as the Prague wall time
// it holds, a time of any other zone converted.
QDateTime SepnoVPraze(const QDateTime& pCas);
// Whether two times of the program show the same Prague wall time to the second (both
// invalid counts as the same).
bool SepnoStejnyCas(const QDateTime& pCas1, const QDateTime& pCas2);

// Times: Prague wall time out with the offset of that moment (the repeated autumn hour
// takes +02:00), whole seconds; empty for an invalid time or one Prague does not have.
QString SepnoXsDateTime(const QDateTime& pCas);
// In: a time with an offset ("Z" included) is that moment, a time without an offset is
// UTC; either is converted to Prague time (a time of SepnoZona); fractions of a second
// are dropped. Invalid for bad text.
QDateTime SepnoZXsDateTime(const QString& pText);
// Decimals: "." and no exponent out; read without a locale (0 for bad text).
QString SepnoXsDecimal(double pHodnota);
double SepnoZXsDecimal(const QString& pText);  // FromXSDecimal
