// uDS2012Kontroly: the checks of the working tables of an import - the register, the
// seats of establishments, the ZÚJ and the partners of the waste lines.
#include <QCoreApplication>
#include <algorithm>
#include <QHash>

#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDS2012.h"
#include "uDSKontrolaCisel.h"

namespace {

QString t(const db::DataSet& ds, const char* pole) {
    return ds.value(QString::fromLatin1(pole)).toString();
}

qint64 i(const db::DataSet& ds, const char* pole) {
    return ds.value(QString::fromLatin1(pole)).toLongLong();
}

void set(db::DataSet& ds, const char* pole, const QVariant& v) {
    ds.setValue(QString::fromLatin1(pole), v);
}

// A field of a table looked up once for a loop over its rows; an unknown name raises
// on use as it would by name.
struct TPole {
    TPole(const db::DataSet& ds, const char* n) : nazev(n), k(ds.fieldIndex(QString::fromLatin1(n))) {}
    QVariant get(const db::DataSet& ds) const { return k < 0 ? ds.value(QString::fromLatin1(nazev)) : ds.value(k); }
    void set(db::DataSet& ds, const QVariant& v) const {
        if (k < 0)
            ds.setValue(QString::fromLatin1(nazev), v);
        else
            ds.setValue(k, v);
    }
    const char* nazev;
    int k;
};

QString klicSidla(const QString& ico, const QString& kodPro) {
    // DA_PadLeft of both parts, in one string (a key is made for every subject).
    QString k;
    k.reserve(std::max<qsizetype>(ico.size(), 8) + std::max<qsizetype>(kodPro.size(), 12));
    for (qsizetype i = ico.size(); i < 8; ++i) k += QLatin1Char('0');
    k += ico;
    for (qsizetype i = kodPro.size(); i < 12; ++i) k += QLatin1Char(' ');
    k += kodPro;
    return k;
}

// Removes the filter of the table when the scope ends, also on an error.
struct BezFiltru {
    explicit BezFiltru(db::DataSet* ds) : d(ds) {}
    ~BezFiltru() {
        d->setFiltered(false);
        d->setFilter(nullptr);
    }
    db::DataSet* d;
};

void filtr(db::DataSet* ds, std::function<bool(const db::DataSet&, const QVector<QVariant>&)> f) {
    ds->setFilter(std::move(f));
    ds->setFiltered(true);
}

}  // namespace

bool TDS2012::p_KontrolaSubjektuDleDunsel() {
    if (!memSub || !FDunselAvailable) return false;
    db::Transaction* tr = FDbDunsel ? FDbDunsel->defaultTransaction() : nullptr;
    try {
        if (!FDbDunsel || !tr) throw DAerror::Exception(QString());
        if (!FDbDunsel->connected()) FDbDunsel->open();
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
    } catch (const std::exception&) {
        throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi DUNSEL!"));
    }
    db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 * from dunsel where ico = :pico"));
    BezFiltru konec(memSub);
    const int kodPro = memSub->fieldIndex(QStringLiteral("kodPro"));
    filtr(memSub, [kodPro](const db::DataSet&, const QVector<QVariant>& v) {
        const QString k = v.value(kodPro).toString();
        return k.isEmpty() || k == QLatin1String("0");
    });
    p_NastavProgressMaximum(memSub->recordCount());
    int n = 0;
    for (memSub->first(); !memSub->eof(); memSub->next()) {
        ++n;
        p_NastavProgress(QStringLiteral("Probíhá kontrola subjektů podle DUNSEL ..."), n);
        const QString ico = t(*memSub, "ico");
        if (!ico.isEmpty() && ico != QLatin1String("0")) {
            TDunselSubjekt d;
            if (p_NactiDunselSubjektQry(ico, q, d)) {
                memSub->edit();
                set(*memSub, "kodPro", QStringLiteral("0"));
                set(*memSub, "typSub", p_TypSubjektuDleFormy(d.Forma));
                set(*memSub, "nazev1", d.Nazev);
                set(*memSub, "nazev2", QString());
                set(*memSub, "ulice", d.Ulice);
                set(*memSub, "obec", d.Obec);
                set(*memSub, "psc", d.Psc);
                set(*memSub, "nuts5", d.Zuj);
                set(*memSub, "kodStat", QString());
                set(*memSub, "kodOkec", d.Okec);
                set(*memSub, "pozn", QStringLiteral("doplněno podle DUNSEL"));
                memSub->post();
            }
        }
        if (n % 1000 == 0) QCoreApplication::processEvents();
    }
    return true;
}

bool TDS2012::p_KontrolaSidelSubjektu() {
    if (!memSub) return false;
    memSub->setFiltered(false);
    QHash<QString, qint64> sidla;
    sidla.reserve(memSub->recordCount());
    // The establishments without a seat, in the table's order; each is then taken by its
    // ID (what one does adds only seats, which need none).
    std::vector<qint64> bezSidla;
    {
        const TPole ico(*memSub, "ico"), kodPro(*memSub, "kodPro"), idSub(*memSub, "idSub"),
            sid(*memSub, "idSubSid");
        for (memSub->first(); !memSub->eof(); memSub->next()) {
            const QString pro = kodPro.get(*memSub).toString();
            const qint64 id = idSub.get(*memSub).toLongLong();
            sidla.insert(klicSidla(ico.get(*memSub).toString(), pro), id);
            if (sid.get(*memSub).toLongLong() < 1 && pro != QLatin1String("0")) bezSidla.push_back(id);
        }
    }
    p_NastavProgressMaximum(int(bezSidla.size()));
    for (size_t k = 0; k < bezSidla.size(); ++k) {
        p_NastavProgress(QStringLiteral("Probíhá kontrola sídel subjektů ..."), int(k));
        try {
            if (!memSub->locate(QStringLiteral("idSub"), bezSidla[k]))
                throw DAerror::Exception(QStringLiteral("Provozovna %1 zmizela z pomocné tabulky!").arg(bezSidla[k]));
            if (memSub->value(QStringLiteral("ico")).isNull())
                throw DAerror::Exception(
                    QStringLiteral("Pro subjekt s názvem '%1' nelze najít sídlo!").arg(t(*memSub, "nazev1")));
            const qint64 idProvozu = i(*memSub, "idSub");
            const QString ico = t(*memSub, "ico");
            const QString klic = klicSidla(ico, QStringLiteral("0"));
            qint64 idSidla = sidla.value(klic, 0);
            if (idSidla <= 0) {
                TDunselSubjekt d;
                const bool vRegistru = FDunselAvailable && p_NactiDunselSubjekt(ico, d);
                const QString nazevProvozu = t(*memSub, "nazev1");
                const QString typProvozu = t(*memSub, "typSub");
                idSidla = p_NovyIdSubjektu();
                TSubjekt s;
                s.uICO = qint32(ico.toLongLong());
                s.uKodPro = QStringLiteral("0");
                memSub->append();
                try {
                    set(*memSub, "idSub", idSidla);
                    set(*memSub, "idSubSid", idSidla);
                    set(*memSub, "ico", s.uICO);
                    set(*memSub, "kodPro", QStringLiteral("0"));
                    if (vRegistru) {
                        s.uTypSub = p_TypSubjektuDleFormy(d.Forma);
                        s.uNUTS5 = d.Zuj;
                        set(*memSub, "typSub", s.uTypSub);
                        set(*memSub, "nazev1", d.Nazev);
                        set(*memSub, "nazev2", d.Nazev2);
                        set(*memSub, "ulice", d.Ulice);
                        set(*memSub, "obec", d.Obec);
                        set(*memSub, "psc", d.Psc);
                        set(*memSub, "nuts5", d.Zuj);
                        set(*memSub, "kodStat", QString());
                        set(*memSub, "kodOkec", d.Okec);
                        set(*memSub, "pozn", QStringLiteral("doplněno podle DUNSEL"));
                    } else {
                        s.uTypSub = typProvozu;
                        s.uNUTS5 = QStringLiteral("000000");
                        set(*memSub, "nazev1", (nazevProvozu + QStringLiteral(" - sídlo (doplněno importem)")).left(255));
                        set(*memSub, "nuts5", s.uNUTS5);
                        set(*memSub, "typSub", s.uTypSub);
                    }
                    QString kod, zuj, pro;
                    p_GetIdentifikaceSubjektu(s, kod, zuj, pro);
                    set(*memSub, "firKod", kod);
                    set(*memSub, "firZuj", zuj);
                    set(*memSub, "firPro", pro);
                    memSub->post();
                } catch (...) {
                    memSub->cancel();
                    throw;
                }
                sidla.insert(klic, idSidla);
                if (!memSub->locate(QStringLiteral("idSub"), idProvozu))
                    throw DAerror::Exception(QStringLiteral("Provozovna %1 zmizela z pomocné tabulky!").arg(idProvozu));
            }
            memSub->edit();
            set(*memSub, "idSubSid", idSidla);
            memSub->post();
        } catch (const std::exception& e) {
            RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

bool TDS2012::p_KontrolaVyplneniZuj() {
    if (!memSub) return false;
    memSub->setFiltered(false);
    const TPole nuts5(*memSub, "nuts5");
    for (memSub->first(); !memSub->eof(); memSub->next())
        if (nuts5.get(*memSub).toString().isEmpty())
            throw DAerror::Exception(QStringLiteral("Některé subjekty nemají vyplněný údaj '%1'!\r\nNapř. subjekt '%2'.")
                                         .arg(QStringLiteral("ZÚJ"), t(*memSub, "nazev1")));
    return true;
}

bool TDS2012::p_KontrolaPartneruOdpadu(TDS2012MemTable* pSub, TDS2012MemTable* pOdp, TDS2012MemTable* pPartIdx) {
    if (!pSub || !pOdp) return false;
    p_PriradPartneryOdpadu(pOdp, p_PartneriPodleIndexu(pSub), pPartIdx, true);
    return true;
}

QHash<qint64, TPartner> TDS2012::p_PartneriPodleIndexu(TDS2012MemTable* pSub) {
    QHash<qint64, TPartner> partneri;
    if (!pSub) return partneri;
    pSub->setFiltered(false);
    partneri.reserve(pSub->recordCount());
    const TPole index(*pSub, "partnerIndex"), idSub(*pSub, "idSub"), firKod(*pSub, "firKod"), firPro(*pSub, "firPro"),
        firZuj(*pSub, "firZuj");
    for (pSub->first(); !pSub->eof(); pSub->next()) {
        const QVariant idx = index.get(*pSub);
        if (idx.isNull()) continue;
        partneri.insert(idx.toLongLong(), TPartner{idSub.get(*pSub).toLongLong(), firKod.get(*pSub).toString(),
                                                   firPro.get(*pSub).toString(), firZuj.get(*pSub).toString()});
    }
    return partneri;
}

const TPartner* TDS2012::p_PartnerIndexu(const QHash<qint64, TPartner>& pPartneri, qint64 pIndex,
                                         TDS2012MemTable* pPartIdx) {
    if (const auto p = pPartneri.constFind(pIndex); p != pPartneri.cend()) return &*p;
    qint64 nove = 0;
    if (pPartIdx && pPartIdx->locate(QStringLiteral("partnerIndexOld"), pIndex)) nove = i(*pPartIdx, "partnerIndexNew");
    if (nove == 0) return nullptr;
    const auto p = pPartneri.constFind(nove);
    return p == pPartneri.cend() ? nullptr : &*p;
}

void TDS2012::p_PriradPartneryOdpadu(TDS2012MemTable* pOdp, const QHash<qint64, TPartner>& pPartneri,
                                     TDS2012MemTable* pPartIdx, bool pPrubeh) {
    pOdp->setFiltered(false);
    if (pPrubeh) p_NastavProgressMaximum(pOdp->recordCount());
    const TPole partnerIndex(*pOdp, "partnerIndex"), idSub(*pOdp, "idSub"), idSubP(*pOdp, "idSubP"),
        partKod(*pOdp, "partKod"), partPro(*pOdp, "partPro"), partZuj(*pOdp, "partZuj"), evidKod(*pOdp, "evidKod"),
        evidZuj(*pOdp, "evidZuj"), evidPro(*pOdp, "evidPro");
    int n = 0;
    for (pOdp->first(); !pOdp->eof(); pOdp->next()) {
        ++n;
        if (pPrubeh && n % 20 == 0) p_NastavProgress(QStringLiteral("Probíhá kontrola partnerů odpadů ..."), n);
        const qint64 idx = partnerIndex.get(*pOdp).toLongLong();
        pOdp->edit();
        if (idx == 0) {
            idSubP.set(*pOdp, idSub.get(*pOdp));
            partKod.set(*pOdp, evidKod.get(*pOdp).toString());
            partZuj.set(*pOdp, evidZuj.get(*pOdp).toString());
            partPro.set(*pOdp, evidPro.get(*pOdp).toString());
        } else if (const TPartner* p = p_PartnerIndexu(pPartneri, idx, pPartIdx)) {
            idSubP.set(*pOdp, p->IdSub);
            partKod.set(*pOdp, p->Kod);
            partPro.set(*pOdp, p->Pro);
            partZuj.set(*pOdp, p->Zuj);
        } else {
            pOdp->cancel();
            throw DS_ChybaNenalezenyPartner(QString::number(idx), p_MistoOdkazuNaPartnera(idx, nullptr));
        }
        pOdp->post();
    }
}
