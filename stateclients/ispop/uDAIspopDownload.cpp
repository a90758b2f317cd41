// TIspopImport: the Czech texts of the portal's errors, the connection test and the
// downloads of reports over the portal's REST API or its SOAP services.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DAwait.h"
#include "DACisla.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "fIspopImportFUrad.h"
#include "fIspopNedostupneInfo.h"
#include "uDAIspop.h"
#include "uGlobalEventHandler.h"
#include "uIspop2ResFunc.h"
#include "uIspopFilterDtoExtended.h"
#include "uIspopToken.h"

namespace uDAIspop {

using namespace uIspop2RestDef;
using uIspop2ResFunc::TIspop2ResFunc;
using uIspopFilterDtoExtended::TIspopFilterDtoExtended;

namespace {

// DAerror::Exception carries its text as a QString and is read through message(); other exceptions
// have just the bytes of what(), taken as UTF-8. Messages that are compared or shown in this file
// pass through here, so the Czech letters survive both kinds.
QString textOf(const std::exception& e) {
    if (const auto* d = dynamic_cast<const DAerror::Exception*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

// Picks the wording by the running program, because the place where the login is entered differs:
// no place is named for ProgIsOlm8NotObec, the subject's parameters for olm8exp.exe, the program's
// parameters otherwise.
QString spatneUdaje() {
    if (TGeh::ProgIsOlm8NotObec()) return QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo.");
    // applicationFilePath needs a living application object. Without one the name stays empty,
    // matches no executable and the general text is used.
    const QString exe = QCoreApplication::instance()
                            ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                            : QString();
    if (exe.compare(QLatin1String("olm8exp.exe"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo v parametrech subjektu.");
    return QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo v parametrech programu.");
}

// The wait window of a download, closed in every case.
struct TCekani {
    // May be called repeatedly to move the percentage. The flag is set after the window call, so
    // the destructor closes a window that was really asked for.
    void ukaz(quint8 pProcent) {
        DAwait::DA_WaitShow(QStringLiteral("Probíhá stahování hlášení..."), QString(), pProcent);
        otevreno = true;
    }
    // Runs on a normal return and during stack unwinding alike, so the download functions can
    // throw from any step without closing the window themselves.
    ~TCekani() {
        if (otevreno) DAwait::DA_WaitClose();
    }
    bool otevreno = false;
};

// The file of a download in the temporary folder; a name that normalises to nothing
// usable cannot be saved.
QString cilovySoubor(const QString& pJmeno) {
    // Normalising turns path separators into "_", so a file name sent by the portal cannot point
    // outside the temporary folder. "." and ".." consist of permitted characters and survive it,
    // hence the separate test.
    const QString jmeno = TIspopImport::NormalizeString(pJmeno);
    const QString dir = RIdiro::DA_GetTempDir();
    if (jmeno.isEmpty() || jmeno == QLatin1String(".") || jmeno == QLatin1String("..") || dir.isEmpty())
        throw DAerror::Exception(QStringLiteral("Chyba při ukládání souboru."));
    // The two texts are joined with no separator between them, so the directory text has to end
    // with one.
    return dir + jmeno;
}

// Truncate replaces an earlier download of the same name. The short-write test and the flush
// matter because QFile buffers: a full disk may show up at flush() and not at write().
void ulozBajty(const QString& pSoubor, const QByteArray& pData) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pData) != pData.size() || !f.flush())
        throw DAerror::Exception(QStringLiteral("Chyba při ukládání souboru.\r\n") + f.errorString());
}

// These texts are thrown as DAerror::Exception and reach the user through StahnoutHlaseni, which
// puts its own heading above them. Each names the step at which the chain from registration number
// to document broke off.
const QString kNenalezeno = QStringLiteral("Hlášení s daným evidenčním číslem nebylo nalezeno.");
const QString kBezCislaDokumentu = QStringLiteral("Hlášení s daným evidenčním číslem nemá vyplněno číslo dokumentu.");
const QString kBezDetailu =
    QStringLiteral("Detail hlášení se nepodařilo získat. Služba nevrátila očekávaný výsledek.");
const QString kBezXml = QStringLiteral("Detail hlášení neobsahuje odkaz na XML dokument.");

// Takes three calls: the registration number finds the list entry, its cisloDokumentu finds the
// detail, and the uuid of the XML reference finds the file data. pFilePath is set just before the
// file is written. Failures are thrown; a return means the file was saved.
bool stahnoutSoap(qint32 pEvidCislo, const QString& pIspopUrl, QString& pFilePath, TCekani& cekani) {
    // 300000 ms gives a call five minutes. The same transport settings serve both the list and the
    // detail service.
    const auto rio = TIspopImport::CreateHttpRio(&TIspopImport::IspopHttpRioBeforePost, 300000);
    QString cisloDokumentu;
    {
        uIspopSoap::THlaseniListService list(rio, pIspopUrl);
        TIspopFilterDtoExtended filtr;
        // One record on page 0 is enough, because the filter names a single registration number
        // and the code reads just the front entry.
        filtr.SetPocetZaznamuNaStrance(1);
        filtr.SetStrankaFiltru(0);
        filtr.SetCisloEvidencni(QString::number(pEvidCislo));
        cekani.ukaz(0);
        const auto vysledek = list.findByFilter(filtr);
        if (!vysledek || vysledek->hlaseniList.empty()) throw DAerror::Exception(kNenalezeno);
        cisloDokumentu = vysledek->hlaseniList.front().cisloDokumentu;
        // The detail service is asked by document number, so an entry without one ends the
        // download here with its own text.
        if (cisloDokumentu.isEmpty()) throw DAerror::Exception(kBezCislaDokumentu);
    }
    uIspopSoap::THlaseniDetailService detail(rio, pIspopUrl);
    cekani.ukaz(33);
    const auto d = detail.getHlaseniDetail(cisloDokumentu);
    if (!d) throw DAerror::Exception(kBezDetailu);
    bool nalezen = false;
    for (const auto& ref : d->fileReferenceList) {
        // A report can refer to several documents. The first of category XML_DATA is saved and the
        // loop then stops; later ones are not fetched.
        if (ref.kategorieDokumentu != QLatin1String("XML_DATA")) continue;
        nalezen = true;
        cekani.ukaz(66);
        const auto data = detail.getHlaseniFileData(d->cisloDokumentu, ref.uuidDokumentu);
        if (!data) throw DAerror::Exception(kBezDetailu);
        pFilePath = cilovySoubor(data->fileName);
        cekani.ukaz(99);
        ulozBajty(pFilePath, data->data);
        break;
    }
    if (!nalezen) throw DAerror::Exception(kBezXml);
    return true;
}

// REST counterpart of stahnoutSoap: registration number to document number, document number to
// workflow id, id to attachments, attachment uuid to file data. Failures are thrown, except for a
// missing workflow id, which returns false.
bool stahnoutRest(qint32 pEvidCislo, QString& pFilePath, TCekani& cekani) {
    cekani.ukaz(0);
    THlaseniWorkflowFilterDto filtr;
    filtr.Limit = 1;
    filtr.Offset = 0;
    filtr.DocumentDataFilter->EvidencniCislo = QString::number(pEvidCislo);
    const auto nalezena = TIspop2ResFunc::FindByFilter(filtr);
    if (!nalezena || nalezena->HlaseniWorkflowRootList.empty()) throw DAerror::Exception(kNenalezeno);
    const QString cisloDokumentu = nalezena->HlaseniWorkflowRootList.front()->DocumentData->DocumentSequenceNumber;
    if (cisloDokumentu.isEmpty()) throw DAerror::Exception(kBezCislaDokumentu);

    THlaseniWorkflowFilterDto filtr2;
    filtr2.Limit = 1;
    // The second search goes by document number instead of registration number. The workflow id
    // for the attachments is taken from this answer, not from the first one.
    filtr2.DocumentDataFilter->CisloDokumentuInList = {cisloDokumentu};
    const auto hlaseni = TIspop2ResFunc::FindByFilter(filtr2);
    std::unique_ptr<THlaseniAttachmentRootDto> prilohy;
    // An answer with no match or more than one leaves prilohy null, and the function then ends
    // with the missing-XML text below.
    if (hlaseni && hlaseni->HlaseniWorkflowRootList.size() == 1) {
        const QString id = TIspop2ResFunc::IdText(hlaseni->HlaseniWorkflowRootList.front()->HlaseniWorkflowId);
        // The id is a number turned into text, and "NAN" stands for one that was not filled in.
        // StahnoutHlaseni passes this false on without a message box.
        if (id.isEmpty() || id == QLatin1String("NAN")) return false;
        prilohy = TIspop2ResFunc::GetHlaseniAttachments(id);
        if (!prilohy) throw DAerror::Exception(kBezDetailu);
    }
    bool nalezen = false;
    if (prilohy) {
        for (const auto& p : prilohy->HlaseniAttachmentRootList) {
            // Attachments coded ORIGINAL are skipped; the first one with another code is the file
            // that gets saved.
            if (p->DocumentDataType->Code == QLatin1String("ORIGINAL")) continue;
            nalezen = true;
            const auto soubor = TIspop2ResFunc::GetFileMetaDataAndData(p->FileAttachment->FileUuid);
            if (!soubor) throw DAerror::Exception(kBezDetailu);
            pFilePath = cilovySoubor(p->FileAttachment->FileName);
            cekani.ukaz(99);
            // The data arrives as Base64 text and is decoded straight into the file. The catch
            // puts the saving error in front of the cause, matching the wording of ulozBajty.
            try {
                ZIRiraz::DA_Base64ToFile(soubor->Data, pFilePath);
            } catch (const std::exception& e) {
                throw DAerror::Exception(QStringLiteral("Chyba při ukládání souboru.\r\n") + textOf(e));
            }
            break;
        }
    }
    if (!nalezen) throw DAerror::Exception(kBezXml);
    return true;
}

}  // namespace

// For callers that need just the message box. The empty response means that the test for an
// exception name in the response cannot match; the tests on the exception's own text work as
// usual.
void TIspopImport::DoOnIspopConnectException(bool pShowMessages, const std::exception& pException,
                                             const QString& pIspopUrl) {
    QString text;
    bool spatne = false;
    DoOnIspopConnectException(pShowMessages, pException, pIspopUrl, QString(), text, spatne);
}

void TIspopImport::DoOnIspopConnectException(bool pShowMessages, const std::exception& pException,
                                             const QString& pIspopUrl, const QString& pResponse, QString& pOutMessage,
                                             bool& pNeplatnePrihlasovaciUdaje) {
    // The branches are tried from the most certain sign to the least: exception types first, then
    // known fragments of the text. Reordering them changes which message wins when a text fits
    // several.
    const QString msg = textOf(pException);
    const auto has = [&msg](const char* s) { return msg.contains(QString::fromUtf8(s), Qt::CaseInsensitive); };
    bool nedostupna = false;
    // Reset first, so that a caller's old value cannot be taken for a login failure. Two branches
    // set it: the login exception and the credentials or 401 texts.
    pNeplatnePrihlasovaciUdaje = false;
    if (dynamic_cast<const EIspopZpracovaniErrorExeption*>(&pException)) {
        // The text of this type is already meant for the user, so it skips the fragment tests,
        // even if it happens to contain something like "(401)".
        pOutMessage = msg;
    } else if (dynamic_cast<const uIspopToken::ELoginCredendialError*>(&pException)) {
        pOutMessage = msg;
        pNeplatnePrihlasovaciUdaje = true;
    } else if (has("access") && has("denied")) {
        pOutMessage = QStringLiteral("Přístup zamítnut.");
    } else if (msg.contains(QStringLiteral("</pre></p><p><b>note</b> <u>The full sta"))) {
        // This longer fragment also contains "The full sta", so it has to be tested before the
        // next branch. Its message offers two possible causes, and the bad-login flag therefore
        // stays false.
        pOutMessage = TGeh::ProgIsOlm8NotObec()
                          ? QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo. Je také "
                                           "možné, že se změnila webová služba ISPOP. Prosím, kontaktujte nás na "
                                           "hot-line, kde se pokusíme Váš problém s připojením k ISPOP vyřešit.")
                          : QStringLiteral("Pravděpodobně jste chybně zadali přihlašovací jméno nebo heslo v "
                                           "parametrech programu. Je také možné, že se změnila webová služba ISPOP. "
                                           "Prosím, kontaktujte nás na hot-line, kde se pokusíme Váš problém s "
                                           "připojením k ISPOP vyřešit.");
    } else if ((msg.contains(QStringLiteral("The full sta")) &&
                pResponse.contains(QStringLiteral("AuthenticationCredentialsNotFoundException"))) ||
               has("(401)") || has("ERROR: 401 ")) {
        pOutMessage = spatneUdaje();
        pNeplatnePrihlasovaciUdaje = true;
    } else if (has("hlaseni not found")) {
        pOutMessage = QStringLiteral("Hlášení nebylo nalezeno.");
    } else if (has("access violation")) {
        pOutMessage = QStringLiteral("Neznámá chyba.");
    } else if (has("Received content of invalid Content-Type") || has("file data not found")) {
        pOutMessage = QStringLiteral("Požadovaný dokument nebyl nalezen.");
    } else if (has("Server side error")) {
        pOutMessage = QStringLiteral("HTTP 500 - Chyba na straně serveru.");
    } else {
        pOutMessage = msg;
        // Nothing matched, so the portal is treated as unavailable: with messages on, the
        // information form opens with the address and the raw text instead of an error box.
        nedostupna = true;
    }
    if (!pShowMessages) return;
    // The wait window is closed before a form or box opens. With pShowMessages off it is left
    // alone, and the caller gets the text and the flag only.
    DAwait::DA_WaitClose();
    if (nedostupna)
        fIspopNedostupneInfo::TfrmIspopNedostupneInfo::OpenForm(pIspopUrl, msg);
    else
        RIdiro::DA_BoxError(pOutMessage);
}

// The struct takes the timeout first and the handler second, the reverse of this function's
// parameters.
uIspopSoap::THttpRio TIspopImport::CreateHttpRio(const uIspopSoap::TBeforePost& pBeforePost, int pTimeoutMs) {
    return uIspopSoap::THttpRio{pTimeoutMs, pBeforePost};
}

void TIspopImport::IspopHttpRioBeforePost(net::Headers& pHeaders, net::Settings&) {
    // The handler is registered in uIspopToken. If none is set, the headers go out unchanged; the
    // settings are not used.
    if (const auto& h = uIspopToken::IspopBeforePostHandler()) h(pHeaders);
}

QString TIspopImport::NormalizeString(const QString& pText) {
    QString r;
    r.reserve(pText.size());
    for (const QChar c : pText) {
        // Works on UTF-16 units, so the length is kept and a character outside the basic plane
        // becomes two underscores. Accented letters are replaced too: "Hlášení 1.xml" gives
        // "Hl__en__1.xml".
        const char16_t u = c.unicode();
        const bool ok = u == '.' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        r += ok ? c : QLatin1Char('_');
    }
    return r;
}

// Runs the smallest possible search, one record, over whichever road is switched on. What it finds
// does not matter: an empty list still counts as a connection, while a null answer does not.
bool TIspopImport::TestSpojeni(const QString& pIspopUrl) {
    try {
        if (IspopUseRest) {
            THlaseniWorkflowFilterDto filtr;
            filtr.Limit = 1;
            // An empty token or a null answer returns false with no box from here; an exception is
            // reported by the handler below.
            if (TIspop2ResFunc::GetIspopToken().isEmpty()) return false;
            if (!TIspop2ResFunc::FindByFilter(filtr)) return false;
        } else {
            uIspopSoap::THlaseniListService list(CreateHttpRio(&IspopHttpRioBeforePost, 300000), pIspopUrl);
            TIspopFilterDtoExtended filtr;
            filtr.SetPocetZaznamuNaStrance(1);
            filtr.SetStrankaFiltru(0);
            if (!list.findByFilter(filtr)) return false;
        }
    } catch (const std::exception& e) {
        DoOnIspopConnectException(true, e, pIspopUrl);
        return false;
    }
    RIdiro::DA_BoxInfo(QStringLiteral("Spojení bylo úspěšně navázáno"));
    return true;
}

// Reports its errors itself, so the caller gets a plain true or false. On true pFilePath names an
// existing file, which the caller then has to delete; on false it is empty.
bool TIspopImport::StahnoutHlaseni(qint32 pEvidCislo, const QString& pIspopUrl, QString& pFilePath) {
    pFilePath.clear();
    try {
        bool ok = false;
        {
            // The inner scope ends the wait window before the result is examined and before any
            // message box can open.
            TCekani cekani;
            ok = IspopUseRest ? stahnoutRest(pEvidCislo, pFilePath, cekani)
                              : stahnoutSoap(pEvidCislo, pIspopUrl, pFilePath, cekani);
        }
        if (!ok) {
            pFilePath.clear();
            return false;
        }
        if (!QFileInfo::exists(pFilePath)) throw DAerror::Exception(QStringLiteral("Chyba při ukládání souboru."));
        return true;
    } catch (const std::exception& e) {
        pFilePath.clear();
        DAwait::DA_WaitClose();
        RIdiro::DA_BoxError(QStringLiteral("Soubor hlášení se nepodařilo stáhnout.\r\n\r\n") + textOf(e));
        return false;
    }
}

// The file lives just as long as the call: it is deleted after the viewer returns, when no viewer
// is registered and when the viewer throws. The viewer must therefore be done with the file by the
// time it returns.
bool TIspopImport::StahnoutHlaseniAZobrazitCteckou(qint32 pEvidCislo, const QString& pIspopUrl) {
    QString soubor;
    if (!StahnoutHlaseni(pEvidCislo, pIspopUrl, soubor)) return false;
    const auto& ukaz = uIspopToken::IspopShowReportHandler();
    if (!ukaz) {
        QFile::remove(soubor);
        RIdiro::DA_BoxError(QStringLiteral("Čtečka hlášení není k dispozici."));
        return false;
    }
    try {
        ukaz(soubor, QString());
    } catch (...) {
        QFile::remove(soubor);
        throw;
    }
    QFile::remove(soubor);
    return true;
}

// Pages through the search with a limit of 100 and moves the workflows into one list. With 250
// reports the offsets are 0, 100 and 200, and the third page, holding 50, ends the loop.
std::unique_ptr<THlaseniWorkflowList> TIspopImport::StahnoutVsechnaHlaseniORP(const QString& pKod, quint16 pRok) {
    THlaseniWorkflowFilterDto filtr;
    filtr.HlaseniMetadataFilter->ReportingYear = pRok;
    filtr.Limit = 100;
    const QString roleId = TfrmIspopImportFUrad::VratIspopRoleId(pKod);
    // An empty role id is passed on as 0, since the name look-up takes a number.
    filtr.OverovatelNameLike = TfrmIspopImportFUrad::GetIspopNameFromRoleId(roleId.isEmpty() ? 0 : roleId.toLongLong());
    std::unique_ptr<THlaseniWorkflowList> vysledek;
    try {
        DAwait::DA_WaitShow(QStringLiteral("Stahování hlášení z ISPOP"), QString());
        if (TIspop2ResFunc::GetIspopToken().isEmpty()) return nullptr;
        int pocet = 0;
        for (int stranka = 0;; ++stranka) {
            // With the default of 1000 pages this allows 100000 reports. Reaching the limit throws
            // and does not return a shortened list, so the caller cannot mistake it for a complete
            // one.
            if (stranka >= MaxOrpPages)
                throw DAerror::Exception(
                    QStringLiteral("Stahování hlášení bylo ukončeno po %1 stránkách odpovědí ISPOP.").arg(MaxOrpPages));
            DAwait::DA_WaitShow(QStringLiteral("Stahování hlášení z ISPOP"),
                                QStringLiteral("Počet stažených hlášení: %1").arg(DAFormatSettings::FormatCount(pocet)));
            // The offset is the number of reports received so far, so it moves on by what the last
            // page really held.
            filtr.Offset = pocet;
            auto root = TIspop2ResFunc::FindByFilter(filtr);
            // A null answer on the first page leaves the result null. On a later page, the reports
            // gathered so far are returned.
            if (!root) break;
            // Created at the first answer, which lets the caller tell an empty but answered search
            // (empty list) from no answer (nullptr).
            if (!vysledek) vysledek = std::make_unique<THlaseniWorkflowList>();
            const size_t naStrance = root->HlaseniWorkflowRootList.size();
            for (auto& h : root->HlaseniWorkflowRootList) vysledek->push_back(std::move(h));
            pocet += static_cast<int>(naStrance);
            // A short page is the last one. If the total is an exact multiple of 100, one more
            // request brings an empty page and ends the loop.
            if (naStrance != 100) break;
        }
    } catch (const std::exception& e) {
        QString text;
        bool spatne = false;
        // Used here purely as a translator of the error text: messages are off, and the text is
        // thrown on for the caller to show.
        DoOnIspopConnectException(false, e, IspopRestUrl, QString(), text, spatne);
        throw DAerror::Exception(text);
    }
    return vysledek;
}

}  // namespace uDAIspop
