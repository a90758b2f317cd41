// uOdberEdice: the base of the take-back print forms of the editions 2016 on: the
// loader that takes no empty path, section 1 made (or dropped) after the load, and the
// section object as the form's own section class. A form whose tables grow with the report
// names their lists (SeznamyVeSouboru): its load binds the report's head without them and
// its fills walk them in the file one element at a time (Seznamy), so that a print never
// holds a tree of the whole file.
#pragma once

#include <QString>
#include <QStringList>

#include "uBasicHlaseni.h"
#include "uHlaseniEdice.h"
#include "uSekce1.h"
#include "uSeznamyHlaseni.h"

template <int Y, class TSekceOdberu>
class THlaseniOdberEdice : public THlaseniEdice_ODPRZ<Y> {
  public:
    using TSekce = TSekceOdberu;
    using THlaseniEdice_ODPRZ<Y>::THlaseniEdice_ODPRZ;

    // An empty path loads nothing; the lists of SeznamyVeSouboru are left out.
    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override {
        if (pXmlSouborCesta.isEmpty()) return false;
        m_vazba = TVazbaHlavy(SeznamyVeSouboru());
        this->FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
        return true;
    }

  protected:
    // The lists of the form's tables, as paths from the root, that its fills walk in the
    // file; none (the default): the whole file is bound as the head.
    virtual QStringList SeznamyVeSouboru() const { return {}; }
    // The lists under pRodic (an element of the bound document) as the fills read them.
    TSeznamyHlaseni Seznamy(const TXmlElement& pRodic) const { return m_vazba.Seznamy(pRodic); }
    // The binding of the last load (what its lists left out), for fills of several parents.
    const TVazbaHlavy& Vazba() const { return m_vazba; }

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

  private:
    TVazbaHlavy m_vazba;
};
