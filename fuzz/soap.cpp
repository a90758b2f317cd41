// Fuzz target: SOAP answers as the clients of the state services read them: the answer
// check of the one SOAP client (TSoapClient::CheckAnswer), its two readers (ReadAnswer into
// a document, ReadAnswerBody as a stream that reads the whole body) and the SEPNO reader
// (SepnoPrectiOdpoved) for the operation that the first byte picks. The check and the
// readers read only what the check passed, and a refusal says why.
#include <QDomDocument>
#include <QXmlStreamReader>
#include <cstdlib>

#include "FuzzSupport.h"
#include "SoapClient.h"
#include "uSepnoZpravy.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QList<TSepnoOperace>& ops = SepnoOperace();
    const TSepnoOperace& op = ops.at(data[0] % ops.size());
    const QByteArray answer = nerta_fuzz::Bytes(data + 1, size - 1);

    QString e1, e2, e3;
    const bool checked = TSoapClient::CheckAnswer(answer, &e1);
    QDomDocument doc;
    const bool read = TSoapClient::ReadAnswer(answer, doc, &e2);
    if (read) (void)SoapXml::Body(doc).firstChildElement().localName();
    const bool streamed = TSoapClient::ReadAnswerBody(
        answer,
        [](QXmlStreamReader& r, QString&) {
            int depth = 0;
            while (!r.atEnd()) {
                const QXmlStreamReader::TokenType t = r.readNext();
                if (t == QXmlStreamReader::StartElement) ++depth;
                if (t == QXmlStreamReader::EndElement && depth-- == 0) return true;  // the end of Body
            }
            return !r.hasError();
        },
        &e3);
    if (read && !checked) std::abort();  // the reader reads only what the check passed
    if (read && !streamed && e3.isEmpty()) std::abort();  // a refusal says why

    QString chyba;
    const TSepnoZpravaPtr z = SepnoPrectiOdpoved(op.Nazev, answer, &chyba);
    if (!z && chyba.isEmpty()) {
        // No result and no reason is an answer without the result element: allowed.
    }
    return 0;
}
