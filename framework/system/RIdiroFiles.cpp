// RIdiro: processes, shell execution and environment; disc access, file saving and write tests.
#include "RIdiro.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <QDate>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include "FileWriteError.h"
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include "DAFormatSettings.h"
#include "VersionBlock.h"
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include "Cp1250.h"
#include "DAProcessList.h"
#include "DAerror.h"
#include <fcntl.h>
#include <sys/time.h>
#include <QDomDocument>
#include <QImage>
#include <QObject>
#include <QStringConverter>
#include "Db.h"
#include "QrCode.h"
#include <Db.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QWidget>
#include "DADBGrid.h"
#include "DARodivReport.h"



#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Cp1250.h"
#include "DAProcessList.h"
#include "DAerror.h"
#include "StringExtended.h"
#include "DAlog.h"

namespace RIdiro {

namespace {

// Shell answers of the start routines.
constexpr int kShellOk = 33;
// These answers share their numbering with DA_GetSystemErrorText, which DA_ShellExec uses to turn
// them into a message; values above 32 mean success.
constexpr int kNoAssociation = 31;
constexpr int kBadExe = 11;

// Wildcard match: "*" any run of characters, "?" exactly one; the whole text.
template <typename Str, typename Eq>
bool wildMatch(const Str& text, const Str& mask, Eq eq) {
    // star remembers the latest "*" in the mask and mark the text position where its run currently
    // ends. Going back to the latest star is enough, as earlier ones have already matched as early
    // as they could.
    qsizetype t = 0, m = 0, star = -1, mark = 0;
    while (t < text.size()) {
        if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = t;
        } else if (m < mask.size() && (mask[m] == '?' || eq(mask[m], text[t]))) {
            ++m;
            ++t;
        } else if (star >= 0) {
            // On a mismatch the star swallows one more character and the rest of the mask is tried
            // again. With "abcbd" and "a*bd", the first "b" fails at "c", so the star grows until
            // the second "b" is reached.
            m = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // A mask with something left over does not match: "ab?" needs a third character, while "ab*"
    // is satisfied by "ab".
    return m == mask.size();
}

// File masks match as on Windows: letter case ignored, "*.*" is every name.
bool fileMaskMatch(const QString& name, const QString& mask) {
    // Without this shortcut "*.*" would demand a dot and miss a name such as README.
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*")) return true;
    return wildMatch(name, mask, [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); });
}

// Folder masks compare exactly, on the texts in Windows-1250.
bool folderMaskMatch(const QString& folder, const QString& mask) {
    // The exception passes out through DA_AdvBuildFileList, so flMaskedSubfolders needs a mask
    // that is not empty.
    if (mask.isEmpty()) throw DAerror::Exception(QStringLiteral("Hledaný text nesmí být prázdný!"));
    return wildMatch(cp1250::encode(folder), cp1250::encode(mask), [](char a, char b) { return a == b; });
}

int entryAttributes(const QFileInfo& fi) {
    int attr = 0;
    // isDir follows links, so a link to a folder counts as a folder. A broken link is treated as
    // an ordinary file, and what remains, such as sockets and devices, as a system entry.
    if (fi.isDir()) {
        attr = faDirectory;
    } else if (fi.isFile() || (fi.isSymLink() && !fi.exists())) {
        attr = faArchive;
    } else {
        attr = faSysFile;
    }
    // Hidden means a leading dot, and read-only means that the owner lacks the write permission,
    // whoever is running the program. An owner-writable ".profile" gets faArchive with faHidden.
    if (fi.fileName().startsWith(QLatin1Char('.'))) attr |= faHidden;
    if (!fi.permission(QFileDevice::WriteOwner)) attr |= faReadOnly;
    return attr;
}

TSearchRec searchRecOf(const QFileInfo& fi) {
    TSearchRec rec;
    rec.Name = fi.fileName();
    rec.Size = fi.isDir() ? 0 : fi.size();
    rec.Time = fi.lastModified();
    rec.Attr = entryAttributes(fi);
    return rec;
}

// The entries of a folder as FindFirst gives them for the search attributes: normal
// files always, folders, hidden and system entries only when asked for.
std::vector<TSearchRec> findEntries(const QString& folder, const QString& mask, int searchAttr) {
    std::vector<TSearchRec> result;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Keeps the attributes that the caller did not ask for, limited to the four that can hide an
    // entry. Read-only and archive are not among them, so those files are listed even when
    // searchAttr is 0.
    const int excluded = ~searchAttr & (faHidden | faSysFile | faVolumeID | faDirectory);
    for (const QFileInfo& fi : infos) {
        if (!fileMaskMatch(fi.fileName(), mask)) continue;
        TSearchRec rec = searchRecOf(fi);
        if ((rec.Attr & excluded) != 0) continue;
        result.push_back(rec);
    }
    return result;
}

// Two backslashes with something after them. p_DirCreate and DA_DirCheckSlash accept such a path
// without looking for it on the disc.
bool isNetworkPath(const QString& path) {
    return path.size() > 2 && path.startsWith(QLatin1String("\\\\"));
}

// A web or mail address rather than a file ("http://...", "mailto:...").
bool isUrl(const QString& text) {
    // At least two characters are needed before the colon, so a drive letter as in "C:\data" is
    // not mistaken for an address.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return re.match(text).hasMatch() && !text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

// A file the system runs as a program: executable for us and a binary or a script.
bool isProgramFile(const QString& path) {
    const QFileInfo fi(path);
    // A file with the executable permission but neither header is left to the desktop opener, as
    // happens with documents on discs that mark every file executable.
    if (!fi.isFile() || !fi.isExecutable()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(4);
    // The literal is split because a \x escape takes in every hex digit that follows, and the "E"
    // of "ELF" is one.
    return head.startsWith(
               "\x7F"
               "ELF") ||
           head.startsWith("#!");
}

// The file meant by FileName: a relative name is taken in Directory (or the current
// folder); a bare name that is not there is looked up on the search path.
QString resolveFile(const QString& fileName, const QString& directory) {
    if (QDir::isAbsolutePath(fileName)) return fileName;
    const QString base = directory.isEmpty() ? QDir::currentPath() : directory;
    const QString local = QDir(base).filePath(fileName);
    // A name containing "/" is not looked up on the search path, even when the file is missing.
    if (QFileInfo::exists(local) || fileName.contains(QLatin1Char('/'))) return local;
    const QString found = QStandardPaths::findExecutable(fileName);
    // When nothing is found the local path is returned, so missingFileAnswer can judge the folder
    // where the file was expected.
    return found.isEmpty() ? local : found;
}

bool isOpenVerb(const QString& verb) {
    return verb.isEmpty() || verb.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0;
}

// Documents and addresses take these verbs, programs just the open verb; another one, such as
// "print", ends as kNoAssociation.
bool isDocumentVerb(const QString& verb) {
    return isOpenVerb(verb) || verb.compare(QLatin1String("edit"), Qt::CaseInsensitive) == 0 ||
           verb.compare(QLatin1String("explore"), Qt::CaseInsensitive) == 0;
}

// The missing-file answer: 2 when the folder is there, 3 when the folder is missing.
int missingFileAnswer(const QString& path) {
    // For "/data/x.pdf" the answer is 2 when /data exists and 3 when it does not, the codes for a
    // missing file and a missing path.
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? 2 : 3;
}

// Hands a document, a folder or an address to the desktop's opener.
bool openWithDesktop(const QString& target, bool url) {
    // A true result says that the desktop took the request, not that a program has shown the
    // document.
    return QDesktopServices::openUrl(url ? QUrl(target)
                                         : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()));
}

// The shell's start of FileName, not waiting: the answer (> 32 success).
int shellExecute(const QString& operation, const QString& fileName, const QString& parameters,
                 const QString& directory) {
    // Addresses are settled before resolveFile, since the existence test below would report them
    // as missing files.
    if (isUrl(fileName)) {
        if (!isDocumentVerb(operation)) return kNoAssociation;
        return openWithDesktop(fileName, true) ? kShellOk : kNoAssociation;
    }
    const QString path = resolveFile(fileName, directory);
    if (!QFileInfo::exists(path)) return missingFileAnswer(path);
    if (isProgramFile(path)) {
        if (!isOpenVerb(operation)) return kNoAssociation;
        // The parameters are split at blanks, with double quotes holding words together. No shell
        // takes part, so wildcards, pipes and variables reach the program as plain text. The
        // started program goes on running after this one ends.
        return QProcess::startDetached(path, QProcess::splitCommand(parameters), directory) ? kShellOk
                                                                                            : kBadExe;
    }
    if (!isDocumentVerb(operation)) return kNoAssociation;
    return openWithDesktop(path, false) ? kShellOk : kNoAssociation;
}

}  // namespace

// Tests the effective user, so a program started with root's rights through its file permissions
// counts too.
bool TRIDiro::DA_IsWindowsAdmin() {
    return ::geteuid() == 0;
}

bool TRIDiro::RunningAsAdmin() {
    return ::geteuid() == 0;
}

bool TRIDiro::DA_AdvBuildFileList(const QString& Path, int Attr, QStringList& Files,
                                  TDAAttributeMatch AttributeMatch, TDAFileListOptions Options,
                                  const QString& SubfoldersMask, const TDAFileMatchFunc& FileMatchFunc) {
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    const QString folder = Path.left(slash + 1);
    const QString mask = Path.mid(slash + 1);
    // Just these two modes let the search itself leave out hidden, system and folder entries; the
    // others look at everything and decide in the switch below.
    const int searchAttr = (AttributeMatch == amExact || AttributeMatch == amSuperSetOf) ? Attr : faAnyFile;

    QStringList folders{folder};
    if (Options.testFlag(flRecursive)) {
        // Breadth first; folders reached through links are not entered (no loops).
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const QDir dir(folders.at(i).isEmpty() ? QStringLiteral(".") : folders.at(i));
            const QFileInfoList subs = dir.entryInfoList(
                QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            // The list grows while the outer loop walks it by index, which is what makes the
            // search reach deeper levels.
            for (const QFileInfo& fi : subs)
                if (!fi.isSymLink()) folders.append(folders.at(i) + fi.fileName() + QLatin1Char('/'));
        }
    }

    for (const QString& f : folders) {
        if (Options.testFlag(flMaskedSubfolders) && !folderMaskMatch(f, SubfoldersMask)) continue;
        for (const TSearchRec& rec : findEntries(f, mask, searchAttr)) {
            bool pass = false;
            switch (AttributeMatch) {
                case amAny:
                    pass = true;
                    break;
                case amExact:
                    pass = rec.Attr == Attr;
                    break;
                // Named from the side of Attr: its attributes must all be present, and the entry
                // may have more.
                case amSubSetOf:
                    pass = (rec.Attr & Attr) == Attr;
                    break;
                // The opposite test: the entry may have no attribute outside Attr.
                case amSuperSetOf:
                    pass = (rec.Attr & Attr) == rec.Attr;
                    break;
                case amCustom:
                    // Without a function the custom mode lets nothing through.
                    pass = FileMatchFunc && FileMatchFunc(Attr, rec);
                    break;
            }
            // Files is appended to and not cleared, so one list can collect several searches.
            if (pass) Files.append(Options.testFlag(flFullNames) ? f + rec.Name : rec.Name);
        }
    }
    return true;
}

bool TRIDiro::ProcessExists(const QString& exeFileName) {
    const QString wanted = exeFileName.toUpper();
    for (const DAProcessList::TProcessEntry& e : DAProcessList::ProcessSnapshot()) {
        const QString name = e.Name.toUpper();
        // A process entry may hold a bare name or a full path; both are compared, ignoring letter
        // case. A wanted name that includes a folder matches only an identical entry.
        if (name == wanted || QFileInfo(name).fileName() == wanted) return true;
    }
    return false;
}

void TRIDiro::DA_CheckSingleInstance() {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // The count takes in this process too, hence more than one. _Exit ends at once, without
    // destructors or exit handlers, so nothing set up before this call gets cleaned up.
    if (DAProcessList::TProcesses::CountRunningExe(self, true) > 1) std::_Exit(0);
}

bool TRIDiro::DA_ShellExec(quintptr Wnd, const QString& Operation, const QString& FileName,
                           const QString& Parameters, const QString& Directory, int ShowCommand) {
    Q_UNUSED(Wnd);
    Q_UNUSED(ShowCommand);
    const int answer = shellExecute(Operation, FileName, Parameters, Directory);
    if (answer > 32) return true;
    // A failed start is shown to the user here, so callers need no message of their own. For
    // answer 2 the box says that the file was not found.
    DA_GetSystemErrorText(answer, StringExtended::WithTrailingSlash(Directory) + FileName, QString(), true, true);
    return false;
}

bool TRIDiro::DA_ShellExecAndWait(const QString& FileName, const QString& Parameters, const QString& Verb,
                                  int CmdShow, const QString& Directory) {
    quint32 exitCode = 0;
    return DA_ShellExecAndWait(FileName, exitCode, Parameters, Verb, CmdShow, Directory);
}

bool TRIDiro::DA_ShellExecAndWait(const QString& FileName, quint32& ExitCode, const QString& Parameters,
                                  const QString& Verb, int CmdShow, const QString& Directory) {
    Q_UNUSED(CmdShow);
    // Set before any return, so the caller reads 0 after a failure to start as well; the returned
    // bool has to be checked first.
    ExitCode = 0;
    const bool url = isUrl(FileName);
    const QString path = url ? FileName : resolveFile(FileName, Directory);
    // Unlike DA_ShellExec, failures here are silent and the message is left to the caller.
    if (!url && !QFileInfo::exists(path)) return false;
    if (url || !isProgramFile(path)) {
        // The opener hands the document to a program of the desktop and ends; that
        // program's end cannot be seen from here, so there is nothing to wait for.
        if (!isDocumentVerb(Verb)) return false;
        // True comes back while the document may still be open, with ExitCode left at 0.
        return openWithDesktop(path, url);
    }
    if (!isOpenVerb(Verb)) return false;

    QProcess process;
    process.setProgram(path);
    process.setArguments(QProcess::splitCommand(Parameters));
    if (!Directory.isEmpty()) process.setWorkingDirectory(Directory);
    // The child shares this program's input and output, so its text appears on the same console
    // and no pipe can fill up and block it.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) return false;

    // Waits of 10 ms; after each the caller's pending events are processed, so its
    // windows stay responsive while the caller's code waits for the end.
    const bool pump = QCoreApplication::instance() != nullptr;
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(10)) break;
        // Event handlers of this program can run during the wait, so a caller must be ready for
        // its own windows to call it again before this method returns.
        if (pump) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // An abnormal end adds 128 to the number that QProcess reports: 9 becomes 137. A program that
    // itself exits with 137 looks the same.
    ExitCode = process.exitStatus() == QProcess::NormalExit ? static_cast<quint32>(process.exitCode())
                                                            : 128u + static_cast<quint32>(process.exitCode());
    return true;
}

QString DA_GetSystemErrorText(int ErrorCode, const QString& Path, const QString& Prefix, bool ShowContact,
                              bool Show) {
    QString text;
    // The numbers are Windows codes, not errno values: 5 means access denied here but an
    // input/output error in errno. A caller holding an errno goes through DA_GetErrnoText.
    switch (ErrorCode) {
        case 0:
            text = QStringLiteral("Operační systém má nedostatek paměti nebo zdrojů.");
            break;
        case 2:
            text = QStringLiteral("Soubor nebyl nalezen.");
            break;
        case 3:
            text = QStringLiteral("Cesta nebyla nalezena.");
            break;
        case 5:
            // The one case that uses Path and ShowContact.
            text = TDiscAccess::p_GetFolderAccessDeniedMsg(Path, ShowContact);
            break;
        case 8:
            text = QStringLiteral("Pro dokončení operace není dostatek paměti.");
            break;
        case 11:
            text = QStringLiteral(
                "Soubor .exe je vadný (není Microsoft Win32 .exe soubor nebo chyba v obsahu .exe souboru).");
            break;
        case 26:
            text = QStringLiteral("Došlo k chybě ve sdílení.");
            break;
        case 27:
            text = QStringLiteral("Asociace souboru není v pořádku.");
            break;
        case 28:
            text = QStringLiteral("DDE transakce nemohla být dokončena (time-out).");
            break;
        case 29:
            text = QStringLiteral("DDE transakce selhala.");
            break;
        case 30:
            text = QStringLiteral(
                "Dynamic Data Exchange (DDE) transakce nemohla být dokončena, protože jiná DDE transakce "
                "právě "
                "probíhá.");
            break;
        case 31:
            text = QStringLiteral("S příponou tohoto souboru není asociovaný žádný program.");
            break;
        case 32:
            text = QStringLiteral("Zadaná knihovna DLL nebyla nalezena.");
            break;
        default:
            text = QString::fromLocal8Bit(std::strerror(ErrorCode));
            break;
    }
    // The prefix gets a line of its own above the reason; the text is returned whether or not the
    // box is shown.
    if (!Prefix.isEmpty()) text = (Prefix + QStringLiteral("\r\n") + text).trimmed();
    if (Show && !text.isEmpty()) DA_BoxWarn(text);
    return text;
}

// Translates errno to the codes with a text in DA_GetSystemErrorText. A read-only file system
// (EROFS) thus gives the same folder message as a missing permission. EEXIST has no counterpart
// and yields -1, after which DA_GetErrnoText takes the system's own wording.
int DA_ErrnoToErrorCode(int Errno) {
    switch (Errno) {
        case ENOENT:
            return 2;
        case ENOTDIR:
            return 3;
        case EACCES:
        case EPERM:
        case EROFS:
            return 5;
        case ENOMEM:
            return 8;
        case ENOEXEC:
            return 11;
        case ETXTBSY:
            return 26;
        default:
            return -1;
    }
}

QString DA_FileWriteErrorText(const QFileDevice& File) { return fileio::writeErrorText(File); }

QString DA_GetErrnoText(int Errno, const QString& Path, const QString& Prefix, bool ShowContact, bool Show) {
    const int code = DA_ErrnoToErrorCode(Errno);
    if (code >= 0) return DA_GetSystemErrorText(code, Path, Prefix, ShowContact, Show);
    QString text = QString::fromLocal8Bit(std::strerror(Errno));
    if (!Prefix.isEmpty()) text = (Prefix + QStringLiteral("\r\n") + text).trimmed();
    if (Show && !text.isEmpty()) DA_BoxWarn(text);
    return text;
}

QString DA_GetCommonAppDataDir() {
    const QString custom = qEnvironmentVariable("NERTA_COMMON_APPDATA");
    // A relative value is ignored, since its meaning would change with the current folder.
    if (!custom.isEmpty() && QDir::isAbsolutePath(custom)) return QDir::cleanPath(custom);
    return DA_GetUserStateDir();
}

QString DA_GetUserStateDir() {
    const QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!base.isEmpty() && QDir::isAbsolutePath(base)) return QDir::cleanPath(base);
    const QString home = DA_GetUsableHome();
    // Empty means that no folder could be determined, and DA_GetCommonAppDataDir passes this on,
    // so callers have to test for it before adding a file name.
    if (home.isEmpty()) return QString();
    return home + QStringLiteral("/.local/state");
}

QString DA_GetWindowsUserName() {
    QString name;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit, so a fixed size stands in.
    if (size <= 0) size = 16384;
    QByteArray buf(static_cast<int>(size), '\0');
    passwd pwd{};
    passwd* result = nullptr;
    // A user missing from the database returns 0 with a null result, so both are tested. pw_name
    // points into buf and is copied while buf is alive.
    if (::getpwuid_r(::geteuid(), &pwd, buf.data(), static_cast<size_t>(buf.size()), &result) == 0 &&
        result != nullptr)
        name = QString::fromLocal8Bit(result->pw_name);
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return name.left(256).toUpper();
}

QString DA_GetComputerName() {
    const QString host = QSysInfo::machineHostName();
    // Keeps the part before the first dot, at most 15 characters: "server-accounting-01.local"
    // gives "SERVER-ACCOUNTI".
    return host.section(QLatin1Char('.'), 0, 0).left(15).toUpper();
}

QString DA_GetWindowsVersionName() {
    // The names stand for Windows versions; no other system has one.
    return QString();
}

// (end of processes)

}  // namespace RIdiro

namespace RIdiro {

namespace {

// A file that cannot be created: reported as the folder refusing to be written.
class EFCreateError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

void writeFileBytes(const QString& fileName, const QByteArray& bytes) {
    QFile f(fileName);
    // The two failures throw different types because p_SaveToFile answers them differently: a file
    // that cannot be created gets the folder message, a failed write the general one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Nelze vytvořit soubor %1.").arg(fileName));
    // flush forces the buffered bytes out while an error can still be seen; close returns nothing.
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw DAerror::EInOutError(QStringLiteral("Chyba při zápisu do souboru %1.").arg(fileName));
    f.close();
}

QByteArray textListBytes(const QStringList& lines) {
    QString text;
    // The last line gets its line end too. An empty list gives no bytes, which p_TestPristupu uses
    // to create an empty file.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return cp1250::encode(text);
}

// The document in the encoding its declaration names (UTF-8 when none or unknown).
QByteArray xmlBytes(const QDomDocument& doc) {
    const QString text = doc.toString(1);
    // Anchored to the start, so an encoding named further down in the document is not picked up;
    // without a match the captured text is empty.
    static const QRegularExpression enc(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    const QString encoding = enc.match(text).captured(1).toLower();
    // Handled apart because Qt's converter does not offer Windows-1250 among its built-in
    // encodings.
    if (encoding == QLatin1String("windows-1250") || encoding == QLatin1String("cp1250"))
        return cp1250::encode(text);
    if (!encoding.isEmpty()) {
        if (auto e = QStringConverter::encodingForName(encoding.toLatin1().constData())) {
            QStringEncoder encoder(*e);
            return encoder.encode(text);
        }
    }
    return text.toUtf8();
}

QByteArray fieldBytes(const TDAFieldValue& field) {
    // The query wins when both sources are set. From a data set, binary values go out unchanged
    // and everything else as Windows-1250 text.
    if (field.Query != nullptr) return field.Query->asBytes(field.FieldName);
    if (field.DataSet != nullptr) {
        const QVariant v = field.DataSet->value(field.FieldName);
        if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
        return cp1250::encode(v.toString());
    }
    throw DAerror::Exception(QStringLiteral("Není zadán zdroj dat pole %1.").arg(field.FieldName));
}

qrcode::Ecc eccOf(TErrorCorretion level) {
    switch (level) {
        case QualityLow:
            return qrcode::Ecc::Low;
        case QualityMedium:
            return qrcode::Ecc::Medium;
        case QualityStandard:
            return qrcode::Ecc::Quartile;
        case QualityHigh:
            return qrcode::Ecc::High;
    }
    // Reached just for a value outside the four levels.
    return qrcode::Ecc::Medium;
}

QImage qrImage(const qrcode::QrCode& code, int moduleSize, int margin) {
    moduleSize = std::max(1, moduleSize);
    margin = std::max(0, margin);
    // The margin is counted in modules, not pixels: a code of 21 modules with margin 4 and module
    // size 4 gives (21 + 8) * 4 = 116 pixels a side.
    const int side = (code.size() + 2 * margin) * moduleSize;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    // Index 0 is white, so the margin and the empty modules are done here and the loops paint only
    // the dark squares.
    image.fill(0);
    for (int y = 0; y < code.size(); ++y)
        for (int x = 0; x < code.size(); ++x)
            if (code.module(x, y))
                for (int dy = 0; dy < moduleSize; ++dy)
                    for (int dx = 0; dx < moduleSize; ++dx)
                        image.setPixel((x + margin) * moduleSize + dx, (y + margin) * moduleSize + dy, 1);
    return image;
}

// Keeps the closing slash, so a file name can be added directly; a path without a slash gives an
// empty text, the current folder.
QString folderPart(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Creates the folder and its missing parents; errno of the first failure, 0 when done.
int makePath(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Each "/" and the end of the text close one part: "/a/b" is handled as "/a", then "/a/b".
    // Starting at 1 keeps the leading slash from producing an empty part.
    for (qsizetype i = 1; i <= native.size(); ++i) {
        if (i < native.size() && native.at(i) != '/') continue;
        const QByteArray part = native.left(i);
        struct stat st {};
        if (::stat(part.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return ENOTDIR;
            continue;
        }
        // EEXIST is accepted because another process may have created the folder since the stat
        // above. Parents already made stay in place if a later part fails.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// Copies the file; errno of the failure, 0 when done.
int copyFile(const QString& from, const QString& to, bool failIfExists) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat sst {};
    // Opening a folder for reading succeeds, so it has to be recognised here. sst starts zeroed,
    // so when fstat itself fails the line below takes errno.
    if (::fstat(in, &sst) != 0 || S_ISDIR(sst.st_mode)) {
        const int err = S_ISDIR(sst.st_mode) ? EISDIR : errno;
        ::close(in);
        return err;
    }
    struct stat dstSt {};
    // Must come before the target is opened: O_TRUNC would empty the source when both names lead
    // to the same file, through a link for instance.
    if (::stat(dst.constData(), &dstSt) == 0 && dstSt.st_dev == sst.st_dev && dstSt.st_ino == sst.st_ino) {
        ::close(in);
        return ETXTBSY;  // the file onto itself: held by the copy (sharing violation)
    }
    // With O_EXCL an existing target makes open fail with EEXIST; otherwise its old content is
    // dropped.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    const int out = ::open(dst.constData(), flags, sst.st_mode & 07777);
    if (out < 0) {
        // Saved before close, which may change errno.
        const int err = errno;
        ::close(in);
        return err;
    }
    int err = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data moved, so it is repeated rather than
            // reported.
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        // write may take fewer bytes than offered, so the rest of the block is offered again from
        // where it stopped.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            done += w;
        }
        if (err != 0) break;
    }
    // Done after the data, because writing would change the modification time again. The mode is
    // set once more since the umask may have reduced it at creation and an existing target keeps
    // its own. A failure of either step does not fail the copy.
    if (err == 0) {
        ::fchmod(out, sst.st_mode & 07777);
        const struct timespec times[2] = {sst.st_atim, sst.st_mtim};
        ::futimens(out, times);
    }
    // Some file systems report a failed write only on closing, so this still counts, unless an
    // earlier error is already held.
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    return err;
}

}  // namespace

// Names the folder part of the path: for a folder "/data/new" that could not be created, the
// message speaks of "/data/".
QString TDiscAccess::p_GetFolderAccessDeniedMsg(const QString& pPath, bool pUkazKamSeObratit) {
    const QString folder = folderPart(pPath);
    if (pUkazKamSeObratit)
        return QStringLiteral(
                   "Není povolen zápis do složky '%1'.\r\n\r\nProgram nebude fungovat korektně. Pro nápravu "
                   "kontaktuje svého správce sítě, případně se obraťte na oddělení technické podpory "
                   "společnosti "
                   "TOLMARK.")
            .arg(folder);
    return QStringLiteral("Není povolen zápis do složky '%1'.").arg(folder);
}

bool TDiscAccess::p_SaveToFile(const QString& pFile, const TDASaveObject& pCoObject,
                               const QDomDocument* pCoInterface, IDASaveAs* pCoVariant, const QString& pMsg,
                               bool pQR, const QString& pText, int pMargin, int pPixelSize,
                               TErrorCorretion pLevel, IDAReportExportFilter* pExportFilter) {
    try {
        if (pFile.trimmed().isEmpty()) throw DAerror::Exception(QStringLiteral("Název souboru není zadán."));

        // The sources are tried in a fixed order: an object, the XML document, the QR text and
        // then pCoVariant. The first one present is written and the others are ignored.
        if (!std::holds_alternative<std::monostate>(pCoObject)) {
            if (const auto* lines = std::get_if<const QStringList*>(&pCoObject)) {
                if (*lines != nullptr) writeFileBytes(pFile, textListBytes(**lines));
            } else if (const auto* field = std::get_if<TDAFieldValue>(&pCoObject)) {
                writeFileBytes(pFile, fieldBytes(*field));
            } else if (const auto* doc = std::get_if<const QDomDocument*>(&pCoObject)) {
                if (*doc != nullptr) writeFileBytes(pFile, xmlBytes(**doc));
            } else if (const auto* report = std::get_if<IDAReport*>(&pCoObject)) {
                if (*report != nullptr) {
                    if (pExportFilter == nullptr)
                        throw DAerror::Exception(QStringLiteral("Není zadán exportní filtr sestavy."));
                    // An older file left here could satisfy the existence test at the end even if
                    // the export wrote nothing.
                    if (QFileInfo::exists(pFile)) QFile::remove(pFile);
                    pExportFilter->SetFileName(pFile);
                    (*report)->Export(*pExportFilter);
                }
            }
            // Any other object writes nothing.
        } else if (pCoInterface != nullptr) {
            writeFileBytes(pFile, xmlBytes(*pCoInterface));
        } else if (pQR) {
            const qrcode::QrCode code = qrcode::QrCode::encodeText(pText, eccOf(pLevel));
            // The file is opened here rather than by QImage, so a refused creation can be told
            // from a failed write.
            QFile f(pFile);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EFCreateError(QStringLiteral("Nelze vytvořit soubor %1.").arg(pFile));
            if (!qrImage(code, pPixelSize, pMargin).save(&f, "PNG"))
                throw DAerror::EInOutError(QStringLiteral("Chyba při zápisu do souboru %1.").arg(pFile));
        } else {
            if (pCoVariant == nullptr)
                throw DAerror::Exception(QStringLiteral("Není zadán objekt k uložení."));
            pCoVariant->SaveAs(pFile);
        }

        // Export and SaveAs give no result that is looked at here, so the file itself serves as
        // the proof.
        if (!QFileInfo::exists(pFile))
            throw DAerror::Exception(QStringLiteral("Výsledný soubor nebyl nalezen."));
        return true;
    } catch (const EFCreateError&) {
        // Handlers are tried in order, so this one has to stand ahead of the general one. pMsg is
        // not used in this case.
        DA_BoxWarn(p_GetFolderAccessDeniedMsg(pFile, true));
    } catch (const std::exception& e) {
        // A text given by the caller replaces the first line; the reason from the exception
        // follows in either case.
        const QString first = !pMsg.trimmed().isEmpty()
                                  ? pMsg
                                  : QStringLiteral("Při zápisu do souboru %1 došlo k chybě!")
                                        .arg(pFile.mid(pFile.lastIndexOf(QLatin1Char('/')) + 1));
        DA_BoxWarn(first + QStringLiteral("\r\n") + DAerror::DA_ExceptionMessage(e));
    }
    return false;
}

bool TDiscAccess::p_DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError) {
    try {
        QString path = pPath.trimmed();
        if (path.isEmpty()) return false;
        // A network path of Windows settings cannot be created on this system.
        if (isNetworkPath(path)) return true;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
        const int err = makePath(path);
        // Looked at once more because makePath lets EEXIST pass, and what exists under that name
        // need not be a folder; ENOTDIR is then reported.
        if (err == 0 && QFileInfo(path).isDir()) return true;
        DA_GetErrnoText(err != 0 ? err : ENOTDIR, path, pMsgIfFail, true, pShowError);
        return false;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Složku nelze vytvořit"));
        return false;
    }
}

bool TDiscAccess::p_CopyFile(const QString& pExistingFileName, const QString& pNewFileName,
                             bool pFailIfExists, const QString& pDefMsg, bool pSilent) {
    // The copy gives back an errno, which DA_GetErrnoText translates below; with pSilent the
    // caller learns of a failure from the result alone.
    const int err = copyFile(pExistingFileName, pNewFileName, pFailIfExists);
    if (err == 0) return true;
    if (!pSilent) {
        const QString first =
            !pDefMsg.isEmpty()
                ? pDefMsg
                : QStringLiteral("Chyba při kopírování souboru. Cílový soubor nemohl být vytvořen.\r\n(") +
                      pNewFileName + QStringLiteral(")");
        DA_GetErrnoText(err, pNewFileName, first, true, true);
    }
    return false;
}

bool TDiscAccess::p_TestPristupu(const QString& ppPath) {
    // The folder is what precedes the last slash, so "/data/" tests /data while "/data" tests the
    // root.
    const QString testFile = folderPart(ppPath) + QStringLiteral("test.txt");
    bool ok = false;
    try {
        // Tries a real write instead of reading permissions. A refusal also brings up the warning
        // box of p_SaveToFile, so this is not a silent check.
        ok = DA_SaveStringsToFile(testFile, QStringList());
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Přístup do složky nelze ověřit"));
        ok = false;
    }
    if (QFileInfo::exists(testFile)) QFile::remove(testFile);
    return ok;
}

bool DA_SaveStringsToFile(const QString& FileName, const QStringList& Lines, const QString& Msg) {
    return TDiscAccess::p_SaveToFile(FileName, TDASaveObject(&Lines), nullptr, nullptr, Msg);
}

bool DA_SaveReportToFile(const QString& FileName, IDAReport* Report, IDAReportExportFilter* ExportFilter,
                         const QString& Msg) {
    // The values 4, 4 and QualityMedium belong to QR codes and have no effect on a report; they
    // are there to reach the last parameter.
    return TDiscAccess::p_SaveToFile(FileName, TDASaveObject(Report), nullptr, nullptr, Msg, false, QString(),
                                     4, 4, QualityMedium, ExportFilter);
}

bool DA_DirCreate(const QString& Path, const QString& Msg, bool ShowError) {
    return TDiscAccess::p_DirCreate(Path, Msg, ShowError);
}

// Path keeps the added slash even when the folder does not exist and the answer is false; it is
// restored only when an exception passes through.
bool DA_DirCheckSlash(QString& Path) {
    if (Path.isEmpty()) return false;
    const QString before = Path;
    try {
        // A network path of Windows settings ends in a backslash there; it is judged
        // without the "/" appended here.
        const bool network = isNetworkPath(before);
        Path = StringExtended::WithTrailingSlash(Path);
        return network || QFileInfo(Path).isDir();
    } catch (...) {
        Path = before;
        throw;
    }
}

bool DA_DeleteFiles(const QString& Folder, const QString& Mask, bool ClearReadOnly) {
    QString folder = Folder;
    // Works on the local copy with its closing slash, so names can be added directly and the
    // caller's text stays as it was.
    if (!DA_DirCheckSlash(folder)) return false;
    for (const TSearchRec& rec : findEntries(folder, Mask, faAnyFile)) {
        const QString path = folder + rec.Name;
        if (ClearReadOnly && (rec.Attr & faReadOnly) != 0)
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        // Folders, and links to folders, are left alone and nothing below them is touched. A file
        // that cannot be removed does not change the result, so true means just that the folder
        // was found.
        if ((rec.Attr & faDirectory) == 0) QFile::remove(path);
    }
    return true;
}

QString DA_ReplaceInvalidFileChars(const QString& Text, QChar Ch) {
    static const QString invalid = QStringLiteral("\"*/:<>?\\|");
    QString result = Text;
    // Control characters below 32 are replaced too, and the length stays the same: "a/b:c" with
    // '_' gives "a_b_c". Ch itself is not checked.
    for (QChar& c : result)
        if (c.unicode() < 32 || invalid.contains(c)) c = Ch;
    return result;
}

QString DA_DataFileName(const QString& Name) {
    // Either kind of slash ends the folder part, so "x\y/a.txt" and "x/y\a.txt" both give "a.txt".
    const qsizetype cut = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
    const QString last = Name.mid(cut + 1);
    // "." and ".." name folders; refusing them keeps DA_DataFilePath from pointing at Folder
    // itself or at its parent.
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")) return QString();
    return last;
}

QString DA_DataFilePath(const QString& Folder, const QString& Name) {
    const QString name = DA_DataFileName(Name);
    // An empty result means that Name holds no file name, so callers have to test for it before
    // opening anything.
    if (name.isEmpty()) return QString();
    return StringExtended::WithTrailingSlash(Folder) + name;
}

// (end of disc access)

}  // namespace RIdiro
