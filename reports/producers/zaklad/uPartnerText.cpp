#include "uPartnerText.h"

#include <QStringList>
#include <stdexcept>

#include "DAerror.h"
#include "DAlog.h"
#include "uHlaseni.h"

namespace {

// A read of the partner that cannot go on: the description is then empty.
struct TChybaPartnera : std::runtime_error {
    TChybaPartnera() : std::runtime_error("partner") {}
};

QString cast(const TXmlElement& pRodic, const char* pNazev) {
    return THlaseni::p_VratHodnotuProReport(pRodic, QString::fromLatin1(pNazev), false, QString());
}

// The kinds in the order in which they are tested.
enum class Druh { Subjekt, SubjektBezIc, ObcanObce, Obec, Zahranicni };

struct TFormaty {
    const char* subjekt;
    const char* subjektBezIc;
    const char* obcanObce;
    const char* obec;
    const char* zahranicni;
};

const TFormaty& formaty(TPartnerVarianta pVarianta) {
    static const TFormaty s2016{"%s, %s, %s, %s %s, %s, %s, %s", "%s, %s, %s, %s, %s %s, %s, %s, %s",
                                "Občané obce %s, %s", "%s, %s, %s, %s %s, %s, %s, %s", "%s %s"};
    static const TFormaty sOd2017{
        "(Firma) %s, %s, %s, %s %s, %s, %s, %s", "(Subjekt bez IČO) %s, %s, %s, %s, %s %s, %s, %s, %s",
        "(Občané obce) %s, %s", "(Obec) %s, %s, %s, %s %s, %s, %s, %s", "(Zahraniční subjekt) %s %s"};
    return pVarianta == TPartnerVarianta::V2016 ? s2016 : sOd2017;
}

// The format with its placeholders filled in order; a part is inserted as text, so a
// "%s" inside a part stays as written.
QString vypln(const char* pFormat, const QStringList& pCasti) {
    const QStringList kusy = QString::fromUtf8(pFormat).split(QStringLiteral("%s"));
    QString out = kusy.value(0);
    for (int i = 1; i < kusy.size(); ++i) out += pCasti.value(i - 1) + kusy[i];
    return out;
}

// The establishment's number of a firm or municipality: the first number element with
// content gives the text of its inner element of the same name, as it stands.
QString cisloProvozovny(const TXmlElement& pDruh, const QStringList& pNazvy) {
    for (const QString& n : pNazvy) {
        const TXmlElement vnejsi = pDruh.Child(n);
        if (!vnejsi.HasChildNodes()) continue;
        const QDomElement vnitrni = vnejsi.Child(n).dom();
        if (!vnitrni.firstChildElement().isNull()) throw TChybaPartnera();
        return vnitrni.text();
    }
    return {};
}

QString popis(const TXmlElement& pPartner, TPartnerVarianta pVarianta) {
    static const char* const druhy[] = {"subjekt", "subjektBezIc", "obcanObce", "obec", "zahranicniSubjekt"};
    int d = -1;
    TXmlElement k;
    for (int i = 0; i < 5 && d < 0; ++i) {
        const TXmlElement e = pPartner.Child(QString::fromLatin1(druhy[i]));
        if (e.HasChildNodes()) {
            d = i;
            k = e;
        }
    }
    if (d < 0) return {};
    const bool v2016 = pVarianta == TPartnerVarianta::V2016;
    const TFormaty& f = formaty(pVarianta);
    const auto cislo = [&]() {
        return THlaseni::SlozCisloPopisne(cast(k, "cisloPopisne"), cast(k, "cisloOrientacni"));
    };
    QString text;
    switch (Druh(d)) {
        case Druh::Subjekt:
        case Druh::Obec: {
            QString id;
            if (v2016)
                id = cast(k, "cisloProvozu");
            else if (Druh(d) == Druh::Obec || pVarianta == TPartnerVarianta::V2017)
                id = cisloProvozovny(k, {QStringLiteral("icp"), QStringLiteral("icz")});
            else
                id = cisloProvozovny(k, {QStringLiteral("icp"), QStringLiteral("icz"), QStringLiteral("ics"),
                                         QStringLiteral("icob")});
            text = vypln(Druh(d) == Druh::Obec ? f.obec : f.subjekt,
                         {cast(k, "ic"), id, cast(k, "nazev"), cast(k, "ulice"), cislo(),
                          cast(k, "obecNazev"), cast(k, "psc"), cast(k, "iczuj")});
            break;
        }
        case Druh::SubjektBezIc: {
            const QString icp = v2016 ? cast(k, "cisloProvozu") : cast(k.Child(QStringLiteral("icp")), "icp");
            text = vypln(f.subjektBezIc,
                         {cast(k, "statKod"), cast(k, "statNazev"), icp, cast(k, "nazev"), cast(k, "ulice"),
                          cislo(), cast(k, "psc"), cast(k, "obecNazev"), cast(k, "iczuj")});
            break;
        }
        case Druh::ObcanObce:
            text = vypln(f.obcanObce, {cast(k, "obecNazev"), cast(k, "iczuj")});
            break;
        case Druh::Zahranicni:
            text = vypln(f.zahranicni, {cast(k, "statKod"), cast(k, "statNazev")});
            break;
    }
    text = THlaseni::p_NormalizovatRetezec(text);
    if (!v2016)
        while (text.contains(QStringLiteral(",,")))
            text.replace(text.indexOf(QStringLiteral(",,")), 2, QStringLiteral(","));
    return text;
}

// A whole number of the signed 32-bit range, else a failure.
int celeCislo(const QString& pText) {
    bool ok = false;
    const int v = pText.trimmed().toInt(&ok);
    if (!ok) throw TChybaPartnera();
    return v;
}

}  // namespace

QList<TXmlElement> DS_Prvky(const TXmlElement& pRodic, const QString& pNazev) {
    QList<TXmlElement> out;
    if (!pRodic) return out;
    for (const TXmlElement& e : pRodic.ChildElements())
        if (e.LocalName() == pNazev || e.NodeName() == pNazev) out.append(e);
    return out;
}

namespace {

// The index of a partner entry, by the print forms' one rule.
bool indexZaznamu(const TXmlElement& pPartnerSeq, int& pIndex, QString& pText) {
    return TTextyPartneruHlaseni::IndexZaznamu(pPartnerSeq, pIndex, pText);
}

}  // namespace

TPartneriHlaseni::TPartneriHlaseni(const QList<TXmlElement>& pPartnerSeq) {
    m_podleIndexu.reserve(pPartnerSeq.size());
    for (const TXmlElement& p : pPartnerSeq) {
        int index = 0;
        QString text;
        // An entry whose index cannot be read is passed over: the ones after it still count.
        if (indexZaznamu(p, index, text) && !m_podleIndexu.contains(index)) m_podleIndexu.insert(index, p);
    }
}

TTextyPartneru::TTextyPartneru(TPartnerVarianta pVarianta)
    : TTextyPartneruHlaseni([pVarianta](const TXmlElement& pPartnerSeq, int pIndex) {
          try {
              return popis(pPartnerSeq.Child(QStringLiteral("partner")), pVarianta);
          } catch (const TChybaPartnera&) {
              // A partner of a shape the form does not know prints empty.
          } catch (const DAerror::Exception&) {
              DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Partnera %1 hlášení nelze přečíst").arg(pIndex));
          }
          return QString();
      }) {}

TXmlElement TPartneriHlaseni::Partner(int pIndex) const {
    const auto it = m_podleIndexu.constFind(pIndex);
    return it == m_podleIndexu.constEnd() ? TXmlElement() : *it;
}

QString FormatPartnerText(int pIndex, const TPartneriHlaseni& pPartneri, TPartnerVarianta pVarianta) {
    const TXmlElement s = pPartneri.Partner(pIndex);
    if (!s) return {};
    try {
        return popis(s.Child(QStringLiteral("partner")), pVarianta);
    } catch (const TChybaPartnera&) {
        // A partner of a shape the form does not know prints empty.
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Partnera %1 hlášení nelze přečíst").arg(pIndex));
        // A partner that cannot be read prints empty.
    }
    return {};
}

QString FormatPartnerText(int pIndex, const QList<TXmlElement>& pPartnerSeq, TPartnerVarianta pVarianta) {
    return FormatPartnerText(pIndex, TPartneriHlaseni(pPartnerSeq), pVarianta);
}

QString DS_PartnerRadku(const QString& pPartnerIndex, const TPartneriHlaseni& pPartneri, TPartnerVarianta pVarianta) {
    if (pPartnerIndex.isEmpty()) return {};
    try {
        return FormatPartnerText(celeCislo(pPartnerIndex), pPartneri, pVarianta);
    } catch (const TChybaPartnera&) {
        return {};  // no partner index: no text
    }
}

QString DS_PartnerRadku(const QString& pPartnerIndex, const QList<TXmlElement>& pPartnerSeq,
                        TPartnerVarianta pVarianta) {
    if (pPartnerIndex.isEmpty()) return {};
    return DS_PartnerRadku(pPartnerIndex, TPartneriHlaseni(pPartnerSeq), pVarianta);
}
