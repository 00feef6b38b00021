// The diagnosis's numbers in one place, each with the default the bench chose it by, so that a bench
// can sweep them without touching the model.
#pragma once

namespace diagnosis {

struct Parameters {
  // A cause is named when the answers are at least this many times likelier with it than with any
  // candidate that leaves it out.
  double odds_at_least = 20;
  // And when the child's own answers show it: this many of its wrong answers, and more than this share
  // of the wrong answers on the tasks where it goes wrong (a habit is the same wrong step in most of
  // the tasks that call for it; one that writes a few of them only coincides with another).
  int explained_at_least = 3;
  double share_of_wrong_above = 0.5;
  // And it is kept to on at least this share of its tasks: a wrong step seen in a few of many such
  // tasks is not yet a systematic error.
  double share_at_least = 1.0 / 3;
  // A habit whose answers a slip of the right sum would often make (a reversed two-digit sum is two
  // digits swapped) is told from slips only by keeping to it: its share at least this, when a slip
  // makes its answers at least this often on average.
  double slip_like_chance_above = 0.05;
  double slip_like_share_at_least = 0.8;
  // Slips: at least this many wrong answers that no procedure writes, no procedure writing this many
  // of them, and no more than this share of the first answers wrong.
  int slips_at_least = 3;
  int procedure_writes_below = 3;
  double slips_share_at_most = 1.0 / 3;
  int examples_shown = 3;
  // Where mistakes gather: chance would gather them so on some one of the three kinds in fewer than
  // one child of a hundred, and at least this many fall on the kind.
  double gathering_chance_below = 0.003;
  int gathered_at_least = 4;
  // A habit is gone when it has had this many chances since it was last seen, and a child who still
  // used it at its old share would have shown it in them all but this rarely.
  int gone_chances_at_least = 5;
  double gone_chance_below = 0.01;
  // A habit fades when its share since some task is lower than before it, beyond chance at this level.
  double fading_chance_below = 0.005;
  int fading_tasks_each_side = 4;
  // When it is too early: the further tasks that tell the cause for most children, and that share in
  // percent (the bench measures both).
  int more_tasks = 20;
  int more_tasks_share_percent = 80;
  int telling_tasks_at_most = 3;
  // Causes still open beyond the likeliest few are too unlikely to be worth a telling task.
  int open_causes_at_most = 6;
  // The likeliest habits alone that are then tried two at a time.
  int paired_habits = 5;
  // A sum not yet known: the same wrong result in at least this many tasks and most of its meetings,
  // missed by at most this much (as counting goes wrong: 7 + 8 -> 14), at most this many of them.
  int fact_same_result_at_least = 2;
  int fact_missed_by_at_most = 3;
  int facts_at_most = 8;
};

}  // namespace diagnosis
