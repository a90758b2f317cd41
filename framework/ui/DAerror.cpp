/*
 * Turns exceptions into user texts and appends lines to a log file. DA_ErrorMessage joins a prefix
 * with DA_GetExceptionText, which chooses the wording by the exception's type and falls back on
 * DA_ExceptionMessage. The forms taking an exception_ptr rethrow it locally to reach the object.
 * TDALogFile keeps a descriptor together with the name it was opened under, and DA_AppendToLogFile
 * uses one such object for a single line.
 */
#include "DAerror.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ios>

#include "Cp1250.h"
#include "DAdbmsg.h"
#include "Db.h"

namespace DAerror {

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

// EAbort derives from std::exception directly, so a handler for Exception does not catch it.
bool DA_IsAbort(const std::exception& E) {
    return dynamic_cast<const EAbort*>(&E) != nullptr;
}

bool DA_IsAbort(const std::exception_ptr& E) {
    if (!E) return false;
    try {
        std::rethrow_exception(E);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;  // looked at only: any other failure is no abort
    }
}

QString DA_ExceptionMessage(const std::exception& E) {
    if (const auto* fb = dynamic_cast<const db::FbError*>(&E)) return fb->message();
    if (const auto* ex = dynamic_cast<const Exception*>(&E)) return ex->message();
    return QString::fromUtf8(E.what());
}

namespace {

// The text between the first and the second apostrophe; empty with fewer than two.
QString quotedName(const QString& m) {
    // In "Field 'CENA' must have a value" the apostrophes are at 6 and 11, so mid(7, 4) gives
    // CENA.
    const qsizetype a = m.indexOf(QLatin1Char('\''));
    if (a < 0) return QString();
    const qsizetype b = m.indexOf(QLatin1Char('\''), a + 1);
    if (b < 0) return QString();
    return m.mid(a + 1, b - a - 1);
}

// Czech form of the data layer's standard English messages.
QString dataLayerText(const QString& m) {
    // The kind is recognised by fragments of the English wording; a message that matches none is
    // returned as it is.
    if (m.toLower().contains(QStringLiteral("cannot modify a read-only dataset")))
        return QStringLiteral("Data jsou určena pouze pro čtení!");
    if (m.contains(QStringLiteral("must have a value")))
        return QStringLiteral("Údaj '") + quotedName(m) + QStringLiteral("' musí být vyplněn!");
    if (m.contains(QStringLiteral("is not a valid floating point value"), Qt::CaseInsensitive) ||
        m.contains(QStringLiteral("is not a valid BCD"), Qt::CaseInsensitive) ||
        m.contains(QStringLiteral("is not a valid integer"), Qt::CaseInsensitive))
        return QStringLiteral("Údaj '") + quotedName(m) + QStringLiteral("' není číselná hodnota!");
    if (m.contains(QStringLiteral("is not a valid date"), Qt::CaseInsensitive))
        return QStringLiteral("Údaj '") + quotedName(m) + QStringLiteral("' není správně zadané datum!");
    return m;
}

QString inOutText(const QString& m) {
    return QStringLiteral("Chyba vstupu nebo výstupu. (") + m + QLatin1Char(')');
}

}  // namespace

QString DA_GetExceptionText(const std::exception& E) {
    if (const auto* fb = dynamic_cast<const db::FbError*>(&E)) {
        // An error the layer raised itself, without a Firebird status, is an error
        // of the data layer, not of the server.
        if (fb->codes().empty()) return dataLayerText(fb->message());
        return DAdbmsg::DA_GetFIBErrorText(*fb);
    }
    // EInOutError and EDatabaseError must be tested before the last line, which would return their
    // bare message.
    if (const auto* io = dynamic_cast<const EInOutError*>(&E)) return inOutText(io->message());
    if (dynamic_cast<const std::ios_base::failure*>(&E) ||
        dynamic_cast<const std::filesystem::filesystem_error*>(&E))
        return inOutText(QString::fromUtf8(E.what()));
    if (const auto* dbe = dynamic_cast<const EDatabaseError*>(&E)) return dataLayerText(dbe->message());
    return DA_ExceptionMessage(E);
}

QString DA_GetExceptionText(const std::exception_ptr& E) {
    if (!E) return QString();
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& e) {
        return DA_GetExceptionText(e);
    } catch (...) {
        return QString();  // looked at only: no std::exception, no text
    }
}

QString DA_ErrorMessage(const QString& Prefix, const std::exception& E) {
    QString text = Prefix.isEmpty() ? QStringLiteral("Vybraná akce byla přerušena!") : Prefix;
    // The raw message is tested, because inOutText would put a frame even around an empty one.
    if (!DA_ExceptionMessage(E).isEmpty()) text += QStringLiteral("\r\n\r\n") + DA_GetExceptionText(E);
    return text;
}

QString DA_ErrorMessage(const QString& Prefix, const std::exception_ptr& E) {
    if (E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& e) {
            return DA_ErrorMessage(Prefix, e);
        } catch (...) {
            // Not a std::exception: it carries no text, and the user is told so.
            return (Prefix.isEmpty() ? QStringLiteral("Vybraná akce byla přerušena!") : Prefix) +
                   QStringLiteral("\r\n\r\nNeznámá chyba.");
        }
    }
    // Reached only with a null pointer: there is no exception to describe, so the prefix stands
    // alone.
    return Prefix.isEmpty() ? QStringLiteral("Vybraná akce byla přerušena!") : Prefix;
}

TDALogFile::~TDALogFile() {
    Close();
}

// May be called repeatedly: the descriptor is reset to -1, so the destructor does not close it a
// second time.
void TDALogFile::Close() {
    if (fvFd >= 0) ::close(fvFd);
    fvFd = -1;
    fvName.clear();
}

bool TDALogFile::Append(const QString& FileName, const QString& Text, QString* Error) {
    if (FileName.isEmpty()) return false;
    // The reason is built before fail runs, so the close inside it cannot change the errno being
    // reported.
    auto fail = [&](const QString& pWhy) {
        if (Error) *Error = pWhy;
        Close();
        return false;
    };
    try {
        QString line = Text;
        // Windows text: every line ends with CR LF.
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Pairs were first reduced to a lone LF, otherwise CR LF would become CR CR LF here.
        // "a\r\nb\nc" ends as three lines, each with one CR LF.
        line.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        line += QStringLiteral("\r\n");
        const QByteArray bytes = cp1250::encode(line);
        // While the name stays the same the open descriptor is reused, even if the file has been
        // renamed meanwhile.
        if (fvFd < 0 || fvName != FileName) {
            Close();
            // Readable by its owner only; never through a symbolic link, never into a
            // file of another user or one with a second name (a planted hard link).
            const int fd = ::open(QFile::encodeName(FileName).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
            if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
            struct stat st {};
            // fstat examines the file already opened, not its name, so replacing the name after
            // the open does not affect the check.
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
                ::close(fd);
                return fail(QStringLiteral("soubor protokolu nelze bezpečně použít"));
            }
            // Stored only after the checks, so a descriptor held in fvFd has passed them.
            fvFd = fd;
            fvName = FileName;
        }
        // write may take fewer bytes than offered: if 60 of 100 go out, the next round offers the
        // remaining 40.
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fvFd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0) {
                // A signal came before anything was written, so the same bytes are offered again.
                if (errno == EINTR) continue;
                // Bytes written before the error stay in the file; the next Append opens it anew.
                return fail(QString::fromLocal8Bit(std::strerror(errno)));
            }
            done += n;
        }
        return true;
    } catch (...) {
        // Logging never interrupts the caller's work.
        return fail(QString());
    }
}

bool DA_AppendToLogFile(const QString& FileName, const QString& Text, QString* Error) {
    TDALogFile f;
    const bool ok = f.Append(FileName, Text, Error);
    f.Close();
    return ok;
}

}  // namespace DAerror
