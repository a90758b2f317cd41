// DAiszr: the subject query of the subject card (ROS by IČO, ROB by person data) and its
// address and AIFO helpers.
#include <QDomElement>

#include "DAdbtlm.h"
#include "DAiszr.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uServiceEgon.h"

namespace {

DAiszr::TIszrDotazParametryDialog& dotazDialog() {
    static DAiszr::TIszrDotazParametryDialog d;
    return d;
}

DAiszr::TIszrRozepisAdresuDialog& rozepisDialog() {
    static DAiszr::TIszrRozepisAdresuDialog d;
    return d;
}

QString text(const QDomElement& e, const QString& path) { return TEgonOdpoved::Element(e, path).text().trimmed(); }

// "Text" child when there is one (the register's typed values), else the element itself.
QString value(const QDomElement& e, const QString& path) {
    const QDomElement v = TEgonOdpoved::Element(e, path);
    const QDomElement t = TEgonOdpoved::Element(v, QStringLiteral("Text"));
    return (t.isNull() ? v : t).text().trimmed();
}

QString pad(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

QString typPrukazu(const QString& druh) {
    if (druh == QLatin1String("ID")) return QStringLiteral("Občanský průkaz");
    if (druh == QLatin1String("P")) return QStringLiteral("Cestovní pas");
    if (druh == QLatin1String("IR")) return QStringLiteral("Povolení k pobytu");
    if (druh == QLatin1String("VS")) return QStringLiteral("Vízový štítek");
    if (druh == QLatin1String("PS")) return QStringLiteral("Pobytový štítek");
    return {};
}

// Street, part of the municipality or municipality, a space and the house number.
QString uliceSCislem(const QDomElement& a, const QString& cislo) {
    for (const char* name : {"UliceNazev", "CastObceNazev", "ObecNazev"}) {
        const QString n = text(a, QString::fromLatin1(name));
        if (!n.isEmpty() || QLatin1String(name) == QLatin1String("ObecNazev"))
            return cislo.isEmpty() ? n : n + u' ' + cislo;
    }
    return {};
}

void storeQuerySettings(db::Database* pDb, const QString& pUser, const QString& pProgram) {
    const auto& s = DAiszr::Stav();
    const QString section = QStringLiteral("ISZR");
    DAdbtlm::DA_WriteDbParamString(pDb, pUser, pProgram, section, QStringLiteral("DuvodUcel"), s.DuvodUcel, false, true);
    DAdbtlm::DA_WriteDbParamString(pDb, pUser, pProgram, section, QStringLiteral("Agenda"), s.Agenda, false, true);
    DAdbtlm::DA_WriteDbParamString(pDb, pUser, pProgram, section, QStringLiteral("Role"), s.Role, false, true);
}

}  // namespace

std::unique_ptr<TIszrSubjekt> TIszrSubjekt::TestSubjekt1() {
    auto s = std::make_unique<TIszrSubjekt>();
    s->Ico = QStringLiteral("12345678");
    s->Zuj = QStringLiteral("500011");
    s->Pro = QStringLiteral("provoz");
    s->FyzPrav = TTypFyzickaPravnicka::tfpFyzicka;
    return s;
}

namespace DAiszr {

void SetDotazParametryDialog(TIszrDotazParametryDialog pDialog) { dotazDialog() = std::move(pDialog); }
void SetRozepisAdresuDialog(TIszrRozepisAdresuDialog pDialog) { rozepisDialog() = std::move(pDialog); }

bool IszrDotazParametry(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram, const QString& pRoleDefault) {
    if (!dotazDialog()) return false;
    return dotazDialog()(pDb, pVolani, pProgram, pRoleDefault);
}

bool ZujExistuje(db::Database* pDbZuj, qint64 pKod) {
    auto probe = [&](const QString& sql) {
        db::Transaction t(pDbZuj);
        t.start();
        db::Query q(&t);
        q.setSql(sql);
        q.setParam(QStringLiteral("pKod"), QString::number(pKod));
        q.execQuery();
        const bool found = !q.eof();
        t.commit();
        return found;
    };
    try {
        return probe(QStringLiteral("SELECT ZUJ_KOD FROM ZUJ WHERE ZUJ_KOD = :pKod AND ZUJ_ARCHIV = 0"));
    } catch (const std::exception&) {
        // An older code-book: asked again by the older column names below.
    }
    try {
        return probe(QStringLiteral("SELECT NUTS5 FROM ZUJ WHERE NUTS5 = :pKod AND ARCHIV = 0"));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

QString IszrZujKod(qint64 pKod, db::Database* pDbZuj) {
    QString kod;
    // Left open: a reader leaves the transaction to its owner.
    if (pDbZuj && pDbZuj->connected() && !pDbZuj->defaultTransaction()->active()) pDbZuj->defaultTransaction()->start();
    if (!pDbZuj || !DIdedi::DA_TableExists(pDbZuj, QStringLiteral("ZUJ")) || ZujExistuje(pDbZuj, pKod))
        kod = QString::number(pKod);
    return kod.rightJustified(6, u'0');
}

void IszrGlobalniAifo(qint64 pLokalniAifo, const QDomElement& pMapaAifo, QString& pVysledek) {
    if (pMapaAifo.isNull()) return;
    for (const QDomElement& p : TEgonOdpoved::Children(pMapaAifo, QStringLiteral("PrevodAifo"))) {
        if (value(p, QStringLiteral("LokalniAifo")).toLongLong() != pLokalniAifo) continue;
        const QByteArray bytes = QByteArray::fromBase64(text(p, QStringLiteral("GlobalniAifo")).toLatin1());
        pVysledek += QString::fromLatin1(bytes.toHex()).toUpper();
        return;
    }
}

void IszrAdresaTextem(const QString& pObec, const QString& pUlice, qint64 pCisloDomovni, qint64 pCisloOrientacni,
                      qint64 pPsc, QString& pVysledek) {
    QString r = (pUlice.trimmed().isEmpty() ? pObec.trimmed() : pUlice.trimmed()) + u' ';
    if (pCisloDomovni > 0 && pCisloOrientacni > 0) {
        r += QStringLiteral("%1/%2").arg(pCisloDomovni).arg(pCisloOrientacni);
    } else {
        if (pCisloDomovni > 0) r += QString::number(pCisloDomovni);
        if (pCisloOrientacni > 0) r += QString::number(pCisloOrientacni);
    }
    r += QStringLiteral(", ") + QString::number(pPsc) + QStringLiteral(", ") + pObec;
    pVysledek = r;
}

void IszrNactiRuianAdresu(const TEgonOdpoved& pOdpoved, qint64 pKodAdresnihoMista, TIszrVolani* pVolani,
                          db::Database* pDbZuj, TIszrSubjekt& pSubjekt, QString& pZprava) {
    const QDomElement a =
        pOdpoved.Element(QStringLiteral("RuianOdpoved/RuianCtiAdresu2DataResponse/Adresa/PolozkovaAdresa"));
    if (a.isNull()) {
        pZprava = QStringLiteral(
            "\r\nNepodařilo se nalézt údaje o adresním místě v RUIAN. Je možné, že nemáte práva, adresní místo "
            "neexistuje nebo není funkční propojení s RUIAN.");
        return;
    }
    const qint64 cd = text(a, QStringLiteral("CisloDomovni")).toLongLong();
    const qint64 co = text(a, QStringLiteral("CisloOrientacni")).toLongLong();
    const QString pismeno = text(a, QStringLiteral("CisloOrientacniPismeno"));
    QString cislo;
    if (cd > 0 && co > 0) cislo = QStringLiteral("%1/%2").arg(cd).arg(co) + pismeno;
    else if (cd > 0) cislo = QString::number(cd) + pismeno;
    else if (co > 0) cislo = QString::number(co) + pismeno;
    cislo = cislo.trimmed();
    pSubjekt.Ulice = uliceSCislem(a, cislo);
    pSubjekt.Obec = text(a, QStringLiteral("ObecNazev"));
    pSubjekt.Psc = pad(text(a, QStringLiteral("PostaKod")).toLongLong(), 5);
    pSubjekt.Zuj = IszrZujKod(text(a, QStringLiteral("ObecKod")).toLongLong(), pDbZuj);
    if (pSubjekt.Zuj.compare(QLatin1String("000000"), Qt::CaseInsensitive) == 0) {
        // A city divided into districts: the district of the address point.
        if (std::optional<TEgonOdpoved> m = TServiceEgon::E249a(pVolani, pKodAdresnihoMista)) {
            const QDomElement mista =
                m->Element(QStringLiteral("RuianOdpoved/RuianVyhledejPrvekAdresniMisto2DataResponse/AdresniMista"));
            for (const QDomElement& misto : TEgonOdpoved::Children(mista, QStringLiteral("AdresniMisto"))) {
                const QDomElement momc = TEgonOdpoved::Element(misto, QStringLiteral("StavebniObjekt/Momc"));
                if (momc.isNull()) continue;
                pSubjekt.Zuj = IszrZujKod(text(momc, QStringLiteral("Kod")).toLongLong(), pDbZuj);
                break;
            }
        }
    }
}

bool DunselAdresaDleIco(db::Database* pDbRes, const QString& pIco, QString& pObec, QString& pPsc, QString& pZuj,
                        QString& pUlice) {
    if (!pDbRes) return false;
    db::Transaction* t = pDbRes->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("SELECT ULICE, OBEC, ZUJ, PSC FROM DUNSEL WHERE ICO = :ICO"));
    q.setParam(QStringLiteral("ICO"), pIco);
    q.execQuery();
    if (q.eof()) return false;
    pUlice = q.asString(0).trimmed();
    pObec = q.asString(1).trimmed();
    pZuj = q.asString(2).trimmed();
    pPsc = q.asString(3).trimmed();
    return !(pUlice.isEmpty() && pObec.isEmpty() && pZuj.isEmpty() && pPsc.isEmpty());
}

bool IszrRozepisAdresu(const QString& pText, QString& pObec, QString& pUlice, QString& pZuj, QString& pPsc,
                       db::Database* pDbRes, const QString& pIco) {
    pObec.clear();
    pUlice.clear();
    pZuj.clear();
    pPsc.clear();
    TIszrAdresaCasti registr;
    const bool found = pDbRes && !pIco.isEmpty() &&
                       DunselAdresaDleIco(pDbRes, pIco, registr.Obec, registr.Psc, registr.Zuj, registr.Ulice);
    if (!rozepisDialog()) return false;
    TIszrAdresaCasti r;
    if (!rozepisDialog()(pText, found ? &registr : nullptr, pIco, r)) return false;
    pObec = r.Obec.trimmed();
    pUlice = r.Ulice.trimmed();
    pZuj = r.Zuj.trimmed();
    pPsc = r.Psc.trimmed();
    return true;
}

std::unique_ptr<TIszrSubjekt> IszrNactiSubjekt(db::Database* pDb, TIszrVolani* pVolani, const QString& pUser,
                                               const QString& pProgram, TTypSubjektu pTyp, const QString& pIco,
                                               const QString& pJmeno, const QString& pPrijmeni,
                                               const QString& pDokladTyp, const QString& pDokladCislo,
                                               const QDate& pDatumNarozeni, db::Database* pDbZuj,
                                               const QString& pRoleDefault) {
    auto subjekt = std::make_unique<TIszrSubjekt>();
    subjekt->Chyba = true;
    QString zprava;
    if (!pDbZuj) pDbZuj = pDb;
    if (!IszrDotazParametry(pDb, pVolani, QString(), pRoleDefault)) return subjekt;
    try {
        if (pTyp == TTypSubjektu::typFirma) {
            std::optional<TEgonOdpoved> o = TServiceEgon::E256(pVolani, pIco, false, true, false);
            storeQuerySettings(pDb, pUser, pProgram);
            if (o) {
                const QDomElement data = o->Element(QStringLiteral("RosOdpoved/RosCtiIco2DataResponse"));
                if (data.isNull()) {
                    zprava += QStringLiteral("\r\nNebyly nalezeny žádné údaje v ISZR/ROS");
                } else if (o->VysledekKod() == QLatin1String("OK")) {
                    subjekt->Chyba = false;
                    subjekt->Pro = QStringLiteral("0");
                    QDomElement adresa;
                    const QDomElement fo = TEgonOdpoved::Element(data, QStringLiteral("FyzickaOsoba"));
                    const QDomElement po = TEgonOdpoved::Element(data, QStringLiteral("PravnickaOsoba"));
                    const QDomElement mapa = TEgonOdpoved::Element(data, QStringLiteral("MapaAifo"));
                    if (!fo.isNull()) {
                        const std::vector<QDomElement> osoby = TEgonOdpoved::Children(
                            TEgonOdpoved::Element(fo, QStringLiteral("OsobyAgendy")), QStringLiteral("OsobaAgendy"));
                        if (!osoby.empty()) subjekt->Nazev = value(osoby.front(), QStringLiteral("NazevOsoby"));
                        subjekt->Ico = pad(text(fo, QStringLiteral("Ico")).toLongLong(), 8);
                        const QDomElement aifo = TEgonOdpoved::Element(fo, QStringLiteral("Fo/Aifo"));
                        if (!aifo.isNull()) IszrGlobalniAifo(value(fo, QStringLiteral("Fo/Aifo")).toLongLong(), mapa, subjekt->Aifo);
                        if (!osoby.empty() && !TEgonOdpoved::Element(osoby.front(), QStringLiteral("AdresaSidla")).isNull())
                            adresa = TEgonOdpoved::Element(osoby.front(), QStringLiteral("AdresaSidla"));
                        else
                            adresa = TEgonOdpoved::Element(fo, QStringLiteral("Fo/FoTextemPobyt/AdresaPobytu"));
                    } else if (!po.isNull()) {
                        subjekt->Ico = pad(text(po, QStringLiteral("Ico")).toLongLong(), 8);
                        subjekt->PravniForma = text(po, QStringLiteral("PravniForma/KodPravniFormy")).toInt();
                        if (!TEgonOdpoved::Element(po, QStringLiteral("OsobaAgendy/NazevOsoby")).isNull())
                            subjekt->Nazev = value(po, QStringLiteral("OsobaAgendy/NazevOsoby"));
                        adresa = TEgonOdpoved::Element(po, QStringLiteral("OsobaAgendy/AdresaSidla"));
                    }
                    if (!adresa.isNull()) {
                        const qint64 odkaz = text(adresa, QStringLiteral("OdkazRuian")).toLongLong();
                        const QString textem = text(adresa, QStringLiteral("AdresaTextem"));
                        if (odkaz > 0) {
                            if (std::optional<TEgonOdpoved> r =
                                    TServiceEgon::E251(pVolani, odkaz, TFormatAdresyType::POLOZKOVY, true))
                                IszrNactiRuianAdresu(*r, odkaz, pVolani, pDbZuj, *subjekt, zprava);
                        } else if (!textem.isEmpty()) {
                            IszrRozepisAdresu(textem, subjekt->Obec, subjekt->Ulice, subjekt->Zuj, subjekt->Psc, nullptr,
                                              QString());
                        }
                    }
                }
            }
        } else {
            QDomElement osoba, adresa, mapa;
            std::vector<TEgonOdpoved> keep;
            const bool ok = TServiceEgon::E05(pVolani, pJmeno, pPrijmeni, pDokladTyp, pDokladCislo, pDatumNarozeni,
                                              osoba, adresa, mapa, keep, true);
            storeQuerySettings(pDb, pUser, pProgram);
            if (ok && !osoba.isNull()) {
                subjekt->Chyba = false;
                subjekt->Jmeno = value(osoba, QStringLiteral("Jmeno"));
                subjekt->Prijmeni = value(osoba, QStringLiteral("Prijmeni"));
                subjekt->Nazev = subjekt->Jmeno + u' ' + subjekt->Prijmeni;
                if (!TEgonOdpoved::Element(osoba, QStringLiteral("Aifo")).isNull())
                    IszrGlobalniAifo(value(osoba, QStringLiteral("Aifo")).toLongLong(), mapa, subjekt->Aifo);
                const std::vector<QDomElement> doklady = TEgonOdpoved::Children(
                    TEgonOdpoved::Element(osoba, QStringLiteral("Doklady")), QStringLiteral("Doklad"));
                if (!doklady.empty()) {
                    QDomElement zvoleny = doklady.front();
                    for (const QDomElement& d : doklady)
                        if (text(d, QStringLiteral("Druh")) == QLatin1String("ID")) zvoleny = d;
                    subjekt->Pro = text(zvoleny, QStringLiteral("Cislo"));
                    subjekt->TypPrukazu = typPrukazu(text(zvoleny, QStringLiteral("Druh")));
                }
                if (!adresa.isNull()) {
                    subjekt->Zuj = IszrZujKod(text(adresa, QStringLiteral("ObecKod")).toLongLong(), pDbZuj);
                    const qint64 cd = text(adresa, QStringLiteral("CisloDomovni")).toLongLong();
                    const qint64 co = text(adresa, QStringLiteral("CisloOrientacni")).toLongLong();
                    QString cislo;
                    if (cd > 0 && co > 0) cislo = QStringLiteral("%1/%2").arg(cd).arg(co);
                    else if (cd > 0) cislo = QString::number(cd);
                    else if (co > 0) cislo = QString::number(co);
                    subjekt->Ulice = uliceSCislem(adresa, cislo);
                    subjekt->Obec = text(adresa, QStringLiteral("ObecNazev"));
                    subjekt->Psc = pad(text(adresa, QStringLiteral("PostaKod")).toLongLong(), 5);
                }
            }
        }
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
        subjekt->Chyba = true;
        subjekt->ChybaText = DAerror::DA_ExceptionMessage(e);
    }
    if (!zprava.isEmpty()) RIdiro::DA_BoxWarn(zprava);
    return subjekt;
}

}  // namespace DAiszr
