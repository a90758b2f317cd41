// uBasicHlaseni: the root of every report class: the loaded report document and what
// it tells of the report (version, revision, form code, meta information).
//
// A report class is made by THlaseniBasic::Vytvor<T>(...): the object is constructed and
// then its own loader (the virtual p_LoadXmlObject of the most derived class) runs on
// the path, so that a form class binds its root as it needs. Errors of loading leave
// Vytvor.
#pragma once

#include <QDomDocument>
#include <QString>
#include <memory>
#include <utility>

#include "DAFormatSettings.h"
#include "uCteckaTypy.h"
#include "uXmlElement.h"

// The number and date format of the printed reports: the programs' one format.
const DAFormatSettings::TFormatSettings& DS_ReportFormatSettings();

class THlaseniBasic {
  public:
    explicit THlaseniBasic(const QString& pXmlSouborCesta);
    // A document already in memory: no path, no loader; loaded when the document is.
    explicit THlaseniBasic(const QDomDocument& pXmlDokument);
    virtual ~THlaseniBasic();
    THlaseniBasic(const THlaseniBasic&) = delete;
    THlaseniBasic& operator=(const THlaseniBasic&) = delete;

    template <class T, class... A>
    static std::unique_ptr<T> Vytvor(A&&... a) {
        auto p = std::make_unique<T>(std::forward<A>(a)...);
        p->p_Nacti();
        return p;
    }
    // The construction's load: FXmlObjektNacten := p_LoadXmlObject(XmlCesta). Nothing
    // for an object made on a document in memory.
    void p_Nacti();

    const QString& XmlCesta() const { return FXmlCesta; }
    bool XmlObjektNacten() const { return FXmlObjektNacten; }
    const TXmlElement& XmlObjekt() const { return FXmlObjekt; }
    QString Verze() const { return GetVerze(); }
    QString Revize() const { return GetRevize(); }
    TDSMzpKod MZPKod() const { return GetMZPKod(); }
    TXmlElement MetaInfo() const { return GetMetaInfo(); }

    virtual QString GetVerze() const;
    virtual QString GetRevize() const;
    virtual TDSMzpKod GetMZPKod() const;
    virtual TXmlElement GetMetaInfo() const;
    // Loads the file and keeps its document element: the whole file bound as a report's
    // head (DA_LoadXmlHead with no list: at most DAXmlSoubor::kMaxPrvkuHlavy elements); a
    // form that walks lists binds its head without them. Raises the reader's error
    // (DAerror::Exception naming the file) when it cannot be read or parsed.
    virtual bool p_LoadXmlObject(const QString& pXmlSouborCesta);

  protected:
    QString FXmlCesta;
    TXmlElement FXmlObjekt;
    bool FXmlObjektNacten = false;

  private:
    bool m_zDokumentu = false;
};
