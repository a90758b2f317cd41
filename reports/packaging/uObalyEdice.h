// uObalyEdice: what the packaging statements share above the year base: a section 1 of
// a class of their own, made at the first load, and the typed access to it.
//
//   template <int Y>
//   class THlaseniObalyAOSEdice : public THlaseniObalyEdice<Y, TSekce1ObalyAOSEdice<Y>> { ... };
//
// The section object keeps the nodes of the first load; a section object of another
// class raises the invalid-cast error (DS_ChybaTypuSekce1).
#pragma once

#include <QString>

#include "uHlaseniEdice.h"
#include "uSekce1.h"

template <int Y, class S>
class THlaseniObalyEdice : public THlaseniEdice_ODPRZ<Y> {
  public:
    using TSekce = S;
    using THlaseniEdice_ODPRZ<Y>::THlaseniEdice_ODPRZ;

    // The section object of the statement; none before a load.
    TSekce* SekceObalu() const { return DS_SekceTypu<TSekce>(THlaseniEdice<Y>::GetSekce1()); }

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        if (!THlaseniEdice<Y>::p_LoadXmlObject(pXmlSouborCesta)) return false;
        if (!this->FSekce1)
            this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
};
