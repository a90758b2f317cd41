// uOdberEdice: the base of the take-back print forms of the editions 2016 on: the
// loader that takes no empty path, section 1 made (or dropped) after the load, and the
// section object as the form's own section class.
#pragma once

#include <QString>

#include "uBasicHlaseni.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"

template <int Y, class TSekceOdberu>
class THlaseniOdberEdice : public THlaseniEdice_ODPRZ<Y> {
  public:
    using TSekce = TSekceOdberu;
    using THlaseniEdice_ODPRZ<Y>::THlaseniEdice_ODPRZ;

    // An empty path loads nothing.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        return THlaseniBasic::p_LoadXmlObject(pXmlSouborCesta);
    }

  protected:
    // The section object as the form's section; another class raises the invalid cast.
    TSekce* SekceOdberu() const { return DS_SekceTypu<TSekce>(this->Sekce1()); }

    // After the load: section 1 made from the loaded file (true), or none when the file
    // did not load (false).
    bool p_VytvorSekci1() {
        this->FSekce1.reset();
        if (!this->FXmlObjektNacten) return false;
        this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
};
