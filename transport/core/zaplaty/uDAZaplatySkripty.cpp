// The scripts of the versioned patches are the resources ":/Zaplaty/<mark>.sql"
// (zaplaty.qrc), each ending with the call that records its mark in DBVERSION.
#include <QDir>
#include <QFile>

#include "uDAZaplatyDb.h"

static void initZaplatyResources() { Q_INIT_RESOURCE(zaplaty); }

namespace {

void zajistiZdroje() {
    static const bool hotovo = [] {
        initZaplatyResources();
        return true;
    }();
    (void)hotovo;
}

}  // namespace

QString TDAZaplatyDb::SkriptZaplaty(const QString& pZnacka) {
    zajistiZdroje();
    if (pZnacka.isEmpty() || pZnacka.contains(u'/')) return QString();
    QFile f(QStringLiteral(":/Zaplaty/%1.sql").arg(pZnacka));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList TDAZaplatyDb::Znacky() {
    zajistiZdroje();
    QStringList l;
    for (const QString& f : QDir(QStringLiteral(":/Zaplaty")).entryList({QStringLiteral("*.sql")}, QDir::Files))
        l << f.left(f.size() - 4);
    l.sort();
    return l;
}
