#pragma once
// What makes a realistic run what it is: its seed, the trainer's options and the view it was
// watched in. A run started again from its recipe brings the same meteors at the same ticks onto
// the same chart.

#include "train/TrainingOptions.h"

#include <cstdint>

struct CRunRecipe {
    std::uint64_t m_seed = 0; // 0: no run to make again yet
    // 1: an exam, whose radiant (below) and rate (in the options) the trainee does not see.
    int m_exam = 0;
    CTrainingOptions m_options;
    double m_centerRA = 0.0; // the view, as the chart view keeps it
    double m_centerDec = 0.0;
    double m_scale = 0.0;
    double m_limitMag = 0.0;
    double m_radiantRA = 0.0; // the run's radiant: the view's, or an exam's hidden one
    double m_radiantDec = 0.0;
};
