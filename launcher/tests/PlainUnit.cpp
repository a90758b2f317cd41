// A unit without our marks: its form class has neither "fv" fields or properties nor
// "p_" methods.
#include <QObject>
#include <stdexcept>

#include "TraceSamples.h"

class TPlainForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(int clicks READ clicks)
  public:
    int clicks() const { return m_clicks; }
    void labFbClick();

  private:
    int m_clicks = 0;
};

const int TraceSamples::kPlainFunctionLine = __LINE__ + 2;
const int TraceSamples::kPlainThrowLine = __LINE__ + 3;
[[gnu::noinline]] void TPlainForm::labFbClick() {
    ++m_clicks;
    throw std::runtime_error("TPlainForm::labFbClick");
}

namespace {

[[gnu::noinline]] void DA_Kontrola() {
    throw std::runtime_error("DA_Kontrola");
}

[[gnu::noinline]] void p_Akce() {
    throw std::runtime_error("p_Akce");
}

}  // namespace

namespace TraceSamples {

void RaiseFromPlainForm() {
    TPlainForm form;
    form.labFbClick();
}

void RaiseFromDaRoutine() {
    DA_Kontrola();
}

void RaiseFromActionRoutine() {
    p_Akce();
}

}  // namespace TraceSamples

#include "PlainUnit.moc"
