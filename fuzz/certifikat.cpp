// Fuzz target: certificate files (DAcertificate::DA_LoadCertificateFile: PKCS #12, PEM with
// an encrypted or a plain key, DER), as the web-service settings load the technical
// certificate file that the user chose, opened with the pass phrase "heslo" (the seeds'),
// and the details the forms show and the key material of the TLS connection of one loaded.
#include "DAcertificate.h"
#include "FuzzBoxes.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".p12");
    try {
        const std::unique_ptr<TCertificate> c = DAcertificate::DA_LoadCertificateFile(in.Path(), QStringLiteral("heslo"));
        if (!c) return 0;
        (void)c->SubjectName();
        (void)c->SubjectParts();
        (void)c->IssuerName();
        (void)c->ValidFrom();
        (void)c->ValidTo();
        (void)c->SerialNumber();
        (void)c->KeyUsage();
        (void)c->Sha1Thumbprint();
        if (c->HasPrivateKey()) (void)c->AsClientCertificate();
    } catch (const DAerror::Exception&) {
        // "Klíč nenačten."
    }
    return 0;
}
