# Level 6: the sunny beach. The Crow flies out to a sailing boat at the end of
# the pier. The girl rests under the parasol; Zeraz crosses the hot sand, gets
# past a crab on the pier and over a gap in its planks to the boat.
use Common
save him

cast
  Hero   hero   skin Zeraz  at -2.3,-3                     order 20
    component SortingGroup sortingOrder=20
  Girl   hero   skin Girl   anim sit  at -3.9,-2.86        order 19     # on the towel
  Crab   crab   at 0.9,-3   scale 0.65              hidden order 19
  Crow   crow   skin Egg    at 4.2,0.2    scale 0.3        order 12     # far off, on the boat's mast
    component SortingGroup sortingOrder=12

# Pictures stand where their centres are; the notes give where they touch the ground.
props
  Background  sprite bg       at 0,0                      order 0
  FarBoat     sprite farboat  at 4.2,-0.3                 order 2              # on the sea far off; its mast top at 4.2,0.2
  Beach                       at 0,-7.9                   order 10             # sand to x 3.8, its top at y -3
  Parasol                     at -4.3,-1.44               order 11
  Towel                       at -3.9,-2.89               order 11
  HotSand                     at 0.8,-3.19                order 11             # along the sand's top from x -1.4 to 3
  Melt                        at -0.9,-2.81               order 13  hidden
  PierStart   sprite pier     at 12,-4.4                  order 12             # the pier leaving the beach at x 3
  Pier                        at 0,-4.4                   order 12  hidden     # deck top at y -3, all across
  Lamp                        at 3.6,-1.64                order 11  hidden     # its top at y -0.26
  PierLeft    sprite pierleft at -4.8,-4.3                order 12  hidden     # broken off at x -0.3
  PierRight   sprite pierright at 2.15,-4.3               order 12  hidden     # from x 1.5 to 2.6
  Boat                        at 3.9,-1.75                order 11  hidden     # waterline -3.5, deck -2.87, mast top 3.9,0.3
  WaterFront  sprite waterfront at 0,-4.61                order 23  hidden     # the sea in front of the posts, and of whoever falls in
  Soles                       at -2.3,-2.98               order 21  hidden
  IceCream                    at -1.95,-1.9               order 24  hidden
  Bucket                      at -1.9,-2.0                order 24  hidden
  Finger                      at -1.0,-1.75               order 24  hidden
  Surfboard                   at -0.5,-1.85  turn 90      order 13  hidden
  BeachBall   sprite beachball  at -0.65,-1.9             order 24  hidden
  # particle effects: "show" plays one where it stands
  Steam       group           at 0.7,-3.05                           # the sand is hot
    component ParticleEmitter looping=true prewarm=true duration=2 rate=5 maxParticles=20 shape=Box shapeSize=[4,0.1] direction=90 spread=16 speed=[0.25,0.45] lifetime=[0.7,1.1] size=[0.22,0.38] sizeOverLife=[[0,0.4],[1,1.2]] colors=["#FFD9A8","#FFE7C4"] colorOverLife=[[0,"#FFFFFF00"],[0.3,"#FFFFFF80"],[1,"#FFFFFF00"]] sprite=Art/Effects/puff.svg sortingOrder=14
  Sizzle      group           at -0.9,-2.9   scale 0.5                 hidden
    component ParticleEffect effect=Effects/SmokePuff
  HotFeet     group           at -0.9,-3.0   scale 0.4                 hidden
    component ParticleEffect effect=Effects/SmokePuff
  Splash      group           at 0.6,-3.45   scale 1.3                 hidden
    component ParticleEffect effect=Effects/Splash
  BallSplash  group           at 0.6,-3.45                             hidden
    component ParticleEffect effect=Effects/Splash
  PinchStars  group           at -0.7,-1.2                             hidden
    component ParticleEffect effect=Effects/Stars

places
  offstage   -6.6,-3
  exit       6.8,-3
  start      -2.3,-3
  shade      -1.9,-3
  farmast    4.2,0.2
  lamptop    3.6,-0.3
  masttop    3.9,0.3
  bycrab     -1.2,-3
  brink      -1.0,-3
  aboard     3.0,-2.87
  away       8,3

# First play: Zeraz and the girl come down to the beach; the Crow flies out over
# the sea and lands on the mast of a boat at the end of the pier.
story intro
  place Hero at offstage
  + place Girl at -6.2,-3
  + anim Girl walk for 0.1
  + place Crow at -6.5,3 scale 0.6
  + repeat Waves 2 in 5 vol 0.5
  wait 0.2
  walk Hero to start in 2.4
  + walk Girl to -3.9,-3 in 2.2
  + steps in 2.4
  + move Crow to 1.5,1.5 in 2.4 playing fly
  + sound Caw after 1.2
  jump Girl to -3.9,-2.86 height 0.2 in 0.3
  + anim Girl sit for 0.3
  + move Crow to farmast in 1.6 playing fly scale 0.3
  + anim Hero point
  anim Hero point
  + anim Crow caw
  + anim Girl sit for 1 track1 face/surprised
  anim Hero idle for 0.6 track1 face/thinking

# After the tap: the girl, worn out, stays in the shade; she waves him on.
story action
  anim Girl sit for 1.2 track1 wave
  + anim Hero wave
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Seaside vol 0.6
  + place Hero at start
  + place Girl at -3.9,-2.86
  + place Crow at farmast scale 0.3
  + skin Crow Egg
  anim Crow caw
  + sound Caw vol 0.6
  + sound Waves vol 0.5

stage sand
  intro
    reset
    walk Hero to shade in 0.6
    + steps in 0.6
    anim Hero think

  # Sandals: the hot sand does not reach his feet; he walks to the pier.
  pass Sandals
    show Soles in 0.05
    + place Soles at -1.9,-2.98
    + sound Pop
    cheer Hero
    walk Hero to 3.4,-3 in 2.8
    + move Soles to 3.4,-2.98 in 2.8
    + steps in 2.8
    + anim Girl sit for 2.8 track1 wave
    walk Hero to exit in 1.2
    + move Soles to 6.8,-2.98 in 1.2
    + steps in 1.2

  # Ice cream only melts: dropped on the sand it sizzles, and the sand is still
  # too hot to stand on.
  fail IceCream
    appear IceCream in 0.2
    scale IceCream to 0.9,0.7 in 0.8
    + move IceCream by 0,-0.15 in 0.8
    + anim Hero idle for 0.8 track1 face/surprised
    jump IceCream to -0.9,-2.75 height 0.6 in 0.5
    + anim Hero throw
    hide IceCream in 0.05
    + show Melt Sizzle
    + sound Bubble
    jump Hero to -0.9,-3 height 0.5 in 0.5
    jump Hero to -2.1,-3 height 0.9 hops 3 in 1.2
    + anim Hero scared for 1.2
    + show HotFeet
    + sound SlideUp
    sad Hero

stage crab
  intro
    reset
    + hide Beach Parasol Towel Girl HotSand Steam Melt Soles FarBoat PierStart
    + show Pier Lamp Crab WaterFront
    + place Hero at offstage
    + place Crow at lamptop scale 0.7
    walk Hero to bycrab in 1.8
    + steps in 1.8
    anim Crab snap
    + repeat Tick 6 in 0.8
    + anim Hero surprised
    anim Crow caw
    + sound Caw
    + anim Crab idle for 1.2

  # Upside down over the crab, the bucket takes it away across the planks.
  pass Bucket
    appear Bucket in 0.2
    + sound Pop
    anim Hero throw
    + jump Bucket to 0.9,-2.3 height 1.2 in 0.6 after 0.2
    + rotate Bucket to 180 in 0.6 after 0.2
    hide Crab in 0.05
    + sound Thud
    jump Bucket to 6.8,-2.3 height 0.1 hops 10 in 2.4
    + repeat Tick 10 in 2.4
    + anim Hero general/win7
    + anim Crow react after 0.6
    anim Crow fly-off
    + sound Caw
    + walk Hero to 1.8,-3 in 1.4
    + steps in 1.4
    move Crow to away in 1.6 playing fly
    + walk Hero to exit in 1.6
    + steps in 1.6

  # A finger is just what a crab wants: it pinches, and Zeraz leaps.
  fail Finger
    appear Finger in 0.2
    move Finger to 0.45,-2.45 in 0.5 ease InOutSine
    + anim Hero push for 0.5
    anim Crab pinch
    + sound Squeak
    jump Hero to bycrab height 1.3 in 0.7
    + move Finger by -1.65,1.6 in 0.35
    + show PinchStars
    + sound Squeak after 0.1
    + anim Hero surprised
    hide Finger in 0.05
    anim Hero cry
    + anim Crab snap
    + repeat Tick 6 in 0.8

stage gap
  intro
    reset
    + hide Pier Lamp Crab Bucket
    + show PierLeft PierRight Boat
    + place Hero at offstage
    + place Crow at masttop scale 0.7
    walk Hero to brink in 1.8
    + steps in 1.8
    anim Hero surprised
    + sound Waves vol 0.6
    anim Crow caw
    + sound Caw
    + anim Hero idle for 1.2 track1 face/thinking

  # The surfboard laid over the gap is a bridge to the boat.
  pass Surfboard
    appear Surfboard in 0.2
    + sound Pop
    rotate Surfboard to 0 in 0.6 ease OutBounce
    + move Surfboard to 0.6,-2.82 in 0.6 ease OutBounce
    + sound Thud after 0.4
    walk Hero to 0.6,-2.64 in 1.1
    + repeat StepWood 4 in 1.1
    walk Hero to 2.2,-3 in 1
    + repeat StepWood 4 in 1
    jump Hero to aboard height 0.8 in 0.6
    + sound Thud after 0.5
    anim Crow caw
    + sound Caw
    + cheer Hero
    anim Hero general/win3
    + sound Cheer
    + anim Crow fly-off
    move Crow to away in 1.8 playing fly
    + anim Hero point

  # A beach ball on the water is no stepping stone: it shoots away and he falls in.
  fail BeachBall
    appear BeachBall in 0.2
    anim Hero throw
    + jump BeachBall to 0.6,-3.45 height 1 in 0.6 after 0.3
    + show BallSplash after 0.9
    jump Hero to 0.6,-3.1 height 0.8 in 0.6
    jump BeachBall to 3.6,-3.45 height 1.5 hops 2 in 1.2
    + sound Boing
    + move Hero to 0.6,-4.4 in 0.5 ease InQuad
    + anim Hero fail for 0.1
    + show Splash after 0.3
    + sound Splash after 0.3
    + shake 0.12 in 0.3 after 0.3
    move Hero to 0.6,-4.0 in 0.5 ease OutSine
    sad Hero
