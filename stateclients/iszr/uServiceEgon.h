// uServiceEgon: the eGON services of the base registers (ROB persons, ROS legal persons,
// RUIAN addresses, RPP agendas, the asynchronous queue), called through the ISZR.
//
// Every service runs in one call frame: the service address of the environment, a new SOAP
// client with the client certificate, the request header ZadostInfo with a new request
// identifier, the requested data items, one access-log row per call, the display of a
// failed status, and the Czech diagnosis of a failure. Failures inside the frame never
// reach the caller: they are logged and shown, and the service returns no answer.
//
// Requests are written and answers read by the element names of the service schemas; an
// answer is kept as its XML document (TEgonOdpoved) and read by path.
#pragma once

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "DAiszr.h"
#include "Http.h"
#include "SoapClient.h"

// An answer of an eGON service: the document of its SOAP body's first element.
class TEgonOdpoved {
  public:
    TEgonOdpoved() = default;
    explicit TEgonOdpoved(const QDomElement& pRoot) : m_root(pRoot) {}

    bool IsNull() const { return m_root.isNull(); }
    QDomElement Root() const { return m_root; }
    // The element at a path of local names joined by "/" (from the root); null when absent.
    QDomElement Element(const QString& pPath) const { return Element(m_root, pPath); }
    QString Text(const QString& pPath) const { return Element(pPath).text().trimmed(); }
    static QDomElement Element(const QDomElement& pFrom, const QString& pPath);
    // The children of pFrom with the local name.
    static std::vector<QDomElement> Children(const QDomElement& pFrom, const QString& pName);

    // OdpovedInfo/Status/VysledekKod ("OK", "CHYBA", "VAROVANI").
    QString VysledekKod() const { return Text(QStringLiteral("OdpovedInfo/Status/VysledekKod")); }
    QString IszrZadostId() const { return Text(QStringLiteral("OdpovedInfo/IszrZadostId")); }

  private:
    QDomDocument m_doc;  // keeps the nodes alive
    QDomElement m_root;
    friend class TServiceEgon;
};

enum class TFormatAdresyType { POLOZKOVY, RADKOVY, VSECHNY };

// What the person query dialog asks.
struct TOsobaDotaz {
    QString Jmeno, Prijmeni;
    bool PodleData = true;      // birth date, else identity document
    QDate DatumNarozeni;
    int DokladDruh = 0;         // 0 identity card, 1 passport, 2 residence permit, 3 visa, 4 residence label
    QString DokladCislo;
};

// The request rewrite of the address-point search: the second version of its elements and
// schema names.
QByteArray IszrRuianRequestRewrite(const QByteArray& pRequest);

class TServiceEgon {
  public:
    static QString ServiceEgonTypeAsString(TServiceEgonType pService) { return ServiceEgonTypeName(pService); }
    // A new request identifier: 36 upper-case hexadecimal characters, 8-4-4-4-12.
    static QString NovyIdZadosti();
    // The document-kind codes in the order of the dialog's kinds, and the kind of a code.
    static QString DokladKod(int pDruh);
    static int DokladDruhZKodu(const QString& pKod);
    // The text of a kind as the user sees it ("Občanský průkaz" ...).
    static QString DokladNazev(int pDruh);

    // Legal person by IČO.
    static std::optional<TEgonOdpoved> E256(TIszrVolani* pVolani, const QString& pIco, bool pTest, bool pZobrazitDialog,
                                            bool pRozsireneUdaje);
    // Person by name and birth date or document. True when the query was made and a
    // person chosen; pOsoba and pAdresa are elements of answers kept in pOdpovedi.
    static bool E05(TIszrVolani* pVolani, const QString& pJmeno, const QString& pPrijmeni, const QString& pDokladTyp,
                    const QString& pDokladCislo, const QDate& pDatumNarozeni, QDomElement& pOsoba,
                    QDomElement& pAdresa, QDomElement& pMapaAifo, std::vector<TEgonOdpoved>& pOdpovedi,
                    bool pZobrazitDialog);
    static std::optional<TEgonOdpoved> E28(TIszrVolani* pVolani, const QString& pTypZmeny, const QDateTime& pOdCasu,
                                           qint64 pOdZaznamu, bool pZobrazitDialog);
    static std::optional<TEgonOdpoved> E258(TIszrVolani* pVolani, const QList<qint64>& pSeznamIco, bool pZobrazitDialog);
    static std::optional<TEgonOdpoved> E251(TIszrVolani* pVolani, qint64 pKodAdresnihoMista,
                                            TFormatAdresyType pFormatAdresy, bool pZobrazitDialog);
    static std::optional<TEgonOdpoved> E249a(TIszrVolani* pVolani, qint64 pKodAdresnihoMista);
    static std::optional<TEgonOdpoved> E99(TIszrVolani* pVolani);
    static std::optional<TEgonOdpoved> E100(TIszrVolani* pVolani, const QString& pTypSluzby, const QString& pIdDotazu,
                                            QString& pXml);
    static void E101(TIszrVolani* pVolani);
    static std::optional<TEgonOdpoved> E107(TIszrVolani* pVolani, bool pTest, bool pZobrazitDialog);
    static std::optional<TEgonOdpoved> E130(TIszrVolani* pVolani, bool pZobrazitDialog);

    // The AIFO of an element as hexadecimal text, through the answer's AIFO map.
    static QString AifoJakoText(const QDomElement& pAifo);

    // The query dialogs and the persons list, installed by the forms. Without them the
    // dialog counts as cancelled. The persons list gets the answer and hands back the
    // chosen person and its itemised address (read by the list through E251).
    inline static std::function<bool(QString& pIco)> IcoDialog;
    inline static std::function<bool(TOsobaDotaz& pDotaz)> OsobaDialog;
    inline static std::function<bool(const TEgonOdpoved& pOdpoved, TIszrVolani* pVolani, QDomElement& pOsoba,
                                     QDomElement& pAdresa)>
        SeznamObyvatel;
    // The transport settings of every call (the SOAP client's time-outs; tests give their
    // CA and shorter limits here).
    inline static net::Settings Transport = TSoapClient().Settings;

    // The Czech diagnosis of a failure (the message rules first, then the kind).
    static QString Diagnoza(const std::exception& E, const QString& pUrl);

  private:
    struct TVolani;
    static std::optional<TEgonOdpoved> p_Call(TIszrVolani* pVolani, TVolani& pCall);
};
