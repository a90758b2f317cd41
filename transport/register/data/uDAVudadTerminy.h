// uDAVudadTerminy: the legal deadlines of transport records: announcing a transport
// (by its start), correcting and confirming an announced one (three working days after
// its end). TVudadTerminy finds the records whose deadline is coming (due today or
// tomorrow) or has passed, for one transport, one evident or all of them, skipping
// evidents the user's grants do not open.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <functional>
#include <memory>

namespace db {
class Database;
}

enum class TDruhTerminu { dtPotvrzeni, dtOprava, dtOhlaseni };
using TDruhyTerminu = QSet<TDruhTerminu>;
enum class TStavTerminu { stNil, stBliziSe, stVyprsel };
using TStavyTerminu = QSet<TStavTerminu>;

struct TTerminVysledek {
    qint64 IdPre = 0;
    TStavTerminu Stav = TStavTerminu::stNil;
};

using TTerminyEvidCallback = std::function<void(qint64 pIdSubEvid)>;

class TVudadTerminy {
  public:
    explicit TVudadTerminy(db::Database* pDb);
    virtual ~TVudadTerminy();

    void NajdiProPrepravu(qint64 pIdPre);
    void NajdiProEvidenta(qint64 pIdEvident);
    void NajdiVsechny();

    // The lists below are new lists owned by the caller, nullptr when nothing qualifies.
    std::unique_ptr<QList<qint64>> IdNalezenych(const TDruhyTerminu& pDruhy,
                                                const TStavyTerminu& pStavy) const;
    std::unique_ptr<QList<TTerminVysledek>> Nalezene(const TDruhyTerminu& pDruhy) const;
    int CelkemNalezenych() const;
    std::unique_ptr<QList<qint64>> BliziciSe(const TDruhyTerminu& pDruhy) const;
    std::unique_ptr<QList<qint64>> Vyprsene(const TDruhyTerminu& pDruhy) const;
    TStavyTerminu StavyTerminu(qint64 pIdPre) const;

    // Asks, and on Yes excludes the transport from the correction check.
    static void VyjmoutZKontrolyProOpravu(db::Database* pDb, qint64 pIdPre);

    // The state of a due date against today.
    static TStavTerminu StavData(const QDate& pSplatnost, const QDate& pDnes);

  protected:
    // The query of the evaluation with its parameters.
    virtual QString SestavSql(QVariantMap& pParams);

  private:
    void vyhodnot();
    const std::unique_ptr<QList<TTerminVysledek>>& seznam(TDruhTerminu pDruh) const;
    db::Database* FDB;
    qint64 FIdEvid = -1;
    qint64 FIdPre = -1;
    std::unique_ptr<QList<TTerminVysledek>> FTerminyPotvrzeni, FTerminyOprava, FTerminyOhlaseni;
    QHash<qint64, TStavyTerminu> FStavy;  // the states of each transport's findings
};
