# Level 25: the polar sea. From the snow peak the Crow flew out over the icebergs;
# the girl follows with the penguins: over the open water on a drifting floe, down
# an iceberg on her belly, over the ice arch past a sleeping walrus, and she brings
# a lost polar bear cub back to its mother, who lets her by to a balloon's basket
# left on the ice under the northern lights.
use Common
save her

cast
  Hero   hero   skin Girl   at -2.6,-3                 order 20
  Crow   crow   skin Egg    at 7.8,6.4    scale 0.55   order 22     # gone on ahead, over the icebergs

# Pictures stand where their centres are; the notes give where they touch the ice.
props
  Background  sprite bg  at 0,0                          order 0
  Aurora                 at 0,4.9                        order 1   hidden
  Snowfall    group      at 0,10
    component ParticleEffect effect=Effects/Snow
  Shelf                  at -5.1,-4.16                   order 10             # top at y -3, its edge at x -2
  Berg                   at 5.7,-4.16                    order 10             # top at y -3 from x 2.6
  Floe                   at 1.3,-3.25                    order 12             # top at y -3, waterline -3.35
  Slope                  at -1.4,-0.75                   order 10  hidden     # top at y 1.5 to x -3.4, foot at 2.6,-3
  Path                   at 0,-4.51                      order 10  hidden     # top at y -3 right across
  Arch                   at 0.7,-1.75                    order 11  hidden     # from -2.3,-3 over y -0.5 to 3.7,-3
  Walrus                 at 0.2,-2.35                    order 12  hidden     # lies from x -1.8 to 2
  WalrusUp    sprite walrusup  at 0.2,-2.35              order 12  hidden
  Pen1        sprite penguin   at 3.6,-2.44              order 19             # feet 0.56 below
  Pen2        sprite penguin   at 4.5,-2.44              order 19
  Slider      sprite slider    at -3.2,1.7               order 21  hidden     # belly 0.2 below
  Mother      sprite mother    at 2.4,-2.14   flip       order 19  hidden     # feet 0.86 below, facing the girl
  Cub         sprite cub       at -1.4,-2.57             order 21  hidden     # feet 0.43 below
  Heart                  at 1.2,-0.6                     order 24  hidden
  Basket                 at 3.9,-1.79                    order 12  hidden     # foot at 3.9,-3
  Spring                 at -2.6,-2.55                   order 21  hidden
  Sled        sprite woodsled  at -3.9,1.95                   order 21  hidden     # runners at y 1.5
  Bell                   at -2.85,-1.6                   order 22  hidden
  Fish                   at -2.7,-1.7                    order 22  hidden
  IceBlock    sprite iceblock  at -2.1,-2.25             order 22  hidden     # foot at -2.1,-3
  WaterFront  sprite waterfront  at 0.3,-6.85            order 23             # crests at y -3.35 over the open water
  # particle effects: "show" plays one where it stands
  Splash      group      at -0.9,-3.35                              hidden
    component ParticleEffect effect=Effects/Splash
  BumpStars   group      at 2.2,-2.2                                hidden
    component ParticleEffect effect=Effects/Stars
  SnowPuff    group      at 2.4,-3.0                                hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=24 shape=Line shapeSize=[1.2,0] direction=90 spread=120 speed=[1.5,4] lifetime=[0.5,0.9] size=[0.18,0.34] gravity=[0,-6] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#E6F4FA","#D8E4F4"] sortingOrder=24
  Sparkle     group      at 3.9,-1.0                                hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.6,-3
  edge       -2.6,-3
  floenear   -0.9,-3.25
  floefar    1.3,-3.25
  onfloe     -0.9,-3
  onberg     3.0,-3
  slopetop   -3.9,1.5
  slopefoot  2.6,-3
  bottom     3.6,-3
  bywalrus   -3.4,-3
  pastwalrus 4.4,-3
  bycub      -3.4,-3
  atbasket   2.7,-3
  away       7.8,-2.14

# First play: snow falls on the ice, the Crow flies on over the icebergs, and the
# penguins on the far berg hop and call her over the water.
story intro
  place Hero at offstage
  + place Crow at -7.6,5.6 scale 0.55
  + repeat Wind 1 in 3 vol 0.5
  walk Hero to edge in 2.2
  + steps in 2.2
  + move Crow to 7.8,6.4 in 3 playing fly
  + sound Caw after 1.2
  jump Pen1 to 3.6,-2.44 height 0.5 in 0.5
  + sound Squeak
  jump Pen2 to 4.5,-2.44 height 0.5 in 0.5 after 0.1
  + sound Squeak after 0.1
  + anim Hero surprised
  anim Hero point
  + jump Pen1 to 3.6,-2.44 height 0.4 in 0.5 after 0.3

story action
  anim Hero think
  cheer Hero
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Snow vol 0.6
  + place Hero at edge
  + place Crow at 7.8,6.4 scale 0.55

stage floes
  intro
    reset
    anim Hero think
    + move Floe to 1.6,-3.25 in 0.8 ease InOutSine
    + repeat Waves 1 in 3 vol 0.5
    move Floe to floefar in 0.8 ease InOutSine
    + jump Pen1 to 3.6,-2.44 height 0.4 in 0.5

  # She waits for the floe to drift close, hops on, rides it over and hops off.
  pass Clock
    anim Hero idle for 2.2 track1 face/thinking
    + move Floe to floenear in 2.2 ease InOutSine
    + repeat Tick 6 in 2.2
    jump Hero to onfloe height 1 in 0.6
    + sound Boing
    move Floe to floefar in 2.2 ease InOutSine
    + move Hero to 1.3,-3 in 2.2 ease InOutSine
    + anim Hero idle for 2.2 track1 face/happy
    jump Hero to onberg height 1 in 0.6
    + sound Boing
    cheer Hero
    + jump Pen1 to 3.9,-2.44 height 0.5 in 0.5
    + jump Pen2 to 4.7,-2.44 height 0.5 in 0.5
    + sound Squeak

  # The water is freezing: she jumps in, shivers blue with cold and scrambles back out.
  fail Flippers
    jump Hero to -0.9,-4.9 height 1.2 in 0.8
    + sound Whoosh
    show Splash in 0.05
    + sound Splash
    anim Hero scared for 1.6 track1 face/scared
    + repeat Tick 10 in 1.6
    + shake 0.06 in 1.6
    jump Hero to edge height 1.4 in 0.7
    + sound SlideUp
    anim Hero scared for 1 track1 face/sad
    + repeat Tick 6 in 1
    sad Hero

  # A spring throws her too short: she drops in the water between the ice.
  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to -0.2,-4.9 height 2.4 in 1.1
    + sound Boing
    + anim Hero cheer
    show Splash in 0.05
    + place Splash at -0.2,-3.35
    + sound Splash
    + hide Spring
    anim Hero scared for 1.4 track1 face/surprised
    + repeat Tick 8 in 1.4
    sad Hero
    + jump Pen2 to 4.5,-2.44 height 0.3 in 0.4

stage slope
  intro
    reset
    + hide Shelf Floe WaterFront
    + show Slope
    + place Hero at slopetop
    + place Pen1 at -3.5,2.06
    + place Pen2 at -4.6,2.06
    + place Berg at 5.7,-4.16
    hide Pen1 in 0.05
    + show Slider
    + place Slider at -3.2,1.7 turn -28
    move Slider to -2.1,0.9 in 0.35
    + sound Whoosh
    move Slider to -0.7,-0.1 in 0.35
    + rotate Slider to -37 in 0.35
    move Slider to 0.9,-1.35 in 0.35
    move Slider to 2.6,-2.8 in 0.35
    + rotate Slider to -41 in 0.35
    move Slider to 3.9,-2.8 in 0.4 ease OutSine
    + rotate Slider to 0 in 0.2
    anim Hero think

  # On her belly like the penguins, she slides all the way down.
  pass Penguin
    scale Hero to -1,1 in 0.1
    anim Hero fall
    + sound SlideDown after 0.3
    move Hero to -2.1,0.6 in 0.4
    + rotate Hero to -30 in 0.4
    + sound Whoosh
    move Hero to -0.7,-0.45 in 0.4
    + rotate Hero to -37 in 0.4
    move Hero to 0.9,-1.7 in 0.4
    move Hero to 2.6,-3 in 0.4
    + rotate Hero to -41 in 0.4
    move Hero to 3.0,-3 in 0.3 ease OutSine
    + rotate Hero to 0 in 0.3
    scale Hero to 1,1 in 0.1
    + show SnowPuff
    cheer Hero
    + jump Slider to 4.2,-2.8 height 0.4 in 0.5

  # On her feet the ice is too slippery: she tumbles head over heels to the bottom.
  fail Sandals
    walk Hero to -3.4,1.5 in 0.5
    anim Hero surprised
    + sound SlideUp
    move Hero to -3.78,2.13 in 0.2
    + rotate Hero to -90 in 0.2
    + anim Hero scared for 1.6 track1 face/scared
    move Hero to -2.12,2.71 in 0.2
    + rotate Hero to -180 in 0.2
    move Hero to -0.43,1.23 in 0.2
    + rotate Hero to -270 in 0.2
    move Hero to -0.7,-0.3 in 0.2
    + rotate Hero to -360 in 0.2
    move Hero to -0.93,0.11 in 0.2
    + rotate Hero to -450 in 0.2
    move Hero to 0.87,0.46 in 0.2
    + rotate Hero to -540 in 0.2
    move Hero to 2.72,-1.24 in 0.2
    + rotate Hero to -630 in 0.2
    move Hero to 2.2,-3 in 0.2
    + rotate Hero to -720 in 0.2
    show BumpStars in 0.05
    + show SnowPuff
    + sound Thud
    + shake 0.12 in 0.3
    anim Hero sit track1 face/sad
    + jump Slider to 4.2,-2.8 height 0.4 in 0.5

  # A sled only creeps: it sticks in the snow halfway while the penguin whizzes past.
  fail Sled picture opt_woodsled
    appear Sled in 0.3
    + sound Pop
    jump Hero to -3.9,1.7 height 0.3 in 0.3
    move Hero Sled by 0.9,-0.5 in 1.2 ease OutSine
    + anim Hero sit for 3.2 track1 face/happy
    + rotate Hero Sled to -22 in 0.6
    hide Pen2 in 0.05
    + place Slider at -3.2,1.7 turn -28
    move Slider to -2.1,0.9 in 0.3
    + sound Whoosh
    move Slider to -0.7,-0.1 in 0.3
    + rotate Slider to -37 in 0.3
    move Slider to 0.9,-1.35 in 0.3
    move Slider to 2.6,-2.8 in 0.3
    + rotate Slider to -41 in 0.3
    move Slider to 3.9,-2.8 in 0.4 ease OutSine
    + rotate Slider to 0 in 0.2
    rotate Sled Hero to -18 in 0.2
    + sound Creak
    rotate Sled Hero to -22 in 0.2
    anim Hero sit for 1.2 track1 face/sad

stage walrus
  intro
    reset
    + hide Slope Berg Slider Pen2
    + show Path Arch Walrus Pen1
    + place Hero at offstage
    + place Pen1 at -2.0,-2.44
    + repeat Snore 2 in 4 vol 0.7
    walk Hero to bywalrus in 1.6
    + steps in 1.6
    jump Pen1 to -0.8,-1.1 height 0.3 in 0.4
    jump Pen1 to 0.7,-0.5 height 0.2 in 0.4
    jump Pen1 to 2.2,-1.1 height 0.2 in 0.4
    jump Pen1 to 4.4,-2.44 height 0.3 in 0.5
    anim Hero think

  # Over the ice arch on tiptoe, the way the penguin went: the walrus snores on.
  pass IceArch
    move Hero to -1.7,-2.1 in 0.7 playing sneak
    + repeat Snore 2 in 4.2 vol 0.7
    move Hero to -0.8,-1.13 in 0.7 playing sneak
    move Hero to 0.7,-0.5 in 0.7 playing sneak
    move Hero to 2.2,-1.13 in 0.7 playing sneak
    move Hero to 3.1,-2.1 in 0.7 playing sneak
    move Hero to pastwalrus in 0.7 playing sneak
    cheer Hero
    + jump Pen1 to 4.9,-2.44 height 0.4 in 0.5

  # A bell wakes it: it rears up bellowing and blows her over.
  fail Bell
    appear Bell in 0.2
    rotate Bell to 20 in 0.2
    + sound Bell
    rotate Bell to -20 in 0.2
    rotate Bell to 0 in 0.2
    hide Walrus in 0.05
    + show WalrusUp
    + hide Bell
    scale WalrusUp to 1.1 in 0.3 ease OutBack
    + sound Roar
    + shake 0.15 in 0.5
    move Hero to -4.1,-3 in 0.5 ease OutQuad
    + anim Hero fall
    + show SnowPuff
    + place SnowPuff at -4.0,-3
    scale WalrusUp to 1 in 0.4
    sad Hero

  # Pushing gets nowhere: the walrus does not even wake, and she slips over.
  fail Palms
    walk Hero to -2.3,-3 in 0.6
    + steps in 0.6
    anim Hero push for 1.6
    + repeat Snore 1 in 2
    move Hero to -2.6,-3 in 0.3
    + anim Hero fall
    + sound SlideDown
    show SnowPuff in 0.05
    + place SnowPuff at -2.8,-3
    + sound Thud
    sad Hero

stage cub
  intro
    reset
    + hide Arch Walrus Pen1 Pen2
    + show Path Mother Cub Basket
    + place Hero at offstage
    walk Hero to bycub in 1.6
    + steps in 1.6
    jump Cub to -1.4,-2.57 height 0.2 in 0.4
    + sound Squeak
    jump Cub to -1.4,-2.57 height 0.2 in 0.4
    + sound Squeak
    jump Mother to 2.4,-2.14 height 0.2 in 0.4
    + sound Growl
    anim Hero think

  # She carries the cub back to its mother: a hug, and the bears let her by to
  # the basket under the northern lights.
  pass BearCub
    walk Hero to -2.0,-3 in 0.6
    + steps in 0.6
    move Cub to -1.5,-1.6 in 0.4 ease OutSine
    + anim Hero cheer
    walk Hero to -0.2,-3 in 1.2
    + move Cub to 0.3,-1.6 in 1.2
    + steps in 1.2
    jump Cub to 1.1,-2.57 height 0.6 in 0.6
    + sound Boing
    grow Heart in 0.4
    + sound Magic
    jump Mother to 2.4,-2.14 height 0.3 in 0.4
    scale Mother to -1,1 in 0.2
    + hide Heart
    move Mother Cub by 5.6,0 in 2
    + walk Hero to atbasket in 2
    + steps in 2
    show Aurora in 0.05
    + fade Aurora to 0 in 0.01
    fade Aurora to 1 in 1.2
    + sound Chime
    + show Sparkle
    anim Hero general/win3
    + sound Cheer

  # A fish for the cub only brings its mother after her: she runs.
  fail Fish
    appear Fish in 0.2
    anim Hero throw
    + jump Fish to -1.3,-2.6 height 1 in 0.6 after 0.2
    + sound Whoosh after 0.2
    hide Fish in 0.05
    + jump Cub to -1.4,-2.57 height 0.3 in 0.4
    + sound Squeak
    anim Hero surprised
    + move Mother to 0.2,-2.14 in 0.8
    + sound Growl
    move Hero to -4.1,-3 in 1 playing run
    + move Mother to -2.0,-2.14 in 1.1 after 0.1
    + repeat Growl 2 in 1.2
    anim Hero scared for 1 track1 face/scared
    sad Hero

  # Hiding behind a block of ice fools no bear: she sniffs her out and roars.
  fail IceBlock
    grow IceBlock in 0.4
    + sound Pop
    move Hero to -2.4,-3 in 0.5 playing sneak
    anim Hero sit for 0.8 track1 face/scared
    + move Mother to -0.4,-2.14 in 0.8
    jump Mother to -0.4,-2.14 height 0.2 in 0.3
    + sound Growl
    jump Mother to -0.6,-2.14 height 0.3 in 0.3
    + sound Roar
    + shake 0.1 in 0.3
    anim Hero surprised
    sad Hero
