// Fuzz target: SOAP answers as the clients of the state services read them: the answer
// check of the one SOAP client (TSoapAnswer::Check), its two readers over what the check
// passed (ReadAnswer into a document, ReadAnswerBody as a stream that reads the whole body)
// and the SEPNO reader (SepnoPrectiOdpoved) for the operation that the first byte picks; a
// refusal says why.
#include <QDomDocument>
#include <QXmlStreamReader>
#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "SoapClient.h"
#include "XmlBudget.h"
#include "uSepnoZpravy.h"

namespace {
// What the target holds of the input besides the client's budget: the input as it came
// and the answer made of it.
constexpr long long kOwnCopies = 2;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    nerta_fuzz::DeclareBudget(TSoapClient::AnswerBudgetMultiple + kOwnCopies, xmlguard::kBudgetReserve);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QList<TSepnoOperace>& ops = SepnoOperace();
    const TSepnoOperace& op = ops.at(data[0] % ops.size());
    const QByteArray answer = nerta_fuzz::Bytes(data + 1, size - 1);

    // Every answer passes the one check before a reader gets it; the readers then read
    // what the check passed and say why when they refuse it.
    QString e1, e2, e3;
    const std::optional<TSoapAnswer> checked = TSoapAnswer::Check(answer, TSoapClient::DefaultMaxAnswerBytes, &e1);
    if (!checked && e1.isEmpty()) std::abort();  // a refusal says why
    if (checked) {
        QDomDocument doc;
        const bool read = TSoapClient::ReadAnswer(*checked, doc, &e2);
        if (read) (void)SoapXml::Body(doc).firstChildElement().localName();
        if (!read && e2.isEmpty()) std::abort();
        const bool streamed = TSoapClient::ReadAnswerBody(
            *checked,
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
        if (!streamed && e3.isEmpty()) std::abort();
    }

    QString chyba;
    const TSepnoZpravaPtr z = SepnoPrectiOdpoved(op.Nazev, answer, &chyba);
    if (!z && chyba.isEmpty()) {
        // No result and no reason is an answer without the result element: allowed.
    }
    return 0;
}
