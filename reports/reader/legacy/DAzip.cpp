// DAzip: packing and unpacking through libzip.
#include "DAzip.h"

#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAzipArchive.h"
#include "RIdiro.h"
#include "StringExtended.h"

namespace {

const QString kNesprávnéHeslo = QStringLiteral("Nesprávné heslo pro dekomprimaci ZIP souboru.");
const QString kNeniMaska = QStringLiteral("Není definována maska pro výběr souborů");

[[noreturn]] void fail(const QString& text) {
    throw DAerror::Exception(text);
}

QString cislo(qint64 n) {
    return DAFormatSettings::FormatFloat(double(n), 0, true);
}

QString limitText() {
    return QStringLiteral("Rozbalená data by přesáhla povolenou velikost %1 bajtů.").arg(cislo(TDAZip::MaxVelikostRozbaleni));
}

// The member name as a path below the target folder; refuses absolute paths, "..",
// and names with control characters (terminal escapes) or direction overrides.
QString safeMemberPath(const QString& name) {
    if (ZipPrintableName(name) != name)
        fail(QStringLiteral("Archiv obsahuje soubor s nepřípustnými znaky v názvu: %1").arg(ZipPrintableName(name)));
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

// What one unpacking has written so far. Unless it is completed, the destructor
// removes it all again: the unpacked files and the folders it created.
class Unpacking {
  public:
    explicit Unpacking(const QString& root) : m_root(root) {}
    ~Unpacking() {
        if (!m_done) rollBack();
    }
    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    // Makes the folders of a relative path below the root, refusing symbolic links on
    // the way; gives the full path of the last part.
    QString preparePath(const QString& rel, bool isDir) {
        const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString cur = m_root;
        for (int i = 0; i < parts.size(); ++i) {
            cur += QLatin1Char('/') + parts.at(i);
            const QFileInfo fi(cur);
            if (fi.isSymLink()) fail(QStringLiteral("Cílová cesta %1 je symbolický odkaz.").arg(cur));
            const bool last = i == parts.size() - 1;
            if (!last || isDir) {
                if (fi.exists() && !fi.isDir()) fail(QStringLiteral("Nelze vytvořit adresář %1").arg(cur));
                if (!fi.exists()) {
                    if (!QDir().mkdir(cur)) fail(QStringLiteral("Nelze vytvořit adresář %1").arg(cur));
                    m_dirs.push_back(cur);
                }
            }
        }
        return cur;
    }

    // A new file (0600) in the target's folder, to take the target's place when all is
    // unpacked; a short name of its own, so that a long member name still fits.
    QFile* newFile(const QString& target) {
        auto f = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.rozbaleni-XXXXXX"));
        f->setAutoRemove(false);
        if (!f->open()) fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, f->errorString()));
        m_files.push_back({f->fileName(), target, QString(), QFileInfo::exists(target), false});
        m_open = std::move(f);
        return m_open.get();
    }

    // Every file in its place; after that nothing is removed. A file it replaces is kept
    // aside until all are placed, so that a failure on the way puts it back.
    void complete() {
        m_open.reset();
        for (File& f : m_files) {
            const QByteArray target = QFile::encodeName(f.target);
            if (f.existed && QFileInfo(f.target).isDir())
                fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(f.target, QString::fromLocal8Bit(strerror(EISDIR))));
            if (f.existed) {
                f.aside = f.temp + QStringLiteral(".puvodni");
                if (::rename(target.constData(), QFile::encodeName(f.aside).constData()) != 0) {
                    const int err = errno;
                    f.aside.clear();
                    fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(f.target, QString::fromLocal8Bit(strerror(err))));
                }
            }
            if (::rename(QFile::encodeName(f.temp).constData(), target.constData()) != 0) {
                const int err = errno;
                if (!f.aside.isEmpty()) ::rename(QFile::encodeName(f.aside).constData(), target.constData());
                f.aside.clear();
                fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(f.target, QString::fromLocal8Bit(strerror(err))));
            }
            f.placed = true;
        }
        for (const File& f : m_files)
            if (!f.aside.isEmpty()) QFile::remove(f.aside);
        m_done = true;
    }

  private:
    struct File {
        QString temp, target;
        QString aside;  // the replaced file while the others are placed
        bool existed = false, placed = false;
    };
    void rollBack() {
        m_open.reset();
        for (auto it = m_files.rbegin(); it != m_files.rend(); ++it) {
            if (!it->placed) QFile::remove(it->temp);
            else if (!it->aside.isEmpty())
                ::rename(QFile::encodeName(it->aside).constData(), QFile::encodeName(it->target).constData());
            else if (!it->existed) QFile::remove(it->target);
        }
        for (auto it = m_dirs.rbegin(); it != m_dirs.rend(); ++it) QDir().rmdir(*it);
    }

    QString m_root;
    std::vector<QString> m_dirs;
    std::vector<File> m_files;
    std::unique_ptr<QTemporaryFile> m_open;
    bool m_done = false;
};

struct Member {
    zip_uint64_t index = 0;
    QString name;  // as stored
    QString path;  // relative, "/" separated; a trailing "/" marks a folder
    bool traditional = false;  // the traditional ZIP encryption
};

// Whether a failed read of a member under the traditional encryption is a wrong
// password: its check byte lets one wrong password in 256 pass, and the data it
// decrypts is then garbage to the decompressor or to the checksum.
bool wrongTraditionalPassword(const Member& m, int code) {
    return m.traditional && (code == ZIP_ER_ZLIB || code == ZIP_ER_CRC || code == ZIP_ER_COMPRESSED_DATA);
}

// Unpacks the members into the folder. Names, links, the limits and the free space
// are checked before anything is written; the byte limit is also kept while writing (a
// member may declare less than it holds). A failure leaves nothing of this unpacking
// behind. onWrongPassword runs when the password does not fit.
void extractMembers(TZipArchive& za, const std::vector<zip_uint64_t>& indices, const QString& folder,
                    const std::function<void()>& onWrongPassword = {}) {
    if (qint64(indices.size()) > TDAZip::MaxPocetClenu)
        fail(QStringLiteral("Archiv obsahuje příliš mnoho souborů (více než %1).").arg(cislo(TDAZip::MaxPocetClenu)));
    std::vector<Member> members;
    qint64 declared = 0;
    for (zip_uint64_t idx : indices) {
        const char* raw = zip_get_name(za.handle(), idx, ZIP_FL_ENC_GUESS);
        if (!raw) za.fail();
        Member m;
        m.index = idx;
        m.name = QString::fromUtf8(raw);
        m.path = safeMemberPath(m.name);
        if (isLinkMember(za.handle(), idx)) fail(QStringLiteral("Archiv obsahuje symbolický odkaz: %1").arg(m.name));
        if (m.path.isEmpty()) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.handle(), idx, 0, &st) == 0) {
            if (st.valid & ZIP_STAT_SIZE) declared += qint64(st.size);
            m.traditional = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method == ZIP_EM_TRAD_PKWARE;
        }
        if (declared > TDAZip::MaxVelikostRozbaleni || declared < 0) fail(limitText());
        members.push_back(m);
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) fail(QStringLiteral("Nenalezen cílový adresář %1").arg(folder));
    const QStorageInfo disc(root);
    if (disc.isValid() && disc.bytesAvailable() >= 0 && declared > disc.bytesAvailable())
        fail(QStringLiteral("Na disku není dost místa pro rozbalení archivu %1 do adresáře %2: rozbalená data "
                            "zaberou %3 bajtů, volných je %4 bajtů.")
                 .arg(za.path(), root, cislo(declared), cislo(disc.bytesAvailable())));
    Unpacking out(root);
    qint64 written = 0;
    std::vector<char> buf(64 * 1024);
    for (const Member& m : members) {
        const bool isDir = m.path.endsWith(QLatin1Char('/'));
        const QString target = out.preparePath(m.path, isDir);
        if (isDir) continue;
        zip_file_t* zf = zip_fopen_index(za.handle(), m.index, 0);
        if (!zf) {
            if (za.errorCode() == ZIP_ER_WRONGPASSWD && onWrongPassword) onWrongPassword();
            za.failMember(m.name);
        }
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> opened(zf, zip_fclose);
        QFile* file = out.newFile(target);
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
            if (n < 0) {
                const int code = zip_error_code_zip(zip_file_get_error(zf));
                const QString original = QString::fromUtf8(zip_file_strerror(zf));
                if (wrongTraditionalPassword(m, code)) {
                    if (onWrongPassword) onWrongPassword();
                    fail(ZipErrorText(ZIP_ER_WRONGPASSWD, za.path(), m.name, original));
                }
                fail(ZipErrorText(code, za.path(), m.name, original));
            }
            if (n == 0) break;
            written += n;
            if (written > TDAZip::MaxVelikostRozbaleni) fail(limitText());
            if (file->write(buf.data(), n) != n)
                fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, file->errorString()));
        }
        if (!file->flush()) fail(QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, file->errorString()));
    }
    out.complete();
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
    return StringExtended::WithTrailingSlash(d);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Create);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Create);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Create);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        extractMembers(za, allIndices(za.handle()), pDirectory);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        const zip_int64_t idx = zip_name_locate(za.handle(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
        if (idx < 0) {
            p_ZobrazChybu(QStringLiteral("Soubor %1 v archivu neexistuje").arg(name), false);
            return false;
        }
        extractMembers(za, {zip_uint64_t(idx)}, pDirectory);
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
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        const QStringList masks = p_RozdelMasky(pMask);
        std::vector<zip_uint64_t> chosen;
        for (zip_uint64_t idx : allIndices(za.handle())) {
            const char* raw = zip_get_name(za.handle(), idx, ZIP_FL_ENC_GUESS);
            if (!raw) za.fail();
            for (const QString& mask : masks)
                if (p_OdpovidaMasce(QString::fromUtf8(raw), mask)) chosen.push_back(idx);
        }
        extractMembers(za, chosen, pDirectory);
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
        TZipArchive za(pDestFile, TZipArchive::Mode::Update);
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
        TZipArchive za(pDestFile, TZipArchive::Mode::Update);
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
        TZipArchive za(pSrcFile, TZipArchive::Mode::Read);
        const QByteArray pwd = pPassword.toUtf8();
        if (zip_set_default_password(za.handle(), pPassword.isEmpty() ? nullptr : pwd.constData()) != 0) za.fail();
        extractMembers(za, allIndices(za.handle()), pDestDir,
                       [] { RIdiro::DA_BoxError(kNesprávnéHeslo); });
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}
