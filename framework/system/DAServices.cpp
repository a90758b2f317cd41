#include "DAServices.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace DAServices {

namespace {

QString gSystemctl = QStringLiteral("systemctl");
const QString cServiceSuffix = QStringLiteral(".service");

QString unitBaseName(QString unit) {
    if (unit.endsWith(cServiceSuffix, Qt::CaseInsensitive)) unit.chop(cServiceSuffix.size());
    return unit;
}

// Runs systemctl with the arguments; the output, or false when it did not answer.
bool runSystemctl(const QStringList& args, QByteArray* output) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(gSystemctl, args);
    if (!p.waitForStarted(5000)) return false;
    p.closeWriteChannel();
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    *output = p.readAllStandardOutput();
    return true;
}

const QStringList cQuietArgs = {QStringLiteral("--no-legend"), QStringLiteral("--no-pager"),
                                QStringLiteral("--plain"), QStringLiteral("--full")};

}  // namespace

TServiceState ServiceStateOf(const QString& pActiveState, const QString& pSubState) {
    const QString active = pActiveState.toLower();
    if (active == QLatin1String("active") || active == QLatin1String("reloading") ||
        active == QLatin1String("refreshing"))
        return ser_RUNNING;
    if (active == QLatin1String("activating")) return ser_START_PENDING;
    if (active == QLatin1String("deactivating")) return ser_STOP_PENDING;
    Q_UNUSED(pSubState);
    return ser_STOPPED;
}

void TServices::SetSystemctlProgram(const QString& pProgram) {
    gSystemctl = pProgram.isEmpty() ? QStringLiteral("systemctl") : pProgram;
}

QString TServices::SystemctlProgram() {
    return gSystemctl;
}

TServices::TServices() = default;
TServices::~TServices() = default;

bool TServices::ReadServices() {
    FServices.reset();

    // The loaded units with their states: "UNIT LOAD ACTIVE SUB DESCRIPTION".
    QByteArray loaded;
    if (!runSystemctl(QStringList{QStringLiteral("list-units"), QStringLiteral("--type=service"),
                                  QStringLiteral("--all")} +
                          cQuietArgs,
                      &loaded))
        return false;

    auto list = std::make_unique<std::vector<TService>>();
    QSet<QString> seen;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& rawLine : QString::fromUtf8(loaded).split(QLatin1Char('\n'))) {
        QStringList parts = rawLine.trimmed().split(blanks, Qt::SkipEmptyParts);
        // Failed or missing units may carry a status mark before their name.
        while (!parts.isEmpty() && !parts.front().contains(QLatin1Char('.'))) parts.removeFirst();
        if (parts.size() < 4 || !parts.at(0).endsWith(cServiceSuffix)) continue;
        // A unit that is referenced but has no unit file is not installed.
        if (parts.at(1) == QLatin1String("not-found")) continue;
        TService s;
        s.ServiceName = unitBaseName(parts.at(0));
        s.ServiceState = ServiceStateOf(parts.at(2), parts.at(3));
        s.DisplayName = parts.size() > 4 ? parts.mid(4).join(QLatin1Char(' ')) : s.ServiceName;
        seen.insert(s.ServiceName.toLower());
        list->push_back(s);
    }

    // Installed units that are not loaded are stopped: "UNIT STATE [PRESET]".
    QByteArray files;
    if (runSystemctl(
            QStringList{QStringLiteral("list-unit-files"), QStringLiteral("--type=service")} + cQuietArgs,
            &files)) {
        for (const QString& rawLine : QString::fromUtf8(files).split(QLatin1Char('\n'))) {
            const QStringList parts = rawLine.trimmed().split(blanks, Qt::SkipEmptyParts);
            if (parts.isEmpty() || !parts.at(0).endsWith(cServiceSuffix)) continue;
            const QString name = unitBaseName(parts.at(0));
            if (name.endsWith(QLatin1Char('@')) || seen.contains(name.toLower())) continue;  // templates
            seen.insert(name.toLower());
            list->push_back(TService{name, name, ser_STOPPED});
        }
    }

    if (!list->empty()) FServices = std::move(list);
    return true;
}

bool TServices::ServiceInstalled(const QString& pServiceName, TService& pService) const {
    pService = TService{};
    if (!FServices) return false;
    const QString wanted = unitBaseName(pServiceName);
    for (const TService& s : *FServices) {
        if (s.ServiceName.compare(wanted, Qt::CaseInsensitive) == 0) {
            pService = s;
            return true;
        }
    }
    return false;
}

}  // namespace DAServices
