# Level 37: rainbow falls. The Crow flies over the valley of waterfalls; the girl
# crosses the river above the falls on stepping stones, goes behind a waterfall
# under a big leaf, gives a mountain eagle back its lost feather and walks the
# rainbow's blue band over the gorge, towards the dark mountains.
use Common
save her

# Where things stand: the river runs from its near bank (y -3) up to its far bank
# (y -0.9) and over the lip at x 3.4, a branch hanging over it at 3.1,-1.4; behind the
# falls the cave's mouth is at x 0.8, the curtain over x -1.4..3.0; the eagle's nest
# is at x 2.7 on the path; the rainbow's bands are circles about 0,-4, the blue one's
# middle 3.7 out (it meets the cliffs' tops, y -3, at x -3.56 and 3.56), the yellow
# 4.1, the red 4.5.
cast
  Girl   hero   skin Girl   at -6.5,-3.4   scale 0.75,0.75   order 20
  Crow   crow   skin Egg    at -7.4,4.6    scale 0.5,0.5     order 21

props
  Background  sprite bg        at 0,0        order 0
  # the river above the falls
  River                        at 0,0        order 5
  Stone1                       at -1.5,-2.65 order 8   hidden
  Stone2                       at -2.1,-2.0  order 8   hidden
  Stone3                       at -1.6,-1.35 order 8   hidden
  Raft                         at -2.0,-2.6  order 21  hidden
  Ring     sprite lifebuoy     at -2.0,-2.3  order 22  hidden
  Wade                         at -2.0,-2.6  order 21  hidden
  # behind the falls
  CurtainScene                 at 0,0        order 5   hidden
  Curtain                      at 0.8,-3.0   order 22  hidden
  Leaf                         at -2.4,-1.6  order 21  hidden
  Umbrella                     at -2.3,-1.1  order 21  hidden
  UmbrellaOut                  at -0.2,-1.1  order 21  hidden
  Watch    sprite stopwatch    at -1.6,-1.2  order 23  hidden
  # the eagle's nest
  NestScene                    at 0,0        order 5   hidden
  Nest                         at 2.7,-3.0   order 18  hidden
  Eagle                        at 2.7,-2.85  order 17  hidden
  EagleAngry                   at 2.7,-2.85  order 17  hidden
  EagleHappy                   at 2.7,-2.85  order 17  hidden
  Feather                      at -0.6,-2.92 order 15  hidden
  Broom                        at -1.4,-1.6  order 22  hidden
  Meat                         at -2.0,-1.8  order 22  hidden
  # the rainbow bridge over the gorge
  Gorge                        at 0,0        order 4   hidden
  Bridge                       at 0,-4.0     order 6   hidden
  Cliffs                       at 0,0        order 7   hidden
  CrowFeather                  at 2.0,6.0    order 23  hidden
  # particle effects: "show" plays one where it stands
  Splash   group               at -2.0,-2.5             hidden
    component ParticleEffect effect=Effects/Splash
  Drench   group               at 0.4,-1.0              hidden
    component ParticleEffect effect=Effects/Splash
  Mist     group               at 0.8,-3.0              hidden
    component ParticleEffect effect=Effects/Steam
  Dust     group               at -3.0,-3.0             hidden
    component ParticleEffect effect=Effects/Dust
  Dizzy    group               at -3.0,-1.6             hidden
    component ParticleEffect effect=Effects/Stars
  Shine    group               at 1.8,-1.4              hidden
    component ParticleEffect effect=Effects/Sparkle
  Gust     group               at 1.4,-2.0              hidden
    component ParticleEffect effect=Effects/SmokePuff
  Hot      group               at -3.9,-1.8             hidden
    component ParticleEffect effect=Effects/SmokePuff
  Cheers   group               at 4.4,-1.0              hidden
    component ParticleEffect effect=Effects/Stars
  FeatherGlint group           at -0.6,-2.9             hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3.4
  bank       -2.0,-3.4
  farbank    -1.9,-0.5
  ledge      -4.4,-3.0
  start      -2.6,-3.0
  cliff      -4.7,-3.0

# First play: the Crow flies over the valley with the egg; the girl comes to the river.
story intro
  place Girl at offstage
  + repeat Waves 1 in 4 vol 0.5
  + sound Birds after 0.5
  move Crow to 7.4,5.6 in 3 playing fly
  + walk Girl to bank in 2.4
  + steps in 2.4
  + sound Caw after 1.2
  anim Girl point
  anim Girl think

story action
  anim Girl idle for 0.3 track1 face/happy
  cheer Girl

level intro
  anim Girl idle for 0.5
  + music Jungle vol 0.6
  + place Girl at bank

stage river
  intro
    reset
    + repeat Waves 1 in 2 vol 0.5
    anim Girl think
    + sound Splash after 0.6 vol 0.5

  # Stones rolled into the water: she hops across them to the far bank.
  pass RainbowFallsStones fade
    show Stone1 Splash in 0.05
    + place Splash at -1.5,-2.65
    + sound Splash
    show Stone2 in 0.2
    + sound Splash
    show Stone3 in 0.2
    + sound Splash
    jump Girl to -1.5,-2.43 height 0.5 in 0.45
    + scale Girl to 0.72 in 0.45
    + sound Boing vol 0.5
    jump Girl to -2.1,-1.78 height 0.5 in 0.45
    + scale Girl to 0.69 in 0.45
    + sound Boing vol 0.5
    jump Girl to -1.6,-1.13 height 0.5 in 0.45
    + scale Girl to 0.66 in 0.45
    + sound Boing vol 0.5
    jump Girl to farbank height 0.5 in 0.45
    + scale Girl to 0.63 in 0.45
    cheer Girl

  # Swimming: the current sweeps her to the lip, where she grabs the branch.
  fail Lifebuoy
    show Ring Wade in 0.05
    + place Ring at -2.0,-2.2
    + place Wade at -2.0,-2.6
    + move Girl to -2.0,-2.7 in 0.3
    + sound Splash
    move Girl to 2.8,-1.9 in 2.2 ease InQuad
    + move Ring to 2.8,-1.4 in 2.2 ease InQuad
    + move Wade to 2.8,-1.8 in 2.2 ease InQuad
    + anim Girl scared for 2.2 track1 face/scared
    + repeat Waves 1 in 2.2
    move Girl to 2.9,-2.45 in 0.3 ease OutQuad
    + hide Ring Wade
    + sound SlideUp
    anim Girl climb for 1.4 speed 0.3 track1 face/scared
    sad Girl

  # A log for a raft: it drifts with the current and sticks at the very lip.
  fail Log
    appear Raft in 0.2
    + sound Splash
    jump Girl to -2.0,-2.45 height 0.4 in 0.4
    anim Girl sit for 0.3
    move Girl to 2.7,-1.65 in 2.2 ease InSine
    + move Raft to 2.7,-1.8 in 2.2 ease InSine
    + repeat Waves 1 in 2.2
    + anim Girl sit for 2.2 track1 face/happy
    anim Girl scared for 1.2 track1 face/scared
    + shake 0.08 in 0.5
    + sound Thud
    sad Girl

stage curtain
  intro
    reset
    + hide River Stone1 Stone2 Stone3
    + show CurtainScene Curtain
    + place Girl at ledge scale 0.75,0.75
    + repeat Waves 1 in 1.6 vol 0.6
    walk Girl to start in 1.2
    + steps in 1.2
    anim Girl think

  # A big leaf over her head: the water drums on it and she walks into the cave.
  pass RainbowFallsLeaf fade
    appear Leaf in 0.2
    + place Leaf at -2.4,-1.6
    move Girl to 0.6,-3.0 in 1.6 playing walk
    + move Leaf to 0.4,-1.6 in 1.6
    + steps in 1.6
    show Drench in 0.05
    + place Drench at 0.5,-0.6
    + repeat Rain 1 in 1.2
    fade Girl to 0.35 in 0.6
    + fade Leaf to 0.35 in 0.6
    + move Girl by 0.2,0.2 in 0.6
    + move Leaf by 0.2,0.2 in 0.6
    anim Girl cheer
    + sound Chime

  # Jumping through: the water knocks her down into its foam, soaked.
  fail Spring
    move Girl to -0.9,-3.0 in 0.4 playing run
    jump Girl to 0.1,-3.0 height 0.6 in 0.5
    + sound Whoosh
    show Drench in 0.05
    + place Drench at 0.1,-1.2
    + sound Splash
    move Girl to -1.6,-3.0 in 0.5 ease OutQuad
    + show Dust
    + place Dust at -1.6,-3.0
    anim Girl fall track1 face/sad
    + shake 0.1 in 0.3

  # Waiting for the falls to stop: they never do, and she nods off.
  fail Stopwatch
    appear Watch in 0.2
    + sound Tick
    anim Girl sit for 0.8
    + repeat Tick 6 in 2.4
    anim Girl sleep
    + hide Watch after 0.6
    + repeat Waves 1 in 2.4 vol 0.6
    sad Girl

  # An umbrella: the falls knock it inside out at once, and her back, soaked.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    move Girl to -2.0,-3.0 in 0.6 playing walk
    + move Umbrella by 0.6,0 in 0.6
    + steps in 0.6
    show Drench in 0.05
    + place Drench at -1.2,-0.3
    + sound Splash
    + hide Umbrella
    + show UmbrellaOut
    + place UmbrellaOut at -1.7,-1.1
    move UmbrellaOut to 0.0,-3.2 in 0.5 ease InQuad
    + rotate UmbrellaOut to -15 in 0.5
    + move Girl to -3.0,-3.0 in 0.5 ease OutQuad
    + anim Girl scared for 0.8 track1 face/scared
    hide UmbrellaOut in 0.05
    sad Girl

stage nest
  intro
    reset
    + hide River Stone1 Stone2 Stone3 CurtainScene Curtain Leaf
    + show NestScene Nest Eagle Feather FeatherGlint
    + fade Girl to 1 in 0.01
    + place Girl at ledge scale 0.75,0.75
    walk Girl to start in 1.2
    + steps in 1.2
    anim Girl surprised
    + sound Caw vol 0.6

  # The eagle's own lost feather: she gives it back, and it bows and lets her by.
  pass RainbowFallsFeather fade
    walk Girl to -1.2,-3.0 in 0.8
    + steps in 0.8
    anim Girl sit for 0.4
    + move Feather to -0.8,-1.9 in 0.4 after 0.2
    + hide FeatherGlint after 0.2
    walk Girl to 0.5,-3.0 in 1.0
    + move Feather by 1.7,0 in 1.0
    + steps in 1.0
    anim Girl point
    + move Feather to 2.3,-0.9 in 0.6
    hide Eagle Feather in 0.05
    + show EagleHappy Shine
    + sound Sparkle
    anim Girl cheer
    jump EagleHappy to 4.3,-2.4 height 0.8 in 0.6
    + sound Whoosh
    walk Girl to 2.4,-3.0 in 1.2
    + steps in 1.2
    anim Girl general/win3

  # Creeping past: the eagle rears up screeching, and she scurries back.
  fail Tiptoe
    move Girl to 0.1,-3.0 in 1.4 playing sneak
    hide Eagle in 0.05
    + show EagleAngry
    + sound Caw
    + repeat Wind 1 in 1 vol 0.6
    anim Girl surprised track1 face/scared
    move Girl to -2.6,-3.0 in 0.8 playing run
    sad Girl

  # Shooing it with a broom: it spreads its wings and the gust blows her over.
  fail Broom
    appear Broom in 0.2
    rotate Broom to 25 in 0.2
    + sound Whoosh
    rotate Broom to -15 in 0.2
    hide Eagle in 0.05
    + show EagleAngry Gust
    + sound Caw
    + repeat Wind 1 in 1.2
    move Girl to -2.9,-3.0 in 0.6 ease OutQuad
    + move Broom to -4.4,-0.6 in 0.6
    + rotate Broom to 120 in 0.6
    show Dust in 0.05
    + place Dust at -2.9,-3.0
    anim Girl fall track1 face/sad

  # A piece of meat: the eagle gulps it down in one and screeches for more.
  fail Meat
    appear Meat in 0.2
    anim Girl throw
    + jump Meat to 2.3,-0.9 height 1.0 in 0.6 after 0.3
    + sound Whoosh after 0.3
    hide Meat in 0.05
    + sound Pop
    anim Girl idle for 0.6 track1 face/happy
    hide Eagle in 0.05
    + show EagleAngry Gust
    + sound Caw
    + repeat Wind 1 in 1 vol 0.6
    anim Girl surprised track1 face/scared
    anim Girl scared for 1.0 track1 face/scared
    sad Girl

stage bridge
  intro
    reset
    + hide River Stone1 Stone2 Stone3 CurtainScene Curtain Leaf NestScene Nest EagleHappy FeatherGlint
    + show Gorge Bridge Cliffs
    + fade Girl to 1 in 0.01
    + place Girl at -5.8,-3.0 scale 0.75,0.75
    walk Girl to cliff in 0.8
    + steps in 0.8
    anim Girl think
    + sound Magic vol 0.5

  # The blue band is cool and dry: up over the gorge and down to the far cliff, as the
  # Crow flies on towards the dark mountains.
  pass RainbowFallsBlue
    walk Girl to -3.56,-3.0 in 0.5
    + steps in 0.5
    walk Girl to -2.83,-1.62 in 0.6
    walk Girl to -1.56,-0.65 in 0.6
    walk Girl to 0,-0.3 in 0.6
    + sound Chime
    walk Girl to 1.56,-0.65 in 0.6
    walk Girl to 2.83,-1.62 in 0.6
    walk Girl to 3.56,-3.0 in 0.6
    walk Girl to 4.4,-3.0 in 0.4
    show Cheers in 0.05
    + place Crow at -7.2,3.8
    + sound Caw
    move Crow to 7.4,3.6 in 2.4 playing fly
    + anim Girl point after 0.6
    + show CrowFeather
    + place CrowFeather at 0.2,4.2
    + move CrowFeather to 1.6,1.6 in 2.2 ease OutSine
    + rotate CrowFeather to 60 in 2.2
    + sound Rumble after 1
    cheer Girl

  # The red band is hot: she hops back off it blowing on her toes.
  fail RainbowFallsRed
    walk Girl to -4.39,-3.0 in 0.3
    walk Girl to -3.9,-1.75 in 0.6
    show Hot in 0.05
    + place Hot at -3.9,-1.75
    + sound Fire
    jump Girl to -4.4,-3.0 height 0.6 hops 2 in 0.8
    + anim Girl scared for 0.8 track1 face/scared
    + sound SlideDown
    anim Girl cry
    sad Girl

  # The yellow band is wet and slippery: she slides back down on her bottom.
  fail RainbowFallsYellow
    walk Girl to -3.98,-3.0 in 0.3
    walk Girl to -3.36,-1.65 in 0.6
    anim Girl surprised track1 face/scared
    + sound SlideDown
    move Girl to -4.6,-3.0 in 0.4 ease InQuad
    + anim Girl sit for 0.4
    show Dust in 0.05
    + place Dust at -4.6,-3.0
    + sound Thud
    sad Girl
