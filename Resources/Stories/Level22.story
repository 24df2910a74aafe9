# Level 22: the map showed the mountains; Zeraz climbs the village's terraces after
# the Crow. A goat carries him up a terrace wall, a bell leads the goats off the
# path, the yak pushes its cart out of the mud, and he waits for the wind to drop
# before he crosses the footbridge. Snow starts; the Crow is far off over a frozen
# lake.
use Common
save him

# Each stage is a stretch of the terraces, shown under the screen fade. The ground
# is y -3; the terrace over the wall is y 0.9.
cast
  Hero    hero   skin Zeraz  at -6.5,-3
  Goat    goat               at -1.6,-3                        order 19
  Goat2   goat               at 2.1,-3     scale -0.85,0.85    order 19  hidden
  Goat3   goat               at 3.6,-3     scale -0.85,0.85    order 19  hidden
  Yak     yak                at -1.8,-3    scale -1,1          order 18  hidden
  Crow    crow   skin Egg    at -7.5,2.6   scale 0.4,0.4       order 9

# Pictures stand on their bottom edge (a prop's y is its base plus half its height)
# unless they lie in the ground (paddy, gorge, rut). The footbridge's deck is y -3
# from x -1.6 to 2.6 over the gorge.
props
  Background  sprite bg   at 0,0                         order 0
  Lake                    at 3.2,1.9                     order 8   hidden
  Wall                    at 3.4,-0.9                    order 10
  Paddy                   at 0,-3.29                     order 21
  Gorge                   at 0.5,-6.76                   order 11  hidden
  Footbridge              at 0.5,-2.6                    order 22  hidden
  Cart                    at 2,-2.15     turn 6          order 19  hidden
  Wheel                   at 1.6,-2.62                   order 21  hidden
  Rut                     at 1.6,-3.02                   order 22  hidden
  Ladder                  at 0.55,-1.45  turn -12        order 19  hidden
  Rope                    at -2.65,-1.6                  order 22  hidden
  Bell                    at -2.45,-1.5                  order 22  hidden
  Broom                   at -2.4,-1.7                   order 22  hidden
  Grass                   at -2.45,-1.6                  order 22  hidden
  Carrot                  at -2.95,-1.5                  order 22  hidden
  Clock                   at -3.2,0.4                    order 22  hidden
  Shoes                   at -3.2,-2.6                   order 22  hidden
  Pads                    at -3.2,-2.4                   order 22  hidden
  # particle effects: "show" plays one where it stands
  Splash  group           at -0.6,-3.1                   hidden    # into the rice field
    component ParticleEffect effect=Effects/Splash
  Ouch    group           at -3.4,-1   scale 0.6         hidden
    component ParticleEffect effect=Effects/Stars
  Landing group           at 2,0.9                       hidden    # the goat up on the terrace
    component ParticleEffect effect=Effects/Dust
  Thump   group           at 0,-3                     hidden
    component ParticleEffect effect=Effects/Dust
  Gust    group           at 0,10                        hidden    # the wind over the gorge
    component ParticleEffect effect=Effects/Leaves
  Snowfall group          at 0,10                        hidden
    component ParticleEffect effect=Effects/Snow

places
  offstage   -6.5,-3
  start      -3.4,-3
  entry      -5,-3           # where each later stretch begins
  terrace    2,0.9
  cartside   -3.8,-3         # out of the yak's way

story intro
  place Hero at offstage
  + anim Goat eat for 0.1
  move Crow to 7.5,4.6 in 3 playing fly ease InOutSine
  + sound Caw after 1.2 vol 0.6
  + repeat Wind 1 in 3 vol 0.4
  + anim Goat eat for 3

story action
  walk Hero to start in 2
  + steps in 2
  anim Hero think

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.6
  + place Hero at start

# ---- the terrace wall ---------------------------------------------------------------------
stage wall
  intro
    reset
    anim Hero think
    + anim Goat eat for 1.6

  pass Goat fade
    walk Hero to -2.3,-3 in 0.6
    + steps in 0.6
    jump Hero to -1.7,-1.75 height 0.8 in 0.6
    + anim Hero sit for 0.6
    + anim Goat react
    + sound SlideUp
    jump Goat to terrace height 1.2 in 1
    + jump Hero to 1.9,2.15 height 1.2 in 1
    + anim Goat climb for 1
    + anim Hero sit for 1 track1 face/happy
    + sound Whoosh
    show Landing in 0.05
    + sound Thud
    move Goat to 3.6,0.9 in 1 playing walk
    + move Hero to 3.5,2.15 in 1
    + anim Hero sit for 1 track1 face/happy
    jump Hero to 2.6,0.9 height 0.6 in 0.5
    + anim Goat idle for 0.5
    cheer Hero

  fail Ladder
    walk Hero to 0,-3 in 1
    + steps in 1
    appear Ladder in 0.2
    + sound Creak
    climb Hero to 0.3,-1.6 in 1
    + repeat StepWood 3 in 1
    move Ladder Hero by 0,-0.8 in 1.2 ease InSine
    + anim Hero scared for 1.2
    + repeat Bubble 2 in 1.2
    rotate Ladder to 30 in 0.5 ease InQuad
    + move Ladder to -0.5,-2.5 in 0.5 ease InQuad
    + jump Hero to -0.6,-3.2 height 0.4 in 0.5
    + anim Hero fall
    + sound SlideDown
    show Splash in 0.05
    + sound Splash
    anim Hero fall track1 face/sad

  fail Rope
    appear Rope in 0.2
    jump Rope to 2,1.1 height 1.4 in 0.7
    + anim Hero throw
    + sound Whoosh
    move Rope to 0.9,0.4 in 0.4 ease InQuad
    jump Rope to -3.2,-0.9 height 0.8 in 0.6
    + anim Hero surprised
    show Ouch in 0.05
    + sound Thud
    anim Hero sit
    + move Rope to -3.2,-1.7 in 0.6
    anim Hero sit track1 face/sad

# ---- the goats on the path ---------------------------------------------------------------------
stage goats
  intro
    reset
    wait 0.02
    + hide Wall Paddy
    + show Goat2 Goat3
    + place Goat at 0.6,-3 scale -0.85,0.85
    + place Hero at entry
    walk Hero to start in 1
    + steps in 1
    anim Hero think
    + anim Goat eat for 1.6
    + anim Goat3 eat for 1.6

  pass Bell fade
    appear Bell in 0.2
    shake Bell 0.15,0 in 1.2 vibrato 10
    + sound Bell
    + anim Goat react
    + anim Goat2 react after 0.2
    + anim Goat3 react after 0.4
    jump Bell to 7,-2.7 height 2.5 in 1
    + anim Hero throw
    + sound Whoosh
    place Goat at 0.6,-3 scale 0.85,0.85 in 0.05
    + place Goat2 at 2.1,-3 scale 0.85,0.85
    + place Goat3 at 3.6,-3 scale 0.85,0.85
    move Goat to 7.6,-3 in 1.8 playing walk
    + move Goat2 to 8.6,-3 in 1.8 playing walk
    + move Goat3 to 9.6,-3 in 1.8 playing walk
    + repeat Step 6 in 1.8
    walk Hero to 3.6,-3 in 2
    + steps in 2
    cheer Hero

  fail Broom
    appear Broom in 0.2
    move Hero Broom by 1.9,0 in 0.8
    + anim Hero walk for 0.8
    shake Broom 0.3,0 in 0.8 vibrato 8
    + sound Whoosh
    anim Goat butt
    + sound Thud after 0.4
    + anim Hero surprised after 0.3
    jump Hero to start height 1 in 0.6
    + hide Broom
    show Ouch in 0.05
    anim Hero sit
    anim Hero sit track1 face/sad

  fail Grassbundle  picture opt_grassbundle
    appear Grass in 0.2
    + anim Goat react
    + anim Goat2 react
    + anim Goat3 react
    move Goat to -1.4,-3 in 1.2 playing walk
    + move Goat2 to -0.1,-3 in 1.2 playing walk
    + move Goat3 to 1.3,-3 in 1.2 playing walk
    + repeat Step 6 in 1.2
    + anim Hero surprised
    move Hero to -4,-3 in 0.6
    + move Grass by -0.6,0 in 0.6
    + move Goat Goat2 Goat3 by -0.6,0 in 0.6
    + anim Hero scared for 0.6
    anim Hero sit
    + hide Grass
    + sound Thud
    anim Hero sit track1 face/sad

# ---- the yak's cart in the mud --------------------------------------------------------------------
stage cart
  intro
    reset
    wait 0.02
    + hide Goat Goat2 Goat3
    + show Cart Wheel Rut Yak
    + place Hero at entry
    walk Hero to cartside in 1
    + steps in 1
    anim Hero think
    + anim Yak idle for 1.6

  pass Yak fade
    anim Hero wave
    + anim Yak react
    place Yak at -1.8,-3 scale 1,1 in 0.05
    move Yak to -0.8,-3 in 0.6 playing walk
    anim Yak butt
    + rotate Cart to 0 in 0.6 after 0.3
    + move Cart to 2,-2.1 in 0.6 after 0.3
    + move Wheel to 1.6,-2.54 in 0.6 after 0.3
    + sound Creak after 0.3
    + sound Growl
    move Yak to 7.5,-3 in 2.4 playing walk
    + move Cart Wheel by 8.3,0 in 2.4
    + rotate Wheel to -1500 in 2.4
    + repeat StepWood 5 in 2.4
    + walk Hero to 2.6,-3 in 2.4 after 0.4
    cheer Hero

  fail Pushhand  picture opt_pushhand
    walk Hero to 0,-3 in 1.2
    + steps in 1.2
    anim Hero push for 1.6
    + shake Cart 0.05,0 in 1.6 vibrato 10
    + sound Creak
    + anim Yak eat for 1.6
    anim Hero sit
    + sound SlideDown
    + show Thump after 0.4
    + sound Thud after 0.4
    anim Hero sit track1 face/sad
    + anim Yak eat for 1

  fail Carrotstick  picture opt_carrotstick
    appear Carrot in 0.2
    anim Yak react
    + anim Hero point
    hide Carrot in 0.05
    + sound Pop
    anim Yak eat for 1.2
    + anim Hero surprised
    anim Yak sit
    + sound Thud after 0.5
    anim Hero think
    sad Hero

# ---- the footbridge in the wind ----------------------------------------------------------------------
stage bridge
  intro
    reset
    wait 0.02
    + hide Cart Wheel Rut Yak
    + show Gorge Footbridge Gust
    + place Hero at entry
    walk Hero to start in 1
    + steps in 1
    + repeat Wind 1 in 3 vol 0.7
    + rotate Footbridge to 4 in 1 ease InOutSine
    rotate Footbridge to -4 in 0.8 ease InOutSine
    + anim Hero scared for 0.8
    rotate Footbridge to 2 in 0.7 ease InOutSine
    + anim Hero think

  pass Clock
    appear Clock in 0.2
    + sound Pop
    anim Hero sit for 2.4
    + repeat Tick 8 in 2.4
    + rotate Footbridge to 0 in 2.4 ease OutSine
    + hide Gust after 1.2
    + hide Clock after 2.3
    anim Hero idle for 0.3
    walk Hero to 3.4,-3 in 2.6
    + repeat StepWood 8 in 2.6
    show Snowfall Lake in 0.05
    + fade Lake to 0 in 0.01
    + place Crow at 1.6,3.7 scale 0.3,0.3
    + sound Chime
    fade Lake to 1 in 0.8
    move Crow to 4.6,3.1 in 2 playing fly
    + anim Hero point
    + sound Caw after 0.5 vol 0.5
    cheer Hero
    + sound Cheer

  fail Runningshoes  picture opt_runningshoes
    appear Shoes in 0.2
    + sound Pop
    hide Shoes in 0.05
    move Hero to 0.5,-3 in 0.7 playing run
    + repeat StepWood 4 in 0.7
    rotate Footbridge to 10 in 0.3 ease OutSine
    + sound Creak
    move Hero to 0.5,-5.6 in 0.3 ease InQuad
    + rotate Footbridge to -8 in 0.4
    + sound SlideDown
    anim Hero climb for 1.6 speed 0.4 track1 face/scared
    + rotate Footbridge to 0 in 1.6 ease OutElastic
    anim Hero climb for 1 speed 0.2 track1 face/sad

  fail Kneepads  picture opt_kneepads
    appear Pads in 0.2
    + sound Pop
    hide Pads in 0.05
    scale Hero to 1,0.75 in 0.2
    move Hero to -0.6,-3 in 2.2 playing sneak speed 0.5
    + rotate Footbridge to 6 in 1.1 ease InOutSine
    move Hero by 0,-0.5 in 0.2
    + rotate Footbridge to -3 in 0.2
    + sound Crack
    + shake 0.1 in 0.3
    anim Hero scared for 1.2
    anim Hero idle for 1.2 track1 face/sad
