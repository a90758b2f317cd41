// DASubSluzbyTransport: gives the subject forms the check of a subject's data
// change against its transport participants (SubSluzby::Sluzby().AktualizujUcastniky).
#pragma once

namespace DASubSluzbyTransport {

// The program calls it at start.
void Install();

}  // namespace DASubSluzbyTransport
