// uZarizeniFormular: the base of the facility and operator print forms over any year
// base: the loader that takes no empty path and makes the section object at the first
// load, and the section object as the form's own section class.
#pragma once

#include <QString>

#include "uHlaseniEdice.h"
#include "uSekce1.h"

template <class TRodic, class TSekceFormulare>
class THlaseniFormularZarizeni : public TRodic {
  public:
    using TSekce = TSekceFormulare;
    using TRodic::TRodic;

    // False for an empty path; otherwise the document is loaded (its errors leave) and,
    // at the first load, the section object is made on its section-1 element.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        if (!TRodic::p_LoadXmlObject(pXmlSouborCesta)) return false;
        if (!this->FSekce1)
            this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(p_UzelSekce1()));
        return true;
    }

  protected:
    // The element the section object is made on.
    virtual QString p_UzelSekce1() const { return QStringLiteral("sekce1"); }

    // The section object as this form's section; another class raises the invalid-cast
    // error, no object gives nil.
    TSekce* SekceFormulare() const {
        auto* s = TRodic::GetSekce1();
        if (!s) return nullptr;
        auto* p = dynamic_cast<TSekce*>(s);
        if (!p) DS_ChybaTypuSekce1();
        return p;
    }
};
