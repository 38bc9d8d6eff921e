#pragma once

namespace FreshLobbyRuntime {

/// Has the head coach file at most one offer for each market duty that he was handed. Renewals,
/// signings and outgoing trades are drafts that nobody answers; an incoming trade waits for the
/// manager's approval. No player is drafted twice for one duty while the offer log remembers him.
void ProcessDelegatedCoachFrontOffice();

}  // namespace FreshLobbyRuntime
