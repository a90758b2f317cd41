#include "DAcertificate.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileDialog>
#include <QApplication>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include "DAlog.h"
#include "Pkcs12Cost.h"
#include "RIdiro.h"

namespace {

struct BioDeleter {
    void operator()(BIO* b) const { BIO_free_all(b); }
};
struct X509Deleter {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct Pkcs12Deleter {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct StackDeleter {
    void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};
using BioPtr = std::unique_ptr<BIO, BioDeleter>;
using X509Ptr = std::unique_ptr<X509, X509Deleter>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using StackPtr = std::unique_ptr<STACK_OF(X509), StackDeleter>;

BioPtr memBio(const QByteArray& data) { return BioPtr(BIO_new_mem_buf(data.constData(), static_cast<int>(data.size()))); }

QByteArray bioBytes(BIO* b) {
    char* p = nullptr;
    const long n = BIO_get_mem_data(b, &p);
    return QByteArray(p, static_cast<int>(n));
}

int passwordCallback(char* buf, int size, int /*rwflag*/, void* u) {
    const QByteArray* pass = static_cast<const QByteArray*>(u);
    const int n = std::min<int>(size, static_cast<int>(pass->size()));
    memcpy(buf, pass->constData(), static_cast<size_t>(n));
    return n;
}

QByteArray certPem(X509* x) {
    BioPtr b(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(b.get(), x);
    return bioBytes(b.get());
}

QByteArray keyPem(EVP_PKEY* k) {
    BioPtr b(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(b.get(), k, nullptr, nullptr, 0, nullptr, nullptr);
    return bioBytes(b.get());
}

// The label of the first PEM block ("CERTIFICATE", "ENCRYPTED PRIVATE KEY" ...), empty when
// the data holds none.
QByteArray firstPemLabel(const QByteArray& data) {
    const qsizetype begin = data.indexOf("-----BEGIN ");
    if (begin < 0) return {};
    const qsizetype end = data.indexOf("-----", begin + 11);
    if (end < 0) return {};
    return data.mid(begin + 11, end - begin - 11);
}

QString nameText(X509_NAME* name, QString* commonName) {
    QStringList parts;
    const int n = X509_NAME_entry_count(name);
    for (int i = n - 1; i >= 0; --i) {
        X509_NAME_ENTRY* e = X509_NAME_get_entry(name, i);
        const int nid = OBJ_obj2nid(X509_NAME_ENTRY_get_object(e));
        const char* sn = OBJ_nid2sn(nid);
        unsigned char* utf8 = nullptr;
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
        const QString value = len >= 0 ? QString::fromUtf8(reinterpret_cast<char*>(utf8), len) : QString();
        OPENSSL_free(utf8);
        if (nid == NID_commonName && commonName && commonName->isEmpty()) *commonName = value;
        parts << QStringLiteral("%1=%2").arg(QString::fromLatin1(sn ? sn : "?"), value);
    }
    return parts.join(QStringLiteral(", "));
}

QString nameEntry(X509_NAME* name, int nid) {
    const int i = X509_NAME_get_index_by_NID(name, nid, -1);
    if (i < 0) return {};
    unsigned char* utf8 = nullptr;
    const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, i)));
    const QString value = len >= 0 ? QString::fromUtf8(reinterpret_cast<char*>(utf8), len) : QString();
    OPENSSL_free(utf8);
    return value;
}

QDateTime asn1Time(const ASN1_TIME* t) {
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec),
                     Qt::UTC);
}

QString hexBytes(const unsigned char* data, int len, const QString& separator) {
    QStringList parts;
    for (int i = 0; i < len; ++i) parts << QStringLiteral("%1").arg(data[i], 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(separator);
}

[[noreturn]] void keyNotLoaded() { throw ECertificateError(DAcertificate::KlicNenactenText()); }

[[noreturn]] void certificateTooLarge(const QString& pPath, qint64 pSize) {
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    throw ECertificateError(DAcertificate::KlicNenactenText() + QStringLiteral("\r\n") +
                            QStringLiteral("Soubor certifikátu %1je příliš velký (%2 kB), smí mít nejvýše %3 kB.")
                                .arg(pPath.isEmpty() ? QString() : pPath + QLatin1Char(' '),
                                     czech.toString((pSize + 1023) / 1024),
                                     czech.toString(net::MaxCertificateBytes / 1024)));
}

}  // namespace

// ---------------------------------------------------------------------------------------

TCertificate::TCertificate(const QByteArray& pCertificatePem, const QByteArray& pPrivateKeyPem)
    : m_certificatePem(pCertificatePem), m_privateKeyPem(pPrivateKeyPem) {
    BioPtr b = memBio(pCertificatePem);
    X509Ptr x(PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr));
    if (!x) keyNotLoaded();
    m_subject = nameText(X509_get_subject_name(x.get()), &m_subjectCn);
    X509_NAME* subject = X509_get_subject_name(x.get());
    for (int nid : {NID_commonName, NID_organizationName, NID_organizationalUnitName, NID_localityName,
                    NID_stateOrProvinceName, NID_countryName, NID_pkcs9_emailAddress}) {
        const int i = X509_NAME_get_index_by_NID(subject, nid, -1);
        if (i < 0) continue;
        unsigned char* utf8 = nullptr;
        const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, i)));
        if (len >= 0) m_subjectParts << QString::fromUtf8(reinterpret_cast<char*>(utf8), len);
        OPENSSL_free(utf8);
    }
    m_issuer = nameText(X509_get_issuer_name(x.get()), &m_issuerCn);
    m_subjectO = nameEntry(X509_get_subject_name(x.get()), NID_organizationName);
    m_issuerO = nameEntry(X509_get_issuer_name(x.get()), NID_organizationName);
    m_hasKeyUsage = (X509_get_extension_flags(x.get()) & EXFLAG_KUSAGE) != 0;
    const uint32_t ku = X509_get_key_usage(x.get());
    for (uint32_t bit : {KU_DIGITAL_SIGNATURE, KU_NON_REPUDIATION, KU_KEY_ENCIPHERMENT, KU_DATA_ENCIPHERMENT,
                         KU_KEY_AGREEMENT, KU_KEY_CERT_SIGN, KU_CRL_SIGN, KU_ENCIPHER_ONLY, KU_DECIPHER_ONLY})
        m_keyUsage.push_back(m_hasKeyUsage && (ku & bit) != 0);
    m_validFrom = asn1Time(X509_get0_notBefore(x.get()));
    m_validTo = asn1Time(X509_get0_notAfter(x.get()));
    const ASN1_INTEGER* serial = X509_get0_serialNumber(x.get());
    m_serial = hexBytes(serial->data, serial->length, QStringLiteral(" "));
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    X509_digest(x.get(), EVP_sha1(), md, &mdLen);
    m_sha1 = hexBytes(md, static_cast<int>(mdLen), QString());
}

net::ClientCertificate TCertificate::AsClientCertificate() const {
    net::ClientCertificate c;
    c.certificatePem = m_certificatePem;
    c.privateKeyPem = m_privateKeyPem;
    return c;
}

namespace DAcertificate {

const QString& KlicNenactenText() {
    static const QString text = QStringLiteral("Klíč nenačten.");
    return text;
}

std::unique_ptr<TCertificate> DA_LoadCertificateFile(const QString& pPath, const QString& pPassPhrase) {
    QFile f(pPath);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    if (f.size() > net::MaxCertificateBytes) certificateTooLarge(pPath, f.size());
    // Never more than the bound, also of a file that grows while it is read.
    const QByteArray data = f.read(net::MaxCertificateBytes + 1);
    f.close();
    if (data.size() > net::MaxCertificateBytes) certificateTooLarge(pPath, data.size());
    return DA_LoadCertificateData(data, pPassPhrase);
}

std::shared_ptr<const TCertificate> DA_CertificateFromFile(const QString& pPath, const QString& pPassPhrase) {
    static std::mutex mutex;
    static struct {
        QString path;
        QByteArray passDigest;
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const TCertificate> certificate;
    } kept;
    const QFileInfo info(pPath);
    const QByteArray digest = QCryptographicHash::hash(pPassPhrase.toUtf8(), QCryptographicHash::Sha256);
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (kept.certificate && kept.path == pPath && kept.passDigest == digest && info.exists() &&
            kept.size == info.size() && kept.modified == info.lastModified())
            return kept.certificate;
    }
    std::shared_ptr<const TCertificate> certificate = DA_LoadCertificateFile(pPath, pPassPhrase);
    std::lock_guard<std::mutex> guard(mutex);
    kept.certificate = certificate;
    kept.path = pPath;
    kept.passDigest = digest;
    kept.size = certificate ? info.size() : -1;
    kept.modified = info.lastModified();
    return certificate;
}

std::unique_ptr<TCertificate> DA_LoadCertificateData(const QByteArray& data, const QString& pPassPhrase) {
    if (data.size() > net::MaxCertificateBytes) certificateTooLarge(QString(), data.size());
    QByteArray pass = pPassPhrase.toUtf8();
    ERR_clear_error();

    // A file holding a private key first is a key, not a certificate.
    const QByteArray label = firstPemLabel(data);
    if (label.contains("PRIVATE KEY")) {
        BioPtr b = memBio(data);
        KeyPtr k(PEM_read_bio_PrivateKey(b.get(), nullptr, passwordCallback, &pass));
        ERR_clear_error();
        if (k) keyNotLoaded();
    } else if (label.isEmpty()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
        KeyPtr k(d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(data.size())));
        ERR_clear_error();
        if (k) keyNotLoaded();
    }

    X509Ptr cert;
    KeyPtr key;
    StackPtr chain(sk_X509_new_null());
    if (label == "CERTIFICATE" || data.contains("-----BEGIN CERTIFICATE-----")) {
        // PEM: the certificate, its chain, and the private key opened with the pass phrase.
        BioPtr b = memBio(data);
        cert.reset(PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr));
        while (X509* more = PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr)) sk_X509_push(chain.get(), more);
        ERR_clear_error();
        if (data.contains("PRIVATE KEY-----")) {
            BioPtr kb = memBio(data);
            key.reset(PEM_read_bio_PrivateKey(kb.get(), nullptr, passwordCallback, &pass));
            if (!key) cert.reset();  // a wrong pass phrase
        }
    } else if (label.isEmpty()) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
        std::unique_ptr<PKCS12, Pkcs12Deleter> p12(d2i_PKCS12(nullptr, &p, static_cast<long>(data.size())));
        if (p12) {
            // The key derivations it asks for, counted before any is run.
            try {
                net::checkPkcs12Cost(net::pkcs12Cost(data, pass.toStdString()));
            } catch (const net::NetError& e) {
                throw ECertificateError(KlicNenactenText() + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
            }
            EVP_PKEY* k = nullptr;
            X509* x = nullptr;
            STACK_OF(X509)* ca = nullptr;
            if (PKCS12_parse(p12.get(), pass.constData(), &k, &x, &ca) == 1) {
                cert.reset(x);
                key.reset(k);
                if (ca) chain.reset(ca);
            }
        } else {
            p = reinterpret_cast<const unsigned char*>(data.constData());
            cert.reset(d2i_X509(nullptr, &p, static_cast<long>(data.size())));  // DER
        }
    }
    ERR_clear_error();
    if (!cert) keyNotLoaded();
    if (key && X509_check_private_key(cert.get(), key.get()) != 1) {
        ERR_clear_error();
        keyNotLoaded();
    }
    QByteArray pem = certPem(cert.get());
    for (int i = 0; i < sk_X509_num(chain.get()); ++i) pem += certPem(sk_X509_value(chain.get(), i));
    return std::make_unique<TCertificate>(pem, key ? keyPem(key.get()) : QByteArray());
}

QString UserStoreDir() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/TOLMARK/certifikaty");
}

namespace {

// The store folder, private to its owner (RIdiro::DA_EnsurePrivateDir: made 0700, never
// a symbolic link or a folder of another user); null string when it is missing (and not
// to be created) or not private, pWhy then says why.
QString privateStoreDir(bool create, QString* pWhy = nullptr) {
    const QString dir = UserStoreDir();
    if (!create && !QFileInfo(dir).isDir() && !QFileInfo(dir).isSymLink()) return {};
    if (!RIdiro::DA_EnsurePrivateDir(dir, pWhy)) return {};
    return dir;
}

// Writes the file whole, readable by its owner only from its first byte: a new file
// (0600, never through a link) beside it takes its place when written.
bool writePrivateFile(const QString& path, const QList<QByteArray>& parts) {
    QByteArray name = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // O_CREAT | O_EXCL, mode 0600
    if (fd < 0) return false;
    bool ok = true;
    for (const QByteArray& part : parts) {
        for (qsizetype done = 0; ok && done < part.size();) {
            const ssize_t n = ::write(fd, part.constData() + done, size_t(part.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ok = false;
            else done += n;
        }
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(name.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) ::unlink(name.constData());
    return ok;
}

std::shared_ptr<const TCertificate> loadStored(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    if (f.size() > net::MaxCertificateBytes) {
        DAlog::DA_LogWarning(DAlog::lcStateClients(),
                             QStringLiteral("Certifikát %1 nebyl načten: soubor je větší než %2 kB.")
                                 .arg(path)
                                 .arg(net::MaxCertificateBytes / 1024));
        return nullptr;
    }
    const QByteArray data = f.read(net::MaxCertificateBytes);
    const qsizetype keyAt = data.indexOf("-----BEGIN PRIVATE KEY-----");
    try {
        return std::make_shared<TCertificate>(keyAt < 0 ? data : data.left(keyAt), keyAt < 0 ? QByteArray() : data.mid(keyAt));
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Certifikát nelze načíst"));
        return nullptr;
    }
}

}  // namespace

std::vector<std::shared_ptr<const TCertificate>> UserStoreList() {
    std::vector<std::shared_ptr<const TCertificate>> out;
    const QString dir = privateStoreDir(false);
    if (dir.isEmpty()) return out;
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        if (auto c = loadStored(dir + u'/' + f)) out.push_back(std::move(c));
    return out;
}

std::shared_ptr<const TCertificate> UserStoreFind(const QString& pSha1) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    if (!hex.match(pSha1).hasMatch()) return nullptr;
    const QString dir = privateStoreDir(false);
    if (dir.isEmpty()) return nullptr;
    auto c = loadStored(dir + u'/' + pSha1.toUpper() + QStringLiteral(".pem"));
    if (c && c->Sha1Thumbprint() == pSha1.toUpper()) return c;
    return nullptr;
}

void UserStoreAdd(const TCertificate& pCertificate) {
    QString why;
    const QString dir = privateStoreDir(true, &why);
    if (dir.isEmpty())
        throw DAerror::EInOutError(QStringLiteral("Úložiště certifikátů nelze vytvořit.") +
                                   (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why));
    const QString path = dir + u'/' + pCertificate.Sha1Thumbprint() + QStringLiteral(".pem");
    if (!writePrivateFile(path, {pCertificate.CertificatePem(), pCertificate.AsClientCertificate().privateKeyPem}))
        throw DAerror::EInOutError(QStringLiteral("Certifikát nelze uložit do souboru %1.").arg(path));
}

QString DA_SelectCertificateFile() {
    const QString title = QStringLiteral("Vyberte soubor certifikátu");
    const QString filter =
        QStringLiteral("Certifikát PKCS č.12 (*.p12 *.pfx);;Certifikát PEM (*.pem);;Všechny soubory (*)");
    const QString dir = QCoreApplication::applicationDirPath();
    if (DA_SelectCertificateFileHook) return DA_SelectCertificateFileHook(title, filter, dir);
    if (RIdiro::DA_IsHeadless()) return {};
    QFileDialog dlg(QApplication::activeWindow(), title, dir, filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setDefaultSuffix(QStringLiteral("pfx"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

}  // namespace DAcertificate
