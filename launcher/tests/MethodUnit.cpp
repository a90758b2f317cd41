// A unit whose class has a method of our naming ("p_...").
#include <stdexcept>

#include "TraceSamples.h"

class TMethodForm {
  public:
    [[gnu::noinline]] void Run();
    [[gnu::noinline]] void p_Obnov() { ++m_count; }

  private:
    int m_count = 0;
};

void TMethodForm::Run() {
    p_Obnov();
    throw std::runtime_error("TMethodForm::Run");
}

namespace TraceSamples {

void RaiseFromMethodUnit() {
    TMethodForm form;
    form.Run();
}

}  // namespace TraceSamples
