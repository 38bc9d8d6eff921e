#pragma once

#include "ui/node.h"

// The six views of the records room. Each fills the area under the tabs.
namespace FreshLobbyRuntime {

void BuildManagerCareerRecords(ui::Node view);
void BuildSeasonHistoryRecords(ui::Node view);
void BuildAcquisitionRecords(ui::Node view);
void BuildLeagueRulesRecords(ui::Node view);
void BuildPlayerCareerRecords(ui::Node view);
void BuildManagerEmploymentRecords(ui::Node view);

}  // namespace FreshLobbyRuntime
