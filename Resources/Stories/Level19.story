# Level 19: the haunted house on the hill, spooky but friendly. The girl follows
# the Crow in: past the bats in the hall, up the stairs with a missing step, past
# a ghost that is only a sheet over a cat, and through the hatch into the attic,
# whose key hides behind a crooked portrait. From the attic window she sees the
# Crow fly off over the swamp.
use Common
save her

# The camera comes in close and goes from floor to floor.
snippet cam_hall in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-1.4,-0.5,-10] easeType=InOutSine in $time
snippet cam_stairs in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[2.2,-0.5,-10] easeType=InOutSine in $time
snippet cam_up in $time
  action Move goTarget=["LevelCamera"] valueVectorTo=[-1.2,3.0,-10] easeType=InOutSine in $time

# Storeys: the hall's floor y -3 (ceiling 0.9), upstairs 1.2 (ceiling 5.0), the
# attic 5.3. The stairs rise to the left from x 4 to their top tread at x 0.4-0.85,
# 0.45 a tread and 0.525 a rise; tread 4 (x 2.2-2.65, top -0.9) falls out. The
# attic's wall (order 5) hides the Crow outside but for the round window at
# (-1.4, 7.0).
cast
  Crow  crow                at -3.4,6.8   scale 0.3,0.3   order 2
  Cat   cat                 at -2.2,1.2   scale -0.5,0.5  order 15  hidden
  Hero  hero  skin Girl     at -6.2,-3

props
  Background  sprite bg        at 0,0          order 0
  Atticwall                    at 0,11.0       order 5
  Ladder                       at 0.2,3.25     order 4   hidden
  Hang1       sprite bathang   at -2.2,0.9     order 12
  Hang2       sprite bathang   at -1.4,0.9     order 12
  Hang3       sprite bathang   at -0.6,0.9     order 12
  Bat1        sprite bat       at -2.2,0.3     order 22  hidden
  Bat2        sprite bat       at -1.4,0.3     order 22  hidden
  Bat3        sprite bat       at -0.6,0.3     order 22  hidden
  Glow                         at -2.4,-1.1    order 15  hidden
  Torch                        at -2.45,-1.45  order 22  hidden
  Mirror                       at -2.45,-1.0   order 22  hidden  turn 20
  Trumpet                      at -2.3,-0.75   order 22  hidden
  Tread                        at 2.425,-0.9   order 11
  Gapfront                     at 2.425,-0.9   order 21  hidden
  Spring                       at 3.45,-2.5    order 21  hidden
  Frame1      group            at -3.6,4.75              turn 9
    Portrait1                  at 0,0          order 11
    Pupils1   sprite pupils    at 0,0          order 12
  Frame2      group            at -2.4,4.75
    Portrait2                  at 0,0          order 11
    Pupils2   sprite pupils    at 0,0          order 12
  Frame3      group            at -1.2,4.75
    Portrait3                  at 0,0          order 11
    Pupils3   sprite pupils    at 0,0          order 12
  Key                          at -3.5,3.7     order 22  hidden
  Waterbucket                  at -2.4,4.95    order 13  hidden
  Hatchshut                    at -0.3,5.0     order 13
  Hatchopen                    at -0.3,5.0     order 13  hidden
  Ghost                        at -2.2,1.2     order 16  hidden
  Sheetdown                    at -1.7,1.2     order 14  hidden
  Broom                        at -0.85,2.3    order 22  hidden
  Bell                         at -0.75,2.5    order 22  hidden
  Glint       group            at -3.1,3.6     scale 1.8  hidden
    component ParticleEffect effect=Effects/Sparkle
  Splash      group            at -2.0,3.9               hidden
    component ParticleEffect effect=Effects/Splash overrideSorting=true sortingOrder=23
  Soot        group            at -1.2,4.0               hidden
    component ParticleEffect effect=Effects/SmokePuff overrideSorting=true sortingOrder=23
  Stars       group            at 3.45,4.8               hidden
    component ParticleEffect effect=Effects/Stars overrideSorting=true sortingOrder=24
  Dust        group            at 2.4,-3.0               hidden
    component ParticleEffect effect=Effects/Dust

places
  doorway    -3.6,-3
  hall       -3.0,-3
  stairfoot   4.4,-3
  step3       2.875,-1.425
  hole        2.425,-0.9
  step5       1.975,-0.375
  toptread    0.6,1.2
  landing    -0.2,1.2
  hatch       0.0,1.2
  window      0.1,5.3
  outside    -3.4,6.8
  inwindow   -1.4,6.65

# Where level 18 ended: the Crow flew to a dark house on a hill. It looks out of
# the attic window and caws; the girl steps in at the door.
story intro
  zoom -2.5 in 0.01
  + cam_up in 0.01
  + place Hero at doorway
  + fade Hero to 0 in 0.01
  move Crow to inwindow in 1.4 playing fly
  + sound Wind vol 0.5
  anim Crow caw
  + sound Caw
  anim Crow idle for 0.6

story action
  cam_hall in 1.2
  + move Crow to 2.0,7.6 in 1.2 playing fly
  fade Hero to 1 in 0.6
  + sound Door
  walk Hero to hall in 0.6
  + steps in 0.6
  anim Hero scared for 0.8

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + place Hero at hall
  + fade Hero to 1 in 0.01
  + place Crow at outside
  + zoom -2.5 in 0.01
  + cam_hall in 0.01

# The bats under the hall's ceiling wake, swoop round her and hang up again.
stage bats
  intro
    reset
    + cam_hall in 0.01
    anim Hero idle for 0.3
    hide Hang1 Hang2 Hang3 in 0.05
    + show Bat1 Bat2 Bat3
    + repeat Squeak 4 in 1.2 vol 0.7
    move Bat1 to -2.9,-0.5 in 0.6 ease InOutSine
    + move Bat2 to -1.7,-0.2 in 0.6 ease InOutSine
    + move Bat3 to -0.3,-0.8 in 0.6 ease InOutSine
    + anim Hero scared for 1.2
    move Bat1 to -2.2,0.3 in 0.6 ease InOutSine
    + move Bat2 to -1.4,0.3 in 0.6 ease InOutSine
    + move Bat3 to -0.6,0.3 in 0.6 ease InOutSine
    show Hang1 Hang2 Hang3 in 0.05
    + hide Bat1 Bat2 Bat3
    anim Hero think

  pass Torch
    appear Torch in 0.2
    + sound Fire vol 0.5
    grow Glow in 0.5                                       # the light reaches the ceiling
    hide Hang1 Hang2 Hang3 in 0.05
    + show Bat1 Bat2 Bat3
    + repeat Squeak 3 in 1.2 vol 0.7
    move Bat1 to 6.8,2.6 in 1.2 ease InSine                # bats keep out of the light
    + move Bat2 to 7.0,3.4 in 1.2 ease InSine
    + move Bat3 to 7.2,2.0 in 1.2 ease InSine
    + anim Hero idle for 1.2 track1 face/happy
    walk Hero to 1.5,-3 in 2                               # and she walks under where they hung
    + move Torch Glow by 4.5,0 in 2
    + cam_stairs in 2
    + steps in 2
    cheer Hero
    + hide Torch Glow in 0.3

  fail Mirror
    appear Mirror in 0.2
    + sound Sparkle
    hide Hang1 Hang2 Hang3 in 0.05                         # they see themselves, and come at it
    + show Bat1 Bat2 Bat3
    + repeat Squeak 6 in 2 vol 0.8
    move Bat1 to -3.3,-0.4 in 0.4 ease OutSine
    + move Bat2 to -2.5,-0.2 in 0.4 ease OutSine
    + move Bat3 to -2.8,0.3 in 0.4 ease OutSine
    + anim Hero surprised
    move Bat1 to -2.5,0.2 in 0.4 ease InOutSine            # round and round her head
    + move Bat2 to -3.4,-0.1 in 0.4 ease InOutSine
    + move Bat3 to -2.6,-0.6 in 0.4 ease InOutSine
    + move Mirror to -2.6,-2.95 in 0.4 ease InQuad
    + rotate Mirror to 90 in 0.4
    + sound Thud after 0.35
    + anim Hero scared for 1.2
    move Bat1 to -3.4,-0.5 in 0.4 ease InOutSine
    + move Bat2 to -2.4,-0.4 in 0.4 ease InOutSine
    + move Bat3 to -3.1,0.4 in 0.4 ease InOutSine
    move Bat1 to -2.6,0.3 in 0.4 ease InOutSine
    + move Bat2 to -3.3,0.2 in 0.4 ease InOutSine
    + move Bat3 to -2.4,-0.5 in 0.4 ease InOutSine
    sad Hero

  fail Trumpet
    appear Trumpet in 0.2
    scale Trumpet to 1.25 in 0.25 ease OutBack             # a loud toot
    + sound SlideUp
    + shake 0.15 in 0.5
    hide Hang1 Hang2 Hang3 in 0.05                         # it wakes the bats, and down they drop
    + show Bat1 Bat2 Bat3
    + hide Trumpet
    move Bat1 to -3.35,-0.35 in 0.5 ease OutBounce
    + move Bat2 to -3.0,-0.1 in 0.5 ease OutBounce
    + move Bat3 to -2.65,-0.4 in 0.5 ease OutBounce
    + repeat Squeak 4 in 1.4 vol 0.8
    + anim Hero surprised
    anim Hero scared for 1                                 # onto her head, and hang on
    sad Hero

# A tread of the stairs gives way and falls out.
stage stairs
  intro
    reset
    + cam_stairs in 0.01
    walk Hero to stairfoot in 1.2
    + steps in 1.2
    scale Hero to -1,1 in 0.05
    rotate Tread to 5 in 0.2
    + sound Creak
    rotate Tread to -5 in 0.2
    move Tread to 2.5,-2.95 in 0.5 ease InQuad
    + rotate Tread to 30 in 0.5
    + sound Crack
    + sound Thud after 0.45
    + place Dust at 2.5,-3.0
    + show Dust after 0.45
    + anim Hero surprised
    anim Hero think

  pass Handrail
    move Hero to step3 in 1 playing walk
    + repeat StepWood 3 in 1
    jump Hero to step5 height 0.6 in 0.5                   # a hop over the hole, a hand on the rail
    + sound Whoosh
    + sound StepWood after 0.45
    move Hero to toptread in 1.1 playing walk
    + repeat StepWood 3 in 1.1
    + cam_up in 1.6
    walk Hero to landing in 0.5
    + repeat StepWood 2 in 0.5
    cheer Hero

  fail Sneaker  picture opt_redsneaker
    move Hero to step3 in 0.5 playing run
    + repeat StepWood 3 in 0.5
    move Hero to hole in 0.2 playing run
    show Gapfront in 0.05                                  # straight into the hole
    move Hero to 2.425,-1.7 in 0.25 ease InQuad
    + sound Crack
    + anim Hero surprised
    anim Hero cry

  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to 3.45,-2.2 height 0.4 in 0.4
    move Hero to 3.45,2.3 in 0.45 ease OutQuad             # far too high: up to the ceiling
    + sound Boing
    + scale Spring to 1,1.4 in 0.1
    shake 0.2 in 0.3
    + sound Thud
    + show Stars
    + scale Spring to 1,1 in 0.2
    move Hero to 3.45,-3 in 0.7 ease InQuad
    + scale Hero to 1,1 in 0.05
    + anim Hero fall
    + place Dust at 3.45,-3.0
    + show Dust after 0.65
    + sound Thud after 0.65
    wait 0.9

# A ghost floats out along the upstairs corridor.
stage ghost
  intro
    reset
    + cam_up in 0.01
    place Ghost at -4.6,1.2
    + fade Ghost to 0 in 0.01
    move Ghost to -2.2,1.2 in 1.6 ease InOutSine
    + show Ghost
    + fade Ghost to 1 in 1
    + sound Wind vol 0.6
    + anim Hero scared for 1.6
    move Ghost by 0,0.25 in 0.4 ease InOutSine
    move Ghost by 0,-0.25 in 0.4 ease InOutSine
    anim Hero think

  pass Sheet
    walk Hero to -1.2,1.2 in 0.6
    + repeat StepWood 2 in 0.6
    anim Hero pull
    move Ghost to 0.3,2.9 in 0.5 ease OutSine             # off comes the sheet
    + rotate Ghost to -70 in 0.5
    + fade Ghost to 0 in 0.5
    + show Cat
    + sound Whoosh
    + show Sheetdown after 0.45
    anim Cat react                                          # it was only a cat
    + anim Hero surprised
    + sound Squeak
    move Cat to -6.5,1.2 in 1.8 playing walk
    + anim Hero general/win3
    + sound Cheer vol 0.5

  fail Broom
    appear Broom in 0.2
    rotate Broom to 45 in 0.3 ease OutBack                 # a swat
    + sound Whoosh
    + move Ghost to -1.4,3.2 in 0.4 ease OutSine
    move Ghost to -0.2,1.2 in 0.5 ease InQuad              # and it drops over her
    + scale Ghost to 1.45 in 0.5
    + hide Broom after 0.3
    + fade Hero to 0 in 0.05 after 0.45
    + sound Thud after 0.5
    move Ghost by -0.4,0 in 0.4 ease InOutSine             # she stumbles about under it
    + repeat StepWood 2 in 0.4
    move Ghost by 0.8,0 in 0.5 ease InOutSine
    + repeat StepWood 2 in 0.5
    move Ghost by -0.3,0 in 0.3 ease InOutSine
    + shake 0.1 in 0.3
    + sound Thud
    wait 0.6

  fail Bell
    appear Bell in 0.2
    rotate Bell to 25 in 0.2
    + sound Bell
    rotate Bell to -25 in 0.3
    scale Ghost to 1.6 in 0.5 ease OutBack                 # that only makes it bigger
    + move Ghost to -1.3,1.2 in 0.5 ease OutBack
    + rotate Bell to 0 in 0.2
    + sound Wind
    + anim Hero surprised
    move Hero to 0.6,1.2 in 0.4 playing run
    + hide Bell
    anim Hero cry

# The hatch to the attic is locked; the portraits watch her, and behind one of
# them, hanging crooked, something glints.
stage portraits
  intro
    reset
    + cam_up in 0.01
    walk Hero to hatch in 0.8
    + repeat StepWood 3 in 0.8
    scale Hero to 1,1 in 0.05
    anim Hero pull
    + shake Hatchshut 0.06 in 0.6
    + sound Knock
    move Frame1/Pupils1 Frame2/Pupils2 Frame3/Pupils3 by 0.05,0 in 0.3        # the eyes follow her
    + sound Creak vol 0.6
    scale Hero to -1,1 in 0.05
    show Glint in 0.4
    + sound Sparkle
    anim Hero think

  pass Crooked  picture opt_portraitcrooked
    walk Hero to -2.9,1.2 in 1
    + repeat StepWood 3 in 1
    rotate Frame1 to 0 in 0.4 ease OutBack                 # straightened
    + sound Creak
    + hide Glint
    place Key at -3.5,3.7
    + show Key
    move Key to -3.35,2.6 in 0.4 ease OutBounce            # and a key drops from behind it
    + sound Coin
    cheer Hero
    walk Hero to hatch in 1.2
    + move Key by 3.3,0 in 1.2
    + repeat StepWood 4 in 1.2
    scale Hero to 1,1 in 0.05
    hide Key Hatchshut in 0.2                              # unlocked
    + show Hatchopen
    + sound Door
    place Ladder at 0.2,7.4
    + show Ladder
    move Ladder to 0.2,3.25 in 0.6 ease OutBounce
    + sound Thud after 0.4
    climb Hero to 0.2,5.3 in 1.6
    + repeat StepWood 5 in 1.6
    scale Hero to -1,1 in 0.05
    walk Hero to window in 0.3
    + repeat StepWood 1 in 0.3
    move Crow to inwindow in 0.8 playing fly               # the Crow, outside the window
    + sound Wind vol 0.5
    anim Crow caw
    + anim Hero point
    + sound Caw
    move Crow to 2.0,7.8 in 0.8 playing fly                # off over the swamp
    anim Hero general/win3
    + sound Cheer vol 0.6

  fail Sad  picture opt_portraitsad
    walk Hero to -1.9,1.2 in 0.6
    + repeat StepWood 2 in 0.6
    rotate Frame2 to -12 in 0.4
    + anim Hero push for 0.4
    + sound Creak
    place Waterbucket at -2.4,4.95                         # a bucket was balanced on it
    + show Waterbucket
    move Waterbucket to -2.0,4.3 in 0.3 ease InQuad
    + rotate Waterbucket to 180 in 0.3
    move Waterbucket to -1.95,4.1 in 0.15 ease InQuad
    + show Splash
    + sound Splash
    + anim Hero surprised
    sad Hero

  fail Smiling  picture opt_portraitsmile
    walk Hero to -1.85,1.2 in 0.7
    + repeat StepWood 2 in 0.7
    scale Hero to 1,1 in 0.05
    rotate Frame3 to 14 in 0.3
    + anim Hero push for 0.3
    + sound Creak
    anim Hero fall                                          # a puff of soot from the hole behind it
    + show Soot
    + sound Whoosh
    + shake 0.1 in 0.3
    + move Hero by -0.3,0 in 0.5 ease OutSine
    + place Dust at -3.2,1.2
    + show Dust after 0.6
    + sound Thud after 0.6
    wait 0.8
