// A unit whose QObject class has a property of our naming ("fv..."), but no such
// field or method.
#include <QObject>
#include <QString>
#include <stdexcept>

#include "TraceSamples.h"

class TPropForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fvNazev READ nazev)
  public:
    QString nazev() const { return m_nazev; }
    [[gnu::noinline]] void Run();

  private:
    QString m_nazev;
};

void TPropForm::Run() {
    m_nazev = QStringLiteral("x");
    throw std::runtime_error("TPropForm::Run");
}

namespace TraceSamples {

void RaiseFromPropUnit() {
    TPropForm form;
    form.Run();
}

}  // namespace TraceSamples

#include "PropUnit.moc"
