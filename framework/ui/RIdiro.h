// RIdiro: the framework's general routines (texts and numbers, connection names,
// message boxes, processes and shell, disc access).
//
// Several people work on this unit at once: keep to your own section and edit it
// in small steps.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <QList>
#include <optional>

class QFileDevice;
class QMessageBox;
class QWidget;
class QComboBox;
class QObject;
class QPixmap;
class QToolBar;
class TDBGrid;
class TDBGridColumn;
class TRodivReport;
namespace db {
class DataSet;
struct DataSetField;
}  // namespace db

namespace RIdiro {

// === Text, number and version routines ======================================
// Plain functions without state. Where letter case is ignored, Unicode case folding
// decides. Numbers in texts use the system's format (DAFormatSettings: decimal ",").

// --- Texts
// Text preceded (PadLeft) or followed (PadRight) by as many Ch as needed to reach Len
// characters; longer texts stay as they are.
QString DA_PadLeft(QChar ch, const QString& text, int len);
QString DA_PadRight(QChar ch, const QString& text, int len);
// Every apostrophe doubled.
QString DA_DoubleApostrophes(const QString& text);
// Every occurrence of OldText replaced by NewText in place, letter case ignored.
void DA_ReplaceAll(QString& text, const QString& oldText, const QString& newText);
// Occurrences of Sub in Text, searched from the left without overlapping ("aa" in
// "aaaa" is 2, "ab" in "aabb" is 1). Exact comparison; an empty Sub gives 0.
int DA_CountSubText(const QString& sub, const QString& text);
// The trimmed text after the last "."; empty when there is none.
QString DA_TextAfterLastDot(const QString& text);
// Czech and neighbouring accented letters replaced by their plain letters.
QString DA_RemoveDiacritics(const QString& text);
// Trimmed, blanks replaced by "_", diacritics removed.
QString DA_TextToFileName(const QString& text);
QString DA_BoolToAnoNe(bool value);  // "Ano" / "Ne"

// --- Numbers in texts
// Not empty and a floating number in the system's format ("12,5", "-3", "1E3").
bool DA_IsFloat(const QString& text);
// A 32-bit integer: optional leading blanks, an optional sign, decimal digits.
bool DA_IsInteger(const QString& text);
// Every character is 0..9 (true for an empty text).
bool DA_IsDigitsOnly(const QString& text);
// The first run of digits of the trimmed text as a number; -1 when there is none or
// it does not fit a 32-bit integer ("ABC 123 45" -> 123).
qint64 DA_ExtractNumber(const QString& text);
// The number kept from a text written by hand: digits are kept, the first "," is the
// decimal separator, the first "-" makes it negative, everything else is dropped
// ("1.234,50 Kč" -> 1234.5, "12-3" -> -123, ",5" -> 0.5); 0 when nothing usable is left.
double DA_TextToFloatLoose(const QString& text);
// DA_TextToFloatLoose rounded to the nearest integer, halves to the even neighbour.
int DA_TextToIntLoose(const QString& text);
// The text with its trailing number incremented, leading zeros kept ("FA0099" ->
// "FA0100", "FA999" -> "FA1000"); empty when the text does not end with a digit.
QString DA_IncTextNumber(const QString& text);
// Value rounded to Decimals places, halves away from zero (-2.5 -> -3).
double DA_RoundTo(double value, quint8 decimals);
// Czech plural: Form1 for 1, Form2to4 for 2..4, Form5 for 0, 5..9 and 11..14 (by the
// last two digits). A form with "%d" gets the count in its place; otherwise
// WithNumber puts the count and a blank in front ("3 záznamy").
QString DA_FormatCount(int count, const QString& form1, const QString& form2to4, const QString& form5,
                       bool withNumber);

// --- Lists
// Items joined by Separator, each in apostrophes when Quote is set; the separator is
// put only when the text built so far is not empty.
QString DA_JoinTextList(const QStringList& list, bool quote, const QString& separator);
// The numbers joined by ", ".
QString DA_Int64ListToText(const QList<qint64>& list);
// The items joined by ", " into texts of at most N items each (N <= 0: one text with
// all); no list (nullopt) for an empty list. For SQL IN lists of bounded length.
std::optional<QStringList> DA_JoinTextListChunks(const QStringList& list, int n);
std::optional<QStringList> DA_Int64ListToTextChunks(const QList<qint64>& list, int n);
// Text split at every Delimiter (blanks do not split); an item in double quotation
// marks may hold the delimiter (the marks are removed, "" inside stands for one mark);
// every item trimmed. No list for an empty text. "a; b;;c" -> a, b, "", c.
std::optional<QStringList> DA_SplitToList(const QString& text, QChar delimiter);

// --- Versions
// The four numbers of the file's fixed version record (see platform/core/VersionBlock.h:
// our programs carry it through NERTA_VERSION_BLOCK, Windows programs in their version
// resource). All 0 and false when the file does not exist or has no record; true when
// any number is not 0.
bool DA_GetFileVersion(const QString& fileName, quint16& major, quint16& minor, quint16& release,
                       quint16& build);
// The first Parts numbers joined by "." (Parts below 1 count as 1, above 4 as 4);
// empty when the file does not exist, "0.0.0.0" style when it has no record.
QString DA_GetFileVersionText(const QString& fileName, int parts);
// The trimmed text split at its first three "." into four numbers; a part that is not
// a number 0..65535 and a missing part give 0; what follows a fourth "." is ignored.
void DA_ParseVersion(const QString& text, quint16& v1, quint16& v2, quint16& v3, quint16& v4);
// 0 when equal, 1 when A is higher, 2 when B is higher ("1.2" equals "1.2.0.0").
int DA_CompareVersions(const QString& a, const QString& b);

// The texts of a file's version resource.
struct TEXEVersionData {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Revision;  // DA_TextAfterLastDot(ProductVersion)
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};
// Fills Data from the string table of the file's version resource (a Windows
// VS_VERSIONINFO block) for its first translation; entries that are missing leave their
// field unchanged. Raises std::runtime_error when the file cannot be read, has no
// version resource or no translation entry.
void DA_GetEXEVersionData(const QString& fileName, TEXEVersionData& data);
// (end of text, number and version routines)

// === Database connection names and yearly archive databases =================
// A connection string is a local path, a network-share path ("\\srv\share\x.idb") or a
// server path ("server:path", "server/port:path"). A yearly archive database carries
// its year in the file name ("main2015.idb"). Pure text functions; they raise nothing.

// Splits a connection string into Server (text before the first ":" of a server path,
// may hold "/port"; empty for local and share paths, and for "localhost" or
// "127.0.0.1" before a Windows drive path), Folder (ending with its separator),
// FileName (up to its first dot) and Ext (after the first dot; left untouched when the
// name has no dot). False, outputs untouched, for an empty text.
bool DA_SplitDbName(const QString& dbName, QString& server, QString& folder, QString& fileName, QString& ext);
// Server, port and path of a connection string; true when the database is local.
bool DA_SplitDbServer(const QString& dbName, QString& server, QString& port, QString& path);
// "ibk" for .idb, "fbk" for .fdb, "gbk" for .gdb, else "bk".
QString DA_GetBackupExt(const QString& dbName);
// True for an archive database: the four characters from the first digit of the file
// name form a year from 1998 to the current year. Year gets the number read (0 when
// there is no digit; also set when out of range).
bool DA_IsArchiveDb(const QString& dbName, quint16& year);
// The main database of an archive name (the year before the extension removed); any
// other name unchanged.
QString DA_ArchiveDbToMainDb(const QString& dbName);
// The archive database of DbName for Year (1990..current year, else DbName unchanged):
// "C:\Data\MAIN.IDB", 2015 -> "C:\Data\main2015.idb"; an archive name gets the new
// year. NertaLayout builds Folder + "dbnertaoh<Year>_<Year>.<ext>" instead.
QString DA_GetArchiveDbName(const QString& dbName, quint16 year, bool nertaLayout);
// The file database beside the database: Folder + "dbfile.idb", with "Server:" in
// front for a server path; empty for an empty name.
QString DA_GetDbFileName(const QString& dbName);
// Folder + FileName, with "Server:" in front for a server path; empty for an empty name.
QString DA_GetDbFolderFile(const QString& dbName, const QString& fileName);
// The part after the last "/", ":" or "\"; the trimmed text when it has none; empty
// for an empty text.
QString DA_ExtractNameAfterSeparator(const QString& text);
// (end of connection names)

// === Message boxes and small dialogs =========================================

// Answers of the boxes: the button identifiers of the Windows message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDTRYAGAIN = 10;
inline constexpr int IDCONTINUE = 11;

// Flags of the Windows message box: buttons, icon, default button.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_ABORTRETRYIGNORE = 0x02;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_RETRYCANCEL = 0x05;
inline constexpr int MB_CANCELTRYCONTINUE = 0x06;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int MB_TYPEMASK = 0x0F;
inline constexpr int MB_ICONMASK = 0xF0;
inline constexpr int MB_DEFMASK = 0xF00;

// Captions of the boxes.
QString rsInformace();   // "Informace"
QString rsDotaz();       // "Dotaz"
QString rsUpozorneni();  // "Upozornění"
QString rsChyba();       // "Chyba!"

// The message-box hook: when set, every box hands its text, caption and flags to
// it instead of showing a window, and returns its answer. Nothing in the programs
// sets it; tests answer the boxes through it. Empty at start.
using TDAMessageBoxHook = std::function<int(const QString& Text, const QString& Caption, int Flags)>;
extern TDAMessageBoxHook DA_MessageBoxHook;

// The central box: the hook's answer when it is set; otherwise the message box
// is shown and the pressed button's identifier returned. Without a display
// (offscreen platform, no QApplication) the caption and the text go to standard
// error and the answer is the default button.
int DA_MessageBox(const QString& Text, const QString& Caption, int Flags);
int DA_MessageBoxStr(const QString& Text, const QString& Caption, int Flags);

// The link box for texts that carry web or mail addresses (TfrmDABoxLink of the
// component set, which installs it here). Kind: 0 information, 1 warning (no
// setting against showing again), 2 error, 3 yes/no question; returns the box's
// modal result.
using TDALinkBoxHandler = std::function<int(const QString& Text, int Kind)>;
extern TDALinkBoxHandler DA_LinkBoxHandler;

// The scrollable text window (TfrmDABoxMemo of the component set, which installs
// it here). Without it, or without a display, the text goes to an information box.
using TDABoxMemoHandler = std::function<void(const QString& Text, const QString& Caption)>;
extern TDABoxMemoHandler DA_BoxMemoHandler;
void DA_BoxMemo(const QString& Text, const QString& Caption);

// The box family. With Link true (texts that carry web or mail addresses) the
// link box is opened instead; the members then return IDOK, the question the
// link box's answer (IDYES or IDNO). Without an installed link box the plain box
// shows the text.
int DA_BoxInfo(const QString& Text, bool Link = false);           // "Informace", OK
int DA_BoxWarn(const QString& Text, bool Link = false);           // "Upozornění", OK
int DA_BoxError(const QString& Text, bool Link = false);          // "Chyba!", OK
int DA_BoxQuestYesNo(const QString& Text, bool Link = false);     // "Dotaz", Yes/No, No default
int DA_BoxQuestYesNoWarn(const QString& Text);                    // Yes/No, warning, No default
int DA_BoxQuestOkCancelWarn(const QString& Text);                 // OK/Cancel, warning, Cancel default
int DA_BoxQuestYesNoFlags(const QString& Text, int Extra);        // Yes/No, question; Extra: default button
int DA_BoxQuestYesNoCancel(const QString& Text);                  // Yes/No/Cancel, question, Yes default
int DA_BoxQuestYesNoCancelFlags(const QString& Text, int Extra);  // the same with Extra

// True when no window can be shown: no QApplication, or the offscreen platform.
bool DA_IsHeadless();
// The answer of the default button of a box with these flags.
int DA_DefaultAnswer(int Flags);
// The window behind DA_MessageBox (caption, icon, Czech button texts, default
// and escape buttons), not shown; the caller owns it. DA_MessageBoxAnswer gives
// the identifier of the button that closed it.
QMessageBox* DA_CreateMessageBox(const QString& Text, const QString& Caption, int Flags,
                                 QWidget* Parent = nullptr);
int DA_MessageBoxAnswer(const QMessageBox& Box);

// Dialog with own button captions.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Button kinds, in the order the dialog creates its buttons.
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = QList<TMsgDlgBtn>;
// Modal results of the dialog (1 to 7 equal the button identifiers above).
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrClose = 8;
inline constexpr int mrHelp = 9;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;

// The standard dialog for Msg, DlgType and Buttons with the window caption
// Caption; the i-th button (in kind order) gets Captions[i] while captions remain.
// Shown modally; returns the modal result. The hook, when set, gets Msg, Caption
// and the flags of the icon and (for the standard sets) the buttons; without a
// display the answer is the default button (OK, else Yes, else the first).
int DA_MessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                         const TMsgDlgButtons& Buttons, const QStringList& Captions);
// The dialog behind DA_MessageDlgButtons, not shown; the caller owns it.
// DA_MessageBoxAnswer gives its modal result.
QMessageBox* DA_CreateMessageDlgButtons(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                        const TMsgDlgButtons& Buttons, const QStringList& Captions,
                                        QWidget* Parent = nullptr);

// (end of message boxes)

// === Processes, shell execution and environment =============================
// Processes, files and the shell of this computer: the administrator test, file
// lists, running processes, the single-instance check, starting programs and
// documents (with or without waiting), error texts of the system, and the names of
// the user, the computer and the system folders.
//
// Programs are started without a shell (QProcess); documents, folders and web
// addresses are handed to the desktop's opener (xdg-open through Qt's desktop
// services). Paths join with "/".
}  // namespace RIdiro

#include <QFlags>

namespace RIdiro {

// Entry attributes of file lists, with the values of the Windows file attributes.
// On this system: a folder is faDirectory, a regular file faArchive, any other kind
// of entry (device, pipe, socket) faSysFile; a name beginning with "." adds
// faHidden, an entry its owner may not write adds faReadOnly.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faVolumeID = 0x08;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faNormal = 0x80;
inline constexpr int faAnyFile = 0x1FF;

// Show commands of started programs (kept for the callers; a program on this system
// decides its window itself).
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;

enum TDAFileListOption { flFullNames = 0x1, flRecursive = 0x2, flMaskedSubfolders = 0x4 };
Q_DECLARE_FLAGS(TDAFileListOptions, TDAFileListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDAFileListOptions)

enum TDAAttributeMatch { amAny, amExact, amSubSetOf, amSuperSetOf, amCustom };

// One entry found in a folder.
struct TSearchRec {
    QString Name;
    qint64 Size = 0;
    QDateTime Time;  // last modification
    int Attr = 0;
};

// Decides for amCustom whether a found entry belongs to the list.
using TDAFileMatchFunc = std::function<bool(int Attr, const TSearchRec& F)>;

class TRIDiro {
  public:
    // True when the program runs with the rights of the administrator (effective
    // user id 0).
    static bool DA_IsWindowsAdmin();
    static bool RunningAsAdmin();

    // Appends to Files the entries of Path (a folder followed by a file mask with "*"
    // and "?", letter case ignored, "*.*" meaning every name) whose attributes match
    // Attr as AttributeMatch says. flRecursive searches the sub-folders too (breadth
    // first), flMaskedSubfolders takes entries only from folders whose whole path
    // (with its trailing "/") matches SubfoldersMask (letter case counts; an empty mask
    // raises DAerror::Exception "Hledaný text nesmí být prázdný!"), flFullNames
    // lists folder and name instead of the name alone. "." and ".." are never listed.
    static bool DA_AdvBuildFileList(const QString& Path, int Attr, QStringList& Files,
                                    TDAAttributeMatch AttributeMatch = amAny, TDAFileListOptions Options = {},
                                    const QString& SubfoldersMask = QString(),
                                    const TDAFileMatchFunc& FileMatchFunc = TDAFileMatchFunc());

    // True when a running process has this executable name (letter case ignored).
    static bool ProcessExists(const QString& exeFileName);

    // Ends this program at once (exit code 0, no clean-up) when another copy of the
    // same executable runs for the same user; brings that copy's window forward.
    static void DA_CheckSingleInstance();

    // Starts FileName (relative names are taken in Directory) with the operation
    // Operation ("" or "open" for everything; "edit" and "explore" for documents and
    // folders), not waiting. A program is started with Parameters (split as a command
    // line) in Directory; a document, folder or web address is opened with its
    // program. False with the warning box of the error text when it cannot start.
    static bool DA_ShellExec(quintptr Wnd, const QString& Operation, const QString& FileName,
                             const QString& Parameters, const QString& Directory, int ShowCommand);

    // Starts the program FileName and returns when it has ended; meanwhile the
    // caller's events are processed in waits of 10 ms (its windows stay responsive,
    // timers run). ExitCode is the program's exit code (128 + the signal number when a
    // signal ended it). False, without a message, when it cannot be started.
    // A document, folder or web address is handed to its opener instead and cannot be
    // awaited: the call returns at once, true when the opener took it (ExitCode 0).
    static bool DA_ShellExecAndWait(const QString& FileName, const QString& Parameters = QString(),
                                    const QString& Verb = QString(), int CmdShow = SW_SHOWNORMAL,
                                    const QString& Directory = QString());
    static bool DA_ShellExecAndWait(const QString& FileName, quint32& ExitCode,
                                    const QString& Parameters = QString(), const QString& Verb = QString(),
                                    int CmdShow = SW_SHOWNORMAL, const QString& Directory = QString());
};

// The Czech text of a shell or system error number: the table of the shell's
// answers (0, 2, 3, 5 (the folder-refused text for Path), 8, 11, 26 to 32), any other
// number the system's own text for it (an errno value). With Prefix the result is
// Prefix, CR LF and the text, trimmed. Show puts a non-empty result into the warning
// box too.
QString DA_GetSystemErrorText(int ErrorCode, const QString& Path = QString(),
                              const QString& Prefix = QString(), bool ShowContact = false, bool Show = false);

// The table number for an errno value where the table has the same meaning
// (ENOENT 2, ENOTDIR 3, EACCES/EPERM/EROFS 5, ENOMEM 8, ENOEXEC 11, ETXTBSY 26),
// otherwise -1: the system's text for the errno value is meant then.
int DA_ErrnoToErrorCode(int Errno);
// Why a file could not be written, in Czech, one sentence: the one wording of every
// export and save. File is the file (QFile, QSaveFile) whose open, write, flush or
// commit failed, read right after it: a full disc (ENOSPC, also when the failure
// itself left no reason, judged by the free space of the file's folder) is "Na disku
// není dost místa.", an exceeded quota, a read-only disc, a denied access, a file too
// big and an input/output error have their own sentences; anything else keeps the
// system's text, or "Neznámá chyba zápisu." when there is none.
QString DA_FileWriteErrorText(const QFileDevice& File);
// DA_GetSystemErrorText for an errno value (the table text where it has one, else
// the system's text).
QString DA_GetErrnoText(int Errno, const QString& Path = QString(), const QString& Prefix = QString(),
                        bool ShowContact = false, bool Show = false);

// The user's temporary folder with a trailing "/": TMPDIR as it is when the running
// user owns it and no one else may write into it (what the programs make there is
// made 0700); when TMPDIR is a shared folder (such as /tmp), another user's, or not
// set, the per-user folder "TOLMARK/Temp" of the user's cache folder (XDG_CACHE_HOME,
// else ~/.cache), created (or narrowed to) 0700. Empty when TMPDIR names a folder that does
// not exist, or when no private folder can be had (DA_GetTempDirError says why).
QString DA_GetTempDir();
// The Czech reason why the last DA_GetTempDir gave no folder; empty after success.
QString DA_GetTempDirError();
// The one routine of private folders (logs, keys, work files, sockets): makes sure pDir
// is a private folder of the running (effective) user. The whole path is checked from
// the root with lstat: no symbolic link in the part the user owns (<link>/x is refused
// as well as a link in its place); no folder above it that someone else may write into
// without the sticky bit (another user's 0777 folder, the user's own 0777 one); above
// the user's part only folders of root or the user. Missing components are made 0700;
// existing folders above keep their rights; the folder itself must be the user's own
// and is narrowed to 0700. False with a Czech reason in pError otherwise.
bool DA_EnsurePrivateDir(const QString& pDir, QString* pError = nullptr);
// The programs' runtime folder (XDG_RUNTIME_DIR), called before QApplication: when the
// variable is not set (a root shell, an installer over ssh) or names no real folder of
// the running user, it is set to the private folder "runtime-<uid>" of the user's
// temporary folder (DA_GetTempDir), made 0700, so that Qt finds a private folder and
// says nothing on standard error. A folder of the user's own that no one else may
// write into is used as it is; one open to others is not used, and its rights are left
// as they are (the program's own folder takes its place). False,
// with the variable as it was, when no private folder can be had.
bool DA_EnsureRuntimeDir();
// The window system given to the program: a platform other than X chosen by
// QT_QPA_PLATFORM, a Wayland session (WAYLAND_DISPLAY, no platform chosen), or an X
// server that DISPLAY names and that accepts the program's connection. A DISPLAY that
// cannot be reached (a closed ssh forwarding, a user switched by su without access to
// the X server) is no display: Qt would abort in its platform plugin. The X server is
// asked once per DISPLAY value, within 10 seconds. Read before QApplication.
bool DA_DisplayGiven();
// "Displej „:99“ z proměnné DISPLAY není dostupný (…)" when DISPLAY names an X server
// that the program would start on and that cannot be reached; empty otherwise.
QString DA_UnreachableDisplayText();
// Before QApplication: without a window system (DA_DisplayGiven false) Qt's offscreen
// platform is chosen (QT_QPA_PLATFORM), so that a program that can run without windows
// (an unattended update, a driver on a server) starts instead of aborting in Qt's
// platform plugin; every box then goes to standard error. A DISPLAY that cannot be
// reached is said in one Czech line on standard error. True when it chose offscreen.
bool DA_UseOffscreenWithoutDisplay();
// The folder of the programs' common application data, without a trailing "/": the
// folder NERTA_COMMON_APPDATA names when it is set (an installation may point it to a
// folder of its own; the tests point it into their private folder), else the user's
// own state folder (DA_GetUserStateDir); empty when there is neither. Never a plain sub-folder of a world-writable
// folder: what the programs write there (the map log) must not be open to a link
// planted by another user. Whoever writes there makes its sub-folder with
// DA_EnsurePrivateDir.
QString DA_GetCommonAppDataDir();
// The user's state folder, without a trailing "/": $XDG_STATE_HOME when it is an
// absolute path, else ~/.local/state of a usable home (DA_GetUsableHome); empty
// without either: nothing is to be made then. Logs with personal data lie below it, in
// sub-folders made with DA_EnsurePrivateDir.
QString DA_GetUserStateDir();
// The user's home as the programs may write below it, without a trailing "/": HOME
// when it is set, absolute, not "/" and a folder of the running user; empty otherwise
// (a service without HOME, a root shell keeping another user's HOME). The one test of
// the temporary folder (DA_GetTempDir) and the state folder.
QString DA_GetUsableHome();
// The name of the account the program runs under, in upper case.
QString DA_GetWindowsUserName();
// The computer's short name (the host name up to its first dot, at most 15
// characters), in upper case.
QString DA_GetComputerName();
// The short name of the Windows version ("95", "98", "ME", "NT", "2000", "XP", "31");
// empty on any other system, so always empty here.
QString DA_GetWindowsVersionName();

// (end of processes)

// === Disc access, file saving and write tests =================================
// Writing files and folders: saving the program's document-like objects with one
// error report, creating folders, copying files, write tests, deleting by mask and
// file names. Every failure is told to the user in Czech (warning box) unless a flag
// says otherwise.
}  // namespace RIdiro

#include <variant>

class QDomDocument;
class QObject;
namespace db {
class Query;
class DataSet;
}  // namespace db

namespace RIdiro {

// Error-correction levels of QR codes: L, M, Q and H of the QR code standard.
enum TErrorCorretion { QualityLow, QualityMedium, QualityStandard, QualityHigh };

// The export filter of a report: it writes the report into its file.
class IDAReportExportFilter {
  public:
    virtual ~IDAReportExportFilter() = default;
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& pFileName) = 0;
};

// A report of the report designer, exported through a filter.
class IDAReport {
  public:
    virtual ~IDAReport() = default;
    virtual void Export(IDAReportExportFilter& pFilter) = 0;
};

// A document object that saves itself under a name (as office documents do).
class IDASaveAs {
  public:
    virtual ~IDASaveAs() = default;
    virtual void SaveAs(const QString& pFile) = 0;
};

// A blob value of the current row of a query or of a data set.
struct TDAFieldValue {
    const db::Query* Query = nullptr;
    const db::DataSet* DataSet = nullptr;
    QString FieldName;
};

// The object p_SaveToFile writes: none, a text list (Windows-1250, CR LF), a blob
// value (its bytes), an XML document (in the encoding of its declaration), a report
// (through the export filter), or any other object (writes nothing).
using TDASaveObject = std::variant<std::monostate, const QStringList*, TDAFieldValue, const QDomDocument*,
                                   IDAReport*, const QObject*>;

class TDiscAccess {
  public:
    // "Není povolen zápis do složky '<folder>'." for the folder part of pPath (up to
    // and including its last "/"), with the advice whom to contact when
    // pUkazKamSeObratit is true.
    static QString p_GetFolderAccessDeniedMsg(const QString& pPath, bool pUkazKamSeObratit);

    // Writes one object to pFile, tried in this order: pCoObject, pCoInterface (a DOM
    // document), with pQR a PNG picture of the QR code of pText (pMargin modules of
    // margin, pPixelSize pixels a module, level pLevel), else pCoVariant's SaveAs.
    // True when the file exists afterwards; otherwise, or on any error, the warning
    // box (first line pMsg or "Při zápisu do souboru <name> došlo k chybě!") and false.
    static bool p_SaveToFile(const QString& pFile, const TDASaveObject& pCoObject = {},
                             const QDomDocument* pCoInterface = nullptr, IDASaveAs* pCoVariant = nullptr,
                             const QString& pMsg = QString(), bool pQR = false,
                             const QString& pText = QString(), int pMargin = 4, int pPixelSize = 4,
                             TErrorCorretion pLevel = QualityMedium,
                             IDAReportExportFilter* pExportFilter = nullptr);

    // Creates the folder with its missing parents. False for an empty path (no
    // message) and when the folder is not there afterwards (the error text with
    // pMsgIfFail as its first line, shown when pShowError). A network path (two
    // leading backslashes) cannot be created here and counts as present.
    static bool p_DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError);

    // Copies the file (contents, permissions, modification time); with pFailIfExists
    // an existing target is refused. On failure the warning box unless pSilent.
    static bool p_CopyFile(const QString& pExistingFileName, const QString& pNewFileName, bool pFailIfExists,
                           const QString& pDefMsg = QString(), bool pSilent = false);

    // Whether a file can be written into the folder part of ppPath: writes and
    // deletes "test.txt" there (a refusal shows the folder-refused box).
    static bool p_TestPristupu(const QString& ppPath);
};

bool DA_SaveStringsToFile(const QString& FileName, const QStringList& Lines, const QString& Msg = QString());
bool DA_SaveReportToFile(const QString& FileName, IDAReport* Report, IDAReportExportFilter* ExportFilter,
                         const QString& Msg = QString());
bool DA_DirCreate(const QString& Path, const QString& Msg = QString(), bool ShowError = true);

// Appends "/" to a non-empty Path that does not end with one; true when it is a
// network path (longer than two characters, beginning with two backslashes) or an
// existing folder. An empty Path gives false and stays empty.
bool DA_DirCheckSlash(QString& Path);

// Deletes every file of Folder that matches Mask ("*", "?", letter case ignored);
// with ClearReadOnly a read-only file is made writable first. False when the folder
// does not exist; files that cannot be deleted are left.
bool DA_DeleteFiles(const QString& Folder, const QString& Mask, bool ClearReadOnly);

// Text with every character not allowed in file names (control characters and
// " * / : < > ? \ |) replaced by Ch.
QString DA_ReplaceInvalidFileChars(const QString& Text, QChar Ch);

// A file name taken from data, reduced to its last path component ("\" and "/"
// both separate) before it is used under a folder; empty when nothing usable is
// left ("", "." or "..").
QString DA_DataFileName(const QString& Name);
// Folder (a trailing "/" added when missing) joined with DA_DataFileName(Name);
// empty when the name is refused.
QString DA_DataFilePath(const QString& Folder, const QString& Name);

// (end of disc access)

// === Control, grid and data-set routines =======================================
// Most of them swallow errors: a cosmetic step never
// interrupts a form.

// --- Edits and focus
// True (after the error box with Msg and focusing the control) when the control's
// trimmed text is empty; only line edits and combo boxes (QLineEdit, TAEdit,
// QComboBox, TAComboBox, TLabeledEdit, TALabeledEdit by exact class name) have a
// text: any other control counts as empty.
bool DA_CheckEmptyEdit(QWidget* Control, const QString& Msg);
// Focuses the control when its window is showing and enabled and the control can
// take the focus; false otherwise or on any error.
bool DA_SafeSetFocus(QWidget* Control);
bool DA_SafeSetFocusControl(QWidget* Control);
bool DA_SafeSetFocusObject(QObject* Obj);
// Selects the item Text (added when the items do not hold it, letter case ignored);
// the selected index, -1 for an empty Text.
int DA_ComboSelectItem(QComboBox* Combo, const QString& Text);

// --- Database grids (columns found by field name, letter case ignored)
TDBGridColumn* DA_GridColumnByFieldName(TDBGrid* Grid, const QString& FieldName);
// The column's index; 0 when there is none.
int DA_GridColumnIndex(TDBGrid* Grid, const QString& FieldName);
// Index of the first column showing the field (by its name); -1 when there is none
// or grid or field is missing.
int DA_GridColumnIndexOfField(TDBGrid* Grid, const db::DataSetField* Field);
void DA_GridColumnSetVisible(TDBGrid* Grid, const QString& FieldName, bool Visible);
void DA_GridColumnSetWidth(TDBGrid* Grid, const QString& FieldName, quint16 Width);
// Index of the first visible column; -1 when none or no grid.
int DA_GridFirstVisibleColumn(TDBGrid* Grid);
// The text of FieldName in the data row under the vertical position Y (the grid's
// own coordinates; the title row is no data row); empty when there is none.
QString DA_GridValueAtMouse(TDBGrid* Grid, int Y, const QString& FieldName);

// --- Data sets
// Moves to the first record whose fields (names separated by ";") equal Values in
// order; to the first record when none does. One value: the data set's own exact
// locate. Several: every record compared by the fields' texts (letter case counts),
// the data set moving once at the end. False when the data set is closed, Fields is
// empty or nothing matched.
bool DA_LocateValues(db::DataSet* DataSet, const QString& Fields, const QVariantList& Values);
bool DA_Locate1(db::DataSet* DataSet, const QString& Fields, const QString& V1);
bool DA_Locate2(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2);
bool DA_Locate3(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2,
                const QString& V3);
// Field2's text, "/" and Field1's text when they differ (browsing only); else
// Field1's text; empty when the data set or a field is missing.
QString DA_TwoFieldsText(db::DataSet* DataSet, const QString& Field1, const QString& Field2);

// --- Layout
// Hides every visible separator whose preceding visible item is a separator too.
void DA_ToolBarHideDoubleSeparators(QToolBar* ToolBar);
// Shrinks the panel so that the splitter keeps its minimum size (the splitter's
// "MinSize" property, 30 when it has none) inside the parent; Vertical: heights,
// else widths. The splitter is a QSplitter holding the panel, or a bar beside it.
void DA_FitPanelToSplitter(QWidget* Panel, QWidget* Splitter, bool Vertical);

// --- Resources (the program's Qt resources ":/<type>/<name>", names matched
// without regard to letter case and extension)
// Reads the resource as GIF, else PNG, else bitmap into Picture (left unchanged when
// none reads). True when the resource exists.
bool DA_LoadPictureFromResource(QPixmap& Picture, const QString& ResName, const QString& ResType);
// The resource becomes the report's template, held in the program, with the file
// name ResName + ".pts"; raises when the resource is missing.
bool DA_LoadSestavaFromResource(const QString& ResName, const QString& ResType, TRodivReport* Report);
// The path of a resource (":/type/name.ext"); empty when there is none.
QString DA_ResourcePath(const QString& ResName, const QString& ResType);

// (end of control routines)

}  // namespace RIdiro

// === Identifiers, waste codes and calendar rules of the domain =================
// Checks and formats of the identifiers of companies and their sites (IČO, IČP, IČZ,
// IČS, IČOB, the other designation of an establishment), registration plates, waste
// codes, working days with the Czech public holidays and the year of the new waste
// law. Pure functions apart from the three catalogue queries and the new-law box.

namespace db {
class Database;
}

namespace RIdiro {

// --- Identifiers
// The IČO, left-padded with "0" to 8 characters, has a correct check digit; false
// for any non-digit among its first eight characters.
bool DA_IcoIsValid(const QString& Ico);
// Both trimmed and, when not empty, left-padded with "0" to 8 characters, equal.
bool DA_SameIco(const QString& A, const QString& B);
// A 64-bit integer, 10 characters after trimming, beginning with "1".
bool DA_IsIcpFormat(const QString& Text);
// Trimmed: 8 characters, "CZ" (any case), a region letter of "ASULKHEPCJBMTZ", then
// five characters that read as an integer >= 0. IČS begins "CS", IČOB "CO".
bool DA_IsIczFormat(const QString& Text);
bool DA_IsIcsFormat(const QString& Text);
bool DA_IsIcobFormat(const QString& Text);
// The free other designation of an establishment; empty is valid.
bool DA_IsJineOznaceniValid(const QString& Text);
QString DA_JineOznaceniRule();

// --- Registration plates and keys
// Normalises the plate (upper case, the blank and "-" of the Czech forms); the part
// from the first Separator on is appended unchanged.
QString DA_FormatSpz(const QString& Text, QChar Separator);
// Key-press filter of plate fields: a..z to upper case, anything but A..Z, 0..9,
// blank, "-" and backspace becomes the null character.
void DA_KeyUpperAlnum(QChar& Key);

// --- Waste codes and the catalogue
bool DA_OdpadJeVrak(const QString& Code);   // 160104 or 160106
bool DA_OdpadZVraku(const QString& Code);   // a waste that comes from vehicles
bool DA_IsKodOdpLength(const QString& Text);  // 6 or 8 characters, trimmed
bool DA_IsFrom2025(const QDate& Date);
void DA_KatalogVerze(QString& Suffix, const QDate& Date);  // "2025" from 2025 on
// Codes new in the 2025 catalogue (no old name), codes whose name changed in 2025.
bool DA_KodOdpNovy2025(const QString& Code, db::Database* Db);
bool DA_KodyOdpNove2025(const QStringList* Codes, db::Database* Db);
bool DA_KodOdpZmenaNazvu2025(const QString& Code, db::Database* Db);

// --- Calendar
quint16 DA_YearOf(const QDate& Date);
QDate DA_EasterMonday(int Year);
QDate DA_GoodFriday(int Year);
// Not Saturday, Sunday, a fixed holiday, Good Friday or Easter Monday.
bool DA_IsWorkDay(const QDate& Date);
// Count times: forward by one day (the time of day kept) until a working day.
QDateTime DA_AddWorkDays(quint16 Count, const QDateTime& Date);
// Sets the value's offset from UTC to that of Europe/Prague at the wall time Date (+2
// hours in summer and for the repeated autumn hour, else +1); nothing for an invalid value.
void DA_SetXSDateTimeOffset(QDateTime* Value, const QDateTime& Date);

// --- The new waste law
int DA_RokNovehoZakona();  // 2023
// The link and the sales contact of the new-law message (settings of the program).
struct TDANovyZakonInfo {
    QString Odkaz = QStringLiteral("https://www.tolmark.cz/isoh");
    QString OdkazNazev = QStringLiteral("informační systém ISOH");
    QString Kontakt = QStringLiteral("Obchodní oddělení: obchod@tolmark.cz");
};
TDANovyZakonInfo& DA_NovyZakonInfo();
QString DA_NovyZakonText();
void DA_ShowNovyZakonInfo();
// True (after the box) for the program Olm 8 and a date of the new law's years.
bool DA_CheckNovyZakon(const QDate& Date);

// (end of domain rules)

}  // namespace RIdiro
