# Level 11: the Crow flew off over the desert to the pyramid. The girl follows:
# over the steep dune on a camel, to the oasis after the birds, through the
# sandstorm in goggles and a scarf, and past the scorpion at the pyramid's door
# with a flash of the sun in a mirror. The door opens; the Crow dives inside.
use Common
save her

# Each stage is a stretch of the way, shown under the screen fade: the pyramid
# stands nearer each time. The ground is y -3 everywhere.
cast
  Hero      hero      skin Girl   at -6.5,-3
  Camel     camel                 at -8.5,-3    scale 1.6          order 19
  Bird1     bird      anim fly    at -6.5,4.5   scale 0.7          order 22  hidden
  Bird2     bird      anim fly    at -7.3,5.2   scale 0.6          order 22  hidden
  Scorpion  scorpion              at 1.3,-3     scale -1,1         order 21  hidden
  Crow      crow      skin Egg    at -6.5,6     scale 0.5,0.5      order 23

# The dune's sunny face runs from its foot (-2.5,-3) through (0.5,-1) to its crest
# (3.6,0.75). The big pyramid of the last stage has its door at x 3.2, its tip at
# (3.9,2.6). Pictures stand on their bottom edge: a prop's y is its base plus half
# its height.
props
  Background  sprite bg   at 0,0                         order 0
  Pyramid                 at 1,1.71      scale 0.16      order 9
  Door                    at 3.2,-1.64                   order 10  hidden
  Dune                    at 3,-1                        order 10
  Oasis                   at 3.6,-1.39   scale 0.32      order 10  hidden
  Mirage                  at 1.3,-2.45                   order 11  hidden
  Cactus                  at -4.5,-1.9                   order 12  hidden
  Tent                    at -2,-1.95                    order 21  hidden
  Drift                   at -2.8,-2.65                  order 21  hidden
  Storm                   at 8.5,0.6                     order 22  hidden
  Bike                    at -3.3,-2.42                  order 21  hidden
  Ladder                  at -1.7,-1.7   turn -58        order 12  hidden
  Goggles                 at -3,-0.74                    order 22  hidden
  Scarf                   at -3,-1.35                    order 22  hidden
  Fan                     at -2.35,-1.3                  order 22  hidden
  Mirror                  at -2.1,-1.45                  order 22  hidden
  Beam                    at -0.6,-2.05  turn -25  scale 0.68,1  order 23  hidden
  Sandal                  at -2.5,-1.6                   order 22  hidden
  Stick                   at -2.2,-2.0   turn -30        order 22  hidden
  Feather                 at 3.4,-0.4                    order 22  hidden
  # particle effects: "show" plays one where it stands
  Slide   group           at -2.6,-3                     hidden    # she slides back down the dune
    component ParticleEffect effect=Effects/Dust
  Sink    group           at -1.6,-2.6                   hidden    # the bike's wheels sink
    component ParticleEffect effect=Effects/Dust
  Flop    group           at 1.4,-3                      hidden    # she lands face first in the sand
    component ParticleEffect effect=Effects/Dust
  Sip     group           at 2.4,-3.05                   hidden    # she drinks at the oasis
    component ParticleEffect effect=Effects/Splash
  Prick   group           at -4.1,-1.6   scale 0.5       hidden    # the cactus's spines
    component ParticleEffect effect=Effects/Stars
  Gust    group           at 0,0                         hidden    # the sandstorm blows over the view
    component ParticleEffect effect=Effects/Sandstorm
  Blown   group           at -3,-3                       hidden
    component ParticleEffect effect=Effects/Dust
  Flash   group           at 0.8,-2.6                    hidden    # the sun in the scorpion's eyes
    component ParticleEffect effect=Effects/Sparkle
  Opening group           at 3.2,-3                      hidden    # the door's dust
    component ParticleEffect effect=Effects/Dust
  Glint   group           at 3,-2.85                     hidden    # the feather the Crow dropped
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  start      -4,-3
  camelstop  -2.7,-3
  seat       -2.86,-1.25     # on the kneeling camel's saddle
  entry      -4.8,-3         # where each later stretch begins
  pause      -3,-3

story intro
  place Hero at offstage
  + zoom -1 in 0.8
  move Crow to 1.3,2.4 in 2.4 playing fly ease InOutSine
  + scale Crow to 0.15,0.15 in 2.4
  + sound Whoosh after 0.4
  hide Crow
  + zoom 0 in 0.6

story action
  walk Hero to start in 2
  + steps in 2
  anim Hero point
  anim Hero think

level intro
  anim Hero idle for 0.5
  + music Desert vol 0.6
  + place Hero at start
  + hide Crow

# ---- the steep dune --------------------------------------------------------------------
stage dune
  intro
    reset
    walk Hero to -2.2,-2.8 in 1
    + repeat Step 3 in 1 vol 0.8
    move Hero to start in 0.6 ease OutQuad
    + anim Hero sit for 0.6
    + show Slide
    + sound SlideDown
    anim Hero fail

  pass Camel fade
    move Camel to camelstop in 2.4 playing walk
    + sound Step after 0.3
    + repeat Step 6 in 2.4 vol 0.6
    anim Camel kneel
    + anim Hero surprised
    jump Hero to seat height 0.8 in 0.6
    + anim Hero sit for 0.6
    + sound SlideUp
    anim Camel rise
    + move Hero to -2.86,-0.23 in 1
    + anim Hero sit for 1
    move Camel to 0.5,-1 in 2.2 playing walk
    + rotate Camel Hero to 31 in 0.4
    + move Hero to -1.06,1.29 in 2.2
    + anim Hero sit for 2.2 track1 face/happy
    + repeat Step 6 in 2.2 vol 0.6
    move Camel to 3.6,0.75 in 2 playing walk
    + rotate Camel Hero to 29 in 0.4
    + move Hero to 2.12,3.1 in 2
    + anim Hero sit for 2 track1 face/happy
    + sound Cheer vol 0.6 after 0.8
    move Camel to 9.6,0.3 in 2 playing walk
    + rotate Camel Hero to -8 in 0.5
    + move Hero to 9.83,3.06 in 2
    + anim Hero sit for 2 track1 face/happy

  fail Bike
    appear Bike in 0.2
    jump Hero to -3.4,-2.42 height 0.5 in 0.4
    + anim Hero sit for 0.4
    move Hero Bike by 1.7,0.56 in 1 ease OutQuad
    + rotate Bike to 20 in 0.4
    + anim Hero sit for 1
    + sound Whoosh
    move Hero Bike by 0,-0.35 in 0.4 ease InQuad
    + show Sink
    + sound Thud
    + anim Hero surprised
    move Hero to -4.5,-3 in 0.8 ease InQuad
    + place Hero at -1.7,-2.21 scale -1,1
    + anim Hero fall
    + move Bike to -1.1,-2.15 in 0.8 ease InQuad
    + rotate Bike to 75 in 0.8
    + show Slide
    + sound SlideDown
    anim Hero fall track1 face/sad
    wait 0.4

  fail Ladder
    appear Ladder in 0.3
    + sound Thud
    walk Hero to -2.6,-3 in 0.5
    move Hero to -1.6,-1.9 in 1.2 playing climb
    move Ladder by -0.7,-0.6 in 0.6 ease InQuad
    + move Hero by -0.7,-0.6 in 0.6 ease InQuad
    + show Slide
    + sound SlideDown
    move Hero to start in 0.5 ease InQuad
    + anim Hero sit
    + rotate Ladder to -88 in 0.5 ease InQuad
    + move Ladder to -2.3,-2.85 in 0.5 ease InQuad
    + sound Thud after 0.4
    anim Hero sit track1 face/sad

# ---- thirst: the mirage and the oasis ----------------------------------------------------
stage thirst
  intro
    reset
    wait 0.02
    + hide Dune Camel
    + place Hero at -3.7,-3
    + place Pyramid at 2.4,1.68 scale 0.24
    + show Oasis Mirage Cactus
    + place Bird1 at -6.5,4.5
    + place Bird2 at -7.3,5.2
    walk Hero to -2.9,-3 in 1.2 speed 0.6
    + repeat Step 3 in 1.2 vol 0.6
    anim Hero fail
    + fade Mirage to 0.4 in 0.6
    fade Mirage to 0.9 in 0.6
    show Bird1 Bird2 in 0.05
    + sound Birds
    move Bird1 to 3.6,-1.3 in 2.2 playing fly ease InOutSine
    + move Bird2 to 3.9,-1.2 in 2.2 playing fly ease InOutSine
    + scale Bird1 Bird2 to 0.25 in 2.2
    + anim Hero point for 2.2
    hide Bird1 Bird2 in 0.1

  pass Birds fade
    show Bird1 Bird2 in 0.05
    + place Bird1 at -5.5,3.5 scale 0.7
    + place Bird2 at -6.2,4.2 scale 0.6
    + sound Birds
    move Bird1 to 2.6,-2.9 in 3 playing fly ease InOutSine
    + move Bird2 to 4.1,-2.95 in 3.2 playing fly ease InOutSine
    + walk Hero to 1.6,-3 in 3
    + move Oasis to 3.4,-1.45 in 3 ease InOutSine
    + scale Oasis to 1 in 3 ease InOutSine
    + fade Mirage to 0 in 1.5
    + repeat Step 8 in 3 vol 0.6
    anim Hero sit
    + anim Bird1 idle for 1.6
    + anim Bird2 idle for 1.6
    + show Sip
    + sound Splash vol 0.7
    cheer Hero
    + sound Birds

  fail Mirage
    move Hero to 0.3,-3 in 0.9 playing run
    + repeat Step 4 in 0.8
    jump Hero to 1.3,-3.05 height 0.7 in 0.5
    + rotate Hero to -80 in 0.4
    + sound Whoosh
    fade Mirage to 0 in 0.3
    + show Flop
    + sound Thud
    + shake 0.1 in 0.3
    + anim Hero fall for 0.3
    wait 0.6
    rotate Hero to 0 in 0.3
    anim Hero sit track1 face/sad

  fail Cactus
    place Hero at -2.9,-3 scale -1,1 in 0.1
    walk Hero to -3.45,-3 in 0.4
    anim Hero push for 0.5
    anim Hero surprised
    + show Prick
    + sound SlideUp
    jump Hero to -2.4,-3 height 0.6 in 0.5
    sad Hero

# ---- the sandstorm -------------------------------------------------------------------------
stage storm
  intro
    reset
    wait 0.02
    + hide Oasis Mirage Cactus Bird1 Bird2
    + place Hero at entry
    + place Pyramid at 2.2,1.63 scale 0.36
    walk Hero to pause in 1.2
    + steps in 1.2
    show Storm Gust in 0.05
    + place Storm at 8.5,0.6
    + repeat Wind 2 in 2.2
    move Storm to 4.2,0.6 in 2.2 ease OutSine
    + anim Hero scared for 2.2

  pass Goggles fade
    appear Goggles in 0.2
    + sound Pop
    appear Scarf in 0.2
    + sound Pop
    anim Hero cheer for 0.4
    move Hero Goggles Scarf by 5.6,0 in 3.2
    + anim Hero walk for 3.2
    + move Storm to -9,0.6 in 3.2 ease InSine
    + repeat Wind 2 in 3.2
    + repeat Step 8 in 3.2 vol 0.6
    hide Gust in 0.3
    + hide Storm
    cheer Hero

  fail Handfan  picture opt_handfan
    appear Fan in 0.2
    anim Hero wave
    + rotate Fan to 30 in 0.3
    + sound Whoosh
    move Storm to -1.6,1.6 in 1 ease InQuad
    + scale Storm to 1.5 in 1 ease InQuad
    + rotate Fan to -30 in 0.3
    + repeat Wind 3 in 2.2
    + anim Hero scared for 1
    show Drift in 0.05
    + place Drift scale 0.1
    + hide Fan
    + show Blown
    move Storm to 1,1.6 in 1 ease OutSine
    + scale Drift to 1 in 0.6 ease OutBack
    + anim Hero sit
    anim Hero sit track1 face/sad

  fail Camptent  picture opt_camptent
    grow Tent in 0.4
    + sound Pop
    move Hero to -2,-3 in 0.8 playing sneak
    move Storm to 1.6,0.6 in 0.8 ease InQuad
    + repeat Wind 2 in 1.6
    move Tent by -6,5 in 1 ease InQuad
    + rotate Tent to 70 in 1
    + sound Whoosh
    anim Hero sit track1 face/sad
    + show Blown

# ---- the scorpion at the door --------------------------------------------------------------
stage scorpion
  intro
    reset
    wait 0.02
    + hide Storm Gust Goggles Scarf
    + show Scorpion Door
    + place Hero at entry
    + place Pyramid at 3.2,-0.15 scale 1
    + place Crow at 3.9,2.58 scale -0.45,0.45
    + show Crow
    walk Hero to pause in 1.2
    + steps in 1.2
    anim Scorpion snap
    + sound Growl
    + anim Hero scared for 0.8
    anim Crow caw
    + anim Hero fail

  pass Handmirror  picture opt_handmirror
    appear Mirror in 0.2
    anim Hero point
    + show Beam
    + fade Beam to 0 in 0.01
    fade Beam to 1 in 0.3
    + show Flash
    + sound Sparkle
    anim Scorpion react
    move Scorpion to 8,-3 in 1.6 playing walk
    + hide Beam Mirror Flash
    + sound Step
    walk Hero to 1.2,-3 in 1.2
    + steps in 1.2
    scale Door to 0.1,1 in 1.2
    + move Door by -1,0 in 1.2
    + show Opening
    + repeat Rumble 1 in 1.2
    + shake 0.1 in 1.2
    anim Crow fly-off
    + sound Whoosh
    move Crow to 3.2,-1.8 in 1 playing fly ease InQuad
    + scale Crow to -0.32,0.32 in 1
    + anim Hero surprised
    hide Crow
    + show Feather
    move Feather to 3,-2.85 in 1.2 ease OutSine
    + rotate Feather to 20 in 1.2
    show Glint in 0.05
    + sound Sparkle
    anim Hero general/win3
    + sound Cheer

  fail Sandal
    appear Sandal in 0.2
    anim Hero throw
    + jump Sandal to 0.9,-2.5 height 1 in 0.5
    jump Sandal to -0.6,-2.95 height 0.6 in 0.4
    + sound Thud
    anim Scorpion snap
    + sound Growl
    move Scorpion to -1.6,-3 in 0.9 playing walk
    + anim Hero scared for 0.9
    place Hero at pause scale -1,1 in 0.05
    move Hero to -7.5,-3 in 1.2 playing run track1 face/scared
    + sound Whoosh
    anim Scorpion snap

  fail Stick
    appear Stick in 0.2
    move Stick by 0.9,-0.2 in 0.4
    + anim Hero push for 0.4
    anim Scorpion snap
    + sound Crack after 0.3
    rotate Stick to -110 in 0.4 ease InQuad
    + move Stick to -1.4,-2.95 in 0.4 ease InQuad
    + anim Hero surprised
    jump Hero to -3.7,-3 height 0.6 in 0.5
    sad Hero
