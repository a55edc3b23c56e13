// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's plot of progress over the runs, one figure at a time (kProgressChoices): the
// seen share with the median plot error on a second axis, or one of the faint classes' seen
// share, the delay of the key, the plot error, the magnitude bias, the speed bias and the share
// given to the right shower. A run without the figure (unscored, nothing plotted, no speed
// estimated) leaves no point.

#include "train/RunHistory.h"

class QChart;

// The chart of figure `choice` (an index into kProgressChoices), its lines still empty.
QChart* ProgressChart(int choice);
// Puts the figure of every run into chart, made by ProgressChart(choice), and fits its axes to
// them; returns the number of runs that have the figure, the points it holds.
int FillProgressChart(QChart* chart, const std::vector<CRunHistory::Entry>& runs, int choice);
