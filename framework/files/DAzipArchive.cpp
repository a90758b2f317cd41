// DAzipArchive: the archive handle and the Czech texts of libzip's errors.
#include "DAzipArchive.h"

#include <zip.h>

#include <QFile>
#include <cstdlib>
#include <cstring>

namespace {

// Used for paths on disc, of the archive as of the files added to it; member names inside the
// archive go to libzip as UTF-8 instead.
QByteArray path8(const QString& path) {
    return QFile::encodeName(path);
}

// A failed zip_open leaves no handle to ask, so the text comes from an error object built from the
// bare code. The object owns its string, hence the copy into a QString before zip_error_fini.
QString libraryText(int code) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    const QString msg = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return msg;
}

int openFlags(TZipArchive::Mode mode) {
    switch (mode) {
        // ZIP_TRUNCATE makes libzip ignore the members of an existing file; the file itself stays
        // on disc until close().
        case TZipArchive::Mode::Create: return ZIP_CREATE | ZIP_TRUNCATE;
        case TZipArchive::Mode::CreateNew: return ZIP_CREATE | ZIP_EXCL;
        case TZipArchive::Mode::Update: return ZIP_CREATE;
        case TZipArchive::Mode::Read: break;
    }
    // Read leaves the switch and ends here: ZIP_CHECKCONS adds libzip's stricter consistency
    // checks, and their failure comes back as ZIP_ER_INCONS.
    return ZIP_RDONLY | ZIP_CHECKCONS;
}

// Characters that show nothing or move what follows: controls, format characters
// (direction marks and overrides, zero-width space, joiners, word joiner, byte-order
// mark, soft hyphen), line and paragraph separators.
bool isInvisible(QChar c) {
    switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: break;
    }
    return false;
}

}  // namespace

// Replaces one character by one, so the length stays the same. Unpacking refuses a member whose
// name this changes, so a category added to isInvisible also makes extract() refuse more archives.
QString ZipPrintableName(const QString& pName) {
    QString out = pName;
    for (QChar& c : out)
        if (isInvisible(c)) c = QLatin1Char('?');
    return out;
}

QString ZipErrorText(int pZipCode, const QString& pArchive, const QString& pMember, const QString& pOriginal) {
    const QString a = ZipPrintableName(pArchive);
    const QString m = ZipPrintableName(pMember);
    // "Soubor X v archivu Y" or, without a member, "Soubor v archivu Y".
    const QString member = m.isEmpty() ? QStringLiteral("Soubor v archivu %1").arg(a)
                                       : QStringLiteral("Soubor %1 v archivu %2").arg(m, a);
    // Sentences about a member are joined with + and not passed through arg() again, so a "%1"
    // inside a file name stays as it is.
    QString text;
    switch (pZipCode) {
        case ZIP_ER_NOZIP: text = QStringLiteral("Soubor %1 není archiv ZIP.").arg(a); break;
        case ZIP_ER_INCONS: text = QStringLiteral("Archiv %1 je poškozený (jeho záznamy si neodpovídají).").arg(a); break;
        case ZIP_ER_CRC:
            text = member + QStringLiteral(" je poškozený (nesouhlasí kontrolní součet rozbalených dat).");
            break;
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
            text = member + QStringLiteral(" je poškozený (komprimovaná data nelze rozbalit).");
            break;
        case ZIP_ER_NOPASSWD: text = member + QStringLiteral(" je chráněn heslem a heslo nebylo zadáno."); break;
        case ZIP_ER_WRONGPASSWD: text = member + QStringLiteral(" nelze rozbalit: heslo není správné."); break;
        case ZIP_ER_COMPNOTSUPP: text = member + QStringLiteral(" je komprimován nepodporovaným způsobem."); break;
        case ZIP_ER_ENCRNOTSUPP: text = member + QStringLiteral(" je zašifrován nepodporovaným způsobem."); break;
        case ZIP_ER_EOF:
        case ZIP_ER_SEEK:
        case ZIP_ER_READ: text = QStringLiteral("Archiv %1 nelze přečíst (je zkrácený nebo poškozený).").arg(a); break;
        case ZIP_ER_NOENT: text = QStringLiteral("Archiv %1 neexistuje.").arg(a); break;
        case ZIP_ER_OPEN: text = QStringLiteral("Archiv %1 nelze otevřít.").arg(a); break;
        case ZIP_ER_EXISTS: text = QStringLiteral("Archiv %1 již existuje.").arg(a); break;
        case ZIP_ER_WRITE:
        case ZIP_ER_TMPOPEN:
        case ZIP_ER_RENAME:
        case ZIP_ER_CLOSE:
        case ZIP_ER_REMOVE: text = QStringLiteral("Archiv %1 nelze zapsat.").arg(a); break;
        case ZIP_ER_RDONLY: text = QStringLiteral("Archiv %1 je určen jen ke čtení.").arg(a); break;
        case ZIP_ER_MEMORY: text = QStringLiteral("Pro práci s archivem %1 není dost paměti.").arg(a); break;
        // Code 0 lands here too: failMember() without a handle passes 0 and an empty original,
        // which gives this general sentence with no brackets after it.
        default: text = QStringLiteral("Při práci s archivem %1 nastala chyba.").arg(a); break;
    }
    if (!pOriginal.isEmpty()) text += QStringLiteral(" (%1)").arg(pOriginal);
    return text;
}

TZipArchive::TZipArchive(const QString& pPath, Mode pMode) : m_path(pPath), m_readOnly(pMode == Mode::Read) {
    int error = 0;
    m_za = zip_open(path8(pPath).constData(), openFlags(pMode), &error);
    // Reading, libzip says "exists" of a name that stands twice in the archive.
    if (!m_za && m_readOnly && error == ZIP_ER_EXISTS)
        throw EZipError(QStringLiteral("Archiv %1 obsahuje dva soubory stejného jména. (%2)")
                            .arg(ZipPrintableName(pPath), libraryText(error)),
                        error, libraryText(error));
    // From CreateNew the code ZIP_ER_EXISTS does mean an existing file and gets its usual sentence
    // here. The destructor does not run after a throwing constructor, but m_za is null then and
    // holds nothing to free.
    if (!m_za) throw EZipError(ZipErrorText(error, pPath, QString(), libraryText(error)), error, libraryText(error));
}

TZipArchive::~TZipArchive() {
    // Reached with a handle when close() was not called or when zip_close failed; a finished
    // close() has set m_za to null.
    if (m_za) zip_discard(m_za);
}

int TZipArchive::errorCode() const {
    return m_za ? zip_error_code_zip(zip_get_error(m_za)) : 0;
}

void TZipArchive::fail() const {
    failMember(QString());
}

void TZipArchive::failMember(const QString& pMember) const {
    // Text and code both come from the handle's latest error, so no other libzip call on the
    // archive may come between the failure and this method. The text is copied because unwinding
    // may discard the handle.
    const QString original = m_za ? QString::fromUtf8(zip_strerror(m_za)) : QString();
    throw EZipError(ZipErrorText(errorCode(), m_path, pMember, original), errorCode(), original);
}

void TZipArchive::addFile(const QString& pFile, const QString& pName, const QByteArray& pPassword) {
    // Start 0 and length -1 take the whole file. Its data is read only in close(), so the file
    // must stay in place until then.
    zip_source_t* src = zip_source_file(m_za, path8(pFile).constData(), 0, -1);
    if (!src) failMember(pName);
    const zip_int64_t idx = zip_file_add(m_za, pName.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (idx < 0) {
        // zip_file_add takes over the source only when it succeeds; after a failure it is still
        // ours to free, after a success it must not be.
        zip_source_free(src);
        failMember(pName);
    }
    if (zip_set_file_compression(m_za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0) != 0) failMember(pName);
    // The test is for null, not for empty: the default QByteArray() leaves the member unencrypted,
    // while an empty but non-null password still asks for AES-256.
    if (!pPassword.isNull() &&
        zip_file_set_encryption(m_za, zip_uint64_t(idx), ZIP_EM_AES_256, pPassword.constData()) != 0)
        failMember(pName);
}

void TZipArchive::addData(const QString& pName, const QByteArray& pData, Compression pCompression) {
    // libzip reads the bytes at close() and frees its copy then.
    void* copy = nullptr;
    if (!pData.isEmpty()) {
        copy = std::malloc(size_t(pData.size()));
        // Thrown directly, since a failed malloc leaves no error in the archive for failMember()
        // to report.
        if (!copy) throw EZipError(ZipErrorText(ZIP_ER_MEMORY, m_path, pName), ZIP_ER_MEMORY, QString());
        std::memcpy(copy, pData.constData(), size_t(pData.size()));
    }
    // For empty data copy stays null, the length is 0 and nothing is to be freed; otherwise the 1
    // hands the malloc block to the source.
    zip_source_t* src = zip_source_buffer(m_za, copy, zip_uint64_t(pData.size()), copy ? 1 : 0);
    if (!src) {
        std::free(copy);
        failMember(pName);
    }
    const zip_int64_t idx = zip_file_add(m_za, pName.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (idx < 0) {
        // Frees the copy along with the source, so a std::free here as well would release it
        // twice. Above, no source existed and the copy had to be freed by hand.
        zip_source_free(src);
        failMember(pName);
    }
    const zip_int32_t method = pCompression == Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(m_za, zip_uint64_t(idx), method, 0) != 0) failMember(pName);
}

void TZipArchive::addDir(const QString& pName) {
    // No overwrite flag is given, so unlike addFile() and addData() a name already in the archive
    // is a failure.
    if (zip_dir_add(m_za, pName.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0) failMember(pName);
}

void TZipArchive::close() {
    // A second close() does nothing.
    if (!m_za) return;
    if (m_readOnly) {
        zip_discard(m_za);
        m_za = nullptr;
        return;
    }
    if (zip_get_num_entries(m_za, 0) == 0) {
        // libzip removes an archive without members; an empty archive is its end record.
        zip_discard(m_za);
        // Cleared before the file is written, so that an exception below does not make the
        // destructor discard the handle again.
        m_za = nullptr;
        QFile f(m_path);
        // The 18 bytes not listed are zero: no entries, no directory size and no comment.
        static const char eocd[22] = {'P', 'K', 5, 6};
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eocd, sizeof eocd) != qint64(sizeof eocd))
            throw EZipError(ZipErrorText(ZIP_ER_WRITE, m_path, QString(), f.errorString()), ZIP_ER_WRITE,
                            f.errorString());
        return;
    }
    // On failure libzip keeps the handle valid, so m_za is left set: fail() reads the error from
    // it and the destructor discards it.
    if (zip_close(m_za) != 0) fail();
    m_za = nullptr;
}
