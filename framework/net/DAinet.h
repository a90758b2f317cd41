// DAinet: internet, mail and map links.
//
// Opening files and addresses with the desktop's programs, an address search on a
// web map, mail through the desktop's mail program (xdg-email; the mailto address
// as fallback), the SMTP account test and sending through libcurl, downloads with
// progress, the online and address tests, and the e-mail address checks.
#pragma once

#include <atomic>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QIODevice;

namespace DAinet {

// Opens a file, folder or web address with the desktop's program for it (the
// browser, the mail client for "mailto:", the file manager for a folder). Nothing is
// reported when it cannot be opened; the result only tells whether it was handed on.
bool DA_ShellOpen(const QString& pPath);

// When set, DA_ShellOpen hands its address here instead of to the desktop (tests
// take the addresses the programs would open). Empty at start.
using TDAShellOpenHook = std::function<bool(const QUrl& pUrl)>;
extern TDAShellOpenHook DA_ShellOpenHook;

// The address DA_ShellOpen hands on: a text with a scheme ("https://...",
// "mailto:...", "file:...") as it is, an existing or absolute local path as a file
// address, anything else ("www.example.cz") as the desktop would read a typed address.
QUrl DA_ShellOpenUrl(const QString& pPath);

// A value for QUrlQuery::addQueryItem, which takes values partly encoded: "%" and
// "+" (a blank for web servers) come out encoded.
QString DA_UrlQueryValue(QString pValue);

// --- Map ---------------------------------------------------------------------

// The web map whose search page "/zakladni?q=..." the address search opens
// (default "https://mapy.cz").
extern QString DA_MapServiceAddress;
// The search text: the municipality without "(nečleněné město)", the street and
// the post code, the non-empty ones joined by ", ".
QString DA_AddressOnMapText(const QString& pObec, const QString& pUlice, const QString& pPsc);
// The search page for that text (its query encoded); empty for an empty text.
QUrl DA_AddressOnMapUrl(const QString& pObec, const QString& pUlice, const QString& pPsc);
void DA_ShowAddressOnMap(const QString& pObec, const QString& pUlice, const QString& pPsc);

class TDASystem {
  public:
    // Expands "%NAME%", "$NAME" and "${NAME}" by the environment; a variable that is
    // not set stays as written. False (pValue unchanged) for an empty text.
    static bool p_ExpandEnvironmentVar(QString& pValue);
};

// --- Mail through the desktop's mail program ------------------------------------

// One mail program of the desktop: a desktop entry that handles "mailto:".
struct TMapiClient {
    QString ClientName;  // its name
    QString ClientPath;  // the program it runs
    QString RegKeyName;  // the desktop entry ("thunderbird.desktop")
    bool Valid = false;  // the program is there
    bool IsDefault = false;
};
using TMapiClientsArray = QList<TMapiClient>;

// The desktop's mail programs, the default one marked; true when mail can be handed
// to one of them (xdg-email is there and a valid program).
bool DA_GetMapiClients(TMapiClientsArray& pClients);
// Nothing to register on this system; true.
bool DA_MapiEnsureRegistry();

// The program that hands a message to the mail program (default "xdg-email").
extern QString DA_MailProgram;

// Result codes of a send (those of Simple MAPI): 0 sent (handed to the mail
// program), 1 cancelled, 2 no mail program, 11 attachment missing, ...
QString DA_MapiErrorText(int pCode);
void DA_ShowMapiResult(int pCode);

// The arguments for the mail program: subject, body, each attachment, recipient.
QStringList DA_MailProgramArguments(const QString& pAddress, const QString& pName, const QString& pSubject,
                                    const QString& pBody, const QStringList& pFiles);

bool DA_SendMail(const QString& pAddress, const QString& pName, const QString& pSubject, const QString& pBody,
                 const QString& pAttachment, bool pShowResult, bool pShowDialog);
bool DA_SendMailFiles(const QString& pAddress, const QString& pName, const QString& pSubject,
                      const QString& pBody, const QStringList& pFiles, const QString& pProfile,
                      const QString& pPassword, bool pShowResult, bool pShowDialog);
// The mailto address with every part encoded (line breaks "%0D%0A", blanks "%20").
QUrl DA_MailToUrl(const QString& pAddress, const QString& pSubject, const QString& pBody,
                  const QString& pAttachment);
bool DA_SendMailTo(const QString& pAddress, const QString& pSubject, const QString& pBody,
                   const QString& pAttachment);

// --- SMTP ------------------------------------------------------------------------

enum TSmtpCipherType { sctNone, sctSSL, sctTLS };

// The SMTP client: sctNone plain, sctSSL TLS from the start, sctTLS TLS after
// STARTTLS (required). With TLS the server's certificate and name are always
// verified, against the system's CA store or CaFile.
class TDASmtpClient {
  public:
    TDASmtpClient(const QString& pHost, const QString& pLogin, const QString& pPassword, TSmtpCipherType pCipher,
                  quint16 pPort);

    QString Host, Login, Password;
    TSmtpCipherType Cipher;
    quint16 Port;
    QString CaFile;  // trusted CA certificates (PEM); empty: the system store
    int ConnectTimeoutMs = 20000;
    int ReadTimeoutMs = 20000;   // no byte from the server for that long
    // The whole session: a server that drips its answers cannot hold the caller longer.
    int TotalTimeoutMs = 60000;
    int SendTimeoutMs = 600000;  // the whole sending of one message with its attachments
    // Called while the session runs (about once a second at least); false cancels it.
    std::function<bool()> OnPoll;

    // Connects and logs in (no login without a user name). Connected tells whether
    // the server was reached (and TLS set up); the result whether everything
    // succeeded. Error gets the reason in Czech (refused connection, unknown host,
    // time-out, TLS, refused login, refused address ...).
    bool ConnectAndAuthenticate(bool& pConnected, QString& pError);

    struct TMessage {
        QString From;
        QStringList To;
        QStringList Bcc;  // hidden copies: recipients that no header names
        QString Subject;
        QString Body;
        QStringList Attachments;  // file paths
    };
    // Sends one message (UTF-8, attachments as MIME parts); false with Error.
    bool Send(const TMessage& pMessage, QString& pError);

    // The URL libcurl is given ("smtp://host:port" or "smtps://...").
    QString Url() const;
};

// The CA file new SMTP clients trust (empty: the system store); tests set their CA.
extern QString DA_SmtpCaFile;

std::unique_ptr<TDASmtpClient> DA_CreateSmtpClient(const QString& pHost, const QString& pLogin,
                                                   const QString& pPassword, TSmtpCipherType pCipher,
                                                   quint16 pPort);
// Connects and logs in; the message lists what happened, lines joined by CR LF.
bool DA_TestSmtpAccount(const QString& pHost, const QString& pLogin, const QString& pPassword, quint16 pPort,
                        TSmtpCipherType pCipher, QString& pMessage, bool pAllowEmptyLogin);

// --- Downloads ---------------------------------------------------------------------

// Progress of a download: percentage, bytes so far, total (-1 when unknown).
using TDownloadProgress = std::function<void(int pPercent, qint64 pReceived, qint64 pTotal)>;
// The percentage shown for a count: 0 without a total, else rounded (halves to
// even) and at most 100.
int DA_DownloadPercent(qint64 pReceived, qint64 pTotal);

// The CA file downloads trust besides nothing else (empty: the system store).
extern QString DA_DownloadCaFile;
// The overall limit of a download whose caller sets none (two minutes), so that a server
// that drips its answer cannot keep the caller waiting for ever.
extern int DA_DownloadTotalTimeoutMs;

// The largest download whose caller sets no bound of its own (1 GB).
extern qint64 DA_DownloadMaxBytes;

// The download is written to pStream as it arrives (never held whole in memory) and ends
// at pMaxBytes (above 0; else DA_DownloadMaxBytes): a caller bounds it by what it
// downloads. What was written before a failure stays in pStream: the caller discards it
// (a QSaveFile not committed, DA_DownloadFile removes its file).
// pTotalTimeoutMs above 0 bounds the whole download (a silent background check that
// must end sooner); 0: DA_DownloadTotalTimeoutMs. pCancel, when given, ends the download
// within a second of being set (from any thread; false is the result then).
bool DA_DownloadToStream(const QString& pUrl, QIODevice& pStream, bool pSilent,
                         const TDownloadProgress& pProgress = nullptr, int pTotalTimeoutMs = 0,
                         const std::atomic<bool>* pCancel = nullptr, qint64 pMaxBytes = 0);
// The file is written anew; false when it is not there afterwards (a failed download removes it).
bool DA_DownloadFile(const QString& pUrl, const QString& pFileName, bool pSilent,
                     const TDownloadProgress& pProgress = nullptr, qint64 pMaxBytes = 0);
// The "Content-Length" the server announces; -1 when none or on any failure.
qint64 DA_GetUrlContentLength(const QString& pUrl);
// True when the computer has a network connection that is up (not only loopback).
bool DA_IsInternetConnected();
// True when the address answers with at least one byte.
bool DA_UrlResponds(const QString& pUrl);

// --- E-mail addresses ----------------------------------------------------------------

bool DA_IsValidEmail(const QString& pAddress);
// Addresses separated by "," or ";" (blanks removed); true when all are valid.
bool DA_CheckEmailList(const QString& pList);

}  // namespace DAinet
