// DAzipArchive: reading an archive and unpacking its members within the bounds.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAzipArchive.h"
#include "RIdiro.h"

namespace {

[[noreturn]] void refuse(const QString& text) {
    throw DAerror::Exception(text);
}

QString cislo(qint64 n) {
    return DAFormatSettings::FormatFloat(double(n), 0, true);
}

QString limitText(const TZipBounds& b) {
    return QStringLiteral("Rozbalená data by přesáhla povolenou velikost %1 bajtů.").arg(cislo(b.maxBytes));
}

// The member name as a path below the target folder; refuses absolute paths, "..",
// and names with invisible characters (ZipPrintableName).
QString safeMemberPath(const QString& name) {
    if (ZipPrintableName(name) != name)
        refuse(QStringLiteral("Archiv obsahuje soubor s nepřípustnými znaky v názvu: %1").arg(ZipPrintableName(name)));
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = n.size() >= 2 && n.at(1) == QLatin1Char(':') && n.at(0).isLetter();
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || drive)
        refuse(QStringLiteral("Archiv obsahuje soubor s absolutní cestou: %1").arg(name));
    QStringList parts;
    for (const QString& p : n.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) refuse(QStringLiteral("Archiv obsahuje soubor s cestou mimo cílový adresář: %1").arg(name));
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

QString folderInPlaceText(const QString& target) {
    return QStringLiteral("Soubor %1 nelze rozbalit: v cílovém adresáři je na jeho místě složka.").arg(target);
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
            if (fi.isSymLink()) refuse(QStringLiteral("Cílová cesta %1 je symbolický odkaz.").arg(cur));
            const bool last = i == parts.size() - 1;
            if (!last || isDir) {
                if (fi.exists() && !fi.isDir())
                    refuse(QStringLiteral("Nelze vytvořit adresář %1: v cílovém adresáři je na jeho místě soubor.").arg(cur));
                if (!fi.exists()) {
                    if (!QDir().mkdir(cur)) refuse(QStringLiteral("Nelze vytvořit adresář %1").arg(cur));
                    m_dirs.push_back(cur);
                }
            } else if (fi.isDir()) {
                refuse(folderInPlaceText(cur));
            }
        }
        return cur;
    }

    // A new file (0600) in the target's folder, to take the target's place when all is
    // unpacked; a short name of its own, so that a long member name still fits.
    QFile* newFile(const QString& target) {
        auto f = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.rozbaleni-XXXXXX"));
        f->setAutoRemove(false);
        if (!f->open()) refuse(QStringLiteral("Nelze zapsat soubor %1: %2").arg(target, f->errorString()));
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
            if (f.existed && QFileInfo(f.target).isDir()) refuse(folderInPlaceText(f.target));
            if (f.existed) {
                f.aside = f.temp + QStringLiteral(".puvodni");
                if (::rename(target.constData(), QFile::encodeName(f.aside).constData()) != 0) {
                    const int err = errno;
                    f.aside.clear();
                    refuse(QStringLiteral("Nelze zapsat soubor %1: %2").arg(f.target, RIdiro::DA_GetErrnoText(err)));
                }
            }
            if (::rename(QFile::encodeName(f.temp).constData(), target.constData()) != 0) {
                const int err = errno;
                if (!f.aside.isEmpty()) ::rename(QFile::encodeName(f.aside).constData(), target.constData());
                f.aside.clear();
                if (err == EISDIR) refuse(folderInPlaceText(f.target));
                refuse(QStringLiteral("Nelze zapsat soubor %1: %2").arg(f.target, RIdiro::DA_GetErrnoText(err)));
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

// Every path stands once, as a file or as a folder (a folder also where it is only the
// folder of another member's path).
void checkNames(const std::vector<Member>& members, const QString& archive) {
    QHash<QString, const Member*> files;
    QHash<QString, const Member*> folders;
    for (const Member& m : members) {
        const bool isDir = m.path.endsWith(QLatin1Char('/'));
        const QString p = isDir ? m.path.chopped(1) : m.path;
        if (!isDir) {
            if (files.contains(p))
                refuse(QStringLiteral("Archiv %1 obsahuje soubor %2 dvakrát.").arg(ZipPrintableName(archive), p));
            files.insert(p, &m);
        } else {
            folders.insert(p, &m);
        }
        const QStringList parts = p.split(QLatin1Char('/'));
        for (qsizetype i = 1; i < parts.size(); ++i) folders.insert(parts.mid(0, i).join(QLatin1Char('/')), &m);
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (folders.contains(it.key()))
            refuse(QStringLiteral("Archiv %1 obsahuje %2 jako soubor i jako složku.").arg(ZipPrintableName(archive), it.key()));
}

// The member's size as its entry declares it (0 when it declares none), and whether it is
// under the traditional encryption. An encryption libzip cannot decode (the strong
// encryption, an unknown method) is refused before the member is opened: with a password
// set, libzip 1.7 loses the source it made for such a member when it refuses it.
qint64 statMember(zip_t* za, const QString& archive, Member& m) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, m.index, 0, &st) != 0) return 0;
    m.traditional = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method == ZIP_EM_TRAD_PKWARE;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE &&
        !zip_encryption_method_supported(st.encryption_method, 0))
        refuse(ZipErrorText(ZIP_ER_ENCRNOTSUPP, archive, m.name));
    return (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
}

// The member's data piece by piece into pPiece, each piece added to pTotal against the
// bound of the bytes; pPiece returning false ends the reading. A wrong password runs
// pOnWrongPassword before the exception.
void readPieces(const TZipArchive& za, const Member& m, const TZipBounds& b, qint64& pTotal,
                std::vector<char>& buf, const std::function<void()>& pOnWrongPassword,
                const std::function<bool(const char*, qint64)>& pPiece) {
    zip_file_t* zf = zip_fopen_index(za.handle(), m.index, 0);
    if (!zf) {
        if (za.errorCode() == ZIP_ER_WRONGPASSWD && pOnWrongPassword) pOnWrongPassword();
        za.failMember(m.name);
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> opened(zf, zip_fclose);
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(zf));
            const QString original = QString::fromUtf8(zip_file_strerror(zf));
            if (wrongTraditionalPassword(m, code)) {
                if (pOnWrongPassword) pOnWrongPassword();
                refuse(ZipErrorText(ZIP_ER_WRONGPASSWD, za.path(), m.name, original));
            }
            refuse(ZipErrorText(code, za.path(), m.name, original));
        }
        if (n == 0) return;
        pTotal += n;
        if (pTotal > b.maxBytes) refuse(limitText(b));
        if (!pPiece(buf.data(), qint64(n))) return;
    }
}

qint64 statvfsFree(const QString& folder) {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0) return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

QString discFullText(const QString& archive, const QString& root, const QString& member, qint64 free) {
    return QStringLiteral("Rozbalování archivu %1 bylo zastaveno: na disku s adresářem %2 dochází místo (volných "
                          "zbývá %3 bajtů). Soubor %4 v archivu je větší, než se zdálo, nebo disk zaplňuje "
                          "něco jiného.")
        .arg(ZipPrintableName(archive), root, cislo(qMax<qint64>(free, 0)), member);
}

}  // namespace

std::function<qint64(const QString&)> TZipArchive::FreeSpace = statvfsFree;

QList<qint64> TZipArchive::members() const {
    QList<qint64> out;
    const zip_int64_t n = zip_get_num_entries(m_za, 0);
    for (zip_int64_t i = 0; i < n; ++i) out << qint64(i);
    return out;
}

QString TZipArchive::memberName(qint64 pIndex) const {
    const char* raw = zip_get_name(m_za, zip_uint64_t(pIndex), ZIP_FL_ENC_GUESS);
    if (!raw) fail();
    return QString::fromUtf8(raw);
}

qint64 TZipArchive::locate(const QString& pName) const {
    return zip_name_locate(m_za, pName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
}

void TZipArchive::setPassword(const QByteArray& pPassword) {
    if (zip_set_default_password(m_za, pPassword.isEmpty() ? nullptr : pPassword.constData()) != 0) fail();
}

void TZipArchive::extract(const QList<qint64>& pMembers, const QString& pFolder, const TZipBounds& pBounds,
                          const std::function<void()>& pOnWrongPassword) {
    if (qint64(pMembers.size()) > pBounds.maxMembers)
        refuse(QStringLiteral("Archiv obsahuje příliš mnoho souborů (více než %1).").arg(cislo(pBounds.maxMembers)));
    std::vector<Member> members;
    qint64 declared = 0;
    for (qint64 idx : pMembers) {
        Member m;
        m.index = zip_uint64_t(idx);
        m.name = memberName(idx);
        m.path = safeMemberPath(m.name);
        if (isLinkMember(m_za, m.index)) refuse(QStringLiteral("Archiv obsahuje symbolický odkaz: %1").arg(m.name));
        if (m.path.isEmpty()) continue;
        declared += statMember(m_za, m_path, m);
        if (declared > pBounds.maxBytes || declared < 0) refuse(limitText(pBounds));
        members.push_back(m);
    }
    checkNames(members, m_path);
    const QString root = QFileInfo(pFolder).canonicalFilePath();
    if (root.isEmpty()) refuse(QStringLiteral("Nenalezen cílový adresář %1").arg(pFolder));
    const qint64 free = FreeSpace ? FreeSpace(root) : -1;
    if (free >= 0 && declared > free - pBounds.keepFree)
        refuse(QStringLiteral("Na disku není dost místa pro rozbalení archivu %1 do adresáře %2: rozbalená data "
                            "zaberou %3 bajtů, volných je %4 bajtů.")
                 .arg(m_path, root, cislo(declared), cislo(free)));
    Unpacking out(root);
    qint64 written = 0;
    // What may still be written before the free space is asked again: the disc's free
    // space less the reserve at the last question, less what was written since.
    qint64 room = free >= 0 ? free - pBounds.keepFree : -1;
    std::vector<char> buf(64 * 1024);
    for (const Member& m : members) {
        const bool isDir = m.path.endsWith(QLatin1Char('/'));
        const QString target = out.preparePath(m.path, isDir);
        if (isDir) continue;
        QFile* file = out.newFile(target);
        readPieces(*this, m, pBounds, written, buf, pOnWrongPassword, [&](const char* data, qint64 n) {
            if (room >= 0 && n > room) {
                // Asked again: something else may have freed or taken space meanwhile.
                if (!file->flush()) refuse(discFullText(m_path, root, m.name, FreeSpace(root)));
                const qint64 now = FreeSpace(root);
                room = now >= 0 ? now - pBounds.keepFree : -1;
                if (room >= 0 && n > room) refuse(discFullText(m_path, root, m.name, now));
            }
            if (file->write(data, n) != n || !file->flush()) {
                const qint64 now = FreeSpace ? FreeSpace(root) : -1;
                if (now >= 0 && now - n < pBounds.keepFree) refuse(discFullText(m_path, root, m.name, now));
                refuse(QStringLiteral("Nelze zapsat soubor %1.").arg(target));
            }
            if (room >= 0) room -= n;
            return true;
        });
    }
    out.complete();
}

void TZipArchive::read(qint64 pIndex, const TZipBounds& pBounds,
                       const std::function<bool(const char* pData, qint64 pSize)>& pPiece) {
    Member m;
    m.index = zip_uint64_t(pIndex);
    m.name = memberName(pIndex);
    const qint64 declared = statMember(m_za, m_path, m);
    if (declared > pBounds.maxBytes || declared < 0) refuse(limitText(pBounds));
    qint64 total = 0;
    std::vector<char> buf(64 * 1024);
    readPieces(*this, m, pBounds, total, buf, {}, pPiece);
}
