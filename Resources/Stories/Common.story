# What every level shares: the house defaults and the moves that recur.
# A level takes it with "use Common".

defaults
  anim mix 0.15                        # animations blend in over 0.15 s
  shake vibrato 20 randomness 30

snippet walk $who to $where in $time
  move $who to $where in $time playing walk

snippet climb $who to $where in $time
  move $who to $where in $time playing climb

# Footsteps beside a walk or a climb of the same length.
snippet steps in $time
  repeat Step 6 in $time vol 0.8
