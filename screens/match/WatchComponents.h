#pragma once
namespace Match {

// Lets templates carry the watch list's cell, the spectator screen and its
// chat (idempotent).
void RegisterWatchComponents();

}  // namespace Match
