// uWSVudad: one object for one call of the SEPNO web service.
//
//     TParametryPripojeni p;
//     p.Url = adresa;
//     TWSPotvrzeniPrepravy ws(&p, icol);
//     ws.FConnectionCallback = [&](TStavKomunikace s, const QString& t) { ... };
//     if (ws.Run() && ws.FProbehloUspesne) ... ws.FDatum ...
//
// Run posts the request through the system's SOAP client (text/xml, the quoted
// SOAPAction) with the bearer token of the identity provider (kind SEPNO) added by the
// before-post handler, reads the answer by the message tables, judges Code, Error,
// Message, Errors and Warnings and reports progress through the callback, each step when
// it happens. Only https: addresses are taken. Time-outs: 30 s to connect and 30 s
// without a byte; while the caller's wait window shows, its cancel button ends the call.
//
// The XML log of a call is written only while the user's setting
// "\Software\TOLMARK\Sepno" "LogXml" is 1: the request and response bodies (no header,
// no token) into "<state>/Tolmark/Sepno", a folder of the user alone, one file per
// class ("TWSOhlaseniPrepravy_req.xml"), each 0600 and written under a temporary name.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "Http.h"
#include "uSepnoZpravy.h"
#include "uZruseniParams.h"

class TParametryPripojeni {
  public:
    QString Url;
    QString Login;
    QString Heslo;
    QString Popis;
    bool PovolZmenuPrihlaseni = false;
};

// The progress notices of a call, each when its step happens: skPripojeni before the
// request goes, skPripojeniOk and skOdesilani once the connection stands, skOdesilaniOk
// and skOdpoved once the request is sent, skOdpovedOk when the answer came; skCeka all
// through the call (at least about once a second), so that the window stays alive.
enum class TStavKomunikace {
    skNil, skErr, skPripojeni, skPripojeniOk, skOdesilani, skOdesilaniOk, skOdpoved, skOdpovedOk,
    skAdd, skAddLine, skChange, skCeka
};
using TWSConnectionCallback = std::function<void(TStavKomunikace pStav, const QString& pError)>;

class TWSVudad {
  public:
    explicit TWSVudad(TParametryPripojeni* pPripojeni);
    virtual ~TWSVudad();
    TWSVudad(const TWSVudad&) = delete;
    TWSVudad& operator=(const TWSVudad&) = delete;

    // True when the call completed without an exception; FProbehloUspesne tells
    // whether the operation succeeded.
    bool Run();

    TParametryPripojeni* FPripojeni;
    TWSConnectionCallback FConnectionCallback;
    bool FPostingDataFired = false;
    bool FReceivingDataFired = false;
    int FChyby = 0;
    int FVarovani = 0;
    bool FProbehloUspesne = false;
    QString FErrMsg;
    bool FNeniOpravneni = false;
    bool FTimeout = false;
    // The service answered with a success status but the answer could not be read.
    bool FOdpovedNeprectena = false;
    // The request may have reached SEPNO and no readable answer came: a cancel, a dropped
    // connection, a time-out after sending, an answer over the limit or unreadable. Only
    // a failure before anything was sent leaves it false.
    bool FVysledekNeznamy = false;
    // Whether the operation may have been done in SEPNO without the program knowing.
    bool VysledekNejisty() const { return FVysledekNeznamy; }
    // The first sentence of the warning of an unknown outcome, by what happened
    // ("Vypršel čas spojení se SEPNO!" for a time-out).
    QString DuvodNejistoty() const;

    // The name of the class (the XML log file).
    virtual QString NazevTridy() const = 0;

    // The Czech text of a failure: refused credentials, an address not found, the
    // service unavailable (with pUrl on a new line); other texts stay.
    static QString PrelozChybu(const QString& pText, const QString& pUrl);

    // Installation hooks. Transport settings after the defaults (tests give their CA);
    // the token source that adds the Authorization header (default: the shared token
    // service of the identity provider, kind SEPNO; nothing without one).
    static std::function<void(net::Settings&)> OnTransportSettings;
    static std::function<void(net::Headers&, const QString& pLogin, const QString& pHeslo)> OnToken;
    // The folder of the XML log (empty: the user's state folder); tests set their own.
    static QString LogDir;

  protected:
    virtual void ZavolejSluzbu();
    // Posts the request and reads the result; raises DAerror::Exception on failure.
    TSepnoZpravaPtr Volej(const QString& pOperace, const TSepnoZprava* pVstup);
    // Judges a response with its lists Errors and Warnings when its type has them.
    void VyhodnotOdpoved(const TSepnoZprava* pOdpoved);
    void OznamStav(TStavKomunikace pStav, const QString& pText = QString());
    void ChybaKomunikace(const QString& pText);

  private:
    void ZapisLog(const QString& pPripona, const QByteArray& pXml) const;
    QString FUrl;
    net::ErrorKind FDruhChyby = net::ErrorKind::Other;
};

class TWSInfoPrepravy : public TWSVudad {
  public:
    using TWSVudad::TWSVudad;
    QString NazevTridy() const override { return QStringLiteral("TWSInfoPrepravy"); }
    QString FVerzeAplikace, FVerzeSluzby;
  protected:
    void ZavolejSluzbu() override;
};

class TWSSeznamPreprav : public TWSVudad {
  public:
    TWSSeznamPreprav(TParametryPripojeni* pPripojeni, TSepnoZpravaPtr pInput);
    QString NazevTridy() const override { return QStringLiteral("TWSSeznamPreprav"); }
    TSepnoZpravaPtr FInput, FResponse;
  protected:
    void ZavolejSluzbu() override;
};

class TWSDetailPrepravy : public TWSVudad {
  public:
    TWSDetailPrepravy(TParametryPripojeni* pPripojeni, const QString& pIcol);
    QString NazevTridy() const override { return QStringLiteral("TWSDetailPrepravy"); }
    QString FIcol;
    TSepnoZpravaPtr FInput, FResponse;
    bool FError = false;
    QString FErrorText;
  protected:
    void ZavolejSluzbu() override;
};

class TWSOhlaseniPrepravy : public TWSVudad {
  public:
    TWSOhlaseniPrepravy(TParametryPripojeni* pPripojeni, TSepnoZpravaPtr pInput);
    QString NazevTridy() const override { return QStringLiteral("TWSOhlaseniPrepravy"); }
    QString GetIcol() const { return FIcol.trimmed(); }
    TSepnoZpravaPtr FInput, FResponse;
    QString FIcol;
    QDateTime FDatumOhlaseni;
  protected:
    void ZavolejSluzbu() override;
};

class TWSKontrolaOhlaseniPrepravy : public TWSVudad {
  public:
    TWSKontrolaOhlaseniPrepravy(TParametryPripojeni* pPripojeni, TSepnoZpravaPtr pInput);
    QString NazevTridy() const override { return QStringLiteral("TWSKontrolaOhlaseniPrepravy"); }
    TSepnoZpravaPtr FInput, FResponse;
  protected:
    void ZavolejSluzbu() override;
};

class TWSOpravaPrepravy : public TWSVudad {
  public:
    TWSOpravaPrepravy(TParametryPripojeni* pPripojeni, TSepnoZpravaPtr pInput);
    QString NazevTridy() const override { return QStringLiteral("TWSOpravaPrepravy"); }
    TSepnoZpravaPtr FInput;
    QDateTime FDatum;
  protected:
    void ZavolejSluzbu() override;
};

class TWSKontrolaOpravyPrepravy : public TWSVudad {
  public:
    TWSKontrolaOpravyPrepravy(TParametryPripojeni* pPripojeni, TSepnoZpravaPtr pInput);
    QString NazevTridy() const override { return QStringLiteral("TWSKontrolaOpravyPrepravy"); }
    TSepnoZpravaPtr FInput;
  protected:
    void ZavolejSluzbu() override;
};

class TWSVudadIcolDatum : public TWSVudad {
  public:
    TWSVudadIcolDatum(TParametryPripojeni* pPripojeni, const QString& pIcol);
    QString FIcol;
    QDateTime FDatum;  // invalid until set
  protected:
    // Calls pOperace with an input carrying Icol (filled further by pDoplnit) and keeps
    // pDatum of a successful answer.
    void VolejSIcol(const QString& pOperace, const QString& pDatum,
                    const std::function<void(TSepnoZprava&)>& pDoplnit = nullptr);
};

class TWSPotvrzeniPrepravy : public TWSVudadIcolDatum {
  public:
    using TWSVudadIcolDatum::TWSVudadIcolDatum;
    QString NazevTridy() const override { return QStringLiteral("TWSPotvrzeniPrepravy"); }
  protected:
    void ZavolejSluzbu() override;
};

class TWSZruseniPrepravy : public TWSVudadIcolDatum {
  public:
    TWSZruseniPrepravy(TParametryPripojeni* pPripojeni, const QString& pIcol, const TZruseniParams& pParams);
    QString NazevTridy() const override { return QStringLiteral("TWSZruseniPrepravy"); }
    TZruseniParams FParams;
  protected:
    void ZavolejSluzbu() override;
};

class TWSStornovaniPrepravy : public TWSVudadIcolDatum {
  public:
    TWSStornovaniPrepravy(TParametryPripojeni* pPripojeni, const QString& pIcol, bool pSNahradou);
    QString NazevTridy() const override { return QStringLiteral("TWSStornovaniPrepravy"); }
    bool FSnahradou;
    QString FKomentar;
    QStringList FDuvody;              // values of PrepravaStornoDuvod, in order
    TSepnoZpravaPtr FNahradniVUREV;   // PrepravaDetailStorno2 of a void with replacement
  protected:
    void ZavolejSluzbu() override;
};

enum class TUrlType { SepnoOstre, SepnoTest };

class TDAUrl {
  public:
    // The service address on the installation's production or test host
    // ("\Software\TOLMARK\Sepno" "HostOstre" / "HostTest") with the fixed path; false
    // when the host is not set.
    static bool p_GetSepnoUrl(TUrlType pTyp, QString& pUrl, bool pSilent = false);
    static QString Cesta() { return QStringLiteral("/ver01_06/Sepno_t.svc"); }
};
