// Backup and restore through the Firebird services API.
#include <ibase.h>

#include <QRegularExpression>
#include <exception>
#include <utility>

#include "Db.h"
#include "DbInternal.h"
#include "ServicesOutput.h"

namespace db {

namespace internal {

// Walks the answer item by item: a tag byte, then for the text items a two-byte length and that
// many bytes of text. The lengths are checked against the end of the buffer before anything is
// read, and an answer cut short gives back the lines gathered so far. The caller goes on querying
// as long as the chunk says more.
ServiceLineChunk parseServiceLines(const unsigned char* buffer, size_t size) {
    ServiceLineChunk chunk;
    const unsigned char* p = buffer;
    const unsigned char* const end = buffer + size;
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        switch (item) {
            case isc_info_svc_line:
            case isc_info_svc_to_eof: {
                if (end - p < 2) return chunk;
                // The length is little-endian, whatever the machine: the bytes 5 and 1 give 5 +
                // 256 = 261.
                const unsigned length = unsigned(p[0]) | (unsigned(p[1]) << 8);
                p += 2;
                if (length > size_t(end - p)) return chunk;
                // An item of length 0 adds no line and leaves more as it was. With nothing else in
                // the answer more stays false, which is how readOutput() learns that the output is
                // over.
                if (length > 0) {
                    // One answer may hold several lines (isc_info_svc_to_eof).
                    const QString text =
                        QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(length));
                    for (const QString& line : text.split(QLatin1Char('\n'))) {
                        QString l = line;
                        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
                        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
                        // Blank lines are kept from a single-line answer, where they are part of
                        // the output, but dropped from a multi-line one, where splitting after a
                        // final newline leaves an empty piece.
                        if (!l.isEmpty() || item == isc_info_svc_line) chunk.lines << l;
                    }
                    chunk.more = true;
                }
                p += length;
                break;
            }
            // These items bring no text but do not mean the end either: more is set so that the
            // caller asks again.
            case isc_info_truncated:
            case isc_info_data_not_ready:
            case isc_info_svc_timeout:
                chunk.more = true;
                break;
            default:
                // Unknown item: its length cannot be known, stop reading this answer.
                return chunk;
        }
    }
    return chunk;
}

// An empty result means "not an error line", and addLine() relies on that. For example "gbak:
// ERROR:-no permission" gives "no permission".
QString gbakErrorText(const QString& line) {
    static const QRegularExpression re(QStringLiteral("^\\s*gbak:\\s*ERROR:\\s*(.*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch()) return {};
    QString text = m.captured(1).trimmed();
    // A status line of a continued error may start with "-".
    if (text.startsWith(QLatin1Char('-'))) text = text.mid(1).trimmed();
    // An error line without text still has to count as an error, so it gets a placeholder instead
    // of the empty string.
    return text.isEmpty() ? QStringLiteral("ERROR") : text;
}

bool isGbakAbortLine(const QString& line) {
    return line.contains(QLatin1String("Exiting before completion due to errors"), Qt::CaseInsensitive);
}

void ServiceOutcome::addLine(const QString& line) {
    m_lines << line;
    const QString err = gbakErrorText(line);
    if (!err.isEmpty()) {
        // The closing abort line may itself carry the ERROR prefix. It marks the run as failed but
        // says nothing about the cause, so it stays out of the error list.
        if (!isGbakAbortLine(err)) m_gbakErrors << err;
        m_aborted = true;  // gbak writes error lines only for a failed run
    } else if (isGbakAbortLine(line)) {
        m_aborted = true;
    }
}

void ServiceOutcome::fail(const FbError& error) {
    // The first failure wins: a later one is often only a consequence of it and must not replace
    // its text and codes.
    if (!m_statusFailed) {
        m_statusFailed = true;
        m_statusText = error.message();
        m_codes = error.codes();
    }
}

// Follows the same first-failure rule, but there is no status vector here, so m_codes stays as it
// was.
void ServiceOutcome::fail(const QString& message) {
    if (!m_statusFailed) {
        m_statusFailed = true;
        m_statusText = message;
    }
}

// Either sign is enough: an error status from a service call, or an error or abort line in output
// that ended with a good status.
bool ServiceOutcome::failed() const {
    return m_statusFailed || m_aborted;
}

// Lines are handed over for failed runs too. The codes come only from a failed status, so a
// failure known just from gbak's lines has none.
ServiceResult ServiceOutcome::result() const {
    ServiceResult r;
    r.lines = m_lines;
    r.codes = m_codes;
    r.ok = !failed();
    if (r.ok) return r;

    QStringList text;
    if (!m_statusText.isEmpty()) text << m_statusText;
    for (const QString& e : m_gbakErrors) {
        // The status text often repeats what gbak printed, so a line already contained in it,
        // ignoring case, is not added again.
        if (!m_statusText.contains(e, Qt::CaseInsensitive)) text << e;
    }
    // Reached when the abort line was the only sign of failure; a failed result thus never has an
    // empty errorText.
    if (text.isEmpty()) text << QStringLiteral("Exiting before completion due to errors");
    r.errorText = text.join(QLatin1Char('\n'));
    return r;
}

}  // namespace internal

namespace {

using namespace Firebird;
using internal::QuietStatus;
using internal::ServiceOutcome;

// The service manager of the server part: "service_mgr" for the embedded engine,
// "host:service_mgr" / "host/port:service_mgr" for a server.
QByteArray serviceManagerName(const QString& server) {
    return internal::joinConnectionString(server, QStringLiteral("service_mgr")).toUtf8();
}

// Disposes an IXpbBuilder when leaving the scope.
struct XpbHolder {
    IXpbBuilder* xpb = nullptr;
    ~XpbHolder() {
        if (xpb) xpb->dispose();
    }
};

// One connection to the service manager, attached in the constructor and detached in the
// destructor. Failures of the service calls are recorded in m_outcome instead of being thrown, so
// the caller checks attached() and reads the result from outcome().
class ServiceRun {
  public:
    ServiceRun(const QString& server, const QString& user, const QString& password,
               const Services::LineCallback& onLine)
        : m_onLine(onLine) {
        attach(server, user, password);
    }
    ~ServiceRun() { detach(); }
    // The object owns the service handle; a copy would detach the same handle a second time.
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;

    bool attached() const { return m_service != nullptr; }
    ServiceOutcome& outcome() { return m_outcome; }

    // Starts the action the builder holds and reads the output until the service
    // reports no more of it.
    void run(IXpbBuilder* start, QuietStatus& st) {
        if (!m_service) return;
        // The buffer belongs to the builder, so the builder has to stay alive until start() has
        // returned. One check covers both calls before the buffer is used.
        const unsigned length = start->getBufferLength(&st);
        const unsigned char* buffer = start->getBuffer(&st);
        if (st.failed()) {
            m_outcome.fail(st.error());
            return;
        }
        m_service->start(&st, length, buffer);
        if (st.failed()) {
            m_outcome.fail(st.error());
            return;
        }
        readOutput();
    }

  private:
    void attach(const QString& server, const QString& user, const QString& password) {
        QuietStatus st;
        XpbHolder spb;
        spb.xpb = internal::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        if (st.failed()) {
            m_outcome.fail(st.error());
            return;
        }
        // An empty user or password is left out of the block altogether, not sent as an empty
        // item.
        if (!user.isEmpty()) spb.xpb->insertString(&st, isc_spb_user_name, user.toUtf8().constData());
        if (!st.failed() && !password.isEmpty())
            spb.xpb->insertString(&st, isc_spb_password, password.toUtf8().constData());
        if (st.failed()) {
            m_outcome.fail(st.error());
            return;
        }
        const unsigned length = spb.xpb->getBufferLength(&st);
        const unsigned char* buffer = spb.xpb->getBuffer(&st);
        const QByteArray name = serviceManagerName(server);
        IService* svc = internal::provider()->attachServiceManager(&st, name.constData(), length, buffer);
        if (st.failed()) {
            if (svc) svc->release();
            m_outcome.fail(st.error());
            return;
        }
        // Set only after a successful attach, so a non-null m_service means there is something to
        // detach.
        m_service = svc;
    }

    // May be called more than once: readOutput() uses it before rethrowing, and the destructor
    // then finds m_service null and returns.
    void detach() {
        if (!m_service) return;
        QuietStatus st;
        m_service->detach(&st);
        // A successful detach also gives up the interface; after a failed one the reference is
        // still held and has to be released by hand.
        if (st.failed()) m_service->release();
        m_service = nullptr;
    }

    // Queries until an answer reports no more output or the query fails. Each line goes to the
    // outcome first and then to the callback, so the collected output is complete even when the
    // callback throws.
    void readOutput() {
        static const unsigned char receive[] = {isc_info_svc_line};
        QByteArray buffer(32 * 1024, '\0');
        std::exception_ptr callbackError;
        for (;;) {
            QuietStatus st;
            // The buffer is reused for each query; clearing it keeps bytes of a longer earlier
            // answer from being parsed as part of this one.
            buffer.fill('\0');
            m_service->query(&st, 0, nullptr, sizeof(receive), receive, unsigned(buffer.size()),
                             reinterpret_cast<unsigned char*>(buffer.data()));
            if (st.failed()) {
                // The service ended with an error (gbak failed); the output is over.
                m_outcome.fail(st.error());
                break;
            }
            const internal::ServiceLineChunk chunk = internal::parseServiceLines(
                reinterpret_cast<const unsigned char*>(buffer.constData()), size_t(buffer.size()));
            for (const QString& line : chunk.lines) {
                m_outcome.addLine(line);
                // After its first exception the callback is not called again, while the lines are
                // still collected.
                if (m_onLine && !callbackError) {
                    // The service keeps running on the server: read its output to
                    // the end before the callback's exception goes on.
                    try {
                        m_onLine(line);
                    } catch (...) {
                        callbackError = std::current_exception();
                    }
                }
            }
            if (!chunk.more) break;
        }
        if (callbackError) {
            // The service is detached before the exception leaves. The caller then gets the
            // exception and no ServiceResult.
            detach();
            std::rethrow_exception(callbackError);
        }
    }

    Services::LineCallback m_onLine;
    IService* m_service = nullptr;
    ServiceOutcome m_outcome;
};

// Runs one service action; `fill` adds the action's items to the start block.
template <typename Fill>
ServiceResult runService(const QString& server, const QString& user, const QString& password,
                         const Services::LineCallback& onLine, Fill&& fill) {
    // Attach, build the start block, run, report: a failure at one step skips the later ones and
    // comes out in the same result, so callers have a single place to look.
    ServiceRun run(server, user, password, onLine);
    if (run.attached()) {
        QuietStatus st;
        XpbHolder start;
        start.xpb = internal::util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
        if (!st.failed()) fill(start.xpb, &st);
        if (st.failed())
            run.outcome().fail(st.error());
        else
            run.run(start.xpb, st);
    }
    return run.outcome().result();
}

void insertPath(IXpbBuilder* xpb, QuietStatus* st, unsigned char tag, const QString& path) {
    xpb->insertString(st, tag, path.toUtf8().constData());
}

}  // namespace

Services::Services(QString server, QString user, QString password)
    : m_server(std::move(server)), m_user(std::move(user)), m_password(std::move(password)) {}

// The action tag has to open the start block, as the items after it are read as belonging to that
// action. The server opens both paths, so they name files on its machine, not on the client's.
ServiceResult Services::backup(const QString& dbFile, const QString& backupFile, const BackupOptions& opts,
                               const LineCallback& onLine) {
    return runService(m_server, m_user, m_password, onLine, [&](IXpbBuilder* xpb, QuietStatus* st) {
        xpb->insertTag(st, isc_action_svc_backup);
        insertPath(xpb, st, isc_spb_dbname, dbFile);
        insertPath(xpb, st, isc_spb_bkp_file, backupFile);
        if (opts.verbose) xpb->insertTag(st, isc_spb_verbose);
        // The switches are bits of one number, written as a single item and left out when none is
        // set.
        int flags = 0;
        if (opts.ignoreChecksums) flags |= isc_spb_bkp_ignore_checksums;
        if (opts.ignoreLimbo) flags |= isc_spb_bkp_ignore_limbo;
        if (opts.metadataOnly) flags |= isc_spb_bkp_metadata_only;
        if (opts.noGarbageCollect) flags |= isc_spb_bkp_no_garbage_collect;
        if (opts.oldDescriptions) flags |= isc_spb_bkp_old_descriptions;
        if (opts.nonTransportable) flags |= isc_spb_bkp_non_transportable;
        if (opts.convertExternalTables) flags |= isc_spb_bkp_convert;
        if (flags) xpb->insertInt(st, isc_spb_options, flags);
    });
}

// Built like backup(), with the files in the opposite roles: the backup file is read and the
// database file is written.
ServiceResult Services::restore(const QString& backupFile, const QString& dbFile, const RestoreOptions& opts,
                                const LineCallback& onLine) {
    return runService(m_server, m_user, m_password, onLine, [&](IXpbBuilder* xpb, QuietStatus* st) {
        xpb->insertTag(st, isc_action_svc_restore);
        insertPath(xpb, st, isc_spb_bkp_file, backupFile);
        insertPath(xpb, st, isc_spb_dbname, dbFile);
        if (opts.verbose) xpb->insertTag(st, isc_spb_verbose);
        // Exactly one of the two modes is always set, so unlike in backup() the options item is
        // written every time. Create refuses an existing database file, while replace overwrites
        // it.
        int flags = opts.replace ? isc_spb_res_replace : isc_spb_res_create;
        if (opts.deactivateIndexes) flags |= isc_spb_res_deactivate_idx;
        if (opts.noShadow) flags |= isc_spb_res_no_shadow;
        if (opts.noValidity) flags |= isc_spb_res_no_validity;
        if (opts.oneAtATime) flags |= isc_spb_res_one_at_a_time;
        if (opts.useAllSpace) flags |= isc_spb_res_use_all_space;
        if (opts.metadataOnly) flags |= isc_spb_res_metadata_only;
        xpb->insertInt(st, isc_spb_options, flags);
        // Zero or a negative value means "not given": the item is omitted and the choice is left
        // to the restore itself.
        if (opts.pageSize > 0) xpb->insertInt(st, isc_spb_res_page_size, opts.pageSize);
        if (opts.pageBuffers > 0) xpb->insertInt(st, isc_spb_res_buffers, opts.pageBuffers);
    });
}

}  // namespace db
