// DAzip: packing and unpacking through libzip.
#include "DAzip.h"

#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <map>
#include <sys/stat.h>
#include <vector>

#include "DAerror.h"
#include "RIdiro.h"
#include "StringExtended.h"

namespace {

const QString kNesprávnéHeslo = QStringLiteral("Nesprávné heslo pro dekomprimaci ZIP souboru.");
const QString kNeniMaska = QStringLiteral("Není definována maska pro výběr souborů");

[[noreturn]] void fail(const QString& text) {
    throw DAerror::Exception(text);
}

QString openErrorText(int code) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    const QString msg = QString::fromUtf8(zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return msg;
}

QByteArray path8(const QString& path) {
    return QFile::encodeName(path);
}

// An open archive, discarded unless closed.
class Archive {
  public:
    Archive(const QString& path, int flags) : m_path(path) {
        int error = 0;
        m_za = zip_open(path8(path).constData(), flags, &error);
        if (!m_za) fail(openErrorText(error));
    }
    ~Archive() {
        if (m_za) zip_discard(m_za);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return m_za; }
    QString errorText() const { return QString::fromUtf8(zip_strerror(m_za)); }
    int errorCode() const { return zip_error_code_zip(zip_get_error(m_za)); }

    // Adds a file under a member name with Deflate (and AES-256 with a password).
    void addFile(const QString& file, const QString& name, const QByteArray& password = {}) {
        zip_source_t* src = zip_source_file(m_za, path8(file).constData(), 0, -1);
        if (!src) fail(errorText());
        const zip_int64_t idx =
            zip_file_add(m_za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            fail(errorText());
        }
        if (zip_set_file_compression(m_za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0) != 0) fail(errorText());
        if (!password.isNull() &&
            zip_file_set_encryption(m_za, zip_uint64_t(idx), ZIP_EM_AES_256, password.constData()) != 0)
            fail(errorText());
    }

    void addDir(const QString& name) {
        if (zip_dir_add(m_za, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0) fail(errorText());
    }

    // Writes the archive. libzip leaves no file for an archive without members, so
    // such an archive is written as the bare end record of an empty ZIP file.
    void close() {
        if (zip_get_num_entries(m_za, 0) == 0) {
            zip_discard(m_za);
            m_za = nullptr;
            QFile f(m_path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail(f.errorString());
            static const char eocd[22] = {'P', 'K', 5, 6};
            if (f.write(eocd, sizeof eocd) != qint64(sizeof eocd)) fail(f.errorString());
            return;
        }
        if (zip_close(m_za) != 0) fail(errorText());
        m_za = nullptr;
    }

  private:
    QString m_path;
    zip_t* m_za = nullptr;
};

// The member name as a path below the target folder; refuses absolute paths and "..".
QString safeMemberPath(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = n.size() >= 2 && n.at(1) == QLatin1Char(':') && n.at(0).isLetter();
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || drive)
        fail(QStringLiteral("Archiv obsahuje soubor s absolutní cestou: %1").arg(name));
    QStringList parts;
    for (const QString& p : n.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) fail(QStringLiteral("Archiv obsahuje soubor s cestou mimo cílový adresář: %1").arg(name));
        if (p != QLatin1String(".")) parts << p;
    }
    if (parts.isEmpty()) return {};
    return parts.join(QLatin1Char('/')) + (n.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
}

bool isLinkMember(zip_t* za, zip_uint64_t idx) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(za, idx, 0, &opsys, &attr) != 0) return false;
    return opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

// Makes the folders of a relative path below root, refusing symbolic links on the way;
// gives the full path of the last part.
QString preparePath(const QString& root, const QString& rel, bool isDir) {
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString cur = root;
    for (int i = 0; i < parts.size(); ++i) {
        cur += QLatin1Char('/') + parts.at(i);
        const QFileInfo fi(cur);
        if (fi.isSymLink()) fail(QStringLiteral("Cílová cesta %1 je symbolický odkaz.").arg(cur));
        const bool last = i == parts.size() - 1;
        if (!last || isDir) {
            if (!fi.exists() && !QDir().mkdir(cur)) fail(QStringLiteral("Nelze vytvořit adresář %1").arg(cur));
            else if (fi.exists() && !fi.isDir()) fail(QStringLiteral("Nelze vytvořit adresář %1").arg(cur));
        }
    }
    return cur;
}

struct Member {
    zip_uint64_t index = 0;
    QString path;  // relative, "/" separated; a trailing "/" marks a folder
};

// Unpacks the members into the folder. All names, links and limits are checked before
// anything is written; the byte limit is also kept while writing (a member may
// declare less than it holds). onWrongPassword runs when the password does not fit.
void extractMembers(zip_t* za, const std::vector<zip_uint64_t>& indices, const QString& folder,
                    const std::function<void()>& onWrongPassword = {}) {
    if (qint64(indices.size()) > TDAZip::MaxPocetClenu)
        fail(QStringLiteral("Archiv obsahuje příliš mnoho souborů (více než %1).").arg(TDAZip::MaxPocetClenu));
    std::vector<Member> members;
    qint64 declared = 0;
    for (zip_uint64_t idx : indices) {
        const char* raw = zip_get_name(za, idx, ZIP_FL_ENC_GUESS);
        if (!raw) fail(QString::fromUtf8(zip_strerror(za)));
        const QString name = QString::fromUtf8(raw);
        if (isLinkMember(za, idx)) fail(QStringLiteral("Archiv obsahuje symbolický odkaz: %1").arg(name));
        Member m;
        m.index = idx;
        m.path = safeMemberPath(name);
        if (m.path.isEmpty()) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, idx, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) declared += qint64(st.size);
        if (declared > TDAZip::MaxVelikostRozbaleni || declared < 0)
            fail(QStringLiteral("Rozbalená data by přesáhla povolenou velikost %1 bajtů.").arg(TDAZip::MaxVelikostRozbaleni));
        members.push_back(m);
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) fail(QStringLiteral("Nenalezen cílový adresář %1").arg(folder));
    qint64 written = 0;
    std::vector<char> buf(64 * 1024);
    for (const Member& m : members) {
        const bool isDir = m.path.endsWith(QLatin1Char('/'));
        const QString target = preparePath(root, m.path, isDir);
        if (isDir) continue;
        zip_file_t* zf = zip_fopen_index(za, m.index, 0);
        if (!zf) {
            if (zip_error_code_zip(zip_get_error(za)) == ZIP_ER_WRONGPASSWD && onWrongPassword) onWrongPassword();
            fail(QString::fromUtf8(zip_strerror(za)));
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            zip_fclose(zf);
            fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, out.errorString()));
        }
        QString error;
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
            if (n < 0) {
                error = QString::fromUtf8(zip_file_strerror(zf));
                break;
            }
            if (n == 0) break;
            written += n;
            if (written > TDAZip::MaxVelikostRozbaleni) {
                error = QStringLiteral("Rozbalená data by přesáhla povolenou velikost %1 bajtů.")
                            .arg(TDAZip::MaxVelikostRozbaleni);
                break;
            }
            if (out.write(buf.data(), n) != n) {
                error = QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, out.errorString());
                break;
            }
        }
        zip_fclose(zf);
        out.close();
        if (!error.isEmpty()) {
            out.remove();
            fail(error);
        }
    }
}

std::vector<zip_uint64_t> allIndices(zip_t* za) {
    std::vector<zip_uint64_t> out;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) out.push_back(zip_uint64_t(i));
    return out;
}

QString withSlash(const QString& dir) {
    QString d = dir;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return StringExtended::AddSuffix(QStringLiteral("/"), d);
}

// The last libzip message of a password operation.
QString gPosledniZprava;

}  // namespace

// ---------------------------------------------------------------------------
// Masks

QStringList TDAZip::p_RozdelMasky(const QString& pMask) {
    QStringList out;
    QString rest = pMask;
    const QString sep = QStringLiteral("||");
    for (;;) {
        const qsizetype p = rest.indexOf(sep);
        const QString part = p < 0 ? rest : rest.left(p);
        if (!part.trimmed().isEmpty()) out << part.trimmed();
        if (p < 0) break;
        rest = rest.mid(p + sep.size());
    }
    return out;
}

bool TDAZip::p_OdpovidaMasce(const QString& pName, const QString& pMask) {
    QString mask = pMask.toCaseFolded();
    if (mask == QLatin1String("*.*")) mask = QStringLiteral("*");
    const QString name = pName.toCaseFolded();
    // Iterative wildcard match with back-tracking to the last "*".
    qsizetype n = 0, m = 0, star = -1, mark = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask.at(m) == QLatin1Char('?') || mask.at(m) == name.at(n))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask.at(m) == QLatin1Char('*')) {
            star = m++;
            mark = n;
        } else if (star >= 0) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == QLatin1Char('*')) ++m;
    return m == mask.size();
}

// ---------------------------------------------------------------------------
// Checks and the error box

void TDAZip::p_ZobrazChybu(const QString& pDetail, bool pKomprimace) {
    const QString text = QStringLiteral("Chyba při %1 souborů!\r\n\r\n%2")
                             .arg(pKomprimace ? QStringLiteral("komprimování") : QStringLiteral("rozbalování"), pDetail);
    RIdiro::DA_BoxError(text.trimmed());
}

bool TDAZip::p_PotvrditPrepsani(const QString& pZip) {
    if (!QFileInfo::exists(pZip)) return true;
    const QString q =
        QStringLiteral("Soubor archivu již existuje:\r\n%1\r\n\r\nChcete soubor přepsat?").arg(pZip);
    return RIdiro::DA_BoxQuestYesNo(q) != RIdiro::IDNO;
}

bool TDAZip::p_OverArchiv(const QString& pZip) {
    if (QFileInfo(pZip).isFile()) return true;
    p_ZobrazChybu(QStringLiteral("Nenalezen soubor archivu %1").arg(pZip), false);
    return false;
}

bool TDAZip::p_OverCilovyAdresar(const QString& pDir) {
    if (QFileInfo(pDir).isDir()) return true;
    p_ZobrazChybu(QStringLiteral("Nenalezen cílový adresář %1").arg(pDir), false);
    return false;
}

// ---------------------------------------------------------------------------
// Packing

bool TDAZip::p_ZipDirectory(const QString& pZipName, const QString& pDirectory) {
    if (!QFileInfo(pDirectory).isDir()) {
        p_ZobrazChybu(QStringLiteral("Nenalezen adresář %1").arg(pDirectory), true);
        return false;
    }
    if (!p_PotvrditPrepsani(pZipName)) return false;
    try {
        const QDir base(pDirectory);
        const QString archiveAbs = QFileInfo(pZipName).absoluteFilePath();
        QStringList files, dirs;
        QDirIterator it(pDirectory, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QFileInfo fi(f);
            if (fi.isSymLink()) continue;
            if (fi.isDir()) {
                if (QDir(f).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                    dirs << base.relativeFilePath(f) + QLatin1Char('/');
            } else if (fi.absoluteFilePath() != archiveAbs) {
                files << f;
            }
        }
        files.sort();
        dirs.sort();
        Archive za(pZipName, ZIP_CREATE | ZIP_TRUNCATE);
        for (const QString& f : files) za.addFile(f, base.relativeFilePath(f));
        for (const QString& d : dirs) za.addDir(d);
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

bool TDAZip::p_ZipFile(const QString& pZipName, const QString& pFile) {
    if (!QFileInfo(pFile).isFile()) {
        p_ZobrazChybu(QStringLiteral("Nenalezen soubor %1").arg(pFile), true);
        return false;
    }
    if (!p_PotvrditPrepsani(pZipName)) return false;
    try {
        Archive za(pZipName, ZIP_CREATE | ZIP_TRUNCATE);
        za.addFile(pFile, QFileInfo(pFile).fileName());
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

bool TDAZip::p_ZipFileMask(const QString& pZipName, const QString& pMask, const QString& pDirectory) {
    const QString dir = withSlash(pDirectory);
    if (pMask.isEmpty()) {
        p_ZobrazChybu(kNeniMaska, true);
        return false;
    }
    if (!QFileInfo(dir).isDir()) {
        p_ZobrazChybu(QStringLiteral("Nenalezen adresář %1").arg(dir), true);
        return false;
    }
    if (!p_PotvrditPrepsani(pZipName)) return false;
    try {
        Archive za(pZipName, ZIP_CREATE | ZIP_TRUNCATE);
        const QStringList masks = p_RozdelMasky(pMask);
        const QStringList entries =
            QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QStringList names;  // sorted, each name once
        QSet<QString> seen;
        for (const QString& mask : masks)
            for (const QString& e : entries)
                if (!seen.contains(e) && p_OdpovidaMasce(e, mask) && !QFileInfo(dir + e).isDir()) {
                    seen.insert(e);
                    names << e;
                }
        names.sort();
        if (names.isEmpty()) {
            za.close();
            p_ZobrazChybu(QStringLiteral("Nenalezeny žádné soubory s maskou %1").arg(pMask), true);
            return false;
        }
        for (const QString& n : names) za.addFile(dir + n, n);
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Unpacking

bool TDAZip::p_UnZip(const QString& pZipName, const QString& pDirectory) {
    if (!p_OverArchiv(pZipName) || !p_OverCilovyAdresar(pDirectory)) return false;
    try {
        Archive za(pZipName, ZIP_RDONLY | ZIP_CHECKCONS);
        extractMembers(za.get(), allIndices(za.get()), pDirectory);
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

bool TDAZip::p_UnZipFile(const QString& pZipName, const QString& pDirectory, const QString& pFile) {
    if (pFile.isEmpty()) return p_UnZip(pZipName, pDirectory);
    if (!p_OverArchiv(pZipName) || !p_OverCilovyAdresar(pDirectory)) return false;
    try {
        QString name = pFile;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        Archive za(pZipName, ZIP_RDONLY | ZIP_CHECKCONS);
        const zip_int64_t idx = zip_name_locate(za.get(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
        if (idx < 0) {
            p_ZobrazChybu(QStringLiteral("Soubor %1 v archivu neexistuje").arg(name), false);
            return false;
        }
        extractMembers(za.get(), {zip_uint64_t(idx)}, pDirectory);
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

bool TDAZip::p_UnZipFileMask(const QString& pZipName, const QString& pDirectory, const QString& pMask) {
    if (pMask.isEmpty()) {
        p_ZobrazChybu(kNeniMaska, false);
        return false;
    }
    if (!p_OverArchiv(pZipName) || !p_OverCilovyAdresar(pDirectory)) return false;
    try {
        Archive za(pZipName, ZIP_RDONLY | ZIP_CHECKCONS);
        const QStringList masks = p_RozdelMasky(pMask);
        std::vector<zip_uint64_t> chosen;
        for (zip_uint64_t idx : allIndices(za.get())) {
            const char* raw = zip_get_name(za.get(), idx, ZIP_FL_ENC_GUESS);
            if (!raw) fail(za.errorText());
            for (const QString& mask : masks)
                if (p_OdpovidaMasce(QString::fromUtf8(raw), mask)) chosen.push_back(idx);
        }
        extractMembers(za.get(), chosen, pDirectory);
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Password operations

bool TDAZip::p_ZipFileWithPassword(const QString& pSrcFile, const QString& pDestFile, const QString& pPassword) {
    gPosledniZprava.clear();
    try {
        if (!QFileInfo(pSrcFile).isFile()) {
            gPosledniZprava = QStringLiteral("Soubor nenalezen.");
            fail(gPosledniZprava);
        }
        Archive za(pDestFile, ZIP_CREATE);
        za.addFile(pSrcFile, QFileInfo(pSrcFile).fileName(), pPassword.toUtf8());
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

bool TDAZip::p_ZipDirWithPassword(const QString& pSrcDir, const QString& pDestFile, const QString& pPassword) {
    gPosledniZprava.clear();
    try {
        const QString dir = withSlash(pSrcDir);
        if (!QFileInfo(dir).isDir()) {
            gPosledniZprava = QStringLiteral("Soubor nenalezen.");
            fail(gPosledniZprava);
        }
        const QString destAbs = QFileInfo(pDestFile).absoluteFilePath();
        QStringList names;
        for (const QString& e :
             QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            if (QFileInfo(dir + e).absoluteFilePath() != destAbs) names << e;
        if (names.isEmpty()) {
            gPosledniZprava = QStringLiteral("Soubor nenalezen.");
            fail(gPosledniZprava);
        }
        Archive za(pDestFile, ZIP_CREATE);
        for (const QString& n : names) za.addFile(dir + n, n, pPassword.toUtf8());
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

bool TDAZip::p_UnZipFileWithPassword(const QString& pSrcFile, const QString& pDestDir, const QString& pPassword) {
    gPosledniZprava.clear();
    try {
        if (!QFileInfo(pSrcFile).isFile()) {
            gPosledniZprava = QStringLiteral("Soubor nenalezen.");
            fail(gPosledniZprava);
        }
        if (!QFileInfo(pDestDir).isDir()) fail(QStringLiteral("Nenalezen cílový adresář %1").arg(pDestDir));
        Archive za(pSrcFile, ZIP_RDONLY | ZIP_CHECKCONS);
        const QByteArray pwd = pPassword.toUtf8();
        if (zip_set_default_password(za.get(), pPassword.isEmpty() ? nullptr : pwd.constData()) != 0)
            fail(za.errorText());
        extractMembers(za.get(), allIndices(za.get()), pDestDir,
                       [] { RIdiro::DA_BoxError(kNesprávnéHeslo); });
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}
