# Level 5: the windmill farm. Zeraz, worn out from the woods, sits down on a
# bale; the girl goes on after the Crow: past the goose at the gate, across a
# muddy field, and up the windmill's turning sails to where it perches.
use Common
save her

# The girl carries a sorting group so the turning sails can pass behind her
# while she rides one (she is drawn over the tower and the sails anyway).
cast
  Hero   hero   skin Girl   at -2.2,-3                      order 20
    component SortingGroup sortingOrder=20
  Zeraz  hero   skin Zeraz  anim sit  at -3.9,-2.5         order 19     # on the bale
  Goose  goose  at 1.3,-3   scale -1,1                      order 21     # facing the girl
  Crow   crow   skin Egg    at 2.6,-1.3   scale 0.7         order 22
    component SortingGroup sortingOrder=22

# Pictures stand where their centres are; the notes give where they touch the ground.
props
  Background  sprite bg   at 0,0                        order 0
  Barn                    at -4.7,-1.39                 order 10             # foot at -4.7,-3
  Bale                    at -3.9,-2.54                 order 11             # its top at y -2.17
  Fence                   at 1.4,-2.14                  order 11             # the gate's posts at 0.2 and 2.6
  Gate        group       at 0.3,-2.96                  order 12             # swings about its hinge
    Panel     sprite gate at 1.06,0.59                  order 12
  Mud                     at 0.6,-3.19                  order 10  hidden     # its surface at y -3
  MudFront    sprite mudfront  at 0.6,-3.19             order 23  hidden     # over whoever sinks in
  Scarecrow               at 3.6,-1.39                  order 11  hidden     # its hat's top at y 0.05
  Windmill                at 2.0,1.36                   order 11  hidden     # the hub at 2,2.21
  Sails                   at 2.0,2.21                   order 13  hidden     # tips 2.2 from the hub
  HayPile                 at -2.2,-2.29                 order 12  hidden     # its top at y -1.7
  Board1      sprite board  at -0.8,-1.0                order 14  hidden
  Board2      sprite board  at 0.6,-1.0                 order 14  hidden
  Board3      sprite board  at 2.0,-1.0                 order 14  hidden
  Bread                   at -1.75,-1.95                order 24  hidden
  Broom                   at -0.45,-2.05  flip          order 24  hidden
  Umbrella                at -2.2,0.3                   order 24  hidden
  Rope                    at 2.0,-0.05                  order 24  hidden
  Ladder                  at 0.25,-1.55   turn -17      order 14  hidden     # its foot at -0.2,-3
  Kite                    at -0.55,-1.6                 order 24  hidden
  # particle effects: "show" plays one where it stands
  MudSplat    group       at 0.4,-3.0                             hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=24 shape=Line shapeSize=[1,0] direction=90 spread=110 speed=[2,5] lifetime=[0.5,0.8] size=[0.16,0.3] gravity=[0,-12] sprite=Art/Effects/puff.svg colors=["#8B6242","#6E4A30","#A57A55"] sortingOrder=24
  HayDust     group       at -2.2,-1.9   scale 1.5                hidden
    component ParticleEffect effect=Effects/Dust
  KiteStars   group       at 0.6,-0.4                             hidden
    component ParticleEffect effect=Effects/Stars

places
  offstage   -6.6,-3
  exit       6.8,-3
  start      -2.2,-3
  atgate     -0.9,-3
  gatepost   2.6,-1.3
  hat        3.6,0.02
  bymud      -2.4,-3
  cap        2.0,3.58
  atmill     0.6,-3
  undersail  2.0,-2.94
  away       7.4,5

# First play: the Crow flies in over the farm and lands on the gate post; the
# girl and Zeraz come out of the woods, and the goose honks at them.
story intro
  place Hero at offstage
  + place Zeraz at -6.2,-3
  + anim Zeraz walk for 0.1
  + place Crow at -7,5 scale 0.7
  + repeat Birds 2 in 4 vol 0.6
  wait 0.2
  move Crow to gatepost in 2.2 playing fly ease InOutSine
  + sound Whoosh after 1.2
  + walk Hero to start in 2.4
  + walk Zeraz to -3.9,-3 in 2.2
  + steps in 2.4
  anim Crow caw
  + sound Caw
  + jump Zeraz to -3.9,-2.5 height 0.3 in 0.4
  + anim Zeraz sit for 1.2
  + anim Hero idle for 1.2 track1 face/angry
  anim Goose honk
  + sound Honk
  + anim Hero surprised
  anim Goose idle for 0.6
  + anim Hero idle for 0.6 track1 face/thinking

# After the tap: Zeraz waves her on from his bale; she will get it.
story action
  anim Hero point
  + anim Zeraz sit for 1.2 track1 wave
  anim Hero general/win7
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music MainTheme vol 0.6
  + place Hero at start
  + place Zeraz at -3.9,-2.5
  + place Crow at gatepost scale 0.7
  + skin Crow Egg
  anim Crow caw
  + sound Caw

stage gate
  intro
    reset
    walk Hero to atgate in 1.2
    + steps in 1.2
    anim Goose honk
    + sound Honk
    + anim Hero surprised
    anim Goose idle for 0.4
    + anim Hero idle for 0.4 track1 face/thinking

  # Bread thrown back: the goose waddles off to eat it and the gate is free.
  pass Bread
    appear Bread in 0.2
    + sound Pop
    anim Hero throw
    + jump Bread to -3.0,-2.95 height 1.6 in 0.9 after 0.3
    + sound Whoosh after 0.3
    move Goose to -2.4,-3 in 1.6 playing walk
    + sound Honk vol 0.5
    anim Goose peck
    + hide Bread after 0.6
    + walk Hero to 0.0,-3 in 0.6
    scale Gate to 0.12,1 in 0.6 ease OutBack
    + sound Creak
    + anim Crow react
    + anim Goose peck
    anim Crow fly-off
    + sound Caw
    + cheer Hero
    move Crow to away in 1.8 playing fly
    + walk Hero to exit in 2.4
    + steps in 2.4

  # A broom only makes the goose cross: it honks and chases her off.
  fail Broom
    appear Broom in 0.2
    rotate Broom to 18 in 0.25
    + sound Whoosh
    + anim Hero push for 0.75
    rotate Broom to -12 in 0.25
    rotate Broom to 18 in 0.25
    + sound Whoosh
    anim Goose honk
    + sound Honk
    + rotate Broom to 0 in 0.2
    + anim Hero scared for 1
    move Hero to -6.8,-3 in 1.3 playing run
    + move Goose to -6.6,-3 in 1.7 playing chase after 0.1
    + repeat Honk 2 in 1.5
    + hide Broom
    + anim Zeraz sit for 1.6 track1 face/surprised
    wait 0.5

stage mud
  intro
    reset
    + hide Barn Bale Zeraz Fence Gate Goose
    + show Mud Scarecrow
    + place Hero at offstage
    + place Crow at hat scale 0.7
    walk Hero to bymud in 1.8
    + steps in 1.8
    anim Hero think
    + anim Crow caw after 0.4
    + sound Caw after 0.4

  # Boards over the mud make a dry way across.
  pass Boards
    show Board1 in 0.05
    move Board1 to -0.8,-3.0 in 0.4 ease OutBounce
    + sound Thud after 0.2
    + show Board2 after 0.3
    move Board2 to 0.6,-3.0 in 0.4 ease OutBounce
    + sound Thud after 0.2
    + show Board3 after 0.3
    move Board3 to 2.0,-3.0 in 0.4 ease OutBounce
    + sound Thud after 0.2
    walk Hero to 2.7,-3 in 2.6
    + repeat StepWood 8 in 2.6
    + anim Crow react after 1.6
    anim Crow fly-off
    + sound Caw
    + cheer Hero
    move Crow to away in 1.8 playing fly
    + walk Hero to exit in 2.2
    + steps in 2.2

  # An umbrella does not carry her over: she drops into the mud to the knees.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    jump Hero to 0.4,-3.45 height 1.8 in 1.1
    + jump Umbrella to 0.4,-0.15 height 1.8 in 1.1
    + anim Hero cheer for 1.1
    + show MudFront
    + sound Whoosh
    wait 0.3
    + sound Splash
    + show MudSplat
    + shake 0.12 in 0.3
    anim Hero fail
    + rotate Umbrella to 25 in 0.6 ease OutSine
    + anim Crow caw
    + sound Caw after 0.3

stage windmill
  intro
    reset
    + hide Mud MudFront Scarecrow Board1 Board2 Board3
    + show Windmill Sails HayPile
    + place Hero at offstage
    + place Crow at cap scale 0.7
    + repeat Creak 3 in 3.2 vol 0.6
    walk Hero to atmill in 2
    + steps in 2
    + rotate Sails to -30 in 1
    rotate Sails to -60 in 0.6
    + anim Hero think
    rotate Sails to -90 in 0.6
    + sound Wind vol 0.6
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/thinking

  # The sail comes round: she holds on with a rope and rides it up to the Crow,
  # round the top and down again; the Crow flies off towards the sea.
  pass Rope
    walk Hero to undersail in 0.8
    + steps in 0.8
    anim Hero climb for 0.4
    + show Rope
    + sound Pop
    rotate Sails to -120 in 0.45
    + move Hero to 0.9,-2.65 in 0.45
    + move Rope to 0.9,0.25 in 0.45
    + anim Hero climb for 5.4 speed 0.4 track1 face/happy
    + repeat Creak 4 in 5.4 vol 0.6
    rotate Sails to -150 in 0.45
    + move Hero to 0.09,-1.84 in 0.45
    + move Rope to 0.09,1.06 in 0.45
    rotate Sails to -180 in 0.45
    + move Hero to -0.2,-0.74 in 0.45
    + move Rope to -0.2,2.16 in 0.45
    rotate Sails to -210 in 0.45
    + move Hero to 0.09,0.36 in 0.45
    + move Rope to 0.09,3.26 in 0.45
    + anim Crow react after 0.2
    rotate Sails to -240 in 0.45
    + move Hero to 0.9,1.17 in 0.45
    + move Rope to 0.9,4.07 in 0.45
    + anim Crow fly-off
    + sound Caw
    rotate Sails to -270 in 0.45
    + move Hero to 2.0,1.46 in 0.45
    + move Rope to 2.0,4.36 in 0.45
    + move Crow to away in 1.8 playing fly
    + sound Whoosh
    rotate Sails to -300 in 0.45
    + move Hero to 3.1,1.17 in 0.45
    + move Rope to 3.1,4.07 in 0.45
    rotate Sails to -330 in 0.45
    + move Hero to 3.91,0.36 in 0.45
    + move Rope to 3.91,3.26 in 0.45
    rotate Sails to -360 in 0.45
    + move Hero to 4.2,-0.74 in 0.45
    + move Rope to 4.2,2.16 in 0.45
    rotate Sails to -390 in 0.45
    + move Hero to 3.91,-1.84 in 0.45
    + move Rope to 3.91,1.06 in 0.45
    rotate Sails to -420 in 0.45
    + move Hero to 3.1,-2.65 in 0.45
    + move Rope to 3.1,0.25 in 0.45
    rotate Sails to -450 in 0.45
    + move Hero to undersail in 0.45
    + move Rope to 2.0,-0.05 in 0.45
    hide Rope in 0.05
    + walk Hero to 0.8,-3 in 0.8
    anim Hero general/win3
    + sound Cheer

  # The ladder is too short: she stretches on the top rung, it tips, she lands in the hay.
  fail Ladder
    appear Ladder in 0.3
    + sound Thud
    walk Hero to -0.2,-3 in 0.8
    + steps in 0.8
    climb Hero to 0.45,-1.5 in 1.6
    + repeat StepWood 5 in 1.6
    anim Hero climb for 1 speed 1.5 track1 face/surprised
    + anim Crow caw
    + sound Caw
    rotate Ladder to -24 in 0.25
    + sound Creak
    rotate Ladder to -10 in 0.25
    rotate Ladder to 20 in 0.5 ease InQuad
    + fade Ladder to 0 in 0.5 ease InQuad
    + fall Hero to -2.2,-2.0 in 0.7
    + sound SlideDown
    shake 0.15 in 0.3
    + sound Thud
    + show HayDust
    + anim Hero fall
    wait 0.8

  # A kite goes up; the Crow pecks it and it comes down on her head.
  fail Kite
    appear Kite in 0.2
    move Hero to 1.0,-3 in 0.6 playing run
    + move Kite by 1.55,0.3 in 0.6
    move Kite to 1.3,3.3 in 1.6 ease OutSine
    + sound Wind vol 0.6
    + anim Hero point
    + scale Crow to -0.7,0.7 in 0.15 after 1.2
    anim Crow grab
    + sound Caw
    + rotate Kite to 40 in 0.4 after 0.4
    move Kite to 0.9,-0.35 in 0.7 ease InQuad
    + rotate Kite to 200 in 0.7
    shake 0.12 in 0.3
    + sound Thud
    + show KiteStars
    + anim Hero sit track1 face/sad
    + sound SlideDown after 0.2
    anim Hero sit for 1 track1 face/sad
