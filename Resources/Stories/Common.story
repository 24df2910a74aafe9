# What every level shares: the house defaults and the moves that recur.
# A level takes it with "use Common". Words after a snippet's pattern go to its
# first line: "walk Hero to gate in 2 speed 0.7", "appear Key in 0.2".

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

# A prop shows up where the world declares it (give the step its length with "in").
snippet appear $what
  show $what
  + place $what

# A prop grows out of nothing where the world declares it: two steps.
snippet grow $what in $time
  show $what in 0.05
  + place $what scale 0.1
  scale $what to 1 in $time ease OutBack

# Falls (into the water, off a ledge) with the sad pose.
snippet fall $who to $where in $time
  move $who to $where in $time ease InQuad
  + anim $who fail for 0.1

# A fist pump: that worked.
snippet cheer $who
  anim $who general/win7

# Head down, once: that did not work. The usual end of a fail.
snippet sad $who
  anim $who fail
