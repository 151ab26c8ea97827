#pragma once

namespace host {

// Why a group session stopped under this device although nobody left or ended it: what the
// player is told. The match's shared record is what the server keeps of the session for every
// device; without all of it the devices can no longer agree on the match.
enum class SessionLoss {
    none,          // running, or left or ended by a player
    connection,    // the connection to the others died
    recordLost,    // the server no longer holds the match's shared record
    recordDamaged, // part of the record is gone (or another device found so): the devices no longer agree
    recordFull,    // the server keeps no more of the record
};

} // namespace host
