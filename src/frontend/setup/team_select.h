#pragma once

/// The last step of a new game: pressing a club's card starts the career there.
void BuildTeamSelectScene();
