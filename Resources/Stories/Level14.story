# Level 14: the canyon. The Crow rode a wagon to the canyon's edge and flew over
# the gorge. Zeraz lays long boards over the broken rope bridge, puts on a
# scarecrow's hat to send the vulture off its rock, shelters under an overhang
# from a rock slide and crosses the last gap on the zip line; one balloon is too
# weak to carry him over. A steam whistle: the Crow lands on the roof of a train
# across the plain.
use Common
save him

# The bridge (bg): the cliff tops are y -1, the gorge between x -2.4 and 2.4, the
# bridge's deck y -1 with its planks gone from x -1.6 to 1.6, a ledge down on the
# left cliff's face at y -3.4. The path (Path, stages 2 and 3): a ledge path along a
# high wall, ground y -3, the vulture's rock at x 1, the overhang at x 3.3. The last
# gap (Gap, stage 4): cliff tops y -1, the gorge from x -1.5 to 2.5, the zip line
# from the post at x -2.6 to the one at x 4.2, the railway far off across the plain,
# a ledge down on the left cliff's face at y -3.4.
cast
  Hero  hero  skin Zeraz  at -6.5,-1                       order 20
  Crow  crow              at 2.5,0.5    scale -0.5,0.5     order 21

props
  Background  sprite bg   at 0,0                  order 0
  Boards                  at 0,-0.85              order 12  hidden
  Spring                  at -1.5,-0.6            order 12  hidden
  Kite                    at -1.5,1.6             order 22  hidden
  # the path along the wall
  Path                    at 0,0                  order 1   hidden
  Rock                    at 1.0,-2.5             order 11  hidden
  Vulture                 at 1.0,-1.05            order 13  hidden
  Vultureflying           at 1.0,-1.2             order 22  hidden
  Hat  sprite scarecrowhat  at -2.2,-0.35        order 22  hidden
  Stone                   at -1.8,-1.4            order 22  hidden
  Overhang                at 3.3,0.6              order 14  hidden
  Boulder1  sprite boulder  at 3.2,11             order 15  hidden
  Boulder2  sprite boulder  at 1.2,11             order 15  hidden
  Pebbles                 at 2.4,11               order 15  hidden
  Umbrella                at -0.5,0.2             order 22  hidden
  Dusty                   at -0.5,-0.9            order 21  hidden
  # the last gap
  Gap                     at 0,0                  order 2   hidden
  Handle                  at -2.2,2.84            order 22  hidden
  Hook  sprite grapplinghook  at -2.8,0.4        order 22  hidden
  Balloon                 at -3.1,2.3             order 22  hidden
  Train                   at -9,0.3               order 3   hidden
  # particle effects: "show" plays one where it stands
  DustBoards  group       at 0,-1.0                      hidden    # the boards land
    component ParticleEffect effect=Effects/Dust
  DustLedge   group       at -1.0,-3.4                   hidden    # landing on the ledge
    component ParticleEffect effect=Effects/Dust
  Bump        group       at -2.2,-0.5                   hidden    # the stone comes back
    component ParticleEffect effect=Effects/Stars
  DustSlide   group       at 1.2,-3.0                    hidden    # a boulder lands on the path
    component ParticleEffect effect=Effects/Dust
  DustFar     group       at 2.6,-3.0                    hidden    # a boulder lands just ahead
    component ParticleEffect effect=Effects/Dust
  DustLedge2  group       at -0.8,-3.4                   hidden    # landing on the ledge below
    component ParticleEffect effect=Effects/Dust
  DustLand    group       at 3.4,-1.0                    hidden    # off the zip line
    component ParticleEffect effect=Effects/Dust
  Steam       group       at -9.4,1.0                    hidden    # the engine's smoke
    component ParticleEffect effect=Effects/SmokePuff

places
  offstage   -6.5,-1
  edge       -3.4,-1
  bridge     -2.0,-1
  ledge      -1.0,-3.4
  farside    3.8,-1
  perch      2.5,0.5
  pathin     -6.5,-3
  vulture    -2.2,-3
  slide      -0.5,-3
  shelter    3.3,-3
  gapin      -6.5,-1
  zipstart   -3.4,-1

story intro
  place Hero at offstage
  + place Crow at -7,6 scale -0.5,0.5
  + zoom -1.2 in 0.8
  + anim Crow fly for 2
  move Crow to perch in 2 ease OutSine
  + sound Whoosh after 1.2
  anim Crow caw
  + sound Caw after 0.1
  anim Crow idle for 0.4
  zoom 0 in 0.6

story action
  walk Hero to edge in 2
  + steps in 2
  anim Hero surprised
  anim Hero think
  + anim Crow caw
  + sound Caw after 0.1

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.6
  + place Hero at edge
  + place Crow at perch scale -0.5,0.5

# ---- the broken rope bridge -------------------------------------------------------------
stage bridge
  intro
    reset
    walk Hero to bridge in 0.8
    + repeat StepWood 3 in 0.8
    anim Hero scared for 0.8
    + repeat Creak 1 in 0.8 vol 0.6
    anim Hero think

  pass Boards
    show Boards in 0.05
    + place Boards at -1.4,0.9 turn 80
    rotate Boards to 0 in 0.6 ease OutBounce
    + move Boards to 0,-0.85 in 0.6 ease InQuad
    + show DustBoards after 0.35
    + sound Thud after 0.35
    walk Hero to farside in 2.2
    + repeat StepWood 8 in 2.2
    + anim Crow react after 1.2
    anim Crow fly-off
    + sound Whoosh
    move Crow to 8,5 in 1 playing fly ease InSine
    + cheer Hero
    fadescreen in 1
    + show Path Rock Vulture Overhang after 0.5
    + hide Boards after 0.5
    + place Hero at pathin after 0.5

  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to -0.3,-0.3 height 1.6 in 0.7
    + sound Boing
    + scale Spring to 1,0.6 in 0.1
    move Hero to ledge in 0.6 ease InQuad
    + anim Hero fail for 0.6
    + scale Spring to 1 in 0.2 after 0.1
    show DustLedge in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
    + anim Crow caw
    + sound Caw after 0.1

  fail Kite
    appear Kite in 0.2
    + sound Pop
    move Hero Kite by 1.2,0.9 in 1 ease OutSine
    + repeat Wind 1 in 1.6 vol 0.7
    + anim Hero cheer for 1
    rotate Kite to 70 in 0.3
    + anim Hero surprised
    move Hero to ledge in 0.6 ease InQuad
    + move Kite to -0.4,-2.9 in 0.8 ease InQuad
    + rotate Kite to 110 in 0.8
    show DustLedge in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero

# ---- the vulture on the ledge path ---------------------------------------------------------
stage vulture
  intro
    reset
    walk Hero to vulture in 1.6
    + steps in 1.6
    jump Vulture to 1.0,-1.05 height 0.3 in 0.3
    + sound Whoosh
    anim Hero scared for 0.8

  pass Hat  picture opt_scarecrowhat
    appear Hat in 0.2
    + sound Pop
    anim Hero general/win5
    + rotate Vulture to 8 in 0.3
    + rotate Vulture to -8 in 0.4 after 0.3
    + rotate Vulture to 0 in 0.3 after 0.7
    hide Vulture
    + show Vultureflying
    + place Vultureflying at 1.0,-1.2
    + sound Whoosh
    move Vultureflying to 7.5,6 in 1.2 ease InSine
    + scale Vultureflying to -1,1 in 0.01
    + anim Hero point
    jump Hat to -4.6,-2.7 height 1 in 0.6
    + anim Hero throw
    walk Hero to slide in 1.6
    + steps in 1.6
    cheer Hero

  fail Hand  picture opt_hand
    anim Hero wave for 1
    + sound Whoosh
    hide Vulture
    + show Vultureflying
    + place Vultureflying at 1.0,-1.2
    move Vultureflying to -2.0,0.4 in 0.5 ease OutSine
    + anim Hero scared for 1.6
    rotate Vultureflying to 15 in 0.2
    + sound Squeak
    rotate Vultureflying to -10 in 0.2
    + sound Squeak
    rotate Vultureflying to 15 in 0.2
    + sound Squeak
    move Vultureflying to 1.0,-1.2 in 0.6 ease InOutSine
    + rotate Vultureflying to 0 in 0.3
    hide Vultureflying
    + show Vulture
    sad Hero

  fail Stone  picture opt_stones
    anim Hero throw
    + show Stone after 0.4
    + place Stone at -1.8,-1.4 after 0.4
    jump Stone to 0.7,-0.9 height 0.8 in 0.45
    + sound Whoosh
    jump Stone to -2.1,-0.6 height 1.2 in 0.5
    + sound Thud
    + jump Vulture to 1.0,-1.05 height 0.3 in 0.3
    show Bump in 0.05
    + sound Boing
    + move Stone to -2.6,-2.9 in 0.4 ease OutBounce
    sad Hero

# ---- the rock slide ------------------------------------------------------------------------
stage slide
  intro
    reset
    + place Hero at slide
    anim Hero idle for 0.3
    shake 0.15 in 1.2
    + sound Rumble
    + show Pebbles
    + move Pebbles to 2.4,-2.7 in 1.0 ease InQuad
    + anim Hero surprised after 0.3

  pass Overhang  picture opt_overhang
    walk Hero to shelter in 1.2
    + steps in 1.2
    anim Hero sit for 0.2
    show Boulder1 Boulder2 in 0.05
    + place Boulder1 at 3.2,11
    + place Boulder2 at 1.2,11
    + sound Rumble
    move Boulder1 to 3.4,1.95 in 0.7 ease InQuad
    + move Boulder2 to 1.2,-2.5 in 0.9 ease InQuad
    + show DustSlide after 0.85
    + shake 0.2 in 0.6 after 0.7
    + anim Hero sit for 1.6
    jump Boulder1 to 7.5,-4 height 0.6 in 0.8
    + rotate Boulder1 to 200 in 0.8
    + sound Thud after 0.2
    anim Hero idle for 0.2
    cheer Hero
    fadescreen in 1
    + show Gap after 0.5
    + hide Path Rock Overhang Boulder1 Boulder2 Pebbles Hat after 0.5
    + place Hero at gapin after 0.5

  fail Sneaker
    move Hero to 1.7,-3 playing run in 0.6
    + repeat Step 4 in 0.6
    show Boulder1 in 0.05
    + place Boulder1 at 2.7,11
    move Boulder1 to 2.7,-2.5 in 0.7 ease InQuad
    + sound Rumble
    show DustFar in 0.05
    + sound Thud
    + shake 0.2 in 0.4
    + show Dusty
    + place Dusty at 1.7,-0.9
    anim Hero surprised
    sad Hero

  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    anim Hero idle for 0.3
    show Boulder1 in 0.05
    + place Boulder1 at -0.5,11
    move Boulder1 to -0.5,0.8 in 0.7 ease InQuad
    + sound Rumble
    scale Umbrella to 1,0.4 in 0.15
    + move Boulder1 to -0.5,0.0 in 0.15
    + scale Hero to 1.15,0.7 in 0.15
    + sound Thud
    + shake 0.2 in 0.4
    sad Hero

# ---- the last gap --------------------------------------------------------------------------
stage gap
  intro
    reset
    walk Hero to zipstart in 1.4
    + steps in 1.4
    anim Hero think

  pass Handle  picture opt_ziphandle
    appear Handle in 0.2
    + sound Pop
    jump Hero to -2.2,-0.15 height 0.4 in 0.4
    move Hero to 3.2,-0.94 playing climb in 1.8 ease InSine
    + move Handle by 5.4,-0.79 in 1.8 ease InSine
    + sound Whoosh after 0.6
    + sound Whoosh after 1.2
    jump Hero to farside height 0.3 in 0.3
    + show DustLand after 0.25
    + sound Thud after 0.25
    cheer Hero
    # a steam whistle: the Crow rides a train across the plain
    anim Hero surprised
    + sound SlideUp
    move Train to 0.0,0.3 in 2 ease OutSine
    + show Train
    + show Steam
    + move Steam to -0.4,1.0 in 2 ease OutSine
    + place Crow at -6,6 scale 0.35,0.35
    + move Crow to 0.1,0.8 in 2 playing fly ease OutSine
    anim Crow caw
    + sound Caw after 0.1
    + anim Hero point
    move Train Crow by 9,0 in 2.4 ease InSine
    + anim Crow idle for 2.4
    + hide Steam
    + walk Hero to 4.4,-1 in 0.8
    cheer Hero
    + sound Cheer vol 0.6

  fail Hook  picture opt_grapplinghook
    anim Hero throw
    + show Hook after 0.4
    + place Hook at -2.8,0.4 after 0.4
    jump Hook to 1.2,0.4 height 1.4 in 0.6
    + sound Whoosh
    move Hook to 1.1,-9 in 0.8 ease InQuad
    + sound SlideDown
    + anim Hero surprised
    sad Hero

  fail Balloon
    appear Balloon in 0.2
    + sound Pop
    move Hero Balloon by 2.6,0.6 in 1.6 ease OutSine
    + anim Hero cheer for 1.6
    + repeat Wind 1 in 1.6 vol 0.5
    anim Hero surprised
    + move Balloon by 0.1,0.15 in 0.6 ease InOutSine
    move Hero Balloon by 0,-3.0 in 1.0 ease InQuad
    + anim Hero fail for 1.0
    + sound SlideDown
    show DustLedge2 in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
