// Fisher's exact test on a two-by-two table of tasks: of one kind or not, answered wrong or right.
#pragma once

namespace diagnosis {

// The chance that, with the wrong answers falling on the tasks at random, `kind_wrong` or more of
// them fall on the `kind_tasks` tasks of the kind, out of `tasks` tasks with `wrong` wrong answers:
// the one-sided p of Fisher's exact test.
double ChanceOfGatheringAtLeast(int kind_wrong, int kind_tasks, int wrong, int tasks);

}  // namespace diagnosis
