// DAzip: packing and unpacking through libzip.
#include "DAzip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>

#include "DAerror.h"
#include "DAzipArchive.h"
#include "RIdiro.h"
#include "StringExtended.h"

namespace {

const QString kNesprávnéHeslo = QStringLiteral("Nesprávné heslo pro dekomprimaci ZIP souboru.");
const QString kNeniMaska = QStringLiteral("Není definována maska pro výběr souborů");

// Called only inside the try blocks of the password operations, whose catch turns the exception
// into the error box and a false result.
[[noreturn]] void fail(const QString& text) {
    throw DAerror::Exception(text);
}

// The bounds of one unpacking, from the settings.
TZipBounds bounds() {
    // Filled anew for each extract or read, so an unpacking runs with the values TDAZip holds at
    // that moment.
    TZipBounds b;
    b.maxMembers = TDAZip::MaxPocetClenu;
    b.maxBytes = TDAZip::MaxVelikostRozbaleni;
    b.keepFree = TDAZip::MinVolneMisto;
    return b;
}

// Gives a directory that a bare file name can be appended to directly, as the callers do with dir
// + name.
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
    // Splits at each "||" and keeps the trimmed parts that are not blank: " *.txt ||*.csv||" gives
    // "*.txt" and "*.csv". A single "|" stays part of its mask, and a text of separators and
    // blanks alone gives an empty list, which matches no name.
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

// The mask must cover the whole name, whatever the letter case: "?" stands for exactly one
// character, "*" for any run of them, even an empty one. A "/" has no special role, so "*" runs
// across it.
bool TDAZip::p_OdpovidaMasce(const QString& pName, const QString& pMask) {
    QString mask = pMask.toCaseFolded();
    // Taken as "*" so that names without a dot match too. Only this exact mask is treated so:
    // "a*.*" still asks for a dot.
    if (mask == QLatin1String("*.*")) mask = QStringLiteral("*");
    const QString name = pName.toCaseFolded();
    // Iterative wildcard match with back-tracking to the last "*".
    qsizetype n = 0, m = 0, star = -1, mark = 0;
    // Here n and m are the places in name and mask, star the last "*" met and mark the place in
    // the name where the text after that "*" is being tried. For "abab" and "*ab" the first "ab"
    // uses up the mask with two characters left, so mark moves to 1, fails there, then moves to 2,
    // where "ab" ends both together.
    while (n < name.size()) {
        if (m < mask.size() && (mask.at(m) == QLatin1Char('?') || mask.at(m) == name.at(n))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask.at(m) == QLatin1Char('*')) {
            star = m++;
            mark = n;
        } else if (star >= 0) {
            // The last "*" takes one character more and the mask resumes just behind it. Earlier
            // stars need no retry: they took the shortest run that fitted, which leaves the most
            // of the name for the rest.
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == QLatin1Char('*')) ++m;
    // Once the name is used up, only stars may be left in the mask, as they match nothing as well:
    // "a*" fits "a", while "a?" does not.
    return m == mask.size();
}

// ---------------------------------------------------------------------------
// Checks and the error box

void TDAZip::p_ZobrazChybu(const QString& pDetail, bool pKomprimace) {
    const QString text = QStringLiteral("Chyba při %1 souborů!\r\n\r\n%2")
                             .arg(pKomprimace ? QStringLiteral("komprimování") : QStringLiteral("rozbalování"), pDetail);
    // Trimming drops the blank lines that an empty detail would leave at the end.
    RIdiro::DA_BoxError(text.trimmed());
}

// Asks only when something already exists at the path; a new archive gets true without a question.
// Any answer other than IDNO counts as consent.
bool TDAZip::p_PotvrditPrepsani(const QString& pZip) {
    if (!QFileInfo::exists(pZip)) return true;
    const QString q =
        QStringLiteral("Soubor archivu již existuje:\r\n%1\r\n\r\nChcete soubor přepsat?").arg(pZip);
    return RIdiro::DA_BoxQuestYesNo(q) != RIdiro::IDNO;
}

// Reports the failure itself, so callers just return false. They test the archive before the
// target directory and stop at the first failure, which keeps it to one box.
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
    // The question comes after the directory check, so nobody is asked to overwrite an archive for
    // a request that cannot run. A refusal returns false without an error box.
    if (!p_PotvrditPrepsani(pZipName)) return false;
    try {
        const QDir base(pDirectory);
        // The archive may lie inside the directory being packed; its absolute path is kept so that
        // the walk below can leave it out of its own contents.
        const QString archiveAbs = QFileInfo(pZipName).absoluteFilePath();
        QStringList files, dirs;
        QDirIterator it(pDirectory, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QFileInfo fi(f);
            // Links are left out before the directory test, because isDir follows a link and would
            // take one to a directory for the directory itself.
            if (fi.isSymLink()) continue;
            if (fi.isDir()) {
                // Only an empty directory needs an entry of its own; the others are implied by the
                // paths of their files. Hidden and system entries count as content here, matching
                // the filter of the walk.
                if (QDir(f).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                    dirs << base.relativeFilePath(f) + QLatin1Char('/');
            } else if (fi.absoluteFilePath() != archiveAbs) {
                files << f;
            }
        }
        // The iterator promises no order, so sorting makes the order of entries repeatable for the
        // same directory.
        files.sort();
        dirs.sort();
        TZipArchive za(pZipName, TZipArchive::Mode::Create);
        // Stored under the path relative to the packed directory: with "data" packed,
        // "data/sub/a.txt" becomes "sub/a.txt".
        for (const QString& f : files) za.addFile(f, base.relativeFilePath(f));
        for (const QString& d : dirs) za.addDir(d);
        // Closed explicitly within the try, so that an exception from finishing the archive
        // becomes a false result and not a reported success.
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
        // The entry takes the bare file name, so the source's directory does not appear in the
        // archive.
        za.addFile(pFile, QFileInfo(pFile).fileName());
        za.close();
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), true);
        return false;
    }
}

// Packs files lying directly in the directory, without its subdirectories, when their name fits at
// least one of the "||" masks.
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
        // With "*.txt||a*" the file "a.txt" fits both masks; seen lets it in once, so the archive
        // does not get the same name twice.
        for (const QString& mask : masks)
            for (const QString& e : entries)
                if (!seen.contains(e) && p_OdpovidaMasce(e, mask) && !QFileInfo(dir + e).isDir()) {
                    seen.insert(e);
                    names << e;
                }
        // The names were gathered mask by mask, so the order of entryList no longer holds across
        // the masks.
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
        za.extract(za.members(), pDirectory, bounds());
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

bool TDAZip::p_UnZipFile(const QString& pZipName, const QString& pDirectory, const QString& pFile) {
    // An empty member name means the whole archive.
    if (pFile.isEmpty()) return p_UnZip(pZipName, pDirectory);
    if (!p_OverArchiv(pZipName) || !p_OverCilovyAdresar(pDirectory)) return false;
    try {
        QString name = pFile;
        // ZIP member names are divided by "/", so "sub\a.txt" has to become "sub/a.txt" before it
        // is looked up.
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        const qint64 idx = za.locate(name);
        if (idx < 0) {
            p_ZobrazChybu(QStringLiteral("Soubor %1 v archivu neexistuje").arg(name), false);
            return false;
        }
        za.extract({idx}, pDirectory, bounds());
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

// Chooses members by the same mask rules as p_ZipFileMask. When none fits, no message is made here
// and extract gets an empty list.
bool TDAZip::p_UnZipFileMask(const QString& pZipName, const QString& pDirectory, const QString& pMask) {
    if (pMask.isEmpty()) {
        p_ZobrazChybu(kNeniMaska, false);
        return false;
    }
    if (!p_OverArchiv(pZipName) || !p_OverCilovyAdresar(pDirectory)) return false;
    try {
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        const QStringList masks = p_RozdelMasky(pMask);
        QList<qint64> chosen;
        for (qint64 idx : za.members()) {
            const QString name = za.memberName(idx);
            for (const QString& mask : masks)
                if (p_OdpovidaMasce(name, mask)) chosen << idx;
        }
        za.extract(chosen, pDirectory, bounds());
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}

// Hands the member's lines to pRadek one by one without building the member in memory. It shows no
// box: an exception gives false with its text in pChyba, a member not found gives false with
// pChyba left empty. A walk that pRadek ends by returning false is not treated as an error.
bool TDAZip::p_ProjdiRadky(const QString& pZipName, const QString& pFile, int pMaxDelka,
                           const std::function<bool(QByteArrayView)>& pRadek, QString* pChyba) {
    if (pChyba) pChyba->clear();
    try {
        QString name = pFile;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        TZipArchive za(pZipName, TZipArchive::Mode::Read);
        const qint64 idx = za.locate(name);
        if (idx < 0) return false;
        // The line so far: its first bytes, its length and the "\r" at its end.
        QByteArray radek;
        // Holds at most pMaxDelka bytes of a line however long it is, while delka counts its full
        // length. The max guards reserve against a negative limit.
        radek.reserve(std::max(0, pMaxDelka));
        qint64 delka = 0, konecCr = 0;
        bool dal = true;
        // Takes a piece of the current line; a line may come in several, as the data blocks can
        // end anywhere in it. Bytes past the limit are dropped but still counted.
        const auto pridej = [&](const char* p, qint64 n) {
            if (n <= 0) return;
            const qint64 misto = std::min<qint64>(n, qint64(pMaxDelka) - radek.size());
            if (misto > 0) radek.append(p, misto);
            qint64 cr = 0;
            while (cr < n && p[n - 1 - cr] == '\r') ++cr;
            // A piece made of "\r" alone prolongs the run from the piece before; any other piece
            // starts the count afresh. So "ab\r" followed by "\r" gives 2, and "ab\r" followed by
            // "c" gives 0.
            konecCr = cr == n ? konecCr + n : cr;
            delka += n;
        };
        const auto konec = [&]() {
            // Cuts the "\r" run off only as far as it was kept. With a limit of 4, "abc\r\r" keeps
            // "abc\r" and min(4, 5 - 2) passes "abc"; "abcdef\r" keeps "abcd" and min(4, 7 - 1)
            // passes all four.
            const qint64 bez = std::min<qint64>(radek.size(), delka - konecCr);
            // The view points into the reused buffer, so pRadek must copy whatever it needs after
            // returning.
            dal = pRadek(QByteArrayView(radek.constData(), bez));
            // Unlike clear, resize(0) keeps the reserved memory for the next line.
            radek.resize(0);
            delka = konecCr = 0;
            return dal;
        };
        za.read(idx, bounds(), [&](const char* data, qint64 n) {
            const char* p = data;
            const char* const end = data + n;
            while (p < end) {
                const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
                if (!nl) {
                    // No line end in the rest of this block: it is stored and the line goes on in
                    // the next one.
                    pridej(p, end - p);
                    break;
                }
                pridej(p, nl - p);
                if (!konec()) return false;
                p = nl + 1;
            }
            return true;
        });
        // Delivers a last line that has no "\n". After a closing "\n" delka is 0, so no extra
        // empty line is made, and nothing follows once pRadek has refused more.
        if (dal && delka > 0) konec();
        za.close();
        return true;
    } catch (const std::exception& e) {
        if (pChyba) *pChyba = DAerror::DA_ExceptionMessage(e);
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
        // Opened for update where p_ZipFile creates, and so without the overwrite question.
        TZipArchive za(pDestFile, TZipArchive::Mode::Update);
        // The password goes in as UTF-8 bytes, the same form p_UnZipFileWithPassword uses; the two
        // must agree or a password with accented letters would not open the file again.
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
        // Takes only files directly in the directory and passes over the target archive when it
        // lies among them.
        for (const QString& e :
             QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            if (QFileInfo(dir + e).absoluteFilePath() != destAbs) names << e;
        // Refused before the archive is opened, so a directory without files to pack leaves the
        // target untouched.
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
        // Raised through fail and not tested with p_OverCilovyAdresar, which shows a box itself:
        // the catch below would then add a second one.
        if (!QFileInfo(pDestDir).isDir()) fail(QStringLiteral("Nenalezen cílový adresář %1").arg(pDestDir));
        TZipArchive za(pSrcFile, TZipArchive::Mode::Read);
        // Has to be set before extract, which reads the encrypted members.
        za.setPassword(pPassword.toUtf8());
        // The callback gives a wrong password a box with its own text, apart from the general
        // unpacking error shown in the catch.
        za.extract(za.members(), pDestDir, bounds(), [] { RIdiro::DA_BoxError(kNesprávnéHeslo); });
        return true;
    } catch (const std::exception& e) {
        p_ZobrazChybu(QString::fromUtf8(e.what()), false);
        return false;
    }
}
