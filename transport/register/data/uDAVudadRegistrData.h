// uDAVudadRegistrData: the data of the transport register window. It owns the five
// data sets of the register (the headers of the evident's transports or templates, all
// wastes of the current transport with their loading places, its loading places, the
// wastes of the current loading place and its carriers), builds the header statement
// from the evident, the date filter, the mode, the host's filter fragment and the kept
// ordering, reopens everything on a refresh and puts every data set back on its row,
// and keeps the user's personal marks in ELP_PREPRAVA_VYBER.
//
// Every value goes to the statements as a parameter; the host's filter fragment is
// program text of the host with parameters of its own (FiltrParams).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"

namespace db {
class Database;
class DataSet;
}  // namespace db

class TVudadRegistrData {
  public:
    explicit TVudadRegistrData(db::Database* pDb);
    ~TVudadRegistrData();
    TVudadRegistrData(const TVudadRegistrData&) = delete;
    TVudadRegistrData& operator=(const TVudadRegistrData&) = delete;

    db::Database* DB() const { return FDB; }
    db::DataSet* setHlavicka() const { return FHlavicka.get(); }
    db::DataSet* setOdpNakl() const { return FOdpNakl.get(); }
    db::DataSet* setNakladka() const { return FNakladka.get(); }
    db::DataSet* setOdpady() const { return FOdpady.get(); }
    db::DataSet* setDopravci() const { return FDopravci.get(); }

    // The state the statement is built from.
    qint64 IdSubEvid = 0;
    QDate DatumOd{2000, 1, 1};
    QDate DatumDo{2100, 1, 1};
    bool Sablony = false;                         // templates mode (btnRezimSablony down)
    QString KodFiltrDatum = QStringLiteral("Z");  // "Z" start, "U" end, else none
    QString FiltrSql;                             // the host's filter fragment ("and ..."), may be empty
    QVariantMap FiltrParams;                      // its parameters
    // The user's sort as the header grid keeps it (the items of its ORDER BY, without
    // the words); empty: VychoziRazeni().
    QString Razeni;
    // The ordering when neither the grid nor a former statement gave one.
    static QString VychoziRazeni() { return QStringLiteral("ORDER BY ELP_ICOL"); }

    // The statements of the last building.
    const QString& DefaultSql() const { return FDefaultSql; }
    const TVurevSql& VurevSql() const { return FVurevSql; }
    // The date condition and the mode condition of the current state.
    QString PodminkaData() const;
    QString PodminkaRezimu() const;
    // The base statement (the select with its joins and added columns, no where).
    static QString ZakladniSql();

    // Builds the header statement into setHlavicka (closed first when open), ordered by
    // Razeni.
    void SestavSql();
    // Binds the parameters and opens the header (the details follow it); in records
    // mode VurevSql takes the statement and its parameters.
    void OtevriHlavicku();

    // The refresh: PredObnovou (the deadline evaluator), the keys remembered, the
    // header rebuilt and reopened, every data set located on its key again, then
    // PoObnove (the scroll indicators). The detail sets' controls are disabled meanwhile.
    void Obnova();
    std::function<void()> PredObnovou;
    std::function<void()> PoObnove;

    // Detail refreshes keeping the current row.
    void ObnovaOdpNakl();
    void ObnovaOdpady();
    void ObnovaDopravci();
    void ObnovaNakladka();

    // The header on the transport pIdPre; false when it is not among the rows.
    bool Locate(qint64 pIdPre);

    // Marks of the logged-in user.
    void ZrusVsechnaOznaceni(bool pRefresh);
    void OznacPrepravu(qint64 pIdPre, bool pRefresh);
    // Replaces the marks: all removed; with a list its transports above 0 are marked
    // and the rows refreshed once; without one nothing is refreshed.
    void OznacitPodleIdPre(const QList<qint64>* pIdPre);

    // The state of the current header row (szNil without one).
    TStavVUREVTyp AktualniStav() const;
    // The key of the current header row, 0 without one.
    qint64 IdPrepravy() const;

  private:
    void commitRetaining();
    db::Database* FDB;
    std::unique_ptr<db::DataSet> FHlavicka, FOdpNakl, FNakladka, FOdpady, FDopravci;
    QString FDefaultSql;
    TVurevSql FVurevSql;
};
