#include "DALocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace DALocale {

QString DA_QtTranslationsDir() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool DA_InstallCzech() {
    static bool installed = false;
    static bool loaded = false;
    if (installed || !QCoreApplication::instance()) return loaded;
    installed = true;
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QLocale::setDefault(czech);
    auto* translator = new QTranslator(QCoreApplication::instance());
    loaded = translator->load(czech, QStringLiteral("qtbase"), QStringLiteral("_"), DA_QtTranslationsDir());
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return loaded;
}

}  // namespace DALocale
