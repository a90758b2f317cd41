// The marked transports of the register and the reasons of cancelled transports.
#include "Db.h"
#include "uDAVudad.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

// Controls and scroll events off while a data set is scanned; back on its row after.
struct Prohlidka {
    db::DataSet& ds;
    QVariant klic;
    explicit Prohlidka(db::DataSet& pDs) : ds(pDs), klic(pDs.eof() ? QVariant() : pDs.value(QStringLiteral("ELP_ID"))) {
        ds.disableControls();
        ds.disableScrollEvents();
    }
    ~Prohlidka() {
        try {
            if (klic.isValid() && !klic.isNull()) ds.locate(QStringLiteral("ELP_ID"), klic);
        } catch (...) {
            // A destructor raises nothing.
        }
        ds.enableScrollEvents();
        ds.enableControls();
    }
};

bool oznaceny(const db::DataSet& pDs) { return pDs.asString(QStringLiteral("VYBRANO")) == QLatin1String("1"); }

}  // namespace

void TDAVudadVyber::Add(qint64 pIdPre) {
    if (!IdPreprav) IdPreprav = std::make_unique<QList<qint64>>();
    IdPreprav->append(pIdPre);
}

void TDAVudadVyber::NactiZDatasetu(db::DataSet& pSetHlavicka) {
    VybranoNeohlasenych = VybranoOhlasenych = VybranoCelkem = 0;
    IdPreprav.reset();
    if (!pSetHlavicka.active() || pSetHlavicka.isEmpty()) return;
    Prohlidka p(pSetHlavicka);
    for (pSetHlavicka.first(); !pSetHlavicka.eof(); pSetHlavicka.next()) {
        if (!oznaceny(pSetHlavicka)) continue;
        ++VybranoCelkem;
        const TStavVUREVTyp stav = TVudadStav::VurevStav(int(pSetHlavicka.asInt64(QStringLiteral("ELP_STAV"))));
        Add(pSetHlavicka.asInt64(QStringLiteral("ELP_ID")));
        if (stav == TStavVUREVTyp::szOhlaseno) ++VybranoOhlasenych;
        if (stav == TStavVUREVTyp::szNeohlaseno) ++VybranoNeohlasenych;
    }
}

bool TDAVudadVyber::JeNecoOznaceno(db::DataSet& pSetHlavicka) {
    if (!pSetHlavicka.active() || pSetHlavicka.isEmpty()) return false;
    Prohlidka p(pSetHlavicka);
    for (pSetHlavicka.first(); !pSetHlavicka.eof(); pSetHlavicka.next())
        if (oznaceny(pSetHlavicka)) return true;
    return false;
}

void TDAVudadVyber::ZrusOznaceni(db::Database* pDb) {
    if (!IdPreprav || IdPreprav->isEmpty()) return;
    auto q = VudadDb::Dotaz(pDb, QStringLiteral("delete from ELP_PREPRAVA_VYBER where UZIV = :UZIV and ELP_ID = :ID"));
    const QString uziv = TGeh::UserLogin(false);
    for (qint64 id : *IdPreprav) {
        q->setParam(QStringLiteral("UZIV"), uziv);
        q->setParam(QStringLiteral("ID"), id);
        q->execQuery();
    }
    VudadDb::CommitRetaining(pDb);
}

qint16 TDAZruseniPrepravy::DuvodToSmallInt(TDuvodZruseniPrepravy pDuvod) {
    return pDuvod == TDuvodZruseniPrepravy::PrepravaNerealizovana ? 0 : 1;
}

TDuvodZruseniPrepravy TDAZruseniPrepravy::DuvodFromSmallInt(qint16 pDuvod) {
    return pDuvod == 0 ? TDuvodZruseniPrepravy::PrepravaNerealizovana : TDuvodZruseniPrepravy::Jiny;
}

QString TDAZruseniPrepravy::DuvodAsString(const QVariant& pDuvod) {
    if (!pDuvod.isValid() || pDuvod.isNull()) return QString();
    return pDuvod.toInt() == 0 ? QStringLiteral("Přeprava nebyla realizována") : QStringLiteral("Jiný důvod");
}
