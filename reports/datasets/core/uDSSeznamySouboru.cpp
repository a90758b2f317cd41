// uDSSeznamySouboru: the lists of section 2 read from the report file one at a time.
#include "uDSSeznamySouboru.h"

#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "uDS2012.h"

QStringList TDSSeznamySouboru::Cesty() const {
    QStringList c;
    for (const TSeznam& s : Odpady) c << s.Cesta;
    c << Partneri;
    return c;
}

int TDSSeznamySouboru::PocetOdpadu() const {
    int n = 0;
    for (size_t i = 0; i < Odpady.size(); ++i) n += Pocty.value(int(i));
    return n;
}

namespace {

void kontrolujKoren(const QDomDocument& pDokument, const TDSSeznamySouboru& pSeznamy, const QString& pSoubor) {
    if (pDokument.documentElement().tagName() != pSeznamy.Koren)
        throw DAerror::Exception(pSeznamy.ChybaKorene.arg(pSoubor));
}

}  // namespace

bool DS_PripravSeznamySouboru(const QString& pSoubor, TDSSeznamySouboru& pSeznamy, QDomDocument& pHlava) {
    pSeznamy.Pocty.clear();
    pHlava = QDomDocument();
    if (DS2012_SeznamyRozpoznaneho(pSoubor, pSeznamy.Cesty(), pSeznamy.Pocty)) return true;
    DAXmlSoubor::TVolby volby;
    volby.Win1250 = true;  // what the import stores: nothing the database would turn into "?"
    volby.Vynechat = pSeznamy.Cesty();
    volby.Vynechano = &pSeznamy.Pocty;
    volby.Zname = pSeznamy.Zname;
    pHlava = DAXmlSoubor::Nacti(pSoubor, volby);
    kontrolujKoren(pHlava, pSeznamy, pSoubor);
    return false;
}

namespace {

// The loader's options of the walk of the lists (with the document when pHlava is set).
DAXmlSoubor::TVolby volbyProchazeni(const TDSSeznamySouboru& pSeznamy,
                                    std::function<void(const QDomDocument&, bool)> pHlava) {
    DAXmlSoubor::TVolby volby;
    volby.Win1250 = true;
    volby.Zname = pSeznamy.Zname;
    volby.Hlava = std::move(pHlava);
    return volby;
}

}  // namespace

void DS_PredctiSeznamySouboru(const QString& pSoubor, const TDSSeznamySouboru& pSeznamy) {
    // As the walk of the file just recognised reads it: in the one pass, with its document.
    DAXmlSoubor::Predcti(pSoubor, pSeznamy.Cesty(), volbyProchazeni(pSeznamy, [](const QDomDocument&, bool) {}));
}

void DS_ProjdiSeznamySouboru(const QString& pSoubor, const TDSSeznamySouboru& pSeznamy, bool pJedenPruchod,
                             const std::function<void(const QDomDocument&)>& pDokument,
                             const std::function<void(bool pCely)>& pHlava,
                             const std::function<void(int pSeznam, const TDSXml&, const QString& pMisto)>& pOdpad,
                             const std::function<void()>& pPartneriOd,
                             const std::function<void(const TDSXml&)>& pPartner) {
    // A partner is taken once all wastes were (the counts say how many), one that comes
    // before is kept until then.
    const int seznamu = int(pSeznamy.Odpady.size());
    const int odpadu = pSeznamy.PocetOdpadu();
    const QString koren = QLatin1Char('/') + pSeznamy.Koren + QLatin1Char('/');
    std::vector<int> videnych(size_t(seznamu) + 1, 0);
    int odpaduVidenych = 0;
    bool partneri = false;
    QList<QDomDocument> dopredu;
    const auto zacniPartnery = [&] {
        partneri = true;
        pPartneriOd();
        for (const QDomDocument& d : std::as_const(dopredu)) pPartner(TDSXml(d.documentElement()));
        dopredu.clear();
    };
    // The place of an element in the file, its position among its list's elements when
    // there are more of them, as DS_KontrolujCisla names the elements of a whole document.
    const auto misto = [&](int pSeznam, const QString& pCesta) {
        const int n = ++videnych[size_t(pSeznam)];
        return koren + pCesta + (pSeznamy.Pocty.value(pSeznam) > 1 ? QStringLiteral("[%1]").arg(n) : QString());
    };
    bool hlava = false;  // the document of what precedes the lists was given
    std::function<void(const QDomDocument&, bool)> naHlavu;
    if (pJedenPruchod)
        naHlavu = [&](const QDomDocument& pCast, bool pCely) {
            kontrolujKoren(pCast, pSeznamy, pSoubor);
            if (pDokument) pDokument(pCast);
            if (!hlava) {
                hlava = true;
                if (pHlava) pHlava(false);
                if (odpadu <= 0) zacniPartnery();
            }
            if (pCely && pHlava) pHlava(true);
        };
    else if (odpadu <= 0)
        zacniPartnery();
    const DAXmlSoubor::TVolby volby = volbyProchazeni(pSeznamy, std::move(naHlavu));
    DAXmlSoubor::Projdi(pSoubor, pSeznamy.Cesty(), [&](int pCesta, const QDomElement& e) {
        if (pCesta < seznamu) {
            if (partneri)
                throw DAerror::Exception(
                    QStringLiteral("Soubor '%1' se během importu změnil: obsahuje více odpadů, než kolik jich "
                                   "bylo při jeho načtení (%2). Import se neprovede.")
                        .arg(pSoubor)
                        .arg(odpadu));
            const TDSSeznamySouboru::TSeznam& s = pSeznamy.Odpady[size_t(pCesta)];
            const QString kde = misto(pCesta, s.Cesta);
            DS_KontrolujCisla(e, s.Cisla, kde);
            pOdpad(pCesta, TDSXml(e), kde);
            if (++odpaduVidenych >= odpadu) zacniPartnery();
        } else {
            // The entry's index is checked where the entry is seen, named by its place.
            DS_IndexZeSeznamuPartneru(e, misto(seznamu, pSeznamy.Partneri));
            if (partneri)
                pPartner(TDSXml(e));
            else
                dopredu.append(e.ownerDocument());
        }
        return true;
    }, volby);
    if (!partneri) zacniPartnery();
}
