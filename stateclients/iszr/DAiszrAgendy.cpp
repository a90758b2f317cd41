// DAiszr: the agenda and activity-role catalogue of the base-registers requests: the
// table ISZRAGENDA refreshed from the public-administration register RPP, and the two
// lists built into the program.
#include <QDomElement>
#include <QHash>
#include <QSet>

#include "DAerror.h"
#include "DAiszr.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uServiceEgon.h"

namespace {

using DAiszr::TUserAgenda;
using DAiszr::TUserAgendaArray;

const QString cOdpady = QStringLiteral("Odpadové hospodářství");

QStringList range(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("CR%1").arg(i);
    return out;
}

QStringList codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list) out << QString::fromLatin1(c);
    return out;
}

// The description of a role: the quoted ones as the register words them; for the others
// the program holds no text of the register, so the code stands in.
QString popis(const QString& agenda, const QString& role, const QHash<QString, QString>& known) {
    const auto it = known.constFind(role);
    if (it != known.constEnd()) return it.value();
    return QStringLiteral("Činnostní role %1 agendy %2").arg(role, agenda);
}

TUserAgendaArray builtInWasteList() {
    const QStringList role = codes({
        "CR10117", "CR8604", "CR8628", "CR8668", "CR8651", "CR8617", "CR8584", "CR8614", "CR8585", "CR8657",
        "CR8629", "CR8634", "CR8635", "CR8620", "CR8594", "CR8609", "CR10118", "CR8580", "CR8619", "CR8649",
        "CR8642", "CR8597", "CR8670", "CR8679", "CR10114", "CR8606", "CR8583", "CR8655", "CR8633", "CR8608",
        "CR8640", "CR8637", "CR8579", "CR10121", "CR8592", "CR8654", "CR8662", "CR8680", "CR8581", "CR8639",
        "CR8626", "CR8666", "CR8588", "CR8607", "CR8672", "CR8627", "CR10123", "CR8643", "CR8648", "CR8661",
        "CR8582", "CR8664", "CR8590", "CR8598", "CR8660", "CR8621", "CR8605", "CR10116", "CR8622", "CR8644",
        "CR8615", "CR8577", "CR8676", "CR8632", "CR8616", "CR8589", "CR8667", "CR8653", "CR8658", "CR8677",
        "CR8674", "CR8578", "CR8610", "CR10115", "CR8587", "CR8603", "CR8591", "CR8586", "CR8595", "CR8673",
        "CR8665", "CR8645", "CR8669", "CR8638", "CR8652", "CR10120", "CR8656", "CR8625", "CR8631", "CR8647",
        "CR8646", "CR8671", "CR8613", "CR8624", "CR8675", "CR8636", "CR8678", "CR8611", "CR8630", "CR8641",
        "CR8650", "CR8663", "CR11687", "CR11688", "CR11689", "CR11690"
    }) + range(11989, 11993) + range(12223, 12276);
    const QSet<QString> bezPopisu = {QStringLiteral("CR8604"), QStringLiteral("CR8584"), QStringLiteral("CR8629"),
                                     QStringLiteral("CR8649"), QStringLiteral("CR8637"), QStringLiteral("CR8654"),
                                     QStringLiteral("CR8622"), QStringLiteral("CR8658"), QStringLiteral("CR8603"),
                                     QStringLiteral("CR8595"), QStringLiteral("CR10120"), QStringLiteral("CR12269"),
                                     QStringLiteral("CR12274"), QStringLiteral("CR12275")};
    const QHash<QString, QString> known = {
        {QStringLiteral("CR10117"),
         QStringLiteral("Dohlíží na činnost provozovatele systému, ukládá opatření k nápravě a podává podněty inspekci "
                        "k zahájení řízení o uložení pokuty provozovateli systému baterií a akumulátorů a pneumatik")},
        {QStringLiteral("CR8679"), QStringLiteral("Sděluje své připomínky k návrhu plánu odpadového hospodářství obce")},
        {QStringLiteral("CR8651"), QStringLiteral("Zveřejňuje seznam dopravců odpadu")},
    };
    TUserAgendaArray out;
    for (const QString& r : role)
        out.push_back({QStringLiteral("A1186"), cOdpady, r,
                       bezPopisu.contains(r) ? QString() : popis(QStringLiteral("A1186"), r, known)});
    return out;
}

}  // namespace

namespace DAiszr {

TUserAgendaArray IszrSeznamAgendFalkentor() {
    struct Agenda {
        const char* kod;
        const char* nazev;
        QStringList role;
    };
    const Agenda agendy[] = {
        {"A1186", "Odpadové hospodářství", codes({
        "CR8679", "CR8680", "CR8677", "CR8607", "CR8606", "CR8671", "CR8577", "CR8578", "CR8579", "CR8580",
        "CR8581", "CR8582", "CR8583", "CR8584", "CR8585", "CR8586", "CR8587", "CR8588", "CR8589", "CR8590",
        "CR8591", "CR8608", "CR8609", "CR8610", "CR8611", "CR8612", "CR8613", "CR8614", "CR8615", "CR8616",
        "CR8617", "CR8618", "CR8619", "CR8620", "CR8621", "CR8622", "CR8623", "CR8624", "CR8625", "CR8626",
        "CR8627", "CR8628", "CR8629", "CR8630", "CR8631", "CR8632", "CR8633", "CR8634", "CR8635", "CR8636",
        "CR8637", "CR8638", "CR8639", "CR8640", "CR8641", "CR8642", "CR8643", "CR8644", "CR8645", "CR8646",
        "CR8647", "CR8648", "CR8649", "CR8650", "CR8651", "CR8652", "CR8653", "CR8654", "CR8655", "CR8656",
        "CR8657", "CR8658", "CR8659", "CR8660", "CR8661", "CR8662", "CR8663", "CR8664", "CR8605", "CR8604",
        "CR8603", "CR8602", "CR8601", "CR8600", "CR8599", "CR8598", "CR8597", "CR8667", "CR8670", "CR8668",
        "CR8669", "CR8665", "CR8666", "CR8592", "CR8593", "CR8594", "CR8595", "CR8596", "CR8672", "CR8673",
        "CR8674", "CR8675", "CR8676", "CR8678"
         })},
        {"A1121", "Daně spravované celními orgány", range(5667, 5678)},
        {"A1082", "Obecná bezpečnost výrobků", range(6239, 6244)},
        {"A1083", "Ochrana spotřebitele", range(6273, 6286)},
        {"A1084", "Agenda zákona o spotřebitelském úvěru", codes({"CR6287", "CR6288", "CR6289"})},
        {"A1103", "Agenda zákona o České obchodní inspekci",
         codes({"CR6271", "CR6264", "CR6265", "CR6266", "CR6267", "CR6268", "CR6269", "CR6270", "CR6272"})},
        {"A1104", "Agenda zákona o pohonných hmotách", range(6290, 6301)},
        {"A1111", "Agenda zákona o technických požadavcích na výrobky", range(6620, 6627) + range(6604, 6619)},
        {"A1120", "Nakládání s obaly a odpady z obalů", range(6844, 6869) + codes({"CR6970", "CR6871", "CR10029"})},
        {"A1126", "Ochrana ovzduší",
         codes({"CR9819", "CR9820"}) + range(9804, 9814) + codes({"CR9816", "CR9817", "CR9818", "CR9815", "CR9821", "CR"})},
    };
    const QHash<QString, QString> known = {
        {QStringLiteral("CR8679"), QStringLiteral("Kontrola u provozovatelů skládek placení poplatků za ukládání odpadů")},
        {QStringLiteral("CR6271"), QStringLiteral("Vymáhání pokut")},
        {QStringLiteral("CR6844"), QStringLiteral("Vedení Seznamu osob")},
    };
    TUserAgendaArray out;
    for (const Agenda& a : agendy) {
        const QString kod = QString::fromLatin1(a.kod);
        for (const QString& role : a.role) {
            // The last pair ("CR" alone) carries no description.
            const QString text = role == QLatin1String("CR") ? QString() : popis(kod, role, known);
            out.push_back({kod, QString::fromUtf8(a.nazev), role, text});
        }
    }
    return out;
}

TUserAgendaArray IszrSeznamAgend(bool pVestavene, db::Database* pDb) {
    if (pVestavene) return builtInWasteList();
    TUserAgendaArray out;
    if (!pDb) return out;
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("SELECT * FROM ISZRAGENDA ORDER BY ZAG_KOD, ZAG_CINNOSTKOD"));
    q.execQuery();
    for (; !q.eof(); q.next())
        out.push_back({q.asString("ZAG_KOD").trimmed(), q.asString("ZAG_NAZEV").trimmed(),
                       q.asString("ZAG_CINNOSTKOD").trimmed(), q.asString("ZAG_CINNOSTNAZEV").trimmed()});
    return out;
}

TUserAgendaArray IszrKatalogAgend(const QString& pProgram, bool pNastaveni, db::Database* pDb) {
    if (pProgram == QLatin1String("FALKENTOR") || (pNastaveni && pProgram == QLatin1String("FALKENTOR-ADMIN")))
        return IszrSeznamAgendFalkentor();
    TUserAgendaArray fromTable;
    try {
        fromTable = IszrSeznamAgend(false, pDb);
    } catch (const db::FbError& e) {
        // A database without the catalogue table (or unreadable): said in the framework's
        // words, and the dialog goes on with the built-in list.
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
    }
    if (!fromTable.empty()) return fromTable;
    return IszrSeznamAgend(true, pDb);
}

void RppAgendaKodNazev(const TEgonOdpoved& pOdpoved, const QString& pAgenda, QString& pKod, QString& pNazev) {
    pKod.clear();
    pNazev.clear();
    const QDomElement agenda = pOdpoved.Element(QStringLiteral("RppOdpoved/RppVypisAgenduDataResponse/Agenda"));
    if (!agenda.isNull()) {
        pKod = TEgonOdpoved::Element(agenda, QStringLiteral("Kod")).text().trimmed();
        pNazev = TEgonOdpoved::Element(agenda, QStringLiteral("Nazev")).text().trimmed();
    }
    if (pKod.isEmpty() && pAgenda.compare(QLatin1String("A1186"), Qt::CaseInsensitive) == 0) {
        pKod = pAgenda;
        pNazev = cOdpady;
    }
}

bool IszrAktualizujAgendy(db::Database* pDb, TIszrVolani* pVolani, const QString& pAgenda) {
    if (!RIdiro::DA_IsHeadless())
        DAwait::DA_WaitShow(QStringLiteral("Probíhá aktualizace agendových činnostních rolí z ISZR..."), QString());
    struct Closer {
        ~Closer() { DAwait::DA_WaitClose(); }
    } closer;
    std::optional<TEgonOdpoved> o = TServiceEgon::E107(pVolani, false, true);
    const QDomElement agenda =
        o ? o->Element(QStringLiteral("RppOdpoved/RppVypisAgenduDataResponse/Agenda")) : QDomElement();
    const QDomElement seznam = TEgonOdpoved::Element(agenda, QStringLiteral("SeznamCinnosti"));
    if (seznam.isNull()) {
        QString text = QStringLiteral("Webová služba nevrátila očekávaný výsledek.");
        if (o) {
            const QDomElement status =
                o->Element(QStringLiteral("RppOdpoved/RppVypisAgenduDataResponse/AplikacniStatus"));
            const std::vector<QDomElement> details = TEgonOdpoved::Children(status, QStringLiteral("VysledekDetail"));
            if (!details.empty())
                text += QStringLiteral("\r\n\r\n") +
                        TEgonOdpoved::Element(details.front(), QStringLiteral("VysledekSubKod")).text().trimmed() +
                        QStringLiteral("\r\n") +
                        TEgonOdpoved::Element(details.front(), QStringLiteral("VysledekPopis")).text().trimmed();
        }
        RIdiro::DA_BoxError(text);
        return false;
    }
    db::Transaction* t = pDb->defaultTransaction();
    db::TransactionGuard guard(t);
    const std::vector<QDomElement> cinnosti = TEgonOdpoved::Children(seznam, QStringLiteral("CinnostAgendy"));
    if (!cinnosti.empty()) {
        db::Query del(t);
        del.setSql(QStringLiteral(
            "DELETE FROM ISZRAGENDA WHERE ZAG_KOD = :AGENDA OR ZAG_KOD IS NULL OR TRIM(ZAG_KOD) = ''"));
        del.setParam(QStringLiteral("AGENDA"), pAgenda);
        del.execQuery();
    }
    QString kod, nazev;
    RppAgendaKodNazev(*o, pAgenda, kod, nazev);
    auto date = [&](const char* name) -> QVariant {
        const QString v = TEgonOdpoved::Element(agenda, QString::fromLatin1(name)).text().trimmed();
        if (v.isEmpty()) return QVariant();
        QDate d = QDate::fromString(v.left(10), Qt::ISODate);
        if (!d.isValid()) d = QDate::fromString(v, QStringLiteral("dd.MM.yyyy"));
        return d.isValid() ? QVariant(d) : QVariant();
    };
    const QString souhlas =
        TEgonOdpoved::Element(agenda, QStringLiteral("Souhlas")).text().trimmed() == QLatin1String("true")
            ? QStringLiteral("1")
            : QStringLiteral("0");
    bool roleFound = false;
    const QString role = DAiszr::Stav().Role;
    db::Query ins(t);
    ins.setSql(QStringLiteral(
        "INSERT INTO ISZRAGENDA (ZAG_KOD, ZAG_NAZEV, ZAG_DATUMOD, ZAG_DATUMDO, ZAG_SOUHLAS, ZAG_CINNOSTKOD,"
        " ZAG_CINNOSTNAZEV) VALUES (:KOD, :NAZEV, :DATUMOD, :DATUMDO, :SOUHLAS, :CKOD, :CNAZEV)"));
    for (const QDomElement& c : cinnosti) {
        const QString ckod = TEgonOdpoved::Element(c, QStringLiteral("Kod")).text().trimmed();
        if (ckod == role) roleFound = true;
        ins.setParam(QStringLiteral("KOD"), kod);
        ins.setParam(QStringLiteral("NAZEV"), nazev);
        ins.setParam(QStringLiteral("DATUMOD"), date("DatumPlatnostiOd"));
        ins.setParam(QStringLiteral("DATUMDO"), date("DatumPlatnostiDo"));
        ins.setParam(QStringLiteral("SOUHLAS"), souhlas);
        ins.setParam(QStringLiteral("CKOD"), ckod);
        ins.setParam(QStringLiteral("CNAZEV"), TEgonOdpoved::Element(c, QStringLiteral("Nazev")).text().left(300));
        ins.execQuery();
    }
    guard.commitRetaining();
    DAiszr::Stav().RppPosledniAktualizace = QDateTime::currentDateTime();
    if (!roleFound)
        RIdiro::DA_BoxInfo(
            QStringLiteral("Vaše používaná role \"%1\" již není v seznamu podporovaných rolí. Prosím, vyberte si jinou roli.")
                .arg(role));
    return true;
}

}  // namespace DAiszr
