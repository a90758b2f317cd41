// uDAMzpKontrola: the comments on the ministry's checks of annual reports that the
// municipal edition keeps per subject (table KOMENTAR_KONTROL), and the links to the
// descriptions of the checks on the maker's information centre.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace db {
class Database;
}

class TDAMzpKontrola {
  public:
    TDAMzpKontrola() = delete;

    // True when the caller may go on: no subject of the list has a comment, or the
    // user agreed that merging deletes them. An empty list gives true.
    static bool KontrolaKomentaruUSubjektu(db::Database* pDBTLM, const QList<qint64>& pIdSubs);

    // The address of the description of one check / one recommended check; an empty
    // identifier gives the page without the redirection.
    static QString GetUrlPopisKontrolyCI_Obec(const QString& pIdKontroly);
    static QString GetUrlPopisDoporuceneKontrolyCI_Obec(const QString& pIdKontroly);

    // The host of the information centre, a setting of the installation.
    static QString HostCI();
    static void SetHostCI(const QString& pHost);
};
