# Level 23: the frozen lake. Snow is falling; the Crow flies off over the lake.
# The girl skates out onto the ice, tests it with a stick and walks round the
# crack, gives the seal at its fishing hole a fish and rides her sled up the icy
# ramp of the snowbank, pushed by the seal; beyond, the yeti's footprints lead
# up towards the snow peak.
use Common
save her

# The lake (bg): the snowy shore on the left (ground y -3) to x -3.4, the ice from
# there on (she walks at y -3), the crack at x 1.2 running towards us. The far side
# (Shore): the seal lying at x -1.2, its hole in the ice at 0.0,-3.7, the snowbank's
# icy ramp from x 0.5 at y -3 up to 3.8,-0.35, the bank's top y -0.4.
cast
  Hero  hero  skin Girl  at -6.5,-3                          order 20
  Crow  crow  skin Egg   at 3.6,2.2     scale -0.5,0.5       order 21

props
  Background  sprite bg   at 0,0                  order 0
  Skateson                at -3.2,-2.92           order 21  hidden
  Bike                    at -2.6,-2.25           order 22  hidden
  Crack                   at 1.2,-3.2             order 11
  Stick                   at 0.5,-2.3             order 22  hidden
  Spring                  at 0.6,-2.6             order 12  hidden
  Plank                   at 1.2,-2.9             order 12  hidden
  Hole                    at 2.0,-3.0             order 11  hidden
  Holefront               at 2.0,-3.3             order 21  hidden
  # the far side
  Shore                   at 0,0                  order 1   hidden
  Seal                    at -0.85,-2.35          order 13  hidden
  Sealhappy               at -0.85,-2.35          order 13  hidden
  Sealhole  sprite hole   at 0.0,-3.7             order 11  hidden
  Fish                    at -2.0,-1.6            order 22  hidden
  Ball                    at -2.0,-1.6            order 22  hidden
  Sled                    at -2.0,-2.74           order 19  hidden
  Ladder                  at 1.5,-1.95  turn -20  order 12  hidden
  Footprints              at 3.6,-3.45            order 11  hidden
  # particle effects: "show" plays one where it stands
  Snowing     group       at 0,10                        hidden    # snow over the whole view
    component ParticleEffect effect=Effects/Snow
  Splash      group       at 2.0,-3.0                    hidden    # into the water to the knees
    component ParticleEffect effect=Effects/Splash
  Bump        group       at -2.6,-1.0                   hidden    # a fall on the ice
    component ParticleEffect effect=Effects/Stars
  SealSplash  group       at 0.0,-3.7                    hidden    # the seal dives, or comes up
    component ParticleEffect effect=Effects/Splash
  Slap        group       at -2.8,-1.0                   hidden    # the seal's flipper
    component ParticleEffect effect=Effects/Stars
  Puff        group       at 2.0,-3.0                    hidden    # a fall in the snow
    component ParticleEffect effect=Effects/Dust

places
  offstage   -6.5,-3
  shore      -4.4,-3
  ice        -3.0,-3
  crack      0.2,-3
  farside    2.8,-3
  seal       -3.2,-3
  ramp       0.3,-3

story intro
  place Hero at offstage
  + place Crow at -4.6,-0.6 scale 0.5,0.5
  + show Snowing
  + zoom -1.2 in 0.8
  anim Crow caw
  + sound Caw after 0.1
  anim Crow fly-off
  + sound Whoosh
  move Crow to 7,6 in 1.6 playing fly ease InSine
  zoom 0 in 0.6

story action
  walk Hero to shore in 2
  + steps in 2
  anim Hero surprised
  anim Hero point

level intro
  anim Hero idle for 0.5
  + music Snow vol 0.6
  + place Hero at shore
  + place Crow at 7,6 scale -0.5,0.5
  + show Snowing

# ---- the slippery ice --------------------------------------------------------------------
stage ice
  intro
    reset
    walk Hero to ice in 0.8
    + steps in 0.8
    rotate Hero to 8 in 0.2
    + anim Hero scared for 0.8
    + sound Squeak
    rotate Hero to -8 in 0.3
    rotate Hero to 0 in 0.2

  pass Skates
    show Skateson in 0.2
    + sound Pop
    move Hero Skateson by 3.2,0 in 1.8 ease OutSine
    + anim Hero general/win5 for 1.8
    + repeat Whoosh 2 in 1.6 vol 0.5
    cheer Hero
    + hide Skateson after 0.2

  fail Sneaker
    move Hero to -2.0,-3 playing walk in 0.6
    + repeat Squeak 2 in 0.6
    rotate Hero to -20 in 0.2
    + sound SlideUp
    move Hero to -0.6,-3 in 0.7 ease OutQuad
    + anim Hero sit for 0.7
    + rotate Hero to 0 in 0.2
    + show Bump after 0.1
    + place Bump at -0.6,-1.6 after 0.1
    + sound Thud after 0.1
    sad Hero

  fail Bike
    appear Bike in 0.2
    + sound Pop
    move Hero Bike by 1.2,0 in 0.8 ease InSine
    + anim Hero sit for 0.8
    rotate Bike to 80 in 0.3
    + rotate Hero to 70 in 0.3
    + sound SlideDown
    move Hero Bike by 0.8,-0.2 in 0.4 ease OutQuad
    + show Bump
    + place Bump at -0.4,-2.2
    + sound Thud
    + shake 0.1 in 0.3
    rotate Hero to 0 in 0.2
    sad Hero

# ---- the crack ---------------------------------------------------------------------------
stage crack
  intro
    reset
    walk Hero to crack in 1.2
    + steps in 1.2
    + sound Crack after 0.9
    anim Hero surprised
    anim Hero think

  pass Stick
    appear Stick in 0.2
    + sound Pop
    rotate Stick to -30 in 0.2
    + sound Knock
    rotate Stick to 0 in 0.2
    rotate Stick to -30 in 0.2
    rotate Stick to 0 in 0.2
    + hide Stick after 0.2
    anim Hero point
    move Hero to 1.0,-1.75 playing walk in 1.2 scale 0.85
    + scale Hero to 0.85 in 1.2
    move Hero to farside playing walk in 1.2
    + scale Hero to 1 in 1.2
    cheer Hero
    fadescreen in 1
    + show Shore Seal Sealhole after 0.5
    + hide Crack after 0.5
    + place Hero at offstage after 0.5

  fail Spring
    appear Spring in 0.2
    + sound Pop
    jump Hero to 2.0,-3 height 1.4 in 0.7
    + sound Boing
    show Hole Holefront in 0.05
    + sound Crack
    move Hero to 2.0,-3.8 in 0.3 ease InQuad
    + show Splash
    + sound Splash
    anim Hero scared for 1.2
    + shake Hero 0.05 in 1.2
    sad Hero

  fail Plank
    appear Plank in 0.2
    + sound Thud
    walk Hero to 1.4,-3 in 0.9
    + repeat StepWood 3 in 0.9
    show Hole Holefront in 0.05
    + sound Crack
    + rotate Plank to -12 in 0.3
    move Hero to 2.0,-3.8 in 0.4 ease InQuad
    + show Splash
    + sound Splash
    anim Hero scared for 1.2
    sad Hero

# ---- the seal at its fishing hole -----------------------------------------------------------
stage seal
  intro
    reset
    walk Hero to seal in 1.8
    + steps in 1.8
    jump Seal to -0.85,-2.35 height 0.3 in 0.3
    + sound Honk
    anim Hero surprised

  pass Fish
    appear Fish in 0.2
    + sound Pop
    anim Hero throw
    + jump Fish to -1.85,-2.2 height 0.8 in 0.5 after 0.3
    hide Fish Seal
    + show Sealhappy
    + sound Honk
    jump Sealhappy to -0.85,-2.35 height 0.5 in 0.4
    + anim Hero cheer
    move Sealhappy to 0.3,-3.05 in 0.6 ease InQuad
    + scale Sealhappy to 0.7 in 0.6
    hide Sealhappy
    + show SealSplash
    + sound Splash
    walk Hero to -1.4,-3 in 1
    + steps in 1
    cheer Hero

  fail Hand
    move Hero to -2.4,-3 playing run in 0.4
    rotate Seal to 20 in 0.15
    + sound Honk
    rotate Seal to -5 in 0.1
    + show Slap
    + sound Thud
    + jump Hero to -4.0,-3 height 0.6 in 0.5
    + anim Hero surprised
    rotate Seal to 0 in 0.2
    anim Hero sit track1 face/sad

  fail Ball
    appear Ball in 0.2
    + sound Pop
    anim Hero throw
    + jump Ball to -1.4,-1.35 height 0.8 in 0.5 after 0.3
    hide Seal
    + show Sealhappy
    + sound Honk
    move Ball by 0,0.4 in 0.3 ease OutSine
    move Ball by 0,-0.4 in 0.3 ease InSine
    + sound Boing
    move Ball by 0,0.4 in 0.3 ease OutSine
    move Ball by 0,-0.4 in 0.3 ease InSine
    + sound Boing
    sad Hero

# ---- the snowbank ----------------------------------------------------------------------------
stage bank
  intro
    reset
    walk Hero to -1.0,-3 in 0.7
    + steps in 0.7
    anim Hero think

  pass Sled
    appear Sled in 0.2
    + place Sled at -0.8,-2.74
    + sound Pop
    move Hero to -0.8,-2.75 in 0.3
    + anim Hero sit for 0.3
    show Sealhappy in 0.05
    + place Sealhappy at 0.0,-3.2 scale 0.7
    + show SealSplash
    + sound Splash
    jump Sealhappy to -1.8,-2.35 height 0.8 in 0.6
    + scale Sealhappy to -1,1 in 0.6
    + sound Honk after 0.3
    move Hero Sled Sealhappy by 1.0,0 in 0.6 ease InSine
    + anim Hero sit for 0.6
    move Hero Sled by 3.5,2.6 in 0.9 ease OutSine
    + anim Hero cheer for 0.9
    + sound SlideUp
    jump Hero to 4.5,-0.4 height 0.4 in 0.4
    + jump Sled to 4.5,-0.39 height 0.4 in 0.4
    + show Puff
    + place Puff at 4.5,-0.4
    + sound Thud after 0.3
    anim Hero surprised
    + show Footprints
    + sound Growl
    anim Hero point
    + show Crow
    + place Crow at -5,5 scale 0.4,0.4
    + move Crow to 7,7 in 2 playing fly ease InOutSine
    + sound Caw after 0.8
    cheer Hero
    + jump Sealhappy to -0.8,-2.35 height 0.4 in 0.4
    + sound Cheer vol 0.5

  fail Ladder
    appear Ladder in 0.2
    + sound Thud
    walk Hero to 1.0,-3 in 0.8
    + steps in 0.8
    climb Hero to 1.3,-2.2 in 0.8
    rotate Ladder to 40 in 0.5 ease InQuad
    + move Ladder to 0.6,-2.55 in 0.5 ease InQuad
    + sound SlideDown
    + fall Hero to 0.2,-3 in 0.5
    show Puff in 0.05
    + place Puff at 0.2,-3
    + sound Thud
    sad Hero

  fail Snowshoes
    walk Hero to ramp in 0.6
    + steps in 0.6
    move Hero to 1.7,-2.0 playing walk in 1.2 speed 0.6
    + repeat Squeak 3 in 1.2
    move Hero to -0.6,-3 in 0.7 ease InQuad
    + anim Hero sit for 0.7
    + sound SlideDown
    sad Hero
