#include "uBasicHlaseni.h"

const DAFormatSettings::TFormatSettings& DS_ReportFormatSettings() {
    return DAFormatSettings::SystemFormat();
}

THlaseniBasic::THlaseniBasic(const QString& pXmlSouborCesta) : FXmlCesta(pXmlSouborCesta) {}

THlaseniBasic::THlaseniBasic(const QDomDocument& pXmlDokument) : m_zDokumentu(true) {
    if (!pXmlDokument.isNull() && !pXmlDokument.documentElement().isNull()) {
        FXmlObjekt = TXmlElement(pXmlDokument.documentElement());
        FXmlObjektNacten = true;
    }
}

THlaseniBasic::~THlaseniBasic() = default;

void THlaseniBasic::p_Nacti() {
    if (m_zDokumentu) return;
    FXmlObjektNacten = p_LoadXmlObject(FXmlCesta);
}

QString THlaseniBasic::GetVerze() const {
    return FXmlObjekt.Attribute(QStringLiteral("version"));
}

QString THlaseniBasic::GetRevize() const {
    return FXmlObjekt.Attribute(QStringLiteral("revision"));
}

TDSMzpKod THlaseniBasic::GetMZPKod() const {
    TDSMzpKod kod = TDSMzpKod::mkUnknown;
    if (!FXmlObjekt || !DS_MzpKodZNazvu(FXmlObjekt.LocalName(), kod)) return TDSMzpKod::mkUnknown;
    return kod;
}

TXmlElement THlaseniBasic::GetMetaInfo() const {
    return FXmlObjekt.FirstChildElement();
}

bool THlaseniBasic::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    // The whole file as a head built in the loader's one pass: a form that reads no list
    // holds the few hundred values it prints, never a tree of many times the file.
    const QDomDocument doc = DA_LoadXmlHead(pXmlSouborCesta, {});
    FXmlObjekt = TXmlElement(doc.documentElement());
    return true;
}
