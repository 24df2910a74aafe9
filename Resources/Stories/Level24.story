# Level 24: the snow peak. The Crow flies up the mountain with the egg; Zeraz
# crosses the deep snow on snowshoes, shelters behind a big rock from an
# avalanche, gives the shivering yeti at its cave a scarf and climbs the icy
# cliff to the summit, where the Crow takes off towards the icebergs.
use Common
save him

# Where things stand: the deep drift covers x -2.7..4.7, its top at y -2.2; the big
# rock stands on x -0.6..2.4 (the avalanche's front is 6.6 left of its centre and
# stops against the rock at x 2.2); the yeti stands on x 1.2..4.0 before its cave;
# the ice cliff's face is at x 0.6, its top at y 4.2, the summit flag's pole at x 3.
cast
  Hero   hero   skin Zeraz             at -6.5,-3                     order 20
  Crow   crow   skin Egg               at 3.0,5.7    scale -0.55,0.55 order 22  hidden

props
  Background  sprite bg   at 0,0            order 0
  # the deep snow
  Drift                   at 1.0,-3         order 21
  Shoes  sprite snowshoes at -4.1,-2.85     order 22  hidden
  Skis                    at -4.1,-2.85     turn 90   order 22  hidden
  Boots  sprite snowboots at -4.1,-2.75     order 22  hidden
  # the avalanche
  Rock                    at 0.9,-1.7       order 21  hidden
  Avalanche               at 13.2,-0.1      order 23  hidden
  Snowman                 at -3.9,-1.5      order 20  hidden
  Heap                    at -3.4,-2.15     order 21  hidden
  Umbrella                at -3.05,-0.25     order 22  hidden
  # the yeti's cave
  Cave                    at 2.8,-0.7       order 10  hidden
  YetiCold                at 2.6,-1.1       order 19  hidden
  YetiWarm                at 2.6,-1.1       order 19  hidden
  YetiRoar                at 2.6,-1.1       order 19  hidden
  YetiScared              at 2.6,-1.1       order 19  hidden
  Scarf                   at 0.45,-1.6      order 22  hidden
  Snowball                at 0.45,-1.5      order 22  hidden
  Mirror  sprite roundmirror  at 0.5,-1.4    order 22  hidden
  Clump                   at 0.05,9         order 22  hidden
  # the ice cliff
  Cliff                   at 4.0,0.8        order 11  hidden
  Flag                    at 3.0,5.05       order 10  hidden
  Axe    sprite iceaxe    at 0.45,-1.6      order 22  hidden
  Rope                    at 0.45,-1.6      order 22  hidden
  Ladder                  at 0.25,-1.4      order 19  hidden
  CrowFeather             at 3.0,5.8        order 23  hidden
  # particle effects: "show" plays one where it stands
  Flakes   group          at 0,10                     hidden
    component ParticleEffect effect=Effects/Snow
  Puff     group          at 1.6,-0.4                 hidden
    component ParticleEffect effect=Effects/SmokePuff
  Dust     group          at -4.6,-3                  hidden
    component ParticleEffect effect=Effects/Dust
  Dizzy    group          at 0.05,-0.3                hidden
    component ParticleEffect effect=Effects/Stars
  Glow     group          at 2.5,-0.4                 hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  door       -4.1,-3          # where each part of the climb starts
  cavefront  0.0,-3           # before the yeti
  cliffoot   0.1,-3           # at the foot of the ice cliff

# ---- the Crow flies up the mountain ---------------------------------------------
story intro
  place Hero at offstage
  + show Crow
  + place Crow at -6.4,2 scale 0.55,0.55
  + zoom -1 in 0.8
  move Crow to 6.6,7.5 in 2.6 playing fly ease InOutSine
  + sound Wind vol 0.7
  + sound Caw after 1.2
  hide Crow
  + zoom 0 in 0.6

story action
  walk Hero to door in 2
  + steps in 2
  anim Hero scared for 0.8
  anim Hero point

level intro
  anim Hero idle for 0.5
  + music Snow vol 0.6
  + place Hero at door
  + show Flakes

# ---- the deep snow -------------------------------------------------------------------
stage drift
  intro
    reset
    anim Hero think
    + sound Wind vol 0.5

  pass Shoes  picture opt_snowshoes
    appear Shoes in 0.3
    + sound Pop
    jump Hero to -2.4,-2.2 height 0.6 in 0.5
    + jump Shoes to -2.4,-2.05 height 0.6 in 0.5
    move Hero to 3.4,-2.2 in 2.6 playing walk
    + move Shoes by 5.8,0 in 2.6
    + repeat Step 8 in 2.6 vol 0.8
    cheer Hero
    fadescreen in 1.2
    + hide Drift Shoes after 0.55
    + show Rock after 0.55
    + place Hero at door after 0.55

  fail Boots  picture opt_snowboots
    appear Boots in 0.3
    + sound Pop
    hide Boots in 0.2
    walk Hero to -1.7,-3 in 1.4
    + steps in 1.4
    move Hero to -1.7,-3.9 in 0.8 ease OutQuad
    + anim Hero surprised
    + sound SlideDown
    anim Hero scared for 1.2
    anim Hero idle for 1.2 track1 face/sad

  fail Skis
    appear Skis in 0.3
    + sound Pop
    move Hero Skis by 1.4,0.5 in 1.2 ease InOutSine
    + repeat Step 4 in 1.2
    move Hero Skis by -1.9,-0.5 in 0.6 ease InQuad
    + sound Whoosh
    + anim Hero surprised
    jump Hero to -3.6,-3 height 0.8 in 0.5
    + anim Hero fall
    + jump Skis to -2.0,-2.85 height 1 in 0.6
    + rotate Skis to 200 in 0.6
    show Dust in 0.05
    + place Dust at -3.6,-3
    + sound Thud
    anim Hero sit for 1.6 track1 face/sad

# ---- the avalanche -----------------------------------------------------------------------
stage avalanche
  intro
    reset
    show Avalanche in 0.05
    + place Avalanche at 13.2,-0.1
    move Avalanche to 11.2,-0.1 in 1 ease OutSine
    + sound Rumble
    + shake 0.12 in 1
    + anim Hero surprised
    anim Hero scared for 0.8

  pass Rock  picture opt_bigrock
    move Hero to -1.0,-3 in 1 playing run
    + repeat Step 4 in 1
    anim Hero sit for 0.3 track1 face/scared
    + move Avalanche to 8.8,-0.1 in 1 ease InQuad
    + sound Rumble
    + shake 0.25 in 1
    show Puff in 0.05
    + place Puff at 1.6,-0.2
    + sound Thud
    + anim Hero sit for 1.2 track1 face/scared
    anim Hero sit for 1.2 track1 face/scared
    cheer Hero
    fadescreen in 1.2
    + hide Rock Avalanche Puff after 0.55
    + show Cave YetiCold after 0.55
    + place Hero at door after 0.55

  fail Run  picture opt_stopwatch
    move Hero to -4.3,-3 in 0.4 playing run
    + move Avalanche to 0.6,-0.1 in 1 ease InQuad
    + sound Rumble
    + shake 0.3 in 1
    show Snowman in 0.05
    + hide Hero
    + sound Thud
    fade Avalanche to 0 in 0.6
    shake Snowman 0.06 in 1.6
    + sound SlideDown
    + repeat Tick 4 in 1.6 vol 0.5

  fail Umbrella
    walk Hero to -3.4,-3 in 0.6
    + repeat Step 2 in 0.6
    appear Umbrella in 0.3
    + sound Pop
    anim Hero scared for 0.3
    move Avalanche to 0.6,-0.1 in 1 ease InQuad
    + sound Rumble
    + shake 0.3 in 1
    show Heap in 0.05
    + hide Hero
    + place Umbrella at -3.4,-1.6 turn 12
    + sound Thud
    fade Avalanche to 0 in 0.6
    shake Umbrella 0.05 in 1.6
    + sound SlideDown

# ---- the yeti at its cave -----------------------------------------------------------------
stage yeti
  intro
    reset
    shake YetiCold 0.05 in 1.2
    + sound Wind vol 0.6
    + anim Hero surprised
    anim Hero think

  pass Scarf
    walk Hero to cavefront in 1.6
    + steps in 1.6
    appear Scarf in 0.2
    + anim Hero point
    move Scarf to 2.45,-0.3 in 0.5 ease OutSine
    hide YetiCold Scarf in 0.05
    + show YetiWarm
    + show Glow
    + sound Magic
    wait 0.8
    jump YetiWarm to 5.7,-1.1 height 0.2 hops 3 in 1.4
    + sound Thud after 0.4
    + sound Thud after 0.9
    walk Hero to 2.6,-3 in 1.2
    + steps in 1.2
    + hide Glow
    fadescreen in 1.2
    + hide Cave YetiWarm after 0.55
    + show Cliff Flag Crow after 0.55
    + place Crow at 3.0,5.7 after 0.55
    + place Hero at door after 0.55

  fail Snowball
    walk Hero to cavefront in 1.6
    + steps in 1.6
    appear Snowball in 0.2
    + anim Hero throw
    jump Snowball to 2.3,-0.2 height 0.8 in 0.5
    + sound Whoosh
    hide YetiCold Snowball in 0.05
    + show YetiRoar
    + show Puff
    + place Puff at 2.3,-0.2
    + sound Roar
    + shake 0.2 in 0.6
    move Hero to -4.6,-3 in 1.2 playing run track1 face/scared
    + repeat Step 5 in 1.2
    anim Hero scared for 1.6

  fail Mirror  picture opt_roundmirror
    walk Hero to cavefront in 1.6
    + steps in 1.6
    appear Mirror in 0.2
    + anim Hero point
    + sound Sparkle
    hide YetiCold in 0.05
    + show YetiScared
    + sound SlideUp
    jump YetiScared to 2.6,-1.1 height 0.3 hops 2 in 0.8
    + shake 0.3 in 0.8
    + sound Rumble
    + hide Mirror after 0.4
    show Clump in 0.05
    + place Clump at 0.05,9
    move Clump to 0.05,0.15 in 0.8 ease InQuad
    + anim Hero surprised after 0.4
    show Dizzy in 0.05
    + sound Thud
    anim Hero idle for 1.6 track1 face/sad

# ---- the ice cliff --------------------------------------------------------------------------
stage cliff
  intro
    reset
    anim Crow caw
    + sound Caw
    + anim Hero surprised
    anim Hero point

  pass Axe  picture opt_iceaxe
    walk Hero to cliffoot in 1.8
    + steps in 1.8
    appear Axe in 0.2
    + sound Pop
    move Hero to 0.1,3.4 in 3 playing climb
    + move Axe by 0,6.4 in 3
    + repeat Crack 6 in 3 vol 0.7
    jump Hero to 1.2,4.2 height 0.6 in 0.5
    + hide Axe
    anim Crow react
    + sound SlideUp
    anim Crow fly-off
    + sound Whoosh
    move Crow to 7.5,8.5 in 1.6 playing fly ease InSine
    + show CrowFeather
    + move CrowFeather to 3.9,4.35 in 2.2 ease OutSine
    + rotate CrowFeather to 20 in 2.2 ease InOutSine
    + anim Hero point for 1.6
    + sound Caw after 0.6
    walk Hero to 3.9,4.2 in 1.2
    + steps in 1.2
    + hide Crow
    anim Hero general/win3
    + sound Cheer

  fail Rope
    walk Hero to cliffoot in 1.8
    + steps in 1.8
    appear Rope in 0.2
    anim Hero throw
    + jump Rope to 1.0,4.5 height 1 in 0.7 after 0.25
    + sound Whoosh after 0.25
    wait 0.4
    move Rope to 0.2,-0.6 in 0.6 ease InQuad
    + sound SlideDown
    show Dizzy in 0.05
    + place Dizzy at 0.1,-0.3
    + sound Thud
    anim Hero sit for 1.6 track1 face/sad

  fail Ladder
    walk Hero to -0.3,-3 in 1.6
    + steps in 1.6
    show Ladder in 0.05
    + place Ladder scale 1,0.1
    + sound Creak
    scale Ladder to 1 in 0.5 ease OutBack
    move Hero to -0.1,-1.0 in 1.2 playing climb
    + repeat StepWood 3 in 1.2
    anim Hero scared for 0.8
    rotate Ladder to 25 in 0.6 ease InQuad
    + move Hero to -1.4,-3 in 0.6 ease InQuad
    + anim Hero fall
    + sound SlideDown
    show Dust in 0.05
    + place Dust at -1.4,-3
    + sound Thud
    anim Hero sit for 1.6 track1 face/sad
