// DASubSluzbyTransport: gives the subject forms the check of a subject's data
// change against its transport participants (SubSluzby::Sluzby().AktualizujUcastniky)
// and the participant list of transports (GetSqlUcastniku), and the transport module its
// subject filter form (TDAVudad::OnSubFiltr), the transport editor its vehicle marking
// and hazard-sign print (TfrmDAVudadU::OnOznaceniVozidla, OnTiskZnacek), the choice among
// a program user's SEPNO accounts (TVudadKomunikace::OnVyberUctuUzivatele), the partner
// e-mail of the SEPNO actions window (gAkceSepnoSluzby.Notifikace) and the register its
// module parameters form (gVudadRegistr.OtevriParametry).
#pragma once

namespace DASubSluzbyTransport {

// The program calls it at start.
void Install();

}  // namespace DASubSluzbyTransport
