# Level 21: the Crow circled over a bamboo forest. The girl follows it in: a panda
# eats a way through the thicket for her, a bamboo raft takes her over the creek,
# the mother panda lets her over the bridge once the cub has its ball back, and a
# split bamboo pipe turns the waterfall aside from the cave where a map lies: it
# shows the mountains, and the Crow flies off towards them.
use Common
save her

# Each stage is a stretch of the grove, shown under the screen fade. The ground is
# y -3; the creek's banks are at x -2 and 2.4, its water 0.5 below them.
cast
  Hero    hero   skin Girl   at -6.5,-3
  Panda   panda              at -3.4,-3    scale 0.85,0.85
  Mother  panda              at 3.4,-3     scale -1.25,1.25   order 19  hidden
  Cub     panda              at 0.9,-3     scale -0.55,0.55   order 21  hidden
  Crow    crow   skin Egg    at -8,7       scale 0.5,0.5      order 23

# Pictures stand on their bottom edge (a prop's y is its base plus half its height)
# unless they lie in the ground (creek) or float (raft). The cliff's face is at
# x 0.4, its top at y 5.8; the cave's mouth spans x 0.7..2.9 under the waterfall,
# which the pipe catches at y 0.4.
props
  Background  sprite bg   at 0,0                         order 0
  Thicket                 at 1.6,-0.2                    order 12
  Stumps                  at 1.6,-2.65                   order 11  hidden
  Stalk                   at 0.15,-0.2                   order 13
  Creek                   at 0.2,-3.75                   order 21  hidden
  Raft                    at -0.7,-3.41                  order 22  hidden
  Bridge                  at 0.2,-2.85                   order 23  hidden
  Cliff                   at 4.5,1.4                     order 10  hidden
  Falltop                 at 1.8,3.1                     order 12  hidden
  Falllow                 at 1.8,-1.3                    order 12  hidden
  Pipe                    at 1.8,0.35    turn -16        order 14  hidden
  Spout                   at 3.5,-1.5                    order 13  hidden
  Rope                    at 0.2,1.4                     order 14  hidden
  Map                     at -0.6,2.4                    order 23  hidden
  Saw                     at 0.15,-1.55                  order 22  hidden
  Ladder                  at -0.15,-1.45  turn -14       order 19  hidden
  Stilts                  at -3,-2.06                    order 19  hidden
  Spring                  at -2.8,-2.5                   order 19  hidden
  Ball                    at -1.65,-3.3                  order 22  hidden
  Shoot                   at -2.65,-1.6                  order 22  hidden
  Umbrella                at -0.7,-0.3                   order 22  hidden
  # particle effects: "show" plays one where it stands
  Munch   group           at 1.2,-2.9                    hidden    # the thicket eaten away
    component ParticleEffect effect=Effects/Dust
  Ouch    group           at -0.6,-1.3   scale 0.6       hidden    # the stalk falls on her
    component ParticleEffect effect=Effects/Stars
  Bump    group           at -1.5,-3                       hidden    # flung off the thicket
    component ParticleEffect effect=Effects/Dust
  Splash  group           at 0.2,-3.5                    hidden    # into the creek
    component ParticleEffect effect=Effects/Splash
  Joy     group           at 0.9,-2.2   scale 0.7        hidden    # the cub has its ball
    component ParticleEffect effect=Effects/Sparkle
  Spray   group           at 1.8,-3                      hidden    # the waterfall's foot
    component ParticleEffect effect=Effects/Splash
  Drench  group           at 1.4,-0.3                    hidden    # the water on the umbrella
    component ParticleEffect effect=Effects/Splash
  Drip    group           at 0.2,-0.8   scale 0.6        hidden    # the wet rope
    component ParticleEffect effect=Effects/Splash
  Thump   group           at 0.2,-3                      hidden
    component ParticleEffect effect=Effects/Dust
  Glint   group           at 1.8,-2.4                    hidden    # the map in the cave
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  start      -1.6,-3
  entry      -5,-3           # where each later stretch begins
  bank       -3,-3           # the creek's left bank

story intro
  place Hero at offstage
  + anim Panda idle for 0.1
  + repeat Birds 1 in 2.8 vol 0.6
  move Crow to 7.5,5 in 2.8 playing fly ease InOutSine
  + place Crow at -7,3.2
  + sound Caw after 1
  + anim Panda eat for 2.8
  anim Panda idle for 0.2

story action
  walk Hero to start in 2
  + steps in 2
  anim Hero think

level intro
  anim Hero idle for 0.5
  + music Jungle vol 0.6
  + place Hero at start

# ---- the thicket ------------------------------------------------------------------------
stage thicket
  intro
    reset
    anim Hero think
    + anim Panda eat for 1.6

  pass Panda fade
    place Hero at start scale -1,1 in 0.05
    anim Hero wave
    + anim Panda react
    move Panda to 0,-3 in 1.6 playing walk
    + place Hero at start scale 1,1 after 0.8
    anim Panda eat for 2.4
    + scale Thicket to 1,0.1 in 2.4
    + move Thicket to 1.6,-2.72 in 2.4
    + scale Stalk to 1,0.1 in 2.4
    + move Stalk to 0.15,-2.72 in 2.4
    + show Stumps after 1.8
    + show Munch after 0.4
    + repeat Crack 5 in 2.4 vol 0.6
    anim Panda happy
    + cheer Hero
    walk Hero to 3.8,-3 in 2.6 after 0.4
    + move Panda to 8,-3 in 2 playing walk
    + steps in 2.6
    cheer Hero

  fail Saw
    walk Hero to -0.6,-3 in 0.9
    + steps in 0.9
    appear Saw in 0.2
    anim Hero push for 1.6
    + shake Saw 0.2,0 in 1.6 vibrato 6
    + repeat Saw 2 in 1.6
    + order Stalk 21
    rotate Stalk to 50 in 0.6 ease InQuad
    + move Stalk to -1.96,-1.23 in 0.6 ease InQuad
    + hide Saw after 0.3
    + anim Hero surprised
    show Ouch in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero sit
    anim Hero sit track1 face/sad

  fail Ladder
    walk Hero to -0.9,-3 in 0.8
    + steps in 0.8
    appear Ladder in 0.2
    + sound Creak
    climb Hero to -0.5,-0.4 in 1.4
    + repeat StepWood 4 in 1.4
    rotate Thicket Stalk to -8 in 0.25
    + anim Hero surprised
    jump Hero to -1.5,-3 height 2.2 in 0.9
    + anim Hero surprised
    + sound Boing
    + rotate Thicket Stalk to 0 in 0.9 ease OutElastic
    + rotate Ladder to -80 in 0.6 ease InQuad
    + move Ladder to 1.5,-2.8 in 0.6 ease InQuad
    show Bump in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero sit
    anim Hero sit track1 face/sad

# ---- the creek ------------------------------------------------------------------------------
stage creek
  intro
    reset
    wait 0.02
    + hide Thicket Stalk Stumps Panda
    + show Creek
    + place Hero at entry
    walk Hero to bank in 1
    + steps in 1
    anim Hero think

  pass Raft  picture opt_bambooraft  fade
    appear Raft in 0.3
    + sound Splash vol 0.5
    jump Hero to -0.9,-3.3 height 0.7 in 0.6
    + sound StepWood after 0.5
    move Hero Raft by 1.6,0 in 2 ease InOutSine
    + sound Waves vol 0.5
    jump Hero to 3.2,-3 height 0.8 in 0.6
    cheer Hero

  fail Stilts
    appear Stilts in 0.2
    + place Hero at -3,-2.22
    + sound Pop
    move Hero Stilts by 2.4,0 in 1.4
    + anim Hero walk for 1.4
    + repeat StepWood 4 in 1.4
    rotate Hero Stilts to 8 in 0.3
    + anim Hero scared for 0.9
    rotate Hero Stilts to -8 in 0.3
    rotate Hero Stilts to 10 in 0.3
    move Hero to 0.2,-4.3 in 0.5 ease InQuad
    + rotate Hero to 0 in 0.5
    + rotate Stilts to 80 in 0.5 ease InQuad
    + move Stilts to 0.8,-3.7 in 0.5 ease InQuad
    + sound SlideDown
    show Splash in 0.05
    + sound Splash
    + hide Stilts
    anim Hero swim for 1.6 track1 face/sad

  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to 0.2,-4.3 height 3 in 1.1
    + sound Boing
    + anim Hero surprised
    + hide Spring after 0.3
    show Splash in 0.05
    + sound Splash
    + shake 0.1 in 0.3
    anim Hero swim for 1.6 track1 face/sad

# ---- the mother panda on the bridge --------------------------------------------------------------
stage bridge
  intro
    reset
    wait 0.02
    + hide Raft
    + show Bridge Mother Cub Ball
    + place Hero at entry
    walk Hero to -3.4,-3 in 1
    + steps in 1
    anim Cub react
    + sound Squeak
    anim Hero think
    + anim Mother idle for 1.6

  pass Ball fade
    walk Hero to -2.4,-3 in 0.6
    + steps in 0.6
    move Ball to -1.65,-1.6 in 0.3
    + sound Splash vol 0.4
    jump Ball to 1.6,-2.65 height 1.6 in 0.8
    + anim Hero throw
    + sound Boing after 0.7
    anim Cub happy
    + show Joy
    + sound Squeak
    + anim Mother happy
    place Mother scale 1.25,1.25 in 0.05
    + place Cub scale 0.55,0.55
    + hide Joy
    move Mother to 10.5,-3 in 2.2 playing walk
    + move Cub to 8.2,-3 in 2.2 playing walk
    + move Ball to 9,-2.65 in 2.2
    + rotate Ball to -720 in 2.2
    walk Hero to 3.6,-3 in 2
    + repeat StepWood 6 in 2
    cheer Hero

  fail Push  picture opt_pushhand
    walk Hero to -0.9,-3 in 0.8
    + steps in 0.8
    anim Hero push
    anim Mother roar
    + sound Roar
    + shake 0.15 in 0.6 after 0.3
    + anim Hero surprised
    + anim Cub react
    jump Hero to -3.6,-3 height 0.8 in 0.6
    + sound SlideDown
    anim Hero scared for 1
    sad Hero

  fail Shoot  picture opt_bambooshoot
    appear Shoot in 0.2
    + sound Pop
    jump Shoot to 2.1,-2.1 height 1.6 in 0.8
    + anim Hero throw
    hide Shoot in 0.05
    anim Mother eat for 2.4
    + repeat Crack 4 in 2.4 vol 0.5
    + anim Hero wave
    walk Hero to -0.8,-3 in 0.9
    + steps in 0.9
    + anim Mother eat for 0.9
    anim Mother react
    + sound Growl
    + anim Hero surprised
    move Hero to -2.6,-3 in 0.6
    + anim Mother eat for 0.6
    sad Hero
    + anim Mother eat for 1.2

# ---- the waterfall over the cave -----------------------------------------------------------------
stage falls
  intro
    reset
    wait 0.02
    + hide Creek Bridge Mother Cub Ball
    + show Cliff Falltop Falllow Spray
    + place Crow at 3.8,5.85 scale -0.5,0.5
    + place Hero at entry
    walk Hero to bank in 1.2
    + steps in 1.2
    + repeat Rain 1 in 3 vol 0.4
    anim Crow caw
    + sound Caw
    + anim Hero think

  pass Pipe  picture opt_bamboopipe
    anim Hero point
    + appear Pipe in 0.3
    + sound Pop
    fade Falllow to 0 in 0.8
    + show Spout in 0.05
    + fade Spout to 0 in 0.01
    + fade Spout to 1 in 0.6 after 0.1
    + sound Chime
    show Glint in 0.05
    walk Hero to 1.8,-3 in 1.6
    + steps in 1.6
    hide Glint in 0.05
    + show Map
    + place Map scale 0.05,1
    scale Map to 1 in 0.6 ease OutBack
    + sound Magic
    anim Hero point
    + anim Crow react
    anim Crow fly-off
    + sound Caw
    move Crow to 8.5,9 in 1.4 playing fly
    + anim Hero general/win3
    + sound Cheer

  fail Umbrella
    walk Hero to -1,-3 in 0.6
    + steps in 0.6
    appear Umbrella in 0.2
    move Hero Umbrella by 2.4,0 in 1
    + anim Hero walk for 1
    show Drench in 0.05
    + sound Splash
    + shake 0.12 in 0.3
    move Hero to 0,-3 in 0.5
    + anim Hero fall
    + rotate Umbrella to 160 in 0.6
    + move Umbrella to 4.4,-2.6 in 0.6 ease InQuad
    anim Hero fall track1 face/sad

  fail Rope
    appear Rope in 0.2
    + sound Pop
    walk Hero to 0.2,-3 in 0.9
    + steps in 0.9
    climb Hero to 0.2,-0.6 in 1.4
    + sound Creak
    show Drip in 0.05
    + sound SlideDown
    move Hero to 0.2,-3 in 0.4 ease InQuad
    + anim Hero fall
    show Thump in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero fall track1 face/sad
