#pragma once

#include <string>

namespace Quorin {

class Player;

/// Empty while the client's copy of the profile would be saved as the server's is, or else where they part. Passed
/// over: what the server alone draws (the hard-core seed), what the client alone keeps until a request carries it (the
/// step of the tutorial, and a boss's forms from its creation until its result is accepted), and, with
/// `tutorialRuns`, the run that the tutorial makes up on the client.
std::string CompareCopies(const Player& client, const Player& server, bool tutorialRuns);

} // namespace Quorin
