/*
 * One set, made on first use, serves the whole run.
 */
#include "office/day/handled_stops.h"

std::set<std::string>& FreshLobbyRuntime::HandledScheduleStopEventIds() {
    static std::set<std::string> ids;
    return ids;
}
